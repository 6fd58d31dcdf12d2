#include "services/ads/kit/native/UniNativeAdObject.h"

#include "engine/scene/Stage.h"
#include "platform/Log.h"

namespace vx {

void UniNativeAdObject::Show(JavaObject advert) {
  if (!advert) return;
  nativeAd.emplace(std::move(advert));
  Register("root", object());
  if (media) Register("media", *media);
  Fill("callToAction", callToAction, nativeAd->CallToAction);
  if (icon) Register("icon", *icon);
  Fill("headline", headline, nativeAd->Headline);
  if (adChoices) adChoices->SetAd(*nativeAd);
  Log::Info("Native ad loaded.");
}

void UniNativeAdObject::Register(const char* role, const Object& view) const {
  const Viewport& viewport = Stage::Get().viewport;
  const Rect area = view.CanvasPose().Bounds(view.LocalRect());
  // The screen's y runs downwards.
  nativeAd->RegisterView(
      role, {viewport.CanvasToScreen({area.min.x, area.max.y}), viewport.CanvasToScreen({area.max.x, area.min.y})});
}

void UniNativeAdObject::Fill(const char* role, const Ref<Label>& label, const std::string& text) const {
  if (!label) return;
  label->text = text;
  Register(role, label->object());
}

}  // namespace vx
