#pragma once
// A loaded template: the node tree of one JSON file with every include already expanded and
// every override applied, checked against the registered component types, and with every
// reference already matched to the node it names. Instantiating it cannot fail for structural
// reasons any more; only a field's value can still be refused (see TemplateInstantiator).
//
// Nodes are stored flat in pre-order (a node's subtree follows it), so node 0 is the root.
// The file format is described in Resources.h and TEMPLATES.md.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Component;
struct TypeInfo;
struct FieldInfo;

// One field value written in data.
struct TemplateField {
  const FieldInfo* info = nullptr;
  nlohmann::json value;
  // Where the value was written, for messages: `Cars/Car.json: node "body/wheel"`.
  std::string where;
  // For references: each path written (without its ":Type") and the index of the node it names.
  std::vector<std::pair<std::string, int>> targets;
  // Value fields: the value as read once at load, written into a component (see
  // FieldInfo::prepare); empty when the value is refused, which the instance then reports.
  std::function<void(Component&)> apply;
};

struct TemplateComponent {
  const TypeInfo* type = nullptr;
  std::vector<TemplateField> fields;
  // "enabled": false starts the component switched off (it wakes, but gets no OnEnable or Update).
  bool enabled = true;
};

struct TemplateNode {
  std::string name;
  bool active = true;
  int layer = 0;
  std::string tag = "Untagged";
  std::optional<Vector3> position;
  std::optional<Vector3> rotation;  // Euler degrees
  std::optional<Vector3> scale;
  // Set when the node wears a rect transform; its fields are written in `rect`.
  const TypeInfo* rectType = nullptr;
  std::vector<TemplateField> rect;
  std::vector<TemplateComponent> components;
  int parent = -1;
  std::vector<int> children;
  // Where the node was written, for messages.
  std::string where;
};

class Template {
 public:
  Template(std::string path, std::string file) : path_(std::move(path)), file_(std::move(file)) {}

  // The resource path ("UI/LevelUI") and the file it was read from.
  const std::string& path() const { return path_; }
  const std::string& file() const { return file_; }

  const std::vector<TemplateNode>& nodes() const { return nodes_; }
  std::vector<TemplateNode>& MutableNodes() { return nodes_; }
  const TemplateNode& root() const { return nodes_.front(); }

  // The node at `path` below node `from` ("a/b"; "" or "." is `from` itself), or -1.
  // The first child of a name wins, as with Transform::Find.
  int FindNode(int from, std::string_view path) const;
  // Path of node `index` below node `from` ("" for `from` itself).
  std::string NodePath(int index, int from = 0) const;

 private:
  std::string path_;
  std::string file_;
  std::vector<TemplateNode> nodes_;
};

}  // namespace engine
