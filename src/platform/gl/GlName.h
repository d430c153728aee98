/*
 * Ties the lifetime of an OpenGL object's name to a C++ object, with the functions that make and
 * delete it given as template arguments, so that each alias is a distinct type.
 */
#pragma once

#include <GLES3/gl3.h>

namespace Kelvane::Platform {

/// Owns one GL object. It must go before the context does.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlName {
 public:
  GlName() { Generate(1, &name); }
  ~GlName() { Delete(1, &name); }
  // A copy would delete the same name a second time.
  GlName(const GlName&) = delete;
  GlName& operator=(const GlName&) = delete;

  operator GLuint() const { return name; }

 private:
  GLuint name = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;

}  // namespace Kelvane::Platform
