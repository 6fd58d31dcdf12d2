#include "services/ads/kit/UiThreadCalls.h"

#include <future>

#include "platform/JavaBridge.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace vx::ui_thread {
namespace {

/// Each request has a completion of its own. It completes with its task's end, so also when the call fails or a
/// stopped thread drops the task, and nobody waits for ever.
struct Request {
  ~Request() { completion.set_value(result); }

  std::promise<bool> completion;
  bool result = false;
};

std::future<bool> Send(Question question) {
  const auto request = std::make_shared<Request>();
  std::future<bool> result = request->completion.get_future();
  if (question) Post([request, question = std::move(question)] { request->result = question(); });
  return result;
}

}  // namespace

void Post(std::function<void()> call) {
  Platform::Get().java().RunOnUiThread([call = std::move(call)] {
    try {
      call();
    } catch (const std::exception& failure) {
      Log::Error("{}", failure.what());
    }
  });
}

bool Ask(Question question) { return Send(std::move(question)).get(); }

Routine Poll(Question question, Answer answer) {
  std::future<bool> result = Send(std::move(question));
  if (!answer) co_return;
  while (result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await NextFrame();
  answer(result.get());
}

}  // namespace vx::ui_thread
