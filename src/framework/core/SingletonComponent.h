// The base of every manager that exists once and is reached from anywhere.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"

namespace vellmoor {

/// The first T to be created is the instance for as long as it lives; after that the next one is found by its type.
template <class T>
class SingletonComponent : public Component {
 public:
  /// Null, with a warning in the log, when no T is loaded.
  static T* Instance() {
    T* found = Find();
    if (!found) Log::Warning("{}is nothing", ComponentRegistry::NameOf<T>());
    return found;
  }

  /// The same without the warning, for code that may run before the manager exists or after it has gone.
  static T* Find() {
    if (!instance) instance = World::FindComponent<T>();
    return static_cast<T*>(instance.Get());
  }

  void OnCreate() override { CheckInstance(); }

 protected:
  /// Becomes the instance and returns true, or, when another one lives, destroys this component alone.
  bool CheckInstance() {
    if (!instance) instance = this;
    if (instance.Get() == this) return true;
    Destroy();
    return false;
  }

 private:
  static inline Ref<SingletonComponent> instance;
};

}  // namespace vellmoor
