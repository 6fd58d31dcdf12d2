// The preference store as the game uses it: class-wide, and with booleans. Absent keys read as 0, false or "".
#pragma once

#include <string>

namespace vx {

class MPlayerPrefs {
 public:
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);

  static int GetInt(const std::string& key);
  static void SetInt(const std::string& key, int value);
  /// Stores `initial` first when the key is absent.
  static int GetOrCreateInt(const std::string& key, int initial);
  static void AddInt(const std::string& key, int amount) { SetInt(key, SaturatedSum(GetInt(key), amount)); }
  /// Stops at the ends of the int range, so that a damaged counter never wraps round.
  static int SaturatedSum(int value, int amount);

  static float GetFloat(const std::string& key);
  static void SetFloat(const std::string& key, float value);

  static std::string GetString(const std::string& key);
  static void SetString(const std::string& key, std::string value);

  static bool GetBool(const std::string& key) { return GetInt(key) == 1; }
  static void SetBool(const std::string& key, bool flag) { SetInt(key, flag ? 1 : 0); }

  static std::string GetLanguage();
  static void SetLanguage(std::string name);
};

}  // namespace vx
