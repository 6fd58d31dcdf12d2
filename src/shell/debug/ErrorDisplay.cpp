#include "shell/debug/ErrorDisplay.h"

#include "engine/scene/Stage.h"
#include "platform/Log.h"

namespace vx {
namespace {

/// Far more than the overlay has room for. What comes later could never be seen, and would only slow the drawing.
constexpr std::size_t kMostBytes = 1000;

}  // namespace

void ErrorDisplay::OnShown() { Stage::Get().onLog.Join(*this, &ErrorDisplay::Collect); }

void ErrorDisplay::OnHidden() { Stage::Get().onLog.Leave(*this); }

void ErrorDisplay::OnLateFrame() {
  overlay->SetActive(Log);
  text->text = m_logs;
}

void ErrorDisplay::Collect(const LogLine& logged) {
  if (logged.text.find("FlurryAnalyticsReport") == std::string::npos || m_logs.size() > kMostBytes) return;
  m_logs += fmt::format("{} : {}\n", NameOf(logged.type), logged.text);
}

}  // namespace vx
