// What differs, as plain data, between the modes that are played on a letter board.
#pragma once

#include "core/device/AudioManager.h"

namespace vx {

struct LetterRules {
  bool freeInTutorial = false;
  bool skipTakesItem = false;
  bool skipPaysAtOnce = false;  ///< the counter jumps to the new balance, and no lack of coins is reported
  // Whether the booster is refused on a level that has no more keys than characters.
  bool revealNeedsSpareKeys = false;
  bool removeNeedsSpareKeys = false;

  float flightTime = 0.25f;   ///< a revealed letter shows when its key has arrived
  float wrongKeyDelay = 0;    ///< before the key of a wrong letter that made room for it grows back
  bool fliesFreedKey = true;  ///< a needed key that had to be taken out of another slot is used up too

  bool hasLevelClock = true;
  float lingerTime = 0.3f;  ///< the finished board stays this long before it is cleared away

  int advertFreeLevels = 0;       ///< no interstitial until the highest main level is above this
  bool firstAdvertAtOnce = true;  ///< the run's first interstitial does not wait for the pacing clock

  const AudioClip* menuSound = &AudioManager::click;  ///< of opening the pause panel and the shop
};

inline constexpr LetterRules kRiddleRules{.freeInTutorial = true,
                                          .skipTakesItem = true,
                                          .revealNeedsSpareKeys = true,
                                          .removeNeedsSpareKeys = true,
                                          .wrongKeyDelay = 0.7f,
                                          .advertFreeLevels = 6,
                                          .menuSound = &AudioManager::playbtnclick};
inline constexpr LetterRules kPictureRules{.removeNeedsSpareKeys = true};
inline constexpr LetterRules kEmojiRules{};
inline constexpr LetterRules kDailyWordRules{.skipPaysAtOnce = true,
                                             .flightTime = 0,
                                             .fliesFreedKey = false,
                                             .hasLevelClock = false,
                                             .lingerTime = 0.9f,
                                             .firstAdvertAtOnce = false};

}  // namespace vx
