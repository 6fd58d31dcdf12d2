// The testers' overlays, which lie over every scene.
#pragma once

namespace vx {

class Object;

/// The log view, which hides itself outside test mode; in test mode also the report text and the frame rate.
Object& BuildDebugOverlays(Object& root);

}  // namespace vx
