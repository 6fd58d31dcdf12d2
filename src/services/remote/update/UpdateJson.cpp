/*
 * Parses the update notice and tells whether an entry applies to a country and version. The
 * constructor runs ReadNotice through the shared parser; UpdatePanel then calls Matches on the
 * entries in turn.
 */
#include "services/remote/update/UpdateJson.h"

#include <algorithm>

#include "platform/Strings.h"
#include "services/remote/ServerJson.h"

namespace vx {
namespace {

using namespace server_json;

constexpr std::size_t kMostEntries = 500;

// Whole pieces are compared, so "929,930" lists 930 but not 93.
bool Lists(const std::string& list, const std::string& wanted) {
  return std::ranges::count(strings::Split(list, ','), wanted) > 0;
}

UpdateItem ReadItem(const Json& json) {
  UpdateItem item;
  Read(json, "RemindTimes", item.RemindTimes);
  Read(json, "Country", item.Country);
  Read(json, "RemindVersion", item.RemindVersion);
  return item;
}

Update ReadNotice(const Json& json) {
  const Json& record = Member(json, "Update");
  Update update{ReadList(record, "Type", kMostEntries, ReadItem)};
  Read(record, "NewAppID", update.NewAppID);
  Require(ContentServer::IsPackageId(update.NewAppID), "bad package id", update.NewAppID);
  return update;
}

}  // namespace

// An empty Country fits everywhere, but an empty RemindVersion fits no version code.
bool UpdateItem::Matches(const std::string& country, const std::string& versionCode) const {
  return (Country.empty() || Lists(Country, country)) && Lists(RemindVersion, versionCode);
}

UpdateJson::UpdateJson(const std::string& text) : update(Parse(text, "update notice", ReadNotice)) {}

}  // namespace vx
