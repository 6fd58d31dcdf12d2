/*
 * Tests the preference file: value types, damage, failed commits and missing permissions. Values
 * are changed in memory and reach the file through Commit or when the store is destroyed. Most
 * checks therefore open a second store on the same path to see what was really saved. Where saving
 * or reading fails, the store must go on from memory without harming what the file holds.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>

#include "platform/Files.h"
#include "platform/PreferenceStore.h"
#include "support/FullDisk.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace vx {
namespace {

using namespace testing;

class PreferenceStoreTest : public Test {
 protected:
  // Opens the file anew, so it sees saved values alone; -1 marks a missing key.
  int StoredCoins() const { return PreferenceStore(path).GetInt("coins", -1); }

  TempDir dir;
  // The characters ?, # and % have a meaning in a URI, so a path taken for one would lead to
  // another file.
  std::string path = dir.Path("odd ?name#%20.db");
  LogCapture log;
};

TEST_F(PreferenceStoreTest, ValuesKeepTheirTypesAcrossRuns) {
  const PreferenceStore::Values values{{"int", -7},       {"whole float", 2.0f}, {"float", 0.1f},
                                       {"digits", "007"}, {"empty", ""},         {"Ключ", std::string("a\0б", 4)}};
  {
    PreferenceStore store(path);
    store.Set("deleted", 1);
    // Saved as an int first and then replaced by the float 2.0, so a change of type alone must be
    // written too.
    store.Set("whole float", 2);
    store.Commit();
    for (const auto& [key, value] : values) store.Set(key, value);
    // Kept out of the table because NaN is not equal to itself.
    store.Set("nan", NAN);
    store.Delete("deleted");
  }
  const PreferenceStore store(path);
  for (const auto& [key, value] : values) EXPECT_EQ(store.Find(key), value) << key;
  EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
  EXPECT_FALSE(store.Has("deleted"));
  EXPECT_EQ(store.GetInt("digits", 3), 3);
}

TEST_F(PreferenceStoreTest, AValueOfAnotherTypeReadsAsTheDefaultAndIsLoggedOnce) {
  PreferenceStore store(path);
  store.Set("coins", "a lot");
  EXPECT_EQ(store.GetInt("coins", 40), 40);
  EXPECT_EQ(store.GetInt("coins", 40), 40);
  EXPECT_EQ(store.GetString("coins"), "a lot");
  EXPECT_EQ(store.GetFloat("absent", 2), 2);
  EXPECT_THAT(log.Of(LogType::Warning), ElementsAre(HasSubstr("\"coins\" holds a value of another type")));
}

TEST_F(PreferenceStoreTest, WithoutAChangeNothingIsWritten) {
  PreferenceStore store(path);
  store.Set("coins", 5);
  store.Commit();
  // Setting an equal value or deleting an absent key is no change, so the commit below succeeds
  // even on a full disk.
  store.Set("coins", 5);
  store.Delete("absent");
  EXPECT_TRUE(FullDisk::During([&] { return store.Commit(); }));
}

TEST_F(PreferenceStoreTest, ADamagedFileIsSetAsideAndTheLogSaysWhere) {
  {
    PreferenceStore store(path);
    for (int i = 0; i < 1000; ++i) store.Set("key " + std::to_string(i), i);
  }
  // Read after the store above has closed, so its values are in the file.
  const std::string sound = *files::Read(path);
  const std::pair<std::string, std::string> cases[] = {
      {"not a database at all", path + ".damaged"},
      {sound.substr(0, sound.size() / 2), path + ".damaged-2"},
      {std::string(sound).replace(sound.size() - 4096, 64, 64, '\xFF'), path + ".damaged-3"},
  };
  // Each round damages the file anew. The copy set aside gets a fresh suffix, so an earlier one is
  // not overwritten; the last loop compares all three.
  for (const auto& [damaged, aside] : cases) {
    files::Write(path, damaged);
    PreferenceStore(path).Set("coins", 5);
    EXPECT_EQ(StoredCoins(), 5);
    EXPECT_THAT(log.Of(LogType::Error), Contains(EndsWith(aside)));
  }
  for (const auto& [damaged, aside] : cases) EXPECT_EQ(files::Read(aside), damaged) << aside;
}

TEST_F(PreferenceStoreTest, AFailedCommitIsLoggedOnceAndKeptForTheNextTry) {
  PreferenceStore store(path);
  for (const int coins : {1, 2}) {  // the first time, not even the file can be made
    store.Set("coins", coins);
    EXPECT_FALSE(FullDisk::During([&] { return store.Commit(); }));
    EXPECT_FALSE(FullDisk::During([&] { return store.Commit(); }));
    // Two failed commits add one line for each round. The successful commit in between lets the
    // next failure be logged again, giving 1 and then 2.
    EXPECT_THAT(log.Of(LogType::Error), SizeIs(coins));
    EXPECT_EQ(store.GetInt("coins"), coins);
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(StoredCoins(), coins);
  }
}

/// Takes permissions on a file or folder away while it lives, even from root.
class Restricted {
 public:
  // Root passes permission checks, so a root process also takes on another user's identity. The
  // mode is changed first, while the process still has the right to do so.
  Restricted(std::string path, mode_t mode) : path_(std::move(path)) {
    chmod(path_.c_str(), mode);
    EXPECT_TRUE(user_ != 0 || seteuid(kNobody) == 0);
  }
  ~Restricted() {
    // The old identity must come back before chmod, which the substitute user may not do on this
    // path.
    EXPECT_EQ(seteuid(user_), 0);
    chmod(path_.c_str(), 0700);
  }

 private:
  static constexpr uid_t kNobody = 65534;
  std::string path_;
  // Initialised before the constructor body, so it holds the identity from before the switch.
  uid_t user_ = geteuid();
};

TEST_F(PreferenceStoreTest, InAReadOnlyFolderPlayGoesOnFromTheSavedValues) {
  PreferenceStore(path).Set("coins", 5);
  chmod(path.c_str(), 0444);
  const Restricted readOnly(dir.Path(), 0555);
  PreferenceStore store(path);
  store.Set("coins", store.GetInt("coins") + 1);
  EXPECT_FALSE(store.Commit());
  EXPECT_EQ(store.GetInt("coins"), 6);
  EXPECT_THAT(log.Of(LogType::Error), SizeIs(1));
}

TEST_F(PreferenceStoreTest, ProgressThatCouldNotBeReadIsNeverOverwritten) {
  PreferenceStore(path).Set("coins", 5);
  for (const std::string& unreadable : {path, dir.Path()}) {
    // Opens the folder to other users, so that in the first round the file's own mode is the sole
    // obstacle.
    chmod(dir.Path().c_str(), 0777);
    std::optional<PreferenceStore> store;
    {
      const Restricted noAccess(unreadable, 0);
      store.emplace(path);
    }
    // Access is back by now, but the store was opened without seeing the 5. Neither this change
    // nor the destruction may write over it.
    store->Set("coins", 0);
    store.reset();
    EXPECT_EQ(StoredCoins(), 5) << unreadable;
  }
}

}  // namespace
}  // namespace vx
