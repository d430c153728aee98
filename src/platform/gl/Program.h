#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <string_view>
#include <vector>

namespace Kelvane::Platform {

/// The common vertex shader linked with one fragment shader.
class Program {
 public:
  struct Uniform {
    /// Without the "[0]" of an array.
    std::string Name;
    GLint Location = 0;
    GLenum Type = 0;
    GLint Count = 1;
  };

  /// Throws with the compiler's messages when the shader is missing or faulty.
  explicit Program(std::string_view fragmentShader);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void Use() const { glUseProgram(name); }
  const std::vector<Uniform>& GetUniforms() const { return uniforms; }

 private:
  void Attach(GLenum stage, const std::string& fileName);
  void Link();
  void ListUniforms();

  GLuint name;
  std::vector<Uniform> uniforms;
};

}  // namespace Kelvane::Platform
