#pragma once
// The nodes each screen looks up by name, as its class declares them (SCREEN_NODE and the other
// accessor macros of ScreenBase.h add themselves here when the program starts). The content
// check reads the same list to make sure every screen template holds what its class reaches for.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct ScreenNode {
  std::string ident;      // the accessor's name (vq<ident>); empty: the screen's root
  std::string node;       // the node's name; empty: the screen's root
  std::string component;  // empty: only the node itself
};

class ScreenNodes {
 public:
  // Adds one looked-up node of `screen`, by accessor name and node name; answers true so that it
  // can initialise a static member.
  static bool DeclareNode(std::string_view screen, std::string_view ident, std::string_view node);
  // Adds a component the screen reaches on the node of accessor `ident` ("" for the root). The
  // node may be declared before or after it.
  static bool DeclareComponent(std::string_view screen, std::string_view ident, std::string_view component);
  // Every screen class with its looked-up nodes, in the order they were declared.
  static const std::map<std::string, std::vector<ScreenNode>, std::less<>>& All();
};

}  // namespace game
