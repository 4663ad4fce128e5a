#pragma once
// Reads a template file and expands it: includes are inlined (from the cache when already
// loaded), overrides applied, component types and fields checked against the type registry, and
// references matched to nodes. Everything wrong is refused here with a message naming the file,
// the node and the field, so that instantiation only builds.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Template;

class TemplateLoader {
 public:
  struct Hooks {
    // The file of a template resource path, or nothing when the path is not acceptable.
    std::function<std::optional<std::string>(const std::string& path)> fileOf;
    // A template already loaded, or null.
    std::function<std::shared_ptr<const Template>(const std::string& path)> cached;
    // Keeps a freshly loaded template (includes are then shared).
    std::function<void(const std::shared_ptr<const Template>&)> store;
  };

  explicit TemplateLoader(Hooks hooks) : hooks_(std::move(hooks)) {}

  // The expanded template, or null with `error` set.
  std::shared_ptr<const Template> Load(const std::string& path, std::string* error);

 private:
  friend class TemplateFileBuilder;
  // Throws with a message on any refusal; `chain_` holds the files being expanded.
  std::shared_ptr<const Template> LoadChained(const std::string& path);

  Hooks hooks_;
  std::vector<std::string> chain_;
};

}  // namespace engine
