#include "engine/draw/LineBreaks.h"

#include <pango/pango.h>

#include "engine/Owned.h"

namespace vx {

std::vector<bool> AllowedLineStarts(const std::string& text) {
  const Owned<gchar, g_free> valid(g_utf8_make_valid(text.c_str(), -1));
  std::vector<PangoLogAttr> places(g_utf8_strlen(valid.get(), -1) + 1);
  pango_get_log_attrs(valid.get(), -1, -1, pango_language_from_string("en"), places.data(),
                      static_cast<int>(places.size()));
  std::vector<bool> allowed;
  allowed.reserve(places.size());
  for (const PangoLogAttr& place : places) allowed.push_back(place.is_line_break);
  return allowed;
}

}  // namespace vx
