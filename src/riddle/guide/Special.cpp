#include "riddle/guide/Special.h"

#include <algorithm>

#include "core/device/AudioManager.h"
#include "core/state/MPlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "platform/Log.h"
#include "riddle/board/ValueParent.h"

namespace vx {
namespace {

constexpr const char* kTipSeenKey = "SpecialLevelTips";
constexpr float kPopTime = 0.5f;
constexpr float kOvershoot = 1.2f;
constexpr float kShrinkAfter = 0.8f;

struct Tip {
  std::string_view language;
  const char* text;
};

/// The first serves every other language too.
constexpr Tip textDic[]{
    {"English", "In special levels, this cursor will randomly appears in any blank square."},
    {"Spanish", "En niveles especiales, este cursor aparecerá aleatoriamente en cualquier cuadrado en blanco."},
    {"German", "In speziellen Ebenen wird dieser Cursor zufällig in einem leeren Quadrat angezeigt."},
    {"French", "Dans les niveaux spéciaux, ce curseur apparaîtra au hasard dans n'importe quel carré vide."},
    {"Portuguese", "Em níveis especiais, este cursor aparecerá aleatoriamente em qualquer quadrado em branco."},
};

const char* TipIn(std::string_view language) {
  const Tip* tip = std::ranges::find(textDic, language, &Tip::language);
  return (tip == std::end(textDic) ? textDic : tip)->text;
}

}  // namespace

void Special::Anim() {
  object().SetActive(true);
  AudioManager::PlaySound(AudioManager::speciallevel);
  StartRoutine(&Special::PopPanel);
}

Routine Special::PopPanel() {
  Mask->SetActive(true);
  panel->SetScale(0);
  panel->SetActive(true);
  ScaleTo(panel, 1, kPopTime).Ease(Ease::OutBack, kOvershoot);
  co_await Seconds(kShrinkAfter);
  co_await ScaleTo(panel, 0, kPopTime).Ease(Ease::InCubic);
  if (MPlayerPrefs::GetBool(kTipSeenKey)) {
    object().SetActive(false);
  } else {
    Log::Info("1");
    StartTips();
  }
}

Routine Special::ShowTips() {
  // The spotlight does the dimming from here on; the mask would darken its hole.
  Mask->SetActive(false);
  showmask->SetCanvasPosition({0, ValueParent::single->object().CanvasPosition().y});
  showmask->SetActive(true);
  Ref<Label>(Tips->GetInChildren<Label>())->text = TipIn(MPlayerPrefs::GetLanguage());
  Tips->SetActive(true);
  Log::Info("### Step 1");

  // Any touch at all ends it, also one while a veil holds the input, such as the sign-in cards': the tip's shield
  // keeps every tap from that veil, and each would wait for the other.
  const auto isTouched = [] {
    const InputState& input = Input::Global();
    return input.AnythingWentDown() || input.pointerMove != Vec2{};
  };
  while (!isTouched()) co_await NextFrame();
  MPlayerPrefs::SetBool(kTipSeenKey, true);
  for (const auto& each : {showmask, panel, Tips, Ref(object())}) each->SetActive(false);
}

}  // namespace vx
