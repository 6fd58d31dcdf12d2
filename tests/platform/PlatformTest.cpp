/*
 * Tests the platform object as a whole: start, frames, saving, its threads and its end.
 * Preferences set during a frame are stored by EndFrame, and BeginFrame runs what other threads
 * posted to the game. With a simulated date, time moves only when a test advances it, so a frame
 * can wait for the threads and give the same result on each run. Two tests kill a child process to
 * show that saved progress consists of whole frames.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <latch>
#include <thread>

#include "platform/JavaBridge.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"
#include "platform/RunLocal.h"
#include "support/FullDisk.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace vx {
namespace {

using namespace testing;
using namespace std::chrono_literals;

class PlatformTest : public Test {
 protected:
  // The clock moves first, so that the frame already sees the new time.
  static void RunFrame(Platform& platform, double seconds) {
    platform.time.Advance(seconds);
    platform.BeginFrame();
    platform.EndFrame();
  }

  TempDir dir;
  PlatformOptions options{.dataDir = dir.Path("data"), .assetsDir = dir.Path(), .simulatedDate = DateTime(2027, 3, 5)};
  LogCapture log;
};

TEST_F(PlatformTest, AMissingAssetFolderIsNamed) {
  options.assetsDir = dir.Path("nowhere");
  EXPECT_THAT([&] { Platform{options}; }, ThrowsMessage<StartError>(HasSubstr(options.assetsDir)));
}

TEST_F(PlatformTest, ASecondCopyOnTheSameDataFolderStops) {
  {
    Platform first(options);
    EXPECT_THAT([&] { Platform{options}; },
                ThrowsMessage<StartError>(AllOf(HasSubstr("Another copy"), HasSubstr(options.dataDir))));
    // The failed second start must not replace or clear the current platform.
    EXPECT_EQ(&Platform::Get(), &first);
  }
  // The folder is free again once the first platform is destroyed.
  EXPECT_NO_THROW(Platform{options});
}

// The first EndFrame stores 1 and 15. The value 2 is set in a frame that never ends, and SIGKILL
// runs no destructor, so the next start must still find 1.
TEST_F(PlatformTest, KilledMidFrameItKeepsWholeFramesOnly) {
  const auto playAndDie = [&] {
    Platform platform(options);
    platform.prefs().Set("claimed", 1);
    platform.prefs().Set("coins", 15);
    platform.EndFrame();
    platform.BeginFrame();
    platform.prefs().Set("claimed", 2);
    std::raise(SIGKILL);
  };
  // The function runs in a child process, so the kill spares the test, which then opens the same
  // data folder.
  EXPECT_EXIT(playAndDie(), KilledBySignal(SIGKILL), "");
  Platform platform(options);
  EXPECT_EQ(platform.prefs().GetInt("claimed"), 1);
  EXPECT_EQ(platform.prefs().GetInt("coins"), 15);
}

TEST_F(PlatformTest, KilledWhileSavingItKeepsWholeFramesOnly) {
  const auto saveUntilKilled = [&] {
    Platform platform(options);
    for (int frame = 1;; ++frame) {
      // A frame gives its number to 50 long values, so two values that differ after the kill would
      // reveal a frame saved in part.
      for (int key = 0; key < 50; ++key)
        platform.prefs().Set(std::to_string(key), std::string(500, 'x') + std::to_string(frame));
      platform.EndFrame();
      // The killer thread starts once, after the first frame is stored. That is why key "0" must
      // exist afterwards, however early the kill comes.
      if (frame > 1) continue;
      std::thread([] {
        std::this_thread::sleep_for(20ms);
        std::raise(SIGKILL);
      }).detach();
    }
  };
  for (int run = 0; run < 5; ++run) {
    EXPECT_EXIT(saveUntilKilled(), KilledBySignal(SIGKILL), "");
    Platform platform(options);
    ASSERT_TRUE(platform.prefs().Has("0"));
    for (int key = 1; key < 50; ++key)
      ASSERT_EQ(platform.prefs().Find(std::to_string(key)), platform.prefs().Find("0"));
  }
}

TEST_F(PlatformTest, AFailedSaveIsTriedAgainAfterAPause) {
  Platform platform(options);
  // Opens a second store on the file, because the platform's own store would also show values that
  // were not saved.
  const auto isStored = [&] { return PreferenceStore(options.dataDir + "/preferences.db").Has("coins"); };
  platform.prefs().Set("coins", 5);
  FullDisk::During([&] { platform.EndFrame(); });
  // The retry is still held back 0.1 simulated seconds after the failure, but takes place after 5
  // more.
  RunFrame(platform, 0.1);
  EXPECT_FALSE(isStored());
  RunFrame(platform, 5);
  EXPECT_TRUE(isStored());
}

TEST_F(PlatformTest, WithoutADataFolderPlayGoesOnFromMemory) {
  // A plain file takes the folder's name, so the folder cannot be made.
  files::Write(options.dataDir, "a file is in the way");
  Platform platform(options);
  platform.prefs().Set("coins", 5);
  RunFrame(platform, 1);
  EXPECT_EQ(platform.prefs().GetInt("coins"), 5);
  EXPECT_THAT(log.Of(LogType::Error), Contains(HasSubstr(options.dataDir)));
}

TEST_F(PlatformTest, ASimulatedFrameWaitsForWhatTheThreadsPassBetweenThem) {
  Platform platform(options);
  TaskThread& ui = platform.java().uiThread();
  TaskThread& service = platform.serviceThread();
  bool arrived = false;
  // Each pass hands over to the other thread, starting on the service thread: after seven hops the
  // UI thread posts to the game. The sleep leaves both queues briefly idle-looking, so one look at
  // each queue would not be enough for BeginFrame.
  std::function<void(int)> pass = [&](int passesLeft) {
    std::this_thread::sleep_for(1ms);
    // Runs on neither of the two threads, since tasks for the game run inside BeginFrame.
    if (passesLeft == 0) return platform.PostToGame([&] { arrived = !ui.IsCurrent() && !service.IsCurrent(); });
    (ui.IsCurrent() ? service : ui).Post([&pass, passesLeft] { pass(passesLeft - 1); });
  };
  service.Post([&] { pass(7); });
  platform.BeginFrame();
  EXPECT_TRUE(arrived);
}

TEST_F(PlatformTest, DelayedTasksRunByTheSimulatedClockHoweverLateTheThreadIs) {
  Platform platform(options);
  TaskThread& thread = platform.serviceThread();
  std::string ran;
  std::latch clockMoved(1);
  thread.PostAfter(3, [&] { ran += "c"; });
  thread.PostAfter(3, [&] { ran += "d"; });
  thread.PostAfter(2.5, [&] { ran += "b"; });
  thread.Post([&] {
    clockMoved.wait();
    // The clock already reads 1 here, yet "a" is due at 2 and not at 3, so a late thread does not
    // shift its tasks.
    thread.PostAfter(2, [&] { ran += "a"; });
  });
  platform.time.Advance(1);
  clockMoved.count_down();
  // The frames begin at 1, 2 and 3 seconds. In the last one b, due at 2.5, runs before c and d,
  // which share the time 3 and keep their posting order.
  for (const char* expected : {"", "a", "abcd"}) {
    platform.BeginFrame();
    EXPECT_EQ(ran, expected);
    platform.time.Advance(1);
  }
}

TEST_F(PlatformTest, AFailingTaskIsLoggedAndTheNextOneRuns) {
  log.ExpectFailures();
  Platform platform(options);
  bool wentOn = false;
  platform.java().RunOnUiThread([] { throw std::runtime_error("on the UI thread"); });
  platform.java().RunOnUiThread([&] {
    platform.PostToGame([] { throw std::runtime_error("in the game"); });
    platform.PostToGame([&] { wentOn = true; });
  });
  platform.BeginFrame();
  EXPECT_TRUE(wentOn);
  EXPECT_THAT(log.Of(LogType::Exception), ElementsAre("on the UI thread", "in the game"));
}

// Set to 0 during the run below, it reads 3 again once that platform is gone.
RunLocal<int> lives(3);

TEST_F(PlatformTest, ARunEndsCleanlyWhileItsThreadsAreBusy) {
  options.simulatedDate.reset();
  // Each round goes from the UI thread to the service thread and back, so the queues never run dry
  // by themselves and the platform's end has to stop them.
  std::function<void()> keepBusy = [&] {
    Platform& platform = Platform::Get();
    platform.java().Class("Kit").CallStatic("work");
    platform.PostToGame([] { ADD_FAILURE() << "no frame began"; });
    platform.serviceThread().Post([&] { Platform::Get().java().RunOnUiThread(keepBusy); });
  };
  {
    Platform platform(options);
    platform.java().Define("Kit", {{"work", [] {}}});
    for (int i = 0; i < 100; ++i) platform.java().RunOnUiThread(keepBusy);
    platform.serviceThread().PostAfter(3600, [] { ADD_FAILURE() << "not yet due"; });
    platform.prefs().Set("coins", 5);
    lives = 0;
  }
  EXPECT_THAT(log.Of(LogType::Exception), IsEmpty());
  EXPECT_EQ(*lives, 3);
  // No frame ended in that run, so it was the platform's destruction that stored the coins.
  EXPECT_EQ(Platform(options).prefs().GetInt("coins"), 5);
}

TEST_F(PlatformTest, OnlyWebAndMailAddressesAreOpened) {
  Platform platform(options);
  for (const char* url : {"file:///bin/sh", "/bin/sh", "--manual"}) platform.openUrl(url);
  EXPECT_THAT(log.Of(LogType::Warning), AllOf(SizeIs(3), Each(StartsWith("Not opening"))));
}

}  // namespace
}  // namespace vx
