// An empty stage with the stand-in services, for a new English player at level 1, and what reaches those services.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "analytics/reporters/FireBaseInit.h"
#include "local/LocalServices.h"
#include "support/ReportedEvent.h"
#include "support/StageTest.h"

namespace vx {

using testing::ElementsAre;
using testing::IsEmpty;

class AnalyticsTest : public StageTest {
 protected:
  using Texts = std::vector<std::string>;

  AnalyticsTest() {
    prefs().Set("Language", "English");
    prefs().Set("InstallLanguage", "English");
    prefs().Set("EnglishLevel", 1);
    prefs().Set("StartVersion", platform->device.appVersion);
    prefs().Set("InstallTime", "2027/03/02 09:00:00");
    InstallLocalServices(*platform);
    FireBaseInit::firebaseIsReadyToBeUsed = true;
  }

  /// Begins another run, in which analytics is ready at once unless `ready` is false.
  void RestartWith(const std::string& settings, bool ready = true) {
    options.settingsFile = data.Path("settings.json");
    files::Write(options.settingsFile, settings);
    Restart();
    InstallLocalServices(*platform);
    FireBaseInit::firebaseIsReadyToBeUsed = ready;
  }

  /// The events since the last call. Those of other services than analytics begin with the service's name.
  Texts Sent() {
    const std::vector<ReportedEvent> all = ReportedEvent::ReadAll(data.Path("analytics.jsonl"));
    Texts texts;
    for (; seen_ < all.size(); ++seen_) {
      const ReportedEvent& each = all[seen_];
      texts.push_back((each.service == "firebase" ? "" : each.service + ": ") + each.Text());
    }
    return texts;
  }

 private:
  std::size_t seen_ = 0;
};

}  // namespace vx
