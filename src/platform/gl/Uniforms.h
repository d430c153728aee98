#pragma once

#include "host/Material.h"
#include "platform/gl/Program.h"

namespace Kelvane::Platform {

void SetMatrixUniform(const Program::Uniform& uniform, const Matrix& value);

/// Gives a uniform of the program in use the material's input of the same name: a number, a vector,
/// an array of vectors or a matrix. An input that is not set is zero, but the tint is white.
void SetMaterialUniform(const Program::Uniform& uniform, const Host::Material& material);

}  // namespace Kelvane::Platform
