#include <gmock/gmock.h>

#include "platform/JavaBridge.h"
#include "platform/TimeSource.h"

namespace vx {
namespace {

using namespace testing;

class JavaBridgeTest : public Test {
 protected:
  JavaBridgeTest() {
    const auto newView = [](const std::string& name) {
      // Two methods share the name "show" and are told apart by their number of arguments. The
      // name is captured by value because the object outlives this call.
      return JavaObject(
          "View",
          {{"show", [name] { return name; }},
           {"show", [](bool animated) { return animated ? "slides" : "jumps"; }},
           {"load", [](const JavaObject& listener) { listener.Call("onPaid", nullptr, 0.5, std::int64_t{7}); }}});
    };
    java.Define("View",
                {{JavaClass::kConstructor, newView},
                 {"count", [](const JavaArgs& args) { return static_cast<int>(args.size()); }},
                 {"same", [](const JavaValue& value) { return value; }}},
                {{"HEIGHT", 150}});
  }

  // Must stay above the bridge, which is constructed from it.
  TimeSource time{DateTime()};
  JavaBridge java{time};
};

TEST_F(JavaBridgeTest, CallsCarryTheirValuesBothWays) {
  const JavaClass viewClass = java.Class("View");
  const JavaObject view = java.New("View", "banner");
  EXPECT_EQ(view.Call<std::string>("show"), "banner");
  EXPECT_EQ(view.Call<std::string>("show", true), "slides");
  EXPECT_EQ(viewClass.GetStatic<int>("HEIGHT"), 150);
  // A function that takes JavaArgs receives the whole list, so arguments of mixed types are
  // counted as 3.
  EXPECT_EQ(viewClass.CallStatic<int>("count", 1, "two", 3.0f), 3);
  EXPECT_EQ(viewClass.CallStatic<JavaObject>("same", view), view);
  EXPECT_TRUE(viewClass.CallStatic<JavaValue>("same", JavaObject()).IsNull());
  // A Java null reads as an empty string when a string is asked for.
  EXPECT_EQ(viewClass.CallStatic<std::string>("same", nullptr), "");

  MockFunction<void(JavaObject, double, std::int64_t)> onPaid;
  // The nullptr passed by "load" arrives as an empty JavaObject.
  EXPECT_CALL(onPaid, Call(JavaObject(), 0.5, 7));
  view.Call("load", JavaObject("Listener", {{"onPaid", onPaid.AsStdFunction()}}));
}

TEST_F(JavaBridgeTest, AMistakeThrowsAndSaysWhatItWas) {
  const JavaObject view = java.New("View", "banner");
  // The overload is found by count before types are checked: two arguments match no "show", while
  // a single int finds the boolean one and then fails to convert.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { java.Class("Missing"); }, "no Java class Missing"},
      {[&] { java.Class("View").GetStatic<int>("WIDTH"); }, "no static field WIDTH"},
      {[&] { view.Call("hide"); }, "no method hide"},
      {[&] { view.Call("show", true, true); }, "no method show with 2"},
      {[&] { view.Call("show", 1); }, "Expected a Java boolean but got int"},
      {[&] { view.Call("show", nullptr); }, "Expected a Java boolean but got null"},
      {[&] { view.Call<int>("show"); }, "Expected a Java int but got String"},
      {[&] { java.CurrentActivity().Call("finish"); }, "null Java object"},
  };
  for (const auto& [mistake, message] : cases) EXPECT_THAT(mistake, ThrowsMessage<JavaException>(HasSubstr(message)));
}

}  // namespace
}  // namespace vx
