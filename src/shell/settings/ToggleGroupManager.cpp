/*
 * Fills the language list and holds the choice in lang until the player confirms it. OnCreated
 * starts from the stored language and switches on the toggle whose object bears that name.
 * Confirming another language stores it, refreshes what depends on it and reloads the scene, while
 * an unchanged choice only closes the panel.
 */
#include "shell/settings/ToggleGroupManager.h"

#include "core/device/AudioManager.h"
#include "core/language/ArabicText.h"
#include "core/language/LanguageService.h"
#include "core/state/GameData.h"
#include "core/state/MPlayerPrefs.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "platform/Log.h"
#include "shell/popups/PanelManager.h"

namespace vx {
namespace {

/// For these first languages the list stays at its top.
constexpr std::size_t kUnscrolled = 2;

}  // namespace

const std::array<ToggleGroupManager::Language, 20> ToggleGroupManager::names{{
    {"English", "English"},      {"Spanish", "Español"},  {"French", "Français"},  {"German", "Deutsch"},
    {"Portuguese", "Português"}, {"Italian", "Italiano"}, {"Dutch", "Nederlands"}, {"Russian", "Русский"},
    {"Polish", "Polski"},        {"Swedish", "Svenska"},  {"Czech", "Čeština"},    {"Japanese", "日本語"},
    {"Hungarian", "Magyar"},     {"Korean", "한국어"},    {"Norwegian", "Norsk"},  {"Thai", "ไทย"},
    {"Finnish", "Suomi"},        {"Danish", "Dansk"},     {"Hindi", "हिन्दी"},      {"Arabic", "العربية"},
}};

void ToggleGroupManager::OnCreated() {
  lang = MPlayerPrefs::GetLanguage();
  for (std::size_t i = 0; i < langs.size(); ++i) {
    const Object& row = langs[i]->object();
    // Toggles and names are paired by index alone, so langs must not hold more entries than names.
    Ref<Label>(row.GetInChildren<Label>())->text = ShapeArabic(names[i].label);
    Log::Info("{}", names[i].label);
    if (row.name != lang) continue;
    Log::Info("{}", lang);
    langs[i]->SwitchOn();
    if (i >= kUnscrolled) ScrollTo(i);
  }
}

void ToggleGroupManager::ScrollTo(std::size_t index) {
  content->Get<Grid>()->Arrange();
  // The position runs from 1 at the top to 0 at the bottom: of 20 toggles, index 9 gives 1 - 10/20
  // = 0.5, and index 19 gives 0.
  const float passed = static_cast<float>(index + 1) / static_cast<float>(langs.size());
  content->GetInParents<ScrollView>()->SetVerticalPosition(1 - passed);
}

void ToggleGroupManager::OnClickYesBtn() {
  AudioManager::PlayClick();
  if (lang == MPlayerPrefs::GetLanguage()) {
    OnClose();
    return AudioManager::PlayClick();
  }
  // Stored first, because the list of new levels read next is kept for each language.
  MPlayerPrefs::SetLanguage(lang);
  readNewLevels();
  GameData::onLanguageChange();
  LanguageService::ReadJsonFiles();
  Stage::Get().LoadScene(Stage::Get().sceneName());
}

void ToggleGroupManager::OnClose() {
  AudioManager::PlayClick();
  PanelManager::single->CloseLanguagePanel();
  // The panel outlives the closing call by kPopupTime, whereas the back key destroys it at once.
  CallAfter(kPopupTime, &ToggleGroupManager::DestroyPanel);
}

}  // namespace vx
