/*
 * Draws a mesh from buffers on the device and refreshes them only when needed. Draw compares the
 * mesh's revision with the last one seen and calls Update on a difference; Update then compares
 * each stream's own revision, so a change to the colors does not send the positions again.
 */
#include "platform/gl/GpuMesh.h"

#include <stdexcept>

namespace Kelvane::Platform {
namespace {

/// As in Mesh.vert.
enum Attribute : GLuint { kPosition, kNormal, kColor, kUV };

}  // namespace

template <typename T>
void GpuMesh::Upload(GLenum target, Buffer& buffer, const Host::Mesh::Stream<T>& stream) {
  // Binds even when nothing is uploaded, because glVertexAttribPointer takes the buffer bound at
  // that moment.
  glBindBuffer(target, buffer.Name);
  if (buffer.Revision == stream.Revision) return;
  buffer.Revision = stream.Revision;
  glBufferData(target, stream.Values.size() * sizeof(T), stream.Values.data(), GL_DYNAMIC_DRAW);
}

void GpuMesh::Update(const Host::Mesh& mesh) {
  const auto attach = [&](Attribute attribute, Buffer& buffer, const auto& stream, int components,
                          GLenum type) {
    // A stream shorter than the positions, such as no UVs for 4 vertices, would be read past its
    // end, so its attribute is switched off.
    if (stream.Values.size() < mesh.GetPositions().Values.size()) {
      glDisableVertexAttribArray(attribute);
      return;
    }
    Upload(GL_ARRAY_BUFFER, buffer, stream);
    // Bytes are normalized, so a color channel of 255 reaches the shader as 1.0.
    glVertexAttribPointer(attribute, components, type, type == GL_UNSIGNED_BYTE, 0, nullptr);
    glEnableVertexAttribArray(attribute);
  };
  attach(kPosition, positions, mesh.GetPositions(), 3, GL_FLOAT);
  attach(kNormal, normals, mesh.GetNormals(), 3, GL_FLOAT);
  attach(kColor, colors, mesh.GetColors(), 4, GL_UNSIGNED_BYTE);
  attach(kUV, uvs, mesh.GetUVs(), 2, GL_FLOAT);
  Upload(GL_ELEMENT_ARRAY_BUFFER, triangles, mesh.GetTriangles());
  revision = mesh.GetRevision();
}

void GpuMesh::Draw(const Host::Mesh& mesh) {
  const auto indexCount = static_cast<GLsizei>(mesh.GetTriangles().Values.size());
  if (indexCount == 0) return;
  if (!mesh.IsValid()) throw std::logic_error("A mesh lost vertices after it was submitted");

  // Bound before Update, which records its pointers, switches and index buffer in it.
  glBindVertexArray(vertexArray);
  if (revision != mesh.GetRevision()) Update(mesh);
  // What the absent attributes read as.
  glVertexAttrib3f(kNormal, 0, 0, 0);
  glVertexAttrib4f(kColor, 1, 1, 1, 1);
  glVertexAttrib2f(kUV, 0, 0);
  glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
}

}  // namespace Kelvane::Platform
