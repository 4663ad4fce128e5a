/*
 * Holds the layer names and the collision matrix, one 32-bit row per layer in which bit n stands
 * for layer n. The table is built with the defaults on first use and shared by the static methods.
 * Matrix writes keep both rows of a pair in step and raise a version, which PhysicsWorld compares
 * to decide when its objects must go through the pair filter again.
 */
#include "engine/physics/Layers.h"

namespace engine {

namespace {

void FillDefaults(std::array<std::string, Layers::kCount>& names, std::array<uint32_t, Layers::kCount>& collides) {
  names = {};
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  // The game's own layers: armed people and the snipe target, engine ports, scan cars,
  // fallen car parts and the officer walking at home.
  names[8] = "scoundrel";
  names[9] = "MaintenanceEngine_Port";
  names[10] = "collision";
  names[11] = "breakDrop";
  names[12] = "HomeRole";
  collides.fill(Layers::kAllLayers);
}

bool InRange(int layer) { return layer >= 0 && layer < Layers::kCount; }

}  // namespace

Layers::Table& Layers::table() {
  static Table t = [] {
    Table made;
    FillDefaults(made.names, made.collides);
    return made;
  }();
  return t;
}

int Layers::NameToLayer(std::string_view name) {
  // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them,
  // slot 3 by default.
  if (name.empty()) return -1;
  const Table& t = table();
  for (int i = 0; i < kCount; ++i)
    if (t.names[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string Layers::LayerToName(int layer) {
  return InRange(layer) ? table().names[static_cast<size_t>(layer)] : std::string();
}

bool Layers::SetLayerName(int layer, std::string name) {
  if (!InRange(layer)) return false;
  table().names[static_cast<size_t>(layer)] = std::move(name);
  return true;
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (std::string_view n : names)
    if (const int layer = NameToLayer(n); layer >= 0) mask |= 1u << layer;
  return mask;
}

void Layers::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!InRange(a) || !InRange(b)) return;
  Table& t = table();
  ++t.version;
  auto& ma = t.collides[static_cast<size_t>(a)];
  auto& mb = t.collides[static_cast<size_t>(b)];
  // IgnoreLayerCollision(8, 10) clears bit 10 in row 8 and bit 8 in row 10, so asking from either
  // side gives the same answer.
  if (ignore) {
    ma &= ~(1u << b);
    mb &= ~(1u << a);
  } else {
    ma |= 1u << b;
    mb |= 1u << a;
  }
}

bool Layers::GetIgnoreLayerCollision(int a, int b) {
  if (!InRange(a) || !InRange(b)) return false;
  return (table().collides[static_cast<size_t>(a)] & (1u << b)) == 0;
}

uint32_t Layers::CollisionMask(int layer) { return InRange(layer) ? table().collides[static_cast<size_t>(layer)] : 0; }

int Layers::matrixVersion() { return table().version; }

void Layers::ResetToDefaults() {
  Table& t = table();
  FillDefaults(t.names, t.collides);
  // Counts on instead of restarting at 0, so a version remembered earlier does not match the reset
  // matrix.
  ++t.version;
}

}  // namespace engine
