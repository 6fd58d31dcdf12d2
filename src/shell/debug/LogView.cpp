/*
 * Collects marked log lines and draws the part of them that is scrolled into view. In test mode
 * OnStarted joins the stage's log, and Collect then stores lines whether or not the panel is
 * unfolded. The stored lines set the height of `Content`, while OnLateFrame works out from its
 * position which of them the label must hold.
 */
#include "shell/debug/LogView.h"

#include <algorithm>

#include "core/state/GameData.h"
#include "engine/scene/Stage.h"
#include "platform/Log.h"
#include "platform/Strings.h"

namespace vx {
namespace {

constexpr const char* kMarkers[]{"FlurryAnalyticsReport", "DebugMessage", "FBEvent"};

constexpr Vec2 kEmptySize{956, 390};
constexpr Vec2 kMargins{68, 40};
constexpr float kCharacterWidth = 20;
constexpr float kLineHeight = 50;
constexpr int kCharactersThatFit = 45;

}  // namespace

void LogView::OnStarted() {
  if (!GameData::TestMode) return object().SetActive(false);
  HidePanel();
  Stage::Get().onLog.Join(*this, &LogView::Collect);
}

void LogView::Collect(const LogLine& logged) {
  const auto isInLine = [&](const char* marker) { return logged.text.find(marker) != std::string::npos; };
  if (std::ranges::none_of(kMarkers, isInLine)) return;
  // A text of 60 characters makes the area 20 * 60 + 68 = 1268 wide; up to 45 characters leave the
  // width alone.
  if (const int length = strings::Length(logged.text); length > kCharactersThatFit) {
    Content->size.x = kCharacterWidth * static_cast<float>(length) + kMargins.x;
  }
  m_logs.push_back(fmt::format("{} : {}\n", NameOf(logged.type), logged.text));
  Content->size.y = HeightOfLines();
}

// The label holds only the lines in view: all of a long run's would make a picture too large to draw.
void LogView::OnLateFrame() {
  if (!isShowing) return;
  const Rect view = Content->parent()->LocalRect();
  const auto lineAt = [this](float y) {
    // Cut off at 0 before the cast, since a negative float has no defined value as an unsigned
    // integer.
    return static_cast<std::size_t>(std::max(0.0f, (Content->position.y - y - kMargins.y / 2) / kLineHeight));
  };
  const std::size_t end = std::min(m_logs.size(), lineAt(view.min.y) + 1);
  // Bounded by `end`, so that the count passed to subspan can't wrap below zero when the view lies
  // past the last line.
  const std::size_t first = std::min(end, lineAt(view.max.y));
  Message->text = strings::Join(std::span(m_logs).subspan(first, end - first));
  // Moves the label down by the height of the lines left out, so each line keeps its place in the
  // scrolled area.
  Message->object().position.y = -kMargins.y / 2 - kLineHeight * static_cast<float>(first);
}

void LogView::OnShowButtonClick() {
  if (isShowing) return HidePanel();
  panel->SetActive(true);
  isShowing = true;
  ResetContentSize();
  button->text = "收起";  // "fold"
}

void LogView::HidePanel() {
  panel->SetActive(false);
  isShowing = false;
  button->text = "展開";  // "unfold"; the game's fonts lack the simplified form, 展开
}

void LogView::Clear() {
  m_logs.clear();
  Message->text.clear();
  ResetContentSize();
}

// Seven lines need 7 * 50 + 40 = 390, exactly the least height; the eighth is the first to need
// more.
void LogView::ResetContentSize() { Content->size = {kEmptySize.x, std::max(kEmptySize.y, HeightOfLines())}; }

float LogView::HeightOfLines() const { return kLineHeight * static_cast<float>(m_logs.size()) + kMargins.y; }

}  // namespace vx
