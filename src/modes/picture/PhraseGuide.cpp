/*
 * Runs a short scripted guide on phrase levels 1 and 2, and clears it away on the others. Each
 * guide is a routine that shows a tip, lifts the picture onto the mask, waits for input and then
 * finishes. Begin and BeginLevel first undo whatever an earlier guide left behind.
 */
#include "modes/picture/PhraseGuide.h"

#include "core/state/MPlayerPrefs.h"
#include "engine/input/Input.h"
#include "platform/Strings.h"
#include "shell/UITheme.h"
#include "shell/popups/PanelManager.h"

namespace vx {
namespace {

// The mode exists only in English. Brackets mark the words that are highlighted.
constexpr const char* kIntro = "In this mode, word visually represent a phrase or idea.";
constexpr const char* kComeBack = R"(It's a "[Come]" spelled [back]wards, so the answer is...)";
constexpr const char* kPingPong = R"(This is a "[P]" [in] the "[G]", and...)";

// Under theme 0, "[P]" becomes "<color=#26B2FF>P</color>"; with two empty marks it is just "P".
std::string Marked(const char* text, const std::string& open, const std::string& close) {
  return strings::Replaced(strings::Replaced(text, "[", open), "]", close);
}

std::string Highlighted(const char* text) {
  return Marked(text, UITheme::themeID() == 0 ? "<color=#26B2FF>" : "<color=#f9e800>", "</color>");
}

std::string Plain(const char* text) { return Marked(text, "", ""); }

}  // namespace

void PhraseGuide::BeginLevel(int level) {
  if (level == 1) return Guide1();
  if (level == 2) return Guide2();
  Uncover();
  object().SetActive(false);
}

void PhraseGuide::Begin(Routine (PhraseGuide::*part)()) {
  // An earlier guide may still be waiting with the picture lifted, so it is stopped and undone
  // before the new one starts.
  StopRoutines();
  Uncover();
  object().SetActive(true);
  StartRoutine(part);
}

Routine PhraseGuide::GuidePart1() {
  co_await NextFrame();
  ShowTip(kIntro);
  co_await WaitForAdvance();
  tips->SetText(Highlighted(kComeBack));
  LiftPicture();
  while (Input::Global().pointerHeld) co_await NextFrame();
  // The press that ended the intro has been let go by now, so dragging it on does not skip this
  // tip.
  co_await WaitForAdvance();
  Finish(Plain(kComeBack), "PhraseGuide_Level1");
}

Routine PhraseGuide::GuidePart2() {
  co_await NextFrame();
  ShowTip(Highlighted(kPingPong));
  LiftPicture();
  co_await WaitForAdvance();
  Finish(Plain(kPingPong), "PhraseGuide_Level2");
}

void PhraseGuide::ShowTip(std::string text) {
  guidemask->SetActive(true);
  tips->object().SetActive(true);
  tips->SetText(std::move(text));
  tips->Show();
}

void PhraseGuide::LiftPicture() {
  picture->SetParent(*guidemask);
  picture->SetSiblingIndex(0);
}

Routine PhraseGuide::WaitForAdvance() {
  for (;;) {
    // Looking only from the next frame on keeps one press from ending two waits in a row.
    co_await NextFrame();
    if (PanelManager::single->activePanel) continue;  // the player is busy with a popup over the guide
    // Whoever holds the input: the guide's mask keeps the taps from the one that does.
    const InputState& input = Input::Global();
    if (input.AnythingWentDown() || input.pointerMove != Vec2{}) co_return;
  }
}

void PhraseGuide::Finish(std::string lastText, const char* doneKey) {
  tips->SetText(std::move(lastText));
  tips->Hide();
  Uncover();
  // BeginLevel goes by the level number and does not read this key.
  MPlayerPrefs::SetInt(doneKey, 1);
}

void PhraseGuide::Uncover() {
  // While lifted, the picture is a child of the mask, so it moves out before the mask is switched
  // off.
  picture->SetParent(*picParent);
  guidemask->SetActive(false);
}

}  // namespace vx
