/*
 * Drives the local analytics and attribution services through a settings file, then the event file
 * on its own. The service test moves time with Wait and looks at which answers have come and on
 * which thread. The event file tests append by EventFile and read back through EventsIn, to check
 * its size limit, a full disk and awkward characters.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "local/EventFile.h"
#include "local/LocalServices.h"
#include "platform/AnalyticsService.h"
#include "platform/AttributionService.h"
#include "platform/TaskThread.h"
#include "support/FullDisk.h"
#include "support/ReportedEvent.h"
#include "support/StageTest.h"

namespace vx {
namespace {

class LocalServices : public StageTest {
 protected:
  std::vector<std::string> EventsIn(const std::string& file) {
    std::vector<std::string> texts;
    for (const ReportedEvent& each : ReportedEvent::ReadAll(file)) texts.push_back(each.Text());
    return texts;
  }

  const std::string path = data.Path("events.jsonl");
};

TEST_F(LocalServices, AnswersArriveFromTheServiceThreadAsTheSettingsSay) {
  options.settingsFile = data.Path("settings.json");
  files::Write(
      options.settingsFile,
      R"({"local": {"analytics": {"ready_after": 2}, "attribution": {"network": "Wall", "campaign": "May"}}})");
  Restart();
  InstallLocalServices(*platform);

  std::vector<std::string> answers;
  const auto note = [&](const std::string& answer) {
    EXPECT_TRUE(platform->serviceThread().IsCurrent());
    answers.push_back(answer);
  };
  platform->services.analytics->CheckAndFixDependencies([&](const auto& status) { note(status.name); });
  platform->services.attribution->GetAttribution([&](const auto& from) { note(from->network + from->campaign); });
  // With ready_after at 2, analytics must still be silent at 1.9 and have answered by 2.1, while
  // attribution has no delay set and comes first.
  Wait(1.9f);
  EXPECT_THAT(answers, testing::ElementsAre("WallMay"));
  Wait(0.2f);
  EXPECT_THAT(answers, testing::ElementsAre("WallMay", "Available"));
}

TEST_F(LocalServices, TheEventFileStaysBoundedAcrossRunsAndKeepsTheNewest) {
  constexpr std::uintmax_t kLimit = 300;
  for (int run = 0; run < 10; ++run) {
    EventFile file(path, kLimit);
    for (int i = 0; i < 3; ++i) file.Append("s", std::to_string(run * 3 + i));
    EXPECT_LE(std::filesystem::file_size(path), kLimit);
  }
  // The .old file holds the earlier events, so reading it first puts all of them in the order they
  // were written.
  std::vector<std::string> kept = EventsIn(path + ".old");
  std::ranges::copy(EventsIn(path), std::back_inserter(kept));
  ASSERT_GT(kept.size(), 5u);
  // Thirty events numbered 0 to 29 were written, so if 8 are left they must be 22 to 29, without a
  // gap.
  for (int expected = 30 - static_cast<int>(kept.size()); const std::string& event : kept) {
    EXPECT_EQ(event, std::to_string(expected++));
  }
}

TEST_F(LocalServices, TheEventFileSurvivesAFullDiskAndOddText) {
  EventFile file(path);
  FullDisk::During([&] {
    file.Append("s", "lost");
    file.Append("s", "lost too");
  });
  // A quote and a line break come back unchanged; the lone byte 0xFF is not UTF-8 and comes back
  // as the replacement character.
  file.Append("s", "kept", "a\"\n", "\xff");
  EXPECT_THAT(EventsIn(path), testing::ElementsAre("kept a\"\n=\uFFFD"));
  EXPECT_EQ(log.Count("Could not write"), 1);
}

}  // namespace
}  // namespace vx
