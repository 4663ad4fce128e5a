/*
 * Turns resource paths into files under one asset root, and those files into templates, textures,
 * JSON values or live objects. FilePath refuses unacceptable paths and adds the extension;
 * templates and textures are kept in process-wide caches, while JSON is read anew on each call.
 * Instantiating by path, LoadSceneNow and Lint start from LoadTemplate and hand its result to
 * TemplateInstantiator. Root, caches and hooks share one recursive mutex, and SetRoot empties the
 * caches here before it tells the other modules. InstallResources connects scene loading to World.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

#include "engine/core/Engine.h"
#include "engine/core/FileRead.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonInput.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Template.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/resources/TemplateLoader.h"
#include "checkpoint/SourcePaths.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

#ifndef CHECKPOINT_ASSETS_DIR
// Used when the build defines no folder; being relative, it depends on the working directory.
#define CHECKPOINT_ASSETS_DIR "assets"
#endif

// Shared by every engine of the process: assets do not change while the game runs.
struct State {
  // Recursive because loads re-enter it: LoadTexture, for one, holds it while FilePath calls Root,
  // which locks again.
  std::recursive_mutex mutex;
  std::string root;  // empty: the default
  std::map<std::string, std::shared_ptr<const Template>, std::less<>> templates;
  // Keyed by the path as written, so "Head/Girl/3" and "Head/Girl/3.png" are two entries for one
  // file.
  std::map<std::string, std::shared_ptr<const Texture>, std::less<>> textures;
  std::map<std::string, std::function<void()>> rootHooks;
};

State& S() {
  static State state;
  return state;
}

// Compares whole parts between slashes: "a/../b" is refused, while "a..b/c" passes because no part
// of it is exactly "..". An embedded NUL is refused since file APIs that take C strings would cut
// the name there.
bool AcceptablePath(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos || path.find('\0') != std::string::npos)
    return false;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t slash = path.find('/', start);
    const std::string_view part(path.data() + start, (slash == std::string::npos ? path.size() : slash) - start);
    if (part == "..") return false;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return true;
}

// Case-sensitive, and something must precede the extension: ".png" alone does not count as having
// one, nor does "a.PNG".
bool HasExtension(const std::string& path, std::string_view ext) {
  return path.size() > ext.size() && path.compare(path.size() - ext.size(), ext.size(), ext) == 0;
}

// Builds a fresh loader on each call; what lasts between loads is the cache in State, which the
// hooks read and fill.
TemplateLoader MakeLoader() {
  TemplateLoader::Hooks hooks;
  hooks.fileOf = [](const std::string& p) { return Resources::FilePath(p, ResourceKind::Template); };
  hooks.cached = [](const std::string& p) -> std::shared_ptr<const Template> {
    std::lock_guard lock(S().mutex);
    auto it = S().templates.find(p);
    return it == S().templates.end() ? nullptr : it->second;
  };
  // Filed under the template's own path(), so that must be the string `cached` is later asked for.
  // Storing a path again replaces the entry, and holders of the earlier template keep it alive
  // through their shared_ptr.
  hooks.store = [](const std::shared_ptr<const Template>& t) {
    std::lock_guard lock(S().mutex);
    S().templates[t->path()] = t;
  };
  return TemplateLoader(std::move(hooks));
}

}  // namespace

// The hooks are copied under the lock and run after it is released. A hook may therefore call
// OnRootChange without changing the map being walked, and may take its own module's lock without
// holding this one. By then Root() answers the new root and both caches are empty.
void Resources::SetRoot(const std::string& path) {
  std::vector<std::function<void()>> hooks;
  {
    std::lock_guard lock(S().mutex);
    S().root = path;
    S().templates.clear();
    S().textures.clear();
    for (const auto& [name, hook] : S().rootHooks) hooks.push_back(hook);
  }
  for (const auto& hook : hooks) hook();
}

// Only registers the hook: it is not called here, even if the root was changed earlier.
void Resources::OnRootChange(const std::string& name, std::function<void()> clear) {
  std::lock_guard lock(S().mutex);
  if (clear)
    S().rootHooks[name] = std::move(clear);
  else
    S().rootHooks.erase(name);
}

std::string Resources::Root() {
  {
    std::lock_guard lock(S().mutex);
    if (!S().root.empty()) return S().root;
  }
  // The environment is asked on each call while no root is set; a variable that is set but empty
  // counts as unset.
  if (const char* env = std::getenv("CHECKPOINT_ASSETS"); env && *env) return env;
  return CHECKPOINT_ASSETS_DIR;
}

// An extension already written is kept: "Audio/bg.ogg" stays as it is, while "Audio/bg" becomes
// "Audio/bg.wav".
std::optional<std::string> Resources::FilePath(const std::string& path, ResourceKind kind) {
  if (!AcceptablePath(path)) return std::nullopt;
  std::string file = (fs::path(Root()) / path).string();
  switch (kind) {
    case ResourceKind::Template:
    case ResourceKind::Json:
      if (!HasExtension(path, ".json")) file += ".json";
      break;
    case ResourceKind::Texture:
      if (!HasExtension(path, ".png")) file += ".png";
      break;
    case ResourceKind::Audio:
      if (!HasExtension(path, ".wav") && !HasExtension(path, ".ogg")) file += ".wav";
      break;
  }
  return file;
}

bool Resources::Exists(const std::string& path, ResourceKind kind) {
  // Audio goes through FindClip because FilePath answers only the .wav name, which would miss a
  // clip that exists as .ogg.
  if (kind == ResourceKind::Audio) return !FindClip(path).empty();
  const std::optional<std::string> file = FilePath(path, kind);
  std::error_code ec;
  return file && fs::is_regular_file(*file, ec);
}

// The lock is held for the whole load, so loads run one at a time, and the loader's hooks take it
// again on the same thread.
std::shared_ptr<const Template> Resources::LoadTemplate(const std::string& path, std::string* error) {
  std::lock_guard lock(S().mutex);
  return MakeLoader().Load(path, error);
}

std::shared_ptr<const Template> Resources::LoadTemplate(const std::string& path) {
  std::string error;
  auto tpl = LoadTemplate(path, &error);
  if (!tpl) Log::Error("template \"", path, "\" refused: ", error);
  return tpl;
}

GameObject* Resources::Instantiate(const std::string& templatePath, Transform* parent) {
  const auto tpl = LoadTemplate(templatePath);
  return tpl ? Instantiate(*tpl, parent) : nullptr;
}

GameObject* Resources::Instantiate(const Template& tpl, Transform* parent) {
  std::string error;
  GameObject* root = TemplateInstantiator::Instantiate(tpl, parent, &error);
  if (!root) Log::Error("cannot instantiate \"", tpl.path(), "\": ", error);
  return root;
}

// The new roots are not handed back (null for `roots`); on failure the instantiator has already
// destroyed what it had made.
bool Resources::LoadSceneNow(const std::string& scenePath) {
  const auto tpl = LoadTemplate(scenePath);
  if (!tpl) return false;
  std::string error;
  if (!TemplateInstantiator::InstantiateScene(*tpl, nullptr, &error)) {
    Log::Error("cannot load scene \"", scenePath, "\": ", error);
    return false;
  }
  return true;
}

// Only successes are cached. A missing or broken picture is tried again, and warned about again,
// on the next call, so a file added later is found without ClearCache.
std::shared_ptr<const Texture> Resources::LoadTexture(const std::string& path) {
  std::lock_guard lock(S().mutex);
  if (auto it = S().textures.find(path); it != S().textures.end()) return it->second;
  const std::optional<std::string> file = FilePath(path, ResourceKind::Texture);
  if (!file) {
    Log::Warning("picture \"", path, "\" not found (not a resource path)");
    return nullptr;
  }
  if (const std::string why = RegularFileError(*file); !why.empty()) {
    if (why == kFileMissing) {
      Log::Warning("picture \"", path, "\" not found (", *file, ")");
    } else {
      Log::Warning("picture \"", path, "\" cannot be used: ", *file, " ", why);
    }
    return nullptr;
  }
  std::string error;
  std::shared_ptr<const Texture> tex = Texture::FromFile(path, *file, &error);
  if (!tex) {
    Log::Warning("picture \"", path, "\": ", error);
    return nullptr;
  }
  S().textures.emplace(path, tex);
  return tex;
}

// An extension in the path is binding: "Audio/bg.wav" never falls back to .ogg, only "Audio/bg"
// does.
std::string Resources::FindClip(const std::string& path) {
  const std::optional<std::string> wav = FilePath(path, ResourceKind::Audio);
  if (!wav) return {};
  std::error_code ec;
  if (fs::is_regular_file(*wav, ec)) return *wav;
  if (HasExtension(path, ".wav") || HasExtension(path, ".ogg")) return {};
  // Without a written extension FilePath appended ".wav", so cutting four characters gives back
  // the bare name: "bg.wav" becomes "bg.ogg".
  const std::string ogg = wav->substr(0, wav->size() - 4) + ".ogg";
  return fs::is_regular_file(ogg, ec) ? ogg : std::string();
}

std::optional<nlohmann::json> Resources::LoadJson(const std::string& path) {
  const std::optional<std::string> file = FilePath(path, ResourceKind::Json);
  if (!file) {
    Log::Error("\"", path, "\" is not a resource path");
    return std::nullopt;
  }
  std::string unreadable;
  const std::optional<std::string> text = ReadRegularFile(*file, &unreadable);
  if (!text) {
    if (unreadable == kFileMissing) {
      Log::Error("asset \"", path, "\" not found (", *file, ")");
    } else {
      Log::Error("asset \"", path, "\" cannot be used: ", *file, " ", unreadable);
    }
    return std::nullopt;
  }
  // Nesting depth is checked on the raw text, so a document that is too deep never reaches the
  // parser.
  if (const std::string tooDeep = JsonDepthError(*text); !tooDeep.empty()) {
    Log::Error(*file, ": ", tooDeep);
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(*text);
  } catch (const nlohmann::json::parse_error& e) {
    Log::Error(*file, ": syntax error at byte ", e.byte, ": ", e.what());
    return std::nullopt;
  }
}

// A failed load or build gives exactly one entry, the error, with `built` false. After a
// successful build the entries are the faults the fields reported, and `built` is true even when
// there are some.
std::vector<std::string> Resources::Lint(const std::string& templatePath, bool* built) {
  if (built) *built = false;
  std::string error;
  const auto tpl = LoadTemplate(templatePath, &error);
  if (!tpl) return {error};
  // Building needs a world; a lint run outside the game gets its own engine for the while.
  std::unique_ptr<Engine> own;
  // Declared before the probe is made and held until return, so the temporary engine is still
  // there when the probe is destroyed.
  if (!Engine::TryCurrent()) own = std::make_unique<Engine>();
  std::vector<std::string> faults;
  // Passing `faults` collects the fields' reports instead of logging them, and Wake::No keeps the
  // components from waking.
  GameObject* probe = TemplateInstantiator::Instantiate(*tpl, nullptr, &error, TemplateInstantiator::Wake::No, &faults);
  if (!probe) return {error};
  Object::Destroy(probe);
  if (built) *built = true;
  return faults;
}

// A folder that is unacceptable or does not exist gives an empty list, with nothing logged.
std::vector<std::string> Resources::ListTemplates(const std::string& folder) {
  std::vector<std::string> out;
  if (!folder.empty() && !AcceptablePath(folder)) return out;
  const fs::path root(Root());
  const fs::path base = folder.empty() ? root : root / folder;
  std::error_code ec;
  if (!fs::is_directory(base, ec)) return out;
  for (auto it = fs::recursive_directory_iterator(base, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
    // A file that does not parse is listed: loading it says what is wrong.
    const std::optional<std::string> text = ReadRegularFile(it->path(), nullptr);
    const std::optional<nlohmann::json> parsed = text ? ParseJsonInput(*text, nullptr) : std::nullopt;
    const nlohmann::json& j = parsed ? *parsed : nlohmann::json();
    // One of the four keys at the top level is enough, so a data file that happens to have a
    // "name" is listed too.
    const bool isTree = !parsed ||
                        (j.is_object() && (j.contains("name") || j.contains("include") || j.contains("children") ||
                                           j.contains("components")));
    if (!isTree) continue;
    // Relative to the root and not to `folder`, so each entry can go straight to LoadTemplate:
    // <root>/UI/TipsUI.json is listed as "UI/TipsUI" even when `folder` is "UI".
    fs::path rel = fs::relative(it->path(), root, ec);
    rel.replace_extension();
    out.push_back(rel.generic_string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Keeps the root and runs no root hooks, so the caches of other modules stay filled. Templates and
// textures still held elsewhere live on.
void Resources::ClearCache() {
  std::lock_guard lock(S().mutex);
  S().templates.clear();
  S().textures.clear();
}

void InstallResources() { World::SetSceneLoader([](const std::string& path) { return Resources::LoadSceneNow(path); }); }

}  // namespace engine
