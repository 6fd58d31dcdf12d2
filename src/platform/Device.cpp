#include "platform/Device.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <string_view>
#include <utility>

namespace vx {
namespace {

constexpr std::pair<std::string_view, const char*> kLanguages[] = {
    {"ar", "Arabic"},    {"cs", "Czech"},     {"da", "Danish"}, {"de", "German"},     {"en", "English"},
    {"es", "Spanish"},   {"fi", "Finnish"},   {"fr", "French"}, {"hi", "Hindi"},      {"hu", "Hungarian"},
    {"it", "Italian"},   {"ja", "Japanese"},  {"ko", "Korean"}, {"nb", "Norwegian"},  {"nl", "Dutch"},
    {"nn", "Norwegian"}, {"no", "Norwegian"}, {"pl", "Polish"}, {"pt", "Portuguese"}, {"ru", "Russian"},
    {"sv", "Swedish"},   {"th", "Thai"},
};

/// Read from the environment, so that it works for a locale that is not installed.
std::string MessageLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return value;
  }
  return "C";
}

}  // namespace

Device Device::Detect(ScreenSize screen) {
  utsname system{};
  uname(&system);
  return {.screen = screen,
          .systemLanguage = LanguageOfLocale(MessageLocale()),
          .operatingSystem = std::string(system.sysname) + " " + system.release,
          .model = std::string("Desktop ") + system.machine,
          .appVersion = VEXTORA_VERSION};
}

std::string Device::LanguageOfLocale(const std::string& locale) {
  const std::string code = locale.substr(0, locale.find_first_of("_-.@"));
  for (const auto& [known, name] : kLanguages) {
    if (known == code) return name;
  }
  return "Unknown";
}

}  // namespace vx
