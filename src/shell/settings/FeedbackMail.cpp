/*
 * Builds a mailto link whose body opens with ten line breaks for the player's message, followed by
 * the facts, one to a line.
 */
#include "shell/settings/FeedbackMail.h"

#include <fmt/core.h>

#include "platform/Strings.h"

namespace vx {
namespace {

// Already percent-encoded; encoding it again would turn the break into visible text.
constexpr const char* kLineBreak = "%0d%0a";
constexpr int kLinesToWriteOn = 10;

}  // namespace

std::string FeedbackMail::Link() const {
  using strings::PercentEncoded;
  // Device texts and the language are encoded, so that an ampersand in a model name cannot end the
  // body early.
  const std::string lines[]{
      "Please don't delete the important info below!",
      "System Vecsion:" + PercentEncoded(device.operatingSystem),
      "Model:" + PercentEncoded(device.model),
      fmt::format("Screen:{}X{}", device.screen.width, device.screen.height),
      "Language:" + PercentEncoded(language),
      fmt::format("PlayingLevel:{}", playingLevel),
      fmt::format("Level:{}", level),
      "App Version:" + PercentEncoded(device.appVersion),
  };
  std::string link = "mailto:" + address + "?subject=Vextora Contact&body=";
  for (int i = 0; i < kLinesToWriteOn; ++i) link += kLineBreak;
  for (const std::string& line : lines) link += line + kLineBreak;
  return link;
}

}  // namespace vx
