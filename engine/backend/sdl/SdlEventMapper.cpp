#include "engine/backend/sdl/SdlEventMapper.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace engine::sdl {

namespace {

bool IsBackKey(SDL_Keycode key) { return key == SDLK_ESCAPE || key == SDLK_AC_BACK; }

Vector2 ToPixel(int x, int y, const PixelScale& s) { return SdlEventMapper::ToFramePixel(x, y, s); }

}  // namespace

void SdlEventMapper::UprightFrame(int drawableWidth, int drawableHeight, int& frameWidth, int& frameHeight) {
  frameHeight = std::max(drawableHeight, 1);
  frameWidth = std::clamp(static_cast<int>(std::lround(static_cast<float>(drawableHeight) * 9.0f / 16.0f)), 1, std::max(drawableWidth, 1));
}

// Frame pixel centres with the origin at the bottom left, as the engine's input wants them.
Vector2 SdlEventMapper::ToFramePixel(int x, int y, const PixelScale& s) {
  const bool whole = s.viewWidth <= 0 || s.viewHeight <= 0;
  const float vx = whole ? 0 : s.viewX, vy = whole ? 0 : s.viewY;
  const float vw = whole ? static_cast<float>(s.windowWidth) : s.viewWidth;
  const float vh = whole ? static_cast<float>(s.windowHeight) : s.viewHeight;
  const float sx = static_cast<float>(s.frameWidth) / (vw > 0 ? vw : 1);
  const float sy = static_cast<float>(s.frameHeight) / (vh > 0 ? vh : 1);
  return {(static_cast<float>(x) + 0.5f - vx) * sx, static_cast<float>(s.frameHeight) - (static_cast<float>(y) + 0.5f - vy) * sy};
}

void SdlEventMapper::Apply(const SDL_Event& event, Engine& engine, const PixelScale& scale) {
  Input& input = engine.input();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT || held_) break;
      held_ = true;
      {
        const Vector2 p = ToPixel(event.button.x, event.button.y, scale);
        lastX_ = p.x;
        lastY_ = p.y;
        // On the desktop the mouse is the player's finger: the game asks for touches (a tap on a
        // panel must not reach the car behind it), so the left button counts as one.
        input.InjectPointerDown(p, PointerSource::Touch);
      }
      break;
    case SDL_MOUSEMOTION: {
      const Vector2 p = ToPixel(event.motion.x, event.motion.y, scale);
      lastX_ = p.x;
      lastY_ = p.y;
      input.InjectPointerMove(p);
      break;
    }
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT || !held_) break;
      held_ = false;
      input.InjectPointerUp(ToPixel(event.button.x, event.button.y, scale));
      break;
    case SDL_KEYDOWN:
      if (IsBackKey(event.key.keysym.sym) && event.key.repeat == 0) input.InjectBackKey(true);
      break;
    case SDL_KEYUP:
      if (IsBackKey(event.key.keysym.sym)) input.InjectBackKey(false);
      break;
    case SDL_QUIT:
      engine.RequestQuit();
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          engine.RequestQuit();
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          engine.screen().Resize(scale.frameWidth, scale.frameHeight);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // A press that lost its window would otherwise stay held for ever.
          if (held_) {
            held_ = false;
            input.InjectPointerUp({lastX_, lastY_});
          }
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

}  // namespace engine::sdl
