/*
 * Adds to the shared save logic what single modes need: a guard during the guide, and a query
 * before any level is begun.
 */
#include "core/saves/SaveClass.h"

#include "core/state/MPlayerPrefs.h"
#include "core/state/PlayerKeyManager.h"
#include "platform/Log.h"

namespace vx {

void SaveClass::Save() {
  Log::Info("Save Game {}", GameData::level());
  // The step is negative once the guide is over.
  if (MPlayerPrefs::GetInt(PlayerKeyManager::tutorialstep) < 0) SaveHolder::Save(kPlace);
}

void EmojiSaveClass::Save() {
  Log::Info("Save Game {}", GameData::emojilevel());
  SaveHolder::Save(kPlace);
}

bool EmojiSaveClass::isHasSaveData() {
  // HasSaveData looks at savepath(), which otherwise only Init sets, so this can be asked without
  // Init.
  path_ = kPlace.Path();
  return HasSaveData(kPlace);
}

}  // namespace vx
