// A list of listeners.
#pragma once

#include <functional>
#include <vector>

namespace vellmoor {

template <class... Args>
class Signal {
 public:
  /// A listener that can be destroyed before the signal's owner should capture a `Ref`, not `this`.
  void Add(std::function<void(Args...)> listener) { listeners.push_back(std::move(listener)); }
  void Clear() { listeners.clear(); }
  void operator()(Args... args) const {
    for (const auto& listener : std::vector(listeners)) listener(args...);  // A listener may add or clear.
  }

 private:
  std::vector<std::function<void(Args...)>> listeners;
};

}  // namespace vellmoor
