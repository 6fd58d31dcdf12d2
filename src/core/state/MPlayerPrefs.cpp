/*
 * Hands the game's preference calls to the platform's store, which is fetched anew for each call,
 * so that no value is cached here.
 */
#include "core/state/MPlayerPrefs.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/state/PlayerKeyManager.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"

namespace vx {
namespace {

PreferenceStore& Store() { return Platform::Get().prefs(); }

}  // namespace

bool MPlayerPrefs::HasKey(const std::string& key) { return Store().Has(key); }

void MPlayerPrefs::DeleteKey(const std::string& key) { Store().Delete(key); }

int MPlayerPrefs::GetInt(const std::string& key) { return Store().GetInt(key); }

void MPlayerPrefs::SetInt(const std::string& key, int value) { Store().Set(key, value); }

// The sum is formed in 64 bits, where two ints cannot overflow, and only then clamped: 2147483640
// + 10 gives 2147483647.
int MPlayerPrefs::SaturatedSum(int value, int amount) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{value} + amount, Limits::min(), Limits::max()));
}

// A stored value wins over `initial`, even when it is 0, because the test is for the key and not
// for the value.
int MPlayerPrefs::GetOrCreateInt(const std::string& key, int initial) {
  if (!HasKey(key)) SetInt(key, initial);
  return GetInt(key);
}

float MPlayerPrefs::GetFloat(const std::string& key) { return Store().GetFloat(key); }

void MPlayerPrefs::SetFloat(const std::string& key, float value) { Store().Set(key, value); }

std::string MPlayerPrefs::GetString(const std::string& key) { return Store().GetString(key); }

void MPlayerPrefs::SetString(const std::string& key, std::string value) { Store().Set(key, std::move(value)); }

std::string MPlayerPrefs::GetLanguage() { return GetString(PlayerKeyManager::LANGUAGE); }

void MPlayerPrefs::SetLanguage(std::string name) { SetString(PlayerKeyManager::LANGUAGE, std::move(name)); }

}  // namespace vx
