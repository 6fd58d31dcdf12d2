// Announces, once for each install, that another mode has been unlocked. A tap on it opens that mode.
#pragma once

#include <string>

#include "engine/Hook.h"
#include "shell/toast/Toast.h"

namespace vx {

class UnlockToast : public Toast {
 public:
  static constexpr float kUsualLife = 4;

  static inline Ref<UnlockToast> single;
  /// It is on screen.
  static inline RunLocal<bool> pushing;
  static inline Hook<bool()> isMissionToastShown;

  // The contents, of which one is shown.
  Ref<Object> emojimode;
  Ref<Object> pictureMode;
  Ref<Object> dailymode;
  Ref<Object> triviaMode;
  Ref<Object> phraseMode;
  Ref<Object> dailyQuizmode_test;

  void SetEmoji() { Select("Emoji", emojimode); }
  void SetPicture() { Select("Picture", pictureMode); }
  void SetDaily() { Select("Daily", dailymode); }
  void SetTrivia() { Select("Trivia", triviaMode); }
  void SetPhrase() { Select("Phrase", phraseMode); }
  void SetDailyQuiz() { Select("Daily", dailyQuizmode_test); }

  /// Announces the mode selected last, unless that has been done before.
  void Push(float life);
  /// The preference that says that the selected mode has been announced.
  std::string AnnouncedKey() const { return "unlockremind_" + mode; }

  void OnClickEmoji();
  void OnClickPicture();
  void OnClickDaily();
  void OnClickTrivia();
  void OnClickPhrase();

 private:
  void OnCreated() override;
  void OnShown() override { pushing = true; }
  void OnHidden() override { pushing = false; }
  void Leave() override { object().SetActive(false); }
  void Select(const char* modeName, const Ref<Object>& content);

  std::string mode;
};

}  // namespace vx
