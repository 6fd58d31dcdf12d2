/*
 * Tests settings read from a packed JSON file and changed by an optional override file. The
 * fixture writes both files and loads them, so a test supplies just the override. A good override
 * changes single keys, while a bad one stops the start with a message that names the file.
 */
#include <gmock/gmock.h>

#include "platform/Platform.h"
#include "platform/Settings.h"
#include "support/TempDir.h"

namespace vx {
namespace {

using namespace testing;

class SettingsTest : public Test {
 protected:
  Settings Overridden(const std::string& json) {
    files::Write(dir.Path("packed"), R"({"country": "", "ids": ["a"], "ads": {"on": true, "delay": 1, "name": "x"}})");
    files::Write(dir.Path("override"), json);
    return {dir.Path("packed"), dir.Path("override")};
  }

  TempDir dir;
};

TEST_F(SettingsTest, AnOverrideReplacesSingleKeys) {
  // Nested objects merge key by key: ads.delay becomes 2.5 while ads.on keeps its packed value. A
  // dotted key reaches the same place as a nested one, but a list is replaced whole.
  const Settings settings =
      Overridden(R"({"country": "de", "ids": ["b", "c"], "ads": {"delay": 2.5}, "ads.name": "y"})");
  EXPECT_EQ(settings.GetString("country"), "de");
  EXPECT_THAT(settings.GetStrings("ids"), ElementsAre("b", "c"));
  EXPECT_TRUE(settings.GetBool("ads.on"));
  EXPECT_EQ(settings.GetNumber("ads.delay"), 2.5);
  EXPECT_EQ(settings.GetString("ads.name"), "y");
  EXPECT_EQ(settings.GetString("absent", "fallback"), "fallback");
}

TEST_F(SettingsTest, ABadOverrideGetsOneLineThatNamesTheFile) {
  // The packed value fixes the type: "country" is a text there, so 49, an object and null are
  // refused.
  const std::pair<const char*, const char*> cases[] = {
      {"", "not valid JSON"},
      {"{\n\"country\": \n", "not valid JSON"},
      {"[]", "must hold a JSON object"},
      {R"({"country": 49})", R"("country" must be a text)"},
      {R"({"country": {"code": "de"}})", R"("country" must be a text)"},
      {R"({"country": null})", R"("country" must be)"},
      {R"({"ids": [1]})", R"("ids" must be)"},
      {R"({"ads": {"on": "yes"}})", R"("ads.on" must be true or false)"},
      {R"({"ads": {"delay": 1e999}})", "too large"},
  };
  for (const auto& bad : cases) {
    // The message must stay on one line even when the faulty JSON spans several.
    EXPECT_THAT(
        [&] { Overridden(bad.first); },
        ThrowsMessage<StartError>(AllOf(HasSubstr(dir.Path("override")), HasSubstr(bad.second), Not(HasSubstr("\n")))));
  }
  EXPECT_THROW(Settings(dir.Path("packed"), dir.Path("missing")), StartError);
}

TEST_F(SettingsTest, ThePackedSettingsNameNoServer) {
  const Settings settings(VEXTORA_ASSETS_DIR "/settings.json", "");
  // The default differs from the expected value, so a missing key would fail here as well.
  EXPECT_EQ(settings.GetString("content_server", "absent"), "");
  EXPECT_EQ(settings.GetString("reachability_url", "absent"), "");
}

}  // namespace
}  // namespace vx
