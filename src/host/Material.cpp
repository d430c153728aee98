/*
 * Holds the table of material kinds and the lookup by name, and stores the inputs of single
 * materials. A Material points to its kind in this constant table, so many materials share one
 * entry and differ only in their values, texture and queue.
 */
#include "host/Material.h"

#include <algorithm>

namespace Kelvane::Host {
namespace {

// Lower numbers draw first: solid meshes, then cut-out ones, then blended ones over both.
constexpr int kOpaqueQueue = 2000;
constexpr int kCutOutQueue = 2450;
constexpr int kBlendedQueue = 3000;

constexpr MaterialKind kKinds[] = {
    {.Name = "TextureMaterial", .Shader = "Sprite", .RenderQueue = kBlendedQueue, .Blend = true},
    {.Name = "TextureMaterialTextured",
     .Shader = "Textured",
     .RenderQueue = kCutOutQueue,
     .Blend = true,
     .DepthTest = true,
     .DepthWrite = true,
     .Cull = CullMode::Back,
     .Lit = true},
    {.Name = "TextureMaterialTransparent",
     .Shader = "Textured",
     .RenderQueue = kBlendedQueue,
     .Blend = true,
     .DepthTest = true,
     .Cull = CullMode::Back,
     .Lit = true},
    {.Name = "TextureMaterialSolid",
     .Shader = "Opaque",
     .RenderQueue = kOpaqueQueue,
     .DepthTest = true,
     .DepthWrite = true,
     .Cull = CullMode::Back,
     .Lit = true},
    {.Name = "TextureMaterialUnlit",
     .Shader = "Opaque",
     .RenderQueue = kOpaqueQueue,
     .DepthTest = true,
     .DepthWrite = true,
     .Cull = CullMode::Back},
    {.Name = "TextureMaterialRayTrace", .Shader = "RayTrace", .RenderQueue = kOpaqueQueue},
};

}  // namespace

const MaterialKind* FindMaterialKind(std::string_view name) {
  const auto kind = std::ranges::find(kKinds, name, &MaterialKind::Name);
  return kind == std::end(kKinds) ? nullptr : kind;
}

// Replaces the type along with the value: after an int and then a float under one name, Find<int>
// gives null.
void Material::Set(std::string_view name, Value value) {
  values.insert_or_assign(std::string(name), std::move(value));
}

}  // namespace Kelvane::Host
