#include "scenes/RunLong.h"

#include "analytics/reporters/FBEvent.h"
#include "analytics/reporters/FireBaseInit.h"
#include "analytics/reporters/FlurryNetwork.h"
#include "core/device/AudioManager.h"
#include "core/device/CameraScript.h"
#include "core/device/CanvasScale.h"
#include "core/levels/RiddlesReader.h"
#include "core/state/GameData.h"
#include "engine/scene/Object.h"
#include "riddle/list/LevelUpdating.h"
#include "scenes/Cover.h"
#include "scenes/debug/DebugOverlays.h"
#include "scenes/engagement/MissionBoard.h"
#include "scenes/overlays/TapEffect.h"
#include "scenes/remote/RemoteScreens.h"
#include "services/ads/AdManager.h"
#include "services/ads/OpenAdManager.h"
#include "services/ads/TimerScript.h"
#include "services/remote/corrections/PullManager.h"
#include "services/store/Purchaser.h"

namespace vx {
namespace {

/// Creates an object with these components on it, and returns once they have run their `OnCreated`.
template <class... Components>
void SpawnService(Object& root, const char* name) {
  root.Spawn([name](Object& parent) -> Object& {
    Object& service = parent.AddChild(name);
    (service.Add<Components>(), ...);
    return service;
  });
}

}  // namespace

// One at a time, since each may use those before it; what draws comes after the canvas has its size.
void SpawnRunLongObjects(Object& root) {
  SpawnService<GameData, FlurryNetwork>(root, "GameData");
  SpawnService<FireBaseInit, FBEvent>(root, "Analytics");
  SpawnService<AudioManager>(root, "AudioManager");
  SpawnService<RiddlesReader>(root, "RiddlesReader");
  SpawnService<LevelUpdating>(root, "LevelUpdating");
  SpawnService<CameraScript, CanvasScale>(root, "Camera");
  SpawnService<ADController, AdManager, TimerScript, OpenAdManager>(root, "Adverts");
  SpawnService<Purchaser>(root, "Purchaser");
  SpawnService<PullManager>(root, "PullManager");
  root.Spawn(BuildPushManager);
  root.Spawn(BuildMissionControl);
  root.Spawn(BuildCover);
  root.Spawn(BuildTapEffect);
  root.Spawn(BuildDebugOverlays);
}

}  // namespace vx
