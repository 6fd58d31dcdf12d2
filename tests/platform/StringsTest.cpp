/*
 * Tests the text helpers, which work on UTF-8 by code point rather than by byte. The cases lean
 * towards input that breaks simple versions: broken bytes, patterns inside arguments and numbers
 * with extra text.
 */
#include <gmock/gmock.h>

#include "platform/Strings.h"

namespace vx::strings {
namespace {

using testing::ElementsAre;

TEST(Strings, ACharacterIsACodePoint) {
  EXPECT_THAT(Characters("aЖ猫🙂"), ElementsAre("a", "Ж", "猫", "🙂"));
  // The e and the accent U+0301 combine into the single code point é.
  EXPECT_EQ(Length(Normalized("e\u0301")), 1);
  EXPECT_TRUE(IsCombiningMark("\u0E49"));
  EXPECT_FALSE(IsCombiningMark("e\u0301"));
  EXPECT_EQ(ToUpper("straße éж"), "STRAßE ÉЖ");
  EXPECT_TRUE(EqualIgnoringCase("Řeka", "řEKA"));
}

TEST(Strings, BrokenUtf8PassesThroughUnchanged) {
  // Holds a byte that UTF-8 never uses, then the first two of the three bytes of 猫.
  const std::string broken = "a\xFF\xE7\x8C";
  EXPECT_FALSE(IsValidUtf8(broken));
  EXPECT_EQ(Join(Characters(broken)), broken);
  EXPECT_EQ(ToLower(broken), broken);
  EXPECT_EQ(Normalized(broken), broken);
}

TEST(Strings, SplitsReplacesAndEncodes) {
  EXPECT_THAT(Split("", ','), ElementsAre(""));
  EXPECT_THAT(Split("a,,b,", ','), ElementsAre("a", "", "b", ""));
  // Inserted text is not searched again, otherwise this would never end.
  EXPECT_EQ(Replaced("aXa", "a", "aa"), "aaXaa");
  EXPECT_EQ(Replaced("a", "", "b"), "a");
  EXPECT_EQ(PercentEncoded("a b&/é-._~"), "a%20b%26%2F%C3%A9-._~");
}

TEST(Strings, FilledSurvivesAnyPattern) {
  // An argument that looks like a placeholder is not filled a second time.
  EXPECT_EQ(Filled("{1} of {0}, {1}", {"{1}", "b"}), "b of {1}, b");
  EXPECT_EQ(Filled("{2} {x} {} {{0}} {", {"a"}), "{2} {x} {} {a} {");
}

TEST(Strings, ANumberIsTheWholeText) {
  EXPECT_EQ(ToInt(" -12\r\n"), -12);
  EXPECT_EQ(ToFloat("+5.1"), 5.1f);
  // The last text is a number but does not fit an int.
  for (const char* text : {"", "1.5", "1 2", "+-1", "99999999999"}) EXPECT_FALSE(ToInt(text)) << text;
  for (const char* text : {"", "5,1", "nan", "inf", "1e99"}) EXPECT_FALSE(ToFloat(text)) << text;
}

}  // namespace
}  // namespace vx::strings
