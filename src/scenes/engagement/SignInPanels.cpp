/*
 * Builds the classic sign-in panel with its seven days, has the card panel built next to it, and
 * offers testers other bodies for the classic one. A variant function builds such a body under an
 * existing DailyPanel, which then takes it as its dailypanel. For each showing the tester path
 * makes a sign-in due, destroys the old panel, builds a new one, checks the day, swaps the body
 * and then activates it. That order matters, since each step uses what the one before has left.
 */
#include "scenes/engagement/SignInPanels.h"

#include "core/language/ArabicText.h"
#include "core/state/GameCommon.h"
#include "core/state/MPlayerPrefs.h"
#include "core/state/PlayerKeyManager.h"
#include "engagement/signin/DailyPanel.h"
#include "engagement/signin/DailyTest.h"
#include "engagement/signin/NewDailypanel.h"
#include "engine/Resources.h"
#include "platform/Platform.h"
#include "platform/Strings.h"
#include "scenes/debug/TestPanel.h"
#include "scenes/engagement/GiftEffects.h"
#include "scenes/engagement/SignInCards.h"
#include "scenes/engagement/Wheels.h"
#include "shell/widgets/ButtonColor.h"

namespace vx {
namespace {

/// Builds a body for the classic panel, to open in place of the seven days.
using Variant = ui::Node (*)(DailyPanel& daily, const Theme& theme);

// ---- Seven days

DailyReward& BuildDay(Object& body, int day) {
  constexpr int kColumns = 4;
  constexpr float kPitch = 222;
  const bool isLast = day == kSignInCycle - 1;
  // The last day is wide and takes the room of two columns. With seven days it has index 6 and
  // column 2, and the half step puts it at 222, midway between the places at 111 and 333.
  const float column = static_cast<float>(day % kColumns) + (isLast ? 0.5f : 0);
  // An Arabic reader takes the week from the right.
  const float x = ReadingDirection() * (column - 1.5f) * kPitch;
  const ui::Node holder = ui::Group(body, "Day").At(x, day < kColumns ? 200 : -110);
  const std::vector<Sprite> backgrounds = Resources::Get().LoadFrames(isLast ? "signin/last-day" : "signin/day");

  auto& cell = holder.Add<DailyReward>();
  // Both frames are needed, the plain one first and today's second; at() throws if the folder
  // holds fewer.
  cell.dayImg = backgrounds.at(0);
  cell.todayImg = backgrounds.at(1);
  cell.bgImg = ui::Picture(holder, cell.dayImg);
  cell.coin = CoinPile(holder, DailyPanel::num()[day])
                  .Named("coin")
                  .Scale(isLast ? 1 : 0.8f)
                  .At(isLast ? -92 : 0, isLast ? -20 : 8);
  cell.rewardCount =
      isLast ? ui::Label(holder, "", 72, {190, 90}).At(100, -24) : ui::Label(holder, "", 52, {180, 64}).At(0, -90);
  // The tick follows the pile, which stands at -92 on the last day and at 0 on the others.
  cell.gou = ui::Picture(holder, "ui/tick").Named("gou").Size(124, 124).At(cell.coin->object().position.x, -4).Hidden();
  const auto caption = [&](std::string text, Tint tint) {
    return ui::Heading(holder, std::move(text), 42, {192, 58}, LipOf(tint)).At(0, 110);
  };
  cell.dayText =
      caption(strings::Filled(Text("SignInDay"), {std::to_string(day + 1)}), isLast ? Tint::Violet : Tint::Blue);
  // It shares its place with the day's number, so one of the two has to be hidden when the other
  // shows.
  cell.todayText = caption(Text("SignInToday"), Tint::Green).Hidden();
  return cell;
}

ui::Node BuildDoubleButton(Object& body) {
  const ui::Node button = ui::Button(body, "OnDoubleClick", "video", "", Tint::Green, {410, 164});
  auto& look = button.With<Animation>(Beckon()).Add<ButtonColor>();
  look.btnImg = {button.As<Image>()};
  look.normalbtn = {ui::Art("slab", Tint::Green)};
  look.greybtn = {ui::Art("slab", Tint::Grey)};
  look.btnText = button;
  look.normal = LipOf(Tint::Green);
  return button;
}

DailyPanel& BuildClassicPanel(Object& popups, const Theme& theme) {
  // With a scale of 0 here and a hidden body below, building the panel shows nothing. Both have to
  // change before the player sees it.
  auto& daily = ui::Group(popups, "DailyPanel").Scale(0).Add<DailyPanel>();
  const ui::Node body = ui::Popup(daily.object(), theme, Text("SignInTitle"), {990, 1080}).Hidden();
  daily.dailypanel = body;
  ui::Label(body, Text("SignInComeBack"), 44, {880, 100}).Wrapped().At(0, 412);
  for (int day = 0; day < kSignInCycle; ++day) daily.daily[day] = BuildDay(body, day);
  // Makes two claim buttons with the same action. The red one stands left and leaves room for the
  // double button at 220, and the green one stands alone in the middle. They overlap, so they are
  // not meant to show together.
  const auto signButton = [&](Tint tint, float x) {
    return ui::Button(body, "SignIn", Text("Claim"), tint, {410, 164}).At(x, -384).OnTap(daily, &DailyPanel::SignIn);
  };
  daily.signbtn_red = signButton(Tint::Red, -220);
  daily.signbtn_green = signButton(Tint::Green, 0);
  daily.doublebtn = BuildDoubleButton(body).At(220, -384).OnTap(daily, &DailyPanel::OnDoubleClick);
  return daily;
}

// ---- Three boxes

DailyBox& BuildBox(Object& shelf, DailyTest& boxes, int index) {
  // The index must be 0, 1 or 2, as there are three papers. The boxes stand at -296, 0 and 296,
  // and the middle one is raised to 40 while its neighbours are at -20.
  static constexpr const char* kPapers[]{"blue", "red", "green"};
  const ui::Node holder = ui::Group(shelf, "DailyBox").Size(440, 520).Scale(0.62f).With<Button>();
  auto& box = holder.At(static_cast<float>(index - 1) * 296, index == 1 ? 40 : -20).Add<DailyBox>();
  box.index = index;
  box.dailyTest = boxes;
  // Two sets of rays turn against each other, one turn in 12 seconds and one in 9. They start in
  // clear white, so they stay unseen until the box colours them.
  box.hikari = TurningRays(holder, 1000, 30).Colored(kClearWhite);
  box.hikari2 = TurningRays(holder, 760, -40).Colored(kClearWhite);
  box.animList = Resources::Get().LoadFrames(std::string("signin/gift/") + kPapers[index]);
  const ui::Node picture = ui::Picture(holder, box.animList.front()).At(0, 30);
  picture.Add<Animation>(Beckon()).playsWhenShown = true;
  box.box = picture;

  const ui::Node reward = ui::Group(holder, "Reward").Scale(0.6f);
  // The reward stays active and is merely transparent, so it can be faded in over the box.
  reward->opacity = 0;
  box.reward = reward;
  box.icons = PrizeSprites();
  box.rwdIcon = ui::Picture(reward, box.icons.front()).At(0, 70);
  box.rwdNum = ui::Heading(reward, "", 130, {400, 150}, LipOf(Tint::Orange)).At(0, -150);
  // Comes last, when the icon, the number and the sprites are in place. It dereferences
  // DailyTest::reward, which must therefore point at a prize table before any box is built.
  box.InitReward(*DailyTest::reward);
  return box;
}

ui::Node BuildBoxes(DailyPanel& daily, const Theme& theme) {
  const ui::Node body = ui::Popup(daily.object(), theme, Text("SignInTitle"), {990, 820});
  auto& boxes = body.Add<DailyTest>();
  boxes.daily = daily;
  ui::Label(body, Text("SignInPickBox"), 64, {860, 100}).At(0, -286);
  const ui::Node shelf = ui::Group(body, "Boxes").At(0, 30);
  for (int i = 0; i < std::ssize(boxes.Boxes); ++i) boxes.Boxes[i] = BuildBox(shelf, boxes, i);
  Twinkle(shelf, {860, 480});
  return body;
}

ui::Node BuildDrawnBoxes(DailyPanel& daily, const Theme& theme) {
  const ui::Node body = BuildBoxes(daily, theme);
  // The boxes have already received the default table by now, and SetReward follows with the count
  // of sign-in days. ShowClassicPanel calls CheckDay before it builds a variant, so the count is
  // read after that check.
  body.As<DailyTest>().SetReward(daily.total_singdays);
  return body;
}

// ---- For testers

void MakeSignInDue() {
  MPlayerPrefs::SetInt(PlayerKeyManager::tutorialstep, -1);
  // A player without a stored date has no day to move back, so none is written. Otherwise the date
  // becomes yesterday, whatever it was.
  if (!MPlayerPrefs::HasKey(PlayerKeyManager::date)) return;
  MPlayerPrefs::SetString(PlayerKeyManager::date, GameCommon::DateText(Platform::Get().time.Now().AddDays(-1)));
}

/// Each body is good for one showing, so the panel is built anew.
void ShowClassicPanel(Object& popups, const Theme& theme, Variant variant) {
  MakeSignInDue();
  // The old panel goes before the new one is built, and it is found through `single`, so
  // BuildSignIn must have run before.
  DailyPanel::single->object().Destroy();
  Object& panel = popups.Spawn([&](Object& parent) -> Object& {
    DailyPanel& daily = BuildClassicPanel(parent, theme);
    daily.CheckDay();
    // The seven days are built in any case and stay hidden; the variant's body takes their place
    // as the one to open. A null variant keeps the seven days.
    if (variant) daily.dailypanel = variant(daily, theme);
    return daily.object();
  });
  panel.SetActive(true);
}

}  // namespace

void BuildSignIn(const ui::ShellParts& shell, const Theme& theme) {
  BuildClassicPanel(shell.popups, theme);
  BuildSignInCards(shell, theme);
}

void AddSignInScreens(TestPanel& panel, const ui::ShellParts& shell, const Theme& theme) {
  panel.Section("Sign-in");
  panel.Action("SignInCards", "Cards", [] {
    // The card panel is reused and not built anew, so it is enough to make the sign-in due, check
    // the day again and open it.
    MakeSignInDue();
    DailyPanel::single->CheckDay();
    NewDailypanel::single->Open();
  });
  const auto classic = [&](const char* name, const char* label, Variant variant) {
    // The action outlives this call, so it copies the handle to the popups. The theme is held by
    // reference and must live as long as the test panel.
    panel.Action(name, label, [popups = shell.popups, &theme, variant] { ShowClassicPanel(popups, theme, variant); });
  };
  classic("SignInWeek", "Seven days", nullptr);
  classic("SignInBoxes", "Three boxes", BuildBoxes);
  classic("SignInDrawnBoxes", "Boxes with a draw", BuildDrawnBoxes);
  classic("SignInWheel", "Sign-in wheel", BuildSignInWheel);
}

}  // namespace vx
