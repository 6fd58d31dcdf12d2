#include "services/ads/kit/OvEventReporter.h"

#include "platform/JavaBridge.h"
#include "platform/Platform.h"

namespace vx {
namespace {

/// A Java map holds only objects.
JavaValue Boxed(const JavaBridge& java, const JavaValue& value) {
  if (value.Is<int>()) return java.New("java.lang.Integer", value);
  if (value.Is<std::int64_t>()) return java.New("java.lang.Long", value);
  if (value.Is<float>()) return java.New("java.lang.Float", value);
  if (value.Is<double>()) return java.New("java.lang.Double", value);
  if (value.Is<bool>()) return java.New("java.lang.Boolean", value);
  if (value.Is<JavaObject>()) return value.As<JavaObject>().Call<std::string>("toString");
  return value;
}

}  // namespace

void OvEventReporter::LogEvent(const std::string& label, const std::map<std::string, JavaValue>& parameters) {
  const JavaBridge& java = Platform::Get().java();
  const JavaObject map = java.New("java.util.HashMap");
  for (const auto& [key, value] : parameters) map.Call("put", key, Boxed(java, value));
  const auto reporter = java.Class("com.utility.ov.report.OvEventsReporter").CallStatic<JavaObject>("getInstance");
  reporter.Call("logEventInJsonType", label, map);
}

}  // namespace vx
