// Tells the attribution service of the level milestones, each once per install. Their tokens are settings.
#pragma once

#include <string>

namespace vx {

class AdjustEventReport {
 public:
  /// Takes every passed level.
  static void AdjustCheck(int level);
  /// The milestones that only go to the attribution service.
  static void AdjustCheck1(int level);
  /// The milestones that, on every pass, are also reported to analytics and restart the pass and advert counters.
  static void AdjustCheck2(int level);

  static void TrackEvent(const std::string& token);
  static bool IsHasReported(const std::string& token);
  static void SetReported(const std::string& token);
};

}  // namespace vx
