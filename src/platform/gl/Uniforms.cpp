/*
 * Copies a material's inputs into the uniforms of the current program. The uniform's type, as the
 * linked program reports it, decides which kind of input is looked for under its name, and a
 * missing input falls back to a default instead of failing.
 */
#include "platform/gl/Uniforms.h"

#include <stdexcept>

#include "math/Convert.h"

namespace Kelvane::Platform {
namespace {

// Takes a whole number before a float of the same name. A double holds either exactly, whereas a
// float would round integers above 16777216.
double GetNumber(const Host::Material& material, const std::string& name) {
  if (const int* whole = material.Find<int>(name)) return *whole;
  const float* number = material.Find<float>(name);
  return number ? *number : 0;
}

Vector4 GetVector(const Host::Material& material, const std::string& name) {
  if (const auto* vector = material.Find<Vector4>(name)) return *vector;
  return name == "_Color" ? Vector4::One : Vector4::Zero;
}

// OpenGL reads exactly Count vectors, so the copy is brought to that length: for a Count of 4, two
// given vectors gain two default ones, and six lose the last two.
void SetVectorArray(const Program::Uniform& uniform, const Host::Material& material) {
  const auto* given = material.Find<std::vector<Vector4>>(uniform.Name);
  std::vector<Vector4> values = given ? *given : std::vector<Vector4>();
  values.resize(uniform.Count);
  glUniform4fv(uniform.Location, uniform.Count, &values.front().X);
}

}  // namespace

void SetMatrixUniform(const Program::Uniform& uniform, const Matrix& value) {
  // Our rows are GLSL's columns, so a shader writes `matrix * vector`.
  glUniformMatrix4fv(uniform.Location, 1, GL_FALSE, value.ToArray().data());
}

void SetMaterialUniform(const Program::Uniform& uniform, const Host::Material& material) {
  const Vector4 v = GetVector(material, uniform.Name);
  switch (uniform.Type) {
    case GL_BOOL:
    case GL_INT:
      return glUniform1i(uniform.Location, TruncateToInt(GetNumber(material, uniform.Name)));
    case GL_FLOAT:
      return glUniform1f(uniform.Location, static_cast<float>(GetNumber(material, uniform.Name)));
    case GL_FLOAT_VEC2: return glUniform2f(uniform.Location, v.X, v.Y);
    case GL_FLOAT_VEC3: return glUniform3f(uniform.Location, v.X, v.Y, v.Z);
    case GL_FLOAT_VEC4:
      // An array of vectors has the same type as a single one; only its count tells them apart.
      if (uniform.Count > 1) return SetVectorArray(uniform, material);
      return glUniform4f(uniform.Location, v.X, v.Y, v.Z, v.W);
    case GL_FLOAT_MAT4: {
      const auto* matrix = material.Find<Matrix>(uniform.Name);
      return SetMatrixUniform(uniform, matrix ? *matrix : Matrix());
    }
    default:
      // Samplers do not come this way, as the renderer binds them itself. Other types, such as
      // integer vectors, end here.
      throw std::logic_error("No material input has the type of the uniform " + uniform.Name);
  }
}

}  // namespace Kelvane::Platform
