// The base of every popup class:
//   class QuitPanel : public Popup<QuitPanel, PopupId::Quit> { ... };
// Added to an object, it publishes `single`, registers for the panel manager, sees to a Panel and hides the object.
#pragma once

#include <array>

#include "platform/RunLocal.h"
#include "shell/popups/Panel.h"
#include "shell/popups/PopupTable.h"

namespace vx {

class PopupBase : public Component {
 public:
  explicit PopupBase(PopupId id) : rules(RulesOf(id)) {}

  /// Empty when the scene has no such popup.
  static Ref<PopupBase> Find(PopupId id) { return (*registered_)[static_cast<int>(id)]; }

  const PopupRules& rules;

  Panel& panel() const { return *object().Get<Panel>(); }
  /// Makes this copy the one in use, where a scene holds several.
  virtual void Publish() { (*registered_)[static_cast<int>(rules.id)] = this; }
  /// Runs when the back key has closed it, in place of the callback that its close button passes.
  virtual void OnClosedByBackKey() {}

 private:
  void OnAttached() final;

  static inline RunLocal<std::array<Ref<PopupBase>, kPopupCount>> registered_;
};

template <class Self, PopupId kId>
class Popup : public PopupBase {
 public:
  static inline Ref<Self> single;

  Popup() : PopupBase(kId) {}

  void Publish() final {
    PopupBase::Publish();
    single = static_cast<Self*>(this);
  }
};

}  // namespace vx
