/*
 * Opens a desktop window with an OpenGL 3.3 core context through SDL and shows finished frames in
 * it. Opening goes in stages (video subsystem, driver check, window with context, swap interval),
 * and each stage records what it acquired in the object being built. A failure at any stage
 * returns null, and the destructor of the half-built object then releases just what was recorded.
 * The size queries and the swap rely on an open that succeeded.
 */
#include "engine/backend/sdl/SdlWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <string>

namespace engine::sdl {

namespace {

// Whether the current context draws on the CPU (Mesa's llvmpipe, softpipe, swrast).
bool SoftwareRasteriser() {
  // Needs a current context: without one glGetString gives null, the name stays empty and the
  // answer is false.
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const std::string name = renderer ? renderer : "";
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
    if (name.find(soft) != std::string::npos) return true;
  return false;
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, std::string* error) {
  // Reads SDL's error text before the return destroys `w`, so the cleanup calls cannot replace the
  // message.
  auto fail = [&](const std::string& what) {
    if (error) *error = what + ": " + SDL_GetError();
    return nullptr;
  };
  auto w = std::make_unique<SdlWindow>(Key{});
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("cannot open a display");
  // Set only after the init succeeded, so the destructor's quit balances it.
  w->videoInit_ = true;
  // With no display SDL may fall back to a driver that shows nothing; only take one asked for.
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver ? driver : "";
  if ((name == "offscreen" || name == "dummy" || name == "evdev") && !SDL_getenv("SDL_VIDEODRIVER")) {
    if (error) *error = "cannot open a display (no X11 or Wayland display found; SDL offered only '" + name + "')";
    return nullptr;
  }
  // SDL applies these attributes when it creates the window and context, so they must be set
  // before the loop below.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // Multisampled first when asked for; a driver without it gets the plain frame buffer.
  for (int samples : {std::max(options.samples, 0), 0}) {
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
    if (w->window_) w->context_ = SDL_GL_CreateContext(w->window_);
    // SDL_GL_CreateContext leaves the new context current, which the renderer query depends on.
    // With 4 samples asked for on llvmpipe, this context is dropped, the window goes too, and the
    // second pass ends with samples_ at 0.
    if (w->context_ && samples > 0 && !options.samplesOnSoftware && SoftwareRasteriser()) {
      SDL_GL_DeleteContext(static_cast<SDL_GLContext>(w->context_));
      w->context_ = nullptr;
    }
    if (w->context_) {
      w->samples_ = samples;
      break;
    }
    // The window's pixel format is fixed at creation, so another sample count takes a new window.
    if (w->window_) SDL_DestroyWindow(w->window_);
    w->window_ = nullptr;
    // When no samples were asked for, both list entries are 0; this avoids repeating the same
    // attempt.
    if (samples == 0) break;
  }
  if (!w->window_) return fail("cannot open a window");
  if (!w->context_) return fail("no OpenGL 3.3 core context");
  SDL_GL_MakeCurrent(w->window_, w->context_);
  if (options.vsync) {
    // Adaptive sync first, then plain vsync; without either the app paces frames itself.
    w->vsync_ = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
  } else {
    SDL_GL_SetSwapInterval(0);
  }
  return w;
}

SdlWindow::~SdlWindow() {
  // Reverse order of acquisition: the context goes before its window, and both before the video
  // subsystem.
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(window_);
  if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::WindowSize(int& w, int& h) const { SDL_GetWindowSize(window_, &w, &h); }
void SdlWindow::DrawableSize(int& w, int& h) const { SDL_GL_GetDrawableSize(window_, &w, &h); }
void SdlWindow::Swap() { SDL_GL_SwapWindow(window_); }

}  // namespace engine::sdl
