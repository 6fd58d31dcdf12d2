/*
 * Reads the lists of levels and questions, checks them and turns them into the files the game
 * loads, all in memory. `Pack` walks the lists for every language; `Stock` reads a source file on
 * first use and keeps the result, with the list's `read` making a level of each line and its
 * `write` making text of the levels. The reordered variants, the word files and the percentage
 * table come from the same stock. `BoxedWords` looks only at what is kept, so it has nothing to
 * give before `Pack` has run.
 */
#include "pack/LevelPacker.h"

#include <pugixml.hpp>

#include <sstream>

#include "core/levels/TextJiami.h"
#include "core/levels/WordFile.h"
#include "platform/Strings.h"

namespace vx {

/// A kind of list. In its paths "{0}" stands for the language.
struct LevelList {
  const char* source;
  // Without the ".txt" that `Pack` adds. Where there are several, as for the quiz, all get the
  // same text.
  std::vector<const char*> resources;
  PackedLevel (*read)(const LevelLine&);
  std::string (*write)(const std::vector<PackedLevel>&);
  const char* asks;  ///< lists of a language that ask the same kind of thing may not repeat each other
  // The source path of such a list names no language, so `Pack` leaves it out for the others.
  bool englishOnly = false;
};

namespace {

/// `nameOf` names the element of each level, counted from 0.
std::string ElementsAsXml(const std::vector<PackedLevel>& levels, std::string (*nameOf)(int index)) {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("Levels");
  int index = 0;
  for (const PackedLevel& level : levels) {
    pugi::xml_node element = root.append_child(nameOf(index++).c_str());
    for (const auto& [name, text] : level.values) element.append_child(name).text() = text.c_str();
  }
  std::ostringstream text;
  document.save(text, "", pugi::format_raw);
  return text.str();
}

std::string AsXml(const std::vector<PackedLevel>& levels) {
  return ElementsAsXml(levels, [](int index) { return fmt::format("Level-{}", index + 1); });
}

std::string AsWordFile(const std::vector<PackedLevel>& levels) {
  return ElementsAsXml(levels, [](int index) {
    // Both numbers count from 1: index 0 gives 1 and 1, index `kLevelsPerPackage` gives 2 and 1.
    return WordFile::ElementOf(index / WordFile::kLevelsPerPackage + 1, index % WordFile::kLevelsPerPackage + 1);
  });
}

// The element names are dropped, so position alone tells the values apart: a quiz question gives
// its ID, the question, the right option and the three wrong ones. Changing the order in
// `MultipleChoice` changes this format.
std::string AsRows(const std::vector<PackedLevel>& levels) {
  std::string rows;
  for (const PackedLevel& level : levels) {
    for (const auto& [name, text] : level.values) rows += text + '\t';
    rows.back() = '\n';
  }
  return rows;
}

const LevelList kMain{"levels/{0}.txt", {"Level/{0}"}, ReadMainLevel, AsXml, "question"};
const LevelList kPicture{"picture.txt", {"PictureRiddles/{0}"}, ReadPictureLevel, AsXml, "picture", true};
const LevelList kPhrase{"phrase.txt", {"PhraseMode"}, ReadPhraseLevel, AsXml, "phrase picture", true};
const LevelList kEmoji{"emoji/{0}.txt", {"Emoji/{0}"}, ReadEmojiLevel, AsXml, "emoji picture"};
const LevelList kDaily{"daily.txt", {"DailyChallenge"}, ReadDailyRiddle, AsXml, "question", true};
const LevelList kQuiz{"quiz/{0}.txt", {"TriviaMode45/{0}", "DailyChallenge/{0}"}, ReadQuizQuestion, AsRows, "question"};

/// Whether players of `language` are ever offered the list. Where they are not, the English one fills its resource.
bool IsReachable(const LevelList& list, const std::string& language) {
  // Lists are recognised by address, so they must be passed by reference; a copy would count as
  // reachable everywhere.
  if (&list == &kQuiz) return language != "Danish" && language != "Finnish";
  if (&list == &kEmoji) {
    return language == "English" || language == "German" || language == "Portuguese" || language == "Spanish";
  }
  return true;
}

/// The files that experiments and older installs read in place of a language's own.
const struct Ordering {
  const LevelList& list;
  const char* language;
  // Takes the language's place in the resource path: "English_St" becomes Level/English_St.txt.
  const char* name;
  const char* orderFile;
} kOrderings[] = {
    {kMain, "English", "English_ChangeLevel1", "levels/English_ChangeLevel1.order"},
    {kMain, "English", "English_Selected", "levels/English_Selected.order"},
    {kMain, "English", "English_St", "levels/English_St.order"},
    {kMain, "French", "French_LikeEnglish", "levels/French_LikeEnglish.order"},
    {kMain, "French", "French_Modified", "levels/French_Modified.order"},
    {kMain, "German", "German_LikeEnglish", "levels/German_LikeEnglish.order"},
    {kMain, "German", "German_HowAmI", "levels/German_HowAmI.order"},
    {kPicture, "English", "English4.4", "picture4.4.order"},
};

/// Line n belongs to level n. The share climbs fast at first, as most players stop early, and never reaches 100.
std::string EncourageTable(std::size_t levelCount) {
  std::string table = "level,percent\n";
  for (std::size_t level = 1; level <= levelCount; ++level) {
    // What is missing to 100 is 1600 / (level + 24), so level 1 gets 36.00, level 24 gets 66.67
    // and level 1000 gets 98.44.
    table += fmt::format("{},{:.2f}\n", level, 100.0 * (level + 8) / (level + 24));
  }
  return table;
}

}  // namespace

LevelPacker::LevelPacker(Content& content, PicturePacker& pictures)
    : content_(content), pictures_(pictures), alphabets_(Alphabet::ReadAll(content)) {}

PackedFiles LevelPacker::Pack() {
  PackedFiles files;
  const auto add = [&files](const LevelList& list, const std::string& name, const std::vector<PackedLevel>& levels) {
    const std::string text = TextJiami::Encrypt(list.write(levels));
    for (const char* resource : list.resources) files[strings::Filled(resource, {name}) + ".txt"] = text;
  };

  for (const std::string& language : content_.languages()) {
    for (const LevelList* list : {&kMain, &kPicture, &kPhrase, &kEmoji, &kDaily, &kQuiz}) {
      if (!list->englishOnly || language == "English") add(*list, language, Stock(*list, language));
    }
    // Holds the same levels as the emoji list, but with other element names and without the
    // encryption.
    files[WordFile::ShippedPath(language)] = AsWordFile(Stock(kEmoji, language));
    // The game only counts this file's levels.
    files[language + ".txt"] = TextJiami::Encrypt(AsXml(std::vector<PackedLevel>(Stock(kMain, language).size())));
  }
  for (const Ordering& ordering : kOrderings) {
    if (!content_.HasLanguage(ordering.language)) continue;
    add(ordering.list, ordering.name, Reordered(Stock(ordering.list, ordering.language), ordering.orderFile));
  }
  // This reads the English main list even if English is not among the languages being packed.
  files["Encourage.csv"] = EncourageTable(Stock(kMain, "English").size());
  return files;
}

std::vector<std::string> LevelPacker::BoxedWords() const {
  std::vector<std::string> words;
  // Each source file counts once, however many languages or orderings use it, but a word found in
  // several levels is repeated.
  for (const auto& [file, stock] : stocks_) {
    for (const PackedLevel& level : stock) words.insert(words.end(), level.boxedWords.begin(), level.boxedWords.end());
  }
  return words;
}

const std::vector<PackedLevel>& LevelPacker::Stock(const LevelList& list, const std::string& language) {
  const std::string file = strings::Filled(list.source, {language});
  // A file of the language's own wins even where the list is unreachable. Without one, Danish gets
  // the levels of quiz/English.txt under its own resource names. The call goes only one step deep,
  // as every list is reachable in English.
  if (!IsReachable(list, language) && !content_.Has(file)) return Stock(list, "English");
  const auto [stock, isNew] = stocks_.try_emplace(file);
  // A file must be read only once: a second reading would find all its questions in
  // `placeOfQuestion_` and refuse them as repeats. The returned reference stays valid while other
  // files are added, since a map does not move its entries.
  if (isNew) stock->second = Read(list, language);
  return stock->second;
}

std::vector<PackedLevel> LevelPacker::Read(const LevelList& list, const std::string& language) {
  const std::string file = strings::Filled(list.source, {language});
  const auto alphabet = alphabets_.find(language);
  if (alphabet == alphabets_.end()) {
    content_.Refuse(content_.PathOf(file), "alphabets.txt has no line for " + language);
    return {};
  }

  std::vector<PackedLevel> levels;
  content_.ForEachLine(file, [&](const ContentLine& line) {
    // A refused level keeps its number, or the orderings would be refused along with it.
    PackedLevel& level = levels.emplace_back();
    // If this throws, the new entry stays behind as an empty level and `ForEachLine` goes on with
    // the next line. The size already includes that entry, so the first line is number 1.
    level = list.read({line.Fields(), static_cast<int>(levels.size()), alphabet->second});
    for (const auto& [name, text] : level.values) content_.CheckGlyphs(text);
    // The main, daily and quiz lists all ask a "question", so in one language they may not share
    // any, whatever the case of the letters. The same recipe may still serve an emoji level in two
    // languages.
    const std::string question = fmt::format("{}|{}|{}", language, list.asks, strings::ToLower(level.question));
    if (const auto [first, isNew] = placeOfQuestion_.emplace(question, line.place); !isNew) {
      throw Refusal("the {} is repeated from {}", list.asks, first->second);
    }
    // Comes last, so that a refused line orders no picture.
    if (level.picture.format) pictures_.Add(level.picture, line.place);
  });
  // Refused lines leave entries too, so no entries means that the file had no line to read.
  if (levels.empty() && content_.Has(file)) content_.Refuse(content_.PathOf(file), "the list is empty");
  return levels;
}

std::vector<PackedLevel> LevelPacker::Reordered(const std::vector<PackedLevel>& stock, const std::string& orderFile) {
  // The variant is still packed, in the list's usual order.
  if (!content_.Has(orderFile)) return stock;

  std::vector<PackedLevel> levels;
  std::vector<bool> taken(stock.size());
  content_.ForEachLine(orderFile, [&](const ContentLine& line) {
    for (const std::string& range : Words(line.text)) {
      const std::vector<std::string> ends = strings::Split(range, '-');
      // A single number is both ends of its range, so "5" means 5 to 5. What is not a number
      // becomes 0, which the check below refuses at either end.
      const int first = strings::ToInt(ends.front()).value_or(0);
      const int last = strings::ToInt(ends.back()).value_or(0);
      if (ends.size() > 2 || first < 1 || last < first || last > std::ssize(stock)) {
        throw Refusal("\"{}\" is not a level or a range of levels from 1 to {}", range, stock.size());
      }
      for (int number = first; number <= last; ++number) {
        if (taken[number - 1]) throw Refusal("level {} is listed twice", number);
        taken[number - 1] = true;
        levels.push_back(stock[number - 1]);
      }
    }
  });
  // Levels that the order file leaves out follow in their old order: with six levels, "4 1-2"
  // gives 4, 1, 2, 3, 5, 6. A variant therefore never loses a level.
  for (std::size_t index = 0; index < stock.size(); ++index) {
    if (!taken[index]) levels.push_back(stock[index]);
  }
  return levels;
}

}  // namespace vx
