/*
 * Chooses the font from a small table by the current language once, when the component starts, so
 * a later change of language does not reach a label that has already started.
 */
#include "shell/widgets/TextFont.h"

#include <algorithm>

#include "core/state/GameCommon.h"
#include "engine/ui/Label.h"

namespace vx {
namespace {

struct LanguageFont {
  std::string_view language;
  const char* font;
};

constexpr const char* kDefaultFont = "ARLRDBD";
constexpr LanguageFont kFonts[]{
    {"Russian", "GenJyuuGothic-Bold"}, {"Japanese", "GenJyuuGothic-Bold"},    {"Polish", "GenJyuuGothic-Bold"},
    {"Czech", "AvenirNextLTPro-Demi"}, {"Hungarian", "AvenirNextLTPro-Demi"}, {"Swedish", "AvenirNextLTPro-Demi"},
    {"Thai", "Arial-Unicode-Bold"},    {"Hindi", "Avenir Next Bold"},         {"Arabic", "Avenir Next Bold"},
    {"Korean", "Avenir Next Bold"},
};

}  // namespace

const char* TextFont::FontOf(std::string_view language) {
  // The match is exact, case included: "Thai" finds Arial-Unicode-Bold, while "English" has no row
  // and gets ARLRDBD.
  const auto* row = std::ranges::find(kFonts, language, &LanguageFont::language);
  return row == std::end(kFonts) ? kDefaultFont : row->font;
}

void TextFont::OnStarted() { Ref<Label>(object().Get<Label>())->style.font = FontOf(GameCommon::language()); }

}  // namespace vx
