// The run-long scene loader: it blocks input, slides a cover over the screen, switches scenes and uncovers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/ui/Image.h"
#include "shell/transition/SceneNames.h"

namespace vx {

struct SceneLoad;

class CutAnim : public Component {
 public:
  static inline Ref<CutAnim> single;
  static inline Event<const std::string&> onEndAnimStart;  ///< a change begins
  static inline Event<> onEndAnimEnd;                      ///< the cover is complete
  static inline Event<> onNewSceneLoaded;                  ///< the cover has opened again

  std::vector<Ref<Image>> pics;  ///< the two halves of the cover, then the three layers of its emblem
  Ref<Object> mask;              ///< swallows taps during a change
  std::string lastScene;

  // Each loads the scene of the current theme.
  void LoadScene_Start() { LoadThemed(kHomeScene); }
  void LoadScene_Game() { LoadThemed(kRiddleScene); }
  void LoadScene_Level() { LoadThemed(kLevelListScene); }
  void LoadScene_DailyTrivia() { LoadThemed(kDailyScene); }
  void LoadScene_Picture() { LoadThemed(kPictureScene); }
  void LoadScene_Phrase() { LoadThemed(kPhraseScene); }
  void LoadScene_Emoji() { LoadThemed(kEmojiScene); }
  void LoadScene_TriviaMode() { LoadThemed(kTriviaScene); }
  void LoadLastScene() { LoadScene(lastScene); }
  /// Ignored while a change runs.
  void LoadScene(const std::string& name);

  bool IsChanging() const { return mask->IsActive(); }
  /// Dresses the cover in the current theme.
  void LoadPic();

 private:
  void OnCreated() override;
  void LoadThemed(const std::string& scene);

  Routine EndAnimCo(std::string name);
  Routine LoadSceneCo(std::string name);
  Routine StartAnimCo();
  void StartLoadScene(const std::string& name);
  void LoadNewScene();
  void OnSceneChanged(const std::string& name);
  void OnNewSceneIn() { mask->SetActive(false); }

  // Where the pictures rest, clear of the view.
  std::vector<Vec2> trans;
  std::vector<float> rots;
  std::shared_ptr<SceneLoad> async;
};

}  // namespace vx
