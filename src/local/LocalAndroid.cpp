/*
 * Builds Java objects whose methods are lambdas over the settings, and gives them to the bridge.
 * The game starts from the current activity, asks it for a system service or the package manager,
 * and calls methods on what it gets. Most answers are read from the settings at each call, so a
 * changed setting shows at the next one. The lambdas hold the settings and the bridge by
 * reference, so both must outlive these objects.
 */
#include "local/LocalAndroid.h"

#include <algorithm>

#include "platform/JavaBridge.h"
#include "platform/Settings.h"

namespace vx {
namespace {

// These names serve both as the constants of Context and as the keys in getSystemService, which
// must match.
constexpr const char* kTelephonyService = "phone";
constexpr const char* kConnectivityService = "connectivity";
constexpr const char* kConnectivityManager = "android.net.ConnectivityManager";

JavaObject Telephony(const Settings& settings) {
  const auto country = [&settings] { return settings.GetString("country"); };
  return {"android.telephony.TelephonyManager", {{"getNetworkCountryIso", country}}};
}

JavaObject Connectivity(const Settings& settings) {
  const auto activeNetwork = [&settings] {
    // Without a network there is no info object at all, as on Android, so callers must check for
    // null before they ask isConnected.
    if (!settings.GetBool("local.network_connected", true)) return JavaObject();
    return JavaObject("android.net.NetworkInfo", {{"isConnected", [] { return true; }}});
  };
  return {kConnectivityManager, {{"getActiveNetworkInfo", activeNetwork}}};
}

JavaObject PackageManager(const Settings& settings) {
  const auto packageInfo = [&settings](const std::string& package, int /*flags*/) {
    if (std::ranges::count(settings.GetStrings("local.installed_apps"), package) == 0) {
      // A package that is not listed is reported by an exception, as on Android, not by a null
      // result.
      throw JavaException("NameNotFoundException: " + package);
    }
    return JavaObject("android.content.pm.PackageInfo", {});
  };
  return {"android.content.pm.PackageManager", {{"getPackageInfo", packageInfo}}};
}

JavaObject Activity(const Settings& settings) {
  const auto systemService = [&settings](const std::string& name) {
    if (name == kTelephonyService) return Telephony(settings);
    if (name == kConnectivityService) return Connectivity(settings);
    // A service of another name gives a null object.
    return JavaObject();
  };
  return {
      "android.app.Activity",
      {{"getSystemService", systemService}, {"getPackageManager", [&settings] { return PackageManager(settings); }}}};
}

/// What `Class.forName` gives.
JavaObject ClassObject(const JavaClass& type) {
  // The name is copied because the lambda outlives the reference to the class. As in Java, null
  // passes any cast; otherwise the class name must be exactly the same, so a cast to a base class
  // throws.
  const auto cast = [name = type.Name()](const JavaObject& object) {
    if (object && object.ClassName() != name) throw JavaException("Cannot cast " + object.ClassName() + " to " + name);
    return object;
  };
  return {"java.lang.Class", {{"cast", cast}}};
}

}  // namespace

void InstallLocalAndroid(JavaBridge& java, const Settings& settings) {
  java.SetCurrentActivity(Activity(settings));
  java.Define("android.content.Context", {},
              {{"TELEPHONY_SERVICE", kTelephonyService}, {"CONNECTIVITY_SERVICE", kConnectivityService}});
  java.Define(kConnectivityManager, {});
  java.Define("java.lang.Class",
              {{"forName", [&java](const std::string& name) { return ClassObject(java.Class(name)); }}});
  java.Define("com.facebook.appevents.AppEventsConstants", {},
              {{"EVENT_NAME_AD_IMPRESSION", "AdImpression"},
               {"EVENT_NAME_AD_CLICK", "AdClick"},
               {"EVENT_PARAM_AD_TYPE", "ad_type"}});
}

}  // namespace vx
