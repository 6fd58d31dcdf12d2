// The picture, phrase and emoji modes as these tests reach them: by their buttons in the home scene.
#pragma once

#include <gmock/gmock.h>

#include "modes/RebusMode.h"
#include "riddle/board/ValueParent.h"
#include "shell/transition/CutAnim.h"
#include "support/Board.h"

namespace vx::modes {

struct Mode {
  std::string scene;
  std::string button;
  std::string stem;  ///< of its preference keys and files
  std::string language = "English";

  std::string LevelKey() const { return language + "_" + stem + "Level"; }
  std::string SaveFile(int level) const { return stem + "-" + language + std::to_string(level) + ".json"; }
};

inline void PrintTo(const Mode& mode, std::ostream* out) { *out << mode.scene << mode.language; }

inline const Mode kPicture{"Picture", "PictureBtn", "Pic"};
inline const Mode kPhrase{"Phrase", "PhraseBtn", "Phrase"};
inline const Mode kEmoji{"Emoji", "EmojiEntance", "Emoji"};

inline RebusMode& Live() { return dynamic_cast<RebusMode&>(*LiveMode::current); }

/// At home, with every mode open and this one at `level`.
inline Play Before(const Mode& mode, int level) {
  return Play::AtHome().With("Language", mode.language).With(mode.language + "Level", 46).With(mode.LevelKey(), level);
}

/// Until a board is dealt and has settled.
inline void WaitForBoard(Play& game) {
  game.WaitUntil("a board",
                 [] { return ValueParent::single && ValueParent::single->IsOpen() && !CutAnim::single->IsChanging(); });
  game.Wait(1);
}

inline void Enter(Play& game, const Mode& mode) {
  game.Tap(mode.button);
  WaitForBoard(game);
}

/// Taps the next button, past a chest if one is due.
inline void MoveOn(Play& game) {
  game.WaitForPopup("SuccessPanel");
  game.WaitUntil("the next button", [&] {
    game.harness().Tap({20, 900});
    game.Wait(0.25);
    return game.CanTap("NextLevel");
  });
  game.Tap("NextLevel");
}

inline void WatchAdvert(Play& game, const std::string& button) {
  game.Tap(button);
  game.WaitUntil("the reward", [&] { return game.Shows("Reward earned"); });
  game.Tap("CloseAdvert");
  game.Wait(0.5);
}

}  // namespace vx::modes
