/*
 * Maps a promotion state to its event name, logs it and passes it to FlurryMsg with the app's
 * package as the value.
 */
#include "analytics/reporters/FlurryReport.h"

#include "analytics/reporters/FlurryMsg.h"
#include "platform/Log.h"

namespace vx {
namespace {

const char* EventOf(PushState state) {
  switch (state) {
    case PushState::Show: return "PushShow";
    case PushState::Click: return "PushClick";
    case PushState::Installed: return "PushInstalled";
  }
  // Reached only by a value outside the three states, which would then be reported under an empty
  // name.
  return "";
}

}  // namespace

void FlurryReport::PushStateReport(PushState state, const std::string& package) {
  Log::Info("Flurry:PushState:{}:{}", EventOf(state), package);
  FlurryMsg::Report(EventOf(state), "pkg", package);
}

}  // namespace vx
