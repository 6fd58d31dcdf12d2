/*
 * Checks how texts and pictures follow the language. `ReadJsonFiles` loads the JSON assets of the
 * current language into tables, which `GetStringByKey` searches by key and a `LanguageText` label
 * by file and key. Built-in labels and localised pictures react to
 * `LanguageManager::SetupLanguage` instead. Line breaking and Arabic shaping are tested directly
 * on strings.
 */
#include "core/CoreTest.h"
#include "core/language/ArabicText.h"
#include "core/language/LanguageManager.h"
#include "core/language/LanguageService.h"
#include "core/language/LanguageText.h"
#include "core/language/multiLangConst.h"
#include "core/language/multiLangHanderSprite.h"
#include "core/language/multiLangHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/Strings.h"

namespace vx {
namespace {

using testing::ElementsAre;

std::string Repeated(const std::string& text, int times) { return strings::Join(std::vector(times, text)); }

// Lengths are in characters, not bytes: 30 Japanese characters are 90 bytes in UTF-8, but count as
// 30 here. A combining mark counts as a character of its own.
std::vector<int> LineLengths(const std::string& text, int lines) {
  std::vector<int> lengths;
  for (const auto& line : strings::Split(LanguageText::GetNstring(text, lines), '\n')) {
    lengths.push_back(strings::Length(line));
  }
  return lengths;
}

class LanguageTest : public CoreTest {
 protected:
  // The localiser sits on the same object as the label it changes. A label that still reads "own
  // text" later was left alone by it.
  template <class Localiser, class... Args>
  Label& SpawnLabel(const char* name, Args... args) {
    return stage->root().Spawn<Label>([&](Object& parent) -> Object& {
      Object& object = parent.AddChild(name);
      object.Add<Label>("own text");
      return object.Add<Localiser>(args...).object();
    });
  }
};

TEST_F(LanguageTest, TheFirstFileWinsByKeyAndEachKeepsItsOwn) {
  PutAsset("Localization/English/a.json", R"({"Hi": "first"})");
  PutAsset("Localization/English/b.json", R"({"Hi": "second", "Bye": "bye"})");
  // An array that is never closed. It must not stop the files beside it from loading.
  PutAsset("Localization/English/c.json", R"(["no object")");
  LanguageService::ReadJsonFiles();
  EXPECT_EQ(LanguageService::GetStringByKey("Hi"), "first");
  EXPECT_EQ(log.Count("Duplicate string : b : Hi"), 1);

  // A label names its file, so "b" gives its own "Hi" although "a" won the search by key. "Bye" is
  // not looked for outside the named file "a".
  const Label& found = SpawnLabel<LanguageText>("Label", "b", "Hi");
  const Label& noKey = SpawnLabel<LanguageText>("Label", "a", "Bye");
  const Label& noFile = SpawnLabel<LanguageText>("Label", "d", "Hi");
  Step();
  EXPECT_THAT((std::vector{found.text, noKey.text, noFile.text}), ElementsAre("second", "own text", "own text"));

  Speak("Czech");
  EXPECT_EQ(LanguageService::GetStringByKey("Bye"), "bye") << "until the next load";
  LanguageService::ReadJsonFiles();
  // Czech has no files, so loading empties the table instead of keeping the English texts, and a
  // missing key gives an empty string and a log line.
  EXPECT_EQ(LanguageService::GetStringByKey("Bye"), "");
  EXPECT_EQ(log.Count("Localization Files Not Found : Czech"), 1);
  EXPECT_EQ(log.Count("Localization Key Not Found Czech : Bye "), 1);
}

TEST_F(LanguageTest, JapaneseAndThaiAreBrokenAtFixedPlacesThatSpareWords) {
  EXPECT_THAT(LineLengths(Repeated("a", 30), 3), ElementsAre(30));
  Speak("Japanese");
  // Thirty characters cut at 14 would leave 14, 14 and 2, so the last two stay on the second line,
  // which makes 16.
  EXPECT_THAT(LineLengths(Repeated("花を", 15), 3), ElementsAre(14, 16)) << "no stub of two on the last line";
  EXPECT_THAT(LineLengths(Repeated("あ", 14) + "\nい", 3), ElementsAre(14, 1));
  // Text with markup is not broken: 30 characters and the 8 of the tag stay on one line.
  EXPECT_THAT(LineLengths(Repeated("あ", 30) + "</color>", 3), ElementsAre(38));
  // A break after 14 would start the next line with the full stop. It stays on the first line
  // instead, which leaves 13 characters and the question mark, 14 in all.
  EXPECT_THAT(LineLengths(Repeated("あ", 14) + "。" + Repeated("あ", 13) + "？", 3), ElementsAre(15, 14));
  Speak("Thai");
  EXPECT_THAT(LineLengths(Repeated("ก", 70), 3), ElementsAre(24, 24, 22));
  // The letter e and its accent are two characters that must stay together, so the first line has
  // 19 + 2 = 21.
  EXPECT_THAT(LineLengths(Repeated("a", 19) + "e\u0301" + Repeated("a", 9), 3), ElementsAre(21, 9));
  // Thai writes words without spaces between them, so a break can fall inside a run of letters,
  // but before a whole word. In the next case it falls after a space, which stays at the end of
  // its line.
  EXPECT_EQ(LanguageText::GetNstring("อะไรเอ่ย ตกลงมาจากฟ้าทั้งวัน", 3), "อะไรเอ่ย ตกลงมาจากฟ้า\nทั้งวัน");
  EXPECT_EQ(LanguageText::GetNstring("ทั้งวันก็ไม่เจ็บ มีแต่คนวิ่งหลบ", 3), "ทั้งวันก็ไม่เจ็บ \nมีแต่คนวิ่งหลบ");
}

TEST_F(LanguageTest, ArabicKeepsItsOrderAndGetsWesternDigits) {
  PutAsset("Localization/Arabic/ui.json", R"({"Level": "مُستوى ٤٢"})");
  Speak("Arabic");
  LanguageService::ReadJsonFiles();
  // The lookup turns the digits into 42 but keeps the vowel mark. `ShapeArabic` takes such marks
  // out when asked to hide them, and leaves the letters in reading order.
  EXPECT_EQ(LanguageService::GetStringByKey("Level"), "مُستوى 42");
  EXPECT_EQ(ShapeArabic("كِتَابٌ", VowelMarks::Hidden), "كتاب");
}

TEST_F(LanguageTest, ABuiltInLabelFollowsTheLanguagesThatHaveItsText) {
  Speak("Japanese");
  const Label& label = SpawnLabel<multiLangHandler>("Play");
  LanguageManager::SetupLanguage("Polish");
  // Polish has no text for "Play", so the label keeps what it had.
  EXPECT_EQ(label.text, "own text");
  Speak("German");
  Spawn<LanguageManager>();
  Step();
  EXPECT_EQ(label.text, "Spielen");
  EXPECT_EQ(multiLangConst::GetValue("German", "Get10"), "<color=#3a3733>Holen </color><color=#bd2800>15</color>");
}

TEST_F(LanguageTest, ALocalisedPictureFallsBackToItsFieldAndThenToEnglish) {
  for (const char* path : {"Language/GermanLogo", "Language/EnglishLogo", "french", "english"}) PutPicture(path);
  auto& handler = Spawn<multiLangHanderSprite>();
  const Image& image = handler.object().Add<Image>();
  handler.French = stage->resources.LoadSprite("french");
  handler.English = stage->resources.LoadSprite("english");
  // The picture is sought as "Language/" with language and key, then in the language's field, then
  // as "Language/English" with the key, and last in the English field. Dutch has neither picture
  // nor field here, so "Logo" gives the English file and "Other" the English field. An empty key
  // ends at the field too.
  for (const auto& [language, key, shown] : {std::tuple{"German", "Logo", "Language/GermanLogo"},
                                             {"French", "Logo", "french"},
                                             {"Dutch", "Logo", "Language/EnglishLogo"},
                                             {"Dutch", "Other", "english"},
                                             {"Russian", "", "english"}}) {
    handler.key = key;
    LanguageManager::SetupLanguage(language);
    EXPECT_EQ(image.sprite.Name(), shown) << language << key;
  }
  EXPECT_EQ(handler.object().size, image.sprite.NativeSize());
}

}  // namespace
}  // namespace vx
