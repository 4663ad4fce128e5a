/*
 * Draws whole numbers and floats from one seeded generator. The static calls share the current
 * engine's instance, so repeating a run takes the same seed and the same order of draws.
 */
#include "engine/core/Random.h"

#include "engine/core/Engine.h"

namespace engine {

Random::Random(uint64_t seed) : seed_(seed), gen_(seed) {}

void Random::Seed(uint64_t seed) {
  seed_ = seed;
  gen_.seed(seed);
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  std::uniform_int_distribution<int> d(min, maxExclusive - 1);
  return d(gen_);
}

float Random::Range(float min, float max) {
  if (max < min) std::swap(min, max);
  // Closed range: the upper end can come out too.
  const double u = static_cast<double>(gen_() >> 11) / static_cast<double>((1ull << 53) - 1);
  // The top 53 bits over their largest value give u from 0 to 1 inclusive; Range(2, 4) with u =
  // 0.5 returns 3.
  return static_cast<float>(min + (max - min) * u);
}

float Random::Value() { return Range(0.0f, 1.0f); }

int Random::RangeInt(int min, int maxExclusive) { return Engine::Current().random().Range(min, maxExclusive); }
float Random::RangeFloat(float min, float max) { return Engine::Current().random().Range(min, max); }
float Random::value() { return Engine::Current().random().Value(); }

}  // namespace engine
