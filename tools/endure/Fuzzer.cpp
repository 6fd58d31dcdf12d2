/*
 * Hands mutated files to the game's readers and then plays the game on what they leave behind. A
 * run copies a played folder, lets a corpus point the install at files that may be damaged, and
 * keeps their sound bytes in memory. Each round mutates one sound file afresh, writes it in place
 * and calls the corpus's reader, so damage does not add up from round to round. The corpus has to
 * be made before the phone, which takes the install as it then stands.
 */
#include "endure/Fuzzer.h"

#include <array>
#include <filesystem>

#include "core/levels/LevelFile.h"
#include "core/levels/TextJiami.h"
#include "core/saves/SaveClass.h"
#include "endure/Mutation.h"
#include "engagement/missions/Mission.h"
#include "modes/trivia/QuestionList.h"
#include "services/remote/corrections/ModifyConfig.h"
#include "services/remote/promotion/PushConfig.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

constexpr std::array kRarities{4, 12, 40};

/// The files of one kind in a folder of the trial's own, and their readers.
struct Corpus {
  const char* name;
  std::string folder;
  std::vector<std::string> files;
  int rounds;
  void (*read)(const std::string& file, const std::string& bytes);
};

// Preferences stay sound, which lets ExpectPlayable compare coins and levels afterwards. The save
// classes are handed no bytes, so a mutant can reach them only through the file written just
// before.
Corpus Saves(Trial& trial, Install& /*install*/) {
  std::vector<std::string> files = FilesUnder(trial.DataFolder());
  std::erase_if(files,
                [](const std::string& file) { return file.starts_with("preferences") || file.ends_with(".jsonl"); });
  return {"saves", trial.DataFolder(), files, 300, [](const std::string&, const std::string& bytes) {
            SaveClass::Init(), SaveClass::GetSaveData();
            EmojiSaveClass::Init(), EmojiSaveClass::GetSaveData();
            for (const bool isPhrase : {false, true}) PicSaveClass::Init(isPhrase), PicSaveClass::GetSaveData(isPhrase);
            Mission::Parse(bytes);
          }};
}

Corpus LevelFiles(Trial& trial, Install& install) {
  // Writing a file replaces its link, and leaves the packed one alone.
  const std::string assets = trial.folder.Path("assets");
  // The old folder comes back as the source of the links, while the install now names the trial's
  // own.
  const fs::path packed = std::exchange(install.options.platform.assetsDir, assets);
  std::vector<std::string> files = FilesUnder(packed);
  for (const std::string& file : files) {
    const fs::path link = fs::path(assets) / file;
    fs::create_directories(link.parent_path());
    fs::create_symlink(packed / file, link);
  }
  // Files dropped here keep their links, so the game still finds them, unmutated.
  std::erase_if(files, [&](const std::string& file) {
    const bool isPlayed =
        file.find("English") != std::string::npos || file == "PhraseMode.txt" || file == "DailyChallenge.txt";
    return !isPlayed || !TextJiami::Decrypt(*files::Read(assets + "/" + file));
  });
  return {"level files", assets, files, 40, [](const std::string& file, const std::string&) {
            LevelFile(fs::path(file).replace_extension()).ReadAll({"Question", "Answer"});
            // Joining an empty name leaves a trailing separator: "a/b.txt" gives "a/".
            QuestionList::Load(fs::path(file).parent_path() / "");
          }};
}

Corpus ServerAnswers(Trial& trial, Install& install) {
  const std::string served = trial.folder.Path("server");
  fs::copy(std::exchange(install.servedFolder, served), served, fs::copy_options::recursive);
  return {"server answers", served, FilesUnder(served), 300, [](const std::string&, const std::string& bytes) {
            PushConfig::Parse(bytes);
            PushAsset::Parse("com.example.app", bytes);
            ModifyConfig::Parse(bytes);
          }};
}

// An enciphered file is mostly changed beneath its cipher, as damage to the cipher text might get
// no further than Decrypt. If the deciphered text does not decipher again, 95% of 75%, about 71 in
// 100 mutants, have changed values inside a sound cipher.
std::string Mutant(const std::string& sound, Trial& trial) {
  const std::optional<std::string> deciphered = TextJiami::Decrypt(sound);
  if (deciphered && trial.Chance(95)) return TextJiami::Encrypt(Mutant(*deciphered, trial));
  return trial.Chance(25) ? WithBytesMutated(sound, trial) : WithValuesMutated(sound, trial.Pick(kRarities), trial);
}

}  // namespace

Fuzzer::Fuzzer() {
  for (int variant = 0; variant < PlayedFolder::kVariants; ++variant) played_.emplace_back(variant);
}

void Fuzzer::Run(Trial& trial) const {
  static constexpr std::array kCorpora{Saves, LevelFiles, ServerAnswers};
  const PlayedFolder& played = trial.Pick(played_);
  Install install = played.CopyFor(trial);
  // The kinds take turns: trial 3 mutates saves, trial 4 level files and trial 5 server answers.
  const Corpus corpus = kCorpora.at(trial.number % kCorpora.size())(trial, install);
  trial.Describe(fmt::format("mutated {}", corpus.name));
  std::map<std::string, std::string> sound;
  for (const std::string& file : corpus.files) sound[file] = *files::Read(corpus.folder + "/" + file);

  Phone phone(trial, install);
  phone.mayMissPictures = true;
  phone.Start();
  for (int round = 0; round < corpus.rounds; ++round) {
    const auto& [file, bytes] = trial.Pick(sound);
    const std::string mutant = Mutant(bytes, trial);
    files::Write(corpus.folder + "/" + file, mutant);
    corpus.read(file, mutant);
    trial.Count(fmt::format("mutants: {}", corpus.name));
  }
  played.ExpectPlayable(phone);
}

}  // namespace vx
