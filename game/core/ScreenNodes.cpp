/*
 * Collects what the screen classes declare into one table keyed by class name. Both Declare
 * functions append to it and skip repeats, and All hands out the same table for reading.
 */
#include "game/core/ScreenNodes.h"

#include <algorithm>

namespace game {

namespace {
std::map<std::string, std::vector<ScreenNode>, std::less<>>& Table() {
  // Built on first use, because declarations run from static initialisers whose order across
  // source files isn't fixed.
  static std::map<std::string, std::vector<ScreenNode>, std::less<>> table;
  return table;
}
}  // namespace

bool ScreenNodes::DeclareNode(std::string_view screen, std::string_view ident, std::string_view node) {
  auto& list = Table()[std::string(screen)];
  bool known = false;
  for (ScreenNode& n : list) {
    if (n.ident != ident) continue;
    if (!n.component.empty()) n.node = std::string(node);  // a component declared ahead of its node
    if (n.component.empty()) known = true;
  }
  if (!known) list.push_back({std::string(ident), std::string(node), {}});
  return true;
}

bool ScreenNodes::DeclareComponent(std::string_view screen, std::string_view ident, std::string_view component) {
  auto& list = Table()[std::string(screen)];
  // A component declared before `FillArea` first gets node "FillArea"; DeclareNode later changes
  // that to "Fill Area".
  std::string node(ident);  // until the node's own declaration says otherwise
  for (const ScreenNode& n : list)
    if (n.ident == ident && n.component.empty()) node = n.node;
  const bool known = std::any_of(list.begin(), list.end(),
                                 [&](const ScreenNode& n) { return n.ident == ident && n.component == component; });
  if (!known) list.push_back({std::string(ident), node, std::string(component)});
  return true;
}

const std::map<std::string, std::vector<ScreenNode>, std::less<>>& ScreenNodes::All() { return Table(); }

}  // namespace game
