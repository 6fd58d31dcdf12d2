/*
 * Builds the popup with the month's calendar, the chest bar and the buttons, and wires them to
 * DailyChallenge. BuildCalendar adds that component to the page; BuildMonth returns the Calendar
 * for it, while BuildChestBar and BuildButtons store their parts in it directly. ReadingX mirrors
 * the places that depend on the reading direction.
 */
#include "scenes/daily/CalendarPopup.h"

#include "core/device/AudioManager.h"
#include "core/language/ArabicText.h"
#include "engine/Resources.h"
#include "modes/daily/calendar/CalendarAnim.h"
#include "modes/daily/calendar/DailyChallengeAdbox.h"
#include "modes/daily/calendar/MonthlyBox.h"
#include "scenes/kit/MilestoneChests.h"

namespace vx {
namespace {

constexpr Vec2 kCardSize{1000, 1480};
constexpr float kSheetWidth = 930;
constexpr float kSheetY = 190;
constexpr float kWeekdaysHeight = 60;
constexpr Vec2 kCell{130, 111};

constexpr float kBarY = -320;
constexpr float kBarLeft = -350;
constexpr float kBarWidth = 740;
constexpr Vec2 kButtonSize{600, 170};
constexpr float kButtonY = -585;

/// An Arabic reader takes the week, the chests and the bar's fill from the right.
float ReadingX(float x) { return ReadingDirection() * x; }

// With 7 columns, column 0 lies at -390, column 3 at 0 and column 6 at 390; from right to left the
// signs change.
float ColumnX(int column) { return ReadingX(kCell.x * static_cast<float>(column - Calendar::kColumns / 2)); }

// Draws the won stars first, then missing ones up to kMaxStars. The offset i - 1 centres a row of
// three.
ui::Node BuildStarRow(Object& parent, int won) {
  const ui::Node row = ui::Group(parent, "Stars");
  for (int i = 0; i < DailyHistory::kMaxStars; ++i) {
    ui::Picture(row, i < won ? "ui/star" : "daily/star-missing").Size(36, 36).At(34 * (i - 1), 0);
  }
  return row;
}

DayItem& BuildCell(Object& grid, int row, int column) {
  const ui::Node cell = ui::Group(grid, "Day").Size(kCell.x, kCell.y).With<Button>();
  // Row centres go down from beneath the weekday line: row 0 at -115.5, row 1 at -226.5.
  auto& day = cell.At(ColumnX(column), -kWeekdaysHeight - kCell.y * (row + 0.5f)).Add<DayItem>();
  day.type_pass = ui::Art("daily/day");
  day.type_today = ui::Art("daily/day-selected");
  day.typeImage = ui::Picture(cell, day.type_pass);
  day.hotspot_Anim_sprites = Resources::Get().LoadFrames("daily/today");
  // front() needs at least one loaded frame.
  day.ringImg = ui::Picture(cell, day.hotspot_Anim_sprites.front()).Hidden();
  day.dateNum = ui::Label(cell, "", 44, {100, 58}).At(0, 23);
  day.star_parent = ui::Group(cell, "StarRows").At(0, -21);
  // There is a row for each count from 0 up, so star_point needs kMaxStars + 1 places and the
  // count is the index.
  for (int won = 0; won <= DailyHistory::kMaxStars; ++won) day.star_point[won] = BuildStarRow(*day.star_parent, won);
  day.lock = ui::Picture(cell, "daily/day-locked").At(0, -22);
  return day;
}

Calendar& BuildMonth(Object& card) {
  const ui::Node sheet = ui::Picture(card, "ui/inset").Size(kSheetWidth, 0).At(0, kSheetY);
  const ui::Node grid = ui::Group(sheet, "Days");
  auto& calendar = sheet.Add<Calendar>();
  calendar.bg = sheet;
  calendar.trans_parent = grid;
  calendar.monthText = ui::Label(grid, "", 72, {700, 96}).At(0, 56);
  for (int column = 0; column < Calendar::kColumns; ++column) {
    ui::Label(grid, Text("Weekday" + std::to_string(column)), 38, {kCell.x - 4, 52}).At(ColumnX(column), -34);
  }
  // Cells are stored row by row, so a cell's index is row * kColumns + column.
  for (int row = 0; row < Calendar::kRows; ++row) {
    for (int column = 0; column < Calendar::kColumns; ++column)
      calendar.dayItemList.push_back(BuildCell(grid, row, column));
  }
  return calendar;
}

void BuildChestBar(Object& card, DailyChallenge& daily) {
  const auto [track, fill] = ui::ProgressBar(card, Tint::Green, kBarWidth);
  // Placed by its centre: -350 + 370 = 20, or -20 when mirrored.
  track.At(ReadingX(kBarLeft + kBarWidth / 2), kBarY);
  fill->scale.x = ReadingDirection();
  daily.progressImg = fill;
  const ui::Node total = ui::Group(card, "MonthTotal").At(ReadingX(kBarLeft - 42), kBarY);
  ui::Picture(total, "ui/star").Size(170, 170).At(0, 4);
  daily.monthlyTotal = ui::Heading(total, "", 54, {100, 72}, LipOf(Tint::Orange));

  for (int i = 0; i < DailyChallenge::kChests; ++i) {
    const int stars = DailyChallenge::reward_points[i];
    // A chest stands as far along the bar as its share of the last chest's stars: half of them
    // gives -350 + 370 = 20, and the last chest is at the bar's end, 390. kBarWidth is a float, so
    // the division keeps its fraction.
    const Vec2 place{ReadingX(kBarLeft + kBarWidth * stars / DailyChallenge::reward_points.back()), kBarY + 10};
    auto& chest = ui::MilestoneChests<MonthlyBox, DailyChallengeAdbox>(card, place, stars);
    ui::Picture(*chest.condition, "ui/star").Size(44, 44).At(-52, 0);
    // The star is a child of the label and moves with it, which brings the pair nearer the chest's
    // middle.
    chest.condition->position.x += 22;
    chest.index = chest.adBox->index = i;
    chest.adBox->SetReward(DailyChallenge::reward[i]);
    daily.boxs[i] = chest;
    daily.adboxes[i] = chest.adBox->object().Get<DailyChallengeAdbox>();
  }
}

void BuildButtons(Object& card, DailyChallenge& daily) {
  daily.startBtn = ui::Button(card, "StartDailyChallenge", Text("DailyStart"), Tint::Green, kButtonSize)
                       .At(0, kButtonY)
                       .OnTap(daily, &DailyChallenge::StartDailyChallenge);

  // Lies on the same spot as the start button, so showing both would lay one over the other.
  const ui::Node retry = ui::Slab(card, "Retry", Tint::Orange, kButtonSize);
  const ui::Node face = ui::Group(retry, "Face").At(0, ui::FaceOf(retry));
  ui::Heading(face, Text("DailyRetry"), 64, {320, 130}, LipOf(Tint::Orange)).Wrapped().At(-105, 0);
  ui::Coin(face, 84).At(110, 0);
  ui::Heading(face, std::to_string(DailyChallenge::price), 64, {110, 90}, LipOf(Tint::Orange)).At(208, 0);
  daily.retryBtn = retry.At(0, kButtonY).OnTap(daily, &DailyChallenge::Retry);

  daily.test = ui::IconButton(card, "Test_AddStar", "flask", Tint::Violet)
                   .At(-390, kButtonY)
                   .OnTap(daily, &DailyChallenge::Test_AddStar);
  // Sits near the card's upper right corner, at 470 and 720. Both handlers belong to the one tap.
  ui::CloseButton(card)
      .At(kCardSize.x / 2 - 30, kCardSize.y / 2 - 20)
      .OnTap(daily, &DailyChallenge::Close)
      .OnTap(daily, AudioManager::PlayClick);
}

}  // namespace

void BuildCalendar(Object& popups, const Theme& theme) {
  // It fades as a whole, so it brings its own dimming. That is wide enough to stay whole while it regrows after the
  // shop.
  const ui::Node page = ui::Group(popups, "DailyChallenge");
  ui::Veil(page, "Dimming", kBlack.WithAlpha(0.55f)).Scale(8);
  const ui::Node card = ui::Picture(page, "ui/card").Size(kCardSize.x, kCardSize.y).At(0, -45);
  ui::Ribbon(card, Text("DailyChallenge"), theme.ribbon, kCardSize.x - 140).At(0, kCardSize.y / 2);

  auto& daily = page.Add<DailyChallenge>();
  // The right side of an assignment runs first, so the month is built before CalendarAnim is
  // added, and both components refer to the same Calendar.
  daily.calendar = page.Add<CalendarAnim>().calendar = BuildMonth(card);
  BuildChestBar(card, daily);
  BuildButtons(card, daily);
}

}  // namespace vx
