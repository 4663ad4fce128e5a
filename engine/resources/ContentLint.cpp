/*
 * Collects content checks under names and runs them over templates, returning faults as lines of
 * text. CheckTemplate lints one template, then applies the field checks and the template checks;
 * CheckContent runs the checks not tied to a template; CheckAll does both and removes repeats. The
 * registered checks are shared state behind one mutex, and each run copies them under the lock and
 * calls them after releasing it.
 */
#include "engine/resources/ContentLint.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

namespace engine {

namespace {

// The maps are ordered, so checks run in the order of their keys and not of their registration.
struct Checks {
  std::mutex mutex;
  std::map<std::pair<std::string, std::string>, ContentLint::FieldCheck> fields;  // (type, field)
  std::map<std::string, ContentLint::TemplateCheck> templates;
  std::map<std::string, ContentLint::ContentCheck> content;
};

// Built on first use, so checks can be registered even while other static objects are being
// initialised.
Checks& C() {
  static Checks checks;
  return checks;
}

}  // namespace

void ContentLint::AddFieldCheck(const std::string& type, const std::string& field, FieldCheck check) {
  std::lock_guard lock(C().mutex);
  // Adding a check under an existing key replaces the earlier one; the other two kinds behave
  // alike.
  C().fields[{type, field}] = std::move(check);
}

void ContentLint::AddTemplateCheck(const std::string& name, TemplateCheck check) {
  std::lock_guard lock(C().mutex);
  C().templates[name] = std::move(check);
}

void ContentLint::AddContentCheck(const std::string& name, ContentCheck check) {
  std::lock_guard lock(C().mutex);
  C().content[name] = std::move(check);
}

// Prefers the location recorded on the node and otherwise names the template file and node path.
std::string ContentLint::Where(const Template& tpl, int node) {
  const auto& nodes = tpl.nodes();
  if (node >= 0 && node < static_cast<int>(nodes.size()) && !nodes[static_cast<size_t>(node)].where.empty())
    return nodes[static_cast<size_t>(node)].where;
  return tpl.path() + ".json: node \"" + tpl.NodePath(node) + "\"";
}

std::vector<std::string> ContentLint::CheckTemplate(const std::string& path) {
  bool built = false;
  std::vector<std::string> faults = Resources::Lint(path, &built);
  if (!built) return faults;  // a template that does not build has nothing more to check
  const auto tpl = Resources::LoadTemplate(path, nullptr);
  if (!tpl) return faults;

  std::map<std::pair<std::string, std::string>, FieldCheck> fieldChecks;
  std::vector<TemplateCheck> templateChecks;
  {
    // Checks are copied because the mutex is not recursive: a check that registered another while
    // it was held would lock it twice.
    std::lock_guard lock(C().mutex);
    fieldChecks = C().fields;
    for (const auto& [name, check] : C().templates) templateChecks.push_back(check);
  }
  // The registered type of each check, found once (a check of a type no module registered is idle).
  std::vector<std::pair<const TypeInfo*, std::pair<std::string, FieldCheck>>> byType;
  for (const auto& [key, check] : fieldChecks)
    if (const TypeInfo* t = TypeRegistry::Find(key.first)) byType.push_back({t, {key.second, check}});

  const auto& nodes = tpl->nodes();
  for (size_t n = 0; n < nodes.size(); ++n) {
    for (const TemplateComponent& comp : nodes[n].components) {
      // Components without a resolved type, and below them fields without type information, cannot
      // be matched to a check and are passed over.
      if (!comp.type) continue;
      for (const TemplateField& field : comp.fields) {
        if (!field.info) continue;
        for (const auto& [type, named] : byType) {
          // IsA lets a check on a base type cover derived ones: a check for Renderer's
          // "sortingOrder" also sees that field on a SpriteRenderer.
          if (named.first != field.info->name || !comp.type->IsA(*type)) continue;
          // The check returns its complaint, and an empty string means the value is accepted.
          const std::string what = named.second(field.value);
          if (what.empty()) continue;
          const std::string where = field.where.empty() ? Where(*tpl, static_cast<int>(n)) : field.where;
          faults.push_back(where + ": component " + comp.type->name + ": field \"" + field.info->name + "\": " + what);
        }
      }
    }
  }
  // Template checks append to the list themselves, so they can report several faults each and also
  // see the earlier ones.
  for (const TemplateCheck& check : templateChecks) check(*tpl, faults);
  return faults;
}

std::vector<std::string> ContentLint::CheckContent() {
  std::unique_ptr<Engine> own;
  // Declared at function scope so that a temporary engine outlives the checks below.
  if (!Engine::TryCurrent()) own = std::make_unique<Engine>();
  std::vector<ContentCheck> contentChecks;
  {
    std::lock_guard lock(C().mutex);
    for (const auto& [name, check] : C().content) contentChecks.push_back(check);
  }
  std::vector<std::string> faults;
  for (const ContentCheck& check : contentChecks) check(faults);
  return faults;
}

std::vector<std::string> ContentLint::CheckAll() {
  // Building templates needs a world; a check run outside the game gets its own engine meanwhile.
  std::unique_ptr<Engine> own;
  if (!Engine::TryCurrent()) own = std::make_unique<Engine>();
  std::vector<std::string> faults;
  for (const std::string& path : Resources::ListTemplates("")) {
    std::vector<std::string> more = CheckTemplate(path);
    faults.insert(faults.end(), more.begin(), more.end());
  }
  std::vector<std::string> more = CheckContent();
  faults.insert(faults.end(), more.begin(), more.end());
  // A fault inside a sub-template shows once, not again for every template that includes it.
  std::vector<std::string> once;
  std::set<std::string> seen;
  // insert() copies the string into seen before it is moved out, and the first occurrence keeps
  // its place: A, B, A becomes A, B.
  for (std::string& f : faults)
    if (seen.insert(f).second) once.push_back(std::move(f));
  return once;
}

}  // namespace engine
