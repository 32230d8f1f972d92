// Non-owning references that notice when their target is gone.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace vellmoor {

/// Base of everything a `Ref` can point at.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { *alive = false; }

 protected:
  /// From now on every `Ref` to this object reads as null.
  void Expire() { *alive = false; }

 private:
  template <class T>
  friend class Ref;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

/// Behaves as a `T*` that becomes null once its target is destroyed. As a member it needs only a declaration of T.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : target(object), alive(object ? static_cast<const Object*>(object)->alive : nullptr) {}
  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return alive && *alive ? target : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

 private:
  T* target = nullptr;
  std::shared_ptr<const bool> alive;
};

}  // namespace vellmoor
