#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "host/Color32.h"
#include "math/Matrix.h"
#include "math/Vector4.h"

namespace Kelvane::Host {

class Texture;

enum class CullMode { None, Back };

/// What is fixed about a named material. The table of them is in Material.cpp.
struct MaterialKind {
  std::string_view Name;
  /// The fragment shader in platform/gl/shaders that draws it, without its extension.
  std::string_view Shader;
  int RenderQueue = 0;
  bool Blend = false;
  bool DepthTest = false;
  bool DepthWrite = false;
  CullMode Cull = CullMode::None;
  /// Whether light falls on meshes that have normals.
  bool Lit = false;
};

/// Null for an unknown name.
const MaterialKind* FindMaterialKind(std::string_view name);

/// A kind with values for its inputs. Get one from `Graphics::FindMaterial` or `CopyMaterial`;
/// copying it gives an independent material.
class Material {
 public:
  using Value = std::variant<int, float, Vector4, Matrix, std::vector<Vector4>,
                             std::shared_ptr<const Texture>>;
  using Values = std::map<std::string, Value, std::less<>>;

  explicit Material(const MaterialKind& kind) : RenderQueue(kind.RenderQueue), kind(&kind) {}

  const MaterialKind& GetKind() const { return *kind; }

  /// Each sets the shader's uniform of that name; a name that the shader lacks has no effect.
  /// The plain materials take "_Color", a tint that is white until set.
  void SetInt(std::string_view name, int value) { Set(name, value); }
  void SetFloat(std::string_view name, float value) { Set(name, value); }
  void SetVector(std::string_view name, const Vector4& value) { Set(name, value); }
  void SetColor(std::string_view name, Color32 value) { Set(name, value.ToVector4()); }
  void SetMatrix(std::string_view name, const Matrix& value) { Set(name, value); }
  void SetVectorArray(std::string_view name, std::vector<Vector4> values) {
    Set(name, std::move(values));
  }
  void SetTexture(std::string_view name, std::shared_ptr<const Texture> texture) {
    Set(name, std::move(texture));
  }

  /// Null when the input is unset or of another type. Colours are `Vector4`.
  template <typename T>
  const T* Find(std::string_view name) const {
    const auto entry = values.find(name);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
  }
  const Values& GetValues() const { return values; }

  /// The shader's "MainTexture"; null reads as white.
  std::shared_ptr<const Texture> MainTexture;
  /// A camera draws in ascending queue order, and equal queues in the order of submission.
  int RenderQueue;

 private:
  void Set(std::string_view name, Value value);

  const MaterialKind* kind;
  Values values;
};

}  // namespace Kelvane::Host
