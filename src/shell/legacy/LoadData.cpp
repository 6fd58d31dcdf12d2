/*
 * Reads the word packages from an XML file when created and writes them back on Save. Both use a
 * WordData root with packages, levels and each level's Word and Key. Loading goes by order and
 * ignores the names of packages and levels, while Save numbers them afresh from 1.
 */
#include "shell/legacy/LoadData.h"

#include <pugixml.hpp>

#include <sstream>

#include "platform/Files.h"
#include "platform/Log.h"

namespace vx {
namespace {

/// Adds "Level-1", "Level-2" and so on.
pugi::xml_node AppendNumbered(pugi::xml_node parent, const std::string& prefix) {
  // The children are counted before the new one is added, so the first gets 0 + 1.
  return parent.append_child((prefix + std::to_string(std::distance(parent.begin(), parent.end()) + 1)).c_str());
}

}  // namespace

void LoadData::OnCreated() {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_file(filePath.c_str());
  // A missing file is only noted, while one that can't be parsed is an error; either way
  // `packages` gets nothing.
  if (result.status == pugi::status_file_not_found) return Log::Info("文件不存在");  // "no such file"
  if (!result) return Log::Error("{}: {}", filePath, result.description());
  for (const pugi::xml_node package : document.child("WordData")) {
    std::vector<Level>& levels = packages.emplace_back();
    // child_value gives an empty string for a missing child, so an incomplete level still keeps
    // its place in the order.
    for (const pugi::xml_node level : package) levels.push_back({level.child_value("Word"), level.child_value("Key")});
  }
}

bool LoadData::Save() const {
  pugi::xml_document document;
  const pugi::xml_node root = document.append_child("WordData");
  for (const std::vector<Level>& levels : packages) {
    const pugi::xml_node package = AppendNumbered(root, "Package-");
    for (const auto& [word, key] : levels) {
      pugi::xml_node level = AppendNumbered(package, "Level-");
      level.append_child("Word").text() = word.c_str();
      level.append_child("Key").text() = key.c_str();
    }
  }
  std::ostringstream text;
  document.save(text);
  return files::Write(filePath, text.str());
}

}  // namespace vx
