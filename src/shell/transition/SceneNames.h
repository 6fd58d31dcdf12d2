// The names of the scenes. All but the loading scene have a twin for the second theme.
#pragma once

#include <string>

namespace vx {

inline constexpr char kLoadingScene[] = "Loading";
inline constexpr char kHomeScene[] = "Start";
inline constexpr char kRiddleScene[] = "Game";
inline constexpr char kLevelListScene[] = "Level";
inline constexpr char kDailyScene[] = "Daily";
inline constexpr char kPictureScene[] = "Picture";
inline constexpr char kPhraseScene[] = "Phrase";
inline constexpr char kEmojiScene[] = "Emoji";
inline constexpr char kTriviaScene[] = "Trivia";

/// "Start" in theme 0, "Start2" in any other.
std::string ThemedScene(const std::string& scene, int themeID);
/// Whether this scene or its twin is the active one.
bool IsInScene(const std::string& scene);

}  // namespace vx
