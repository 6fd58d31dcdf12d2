/*
 * Turns the arguments of Java callbacks into event data and passes events on to the game thread.
 */
#include "services/ads/kit/ListenerProxy.h"

#include "platform/Log.h"
#include "services/ads/kit/AdHandler.h"

namespace vx {
namespace {

std::string TextAt(const JavaArgs& args, std::size_t index) { return args.at(index).As<std::string>(); }

}  // namespace

AdRevenueEventArgs AdRevenueEventArgs::From(const JavaArgs& args) {
  // The empty braces fill the base, and the values follow in the order of the fields, so
  // reordering the fields would mix up the texts.
  return {
      {}, args.at(1).As<double>(), TextAt(args, 2), TextAt(args, 3), TextAt(args, 4), TextAt(args, 5), TextAt(args, 6)};
}

AdLoadedEventArgs AdLoadedEventArgs::From(const JavaArgs& args) { return {{}, TextAt(args, 1), TextAt(args, 2)}; }

AdErrorEventArgs AdErrorEventArgs::From(const JavaArgs& args) { return {{}, TextAt(args, 1)}; }

void ListenerProxy::HandOver(const char* logLine, std::function<void()> raise) {
  // Logged at once on the kit's thread, so the line can come before the event is raised.
  if (logLine) Log::Info("{}", logLine);
  AdHandler::ExecuteOnMainThread(std::move(raise));
}

}  // namespace vx
