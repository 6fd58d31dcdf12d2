#include "endure/Kills.h"

#include <sys/wait.h>

#include <array>
#include <csignal>
#include <ctime>
#include <filesystem>

#include "core/state/PlayerKeyManager.h"
#include "endure/Progress.h"
#include "endure/RandomPlayer.h"
#include "platform/Strings.h"
#include "services/store/Catalogue.h"

namespace vx {
namespace {

namespace fs = std::filesystem;
using Entry = Journal::Entry;

/// Few moments of play write anything, so most kills are aimed: the fuse is lit by a log line that comes just before
/// a write. The empty cue is any line, the first of which comes as the game starts.
constexpr std::array kCues{"ProcessPurchase: PASS", "ProcessPurchase: PASS", "Clear Save", "Save Game", "", "(none)"};
constexpr int kMostInputs = 1500;
constexpr std::array kLongestFuses{200, 1000, 5000, 30000};  // microseconds
/// By then the store has delivered what an earlier run left unfinished.
constexpr double kSettlingTime = 1;

struct Life {
  int seed;
  std::string cue;
  int inputs;  ///< after which the fuse is lit in any case
  int fuse;
};

/// The kernel kills this process so many microseconds from now, whatever it is doing then.
void LightFuse(int microseconds) {
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = SIGKILL;
  timer_t timer{};
  const itimerspec due{.it_value = {.tv_nsec = 1000L * microseconds}};
  if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &due, nullptr) != 0) std::abort();
}

/// With what is paid for and still to be delivered.
Progress ProgressOwed() {
  Progress progress = CurrentProgress();
  const std::string ledger = files::Read(Platform::Get().folders.persistent + "/unfinished-purchases").value_or("");
  for (const std::string& line : strings::Split(ledger, '\n')) {
    const int number = ProductNumberOf(line.substr(0, line.find(' ')));
    if (number == kRemoveAdverts) progress[PlayerKeyManager::adFree] = 1;
    if (number >= 0) progress[PlayerKeyManager::coin] += ComsumableProductList.at(number).coins;
  }
  return progress;
}

/// Plays until the process ends. `afterFrame` is called from the first frame in which nothing old is owed.
void Live(Trial& trial, const Install& install, const Life& life, const std::function<void()>& afterFrame,
          const std::function<void()>& outOfInputs) {
  trial.Reseed(life.seed);
  Phone phone(trial, install);
  phone.Start();
  phone.Wait(kSettlingTime);
  phone.afterFrame = afterFrame;
  RandomPlayer player(phone);
  for (int made = 0;; ++made) {
    if (made == life.inputs) outOfInputs();
    player.Move();
  }
}

std::string LastProgress(const Trial& trial) { return trial.journal.Read(Entry::Progress).back(); }

void LiveAndDie(Trial& trial, const Install& install, const Life& life) {
  const int status = trial.RunApart([&](Trial&) {
    const LogListener cue([&](const LogLine& line) {
      if (line.text.starts_with(life.cue)) LightFuse(life.fuse);
    });
    const auto record = [&] { trial.journal.Write(Entry::Progress, TextOf(ProgressOwed())); };
    Live(trial, install, life, record, [&] { LightFuse(life.fuse); });
  });
  if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) trial.NoteEnd(status);
}

/// The same life once more, and one frame longer than it lasted.
std::string ProgressAfter(int frames, Trial& trial, const Install& install, const Life& life) {
  trial.NoteEnd(trial.RunApart([&](Trial&) {
    const auto stopInTime = [&] {
      if (--frames > 0) return;
      trial.journal.Write(Entry::Progress, TextOf(ProgressOwed()));
      std::_Exit(EXIT_SUCCESS);
    };
    Live(trial, install, life, stopInTime, [] {});
  }));
  return LastProgress(trial);
}

/// Starts the game on a copy of the data folder, which so stays as the kill left it for the next life.
std::string ProgressFound(Trial& trial, Install install) {
  const TempDir copy;
  fs::copy(trial.DataFolder(), install.options.platform.dataDir = copy.Path(), fs::copy_options::recursive);
  trial.NoteEnd(trial.RunApart([&](Trial&) {
    Phone phone(trial, install);
    phone.Start();
    phone.Wait(kSettlingTime);
    trial.journal.Write(Entry::Progress, TextOf(CurrentProgress()));
    WayHome(phone).Walk();
  }));
  return LastProgress(trial);
}

}  // namespace

void KillRepeatedly(Trial& trial, int kills) {
  Install install = Install::Drawn(trial);
  install.servedFolder.clear();
  install.settings["local"]["store"]["declines"] = false;
  trial.NoteEnd(trial.RunApart([&](Trial&) {
    Phone phone(trial, install);
    phone.Start();
    trial.journal.Write(Entry::Progress, TextOf(CurrentProgress()));
  }));
  install.presets.clear();

  for (int kill = 1; kill <= kills && !trial.HasFailed(); ++kill) {
    const Life life{.seed = trial.random().Int(0, 1 << 30),
                    .cue = trial.Pick(kCues),
                    .inputs = trial.random().Int(0, kMostInputs),
                    .fuse = trial.random().Int(1, trial.Pick(kLongestFuses))};
    const TempDir before;
    fs::copy(trial.DataFolder(), before.Path(), fs::copy_options::recursive);
    const auto recordsBefore = std::ssize(trial.journal.Read(Entry::Progress));
    LiveAndDie(trial, install, life);
    trial.Count("kills");
    const auto frames = static_cast<int>(std::ssize(trial.journal.Read(Entry::Progress)) - recordsBefore);

    const std::string finished = LastProgress(trial);
    const std::string found = ProgressFound(trial, install);
    if (found == finished) continue;
    Install again = install;
    again.options.platform.dataDir = before.Path();
    if (found != ProgressAfter(frames + 1, trial, again, life)) {
      throw std::runtime_error(fmt::format("Kill {}, at \"{}\", turned {} into {}", kill, life.cue, finished, found));
    }
    trial.journal.Write(Entry::Progress, found);
    trial.Count("kills after the frame's commit");
  }
}

}  // namespace vx
