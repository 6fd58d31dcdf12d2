/*
 * Keeps the wheel's resting time in the player's stored settings, so the countdown is worked out
 * from a stored end and not from a running timer. While the button is inactive, each frame
 * compares that end with the present; once it has passed, the button turns active and a click
 * opens the wheel. Below level 10 it hides and the checks report that it is not ready.
 */
#include "engagement/wheel/choujiangbtn.h"

#include "core/state/GameCommon.h"
#include "core/state/GameData.h"
#include "core/state/MPlayerPrefs.h"
#include "engagement/wheel/lunpan.h"
#include "engine/motion/Animation.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace vx {
namespace {

constexpr const char* kNextSpinKey = "chou";
constexpr int kFirstLevel = 10;
constexpr double kRest = 4 * 3600;
constexpr double kTestersRest = 60;

DateTime NowInWholeSeconds() { return GameCommon::ConvertToDateTime(GameCommon::NowText()); }

}  // namespace

DateTime choujiangbtn::next() { return GameCommon::ConvertToDateTime(MPlayerPrefs::GetString(kNextSpinKey)); }

void choujiangbtn::Init() {
  const DateTime end = Platform::Get().time.Now().AddSeconds(GameData::TestMode ? kTestersRest : kRest);
  MPlayerPrefs::SetString(kNextSpinKey, end.Format("MM/dd/yyyy HH:mm:ss"));
}

// Sets the button's look and whether it takes clicks; the object's own SetActive is what shows or
// hides it.
void choujiangbtn::SetActive(bool ready) {
  if (GameData::level() < kFirstLevel) return object().SetActive(false);
  active = ready;
  btnimg->sprite = ready ? normal : grey;
  jishi->object().parent()->SetActive(!ready);
}

bool choujiangbtn::CheckTime() {
  if (GameData::level() < kFirstLevel) return false;
  Animation& attention = *object().Get<Animation>();
  const auto left = static_cast<long long>((next() - NowInWholeSeconds()).seconds);
  if (left <= 0) {
    Log::Info("倒计时完成");  // "the countdown is over"
    attention.Play();
    SetActive(true);
    return true;
  }
  // With 14399 seconds left this reads 03:59:59.
  jishi->text = fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
  attention.Stop();
  // Stopping the animation may leave the button tilted, so it is set upright.
  object().rotation = 0;
  return false;
}

void choujiangbtn::OnFrame(float /*dt*/) {
  // An active button is not checked again until SetActive(false) starts the countdown anew.
  if (!active) active = CheckTime();
}

void choujiangbtn::OnPointerClick() {
  if (!active) return;
  Log::Info("Open lunpan");
  lunpan::single->Open();
}

}  // namespace vx
