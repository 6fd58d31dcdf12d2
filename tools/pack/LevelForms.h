// Turns one line of each kind of level list into the values that the game reads. All of these throw `Refusal`.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "pack/PicturePacker.h"

namespace vx {

class Alphabet;

struct LevelLine {
  std::vector<std::string> fields;
  int number;  ///< its place in the list, from 1
  const Alphabet& alphabet;
};

struct PackedLevel {
  std::string question;                                     ///< the text or picture that no other level may share
  std::vector<std::pair<const char*, std::string>> values;  ///< by element name, in the order of the file
  std::vector<std::string> boxedWords;                      ///< the words that the game sizes by a width table
  PictureOrder picture;                                     ///< without a format when the level shows none
};

PackedLevel ReadMainLevel(const LevelLine& line);
PackedLevel ReadPictureLevel(const LevelLine& line);
PackedLevel ReadPhraseLevel(const LevelLine& line);
PackedLevel ReadEmojiLevel(const LevelLine& line);
PackedLevel ReadDailyRiddle(const LevelLine& line);
PackedLevel ReadQuizQuestion(const LevelLine& line);

}  // namespace vx
