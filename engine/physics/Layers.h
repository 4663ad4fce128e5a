#pragma once
// The 32 physics layers of the game: names, the collision matrix between layers and masks.
// Process-wide, like the layer field of every game object that indexes into it.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
 public:
  static constexpr int kCount = 32;
  static constexpr int kDefault = 0;
  static constexpr int kIgnoreRaycast = 2;
  static constexpr uint32_t kAllLayers = 0xffffffffu;
  // Raycasts and taps skip "Ignore Raycast" unless a mask names it.
  static constexpr uint32_t kDefaultRaycastLayers = kAllLayers & ~(1u << kIgnoreRaycast);

  // Index of a named layer, or -1.
  static int NameToLayer(std::string_view name);
  // Name of a layer, or "" for an unnamed or out-of-range index.
  static std::string LayerToName(int layer);
  // Names a layer (templates and the game may add their own); false for an index out of range.
  static bool SetLayerName(int layer, std::string name);
  // Mask of the named layers; unknown names add nothing.
  static uint32_t GetMask(std::initializer_list<std::string_view> names);
  template <class... Names>
  static uint32_t GetMask(Names... names) {
    return GetMask({std::string_view(names)...});
  }

  // Collision matrix (symmetric). Out-of-range layers are ignored.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);
  // Layers that `layer` collides with.
  static uint32_t CollisionMask(int layer);

  // Bumped on every change of the matrix, so the physics can look at its pairs again.
  static int matrixVersion();

  // Back to the built-in names and a full matrix (tests).
  static void ResetToDefaults();

 private:
  struct Table {
    std::array<std::string, kCount> names;
    std::array<uint32_t, kCount> collides;
    int version = 0;
  };
  static Table& table();
};

}  // namespace engine
