#pragma once
// A hidden window with its GL context, an engine whose screen is the frame, and the renderer:
// the smallest set-up that draws a frame and reads it back.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/backend/sdl/GlRenderer.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RegisterUiTypes.h"
#include "PinDriverLibraries.h"

namespace engine::test {

class WindowFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;

  void SetUp() override {
    RegisterUiTypes();
    sdl::WindowOptions options;
    options.hidden = true;
    options.vsync = false;
    options.width = kWidth;
    options.height = kHeight;
    std::string error;
    window_ = sdl::SdlWindow::Open(options, &error);
    ASSERT_TRUE(window_) << error;
    PinDriverLibraries();
    EngineConfig config;
    config.screenWidth = kWidth;
    config.screenHeight = kHeight;
    engine_ = std::make_unique<Engine>(config);
    renderer_ = std::make_unique<sdl::GlRenderer>();
  }

  void TearDown() override {
    renderer_.reset();  // GL objects go while their context is alive
    engine_.reset();
    window_.reset();
  }

  Camera* MakeCamera(Vector3 position, Color background) {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition(position);
    auto* camera = go->AddComponent<Camera>();
    camera->backgroundColor = background;
    return camera;
  }

  MeshRenderer* MakeMesh(const char* mesh, Vector3 position, Vector3 euler, Vector3 scale, ShadingKind kind, Color color) {
    GameObject* go = GameObject::Create(mesh);
    go->transform()->SetPosition(position);
    go->transform()->SetEulerAngles(euler);
    go->transform()->SetLocalScale(scale);
    go->AddComponent<MeshFilter>()->SetMeshName(mesh);
    auto* r = go->AddComponent<MeshRenderer>();
    auto m = Material::Create(kind);
    m->SetColor(color);
    r->SetSharedMaterial(m);
    return r;
  }

  // One frame stepped and drawn, read back (rows from the top).
  sdl::Picture Frame() {
    engine_->Step();
    renderer_->RenderFrame(*engine_);
    sdl::Picture p = renderer_->Capture();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    return p;
  }

  std::unique_ptr<sdl::SdlWindow> window_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<sdl::GlRenderer> renderer_;
};

// A pixel given with the origin at the bottom left, as the engine counts them.
inline Color PixelUp(const sdl::Picture& p, int x, int y) { return p.At(x, p.height - 1 - y); }

}  // namespace engine::test
