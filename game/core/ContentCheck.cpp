#include "game/core/ContentCheck.h"

#include <cctype>
#include <exception>
#include <mutex>
#include <set>
#include <string_view>
#include <variant>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/TimelineAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/modules/Modules.h"
#include "engine/resources/ContentLint.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/resources/TemplateInstantiator.h"
#include "game/core/ApplicationScene.h"
#include "game/core/FunctionSwitch.h"
#include "game/GameStart.h"
#include "game/GameTypes.h"
#include "game/core/ItemUnlockTemplate.h"
#include "game/core/KvSound2D.h"
#include "game/core/KvUtils.h"
#include "game/core/LevelTemplate.h"
#include "game/core/ScreenNodes.h"
#include "game/core/SoundTemplate.h"
#include "game/core/StringsTemplate.h"
#include "game/level/scene/Map_CourtGameItem.h"
#include "game/minigames/breakcar/BreakCarGame.h"
#include "game/minigames/court/CourtGame.h"

namespace game {

namespace {

using engine::ContentLint;
using json = nlohmann::json;

// "@1006": a text key (an "@" and digits only; "@" alone or "@home" is plain text).
bool IsTextKey(std::string_view s) {
  if (s.size() < 2 || s[0] != '@') return false;
  for (char c : s.substr(1))
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

std::string TextKeyFault(const std::string& key) {
  return StringsTemplate::Tem(key) ? std::string() : "no text \"" + key + "\" in the text table";
}

std::string SoundKeyFault(const std::string& key) {
  return SoundTemplate::Tem(key) ? std::string() : "no sound \"" + key + "\" in the sound table";
}

// Every string in a field's value that names a text or sound key.
void CollectKeys(const json& v, std::vector<std::string>& out) {
  if (v.is_string()) {
    const std::string& s = v.get_ref<const std::string&>();
    if (IsTextKey(s) || s.rfind("Common:", 0) == 0) out.push_back(s);
  } else if (v.is_array() || v.is_object()) {
    for (const json& item : v) CollectKeys(item, out);
  }
}

std::string KeyFault(const std::string& key) { return key[0] == '@' ? TextKeyFault(key) : SoundKeyFault(key); }

// Sound events of an animator's clips: PlaySound("Shoot") plays "Common:Shoot".
std::string SoundEventFault(const std::string& function, const engine::EventArg& arg) {
  if (function != "PlaySound") return {};
  const auto* name = std::get_if<std::string>(&arg);
  if (!name) return "PlaySound without a sound name";
  return SoundKeyFault("Common:" + *name);
}

void CheckTemplateKeys(const engine::Template& tpl, std::vector<std::string>& faults) {
  const auto& nodes = tpl.nodes();
  for (size_t n = 0; n < nodes.size(); ++n) {
    const int index = static_cast<int>(n);
    // The screens fill every node named "@<n>" with that text when they open.
    if (IsTextKey(nodes[n].name))
      if (std::string f = TextKeyFault(nodes[n].name); !f.empty())
        faults.push_back(ContentLint::Where(tpl, index) + ": node name: " + f);
    for (const auto& comp : nodes[n].components) {
      if (!comp.type) continue;
      for (const auto& field : comp.fields) {
        if (!field.info) continue;
        const std::string where =
            (field.where.empty() ? ContentLint::Where(tpl, index) : field.where) + ": component " + comp.type->name +
            ": field \"" + field.info->name + "\"";
        std::vector<std::string> keys;
        CollectKeys(field.value, keys);
        for (const std::string& key : keys)
          if (std::string f = KeyFault(key); !f.empty()) faults.push_back(where + ": " + f);
        if (!field.value.is_string() || field.value.get_ref<const std::string&>().empty()) continue;
        // What the animations and timelines of this node play when they fire their events.
        try {
          if (comp.type->name == "Animator" && field.info->name == "controller") {
            const auto controller = engine::AnimatorController::Load(field.value.get<std::string>());
            for (const auto& layer : controller->layers())
              for (const auto& state : layer.states)
                if (state.clip)
                  for (const auto& e : state.clip->events())
                    if (std::string f = SoundEventFault(e.function, e.arg); !f.empty())
                      faults.push_back(where + ": state \"" + state.name + "\": " + f);
          } else if (comp.type->name == "PlayableDirector" && field.info->name == "timeline") {
            const auto timeline = engine::TimelineAsset::Load(field.value.get<std::string>());
            for (const auto& track : timeline->tracks())
              for (const auto& s : track.signals)
                if (std::string f = SoundEventFault(s.method, s.arg); !f.empty())
                  faults.push_back(where + ": track \"" + track.name + "\": " + f);
          }
        } catch (const std::exception&) {
          // The engine's check of the same field reports an asset that does not load.
        }
      }
    }
  }
}

// Each screen template holds the nodes (and their components) its class looks up, found the way
// the screen finds them, on an instance that never wakes.
void CheckScreens(std::vector<std::string>& faults) {
  for (const auto& [screen, looked] : ScreenNodes::All()) {
    const std::string path = "UI/" + screen;
    std::string error;
    const auto tpl = engine::Resources::LoadTemplate(path, &error);
    engine::GameObject* probe =
        tpl ? engine::TemplateInstantiator::Instantiate(*tpl, nullptr, &error, engine::TemplateInstantiator::Wake::No)
            : nullptr;
    if (!probe) {
      faults.push_back(path + ".json: the screen " + screen + " cannot open: " + error);
      continue;
    }
    for (const ScreenNode& want : looked) {
      engine::GameObject* node =
          want.node.empty() ? probe : KvUtils::FindGameObjectByNameInAllChildren(probe, want.node);
      if (!node) {
        if (want.component.empty())
          faults.push_back(path + ".json: root node: " + screen + " looks up a node \"" + want.node +
                           "\" that the template lacks");
        continue;
      }
      if (want.component.empty()) continue;
      const engine::TypeInfo* kind = engine::TypeRegistry::Find(want.component);
      bool has = kind && node->transform()->Type()->IsA(*kind);
      for (const auto& comp : node->components())
        if (comp && kind && comp->Type()->IsA(*kind)) has = true;
      if (!has) {
        const std::string where = want.node.empty() ? "root node" : "node \"" + engine::ReferencePath(node) + "\"";
        faults.push_back(path + ".json: " + where + ": " + screen + " looks up its " + want.component +
                         ", which the node lacks");
      }
    }
    engine::Object::Destroy(probe);
  }
}

// The templates the code loads by their path.
void CheckLoadedByName(std::vector<std::string>& faults) {
  std::set<std::string> paths = {kFirstScene, ApplicationScene::kGameScene};
  for (const auto& [key, row] : LevelTemplate::Dic()) {
    paths.insert(FunctionSwitch::GetMapPath(row->map));
    paths.insert(FunctionSwitch::GetScenePath(row->sceneId));
  }
  for (const auto& [key, row] : ItemUnlockTemplate::Dic())
    if (row->unlockMapId != 0) paths.insert(FunctionSwitch::GetMapPath(row->unlockMapId));
  for (const std::string& path : paths)
    if (!engine::Resources::Exists(path, engine::ResourceKind::Template))
      faults.push_back(path + ".json: missing, but the game loads it by name");
}

// Every clip the sound table names is there.
void CheckSoundTable(std::vector<std::string>& faults) {
  for (const auto& [key, row] : SoundTemplate::Dic()) {
    size_t start = 0;
    while (start <= row->Name.size()) {
      const size_t colon = row->Name.find(':', start);
      const std::string clip = row->Name.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
      if (!clip.empty() && engine::Resources::FindClip(KvSound2D::audioClipPathPrefix + clip).empty())
        faults.push_back(std::string(KvSound2D::audioClipPathPrefix) + clip + ".wav: missing, but the sound \"" + key +
                         "\" plays it");
      if (colon == std::string::npos) break;
      start = colon + 1;
    }
  }
}

// The stand-alone days the crusher and the court play: a map's break car must be a template
// with parts to break, a map's court must have a defendant and a tree the court can walk, and
// the court room must have the officers its arrest needs. These are the games' own checks, which
// they also make when they start, run here so that no such day ships.
const engine::TemplateField* FieldOf(const engine::TemplateComponent& comp, std::string_view name) {
  for (const auto& f : comp.fields)
    if (f.info && f.info->name == name) return &f;
  return nullptr;
}

void CheckStandAloneGames(const engine::Template& tpl, std::vector<std::string>& faults) {
  const auto& nodes = tpl.nodes();
  for (size_t n = 0; n < nodes.size(); ++n) {
    for (const auto& comp : nodes[n].components) {
      if (!comp.type) continue;
      // A map names its game in overrides: the fault goes to the file that wrote the value.
      auto where = [&](const engine::TemplateField* field) {
        return (field && !field->where.empty() ? field->where : ContentLint::Where(tpl, static_cast<int>(n))) +
               ": component " + comp.type->name + ": ";
      };
      if (comp.type->name == "Map") {
        const engine::TemplateField* breakCar = FieldOf(comp, "BreakCarId");
        if (breakCar && breakCar->value.is_number_integer() && breakCar->value.get<int>() != 0)
          if (std::string f = BreakCarGame::CheakCarTemplate(breakCar->value.get<int>()); !f.empty())
            faults.push_back(where(breakCar) + f);
        const engine::TemplateField* list = FieldOf(comp, "CourtGameList");
        if (!list || !list->value.is_array() || list->value.empty()) continue;
        std::vector<Map_CourtGameItem> answers;
        try {
          answers = list->value.get<std::vector<Map_CourtGameItem>>();
        } catch (const std::exception&) {
          continue;  // the field check of the template itself names a value that does not read
        }
        const engine::TemplateField* driver = FieldOf(comp, "CourtGameDriver");
        const bool hasDriver = driver && !driver->targets.empty() && driver->targets.front().second >= 0;
        if (std::string f = CourtGame::CheakCourtData(answers, hasDriver); !f.empty()) faults.push_back(where(list) + f);
      } else if (comp.type->name == "CourtGame") {
        std::string error;
        engine::GameObject* room =
            engine::TemplateInstantiator::Instantiate(tpl, nullptr, &error, engine::TemplateInstantiator::Wake::No);
        if (!room) continue;  // the build check reports it
        if (CourtGame* court = room->GetComponent<CourtGame>())
          if (std::string f = CourtGame::CheakRoom(*court); !f.empty()) faults.push_back(where(nullptr) + f);
        engine::Object::Destroy(room);
      }
    }
  }
}

}  // namespace

void ContentCheck::Register() {
  static std::once_flag once;
  std::call_once(once, [] {
    engine::RegisterAllModules();
    RegisterGameTypes();
    ContentLint::AddFieldCheck("HomeTool", "nameKey", [](const json& v) {
      return v.is_number_integer() ? TextKeyFault("@" + std::to_string(v.get<int>())) : std::string();
    });
    ContentLint::AddTemplateCheck("game keys", CheckTemplateKeys);
    ContentLint::AddTemplateCheck("stand-alone games", CheckStandAloneGames);
    ContentLint::AddContentCheck("screens", CheckScreens);
    ContentLint::AddContentCheck("loaded by name", CheckLoadedByName);
    ContentLint::AddContentCheck("sound table", CheckSoundTable);
  });
}

std::vector<std::string> ContentCheck::Run() {
  Register();
  return ContentLint::CheckAll();
}

}  // namespace game
