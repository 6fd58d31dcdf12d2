// Facts about the phone that the game runs on.
#pragma once

#include <string>

namespace vx {

struct ScreenSize {
  int width = 1080;
  int height = 1920;

  /// Height over width: 1.78 on a 9:16 phone.
  float Tallness() const { return static_cast<float>(height) / static_cast<float>(width); }
};

struct Device {
  ScreenSize screen;
  std::string systemLanguage;  ///< its English name, such as "German"
  std::string operatingSystem;
  std::string model;
  std::string appVersion;
  /// The development editor's branches sit behind this flag; the game always takes its on-device paths.
  bool isEditor = false;

  static Device Detect(ScreenSize screen);
  /// "de_DE.UTF-8" gives "German"; "C" and locales that are not known give "Unknown".
  static std::string LanguageOfLocale(const std::string& locale);
};

}  // namespace vx
