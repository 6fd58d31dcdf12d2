/*
 * Fills an Options from the command line, hands it to the caller's `run` and turns the outcome
 * into an exit status. The defaults are in place before the options are declared, so the help can
 * show them and parsing overwrites only what the user gives. The converters for the screen and the
 * date throw the parser's own error type, so a malformed value ends like an unknown option. The
 * option callbacks write through references into the Options, which must therefore outlive the
 * parsing.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

#include "platform/Strings.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

constexpr int kBadOptionStatus = 2;
constexpr int kShortestSide = 120;
constexpr int kLongestSide = 8192;

// An XDG_DATA_HOME that is set but empty counts as unset. Without HOME as well, the folder is
// relative to the working directory.
std::string DefaultDataDir() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "vextora";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/vextora";
}

/// Beside the program in the build folder; else where the install puts them.
std::string DefaultAssetsDir() {
  // With the error code, a link that cannot be read gives an empty path instead of an exception,
  // and "assets" is then looked for in the working directory.
  std::error_code ignored;
  const fs::path folder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
  const fs::path installed = (folder / VEXTORA_INSTALLED_ASSETS).lexically_normal();
  // The folder beside the program wins when both exist, and is also the answer when neither does.
  return !fs::exists(folder / "assets", ignored) && fs::exists(installed, ignored) ? installed : folder / "assets";
}

ScreenSize ParseScreen(const std::string& text) {
  const std::vector<std::string> sides = strings::Split(text, 'x');
  const ScreenSize size{strings::ToInt(sides.front()).value_or(0), strings::ToInt(sides.back()).value_or(0)};
  const auto isSound = [](int side) { return side >= kShortestSide && side <= kLongestSide; };
  // The number of sides is checked too: "1080" alone would give 1080 for both, and "1080x5x1920"
  // would pass on its two ends. A side that is no number has become 0, which is below the range.
  if (sides.size() != 2 || !isSound(size.width) || !isSound(size.height)) {
    throw CLI::ValidationError("--screen", fmt::format("expected WIDTHxHEIGHT, each from {} to {}, but got \"{}\"",
                                                       kShortestSide, kLongestSide, text));
  }
  return size;
}

DateTime ParseDate(const std::string& text) {
  if (const auto date = DateTime::Parse(text, "yyyy-MM-dd HH:mm:ss")) return *date;
  throw CLI::ValidationError("--date",
                             fmt::format("expected a date like \"2027-03-05 10:00:00\", but got \"{}\"", text));
}

void Declare(CLI::App& app, Program program, Options& options) {
  PlatformOptions& platform = options.platform;
  app.add_option("--data-dir", platform.dataDir, "Persistent data folder")->type_name("DIR")->capture_default_str();
  app.add_option("--assets", platform.assetsDir, "Packed resources")->type_name("DIR")->capture_default_str();
  app.add_option("--settings", platform.settingsFile, "Overrides single keys of settings.json")
      ->check(CLI::ExistingFile);
  app.add_option_function<std::string>(
         "--screen", [&platform](const std::string& text) { platform.screen = ParseScreen(text); },
         "The phone's screen in pixels (1080x1920)")
      ->type_name("WxH");
  app.add_flag("--test-mode", options.testMode, "Shows the test panels");
  // The options below exist for the driver alone. To the game, "--seed" is an unknown argument and
  // ends with status 2.
  if (program != Program::Driver) return;

  app.add_option_function<std::uint32_t>(
      "--seed", [&platform](std::uint32_t seed) { platform.seed = seed; }, "Makes every random draw repeatable");
  app.add_option_function<std::string>(
      "--date", [&platform](const std::string& text) { platform.simulatedDate = ParseDate(text); },
      "Where the simulated clock starts (now)");
}

}  // namespace

int RunProgram(Program program, int argc, const char* const* argv, const std::function<void(const Options&)>& run) {
  CLI::App app(program == Program::Game ? "Vextora, a word-quiz game. The mouse is the finger, Escape the back key."
                                        : "Runs Vextora without a window: one JSON command a line, one answer a line.",
               program == Program::Game ? "vextora" : "vextora-drive");
  // Must come before Declare, which captures the present values as the defaults shown in the help.
  Options options{{.dataDir = DefaultDataDir(), .assetsDir = DefaultAssetsDir()}};
  Declare(app, program, options);
  const auto fail = [&app](const std::exception& reason, int status) {
    fmt::print(stderr, "{}: {}\n", app.get_name(), reason.what());
    return status;
  };
  try {
    app.parse(argc, argv);
    // Inside the try block, so that a StartError thrown while the game is set up reaches the
    // handler below.
    run(options);
    return EXIT_SUCCESS;
  } catch (const CLI::Success& help) {
    // A request for help arrives as an exception as well. Success derives from ParseError, so it
    // has to be caught first, or asking for help would count as a bad option.
    return app.exit(help);
  } catch (const CLI::ParseError& error) {
    return fail(error, kBadOptionStatus);
  } catch (const StartError& error) {
    return fail(error, EXIT_FAILURE);
  }
}

}  // namespace vx
