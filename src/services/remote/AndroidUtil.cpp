#include "services/remote/AndroidUtil.h"

#include "platform/JavaBridge.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

namespace vx {
namespace {

constexpr int kGetActivities = 1;

std::string StoreAddress() { return Platform::Get().settings().GetString("store_url"); }

}  // namespace

JavaObject AndroidUtil::Activity() { return Platform::Get().java().CurrentActivity(); }

std::string AndroidUtil::OwnPackage() { return Platform::Get().settings().GetString("package_id"); }

bool AndroidUtil::IsPackageInstalled(const std::string& package) {
  if (Platform::Get().device.isEditor) return false;
  try {
    Activity().Call<JavaObject>("getPackageManager").Call<JavaObject>("getPackageInfo", package, kGetActivities);
    return true;
  } catch (const JavaException&) {
    return false;
  }
}

bool AndroidUtil::HasStore() { return !Platform::Get().device.isEditor && !StoreAddress().empty(); }

void AndroidUtil::JumpToGoolge(const std::string& package) {
  if (!HasStore()) return Log::Info("No store is set, so the page of {} stays closed", package);
  Platform::Get().openUrl(StoreAddress() + "?id=" + package);
}

}  // namespace vx
