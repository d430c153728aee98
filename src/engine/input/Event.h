#pragma once

#include <map>
#include <utility>

namespace Kelvane {

/// A list of handlers, called in the order in which they subscribed.
template <typename Handler>
class Event {
 public:
  /// Returns the number by which to unsubscribe.
  int Subscribe(Handler handler) {
    handlers.emplace(++lastSubscription, std::move(handler));
    return lastSubscription;
  }

  void Unsubscribe(int subscription) { handlers.erase(subscription); }

  /// Handlers may subscribe and unsubscribe meanwhile; that counts from the next call.
  template <typename Sender, typename Args>
  void Raise(Sender& sender, Args args) const {
    const auto snapshot = handlers;
    for (const auto& [subscription, handler] : snapshot) handler(sender, args);
  }

 private:
  std::map<int, Handler> handlers;
  int lastSubscription = 0;
};

}  // namespace Kelvane
