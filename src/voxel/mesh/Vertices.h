/*
 * Defines the vertex layouts of the meshes, and concepts that tell at compile time which members a
 * layout has. Templates can branch on a concept and so touch a member only where it exists.
 */
#pragma once

#include "engine/util/KelColor.h"
#include "math/Vector2.h"
#include "math/Vector3.h"
#include "voxel/common/Quendra.h"

namespace Quendra {

struct VertexPositionColor {
  Vector3 Position;
  KelColor Color;

  bool operator==(const VertexPositionColor&) const = default;
};

struct VertexPositionColorNormal {
  Vector3 Position;
  KelColor Color;
  Vector3 Normal;

  bool operator==(const VertexPositionColorNormal&) const = default;
};

struct VertexPositionNormalTexture {
  Vector3 Position;
  Vector3 Normal;
  Vector2 TextureCoordinate;

  bool operator==(const VertexPositionNormalTexture&) const = default;
};

// Asks only whether the member can be named, whatever its type.
template <typename T>
concept HasColor = requires(T vertex) {
  vertex.Color;
};
template <typename T>
concept HasNormal = requires(T vertex) {
  vertex.Normal;
};
template <typename T>
concept HasTextureCoordinate = requires(T vertex) {
  vertex.TextureCoordinate;
};

}  // namespace Quendra
