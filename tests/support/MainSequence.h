// Plays the levels of the main sequence by taps, whatever their form and language.
#pragma once

#include <string>
#include <vector>

#include "support/Play.h"

namespace vx::sequence {

/// Waits until that level takes taps, and puts away whatever the game offers on the way.
void WaitForLevel(Play& game, int level);
/// Solves the level on screen, from any state.
void Solve(Play& game);
/// Waits for the level-complete panel, opens its chest if it has one, and taps the next button. True after a chest.
bool GoOn(Play& game);

/// Taps a free word of a sentence level's pool for each of `words`, which have blanks between them.
void TapWords(Play& game, const std::string& words);
/// Taps a word of the sentence so far.
void TakeBack(Play& game, const std::string& word);
/// The sentence so far, as "THE _ BIRD".
std::string Sentence();
/// The words in the pool, sorted, with blanks between them.
std::string Pool();

/// Plays part `shard`, from 0, of `shards` equal parts of a language's levels. Throws at a level that cannot be solved,
/// and returns the layout faults met on the way.
std::vector<std::string> SolveShard(const std::string& language, int shard, int shards);

}  // namespace vx::sequence
