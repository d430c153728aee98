#pragma once

#include "math/Rectangle.h"

namespace Kelvane {

class Kel2DGraphicsContext;

/// What scenes ask of the platform host.
class ISceneHost {
 public:
  /// The host that exists now, or null.
  static inline ISceneHost* Current = nullptr;

  ISceneHost(const ISceneHost&) = delete;
  ISceneHost& operator=(const ISceneHost&) = delete;

  /// Clips the frame to a rectangle of game pixels.
  virtual void SetScissorRectangle(const Rectangle& rectangle) = 0;

  /// What new 2D scenes draw through; owned by the host.
  virtual Kel2DGraphicsContext* GetGraphicsContext2D() const = 0;

 protected:
  ISceneHost() { Current = this; }
  virtual ~ISceneHost() {
    if (Current == this) Current = nullptr;
  }
};

}  // namespace Kelvane
