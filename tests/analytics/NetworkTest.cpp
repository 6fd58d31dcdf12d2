/*
 * Runs the connection checks and timed requests against a small web server on this machine. One
 * page answers, another holds its request open until the test ends, and the address goes in
 * through the settings or straight into the request. AwaitAnswer waits for the client to finish
 * and then steps the stage once, so that the result can reach its routine.
 */
#include <future>

#include "analytics/AnalyticsTest.h"
#include "analytics/UnityWebUtil.h"
#include "analytics/reporters/FlurryNetwork.h"
#include "platform/HttpClient.h"
#include "platform/JavaBridge.h"
#include "support/Listening.h"

namespace vx {
namespace {

class Network : public AnalyticsTest {
 protected:
  Network() {
    server.Get("/page", [](const auto&, httplib::Response& response) { response.set_content("hello", "text/plain"); });
    server.Get("/silent", [ended = testEnded.get_future().share()](const auto&, httplib::Response&) { ended.wait(); });
    listening.emplace(server);
  }
  // Lets a waiting /silent handler return before the members are destroyed; otherwise it would
  // block its server thread for good.
  ~Network() override { testEnded.set_value(); }

  std::string Url(const std::string& path) const { return fmt::format("http://127.0.0.1:{}{}", listening->port, path); }

  void Ping(const std::string& url) {
    RestartWith(fmt::format(R"({{"reachability_url": "{}"}})", url));
    Spawn<FlurryNetwork>().PingGoogle();
  }
  void AwaitAnswer() {
    while (platform->http().Busy()) std::this_thread::yield();
    Step();
  }

  std::promise<void> testEnded;
  httplib::Server server;
  std::optional<Listening> listening;
};

TEST_F(Network, TheConnectionIsOnOnlyWhenAndroidSaysSo) {
  Spawn<FlurryNetwork>().NetworkConnect();
  EXPECT_THAT(Sent(), ElementsAre("NetworkConnect state=on"));

  // Without the Java side the answer is no connection and one log line, not a crash.
  platform->java().Clear();
  EXPECT_FALSE(FlurryNetwork::IsInternetAvailable());
  EXPECT_EQ(log.Count("null Java object"), 1);

  RestartWith(R"({"local": {"network_connected": false}})");
  Spawn<FlurryNetwork>().NetworkConnect();
  EXPECT_THAT(Sent(), ElementsAre("NetworkConnect state=off"));
}

TEST_F(Network, ItIsUsableOnlyWhenThePageAnswers) {
  const std::pair<std::string, std::string> cases[] = {{Url("/page"), "on"}, {Url("/missing"), "off"}, {"", "off"}};
  for (const auto& [url, state] : cases) {
    Ping(url);
    AwaitAnswer();
    EXPECT_THAT(Sent(), ElementsAre("NetworkUseable state=" + state)) << url;
  }
}

// The waits add up to 30.1 seconds, with silence still expected at 29.9.
TEST_F(Network, ASilentPageIsGivenUpAfterThirtySeconds) {
  Ping(Url("/silent"));
  Wait(29.9f);
  EXPECT_THAT(Sent(), IsEmpty());
  Wait(0.2f);
  EXPECT_THAT(Sent(), ElementsAre("NetworkUseable state=off"));
  EXPECT_FALSE(platform->http().Busy());
}

TEST_F(Network, ATimedRequestHandsOverItsBodyAndEndsSilentlyWithItsOwner) {
  Texts bodies;
  const auto note = [&](bool, const HttpRequest& request) { bodies.push_back(request.Body()); };
  auto& owner = Spawn<Component>();
  owner.StartRoutine(UnityWebUtil::DoServerRequest(Url("/page"), note));
  AwaitAnswer();
  owner.StartRoutine(PushUtil::UnityWebRequestUtil::DoHttpRequest(Url("/silent"), note));
  // The request is still open here. Destroying its owner has to end it without calling note, so
  // "hello" remains the sole body.
  owner.object().Destroy();
  Wait(5);
  EXPECT_THAT(bodies, ElementsAre("hello"));
  EXPECT_FALSE(platform->http().Busy());
}

}  // namespace
}  // namespace vx
