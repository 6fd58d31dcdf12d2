/*
 * Looks the player's country up in a fixed table and stores three plan numbers for the rest of the
 * run. InitPolicy keeps the country code, takes the first matching row and hands its numbers to
 * SetPolicy, which writes and logs them.
 */
#include "analytics/PolicyManager.h"

#include "core/state/GameData.h"
#include "platform/Log.h"
#include "platform/Strings.h"

namespace vx {
namespace {

// A row that gives only the country means activity 1, box 0 and price 0.
struct CountryPlan {
  const char* country;
  int activity = 1;
  int box = 0;
  int price = 0;
};

constexpr CountryPlan kPlans[] = {
    {.country = CountryIsoStr::Philippines, .box = 1},
    {CountryIsoStr::India},
    {CountryIsoStr::the_United_State},
    {CountryIsoStr::South_Africa},
    {CountryIsoStr::Nigeria},
    {CountryIsoStr::the_United_Kingdom},
    {CountryIsoStr::Pakistan},
    {CountryIsoStr::Jamaica},
    {CountryIsoStr::Ghana},
    {CountryIsoStr::Canada},
};

}  // namespace

void PolicyManager::InitPolicy() {
  countryIso = GameData::GetISOCountryCode();
  for (const CountryPlan& plan : kPlans) {
    if (isCountry(*countryIso, plan.country)) return SetPolicy(plan.activity, plan.box, plan.price);
  }
  // A country outside the table gets 0 for all three, so it differs from a listed one at least in
  // its activity plan.
  SetPolicy(0, 0, 0);
}

void PolicyManager::SetPolicy(int activity, int box, int price) {
  activityPlanID = activity;
  boxrewardPlanID = box;
  itempricePlanID = price;
  Log::Info("Act: {}, box: {}, price: {}", activity, box, price);
}

bool PolicyManager::isCountry(std::string_view code, std::string_view country) {
  return strings::EqualIgnoringCase(code, country);
}

}  // namespace vx
