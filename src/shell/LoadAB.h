// The loading scene's controller: a percentage climbs while the level tables are read, waits briefly for an app-open
// advert, and hands over to the home scene.
#pragma once

#include <memory>

#include "engine/Hook.h"
#include "engine/ui/Label.h"

namespace vx {

class ProgressImg;
struct SceneLoad;

class LoadAB : public Component {
 public:
  static inline Ref<LoadAB> _instance;
  // The app-open advert.
  static inline Hook<bool()> isOpenAdReady;
  static inline Hook<void()> showOpenAd;

  Ref<Label> loadProgress;
  Ref<ProgressImg> fillbar;

 private:
  void OnCreated() override;
  void OnStarted() override { StartRoutine(&LoadAB::LoadHome); }
  void OnFixedStep() override;
  Routine LoadHome();
  bool WaitsForAdvert() const;
  void HandOver();

  std::shared_ptr<SceneLoad> async;
  float p = 0;          // the progress shown
  float target = 0.2f;  // which it chases
  float loadtime = 0;
  bool loading = false;  // the tables are being read
  bool handedOver_ = false;
};

}  // namespace vx
