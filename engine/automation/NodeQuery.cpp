/*
 * Turns a path or a bare name into live game objects of the world and, on a miss, builds a message
 * that says where the search broke. ByPath and ByName gather every match, and Resolve picks one
 * object from their list. Require calls MissMessage only after Resolve has found nothing, so the
 * message can assume a miss. No results are kept between calls: each one walks the world as it
 * stands.
 */
#include "engine/automation/NodeQuery.h"

#include <algorithm>
#include <string>

#include "engine/automation/VerbError.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Leading slashes are dropped, but an empty part inside the path is kept, as it is how "//"
// reaches the callers: "/a//b" gives "a", "", "b". A single trailing slash adds no part, so "a/"
// gives just "a". The parts are views into the caller's text, which must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  while (!path.empty()) {
    const size_t slash = path.find('/');
    parts.push_back(path.substr(0, slash));
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return parts;
}

std::vector<Transform*> LiveRoots(const World& world) {
  std::vector<Transform*> out;
  for (Transform* r : world.roots())
    if (r->IsAlive()) out.push_back(r);
  return out;
}

std::string ChildNames(const std::vector<Transform*>& list) {
  std::string names;
  for (Transform* t : list) {
    if (!t->IsAlive()) continue;
    if (!names.empty()) names += ", ";
    names += t->gameObject()->name();
  }
  return names.empty() ? "nothing" : names;
}

// Every live node named `name` below `t`, depth-first in child order.
void CollectDescendants(Transform& t, std::string_view name, std::vector<Transform*>& out) {
  for (Transform* c : t.children()) {
    if (!c->IsAlive()) continue;
    if (c->gameObject()->name() == name) out.push_back(c);
    // The walk goes on below a match too, so a b inside another b is also found. A node that is
    // not alive hides its whole subtree.
    CollectDescendants(*c, name, out);
  }
}

// Pick of several matches: the first active one, else the first.
GameObject* Prefer(const std::vector<GameObject*>& matches) {
  for (GameObject* go : matches)
    if (go->activeInHierarchy()) return go;
  return matches.empty() ? nullptr : matches.front();
}

}  // namespace

GameObject* NodeQuery::Resolve(std::string_view pathOrName) const {
  // Inactive objects are asked for as well, so that Prefer can fall back to a hidden one when no
  // match is active.
  if (pathOrName.find('/') != std::string_view::npos) return Prefer(ByPath(pathOrName, true));
  return Prefer(ByName(pathOrName, true));
}

GameObject& NodeQuery::Require(std::string_view pathOrName) const {
  if (pathOrName.empty()) throw ArgumentError("empty node path");
  if (GameObject* go = Resolve(pathOrName)) return *go;
  throw VerbError(MissMessage(pathOrName));
}

// Picks one of three explanations: the scene roots for a bare name, a growing prefix tried through
// ByPath for a path with "//", and a walk down the children for the rest.
std::string NodeQuery::MissMessage(std::string_view path) const {
  const auto parts = SplitPath(path);
  if (parts.size() <= 1)
    return "no node named \"" + std::string(path) + "\" (scene roots: " + ChildNames(LiveRoots(world_)) + ")";
  if (path.find("//") != std::string_view::npos) {
    // Say which step of the path finds nothing, from the longest part that does.
    std::string reached(parts[0]);
    if (ByPath(reached, true).empty())
      return "no node at \"" + std::string(path) + "\": no scene root \"" + reached + "\" (roots: " + ChildNames(LiveRoots(world_)) + ")";
    bool anyDepth = false;
    for (size_t i = 1; i < parts.size(); ++i) {
      if (parts[i].empty()) {
        anyDepth = true;
        continue;
      }
      // For "a//b/c" the tries are "a", "a//b" and "a//b/c". The empty part only sets anyDepth,
      // and the first try without a match is the step to report.
      const std::string next = reached + (anyDepth ? "//" : "/") + std::string(parts[i]);
      if (ByPath(next, true).empty())
        return "no node at \"" + std::string(path) + "\": nothing named \"" + std::string(parts[i]) + "\" " +
               (anyDepth ? "anywhere below " : "directly below ") + reached;
      reached = next;
      anyDepth = false;
    }
    return "no node at \"" + std::string(path) + "\"";
  }
  // Walk down as far as the path exists, to say where it breaks.
  std::vector<Transform*> level = LiveRoots(world_);
  std::string found;
  for (std::string_view part : parts) {
    Transform* next = nullptr;
    // Only the first live node of each name is followed here, while ByPath follows them all. As
    // the path matched on no branch, this one must break too, and the message lists the children
    // found at that point.
    for (Transform* t : level)
      if (t->IsAlive() && t->gameObject()->name() == part) {
        next = t;
        break;
      }
    if (!next) {
      if (found.empty())
        return "no node at \"" + std::string(path) + "\": no scene root \"" + std::string(part) + "\" (roots: " +
               ChildNames(level) + ")";
      return "no node at \"" + std::string(path) + "\": " + found + " has no child \"" + std::string(part) +
             "\" (its children: " + ChildNames(level) + ")";
    }
    found += (found.empty() ? "" : "/") + std::string(part);
    level.assign(next->children().begin(), next->children().end());
  }
  return "no node at \"" + std::string(path) + "\"";
}

std::vector<GameObject*> NodeQuery::ByName(std::string_view name, bool includeInactive) const {
  std::vector<GameObject*> out;
  for (GameObject* go : world_.AllObjects(includeInactive))
    if (go->IsAlive() && go->name() == name) out.push_back(go);
  return out;
}

std::vector<GameObject*> NodeQuery::ByPath(std::string_view path, bool includeInactive) const {
  const auto parts = SplitPath(path);
  if (parts.empty()) return {};
  // Sibling names may repeat, so every branch that matches is followed.
  std::vector<Transform*> level;
  for (Transform* r : LiveRoots(world_))
    if (r->gameObject()->name() == parts[0]) level.push_back(r);
  bool anyDepth = false;  // after "//": the next name at any depth below
  for (size_t i = 1; i < parts.size() && !level.empty(); ++i) {
    if (parts[i].empty()) {
      anyDepth = true;
      continue;
    }
    std::vector<Transform*> next;
    for (Transform* t : level) {
      if (anyDepth) CollectDescendants(*t, parts[i], next);
      else
        for (Transform* c : t->children())
          if (c->IsAlive() && c->gameObject()->name() == parts[i]) next.push_back(c);
    }
    // Two branches may reach the same node (a//b//c with b inside b): keep it once.
    std::vector<Transform*> unique;
    // The first occurrence keeps its place, because Prefer takes the earliest active match.
    for (Transform* t : next)
      if (std::find(unique.begin(), unique.end(), t) == unique.end()) unique.push_back(t);
    level = std::move(unique);
    anyDepth = false;
  }
  std::vector<GameObject*> out;
  // The active filter looks at the end nodes only, after the whole path has been followed.
  for (Transform* t : level)
    if (includeInactive || t->gameObject()->activeInHierarchy()) out.push_back(t->gameObject());
  return out;
}

std::vector<GameObject*> NodeQuery::ByType(std::string_view typeName, bool includeInactive) const {
  // An unknown type is an error rather than an empty list, so a mistyped name is not taken for a
  // scene without such objects.
  if (!TypeRegistry::Find(typeName)) throw VerbError("no component type named \"" + std::string(typeName) + "\"");
  std::vector<GameObject*> out;
  for (GameObject* go : world_.AllObjects(includeInactive))
    if (go->IsAlive() && go->GetComponentByTypeName(typeName)) out.push_back(go);
  return out;
}

nlohmann::json NodeQuery::Describe(const GameObject& go) {
  return {{"path", go.transform()->Path()}, {"active", go.activeSelf()}, {"activeInHierarchy", go.activeInHierarchy()}};
}

nlohmann::json NodeQuery::DescribeAll(const std::vector<GameObject*>& objects) {
  nlohmann::json out = nlohmann::json::array();
  for (const GameObject* go : objects) out.push_back(Describe(*go));
  return out;
}

}  // namespace engine
