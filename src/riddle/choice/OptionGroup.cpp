/*
 * Shuffles the answers onto the buttons by drawing from a shrinking copy, and shows or hides
 * buttons by scale alone. `Deal` sets how many are in use, and `GrowIn` and `Reveal` keep to that
 * count.
 */
#include "riddle/choice/OptionGroup.h"

#include "platform/Log.h"
#include "platform/Platform.h"

namespace vx {
namespace {

constexpr float kGrowTime = 0.25f;
constexpr float kStagger = 0.1f;

}  // namespace

void OptionGroup::Deal(std::span<const std::string> answers) {
  HideAll();
  std::vector left(answers.begin(), answers.end());
  for (dealt_ = 0; !left.empty(); ++dealt_) {
    const int drawn = Platform::Get().random.Int(0, static_cast<int>(left.size()));
    Log::Info("{}", drawn);
    // Throws if there are more answers than buttons.
    buttons.at(dealt_)->InitOption(left[drawn]);
    left.erase(left.begin() + drawn);
  }
}

// Button 2 starts at 0.2 s and is done at 0.45 s. If `awaited` is not below the number dealt,
// `then` does not run.
void OptionGroup::GrowIn(int awaited, std::function<void()> then) {
  for (int i = 0; i < dealt_; ++i) {
    Tween& growth = growing_.emplace_back(ScaleTo(buttons[i], 1, kGrowTime).Delay(static_cast<float>(i) * kStagger));
    if (i == awaited) growth.OnComplete(then);
  }
}

void OptionGroup::HideAll() {
  // The last button may still be growing when the first is chosen.
  for (Tween& growth : std::exchange(growing_, {})) growth.Kill();
  for (const auto& button : buttons) button->object().SetScale(0);
}

void OptionGroup::ShowOnly(OptionButton& chosen) {
  HideAll();
  chosen.object().SetScale(1);
}

void OptionGroup::Reveal(const std::string& answer) {
  HideAll();
  // A button beyond the count may still carry an answer from an earlier question.
  for (const auto& button : std::span(buttons).first(dealt_)) {
    if (button->option != answer) continue;
    button->object().SetScale(1);
    button->SetRight();
  }
}

}  // namespace vx
