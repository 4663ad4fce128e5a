/*
 * Feeds hand-built SDL events to SdlEventMapper and checks what they do to a real Engine: its
 * pointer, back key, screen size and quit request. Pointer and key changes are read after
 * engine_.Step(), so those tests go Apply, Step, check, while resize and close are read straight
 * after Apply. The last test leaves the engine alone and checks the static frame and coordinate
 * arithmetic.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/backend/sdl/SdlEventMapper.h"
#include "engine/core/Engine.h"

using namespace engine;
using engine::sdl::PixelScale;
using engine::sdl::SdlEventMapper;

namespace {

SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  e.key.repeat = repeat;
  return e;
}

SDL_Event Window(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

class SdlEventMapperTest : public ::testing::Test {
 protected:
  // A high-DPI window: 540x960 points, 1080x1920 pixels.
  PixelScale scale_ = PixelScale::Whole(540, 960, 1080, 1920);
  Engine engine_;
  SdlEventMapper mapper_;
};

TEST_F(SdlEventMapperTest, LeftButtonIsThePointerInPixelsFromTheBottomLeft) {
  // There are two pixels to a point, so point 0 has its centre at (0 + 0.5) * 2 = 1 pixel from the
  // left and 1920 - 1 = 1919 from the bottom.
  mapper_.Apply(Button(SDL_MOUSEBUTTONDOWN, 0, 0), engine_, scale_);
  engine_.Step();
  EXPECT_TRUE(engine_.input().pointerDown());
  EXPECT_EQ(engine_.input().pointerSource(), PointerSource::Touch);  // the mouse is the finger
  EXPECT_NEAR(engine_.input().pointerPosition().x, 1, 1e-4f);     // the top-left point's pixel centre
  EXPECT_NEAR(engine_.input().pointerPosition().y, 1919, 1e-4f);  // y flipped

  // The motion event's button state stays zero, so the pointer can be held only through the
  // earlier press. Its place is 270.5 * 2 = 541 across and 1920 - 480.5 * 2 = 959 up.
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 270;
  move.motion.y = 480;
  mapper_.Apply(move, engine_, scale_);
  engine_.Step();
  EXPECT_TRUE(engine_.input().pointerHeld());
  EXPECT_NEAR(engine_.input().pointerPosition().x, 541, 1e-4f);
  EXPECT_NEAR(engine_.input().pointerPosition().y, 959, 1e-4f);

  // Other buttons are not the touch.
  mapper_.Apply(Button(SDL_MOUSEBUTTONUP, 270, 480, SDL_BUTTON_RIGHT), engine_, scale_);
  engine_.Step();
  EXPECT_TRUE(engine_.input().pointerHeld());
  mapper_.Apply(Button(SDL_MOUSEBUTTONUP, 270, 480), engine_, scale_);
  engine_.Step();
  EXPECT_TRUE(engine_.input().pointerUp());
}

TEST_F(SdlEventMapperTest, LosingTheWindowReleasesAHeldPointer) {
  mapper_.Apply(Button(SDL_MOUSEBUTTONDOWN, 10, 10), engine_, scale_);
  engine_.Step();
  // No button-up event is sent here: the release has to come from the lost focus itself.
  mapper_.Apply(Window(SDL_WINDOWEVENT_FOCUS_LOST), engine_, scale_);
  engine_.Step();
  EXPECT_TRUE(engine_.input().pointerUp());
  EXPECT_FALSE(engine_.input().pointerHeld());
}

TEST_F(SdlEventMapperTest, EscapeAndAndroidBackAreTheBackKey) {
  // Both keys share one engine and mapper, so each round ends with a key-up to let the next begin
  // with nothing held.
  for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    mapper_.Apply(Key(SDL_KEYDOWN, key), engine_, scale_);
    engine_.Step();
    EXPECT_TRUE(engine_.input().backKeyDown()) << key;
    // Auto-repeat is not a second press.
    mapper_.Apply(Key(SDL_KEYDOWN, key, 1), engine_, scale_);
    engine_.Step();
    EXPECT_FALSE(engine_.input().backKeyDown());
    mapper_.Apply(Key(SDL_KEYUP, key), engine_, scale_);
    engine_.Step();
    EXPECT_TRUE(engine_.input().backKeyUp());
  }
  mapper_.Apply(Key(SDL_KEYDOWN, SDLK_SPACE), engine_, scale_);
  engine_.Step();
  EXPECT_FALSE(engine_.input().backKeyDown());
}

TEST_F(SdlEventMapperTest, CloseQuitsAndResizeResizesTheScreen) {
  // The event's own size fields are zero, so the new screen size can come only from the pixel size
  // in the scale passed along.
  mapper_.Apply(Window(SDL_WINDOWEVENT_SIZE_CHANGED), engine_, PixelScale::Whole(600, 800, 1200, 1600));
  EXPECT_EQ(engine_.screen().width, 1200);
  EXPECT_EQ(engine_.screen().height, 1600);
  EXPECT_FALSE(engine_.quitRequested());
  mapper_.Apply(Window(SDL_WINDOWEVENT_CLOSE), engine_, scale_);
  EXPECT_TRUE(engine_.quitRequested());
}

TEST_F(SdlEventMapperTest, LetterboxedFrameTakesPointsInsideItsBars) {
  // Full screen on a 1920x1080 display: the upright frame is 608x1080 in the middle.
  int fw = 0, fh = 0;
  // At 9 by 16 a frame 1080 high is 607.5 wide, rounded to 608, which leaves a bar of (1920 - 608)
  // / 2 = 656 on either side.
  SdlEventMapper::UprightFrame(1920, 1080, fw, fh);
  EXPECT_EQ(fw, 608);
  EXPECT_EQ(fh, 1080);
  PixelScale s{1920, 1080, fw, fh, 656, 0, 608, 1080};
  // Column 656 is the first inside the left bar, 656.5 - 656 = 0.5, and row 1079 is the lowest,
  // 1080 - 1079.5 = 0.5. Column 1263 is the last: 1263.5 - 656 = 607.5.
  const Vector2 left = SdlEventMapper::ToFramePixel(656, 1079, s);
  EXPECT_NEAR(left.x, 0.5f, 1e-4f);
  EXPECT_NEAR(left.y, 0.5f, 1e-4f);
  EXPECT_NEAR(SdlEventMapper::ToFramePixel(1263, 0, s).x, 607.5f, 1e-4f);
  // A window taller than the design keeps its whole drawable.
  SdlEventMapper::UprightFrame(540, 1200, fw, fh);
  EXPECT_EQ(fw, 540);
  EXPECT_EQ(fh, 1200);
}

}  // namespace
