// The daily missions, from the draw over their triggers and toasts to the chests of the board.
#include <gmock/gmock.h>

#include <set>

#include "core/language/LanguageService.h"
#include "core/state/GameData.h"
#include "engagement/missions/ActivityAdBox.h"
#include "engagement/missions/ActivityBox.h"
#include "engagement/missions/ActivityBtn.h"
#include "engagement/missions/MissionItem.h"
#include "engagement/missions/TopToast.h"
#include "engine/ui/ScrollView.h"
#include "platform/Files.h"
#include "platform/Strings.h"
#include "play/riddle/Riddles.h"
#include "riddle/boosters/ItemButton.h"
#include "shell/toast/UnlockToast.h"
#include "support/AssetsCopy.h"

namespace vx {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

// The rows that every day has.
constexpr int kSolveThree = 0;
constexpr int kRevealTwo = 1;
constexpr int kPlayFiveMinutes = 2;

// Looks the list up at each call, so it can be used again after a restart. Since it returns a
// reference, tests also rewrite missions through it.
std::vector<Mission>& Missions() { return *MissionControl::mission_list; }

// The rate prompt is marked as done so that it cannot cover the board.
Play AtHomeWithMissions() {
  return Play::AtHome().With("Tutorial Step", -1).With("AlreadyRate", 1).With("EnglishLevel", 6);
}

void Trigger(const std::string& type, int times) {
  while (times-- > 0) MissionControl::TriggerMission(type);
}

// Sends twenty steps of each type, whichever missions were drawn. The test that claims every row
// relies on twenty being enough for the hardest target.
void CompleteAll(Play& game) {
  game.Wait(0);
  for (const char* type : {"LevelPass", "Boost", "Excellent", "WatchAds"}) Trigger(type, 20);
  MissionControl::TriggerMission("TimeSpan", 20);
}

void OpenBoard(Play& game) {
  game.Tap<ActivityBtn>();
  game.WaitForPopup("MissionPanel");
  game.Wait(0.5);
}

// Scrolls first because a row outside the view cannot be tapped: 1 is the top of the list, for the
// first three rows, and 0 the bottom. The button is then found by object identity, as the rows'
// buttons are alike.
void TapRow(Play& game, int row) {
  MissionPanel::single->list->SetVerticalPosition(row < 3 ? 1 : 0);
  const Object* button = &MissionPanel::single->MissionItems[row]->button->object();
  game.TapWhere("the row's button", [&](const ScreenItem& item) { return item.object.Get() == button; });
  game.Wait(0.4);
}

// The clock has to be set before the restart, because the day is judged while the game starts.
void RestartAt(Play& game, DateTime date) {
  game.harness().game.platform.time.SetDate(date);
  game.Restart();
  game.Wait(0);
}

TEST(Missions, AStoredCountOutsideItsTargetIsBroughtWithinAndCountsOn) {
  // Parsing clamps the count to between 0 and the target before a step is added. With a target of
  // 3, 2147483647 becomes 3 and stays there, while -2147483648 becomes 0 and then 1. Adding to the
  // raw maximum would overflow.
  for (const auto& [stored, counted] : {std::pair{"2147483647", 3}, {"-2147483648", 1}, {"1", 2}}) {
    auto mission = Mission::Parse(fmt::format(R"({{"level": 1, "target_progress": 3, "now_progress": {}}})", stored));
    ASSERT_TRUE(mission) << stored;
    mission->AddProgress(1);
    EXPECT_EQ(mission->now_progress, counted) << stored;
  }
  // 1e30 does not fit an int, so this mission is rejected as a whole instead of being clamped.
  EXPECT_FALSE(Mission::Parse(R"({"level": 1, "target_progress": 3, "now_progress": 1e30})"));
}

TEST(Missions, EveryDrawTakesNeighboursOfTierTwoAndReachesTheLastChest) {
  Play game = AtHomeWithMissions();
  std::set<std::string> pairs, hardest;
  // The sets below must come out complete, so the number of draws matters: with too few, a pair or
  // a hardest type might not turn up.
  for (int day = 1; day <= 24; ++day) {
    game.Wait(0);
    // A keeper of its own draws without the cost of a new run.
    game.prefs().Set("Mission Day", std::string());
    game.harness().game.stage.root().AddChild("Keeper").Add<MissionControl>().Check();
    std::vector<int> tiers;
    int points = 0;
    for (const Mission& mission : Missions()) {
      tiers.push_back(mission.level);
      points += mission.reward;
      // The English text of a mission doubles as its key in the language table, so a changed
      // wording must be changed in both places.
      EXPECT_EQ(LanguageService::GetStringByKey(mission.explain.English), mission.explain.GetExplain("English"));
    }
    ASSERT_THAT(tiers, ElementsAre(1, 1, 1, 2, 2, 3));
    // The rewards must add up to the full activity, or the last chest would stay out of reach on
    // some days.
    EXPECT_EQ(points, MissionControl::max_Activity);
    pairs.insert(Missions()[3].type + " " + Missions()[4].type);
    hardest.insert(Missions()[5].type);
  }
  // The types of tier two form a ring: Excellent, TimeSpan, LevelPass, WatchAds and back to
  // Excellent. A draw takes one type and its successor, which leaves four ordered pairs. The set
  // sorts them, hence the order here.
  EXPECT_THAT(pairs,
              ElementsAre("Excellent TimeSpan", "LevelPass WatchAds", "TimeSpan LevelPass", "WatchAds Excellent"));
  EXPECT_THAT(hardest, ElementsAre("Excellent", "LevelPass"));
}

TEST(Missions, BeginOnTheWayToLevelFive) {
  Play game = Play::AtLevel(3);
  game.Wait(3);
  EXPECT_FALSE(game.CanTap("OpenMissionPanel"));
  board::Solve(game);
  game.WaitForPopup("SuccessPanel");
  EXPECT_FALSE(files::Exists(game.DataPath("mission_0.json")));

  // Skips ahead instead of solving level 4; the missions are then drawn when the next level
  // starts.
  GameData::SetLevel(5);
  game.Tap("NextLevel");
  OpenBoard(game);
  EXPECT_TRUE(game.Shows("0 / 3"));
  // Each row has a file numbered from 0, so this is the one of the sixth and last row.
  EXPECT_TRUE(files::Exists(game.DataPath("mission_5.json")));
  EXPECT_THAT(game.TakeEvents(),
              IsSupersetOf({"Activity_Board 1_distribution=Solve 3 levels", "Button Interface_1=ActivityBoard"}));
}

TEST(Missions, CountWhatThePlayerDoesAndPayThroughChestAndAdvertBoxAcrossRestarts) {
  Play game = Play::AtLevel(riddles::kSock).WithCoins(30).With("SearchNunbers", 0).WithAdverts({"rewarded"});
  for (int reveal = 0; reveal < 2; ++reveal) {
    game.Tap<searchbtn>();
    game.Wait(1);
  }
  EXPECT_TRUE(game.Shows("Mission complete!\nReveal 2 letters"));
  EXPECT_THAT(game.TakeEvents(), Contains("Activity_Board 1_done=Reveal 2 letters"));
  board::Solve(game);
  // This tap comes while the solved level is still finishing and must not put the board in the way
  // of the success panel.
  game.Tap<ActivityBtn>();
  game.WaitForPopup("SuccessPanel");
  EXPECT_EQ(Missions()[kSolveThree].now_progress, 1);
  // One step is already counted, and five more must stop at the target of 3.
  Trigger("LevelPass", 5);
  EXPECT_EQ(Missions()[kSolveThree].now_progress, 3);
  MissionControl::TriggerMission("TimeSpan", 5);

  // Progress made so far must be read back from storage; the claims below depend on it.
  game.Restart();
  OpenBoard(game);
  EXPECT_TRUE(game.Find<ActivityBtn>().bubble->IsShown());
  const int coins = game.Coins();
  // The first row is tapped twice on purpose. The second tap must pay nothing, so the two claimed
  // rows give 20 points together, which is still too few for the first chest.
  for (const int row : {kSolveThree, kSolveThree, kRevealTwo}) TapRow(game, row);
  EXPECT_EQ(MissionControl::now_Activity, 20);
  EXPECT_FALSE(game.Find<ActivityBox>().boxActive);
  TapRow(game, kPlayFiveMinutes);
  game.Tap<ActivityBox>();
  game.Wait(0.1);
  EXPECT_EQ(game.Coins(), coins + 5);
  EXPECT_THAT(game.TakeEvents(), Contains("Activity_Board reward=2"));

  game.Restart();
  OpenBoard(game);
  EXPECT_FALSE(game.Find<ActivityBtn>().bubble->IsShown());
  // Turns an unfinished row into an advert mission, to show that the advert watched for the box
  // counts as a step too.
  Missions()[3].type = "WatchAds";
  Missions()[3].now_progress = 0;
  game.Tap<ActivityAdBox>();
  game.WaitUntil("the reward", [&] { return game.Shows("Reward earned"); });
  game.Tap("CloseAdvert");
  game.Wait(0.5);
  // The chest gave 5 coins before the restart and the advert box adds 20.
  EXPECT_EQ(game.Coins(), coins + 25);
  // The count stands between markup tags in the rich text, hence the angle brackets.
  EXPECT_THAT(MissionPanel::single->MissionItems[3]->progress->text, HasSubstr(">1<"));

  game.Restart();
  OpenBoard(game);
  EXPECT_FALSE(game.Shows("x20"));
  EXPECT_EQ(game.Find<ActivityBox>().boxImg->sprite, game.Find<ActivityBox>().box_got);
}

TEST(Missions, LastUntilTheBoundaryMinuteOfTheNextDayWhateverTheClockDid) {
  // The draw at 10:20 fixes minute 20 as the boundary, so this day lasts until 00:20 on 6 March.
  Play game = AtHomeWithMissions().WithDate({2027, 3, 5, 10, 20});
  CompleteAll(game);
  OpenBoard(game);
  for (int row = 0; row < MissionControl::mission_num; ++row) TapRow(game, row);
  for (const auto& chest : MissionPanel::single->Boxes) {
    game.TapWhere("a chest", [&](const ScreenItem& item) { return item.object.Get() == &chest->object(); });
  }
  EXPECT_EQ(game.Coins(), 35);
  // Marks an advert box as used, so that the check at the end can tell a real reset from a value
  // that was there all along.
  MissionControl::SetActivityADBoxState(1, false);

  // A clock set back by days and one a minute before the boundary must both keep the points and
  // the opened chest.
  for (const DateTime sameDay : {DateTime(2027, 3, 1, 12), DateTime(2027, 3, 6, 0, 19)}) {
    RestartAt(game, sameDay);
    EXPECT_EQ(MissionControl::now_Activity, 100);
    EXPECT_EQ(game.prefs().GetInt("BOX_STATE_3"), 1);
  }
  RestartAt(game, {2027, 3, 6, 0, 21});
  EXPECT_EQ(MissionControl::now_Activity, 0);
  EXPECT_FALSE(Missions()[kSolveThree].isComplete);
  EXPECT_EQ(game.prefs().GetInt("BOX_STATE_3"), 0);
  EXPECT_EQ(game.prefs().GetInt("ADBOX_STATE_1"), 1);
}

TEST(Missions, MinutesCountWithinOneRun) {
  Play game = AtHomeWithMissions();
  // Two seconds more than a minute, so that exactly one minute is counted.
  game.Wait(62);
  EXPECT_EQ(Missions()[kPlayFiveMinutes].now_progress, 1);
  game.Restart();
  game.Wait(0);
  // A started count of minutes does not survive a restart, whereas the completed one below does
  // and then stays at 5.
  EXPECT_EQ(Missions()[kPlayFiveMinutes].now_progress, 0);

  MissionControl::TriggerMission("TimeSpan", 5);
  game.Restart();
  game.Wait(62);
  EXPECT_EQ(Missions()[kPlayFiveMinutes].now_progress, 5);
}

TEST(Missions, ADamagedFileDrawsTheDayAgain) {
  // Each pair is a text and its replacement. They break in turn the JSON syntax, the link between
  // the English text and the language table, the range of the tier and the type of a flag.
  const std::pair<const char*, const char*> damages[]{
      {"{", "["}, {"\"English\": \"", "\"English\": \"Old "}, {"\"level\": 2", "\"level\": 7"}, {"false", "\"no\""}};
  Play game = AtHomeWithMissions();
  game.Wait(0);
  const std::string day = game.prefs().GetString("Mission Day");
  const std::string file = game.DataPath("mission_4.json");
  const auto expectFreshDayAfter = [&](const std::function<void()>& damage) {
    // Builds up progress, points and an opened chest first; without them the zeros expected after
    // the restart would prove nothing.
    Trigger("Boost", 2);
    MissionControl::GetActivity(Missions()[kRevealTwo]);
    MissionControl::SaveMission();
    MissionControl::SetActivityBoxState(1, 1);
    damage();
    game.Restart();
    // The missions are drawn again for the same day, so the stored date must not move.
    EXPECT_EQ(game.prefs().GetString("Mission Day"), day);
    ASSERT_EQ(Missions().size(), 6);
    EXPECT_EQ(MissionControl::now_Activity, 0);
    EXPECT_EQ(MissionControl::GetActivityBoxState(1), 0);
    EXPECT_TRUE(Mission::Parse(*files::Read(file)));
  };
  expectFreshDayAfter([&] { files::Remove(file); });
  for (const auto& damage : damages) {
    SCOPED_TRACE(damage.second);
    expectFreshDayAfter(
        [&] { files::Write(file, strings::Replaced(*files::Read(file), damage.first, damage.second)); });
  }
}

TEST(Missions, StayOffWithoutAllTheirDefinitions) {
  // Works on a copy of the assets, so that removing a definition does not disturb other tests.
  const AssetsCopy assets("Mission");
  files::Remove(assets.Path("Mission/Level_3/mission_2.json"));

  Play game = Play::AtLevel(5).WithAssets(assets.Path());
  board::Solve(game);
  game.Tap("NextLevel");
  game.Wait(3);
  EXPECT_THAT(Missions(), IsEmpty());
  EXPECT_FALSE(game.CanTap("OpenMissionPanel"));
  EXPECT_FALSE(game.prefs().Has("Mission Day"));
  // One absent definition switches off the whole feature, and the log mentions it once although
  // two levels were started.
  EXPECT_EQ(game.log().Count("missions stay off"), 1);
}

TEST(Missions, ToastsComeInTurnAndOneThatWaitedIsStillSeen) {
  Play game = Play::AtLevel(5);
  game.Wait(0);
  const auto shows = [&](int row) { return game.Shows("complete!\n" + Missions()[row].explain.English); };
  // Gives the fourth row the same type and target as the second, so that one trigger completes
  // both and two toasts queue up.
  Missions()[3].type = "Boost";
  Missions()[3].target_progress = 2;
  Trigger("Boost", 2);
  // The first toast is seen at 0.5 seconds and the second at 1.5; by 2.5 both have gone.
  game.Wait(0.5);
  EXPECT_TRUE(shows(kRevealTwo) && !shows(3));
  game.Wait(1);
  EXPECT_TRUE(!shows(kRevealTwo) && shows(3));
  EXPECT_TRUE(UnlockToast::isMissionToastShown());
  game.Wait(1);
  EXPECT_FALSE(TopToast::pushing());

  UnlockToast::single->SetEmoji();
  UnlockToast::single->Push(UnlockToast::kUsualLife);
  game.Wait(0.1);
  // The unlock toast is still up, so this one has to wait. Counted from the push, it is absent at
  // 3.6 seconds, seen at 6.5 and gone at 7.1, so the waiting did not use up its own time.
  Trigger("LevelPass", 3);
  game.Wait(3.5);
  EXPECT_FALSE(shows(kSolveThree));
  game.Wait(2.9);
  EXPECT_TRUE(shows(kSolveThree));
  game.Wait(0.6);
  EXPECT_FALSE(TopToast::pushing());
}

TEST(Missions, TheBoardScrollsToAClaimAndAnOpenRowLeadsToPlay) {
  Play game = AtHomeWithMissions();
  game.Wait(0);
  // Only the last row can be claimed, so the board must open scrolled to the bottom, which is
  // position 0.
  Missions()[5].isComplete = true;
  OpenBoard(game);
  EXPECT_EQ(MissionPanel::single->list->VerticalPosition(), 0);
  TapRow(game, kSolveThree);
  game.WaitForScene("Game");

  OpenBoard(game);
  const Ref<MissionPanel> board = MissionPanel::single;
  TapRow(game, kSolveThree);
  game.Wait(2);
  // In the riddle scene the tap merely closes the board. The reference would be empty if the scene
  // had been loaded again, which would cost the player the state of the riddle.
  EXPECT_TRUE(board);
  EXPECT_EQ(game.Popup(), "");
}

TEST(Missions, AnArabicBoardRunsItsChestsFromTheRight) {
  for (const std::string language : {"English", "Arabic"}) {
    SCOPED_TRACE(language);
    Play game = Play::AtLevel(12).With("Language", language).With(language + "Level", 12);
    OpenBoard(game);
    const MissionPanel& panel = game.Find<MissionPanel>();
    // Multiplying by -1 turns the mirrored order round, so one comparison serves both directions.
    const float direction = language == "Arabic" ? -1 : 1;
    const auto x = [](const Component& part) { return part.object().CanvasPosition().x; };
    EXPECT_GT(direction * (x(*panel.Boxes[1]) - x(*panel.Boxes[0])), 0) << "the second chest after the first";
    EXPECT_THAT(game.LayoutFaults(), IsEmpty());
  }
}

TEST(Missions, KeepTheRulesOfTheLook) {
  for (const int theme : {0, 1}) {
    for (const ScreenSize screen : {ScreenSize{1080, 1920}, {1080, 2340}, {1440, 1920}}) {
      Play game = Play::AtLevel(12).WithTheme(theme).WithScreen(screen);
      game.Wait(2);
      Trigger("Boost", 2);
      // The toast is on screen at this moment, so the first check covers it and the second covers
      // the board.
      game.Wait(0.5);
      EXPECT_THAT(game.LayoutFaults(), IsEmpty());
      OpenBoard(game);
      EXPECT_THAT(game.LayoutFaults(), IsEmpty());
    }
  }
}

}  // namespace
}  // namespace vx
