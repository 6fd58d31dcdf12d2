// A stage over an asset folder that is empty until the test fills it.
#pragma once

#include <gmock/gmock.h>

#include "core/state/GameData.h"
#include "support/StageTest.h"

namespace vx {

class CoreTest : public StageTest {
 protected:
  CoreTest() {
    Log::PrintFrom(LogType::Exception);
    options.assetsDir = assets.Path();
    Restart();
    Speak("English");
  }

  void Speak(const std::string& language) { prefs().Set("Language", language); }
  void PutAsset(const std::string& file, std::string_view bytes) { files::Write(assets.Path(file), bytes); }
  /// Copies a picture that the build has drawn.
  void PutPicture(const std::string& path) {
    PutAsset(path + ".webp", files::Read(VEXTORA_ASSETS_DIR "/ui/star.webp").value());
  }

  TempDir assets;
};

}  // namespace vx
