#pragma once
// One linked GLSL 3.30 program with its uniform locations looked up once by name.
#include <string>
#include <unordered_map>

#include "engine/backend/sdl/GlResource.h"
#include "engine/math/Math.h"

namespace engine::sdl {

class GlShader {
 public:
  // Throws std::runtime_error with the compiler's log when a stage does not compile or link.
  GlShader(const char* vertexSource, const char* fragmentSource, const char* label);

  void Use() const { glUseProgram(program_.get()); }
  GLint Location(const char* name);

  void Set(const char* name, int v) { glUniform1i(Location(name), v); }
  void Set(const char* name, float v) { glUniform1f(Location(name), v); }
  void Set(const char* name, const Vector2& v) { glUniform2f(Location(name), v.x, v.y); }
  void Set(const char* name, const Vector3& v) { glUniform3f(Location(name), v.x, v.y, v.z); }
  void Set(const char* name, const Color& c) { glUniform4f(Location(name), c.r, c.g, c.b, c.a); }
  void Set(const char* name, const Vector4& v) { glUniform4f(Location(name), v.x, v.y, v.z, v.w); }
  void Set(const char* name, const Matrix4& m);

 private:
  GlProgram program_;
  std::unordered_map<std::string, GLint> locations_;
};

}  // namespace engine::sdl
