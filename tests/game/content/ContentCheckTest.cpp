/*
 * Runs the game's content check on the shipped assets, which must give no faults, and then on a
 * table of deliberate breakages. Each breakage is made in a temporary copy of the assets through
 * Read, Write and EditNodes. The resource root is then set to the copy again, the lint runs, and
 * one of its faults must hold both texts of the row. The root is shared by the whole engine, so
 * the fixture's destructor puts it back before the copy is deleted.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "../core/GameFixture.h"
#include "checkpoint/SourcePaths.h"
#include "engine/resources/ContentLint.h"
#include "engine/resources/Resources.h"
#include "game/core/ContentCheck.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// A copy of the shipped content that a case may break, checked in place of the shipped one.
class ContentCheckTest : public GameFixture {
 public:
  // Only picks a name; no folder exists until UseCopy runs. The random number keeps test processes
  // that run side by side out of each other's copy.
  ContentCheckTest() {
    std::random_device rd;
    copy_ = fs::temp_directory_path() / ("checkpoint-content-" + std::to_string(rd()));
  }
  ~ContentCheckTest() override {
    // The root leaves the copy before the files go, so that nothing is looked up in a deleted
    // folder. The error-code form of remove_all does not throw for a file system error, which
    // matters in a destructor, and a copy that was never made is no error.
    engine::Resources::SetRoot("");
    std::error_code ec;
    fs::remove_all(copy_, ec);
  }

  // Needs copy_ to be absent: without an overwrite option, fs::copy throws on the first file that
  // is already there.
  void UseCopy() {
    fs::copy(CHECKPOINT_ASSETS_DIR, copy_, fs::copy_options::recursive);
    engine::Resources::SetRoot(copy_.string());
  }
  // A missing or malformed file makes the parser throw, so a row with a wrong path fails instead
  // of passing unnoticed.
  json Read(const std::string& file) {
    std::ifstream in(copy_ / file);
    return json::parse(in);
  }
  // The stream is a temporary that closes at the end of the statement, so the whole text is on
  // disk before anything reads it again.
  void Write(const std::string& file, const json& j) { std::ofstream(copy_ / file) << j.dump(1); }
  // Runs `edit` on every node of a template file (children first-order), then writes it back.
  void EditNodes(const std::string& file, const std::function<void(json& node)>& edit) {
    json j = Read(file);
    // Captured by reference so that the function can call itself. A node is edited before its
    // children are looked up, so the walk follows the children as the edit leaves them.
    std::function<void(json&)> walk = [&](json& n) {
      edit(n);
      if (n.contains("children"))
        for (json& c : n["children"]) walk(c);
    };
    walk(j);
    Write(file, j);
  }

  fs::path copy_;
};

// Everything the game ships loads, builds, and names only what exists.
TEST_F(ContentCheckTest, ShippedContentIsSound) {
  // UseCopy is not called here, so the check reads the root already in place.
  const auto faults = game::ContentCheck::Run();
  EXPECT_TRUE(faults.empty()) << Joined(faults);
}

// Each case breaks one thing a template names; the check must name the file and what is wrong.
TEST_F(ContentCheckTest, EachKindOfBrokenNameIsReportedWithItsFile) {
  struct Case {
    const char* what;
    std::function<void(ContentCheckTest&)> breakIt;
    // Searched for in a fault. It may run on past the path to the node, component and field; the
    // part before ".json" also names the template to check.
    const char* file;
    // Must stand in the same fault as `file`.
    const char* fragment;
  };
  const std::vector<Case> cases = {
      {"missing animator controller",
       [](ContentCheckTest& t) {
         t.EditNodes("UI/LoadingUI.json", [](json& n) {
           if (!n.contains("components")) return;
           for (json& c : n["components"])
             if (c["type"] == "Animator" && c["controller"] == "UI/Anim/LoadingCar") c["controller"] = "UI/Anim/Nowhere";
         });
       },
       "UI/LoadingUI.json: node \"car\": component Animator: field \"controller\"", "UI/Anim/Nowhere"},
      {"missing text key",
       [](ContentCheckTest& t) {
         // The node's own name is the text key here, so renaming the node is enough to break the
         // lookup.
         t.EditNodes("UI/NewOfficerStateUI.json", [](json& n) {
           if (n.value("name", "") == "@1060") n["name"] = "@999999";
         });
       },
       "UI/NewOfficerStateUI.json", "no text \"@999999\""},
      {"screen template lacking a node its class looks up",
       [](ContentCheckTest& t) {
         json j = t.Read("UI/TipsUI.json");
         auto& kids = j["children"];
         for (auto it = kids.begin(); it != kids.end(); ++it)
           if ((*it)["name"] == "bg") {
             // Erasing makes the loop's iterator invalid, so the loop has to end at once.
             kids.erase(it);
             break;
           }
         t.Write("UI/TipsUI.json", j);
       },
       "UI/TipsUI.json", "TipsUI looks up a node \"bg\""},
      {"unknown sound played by an animation event",
       [](ContentCheckTest& t) {
         json j = t.Read("UI/Anim/LoadingCar.json");
         // The sound is named in the animation file, but the fault is expected under the template
         // and node that use the animation. The bare name "Nowhere" is reported as
         // "Common:Nowhere".
         j["states"][0]["clip"]["events"] = json::array({{{"time", 0.1}, {"function", "PlaySound"}, {"arg", "Nowhere"}}});
         t.Write("UI/Anim/LoadingCar.json", j);
       },
       "UI/LoadingUI.json: node \"car\"", "no sound \"Common:Nowhere\""},
      {"missing picture",
       [](ContentCheckTest& t) {
         t.EditNodes("UI/LoadingUI.json", [](json& n) {
           if (n.value("name", "") != "bg" || !n.contains("components")) return;
           for (json& c : n["components"])
             if (c["type"] == "Image") c["sprite"] = "Head/Boy/999";
         });
       },
       "UI/LoadingUI.json: node \"bg\": component Image: field \"sprite\"", "no picture \"Head/Boy/999\""},
      {"missing mesh",
       [](ContentCheckTest& t) {
         t.EditNodes("Prefab/Shoot/Obstacle.json", [](json& n) {
           if (n.value("name", "") != "wall") return;
           for (json& c : n["components"])
             if (c["type"] == "MeshFilter") c["mesh"] = "Models/Nowhere";
         });
       },
       "Prefab/Shoot/Obstacle.json: node \"cover/wall\": component MeshFilter: field \"mesh\"", "Models/Nowhere"},
      {"break-car day on a car that does not exist",
       [](ContentCheckTest& t) {
         json j = t.Read("Prefab/Map/map1001.json");
         // The car is chosen by number: 9 becomes the template path ending in "car9", which the
         // fault has to quote.
         j["overrides"][":Map"]["BreakCarId"] = 9;
         t.Write("Prefab/Map/map1001.json", j);
       },
       "Prefab/Map/map1001.json", "Prefab/BreakCarGame/car9\" does not exist"},
      {"court day with a single answer",
       [](ContentCheckTest& t) {
         json j = t.Read("Prefab/Map/map1002.json");
         json& list = j["overrides"][":Map"]["CourtGameList"];
         // Keeps the first entry and drops the rest, leaving one answer where the first pair needs
         // two.
         list.erase(list.begin() + 1, list.end());
         t.Write("Prefab/Map/map1002.json", j);
       },
       "Prefab/Map/map1002.json", "the first pair needs two"},
      {"court room short of an officer",
       [](ContentCheckTest& t) {
         json j = t.Read("Prefab/CourtGame/CourtGame.json");
         for (json& c : j["components"])
           if (c["type"] == "CourtGame") c["manPolice"].erase(c["manPolice"].end() - 1);
         t.Write("Prefab/CourtGame/CourtGame.json", j);
       },
       "Prefab/CourtGame/CourtGame.json", "2 arresting officers"},
      {"map of a day missing",
       [](ContentCheckTest& t) { fs::remove(t.copy_ / "Prefab/Map/map3.json"); },
       "Prefab/Map/map3.json", "the game loads it by name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::error_code ec;
    // Each row starts from a fresh copy, so one row's damage cannot cause or hide the fault
    // another row looks for.
    fs::remove_all(copy_, ec);
    UseCopy();
    c.breakIt(*this);
    game::ContentCheck::Register();
    engine::Resources::SetRoot(copy_.string());  // forget what was read before the edit
    // The template the case broke, then the checks of the content as a whole (the full run over
    // every template is the shipped-content case above).
    const std::string file(c.file);
    // "UI/LoadingUI.json: node ..." is cut to "UI/LoadingUI", the form without extension in which
    // templates are looked up.
    const std::string path = file.substr(0, file.find(".json"));
    std::vector<std::string> faults = engine::ContentLint::CheckContent();
    // The row that deletes map3 has no template left to check, so its fault must come from the
    // check of the content as a whole.
    if (engine::Resources::Exists(path, engine::ResourceKind::Template)) {
      const auto more = engine::ContentLint::CheckTemplate(path);
      faults.insert(faults.end(), more.begin(), more.end());
    }
    // Both texts must be in one fault; a fault with the right file and another with the right
    // words do not add up. Further faults are allowed, since one breakage can upset several
    // checks.
    bool named = false;
    for (const std::string& f : faults)
      if (f.find(c.file) != std::string::npos && f.find(c.fragment) != std::string::npos) named = true;
    EXPECT_TRUE(named) << Joined(faults);
  }
}

}  // namespace
