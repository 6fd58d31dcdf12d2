/*
 * Dresses an answer button in one of three looks, pairing a face with a text outline.
 */
#include "riddle/choice/OptionButton.h"

namespace vx {
namespace {

/// By look.
constexpr Color kOutlines[]{{0, 0.25f, 0.35f, 0.25f}, {0.35f, 0.1f, 0.25f, 0.25f}, {0.45f, 0.15f, 0, 0.25f}};

}  // namespace

void OptionButton::InitOption(const std::string& text) {
  optionText->text = option = text;
  SetLook(Look::Open);
  SetMark(false);
}

// `kOutlines` is indexed by the look's value, so its rows must keep the enum's order: Open, Right,
// Wrong.
void OptionButton::SetLook(Look look) {
  SetFace(look);
  optionText->style.outlineColor = optionText->style.shadowColor = kOutlines[static_cast<int>(look)];
}

void OptionButton::SetFace(Look look) {
  optionBtn->sprite = look == Look::Open ? blue : look == Look::Right ? green : red;
}

}  // namespace vx
