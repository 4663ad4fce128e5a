/*
 * Walks the flat node array by index, down through `children` to find a node and up through
 * `parent` to spell its path.
 */
#include "engine/resources/Template.h"

namespace engine {

int Template::FindNode(int from, std::string_view path) const {
  if (from < 0 || from >= static_cast<int>(nodes_.size())) return -1;
  int at = from;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Empty and "." parts stay on the current node, so "a//b" and "./a/b/" both mean "a/b".
    if (part.empty() || part == ".") continue;
    int found = -1;
    for (int child : nodes_[static_cast<size_t>(at)].children)
      if (nodes_[static_cast<size_t>(child)].name == part) {
        found = child;
        break;
      }
    if (found < 0) return -1;
    at = found;
  }
  return at;
}

// Climbs from `index`, prepending names, and leaves out the name of `from`. If `from` is not above
// the node, the path starts with the root's name.
std::string Template::NodePath(int index, int from) const {
  std::string path;
  for (int at = index; at >= 0 && at != from; at = nodes_[static_cast<size_t>(at)].parent)
    path = path.empty() ? nodes_[static_cast<size_t>(at)].name : nodes_[static_cast<size_t>(at)].name + "/" + path;
  return path;
}

}  // namespace engine
