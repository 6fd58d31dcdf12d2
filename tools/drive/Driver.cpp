/*
 * Turns a line of JSON into one call on the harness, and the outcome into one line of JSON. Answer
 * parses the line, finds its command in kCommands, checks that the game has started if need be and
 * that the number of arguments fits, then calls the command's function, which fills in the answer
 * if it has something to tell. Argument helpers throw BadArguments, which becomes a usage message,
 * and Drive turns that and other exceptions into an error object, so the session goes on after a
 * bad line.
 */
#include "drive/Driver.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/TypeName.h"
#include "platform/PreferenceStore.h"

namespace vx {
namespace {

using Json = nlohmann::ordered_json;

// Bounds coordinates and seconds. The longest wait is thus 600 million frames, which fits easily
// in the integer that Harness::Wait counts with.
constexpr double kLargestNumber = 1e7;

/// Thrown by a command whose arguments do not fit its usage.
struct BadArguments {};

void Require(bool condition) {
  if (!condition) throw BadArguments{};
}

// Indexing a const JSON array past its end is undefined, so the helpers here rely on Answer having
// checked the length first.
double NumberAt(const Json& line, int index) {
  Require(line[index].is_number() && std::abs(line[index].get<double>()) <= kLargestNumber);
  return line[index];
}

Vec2 PointAt(const Json& line, int index) { return Vec2(NumberAt(line, index), NumberAt(line, index + 1)); }

std::string TextAt(const Json& line, int index) {
  Require(line[index].is_string());
  return line[index];
}

void Set(Harness& harness, const Json& line, Json&) {
  PreferenceStore& prefs = harness.game.platform.prefs();
  const std::string key = TextAt(line, 1);
  const Json& value = line[2];
  if (value.is_null()) {
    prefs.Delete(key);
  } else if (value.is_boolean()) {
    // Kept as an integer, so a preference set to true is read back by "get" as 1.
    prefs.Set(key, value.get<bool>() ? 1 : 0);
  } else if (value.is_number_integer()) {
    // Narrowing changes a number that does not fit: 3000000000 becomes -1294967296, no longer
    // equals value, and is refused.
    Require(value == value.get<int>());
    prefs.Set(key, value.get<int>());
  } else if (value.is_number_float()) {
    // Converting a double beyond the range of float is undefined, so 1e39 has to be refused before
    // the conversion below.
    Require(std::abs(value.get<double>()) <= std::numeric_limits<float>::max());
    prefs.Set(key, value.get<float>());
  } else {
    // Arrays and objects end up here too, and TextAt refuses them.
    prefs.Set(key, TextAt(line, 2));
  }
}

void Get(Harness& harness, const Json& line, Json& answer) {
  const auto value = harness.game.platform.prefs().Find(TextAt(line, 1));
  // An absent key gives a null value rather than an error, which mirrors "set", where null deletes
  // the key.
  answer["value"] = value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json();
}

void Start(Harness& harness, const Json&, Json&) {
  if (harness.HasStarted()) throw std::runtime_error("the game has started already");
  harness.Start();
}

void Wait(Harness& harness, const Json& line, Json&) {
  // NumberAt bounds only the magnitude, so negative times need their own check. Zero passes and
  // runs no frame.
  Require(NumberAt(line, 1) >= 0);
  harness.Wait(NumberAt(line, 1));
}

void Tap(Harness& harness, const Json& line, Json&) { harness.Tap(PointAt(line, 1)); }

void Drag(Harness& harness, const Json& line, Json&) { harness.Drag(PointAt(line, 1), PointAt(line, 3)); }

void Back(Harness& harness, const Json&, Json&) { harness.Send(KeyEvent{Key::Back}); }

void Type(Harness& harness, const Json& line, Json&) { harness.Type(TextAt(line, 1)); }

void Focus(Harness& harness, const Json& line, Json&) {
  Require(line[1].is_boolean());
  harness.Send(FocusEvent{line[1]});
}

void Screen(Harness& harness, const Json&, Json& answer) {
  answer = {{"scene", harness.game.stage.sceneName()}, {"popups", harness.Popups()}, {"items", Json::array()}};
  for (const auto& [object, text, pixels, tappable] : harness.Items()) {
    std::vector<std::string> classes;
    for (const auto& component : object->components()) classes.push_back(NameOf(typeid(*component)));
    const std::vector rect{std::lround(pixels.min.x), std::lround(pixels.min.y), std::lround(pixels.Size().x),
                           std::lround(pixels.Size().y)};
    answer["items"].push_back(
        {{"name", object->name}, {"classes", classes}, {"text", text}, {"rect", rect}, {"tappable", tappable}});
  }
}

void Shot(Harness& harness, const Json& line, Json&) { harness.Shot(TextAt(line, 1)); }

struct Command {
  std::string_view name;
  std::string_view arguments;  // as they follow the name in the usage line
  void (*run)(Harness&, const Json& line, Json& answer);
  bool needsStart = true;
};

// Only the first three work before the start, so preferences can be put in place for the game to
// find when it starts.
constexpr Command kCommands[]{
    {"set", ", key, value", Set, false},
    {"get", ", key", Get, false},
    {"start", "", Start, false},
    {"wait", ", seconds", Wait},
    {"tap", ", x, y", Tap},
    {"drag", ", x1, y1, x2, y2", Drag},
    {"back", "", Back},
    {"type", ", text", Type},
    {"focus", ", true or false", Focus},
    {"screen", "", Screen},
    {"shot", ", file", Shot},
};

Json Answer(Harness& harness, const std::string& text) {
  // With exceptions off, malformed text yields a discarded value, which is not an array and so
  // gets the message below.
  const Json line = Json::parse(text, nullptr, false);
  if (!line.is_array() || line.empty() || !line[0].is_string()) {
    throw std::runtime_error("expected a JSON array that begins with a command, such as [\"wait\", 1]");
  }
  const std::string name = line[0];
  const Command* command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) throw std::runtime_error(fmt::format("there is no command \"{}\"", name));
  if (command->needsStart && !harness.HasStarted())
    throw std::runtime_error("the game has not started: send [\"start\"]");

  Json answer = Json::object();
  try {
    // Every argument in the usage text begins with a comma, so the commas give the count: "drag"
    // has four and needs a line of five elements. An argument description must therefore hold no
    // comma of its own.
    Require(std::ssize(line) == 1 + std::ranges::count(command->arguments, ','));
    command->run(harness, line, answer);
  } catch (const BadArguments&) {
    throw std::runtime_error(fmt::format("usage: [\"{}\"{}]", name, command->arguments));
  }
  if (harness.game.stage.IsQuitting()) answer["quit"] = true;
  return answer;
}

}  // namespace

std::string Drive(Harness& harness, const std::string& line) {
  Json answer;
  try {
    answer = Answer(harness, line);
  } catch (const std::exception& error) {
    answer = {{"error", error.what()}};
  }
  // Invalid UTF-8 in a text is replaced, since the default handler would throw here, outside the
  // try block.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace vx
