// The game's side of one of the kit's Java listener interfaces. The kit calls it on threads of its own, and each call
// is raised as an event on the game thread.
#pragma once

#include <string>

#include "engine/Event.h"
#include "platform/JavaObject.h"

namespace vx {

// The data of an event. `From` reads a callback's arguments, of which the first is the advert and is not passed on.
struct EventArgs {
  static EventArgs From(const JavaArgs&) { return {}; }
};
struct AdRevenueEventArgs : EventArgs {
  static AdRevenueEventArgs From(const JavaArgs& args);
  double Revenue = 0;
  std::string Mediation, Network, Adunit, Placement, Adformat;
};
struct AdLoadedEventArgs : EventArgs {
  static AdLoadedEventArgs From(const JavaArgs& args);
  std::string Source, Id;
};
struct AdErrorEventArgs : EventArgs {
  static AdErrorEventArgs From(const JavaArgs& args);
  std::string ErrorMsg;
};

class ListenerProxy;

/// Raised with the sender and the data.
template <class Data = EventArgs>
using AdEvent = Event<const ListenerProxy&, const Data&>;

class ListenerProxy : public Referable {
 public:
  /// What is handed to the kit. It may outlive the proxy, and its notices are then dropped.
  const JavaObject& java() const { return java_; }

 protected:
  ~ListenerProxy() = default;

  void Implement(std::string interface, JavaMethods callbacks) { java_ = {std::move(interface), std::move(callbacks)}; }

  /// The callback that writes `logLine`, if there is one, and has `event` raised.
  template <class Data>
  JavaMethod Relay(std::string callback, AdEvent<Data>& event, const char* logLine = nullptr) {
    const auto relay = [sender = Ref(*this), &event, logLine](const JavaArgs& args) {
      HandOver(logLine, [sender, &event, data = Data::From(args)] {
        if (sender) event.Raise(*sender, data);
      });
    };
    return {std::move(callback), relay};
  }

 private:
  static void HandOver(const char* logLine, std::function<void()> raise);

  JavaObject java_;
};

}  // namespace vx
