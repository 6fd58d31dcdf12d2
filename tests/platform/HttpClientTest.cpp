/*
 * Runs the HTTP client against a real server on the loopback address, so redirects, cut bodies,
 * timeouts and certificates take their true path. The fixture's constructor registers one route
 * for each kind of behaviour and then starts listening. The tests either poll a request until it
 * is done or hold it open to see who ends it. Beyond the result, they check whether the client
 * still counts itself busy.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <thread>

#include "platform/HttpClient.h"
#include "support/Listening.h"
#include "support/TempDir.h"

namespace vx {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;

// Members are destroyed in reverse order, so the client goes first, then the listener, then the
// server it refers to. Keep that order when adding members.
class HttpClientTest : public Test {
 protected:
  HttpClientTest() {
    server.Get("/bytes", [](const Request& request, Response& response) {
      response.set_content(std::string(std::stoul(request.get_param_value("count")), '\0'), "image/webp");
    });
    server.Get("/moved", [](const Request& request, Response& response) {
      response.set_redirect(request.get_param_value("to"));
    });
    server.Get("/loop", [](const Request&, Response& response) { response.set_redirect("/loop"); });
    // The handler holds its connection open until the test ends. It waits on a shared future
    // because several requests may wait on the same promise.
    server.Get("/silent", [ended = testEnded.get_future().share()](const Request&, Response&) { ended.wait(); });
    server.Get("/cut", [](const Request&, Response& response) {
      // Announces 100 bytes, sends 4 and gives up, so the client sees status 200 but an incomplete
      // body.
      response.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
        sink.write("half", 4);
        return false;
      });
    });
    listening.emplace(server);
  }
  // Runs before the members are destroyed and wakes the handlers that still wait in /silent, which
  // would otherwise block the server's shutdown.
  ~HttpClientTest() override { testEnded.set_value(); }

  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(listening->port) + path;
  }

  // Polls with no limit of its own, so it relies on the client's timeout to end a request that
  // gets no answer.
  HttpRequest Fetch(const std::string& url, double timeout = HttpClient::kDefaultTimeout) {
    HttpRequest request = client->Get(url, timeout);
    while (!request.IsDone()) std::this_thread::sleep_for(1ms);
    return request;
  }

  std::promise<void> testEnded;
  httplib::Server server;
  std::optional<Listening> listening;
  std::optional<HttpClient> client{std::in_place};
};

TEST_F(HttpClientTest, FetchesBytesThroughARedirectWhileAnotherRequestWaits) {
  const HttpRequest waiting = client->Get(Url("/silent"));
  // The server decodes %3F and %3D, so the redirect goes to /bytes?count=300000.
  const HttpRequest request = Fetch(Url("/moved?to=/bytes%3Fcount%3D300000"));
  EXPECT_TRUE(request.Succeeded()) << request.Error();
  EXPECT_EQ(request.Status(), 200);
  // Compared inside EXPECT_TRUE so that a failure does not print 300,000 bytes.
  EXPECT_TRUE(request.Body() == std::string(300'000, '\0'));
  EXPECT_FALSE(waiting.IsDone());
}

TEST_F(HttpClientTest, AFailureHasAnErrorAndNoBody) {
  // The status is that of the last response that arrived: 302 when a redirect is not followed
  // further, 0 when no server answered.
  const struct {
    std::string url;
    int status;
    const char* error;
  } cases[] = {
      {Url("/missing"), 404, "404"},
      {Url("/cut"), 200, "partial"},
      {Url("/bytes?count=" + std::to_string(HttpClient::kMaxBodyBytes + 1)), 200, "too large"},
      {Url("/loop"), 302, "redirects"},
      {Url("/moved?to=ftp://127.0.0.1/"), 302, "protocol"},
      {"file:///dev/zero", 0, "protocol"},
      {"/a/path/without/a/server", 0, "no scheme"},
  };
  for (const auto& [url, status, error] : cases) {
    const HttpRequest request = Fetch(url);
    EXPECT_THAT(request.Error(), HasSubstr(error)) << url;
    EXPECT_EQ(request.Status(), status) << url;
    EXPECT_TRUE(request.Body().empty()) << url;
  }
  EXPECT_FALSE(client->Busy());
}

TEST_F(HttpClientTest, ASilentServerTimesOut) {
  EXPECT_THAT(Fetch(Url("/silent"), 0.05).Error(), HasSubstr("Timeout"));
}

TEST_F(HttpClientTest, AnEmptyAddressFailsAtOnce) {
  const HttpRequest request = client->Get("");
  EXPECT_TRUE(request.IsDone());
  EXPECT_FALSE(request.Succeeded());
  EXPECT_FALSE(client->Busy());
}

TEST_F(HttpClientTest, ARequestEndsWithItsHolderOrWithTheClient) {
  HttpRequest request = client->Get(Url("/silent"));
  EXPECT_TRUE(client->Busy());
  // Overwriting the last holder drops the silent request, and the new one is done at once, so the
  // client is idle without any wait.
  request = client->Get("");
  EXPECT_FALSE(client->Busy());

  request = client->Get(Url("/silent"));
  // Here the holder outlives the client: the request must end as failed instead of staying open.
  client.reset();
  EXPECT_TRUE(request.IsDone());
  EXPECT_FALSE(request.Succeeded());
}

TEST_F(HttpClientTest, ASelfSignedServerIsRefused) {
  const TempDir dir;
  const std::string pem = dir.Path("server.pem");
  const std::string makeCertificate = "openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -keyout '" + pem +
                                      "' -out '" + pem + "' 2>/dev/null";
  ASSERT_EQ(std::system(makeCertificate.c_str()), 0);
  // openssl wrote the key and the certificate into one file, hence the same path twice.
  httplib::SSLServer impostor(pem.c_str(), pem.c_str());
  ASSERT_TRUE(impostor.is_valid());
  const Listening secure(impostor);
  EXPECT_THAT(Fetch("https://127.0.0.1:" + std::to_string(secure.port)).Error(), HasSubstr("certificate"));
}

}  // namespace
}  // namespace vx
