// Packs every list of levels and questions that the game can ask for.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "pack/Alphabet.h"
#include "pack/Content.h"
#include "pack/LevelForms.h"

namespace vx {

struct LevelList;

class LevelPacker {
 public:
  /// The levels order their pictures from `pictures`.
  LevelPacker(Content& content, PicturePacker& pictures);

  PackedFiles Pack();
  /// The words of all sentence levels, once they are packed.
  std::vector<std::string> BoxedWords() const;

 private:
  /// A language's own levels of a list, or the English ones while it has none.
  const std::vector<PackedLevel>& Stock(const LevelList& list, const std::string& language);
  std::vector<PackedLevel> Read(const LevelList& list, const std::string& language);
  std::vector<PackedLevel> Reordered(const std::vector<PackedLevel>& stock, const std::string& orderFile);

  Content& content_;
  PicturePacker& pictures_;
  std::map<std::string, Alphabet> alphabets_;
  std::map<std::string, std::vector<PackedLevel>> stocks_;  // by file
  std::map<std::string, std::string> placeOfQuestion_;
};

}  // namespace vx
