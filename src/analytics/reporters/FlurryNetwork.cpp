/*
 * Reports two separate facts as "on" or "off". NetworkConnect asks Android at once whether a
 * network is connected, while PingGoogle starts a routine that requests a page and passes the
 * outcome to NetworkUseable. A device can be connected and still fail the second test.
 */
#include "analytics/reporters/FlurryNetwork.h"

#include "analytics/UnityWebUtil.h"
#include "analytics/reporters/FlurryMsg.h"
#include "platform/JavaBridge.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

namespace vx {
namespace {

constexpr float kPingTimeout = 30;

void ReportState(const char* event, bool on) { FlurryMsg::Report(event, "state", on ? "on" : "off"); }

}  // namespace

void FlurryNetwork::NetworkConnect() { ReportState("NetworkConnect", IsInternetAvailable()); }
void FlurryNetwork::PingGoogle() { StartRoutine(&FlurryNetwork::WaitPingDone); }
void FlurryNetwork::NetworkUseable(bool on) { ReportState("NetworkUseable", on); }

Routine FlurryNetwork::WaitPingDone() {
  return UnityWebUtil::DoServerRequest(
      Platform::Get().settings().GetString("reachability_url"),
      [this](bool success, const HttpRequest&) { NetworkUseable(success); }, kPingTimeout);
}

bool FlurryNetwork::IsInternetAvailable() {
  Platform& platform = Platform::Get();
  // The editor counts as offline, and the check returns before it touches the Java bridge.
  if (platform.device.isEditor) return false;
  try {
    const auto service = platform.java().CurrentActivity().Call<JavaObject>("getSystemService", "connectivity");
    // Class.cast gives the service its real type, since getSystemService is declared to return a
    // plain Object.
    const auto manager = ClassForName("android.net.ConnectivityManager").Call<JavaObject>("cast", service);
    const auto network = manager.Call<JavaObject>("getActiveNetworkInfo");
    // Android returns null when no network is active, so the object is tested before the call on
    // it.
    return network && network.Call<bool>("isConnected");
  } catch (const JavaException& failure) {
    Log::Warning("{}", failure.what());
    // A Java failure on the way, including one from ClassForName, is logged and counts as offline,
    // so callers need no handler.
    return false;
  }
}

JavaObject FlurryNetwork::ClassForName(const std::string& className) {
  return Platform::Get().java().Class("java.lang.Class").CallStatic<JavaObject>("forName", className);
}

}  // namespace vx
