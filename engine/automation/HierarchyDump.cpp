/*
 * Builds a JSON tree by walking transforms depth first, with Scene calling Node for each root and
 * Node calling itself for each child. Both drop dead transforms and, when asked, inactive
 * branches.
 */
#include "engine/automation/HierarchyDump.h"

#include <string>

#include "engine/automation/FieldAccess.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

// The node passed in is written even when inactive, since the filter applies to its children.
nlohmann::json HierarchyDump::Node(const GameObject& node, const Options& options) {
  nlohmann::json out = {{"name", node.name()}, {"active", node.activeSelf()}, {"activeInHierarchy", node.activeInHierarchy()}};
  if (options.fields) {
    nlohmann::json components = nlohmann::json::object();
    for (const auto& c : node.components())
      if (c->IsAlive()) {
        // Two components of one type on a node keep apart as "Type", "Type#2".
        std::string key = c->TypeName();
        // Counts up until the key is free, so a third Text becomes "Text#3" and overwrites neither
        // earlier one.
        for (int n = 2; components.contains(key); ++n) key = c->TypeName() + "#" + std::to_string(n);
        components[key] = FieldAccess::AllFields(*c);
      }
    out["components"] = std::move(components);
  } else {
    out["components"] = FieldAccess::ComponentNames(node);
  }
  nlohmann::json children = nlohmann::json::array();
  for (const Transform* child : node.transform()->children()) {
    // Checked before gameObject() is dereferenced.
    if (!child->IsAlive()) continue;
    const GameObject& go = *child->gameObject();
    // Skipping a child drops its whole subtree, so testing its own flag is enough.
    if (!options.includeInactive && !go.activeSelf()) continue;
    children.push_back(Node(go, options));
  }
  out["children"] = std::move(children);
  return out;
}

nlohmann::json HierarchyDump::Scene(const World& world, const Options& options) {
  nlohmann::json roots = nlohmann::json::array();
  for (const Transform* r : world.roots()) {
    if (!r->IsAlive()) continue;
    if (!options.includeInactive && !r->gameObject()->activeSelf()) continue;
    roots.push_back(Node(*r->gameObject(), options));
  }
  return {{"scene", world.sceneName()}, {"roots", std::move(roots)}};
}

}  // namespace engine
