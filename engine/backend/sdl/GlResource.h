#pragma once
// RAII owner of one OpenGL object name (buffer, texture, vertex array, framebuffer,
// renderbuffer, program, shader or sampler). Moves, never copies; deletes on destruction. Deleting needs
// the context that made the name to still be current, so every owner lives inside the renderer
// that lives inside the window.
#include <epoxy/gl.h>

#include <utility>

namespace engine::sdl {

enum class GlKind { Buffer, Texture, VertexArray, Framebuffer, Renderbuffer, Program, Shader, Sampler };

template <GlKind K>
class GlResource {
 public:
  GlResource() = default;
  explicit GlResource(GLuint name) : name_(name) {}
  ~GlResource() { Reset(); }
  GlResource(const GlResource&) = delete;
  GlResource& operator=(const GlResource&) = delete;
  GlResource(GlResource&& o) noexcept : name_(std::exchange(o.name_, 0)) {}
  GlResource& operator=(GlResource&& o) noexcept {
    if (this != &o) {
      Reset();
      name_ = std::exchange(o.name_, 0);
    }
    return *this;
  }

  // A fresh name of this kind (programs and shaders are made by GlShader).
  static GlResource Make() {
    GLuint n = 0;
    if constexpr (K == GlKind::Buffer) glGenBuffers(1, &n);
    if constexpr (K == GlKind::Texture) glGenTextures(1, &n);
    if constexpr (K == GlKind::VertexArray) glGenVertexArrays(1, &n);
    if constexpr (K == GlKind::Framebuffer) glGenFramebuffers(1, &n);
    if constexpr (K == GlKind::Renderbuffer) glGenRenderbuffers(1, &n);
    if constexpr (K == GlKind::Sampler) glGenSamplers(1, &n);
    return GlResource(n);
  }

  GLuint get() const { return name_; }
  explicit operator bool() const { return name_ != 0; }

  void Reset() {
    if (name_ == 0) return;
    if constexpr (K == GlKind::Buffer) glDeleteBuffers(1, &name_);
    if constexpr (K == GlKind::Texture) glDeleteTextures(1, &name_);
    if constexpr (K == GlKind::VertexArray) glDeleteVertexArrays(1, &name_);
    if constexpr (K == GlKind::Framebuffer) glDeleteFramebuffers(1, &name_);
    if constexpr (K == GlKind::Renderbuffer) glDeleteRenderbuffers(1, &name_);
    if constexpr (K == GlKind::Program) glDeleteProgram(name_);
    if constexpr (K == GlKind::Shader) glDeleteShader(name_);
    if constexpr (K == GlKind::Sampler) glDeleteSamplers(1, &name_);
    name_ = 0;
  }

 private:
  GLuint name_ = 0;
};

using GlBuffer = GlResource<GlKind::Buffer>;
using GlTexture = GlResource<GlKind::Texture>;
using GlVertexArray = GlResource<GlKind::VertexArray>;
using GlFramebuffer = GlResource<GlKind::Framebuffer>;
using GlRenderbuffer = GlResource<GlKind::Renderbuffer>;
using GlProgram = GlResource<GlKind::Program>;
using GlShaderObject = GlResource<GlKind::Shader>;
using GlSampler = GlResource<GlKind::Sampler>;

}  // namespace engine::sdl
