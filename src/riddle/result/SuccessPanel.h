// The level-complete panel of every letter mode. The mode fills in the result and opens it; the panel then titles it,
// spells the answer, moves the bar toward the chest, offers an advert, and opens the chest when one is due.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/levels/LevelRecord.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "riddle/level/Grade.h"
#include "shell/popups/Popup.h"

namespace vx {

class AnswerLetters;
class BoxAnim;
class EncourageText;
class LevelRateTest;
class RankingPanel;
class RewardSlider;
class SentenceLayout;
class nextbtn;

class SuccessPanel : public Popup<SuccessPanel, PopupId::Success> {
 public:
  static constexpr int kAdvertCoins = 15;

  // The result of the pass.
  std::string type{LevelRecord::kFillIn};
  std::string answer;
  std::vector<std::string> phase;     ///< the answer's words; without any, `answer` is spelled
  std::vector<std::string> sentence;  ///< of a sentence level
  int wrongCount = 0;                 ///< of a multiple-choice level
  int level = 0;
  bool hasReward = false;   ///< the pass may open the chest
  int bonus = 0;            ///< the bonus passes so far, this one included
  bool isGetBonus = false;  ///< it was a bonus pass
  float usedTime = 0;

  /// Only there does the back key move on, and only its passes are encouraged.
  bool inMainSequence = false;
  // Switched on from the test panel, for the passes that follow.
  bool showsRate = false;
  bool usesOldEntrance = false;

  Ref<Image> title;
  Ref<Label> title_text;
  Ref<Label> title_fail;
  Ref<Image> titleBanner;
  std::array<Sprite, 2> tbSprite;  ///< normal, failed
  Ref<Image> crown;
  std::array<Sprite, 2> crownSprite;
  Ref<Object> animObject;  ///< the decoration, which a lost level goes without
  Ref<Object> answerArea;  ///< holds the letters and the sentence
  Ref<AnswerLetters> wordPos;
  Ref<SentenceLayout> Stlayout;
  Ref<RewardSlider> rewardSlider;
  Ref<BoxAnim> boxAnim;
  Ref<Object> chestPrompt;  ///< asks for the tap that opens the chest
  Ref<EncourageText> encourageText;
  Ref<LevelRateTest> levelratetest;
  Ref<RankingPanel> rankingPanel;  ///< only in the ranking variant
  Ref<nextbtn> nextbtn_;
  Ref<Image> adbtn;  ///< carries a Button and an Animation
  Sprite adbtnsprite;
  Sprite adbtn_x;  ///< once the offer is spent

  void InitSingle() { Publish(); }
  void SetType(std::string form) { type = std::move(form); }
  void SetAnswer(std::string text) { answer = std::move(text); }
  void SetSentence(std::vector<std::string> words) { sentence = std::move(words); }
  void SetPhase(std::vector<std::string> words) { phase = std::move(words); }
  void SetUsedTime(float seconds) { usedTime = seconds; }
  void SetBonus(int count, bool isBonusPass);

  /// Starts the opening over.
  void OpenAnim();
  void CloseSuccess(float t);

  void OnAdClick();
  /// The advert has paid out.
  void GetReward();
  /// The advert has closed, which spends the offer.
  void ChangeBtn();

  void SetRate();
  void Like();
  void Dislike();

 private:
  void OnShown() override;
  void OnHidden() override;
  void OnFrame(float dt) override;
  void OnClose();

  /// Nothing for a lost level.
  std::optional<Grade> GradeOfPass() const;
  void SetBravo();
  void ShowRankPanel();

  Routine OpenAnimCo();
  /// The entrance from before the panel manager.
  Routine SuccessPanelIn();
  void BeginOpening();
  void ShowSentence();
  std::vector<std::string> Words() const { return phase.empty() ? std::vector{answer} : phase; }
  Routine SpellAnswer();
  void SetBarText(int count);
  Routine FillBar();
  void EndOpening();

  void SetAdState();
  void SetChoices(bool interactable);
  void Rate(int rating);

  Routine GetCoinBox();
  /// The answer and the ranking make way for the chest.
  void FadeResult(float presence, float seconds);
  void AddCoin();
  void ClearSlider();
  Routine SliderToZero();

  void ShowEncourageText(float delay);
  void ResetEncourageText();
  void ShowProgress(bool shown);

  bool rankInit = false;
  bool owesChest_ = false;  // from the opening until the chest has paid
  Tween encourageFade_;
  std::vector<Tween> resultFades_;
};

}  // namespace vx
