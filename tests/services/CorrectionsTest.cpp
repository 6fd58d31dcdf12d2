/*
 * Checks how corrections from a content server change the word files and pictures of an installed
 * game, and which of them are turned away. Each test puts a list and its pictures on the local
 * server, lets the game load them, and then reads the files in the game's data folder. Restarts
 * stand for later runs, which work with what earlier ones stored. The last two tests look at the
 * remote content as a whole: once with the example folder being served and once with no server
 * set.
 */
#include <filesystem>

#include "platform/HttpClient.h"
#include "services/ContentServerTest.h"
#include "services/remote/corrections/PullManager.h"
#include "services/remote/promotion/PushManager.h"

namespace vx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

const std::string kFolder = "LevelPull_Tevlo/5.1/";
const std::string kConfig = kFolder + "ServerConfig";

class Corrections : public ContentServerTest {
 protected:
  Corrections() { Serve(kFolder + "pic.webp", Picture()); }

  // Builds one entry of the list, with the same word and picture for each language. An empty list
  // of languages leaves out WordItem altogether.
  static Json Correction(int level, int version, const std::vector<std::string>& languages,
                         const std::string& word = "ZOO", const std::string& picture = "pic") {
    Json item{{"Package", 1}, {"Level", level}, {"version", version}, {"ModifyLang", languages}};
    for (const std::string& language : languages) {
      item["WordItem"][language] = {{"word", word}, {"left", "L"}, {"right", "R"}, {"textureID", picture}};
    }
    return item;
  }
  // The default of 51 belongs to the running app, version 5.1. Another number makes the list one
  // for a different version.
  void Offer(const std::vector<Json>& corrections, int appVersion = 51) {
    Serve(kConfig, Json{{"ModifyList", corrections}, {"appVersion", appVersion}}.dump());
  }

  // The wait of zero gets the game going if nothing has used it yet, so the file is read after
  // loading. A file that does not exist reads as empty text.
  std::string File(const std::string& name) {
    game.Wait(0);
    return files::Read(game.DataPath(name)).value_or("");
  }
  std::vector<std::string> Pictures() {
    game.Wait(0);
    return files::List(game.DataPath("ModifyAssets"));
  }
  static std::string Shipped(const std::string& language) {
    return files::Read(VEXTORA_ASSETS_DIR "/StreamingAssets/" + language + ".xml").value();
  }

  // Created before the test body runs, yet Offer still comes in time, because the game starts with
  // its first use.
  Play game = Online(Play::AtHome());
};

TEST_F(Corrections, RewriteTheirLevelInTheirLanguagesOnly) {
  Offer({Correction(10, 1, {"English", "German"})});
  EXPECT_THAT(Pictures(), ElementsAre("1-10_English.webp", "1-10_German.webp"));
  // The correction names level 10, but in the German file it lands in the element Level-69. The
  // key must begin with the word and go on with further letters.
  EXPECT_THAT(File("WordFile/German.xml"),
              testing::ContainsRegex("<Level-69>\\s*<Word>ZOO</Word>\\s*<Key>ZOO[^<]+</Key>\\s*<Left>L</Left>\\s*"
                                     "<Right>R</Right>\\s*<ID>pic</ID>"));
  EXPECT_EQ(File("WordFile/Spanish.xml"), Shipped("Spanish"));
  EXPECT_TRUE(game.Find<PullManager>().isAllModified);

  // The same version number again, so the new word must be ignored. Only the higher version below
  // replaces the first correction.
  Offer({Correction(10, 1, {"English"}, "SAME")});
  game.Restart();
  EXPECT_THAT(File("WordFile/English.xml"), HasSubstr("<Word>ZOO<"));

  Offer({Correction(10, 2, {"English"}, "NEWER")});
  game.Restart();
  EXPECT_THAT(File("WordFile/English.xml"), HasSubstr("<Word>NEWER<"));
  // The newer correction names English alone, so the German picture of the older one is removed
  // with it.
  EXPECT_THAT(Pictures(), ElementsAre("1-10_English.webp"));
  EXPECT_THAT(Json::parse(File("ModifyConfig"))["ModifyList"], SizeIs(1));
}

TEST_F(Corrections, UnsafeOrUnfitOnesChangeNoWordFile) {
  Serve(kFolder + "huge.webp", Picture(1025));
  // Six of the nine entries are skipped outright: two with paths in a name, an unknown language, a
  // negative level, an empty word and one that is no object. The oversized picture is not stored.
  // Levels 7 and 9000 do get their pictures, but the overlong word and the level that does not
  // exist leave the word file as shipped.
  Offer({Correction(1, 1, {"English"}, "ZOO", "../../x"), Correction(2, 1, {"../x"}), Correction(3, 1, {"Thai"}),
         Correction(-4, 1, {"English"}), Correction(5, 1, {"English"}, ""), "no record",
         Correction(6, 1, {"English"}, "ZOO", "huge"), Correction(7, 1, {"English"}, std::string(50, 'Z')),
         Correction(9000, 1, {"English"})});
  EXPECT_THAT(Pictures(), ElementsAre("1-7_English.webp", "1-9000_English.webp"));
  EXPECT_EQ(game.log().Count("Skipped an entry"), 6);
  EXPECT_EQ(File("WordFile/English.xml"), Shipped("English"));
}

TEST_F(Corrections, AMissingPictureIsTriedAgainFromTheCachedList) {
  Offer({Correction(1, 1, {"English"}, "ZOO", "late")});
  EXPECT_THAT(Pictures(), IsEmpty());
  const std::string cached = File("ServerConfig");
  // From here on the list can't be fetched, so the attempts below work from the copy saved
  // earlier.
  Serve(kConfig, kCutOff);
  game.Wait(60);
  // Five attempts within the minute, and then the game leaves the picture for a later run.
  EXPECT_EQ(Requests(kFolder + "late.webp"), 5);

  Serve(kConfig, "<html>");
  game.Restart();
  EXPECT_EQ(File("ServerConfig"), cached);

  Serve(kConfig, kMissing);
  // The picture is there at last while the list is not, so the correction can only come from the
  // saved list.
  Serve(kFolder + "late.webp", Picture());
  game.Restart();
  EXPECT_THAT(Pictures(), ElementsAre("1-1_English.webp"));
}

TEST_F(Corrections, ALongListWithoutPicturesIsSpreadOverFrames) {
  std::vector<Json> corrections;
  for (int level = 1; level <= 30; ++level) corrections.push_back(Correction(level, 1, {}));
  Offer(corrections);
  Play loading = Online(Play::NewInstall());
  loading.WaitUntil("a correction", [&] { return loading.log().Count("count : 0") > 0; });
  // If the whole list were handled in one frame, all thirty lines would be in the log by the time
  // the first is seen.
  EXPECT_LT(loading.log().Count("count : 0"), 30);
  loading.WaitUntil("all of them", [&] { return loading.Find<PullManager>().isAllModified; });
}

TEST_F(Corrections, BelongToOneVersionOfTheApp) {
  Offer({Correction(1, 1, {"English"})}, 50);
  EXPECT_THAT(Pictures(), IsEmpty());

  // Plants what a run of version 50 would have left behind: a picture, a list of applied
  // corrections and a rewritten word file. With the stored version set to 50, the next start must
  // clear all three.
  files::Write(game.DataPath("ModifyAssets/1-1_English.webp"), Picture());
  files::Write(game.DataPath("ModifyConfig"), File("ServerConfig"));
  files::Write(game.DataPath("WordFile/English.xml"), "<Levels/>");
  game.prefs().Set("AppVersion", 50);
  game.Restart();
  EXPECT_THAT(Pictures(), IsEmpty());
  EXPECT_EQ(Json::parse(File("ModifyConfig")), Json::parse(R"({"ModifyList": [], "appVersion": 51})"));
  EXPECT_EQ(File("WordFile/English.xml"), Shipped("English"));
}

TEST_F(ContentServerTest, TheExampleFolderServesAllThree) {
  const std::filesystem::path root = VEXTORA_EXAMPLE_SERVER "/VextoraServer";
  for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
    // The path relative to the root is what the server's pattern captures from a request, so it
    // serves as the key.
    if (file.is_regular_file()) Serve(file.path().lexically_relative(root), files::Read(file.path()).value());
  }
  Play game = Online(Play::AtHome());
  EXPECT_EQ(game.Popup(), "UpdatePanel");
  game.Restart();
  game.Find<PushManager>().Push();
  EXPECT_EQ(game.Find<PushManager>().ShowedCount(), 3);
  // One request over two runs shows that the second took the pack from its cache.
  EXPECT_EQ(Requests("CrossPromote_Vextora/com.example.snaps"), 1);
  EXPECT_THAT(files::Read(game.DataPath("WordFile/English.xml")).value(), HasSubstr("<Key>SUNRISE"));
}

TEST(NoContentServer, NothingIsRequestedOrShown) {
  Play game = Play::NewInstall();
  game.WaitUntil(
      "a minute",
      [&] {
        // Checked each time the condition is polled, so a request that starts and ends within the
        // minute is noticed too. The limit of 61 lies just above the 60 the game must reach.
        EXPECT_FALSE(game.harness().game.platform.http().Busy());
        return game.harness().game.stage.gameTime() > 60;
      },
      61);
  game.Find<PushManager>().Push();
  game.Wait(0.1);
  EXPECT_TRUE(game.Shows("banner advert"));
  EXPECT_THAT(files::List(game.DataPath("WordFile")), SizeIs(20));
}

}  // namespace
}  // namespace vx
