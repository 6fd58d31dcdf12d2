// The plans for chests and prices, fixed once per run by the country of the mobile network.
#pragma once

#include <string>
#include <string_view>

#include "platform/RunLocal.h"

namespace vx {

struct CountryIsoStr {
  static constexpr const char* China = "cn";
  static constexpr const char* India = "in";
  static constexpr const char* Philippines = "ph";
  static constexpr const char* the_United_State = "us";
  static constexpr const char* South_Africa = "za";
  static constexpr const char* Nigeria = "ng";
  static constexpr const char* the_United_Kingdom = "gb";
  static constexpr const char* Pakistan = "pk";
  static constexpr const char* Jamaica = "jm";
  static constexpr const char* Ghana = "gh";
  static constexpr const char* Canada = "ca";
  static constexpr const char* defaultIso = "io";
};

class PolicyManager {
 public:
  static inline RunLocal<std::string> countryIso;
  static inline RunLocal<int> activityPlanID;
  static inline RunLocal<int> boxrewardPlanID;  ///< the level-pass chest; see CostTest
  static inline RunLocal<int> itempricePlanID;  ///< hint prices and the first chest, unless a price bucket is stored

  static void InitPolicy();
  static void SetPolicy(int activity, int box, int price);
  static bool isCountry(std::string_view code, std::string_view country);
};

}  // namespace vx
