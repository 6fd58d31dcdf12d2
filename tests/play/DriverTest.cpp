/*
 * Sends the driver JSON command lines and compares its JSON replies as text. The first test talks
 * to a harness whose game has not started, where preferences already work but waiting is refused.
 * The second feeds bad lines to a running new install, then uses good commands to show that the
 * game still answers.
 */
#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "platform/Files.h"
#include "support/Play.h"

namespace vx {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

TEST(Driver, PreferencesKeepTheirTypesAndCanBeSetBeforeTheStart) {
  const TempDir data;
  Harness harness({{.dataDir = data.Path(), .assetsDir = VEXTORA_ASSETS_DIR}});
  for (const std::string value : {"7", "-1", "2.5", "\"Grüße\"", "null"}) {
    EXPECT_EQ(Drive(harness, R"(["set", "key", )" + value + "]"), "{}");
    EXPECT_EQ(Drive(harness, R"(["get", "key"])"), R"({"value":)" + value + "}");
  }
  EXPECT_THAT(Drive(harness, R"(["wait", 1])"), HasSubstr("has not started"));
}

TEST(Driver, ABadLineGetsOneErrorAndTheGameGoesOn) {
  Play game = Play::NewInstall();
  // 4294967296 is 2 to the 32nd, one more than an unsigned 32-bit integer can hold.
  for (const char* line :
       {"", "wait 1", "{}", "[]", "[1]", R"(["dance"])", R"(["start"])", R"(["wait"])", R"(["wait", -1])",
        R"(["wait", 1e99])", R"(["tap", 1, "2"])", R"(["focus", 1])", R"(["set", "key", 4294967296])",
        R"(["set", "key", []])", R"(["shot", "/no/such/folder.png"])"}) {
    EXPECT_THAT(Drive(game.harness(), line), StartsWith(R"({"error":")")) << line;
  }
  // A scene still at Loading shows that none of the refused waits let the game run on.
  EXPECT_THAT(Drive(game.harness(), R"(["screen"])"), StartsWith(R"({"scene":"Loading","popups":[],"items":[{"name")"));
  EXPECT_EQ(Drive(game.harness(), R"(["shot", ")" + game.DataPath("shot.png") + "\"]"), "{}");
  EXPECT_THAT(files::Read(game.DataPath("shot.png")).value_or(""), StartsWith("\x89PNG"));
}

}  // namespace
}  // namespace vx
