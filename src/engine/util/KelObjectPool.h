#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/util/ObjectPool.h"

namespace Kelvane {

class KelObject;

/// A pool of scene objects whose exact type the user need not know.
class IKelObjectPool {
 public:
  virtual ~IKelObjectPool() = default;
  virtual std::shared_ptr<KelObject> ObtainKelObject() = 0;

  /// Throws std::invalid_argument for an object that is not of the pool's type.
  virtual void ReleaseKelObject(std::shared_ptr<KelObject> object) = 0;
  virtual void Reset() = 0;
};

template <typename T>
class KelObjectPool : public ObjectPool<T>, public IKelObjectPool {
 public:
  using ObjectPool<T>::ObjectPool;

  std::shared_ptr<KelObject> ObtainKelObject() override { return this->ObtainObject(); }

  void ReleaseKelObject(std::shared_ptr<KelObject> object) override {
    std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(std::move(object));
    if (!typed) throw std::invalid_argument("KelObjectPool: the object is of another type");
    this->ReleaseObject(std::move(typed));
  }

  void Reset() override { ObjectPool<T>::Reset(); }
};

}  // namespace Kelvane
