/*
 * Checks, row by row, which of three locale environment variables decides the language that device
 * detection reports.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Device.h"

namespace vx {
namespace {

TEST(Device, TheLanguageComesFromTheFirstLocaleVariableThatIsSet) {
  const struct {
    const char *all, *messages, *lang, *language;
  } cases[] = {
      {"", "", "de_DE.UTF-8", "German"},
      {"", "nn_NO", "de_DE.UTF-8", "Norwegian"},
      {"fr@euro", "nb_NO", "de_DE.UTF-8", "French"},
      {"", "", "fil_PH", "Unknown"},
      {"", "", "C.UTF-8", "Unknown"},
      {"", "", "", "Unknown"},
  };
  // The variables rank in the order of the columns: in the third row fr@euro gives French although
  // the other two name Norwegian and German.
  for (const auto& [all, messages, lang, language] : cases) {
    setenv("LC_ALL", all, 1);
    setenv("LC_MESSAGES", messages, 1);
    setenv("LANG", lang, 1);
    EXPECT_EQ(Device::Detect({}).systemLanguage, language) << all << "," << messages << "," << lang;
  }
}

}  // namespace
}  // namespace vx
