// What the game asks of Android about other apps.
#pragma once

#include <string>

namespace vx {

class JavaObject;

class AndroidUtil {
 public:
  static JavaObject Activity();
  /// The game's own package id.
  static std::string OwnPackage();
  /// Any failure of the question counts as no.
  static bool IsPackageInstalled(const std::string& package);

  /// Whether the settings name a store.
  static bool HasStore();
  /// Opens the app's page in the store.
  static void JumpToGoolge(const std::string& package);
};

}  // namespace vx
