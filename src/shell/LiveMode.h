// The controller of the level on screen, as the shared buttons and panels see it. Each mode overrides what it has.
#pragma once

#include <string>

#include "analytics/reporters/FlurryMsg.h"
#include "engine/scene/Component.h"

namespace vx {

class LiveMode : public Component {
 public:
  /// Set by a scene's mode controller when it is created; empty in a scene without one.
  static inline Ref<LiveMode> current;

  /// Key number `from` of the letter board was tapped.
  virtual void TakeInto(int /*from*/, const std::string& /*value*/) {}

  // The boosters: reveal a letter, remove useless letters, skip. `itemNums` is the player's stock of that booster.
  virtual void OnMagnifyingGlassClick(int /*itemNums*/) {}
  virtual void onTrashBinClick(int /*itemNums*/) {}
  virtual void onClickPass(int /*itemNums*/) {}
  /// The skip was confirmed.
  virtual void SkipThisLevel() {}
  /// Whether the useless letters of this level have been removed.
  virtual bool HadCleared() const { return false; }

  /// The level has its outcome, so the next button may move on.
  virtual bool IsDecided() const { return false; }
  virtual void NextLevel() {}
  virtual void ShowInterAd() {}

  /// Whether the coin counter refuses to open the shop.
  virtual bool RefusesShop() const { return IsDecided(); }
  /// Whether the advert button ignores a tap.
  virtual bool RefusesAdvert() const { return IsDecided(); }
  /// Under which name that button reports its adverts.
  virtual VideoSource AdvertSource() const { return VideoSource::Playing; }
  /// Whether the back key, with no popup open, opens the pause panel.
  virtual bool PausesOnBackKey() const { return false; }
  /// The shop or the sign-in cards have come over the level, or gone again. Only the main sequence stands still
  /// under them.
  virtual void SetCovered(bool /*isCovered*/) {}
  /// Holds and releases a countdown while the rate prompt is open.
  virtual void SetTimePause() {}
  virtual void SetTimeContinue() {}
  /// Switches the level's own buttons off while the level-complete panel opens, and on again.
  virtual void SetButtons(bool /*interactable*/) {}

  /// Whether the back key is allowed; the level-complete panel, the chest and the rate prompt write it.
  bool escape = true;
};

}  // namespace vx
