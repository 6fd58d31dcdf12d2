// Prints the analytics reports over the game, for testers.
#pragma once

#include <string>

#include "engine/ui/Label.h"

namespace vx {

struct LogLine;

class ErrorDisplay : public Component {
 public:
  bool Log = false;  ///< whether the overlay is drawn; it collects either way
  Ref<Object> overlay;
  Ref<Label> text;

  void Clear() { m_logs.clear(); }

 private:
  void OnCreated() override { object().KeepAcrossScenes(); }
  void OnShown() override;
  void OnHidden() override;
  void OnLateFrame() override;
  void Collect(const LogLine& logged);

  std::string m_logs;
};

}  // namespace vx
