/*
 * Finds a named material once, at construction; the setters reach it through a check that throws
 * on null.
 */
#include "engine/draw/KelShader.h"

#include <stdexcept>

#include "host/Graphics.h"

namespace Kelvane {

KelShader::KelShader(std::string_view name) : Material(Host::Graphics::Get().FindMaterial(name)) {}

Host::Material& KelShader::Target() const {
  if (!Material) throw std::logic_error("The shader has no material");
  return *Material;
}

}  // namespace Kelvane
