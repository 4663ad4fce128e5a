/*
 * Compiles and links a vertex and fragment shader pair into one program and caches its uniform
 * locations by name. A failure at either stage throws with the label and the driver's log, and the
 * owning wrappers release the objects made so far.
 */
#include "engine/backend/sdl/GlShader.h"

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <vector>

namespace engine::sdl {

namespace {

GlShaderObject Compile(GLenum stage, const char* source, const char* label) {
  GlShaderObject shader(glCreateShader(stage));
  glShaderSource(shader.get(), 1, &source, nullptr);
  glCompileShader(shader.get());
  GLint ok = 0;
  glGetShaderiv(shader.get(), GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetShaderiv(shader.get(), GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed character, so the message still ends properly when the driver reports no
    // log.
    std::vector<char> log(static_cast<size_t>(length > 0 ? length : 1));
    glGetShaderInfoLog(shader.get(), static_cast<GLsizei>(log.size()), nullptr, log.data());
    throw std::runtime_error(std::string("shader ") + label + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                             " does not compile: " + log.data());
  }
  return shader;
}

}  // namespace

GlShader::GlShader(const char* vertexSource, const char* fragmentSource, const char* label) {
  GlShaderObject vs = Compile(GL_VERTEX_SHADER, vertexSource, label);
  GlShaderObject fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, label);
  program_ = GlProgram(glCreateProgram());
  glAttachShader(program_.get(), vs.get());
  glAttachShader(program_.get(), fs.get());
  // One vertex layout for every program (see GlGeometry).
  glBindAttribLocation(program_.get(), 0, "aPosition");
  glBindAttribLocation(program_.get(), 1, "aNormal");
  glBindAttribLocation(program_.get(), 2, "aUv");
  glBindAttribLocation(program_.get(), 3, "aColor");
  // Attribute locations take effect only at linking, so the bindings above have to come before
  // this.
  glLinkProgram(program_.get());
  GLint ok = 0;
  glGetProgramiv(program_.get(), GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetProgramiv(program_.get(), GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<size_t>(length > 0 ? length : 1));
    glGetProgramInfoLog(program_.get(), static_cast<GLsizei>(log.size()), nullptr, log.data());
    throw std::runtime_error(std::string("shader ") + label + " does not link: " + log.data());
  }
  // A shader that is still attached is only marked for deletion; once detached, both are freed
  // when vs and fs go out of scope.
  glDetachShader(program_.get(), vs.get());
  glDetachShader(program_.get(), fs.get());
}

GLint GlShader::Location(const char* name) {
  auto it = locations_.find(name);
  if (it != locations_.end()) return it->second;
  const GLint loc = glGetUniformLocation(program_.get(), name);
  // A name the program does not use is cached as -1 too. GL ignores writes to -1, so GlDevice can
  // set the fog uniforms on a variant built without fog.
  locations_.emplace(name, loc);
  return loc;
}

// Writes to the program currently in use, so Use must come first, as GlDevice::Program does. glm
// stores matrices by column as GL expects, hence no transpose.
void GlShader::Set(const char* name, const Matrix4& m) { glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(m)); }

}  // namespace engine::sdl
