#pragma once
// Layer names for templates. The physics module owns the real table and installs it here; until
// then only "Default" (0) is known. Templates may always write a layer as a number 0..31.
#include <functional>
#include <optional>
#include <string_view>

namespace engine {

class LayerNames {
 public:
  using Lookup = std::function<std::optional<int>(std::string_view name)>;

  static constexpr int kLayerCount = 32;

  // Installs the table; an empty function restores the default one.
  static void Set(Lookup lookup);
  // The layer of `name`, or nothing when no layer has that name.
  static std::optional<int> Find(std::string_view name);
};

}  // namespace engine
