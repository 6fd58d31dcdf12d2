// The run-long keeper of the levels that an app update has changed, until each has been played again.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "platform/RunLocal.h"

namespace vx {

class LevelUpdating : public Component {
 public:
  /// Stands in place of the rating of a passed level that has changed.
  static constexpr int kUpdatedRating = -1;

  static inline Ref<LevelUpdating> single;
  /// Of the current language.
  static inline RunLocal<std::vector<int>> new_levels;

  /// The current language's list. The first start of a version works the lists of all languages out, from the
  /// resources "updating/NewLevel_<language>_<old version>_<new version>"; later it comes from the language's file.
  static std::vector<int> ReadUpdating();
  static void SaveList(const std::vector<int>& newlevel, const std::string& lang);
  static void RemoveLevel(int level);
  /// Marks the changed levels that the player has passed.
  static void SetUpdatedLevel();

  /// Whether page `pack` holds one of `levels` below the `highest` reached.
  static bool isPackageUpdated(int pack, const std::vector<int>& levels, int highest);
  static bool isPackageUpdated(int pack);

 private:
  void OnCreated() override;
  void OnStarted() override { SetUpdatedLevel(); }
};

}  // namespace vx
