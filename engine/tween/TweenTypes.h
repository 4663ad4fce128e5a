#pragma once
// The small option types of tweens: how loops repeat, how rotations turn, how paths bend,
// how int values round.

namespace engine {

enum class LoopType {
  Restart,      // each loop starts again from the start value
  Yoyo,         // every other loop plays backwards; each leg counts as one loop
  Incremental,  // each loop continues from where the last one ended, by the same change
};

enum class RotateMode {
  Fast,           // each Euler angle turns the shorter way round (350 to 10 passes through 0)
  FastBeyond360,  // the angles are interpolated as plain numbers: 0 to 360 is one full turn
  LocalAxisAdd,   // the given angles are added to the start rotation, about its own axes
  WorldAxisAdd,   // the given angles are added to the start rotation, about the world axes
};

enum class PathType {
  Linear,      // straight segments between the points
  CatmullRom,  // a smooth curve through every point
};

struct PathOptions {
  PathType type = PathType::Linear;
  int resolution = 10;         // samples per segment of a curved path (for its length and speed)
  bool orientToPath = false;   // turn the object to look along the path
  float lookAhead = 0.01f;     // how far ahead it looks, as a share of the whole path
};

enum class IntRounding {
  HalfToEven,        // 2.5 -> 2, 3.5 -> 4
  HalfAwayFromZero,  // 2.5 -> 3, -2.5 -> -3
  Floor,
  Truncate,
};

}  // namespace engine
