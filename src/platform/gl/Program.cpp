/*
 * Builds an OpenGL program from the shared vertex shader and a named fragment shader, both looked
 * up among the embedded sources. Once linked, it lists the active uniforms with their locations,
 * types and array sizes, so that a caller can walk the list and supply each value by name.
 */
#include "platform/gl/Program.h"

#include <algorithm>
#include <stdexcept>

#include "platform/gl/ShaderSources.h"

namespace Kelvane::Platform {

Program::Program(std::string_view fragmentShader) : name(glCreateProgram()) {
  try {
    Attach(GL_VERTEX_SHADER, "Mesh.vert");
    Attach(GL_FRAGMENT_SHADER, std::string(fragmentShader) + ".frag");
    Link();
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so the program is
    // deleted by hand, and the shaders attached to it go too.
    glDeleteProgram(name);
    throw;
  }
  ListUniforms();
}

Program::~Program() { glDeleteProgram(name); }

void Program::Attach(GLenum stage, const std::string& fileName) {
  const auto sources = GetShaderSources();
  const auto source = std::ranges::find(sources, fileName, &ShaderSource::FileName);
  if (source == sources.end()) throw std::runtime_error("There is no shader " + fileName);

  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source->Text, nullptr);
  glCompileShader(shader);
  glAttachShader(name, shader);
  glDeleteShader(shader);  // It lives on for as long as the program does.

  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return;
  // A longer log is cut to 4095 characters and a closing zero.
  char messages[4096] = {};
  glGetShaderInfoLog(shader, sizeof messages, nullptr, messages);
  throw std::runtime_error(fileName + " does not compile: " + messages);
}

void Program::Link() {
  glLinkProgram(name);
  GLint linked = GL_FALSE;
  glGetProgramiv(name, GL_LINK_STATUS, &linked);
  if (linked) return;
  char messages[4096] = {};
  glGetProgramInfoLog(name, sizeof messages, nullptr, messages);
  throw std::runtime_error(std::string("A shader does not link: ") + messages);
}

void Program::ListUniforms() {
  GLint count = 0;
  glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &count);
  uniforms.resize(count);
  for (GLint i = 0; i < count; ++i) {
    Uniform& uniform = uniforms[i];
    char text[256] = {};
    // For an array, Count receives the number of elements in use and the text ends in "[0]".
    glGetActiveUniform(name, i, sizeof text, nullptr, &uniform.Count, &uniform.Type, text);
    uniform.Location = glGetUniformLocation(name, text);
    uniform.Name = text;
    // Trimmed after the location is looked up, so "Weights[0]" is listed as "Weights", the form in
    // which materials are searched.
    if (uniform.Name.ends_with("[0]")) uniform.Name.resize(uniform.Name.size() - 3);
  }
}

}  // namespace Kelvane::Platform
