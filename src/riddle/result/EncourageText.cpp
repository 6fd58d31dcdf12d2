/*
 * Looks a level's percentage up in a table and shows it, or empties the text and returns false if
 * there is none.
 */
#include "riddle/result/EncourageText.h"

#include "engine/Resources.h"
#include "platform/Files.h"
#include "platform/Strings.h"

namespace vx {

bool EncourageText::SetText(int level) {
  const std::optional<std::string> percentage = GetLevelPassData(level);
  text->text = percentage ? strings::Filled("You beat {0}% of the players!", {*percentage}) : "";
  return percentage.has_value();
}

std::optional<std::string> EncourageText::GetLevelPassData(int level) {
  const std::string table = files::Read(Resources::Get().FileOf("Encourage", ".csv")).value_or("");
  const std::vector<std::string> lines = strings::Split(table, '\n');
  if (level < 1 || level >= std::ssize(lines)) return std::nullopt;
  const std::vector<std::string> fields = strings::Split(lines[level], ',');
  return fields.size() > 1 ? std::optional(fields[1]) : std::nullopt;
}

}  // namespace vx
