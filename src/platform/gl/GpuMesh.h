#pragma once

#include <cstdint>

#include "host/Mesh.h"
#include "platform/gl/GlName.h"

namespace Kelvane::Platform {

/// The device's copy of one mesh.
class GpuMesh {
 public:
  /// Uploads the arrays that have changed, then draws with the program in use.
  void Draw(const Host::Mesh& mesh);

 private:
  struct Buffer {
    GlBuffer Name;
    std::uint64_t Revision = 0;
  };

  template <typename T>
  static void Upload(GLenum target, Buffer& buffer, const Host::Mesh::Stream<T>& stream);
  void Update(const Host::Mesh& mesh);

  GlVertexArray vertexArray;
  Buffer positions;
  Buffer normals;
  Buffer colors;
  Buffer uvs;
  Buffer triangles;
  std::uint64_t revision = 0;
};

}  // namespace Kelvane::Platform
