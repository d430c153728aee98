#pragma once

#include <memory>
#include <string_view>

#include "host/Material.h"
#include "math/Matrix.h"
#include "math/Vector2.h"
#include "math/Vector3.h"
#include "math/Vector4.h"

namespace Kelvane {

/// Sets the inputs of a named material: of the shared one, not of a copy.
class KelShader {
 public:
  /// An unknown name leaves `Material` null, and setting a value then throws.
  explicit KelShader(std::string_view name);

  void SetValue(std::string_view name, bool value) { SetValue(name, value ? 1 : 0); }
  void SetValue(std::string_view name, int value) { Target().SetInt(name, value); }
  void SetValue(std::string_view name, float value) { Target().SetFloat(name, value); }
  void SetValue(std::string_view name, Vector2 v) { SetValue(name, Vector4(v.X, v.Y, 0, 0)); }
  void SetValue(std::string_view name, Vector3 v) { SetValue(name, Vector4(v.X, v.Y, v.Z, 0)); }
  void SetValue(std::string_view name, Vector4 value) { Target().SetVector(name, value); }
  void SetValue(std::string_view name, const Matrix& value) { Target().SetMatrix(name, value); }

  std::shared_ptr<Host::Material> Material;

 private:
  Host::Material& Target() const;
};

}  // namespace Kelvane
