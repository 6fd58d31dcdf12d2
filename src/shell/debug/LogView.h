// A scrolling panel of the analytics lines in the log, with a button that folds it away. Only in test mode.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Label.h"

namespace vx {

struct LogLine;

class LogView : public Component {
 public:
  static inline Ref<LogView> _instance;

  Ref<Label> button;  ///< the label of the button that folds it
  Ref<Object> panel;
  Ref<Object> Content;  ///< the scrolled area, with its pivot at the top left
  Ref<Label> Message;   ///< a child of `Content`

  void OnShowButtonClick();
  void HidePanel();
  void Clear();

 private:
  void OnCreated() override { BecomeRunLong(_instance); }
  void OnStarted() override;
  void OnLateFrame() override;
  void Collect(const LogLine& logged);
  void ResetContentSize();
  float HeightOfLines() const;

  std::vector<std::string> m_logs;
  bool isShowing = false;
};

}  // namespace vx
