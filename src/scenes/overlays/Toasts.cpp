#include "scenes/overlays/Toasts.h"

#include "shell/toast/UnlockToast.h"

namespace vx {
namespace {

constexpr Vec2 kCardSize{1000, 220};
constexpr float kGapAbove = 16;

}  // namespace

ui::Node BuildToastCard(Toast& toast) {
  const ui::Node card = ui::Picture(toast.object(), "ui/card").Size(kCardSize.x, kCardSize.y);
  toast.bg = card.At(0, -kCardSize.y / 2 - kGapAbove);
  return ui::Group(card, "Contents").At(0, 11);
}

ui::Node BuildToastContent(Object& place, const Sprite& picture, std::string text) {
  const ui::Node content = ui::Group(place, "Content").Size(kCardSize.x, kCardSize.y - 22);
  ui::Picture(content, picture).Size(140, 140).At(-385, 0);
  ui::Label(content, std::move(text), 50, {620, 150}).Wrapped().At(20, 0);
  return content;
}

UnlockToast& BuildUnlockToast(Object& scene) {
  auto& toast = ui::Group(scene, "UnlockToast").Add<UnlockToast>();
  const ui::Node place = BuildToastCard(toast);
  const auto content = [&](const char* name, const std::string& mode, std::string text, void (UnlockToast::*open)()) {
    const ui::Node block = BuildToastContent(place, ui::Art("mode/" + mode), std::move(text));
    const ui::Node go = ui::Picture(block, ui::Art("round", Tint::Green)).Scale(0.9f).At(400, -4);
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
