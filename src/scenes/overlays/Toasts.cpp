#include "scenes/overlays/Toasts.h"

#include "shell/toast/UnlockToast.h"

namespace vx {
namespace {

// A toast covers the whole top bar while it shows, from one side of the screen to the other, so that no end of a
// counter or corner button peeks out beside it. It is no taller than the bar, so that the tab on a level's board
// stays in sight below it.
constexpr float kSideGap = 16;
constexpr float kCardHeight = 190;
constexpr float kGapAbove = 4;
/// The lip under the card's face, which lifts the face above the card's middle.
constexpr float kLip = 22;
constexpr float kPictureSize = 130;

float CardWidth() { return ui::Screen().Size().x - 2 * kSideGap; }

}  // namespace

ui::Node BuildToastCard(Toast& toast) {
  const ui::Node card = ui::Picture(toast.object(), "ui/card").Size(CardWidth(), kCardHeight);
  toast.bg = card.At(0, -kCardHeight / 2 - kGapAbove);
  return ui::Group(card, "Contents").At(0, kLip / 2);
}

ui::Node BuildToastContent(Object& place, const Sprite& picture, std::string text) {
  const float width = CardWidth();
  const ui::Node content = ui::Group(place, "Content").Size(width, kCardHeight - kLip);
  ui::Picture(content, picture).Size(kPictureSize, kPictureSize).At(110 - width / 2, 0);
  ui::Label(content, std::move(text), 50, {width - 420, kCardHeight - kLip - 16}).Wrapped().At(10, 0);
  return content;
}

float ToastEnd() { return CardWidth() / 2 - 100; }

UnlockToast& BuildUnlockToast(Object& scene) {
  auto& toast = ui::Group(scene, "UnlockToast").Add<UnlockToast>();
  const ui::Node place = BuildToastCard(toast);
  const auto content = [&](const char* name, const std::string& mode, std::string text, void (UnlockToast::*open)()) {
    const ui::Node block = BuildToastContent(place, ui::Art("mode/" + mode), std::move(text));
    const ui::Node go = ui::Picture(block, ui::Art("round", Tint::Green)).Scale(0.9f).At(ToastEnd(), -4);
    ui::Icon(go, "play", 60).At(4, ui::FaceOf(go));
    return block.Named(name).OnTap(toast, open);
  };
  // The toast words the empty ones itself.
  toast.emojimode = content("OnClickEmoji", "emoji", "", &UnlockToast::OnClickEmoji);
  toast.dailymode = content("OnClickDaily", "daily", "", &UnlockToast::OnClickDaily);
  toast.dailyQuizmode_test = content("OnClickDaily", "daily", "", &UnlockToast::OnClickDaily);
  toast.pictureMode = content("OnClickPicture", "picture", Text("ToastPicture"), &UnlockToast::OnClickPicture);
  toast.triviaMode = content("OnClickTrivia", "trivia", Text("ToastTrivia"), &UnlockToast::OnClickTrivia);
  toast.phraseMode = content("OnClickPhrase", "phrase", Text("ToastPhrase"), &UnlockToast::OnClickPhrase);
  return toast;
}

}  // namespace vx
