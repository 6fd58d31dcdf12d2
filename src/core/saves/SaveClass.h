// The holders of the level in progress: of the riddle, the emoji, and the picture and phrase modes.
#pragma once

#include "core/saves/BoardSave.h"
#include "core/saves/SaveHolder.h"
#include "core/state/GameData.h"

namespace vx {

// Binds the shared holder to riddle levels. Call Init first, since it sets the path that the other
// calls use. The marker is worked out anew at each call, so language and level must still be those
// that Init saw.
class SaveClass : public SaveHolder<ConfigSave> {
 public:
  static void Init() { SaveHolder::Init(kPlace); }
  /// Writes nothing until the first-level guide is over.
  static void Save();
  static bool GetSaveData() { return SaveHolder::GetSaveData(kPlace); }
  static void ClearSaveData() { SaveHolder::ClearSaveData(kPlace); }

 private:
  // Holds the function and not its result, so the level is looked up at each use.
  static constexpr SavePlace kPlace{"save-", "saveFile-", GameData::playingLevel};
};

// Shares no record or path with the other holders, because each record type has its own statics.
class EmojiSaveClass : public SaveHolder<EmojiConfigSave> {
 public:
  static void Init() { SaveHolder::Init(kPlace); }
  static void Save();
  static bool GetSaveData() { return SaveHolder::GetSaveData(kPlace); }
  static void ClearSaveData() { SaveHolder::ClearSaveData(kPlace); }
  static bool isHasSaveData();

 private:
  static constexpr SavePlace kPlace{"Emoji-", "EmojiSaveFile-", GameData::emojilevel};
};

// Both modes share one record and one path, so Init must run again when the mode changes, and each
// call must pass the mode that Init was given.
class PicSaveClass : public SaveHolder<PicConfigSave> {
 public:
  static void Init(bool isPhraseMode) { SaveHolder::Init(Place(isPhraseMode)); }
  static void Save(bool isPhraseMode) { SaveHolder::Save(Place(isPhraseMode)); }
  static bool GetSaveData(bool isPhraseMode) { return SaveHolder::GetSaveData(Place(isPhraseMode)); }
  static void ClearSaveData(bool isPhraseMode) { SaveHolder::ClearSaveData(Place(isPhraseMode)); }

 private:
  static SavePlace Place(bool isPhraseMode) {
    return isPhraseMode ? SavePlace{"Phrase-", "PhraseSaveFile-", GameData::phraseLevel}
                        : SavePlace{"Pic-", "PicSaveFile-", GameData::picLevel};
  }
};

}  // namespace vx
