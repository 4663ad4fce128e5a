/*
 * Turns a template path into a flat node list with parents ahead of their children, linked by
 * index. LoadChained reads and parses the file, then TemplateFileBuilder walks the JSON, and an
 * include calls back into LoadChained and copies the finished sub-template in. Reference fields
 * are noted during the walk and matched to nodes once the tree is complete, since they may point
 * forward. Plain values are then converted, and the template is handed to the store hook as const.
 * A refusal travels as an exception, gaining the including node at an include, until Load turns it
 * into an error string.
 */
#include "engine/resources/TemplateLoader.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/FileRead.h"
#include "engine/core/JsonInput.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Json.h"
#include "engine/resources/LayerNames.h"
#include "engine/resources/Template.h"

namespace engine {

namespace {

using OJson = nlohmann::ordered_json;

// Its own type lets the include handler in BuildNode add context to refusals alone; other
// exceptions pass through it unchanged and are caught in Load.
struct Refused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Being noreturn, it can end a function that returns a value, as in ReadLayer, and code after a
// failed check may rely on the checked condition.
[[noreturn]] void Refuse(const std::string& message) { throw Refused(message); }

bool IsComment(const std::string& key) { return key.rfind("//", 0) == 0; }

// Splits "body/wheel:Image" into the node path and the component type.
std::pair<std::string, std::string> SplitTyped(const std::string& text) {
  // The last colon splits, and text without one comes back with an empty type, which callers read
  // as the node itself.
  const size_t colon = text.rfind(':');
  if (colon == std::string::npos) return {text, {}};
  return {text.substr(0, colon), text.substr(colon + 1)};
}

// Walks from the type up through its bases, so a base name matches a derived type. A null type
// gives false, which NodeHasType relies on for nodes without a rect.
bool TypeNamed(const TypeInfo* type, std::string_view name) {
  for (const TypeInfo* t = type; t; t = t->base)
    if (t->name == name) return true;
  return false;
}

std::string LastSegment(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The root's path is empty, so its children get paths without a leading slash: "" and "body" give
// "body", then "body" and "wheel" give "body/wheel".
std::string JoinPath(const std::string& a, const std::string& b) { return a.empty() ? b : a + "/" + b; }

Vector3 ReadVector3(const OJson& value, const std::string& key, const std::string& where) {
  try {
    return nlohmann::json(value).get<Vector3>();
  } catch (const std::exception& e) {
    Refuse(where + ": \"" + key + "\" must be [x, y, z], got " + JsonExcerpt(value));
  }
}

}  // namespace

// Builds the flat node list of one file.
class TemplateFileBuilder {
 public:
  // label_ is built from path_, not from the moved-from parameter; this depends on path_ being
  // declared before label_.
  TemplateFileBuilder(TemplateLoader& loader, Template& tpl, std::string path)
      : loader_(loader), tpl_(tpl), path_(std::move(path)), label_(path_ + ".json") {}

  // References wait until the whole tree stands, so a field may name a node written further down
  // in the file.
  void Build(const OJson& root) {
    BuildNode(root, -1, "", 0);
    ResolvePending();
  }

 private:
  // Holds indices, not pointers, because the node, component and field vectors grow while the tree
  // is built. SetField replaces entries in place, so a recorded field index stays right.
  struct Pending {
    int node;
    int component;  // -1: the rect transform
    size_t field;
  };

  std::vector<TemplateNode>& nodes() { return tpl_.MutableNodes(); }

  std::string Where(const std::string& nodePath) const {
    return nodePath.empty() ? label_ + ": root node" : label_ + ": node \"" + nodePath + "\"";
  }

  // Deeper than any real scene; a bound keeps a broken or hostile file from exhausting the stack.
  static constexpr int kMaxDepth = 200;

  // Appends one node, or an expanded include, then recurses into its children. The root has parent
  // -1, an empty path and depth 0, so depth 200 is still accepted and 201 refused.
  void BuildNode(const OJson& j, int parent, const std::string& parentPath, int depth) {
    if (depth > kMaxDepth) Refuse(Where(parentPath) + ": nodes nest deeper than " + std::to_string(kMaxDepth) + " levels");
    if (!j.is_object()) Refuse(Where(parentPath) + ": a child must be a node object, got " + JsonExcerpt(j));
    static const std::vector<std::string> kKeys = {"name",  "active", "layer",      "tag",      "position",
                                                   "rotation", "scale", "rect",     "components", "children",
                                                   "include", "overrides"};
    std::string name;
    if (j.contains("name")) {
      if (!j["name"].is_string()) Refuse(Where(parentPath) + ": \"name\" must be a string");
      name = j["name"].get<std::string>();
    }

    // The node's own path for messages, before its include (if any) is read.
    const std::string guessed = !name.empty() ? name
                                : j.contains("include") && j["include"].is_string() ? LastSegment(j["include"].get<std::string>())
                                                                                      : std::string("GameObject");
    // An include without a name is guessed from its path, so "ui/Button" under "shop" is reported
    // as "shop/Button". The name in the included file is not known yet.
    const std::string selfWhere = Where(parent < 0 ? "" : JoinPath(parentPath, guessed));
    for (const auto& [key, value] : j.items())
      if (!IsComment(key) && std::find(kKeys.begin(), kKeys.end(), key) == kKeys.end())
        Refuse(selfWhere + ": unknown key \"" + key + "\"");

    // The next free slot is this node's index in both branches: a plain node is pushed there, and
    // Inline puts the included root there first. Loading the include fills a separate Template, so
    // the index does not move meanwhile.
    int index = static_cast<int>(nodes().size());
    std::string nodePath;
    if (j.contains("include")) {
      if (!j["include"].is_string()) Refuse(Where(parentPath) + ": \"include\" must be a template path");
      const std::string included = j["include"].get<std::string>();
      if (name.empty()) name = LastSegment(included);
      nodePath = parent < 0 ? "" : JoinPath(parentPath, name);
      std::shared_ptr<const Template> sub;
      try {
        sub = loader_.LoadChained(included);
      } catch (const Refused& e) {
        // Nested includes add their prefix on the way out, so the message reads from the outermost
        // including node down to the actual fault.
        Refuse(Where(nodePath) + ": include \"" + included + "\": " + e.what());
      }
      Inline(*sub, parent);
      // Without a name here, the included root's own name wins over the one guessed from the path,
      // so the node path is worked out again.
      if (!j.contains("name")) name = sub->root().name;
      nodePath = parent < 0 ? "" : JoinPath(parentPath, name);
    } else {
      if (j.contains("overrides")) Refuse(Where(parentPath) + ": \"overrides\" is only for a node with \"include\"");
      if (name.empty()) name = parent < 0 ? LastSegment(path_) : "GameObject";
      nodePath = parent < 0 ? "" : JoinPath(parentPath, name);
      TemplateNode node;
      node.parent = parent;
      node.where = Where(nodePath);
      nodes().push_back(std::move(node));
      if (parent >= 0) nodes()[static_cast<size_t>(parent)].children.push_back(index);
    }
    nodes()[static_cast<size_t>(index)].name = name;
    // On an include, what is written here lands on top of the copied root; keys left out keep the
    // included values.
    ApplyNodeProperties(index, j, Where(nodePath));

    if (j.contains("components")) {
      const OJson& list = j["components"];
      if (!list.is_array()) Refuse(Where(nodePath) + ": \"components\" must be a list of {\"type\": ...} objects");
      // On an include these are appended after the components that came with its root, so indices
      // of the existing ones hold.
      for (const OJson& c : list) AddComponent(index, c, Where(nodePath));
    }
    // Runs after this node's components and before its children: an override can reach a component
    // just added to the root, but not nodes listed under "children" here.
    if (j.contains("overrides")) ApplyOverrides(index, j["overrides"], nodePath, j["include"].get<std::string>());
    if (j.contains("children")) {
      const OJson& kids = j["children"];
      if (!kids.is_array()) Refuse(Where(nodePath) + ": \"children\" must be a list of nodes");
      for (const OJson& kid : kids) BuildNode(kid, index, nodePath, depth + 1);
    }
  }

  // Appends an expanded sub-template; its references were matched when it was loaded and only move.
  void Inline(const Template& sub, int parent) {
    // The old node count shifts the copied indices. With 5 nodes present, the included root 0
    // becomes 5, and its child 2 becomes 7 with its parent 0 turned into 5.
    const int offset = static_cast<int>(nodes().size());
    for (const TemplateNode& src : sub.nodes()) {
      // Works on a copy, because the sub-template is const and may be shared through the cache.
      // The copied where texts go on naming the included file.
      TemplateNode node = src;
      node.parent = src.parent < 0 ? parent : src.parent + offset;
      for (int& c : node.children) c += offset;
      // Moves the index of a matched target; the path text beside it stays as written in the
      // included file.
      auto shift = [offset](std::vector<TemplateField>& fields) {
        for (TemplateField& f : fields)
          for (auto& target : f.targets) target.second += offset;
      };
      shift(node.rect);
      for (TemplateComponent& comp : node.components) shift(comp.fields);
      nodes().push_back(std::move(node));
    }
    if (parent >= 0) nodes()[static_cast<size_t>(parent)].children.push_back(offset);
  }

  // Serves both nodes and overrides, so an absent key leaves the current value alone. The node
  // pointer stays valid because nothing here appends to the node list.
  void ApplyNodeProperties(int index, const OJson& j, const std::string& where) {
    TemplateNode* node = &nodes()[static_cast<size_t>(index)];
    if (j.contains("active")) {
      if (!j["active"].is_boolean()) Refuse(where + ": \"active\" must be true or false");
      node->active = j["active"].get<bool>();
    }
    if (j.contains("layer")) node->layer = ReadLayer(j["layer"], where);
    if (j.contains("tag")) {
      if (!j["tag"].is_string()) Refuse(where + ": \"tag\" must be a string");
      node->tag = j["tag"].get<std::string>();
    }
    if (j.contains("position")) node->position = ReadVector3(j["position"], "position", where);
    if (j.contains("rotation")) node->rotation = ReadVector3(j["rotation"], "rotation", where);
    if (j.contains("scale")) node->scale = ReadVector3(j["scale"], "scale", where);
    if (j.contains("rect")) {
      const OJson& rect = j["rect"];
      if (!rect.is_object()) Refuse(where + ": \"rect\" must be an object of RectTransform fields");
      const TypeInfo* rectType = TypeRegistry::Find("RectTransform");
      if (!rectType)
        Refuse(where + ": \"rect\" needs the RectTransform component type, which is not registered "
                       "(the interface module registers it)");
      // Set even when "rect" is an empty object, so the key by itself makes this a rect node.
      node->rectType = rectType;
      for (const auto& [key, value] : rect.items()) {
        if (IsComment(key)) continue;
        const FieldInfo* field = rectType->FindField(key);
        if (!field) Refuse(where + ": rect: unknown field \"" + key + "\" of RectTransform");
        const size_t at = SetField(node->rect, field, value, where);
        if (field->isReference) pending_.push_back({index, -1, at});
      }
    }
    // Tests the merged node, not just the keys given now: a rect override on an included node that
    // already has a position is refused too.
    if (node->rectType && node->position)
      Refuse(where + ": a rect node is placed by rect.anchoredPosition, not by \"position\"");
  }

  // Takes an integer or a name. The range is checked as long long before narrowing, so a huge
  // number cannot wrap into range, and 3.0 is refused because it parses as a float.
  int ReadLayer(const OJson& value, const std::string& where) {
    if (value.is_number_integer()) {
      const auto layer = value.get<long long>();
      if (layer < 0 || layer >= LayerNames::kLayerCount)
        Refuse(where + ": layer " + JsonExcerpt(value) + " is outside 0.." + std::to_string(LayerNames::kLayerCount - 1));
      return static_cast<int>(layer);
    }
    if (value.is_string()) {
      if (const std::optional<int> layer = LayerNames::Find(value.get<std::string>())) return *layer;
      Refuse(where + ": unknown layer \"" + value.get<std::string>() + "\"");
    }
    Refuse(where + ": \"layer\" must be a layer name or a number, got " + JsonExcerpt(value));
  }

  // Keeps one entry per field and returns its index. Overriding the second of three fields
  // replaces entry 1 whole, dropping the prepared setter and matched targets of the old value, so
  // both are made anew for the new one.
  static size_t SetField(std::vector<TemplateField>& fields, const FieldInfo* info, const OJson& value,
                         const std::string& where) {
    TemplateField f;
    f.info = info;
    f.value = nlohmann::json(value);
    f.where = where;
    for (size_t i = 0; i < fields.size(); ++i)
      if (fields[i].info == info) {
        fields[i] = std::move(f);
        return i;
      }
    fields.push_back(std::move(f));
    return fields.size() - 1;
  }

  // Every component takes "enabled" unless its type registers a field of that name itself.
  bool SetEnabled(TemplateComponent& comp, const TypeInfo& type, const std::string& key, const OJson& value,
                  const std::string& where) {
    // False means the key was not consumed, and the caller goes on to look it up as a field.
    if (key != "enabled" || type.FindField(key)) return false;
    if (!value.is_boolean()) Refuse(where + ": component " + type.name + ": \"enabled\" must be true or false");
    comp.enabled = value.get<bool>();
    return true;
  }

  void AddComponent(int index, const OJson& c, const std::string& where) {
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
      Refuse(where + ": each component must be an object with a \"type\", got " + JsonExcerpt(c));
    const std::string typeName = c["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Find(typeName);
    if (!type) Refuse(where + ": unknown component type \"" + typeName + "\"");
    // Types derived from Transform are refused as well, since a node's placement comes from its
    // own keys.
    if (type->IsA(TypeRegistry::Info<Transform>()))
      Refuse(where + ": " + typeName + " is not a component here: use \"position\", \"rotation\", \"scale\" or \"rect\"");
    if (!type->create) Refuse(where + ": component type \"" + typeName + "\" is abstract");
    TemplateComponent comp;
    comp.type = type;
    TemplateNode& node = nodes()[static_cast<size_t>(index)];
    // The index the component will have once pushed below; pending references need it before then,
    // and nothing else is added to the list in between.
    const int compIndex = static_cast<int>(node.components.size());
    for (const auto& [key, value] : c.items()) {
      if (key == "type" || IsComment(key)) continue;
      if (SetEnabled(comp, *type, key, value, where)) continue;
      const FieldInfo* field = type->FindField(key);
      if (!field) Refuse(where + ": component " + typeName + ": unknown field \"" + key + "\"");
      const size_t at = SetField(comp.fields, field, value, where);
      if (field->isReference) pending_.push_back({index, compIndex, at});
    }
    node.components.push_back(std::move(comp));
  }

  // Changes nodes and components that exist already; it adds neither. Paths are looked up from the
  // include's root, not from the root of this file.
  void ApplyOverrides(int includeRoot, const OJson& overrides, const std::string& nodePath, const std::string& included) {
    const std::string where = Where(nodePath);
    if (!overrides.is_object()) Refuse(where + ": \"overrides\" must map node paths to changes");
    struct Target {
      int node;
      int component;
      std::string key;
      const OJson* changes;
    };
    // Every path is found before anything changes, so a renamed node is still reached by its old name.
    std::vector<Target> targets;
    for (const auto& [key, changes] : overrides.items()) {
      if (IsComment(key)) continue;
      const auto [path, typeName] = SplitTyped(key);
      const int node = tpl_.FindNode(includeRoot, path);
      if (node < 0) Refuse(where + ": override \"" + key + "\": no node \"" + path + "\" in " + included);
      int component = -1;
      if (!typeName.empty()) {
        const auto& comps = nodes()[static_cast<size_t>(node)].components;
        // Takes the first component of the named type or one derived from it; further ones of the
        // same type are not reached by this key.
        for (size_t i = 0; i < comps.size() && component < 0; ++i)
          if (TypeNamed(comps[i].type, typeName)) component = static_cast<int>(i);
        if (component < 0) Refuse(where + ": override \"" + key + "\": the node has no component " + typeName);
      }
      if (!changes.is_object()) Refuse(where + ": override \"" + key + "\" must be an object of changes");
      targets.push_back({node, component, key, &changes});
    }
    for (const Target& t : targets) {
      const std::string at = where + " override \"" + t.key + "\"";
      if (t.component < 0) {
        static const std::vector<std::string> kKeys = {"name", "active", "layer", "tag", "position", "rotation", "scale", "rect"};
        for (const auto& [key, value] : t.changes->items())
          if (!IsComment(key) && std::find(kKeys.begin(), kKeys.end(), key) == kKeys.end())
            Refuse(at + ": unknown key \"" + key + "\" (a node override changes name, active, layer, tag, position, "
                        "rotation, scale or rect; use \"path:Type\" for component fields)");
        if (t.changes->contains("name")) {
          if (!(*t.changes)["name"].is_string()) Refuse(at + ": \"name\" must be a string");
          // References in this file are matched after overrides, so they have to use the new name.
          nodes()[static_cast<size_t>(t.node)].name = (*t.changes)["name"].get<std::string>();
        }
        ApplyNodeProperties(t.node, *t.changes, at);
        continue;
      }
      TemplateComponent& comp = nodes()[static_cast<size_t>(t.node)].components[static_cast<size_t>(t.component)];
      for (const auto& [key, value] : t.changes->items()) {
        if (IsComment(key)) continue;
        if (SetEnabled(comp, *comp.type, key, value, at)) continue;
        // Looks in the component's actual type, so a key that names a base type can still set
        // fields of the derived one.
        const FieldInfo* field = comp.type->FindField(key);
        if (!field) Refuse(at + ": component " + comp.type->name + ": unknown field \"" + key + "\"");
        const size_t fieldAt = SetField(comp.fields, field, value, at);
        // The component may come from the included file, but its new reference is matched from
        // this file's root like the others written here.
        if (field->isReference) pending_.push_back({t.node, t.component, fieldAt});
      }
    }
  }

  // The references written in this file name nodes of this file's tree, from its root.
  void ResolvePending() {
    for (const Pending& p : pending_) {
      TemplateNode& node = nodes()[static_cast<size_t>(p.node)];
      TemplateField& field = p.component < 0 ? node.rect[p.field]
                                             : node.components[static_cast<size_t>(p.component)].fields[p.field];
      const std::string what = p.component < 0 ? "rect" : "component " + node.components[static_cast<size_t>(p.component)].type->name;
      const std::string where = field.where + ": " + what + ": field \"" + field.info->name + "\"";
      // A field can be pending twice, once from "components" and again from an override, and both
      // entries then read the final value. Clearing keeps its targets from doubling.
      field.targets.clear();
      auto resolve = [&](const nlohmann::json& item) {
        // Null adds no target: the list ["a", null, "b"] ends up with two, and a single reference
        // with none.
        if (item.is_null()) return;
        if (!item.is_string()) Refuse(where + ": expected a reference path, got " + JsonExcerpt(item));
        const auto [path, typeName] = SplitTyped(item.get<std::string>());
        const int target = tpl_.FindNode(0, path);
        if (target < 0) Refuse(where + ": reference \"" + item.get<std::string>() + "\" names no node");
        // Without a type after the colon, it is enough that the node exists.
        if (!typeName.empty() && !NodeHasType(nodes()[static_cast<size_t>(target)], typeName))
          Refuse(where + ": reference \"" + item.get<std::string>() + "\": the node has no component " + typeName);
        field.targets.emplace_back(path, target);
      };
      if (field.info->typeName == "ref[]") {
        if (!field.value.is_array()) Refuse(where + ": expected a list of reference paths, got " + JsonExcerpt(field.value));
        for (const auto& item : field.value) resolve(item);
      } else {
        resolve(field.value);
      }
    }
    pending_.clear();
  }

  // "Transform" matches any node, whether or not it has a rect.
  static bool NodeHasType(const TemplateNode& node, const std::string& typeName) {
    if (typeName == "Transform" || TypeNamed(node.rectType, typeName)) return true;
    for (const TemplateComponent& c : node.components)
      if (TypeNamed(c.type, typeName)) return true;
    return false;
  }

  TemplateLoader& loader_;
  Template& tpl_;
  std::string path_;
  std::string label_;
  std::vector<Pending> pending_;
};

namespace {

// Each value converted once for all instances. Included nodes come prepared from their own file;
// what this file writes or overrides is prepared here. A value that does not convert stays as
// written, so that instancing refuses it with the node and field named.
void PrepareValues(Template& tpl) {
  // Fields copied from an include already carry their setter and are skipped; fields replaced by
  // an override lost it and are converted here.
  const auto prepare = [](TemplateField& f) {
    if (f.apply || !f.info || f.info->isReference || !f.info->prepare) return;
    try {
      f.apply = f.info->prepare(f.value);
    } catch (const std::exception&) {
      f.apply = nullptr;
    }
  };
  for (TemplateNode& n : tpl.MutableNodes()) {
    for (TemplateField& f : n.rect) prepare(f);
    for (TemplateComponent& c : n.components)
      for (TemplateField& f : c.fields) prepare(f);
  }
}

}  // namespace

// Starts with an empty include chain and turns any standard exception into null plus its text;
// error may be null.
std::shared_ptr<const Template> TemplateLoader::Load(const std::string& path, std::string* error) {
  chain_.clear();
  try {
    return LoadChained(path);
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return nullptr;
  }
}

std::shared_ptr<const Template> TemplateLoader::LoadChained(const std::string& path) {
  if (std::find(chain_.begin(), chain_.end(), path) != chain_.end()) {
    std::string cycle;
    // Begins at the first occurrence, leaving out files that merely lead to the loop: with main, a
    // and b open, including a again gives "a -> b -> a".
    for (auto it = std::find(chain_.begin(), chain_.end(), path); it != chain_.end(); ++it) cycle += *it + " -> ";
    Refuse("include cycle: " + cycle + path);
  }
  if (hooks_.cached)
    if (auto hit = hooks_.cached(path)) return hit;

  // An unset hook counts as refusing the path.
  const std::optional<std::string> file = hooks_.fileOf ? hooks_.fileOf(path) : std::nullopt;
  if (!file) Refuse("\"" + path + "\" is not a resource path");
  std::string unreadable;
  const std::optional<std::string> read = ReadRegularFile(*file, &unreadable);
  if (!read) {
    if (unreadable == kFileMissing) Refuse("template \"" + path + "\" not found (" + *file + ")");
    Refuse("template \"" + path + "\" cannot be used: " + *file + " " + unreadable);
  }
  const std::string& text = *read;
  // Checks nesting on the raw text, before the parser builds anything from it.
  if (const std::string tooDeep = JsonDepthError(text); !tooDeep.empty()) Refuse(path + ".json: " + tooDeep);

  OJson json;
  try {
    json = OJson::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // Count lines ourselves: the byte is all the parser guarantees.
    const size_t byte = std::min(e.byte == 0 ? size_t{0} : e.byte - 1, text.size());
    const size_t line = 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(byte), '\n'));
    const size_t lineStart = text.rfind('\n', byte == 0 ? 0 : byte - 1);
    const size_t column = byte - (lineStart == std::string::npos || byte == 0 ? 0 : lineStart + 1) + 1;
    Refuse(path + ".json: syntax error at line " + std::to_string(line) + ", column " + std::to_string(column) +
           " (byte " + std::to_string(e.byte) + "): " + e.what());
  }

  auto tpl = std::make_shared<Template>(path, *file);
  chain_.push_back(path);
  // Pops on leaving the function, also by exception, so a refused include does not stay in the
  // chain.
  struct PopChain {
    std::vector<std::string>& chain;
    ~PopChain() { chain.pop_back(); }
  } pop{chain_};
  TemplateFileBuilder(*this, *tpl, path).Build(json);
  PrepareValues(*tpl);
  std::shared_ptr<const Template> done = std::move(tpl);
  // Reached only after building and preparing succeeded, so a refused template is not stored.
  if (hooks_.store) hooks_.store(done);
  return done;
}

}  // namespace engine
