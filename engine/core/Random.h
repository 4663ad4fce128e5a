#pragma once
// The engine's one source of random picks, seeded so that a run can be repeated.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 0x5eed);
  void Seed(uint64_t seed);
  uint64_t seed() const { return seed_; }

  // Whole number in [min, maxExclusive); min when the range is empty.
  int Range(int min, int maxExclusive);
  // Float in [min, max].
  float Range(float min, float max);
  float Value();  // [0, 1]

  // Static views of the current engine's generator, for game code.
  static int RangeInt(int min, int maxExclusive);
  static float RangeFloat(float min, float max);
  static float value();

 private:
  uint64_t seed_;
  std::mt19937_64 gen_;
};

}  // namespace engine
