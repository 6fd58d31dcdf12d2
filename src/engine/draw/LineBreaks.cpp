#include "engine/draw/LineBreaks.h"

#include <pango/pango.h>

#include "engine/Owned.h"

namespace vx {
namespace {

/// Pango's judgement of every place in the text, from before its first character to after its last.
std::vector<PangoLogAttr> PlacesIn(const char* valid, const std::string& language) {
  std::vector<PangoLogAttr> places(g_utf8_strlen(valid, -1) + 1);
  pango_get_log_attrs(valid, -1, -1, pango_language_from_string(language.empty() ? "en" : language.c_str()),
                      places.data(), static_cast<int>(places.size()));
  return places;
}

/// Unicode's extended clusters keep Thai and Lao sara am with the letter before it, as a reader does; Pango's cursor
/// positions, which are made for moving a caret, stop before it.
bool IsSaraAm(const char* at) {
  const gunichar character = g_utf8_get_char(at);
  return character == 0x0E33 || character == 0x0EB3;
}

}  // namespace

std::vector<bool> AllowedLineStarts(const std::string& text, const std::string& language) {
  const Owned<gchar, g_free> valid(g_utf8_make_valid(text.c_str(), -1));
  const std::vector<PangoLogAttr> places = PlacesIn(valid.get(), language);
  std::vector<bool> allowed;
  allowed.reserve(places.size());
  for (const PangoLogAttr& place : places) allowed.push_back(place.is_line_break);
  return allowed;
}

std::vector<std::string> Graphemes(std::string_view text) {
  const Owned<gchar, g_free> valid(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
  const std::vector<PangoLogAttr> places = PlacesIn(valid.get(), "");
  std::vector<std::string> clusters;
  const char* at = valid.get();
  for (std::size_t place = 0; place + 1 < places.size(); ++place, at = g_utf8_next_char(at)) {
    if (place == 0 || (places[place].is_cursor_position && !IsSaraAm(at))) clusters.emplace_back();
    clusters.back().append(at, static_cast<const char*>(g_utf8_next_char(at)));
  }
  return clusters;
}

}  // namespace vx
