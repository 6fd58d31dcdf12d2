// Keeps the level tables of the main sequence and of the picture and phrase modes. Each is read once a run: ahead of
// time behind the loading screen, or else the moment it is asked for, so nobody ever sees one incomplete.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/levels/LevelRecord.h"
#include "core/state/GameData.h"
#include "engine/Hook.h"
#include "engine/scene/Component.h"

namespace vx {

class RiddlesReader : public Component {
 public:
  static inline Ref<RiddlesReader> single;
  /// The file under Level/ that the player's experiment groups choose for a language; empty for its usual one.
  static inline Hook<std::string(const std::string& language)> levelFileName;

  static const auto& languages() { return GameData::language; }

  /// Reads one language a frame, so that the loading screen keeps moving.
  void ReadRiddlesDic() { StartRoutine(&RiddlesReader::ReadLanguages); }
  void ReadPictureRiddles();
  void ReadPhraseData();

  static const std::vector<LevelRecord>& RiddlesDict(const std::string& language);
  // Records of picture, answer and key. Only English has any.
  static const std::vector<LevelFields>& PictureRiddles(const std::string& language);
  static const std::vector<LevelFields>& PhraseData(const std::string& language);

  static int GetDicCount(const std::string& language) { return static_cast<int>(RiddlesDict(language).size()); }
  // Levels count from 1. A level that the table does not have is logged and gives nothing.
  static std::optional<LevelRecord> GetLevelData(int level, const std::string& language);
  static std::optional<LevelFields> GetPictureRiddlesData(int level, const std::string& language);
  static std::optional<LevelFields> GetPhraseData(int level, const std::string& language);

 private:
  void OnCreated() override { BecomeRunLong(single); }
  Routine ReadLanguages();
};

}  // namespace vx
