/*
 * Orders one picture for each flag recipe and joins the player names into one comma-separated
 * text.
 */
#include "pack/Ranking.h"

#include "pack/PicturePacker.h"
#include "platform/Strings.h"

namespace vx {
namespace {

constexpr PictureFormat kFlags{"flags", {96, 96}};

}  // namespace

PackedFiles PackRanking(Content& content, PicturePacker& pictures) {
  int flags = 0;
  content.ForEachLine("ranking/flags.txt", [&](const ContentLine& line) {
    // Pictures are named by position from 0, so a line put in between renumbers the flags after
    // it.
    pictures.Add({&kFlags, std::to_string(flags++), line.text}, line.place);
  });

  std::vector<std::string> names;
  content.ForEachLine("ranking/names.txt", [&](const ContentLine& line) {
    if (line.text.find(',') != std::string::npos) throw Refusal("a name cannot hold a comma");
    names.push_back(line.text);
  });
  return {{"username.txt", strings::Join(names, ",")}};
}

}  // namespace vx
