// The overlay that spins while a reward button waits for an advert to load, and says so when none comes.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Object.h"

namespace vx {

class HintObject;

class ADloading : public Component {
 public:
  /// How long the game's buttons wait.
  static constexpr float kUsualWait = 3;

  static inline Ref<ADloading> single;

  /// Starts a wait or extends the one under way. `retry`, a member function of `button`, runs once an advert is
  /// loaded. Buttons pass the very operation that calls this, so the log names it after the caller.
  template <class Button, class Retry>
  void WaitingForRewardAD(Button& button, Retry retry, float seconds = kUsualWait,
                          const char* name = __builtin_FUNCTION()) {
    Begin({button, std::bind_front(retry, &button), name}, seconds);
  }
  /// A retry that only logs.
  void Test();

  /// The spinner.
  Ref<Object> _rtrans;
  /// The not-ready notice. It stands outside the overlay, which hides as the notice appears.
  Ref<HintObject> hintObject;

 private:
  struct OnADLoadSuccess {
    Ref<const Referable> owner;
    std::function<void()> run;
    const char* name;
  };

  void OnCreated() override;
  void OnFrame(float seconds) override;
  void OnHidden() override;

  void Begin(OnADLoadSuccess retry, float seconds);
  void RetryIfLoaded();

  std::vector<OnADLoadSuccess> onADLoadSuccess;
  float rz = 0;
  float dt = 0;
  double start_time = 0;
  float waiting_time = 5;
};

}  // namespace vx
