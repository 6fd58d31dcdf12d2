// Shows a native advert in its object. No scene carries one while `USENATIVE` is off.
#pragma once

#include "services/ads/kit/native/AdChoices.h"
#include "services/ads/kit/native/NativeAdContainer.h"

namespace vx {

class UniNativeAdObject : public NativeAdContainer {
 public:
  // Each may be missing.
  Ref<Object> media;
  Ref<Object> icon;
  Ref<Label> headline;
  Ref<Label> callToAction;
  Ref<AdChoices> adChoices;

  /// A null advert changes nothing.
  void Show(JavaObject advert);

 private:
  void Register(const char* role, const Object& view) const;
  void Fill(const char* role, const Ref<Label>& label, const std::string& text) const;
};

}  // namespace vx
