/*
 * Builds the scene of the main sequence out of parts from other builders and joins them to one
 * GameControl. The controller is added first, because the LetterScreen that the builders share is
 * made with it. The views for riddles, choices and sentences are built one after another and
 * handed to the controller as separate objects. Some steps feed later ones, as the boosters do for
 * the tutorial, so the order matters.
 */
#include "scenes/riddle/RiddleScene.h"

#include "core/state/GameData.h"
#include "riddle/guide/Special.h"
#include "riddle/level/GameControl.h"
#include "riddle/result/Bravo.h"
#include "scenes/engagement/LevelOffers.h"
#include "scenes/engagement/MissionBoard.h"
#include "scenes/engagement/SignInPanels.h"
#include "scenes/letters/Boosters.h"
#include "scenes/letters/LetterBoard.h"
#include "scenes/letters/LevelPopups.h"
#include "scenes/letters/LevelTestPanel.h"
#include "scenes/overlays/Toasts.h"
#include "scenes/result/Celebration.h"
#include "scenes/result/ResultPopup.h"
#include "scenes/riddle/FormViews.h"
#include "scenes/riddle/Guides.h"

namespace vx {
namespace {

ui::Node BuildRiddleView(const LetterScreen& screen) {
  const ui::Node view = ui::Group(screen.shell.content, "RiddlesObject");
  BuildQuestionBoard(screen, view);
  BuildQuestionText(screen);
  ValueParent& slots = BuildSlots(screen, view);
  // The bonus controller sits on the slots' own object and the slots point back to it, so this has
  // to wait until the slots exist.
  slots.bonusCtrl = slots.object().Add<TapBonusController>();
  BuildKeyboard(screen, view);
  return view;
}

void BuildTestPanel(const LetterScreen& screen, GameControl& game) {
  // Fuzhu: an aid.
  TestPanel fuzhu = BuildLevelTestPanel(screen, GameData::SetPlayingLevel, GameData::levelcount);
  fuzhu.Section("Screens");
  // The action keeps a reference to the controller, which belongs to the scene. It must not hold
  // on to `screen`, a local of BuildRiddleScene that is gone by the time anyone taps.
  fuzhu.Action("SpecialAnim", "Special intro", [&game] { game.SpecialAnim(); });
  AddResultOptions(fuzhu);
  AddEngagementTools(fuzhu);
  AddSignInScreens(fuzhu, screen.shell, screen.theme);
  fuzhu.OverlaySwitches();
}

}  // namespace

void BuildRiddleScene(Object& scene, const Theme& theme) {
  auto& game = scene.Add<GameControl>();
  const LetterScreen screen(scene, theme, game);
  const ui::Node content = screen.shell.content;

  game.RiddlesObject = BuildRiddleView(screen);
  game.TriviaObject = BuildChoiceView(screen);
  // The form is looked up on the object that the builder returns, so the builder has to put its
  // LevelForm there and not on a child. The sentence view follows the same rule.
  game.TriviaCtrl = game.TriviaObject->Get<LevelForm>();
  game.SentenceObject = BuildSentenceView(screen);
  game.SentenceCtrl = game.SentenceObject->Get<LevelForm>();
  game.boosterArea = ui::Group(content, "BoosterArea");
  const BoosterParts boosters = BuildBoosters(screen, *game.boosterArea);
  KeepClearOfBanner(screen);

  BuildPauseButton(screen);
  BuildLevelTitle(screen);
  BuildMissions(screen);
  BuildSalute(screen);
  BuildTutorial(screen, boosters);
  game.special = BuildSpecialIntro(screen);
  // Over the question, so that the answer is seen turning green.
  game.bravo = BuildBravo(ui::Group(content, "BravoPlace").At(0, screen.layout.board.min.y + 90));
  BuildMainResultPopups(screen.shell, theme);

  BuildPausePanel(screen, PauseExtra::LevelList);
  BuildCheckPanel(screen);
  BuildRatePrompt(screen.shell.popups, theme);
  BuildSurpriseChest(screen.shell.popups, theme);
  BuildSignIn(screen.shell, theme);
  BuildUnlockToast(screen.shell.overlay);
  if (GameData::TestMode) BuildTestPanel(screen, game);
}

}  // namespace vx
