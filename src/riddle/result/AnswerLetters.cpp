/*
 * Lays the answer out as hidden letter tiles and then drops them in one by one. Build and BuildRow
 * clear the old tiles, choose one scale for the whole answer and create tiles through NewLetter,
 * which stores them in reading order. Reveal walks that order and starts each landing without
 * waiting for it to end.
 */
#include "riddle/result/AnswerLetters.h"

#include <algorithm>

#include "engine/draw/LineBreaks.h"
#include "platform/Strings.h"
#include "riddle/board/Letter.h"

namespace vx {
namespace {

constexpr float kLetterSize = 97;
constexpr Vec2 kPitch{105, 110};
constexpr float kRowPitch = 112;

constexpr float kLetterInterval = 0.1f;
constexpr float kLandTime = 0.4f;
constexpr float kFallsFromScale = 5;

std::vector<std::string> WordsOf(const std::vector<std::string>& phase) {
  // Joining and splitting at blanks turns "ice cream" into ICE and CREAM; the empty words that
  // double blanks leave are dropped.
  std::vector<std::string> words = strings::Split(strings::ToUpper(strings::Join(phase, " ")), ' ');
  std::erase(words, "");
  return words;
}

/// Up to six letters keep their size; more share the room of six and a half.
float ScaleFor(float widthInLetters) { return widthInLetters > 6 ? 6.5f / widthInLetters : 1; }

// Scales the text's position in place, so a second call on the same letter would shrink it twice.
void Resize(Letter& letter, float scale) {
  letter.object().size = Vec2(kLetterSize * scale);
  letter.keyText->object().position *= scale;
  letter.keyText->object().SetScale(scale);
}

}  // namespace

void AnswerLetters::Build(const std::vector<std::string>& phase) {
  ResetWord();
  const std::vector<std::string> words = WordsOf(phase);
  const std::vector<Letter::Line> lines = Letter::GetPosBase(words);
  const int longest = std::ranges::max(lines, {}, &Letter::Line::lineLength).lineLength;
  // The smaller scale wins, so that width and height both fit: three lines need 330 at full size,
  // so a height of 220 allows two thirds.
  const float scale = std::min(ScaleFor(longest + 0.5f * lines.front().lineCount),
                               object().size.y / (kPitch.y * static_cast<float>(lines.size())));
  for (int word = 0; word < std::ssize(words); ++word) {
    for (const std::string& character : Graphemes(words[word])) {
      Letter& letter = NewLetter(character);
      letter.SetTransform(kPitch.x * scale, kPitch.y * scale, words, word);
      Resize(letter, scale);
    }
  }
}

void AnswerLetters::BuildRow(const std::vector<std::string>& phase) {
  ResetWord();
  const std::vector<std::string> characters = Graphemes(strings::Join(WordsOf(phase)));
  const int length = static_cast<int>(characters.size());
  const float scale = ScaleFor(static_cast<float>(length));
  for (const std::string& character : characters) {
    Letter& letter = NewLetter(character);
    letter.SetSTransform(kRowPitch * scale, length);
    Resize(letter, scale);
  }
}

Letter& AnswerLetters::NewLetter(const std::string& character) {
  auto& letter = object().Spawn<Letter>(keybtnpref);
  letter.InitLetter(character);
  // Taken before the letter is stored, so the numbers count from 0.
  letter.valuenum = static_cast<int>(letters_.size());
  letter.object().SetActive(false);
  letters_.emplace_back(letter);
  return letter;
}

Routine AnswerLetters::Reveal() {
  // The size is read again after each wait, so clearing the letters meanwhile ends the loop.
  for (std::size_t i = 0; i < letters_.size(); ++i) {
    Land(letters_[i]);
    // Shorter than a landing, so neighbours overlap: the tenth letter starts after about 0.9
    // seconds and lands at 1.3.
    co_await Seconds(kLetterInterval);
  }
}

void AnswerLetters::Land(const Ref<Letter>& letter) {
  Object& tile = letter->object();
  // Enlarged and transparent before it is activated, so the tile never shows in its final look
  // first.
  tile.SetScale(kFallsFromScale);
  tile.opacity = 0;
  tile.SetActive(true);
  ScaleTo(tile, 1, kLandTime).Ease(Ease::OutCubic);
  FadeGroupTo(tile, 1, kLandTime).Ease(Ease::OutCubic).OnComplete([this, place = tile.position] {
    object().Spawn(star).position = place;
  });
}

void AnswerLetters::ResetWord() {
  // Also removes the stars, which are spawned under the same object.
  object().DestroyChildren();
  letters_.clear();
}

}  // namespace vx
