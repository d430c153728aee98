#pragma once

#include <deque>
#include <memory>
#include <stdexcept>
#include <utility>

namespace Kelvane {

/// An object that can be made as good as new.
class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

/// Recycles objects, oldest first. `T` needs a default constructor and an `Initialize()`.
template <typename T>
class ObjectPool {
 public:
  /// Starts with `size` objects.
  explicit ObjectPool(int size = 0) : size(size) { Refill(); }
  virtual ~ObjectPool() = default;

  /// A waiting object, or else a new one; initialised either way.
  std::shared_ptr<T> ObtainObject() {
    if (pool.empty()) pool.push_back(std::make_shared<T>());
    std::shared_ptr<T> object = std::move(pool.front());
    pool.pop_front();
    object->Initialize();
    return object;
  }

  /// The caller must not release an object twice.
  void ReleaseObject(std::shared_ptr<T> object) {
    if (!object) throw std::invalid_argument("ObjectPool: released a null object");
    pool.push_back(std::move(object));
  }

  /// Replaces the waiting objects by as many new ones as the pool started with.
  virtual void Reset() { Refill(); }

  int GetWaitingCount() const { return static_cast<int>(pool.size()); }

 private:
  void Refill() {
    pool.clear();
    for (int i = 0; i < size; ++i) pool.push_back(std::make_shared<T>());
  }

  std::deque<std::shared_ptr<T>> pool;
  int size;
};

}  // namespace Kelvane
