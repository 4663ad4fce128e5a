// The content check's refusal of a kidnapped person whose tape is not a PackagingTape: such a
// tape could never be cut and the rescue would never end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../core/GameFixture.h"
#include "engine/resources/ContentLint.h"
#include "engine/resources/Resources.h"

namespace {

class HostageContent : public GameFixture {
 protected:
  HostageContent() {
    root_ = saveDir_ / "assets";
    std::filesystem::create_directories(root_ / "People");
    engine::Resources::SetRoot(root_.string());
  }
  ~HostageContent() override { engine::Resources::SetRoot(""); }
  // A kidnapped person with a hand tape and, when `footTape`, a foot tape.
  std::vector<std::string> Faults(bool footTape) {
    const std::string foot = footTape ? R"(, "jiaojiaodai": "foot:PackagingTape")" : "";
    // A file of its own per case: templates are read once per path.
    const std::string name = footTape ? "hostage" : "hostage_untaped";
    std::ofstream(root_ / "People" / (name + ".json")) << R"({
      "name": "hostage",
      "components": [{"type": "Peaple", "IsKidnap": true, "shoujiaodai": "hand:PackagingTape")" + foot + R"(}],
      "children": [
        {"name": "hand", "components": [{"type": "PackagingTape"}]},
        {"name": "foot", "components": [{"type": "PackagingTape"}]}]})";
    std::vector<std::string> out;
    for (const std::string& f : engine::ContentLint::CheckTemplate("People/" + name))
      if (f.find("kidnapped") != std::string::npos) out.push_back(f);
    return out;
  }
  std::filesystem::path root_;
};

TEST_F(HostageContent, AKidnappedPersonNeedsBothTapesAsPackagingTapes) {
  EXPECT_TRUE(Faults(true).empty());
  const std::vector<std::string> faults = Faults(false);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].find("People/hostage_untaped.json"), std::string::npos) << faults[0];
  EXPECT_NE(faults[0].find("jiaojiaodai is no PackagingTape"), std::string::npos) << faults[0];
}

}  // namespace
