// One row of the daily quiz's missions: its progress, its reward and the button that claims it.
#pragma once

#include <array>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "modes/daily/missions/QuizMission.h"

namespace vx {

class DailyMissionItem : public Component {
 public:
  Ref<Image> icon;
  std::array<Sprite, 3> icon_list;  ///< by period
  Ref<Label> mission_name;
  Ref<Label> progress;
  Ref<Image> progressImg;
  Ref<Label> cointext;
  Ref<Label> itemtext;  ///< its parent is hidden when the mission pays no item
  Ref<Label> refreshTime;
  // Exactly one of these shows.
  Ref<Object> gobtn;
  Ref<Object> getbtn;
  Ref<Object> greybtn;

  void Init(const QuizMission& mission);
  /// Reached, and not yet claimed.
  bool isComplete() const { return value >= target && !IsClaimed(); }
  void OnClickReward();
  void Go();

 private:
  bool IsClaimed() const { return kQuizMissions[index].IsClaimed(); }
  void SetText(std::string text) { mission_name->text = std::move(text); }
  void SetIcon(int i) { icon->sprite = icon_list.at(i); }
  void SetTarget(int t) { target = t; }
  void SetReward(const QuizMission::Reward& reward);
  void SetProgress(int count);

  int index = 0;
  int value = 0;  ///< the count, up to the target
  int target = 0;
};

}  // namespace vx
