/*
 * Plays levels by reading the answer from the running game and tapping it in. The usual round is
 * WaitForLevel, Solve and GoOn, which SolveShard repeats for a range of levels. Solve picks the
 * way by the level's mode: an option to tap, a sentence to build, or the letter board for
 * everything else.
 */
#include "support/MainSequence.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/state/GameData.h"
#include "platform/Strings.h"
#include "riddle/choice/SpecialTriviaCtrl.h"
#include "riddle/level/GameControl.h"
#include "riddle/level/nextbtn.h"
#include "riddle/result/SuccessPanel.h"
#include "riddle/sentence/SentenceModeCtrl.h"
#include "shell/coins/BoxAnim.h"
#include "shell/transition/CutAnim.h"
#include "support/Board.h"

namespace vx::sequence {
namespace {

/// The last slots and keys have popped in by then.
constexpr double kEntranceTime = 1.2;

/// The one place that knows how to get past each popup that comes up by itself between two levels.
void DismissOffer(Play& game) {
  // The level-complete panel is left alone, because GoOn has to handle it. Any other popup gets
  // time to settle and then one press of the back key.
  if (game.Popup().empty() || game.Popup() == "SuccessPanel") return;
  game.Wait(kPopupTime);
  game.Back();
}

// The same word can stand in the pool and in the sentence, so `type` decides which of the two is
// tapped.
void TapWord(Play& game, const std::string& word, const char* type) {
  game.TapWhere("the word " + word, [&](const ScreenItem& item) {
    const auto* box = item.object->GetInParents<SentenceItem>();
    return box && box->type == type && box->value == word;
  });
}

void SolveSentence(Play& game) {
  const SentenceModeCtrl& level = *SentenceModeCtrl::single;
  // Clears whatever is already placed, so that the answer can be entered from its first word.
  if (level.CanReset()) game.Tap("Reset");
  while (!level.isWin) TapWord(game, level.answer[level.targetIdx], SentenceItem::keyType);
}

}  // namespace

void WaitForLevel(Play& game, int level) {
  game.WaitUntil(fmt::format("level {}", level), [&] {
    const Ref<GameControl> control = GameControl::single;
    if (!control || CutAnim::single->IsChanging()) return false;
    // The condition itself acts: it is tested frame by frame, so popups that follow one another
    // are put away in turn. It comes after the check for a scene change, so no back key is pressed
    // during one.
    DismissOffer(game);
    return control->level == level && !control->IsChangingLevel() && !control->IsDecided() && game.Popup().empty();
  });
  game.Wait(kEntranceTime);
}

void Solve(Play& game) {
  game.WaitUntil("a level", [] { return static_cast<bool>(GameControl::single); });
  const std::string& form = GameControl::single->mode;
  if (form == LevelRecord::kSelect) {
    game.WaitUntil("the options", [] { return SpecialTriviaCtrl::single->isStart; });
    game.TapText(SpecialTriviaCtrl::single->answer());
  } else if (form == LevelRecord::kSentence) {
    SolveSentence(game);
  } else {
    board::Solve(game);
  }
}

bool GoOn(Play& game) {
  game.WaitForPopup("SuccessPanel");
  const SuccessPanel& panel = *SuccessPanel::single;
  game.WaitUntil("the next button", [&] { return panel.nextbtn_->object().IsShown(); });
  game.Wait(kPopupTime);
  // A chest asks for its tap once it takes one, and until it has opened the next button takes none.
  game.WaitUntil("the chest or the next button",
                 [&] { return panel.chestPrompt->IsShown() || game.CanTap("NextLevel"); });
  const bool hasChest = panel.chestPrompt->IsShown();
  if (hasChest) {
    EXPECT_TRUE(panel.boxAnim->isActive);
    game.harness().Tap(game.harness().game.stage.viewport.CanvasToScreen(panel.boxAnim->object().CanvasPosition()));
  }
  // This tap waits until the button takes it, which after a chest is not before the chest has
  // opened.
  game.Tap<nextbtn>();
  return hasChest;
}

void TapWords(Play& game, const std::string& words) {
  for (const std::string& word : strings::Split(words, ' ')) TapWord(game, word, SentenceItem::keyType);
}

void TakeBack(Play& game, const std::string& word) { TapWord(game, word, SentenceItem::valueType); }

std::string Sentence() {
  const SentenceLayout& row = *SentenceModeCtrl::single->valueParent->layout;
  std::vector<std::string> words;
  words.reserve(static_cast<std::size_t>(row.count));
  for (int i = 0; i < row.count; ++i) {
    words.push_back(row.items[i]->object().IsShown() ? row.items[i]->vText->text : "_");
  }
  return strings::Join(words, " ");
}

std::string Pool() {
  std::vector<std::string> words;
  for (const auto& key : SentenceModeCtrl::single->keyParent->keyItems()) {
    // A word counts as still in the pool while its coloured image is shown.
    if (key->colorImg->object().IsShown()) words.push_back(key->vText->text);
  }
  std::ranges::sort(words);
  return strings::Join(words, " ");
}

std::vector<std::string> SolveShard(const std::string& language, int shard, int shards) {
  // Only a running game knows how many levels there are.
  Play game = Play::AtLevel(1).With("Language", language);
  // Starts the game, so that GameData knows the language's levels.
  game.Wait(0);
  const int count = GameData::GetLevelCount();
  if (count == 0 || GameData::lang() != language) throw std::runtime_error(language + " has no levels");
  // Multiplying before dividing leaves no gap between the parts: 10 levels in 3 parts give 1 to 3,
  // 4 to 6 and 7 to 10.
  const int first = count * shard / shards + 1;
  GameData::SetLevel(first);
  GameData::SetPlayingLevel(first);
  // The presets of AtLevel(1) were used up by the first start, so the level set here survives the
  // restart.
  game.Restart();

  std::vector<std::string> faults;
  for (int level = first; level <= count * (shard + 1) / shards; ++level) {
    WaitForLevel(game, level);
    for (const std::string& fault : game.LayoutFaults()) faults.push_back(fmt::format("Level {}: {}", level, fault));
    Solve(game);
    GoOn(game);
    if (GameData::level() != level + 1) throw std::runtime_error(fmt::format("Level {} was not counted", level));
  }
  return faults;
}

}  // namespace vx::sequence
