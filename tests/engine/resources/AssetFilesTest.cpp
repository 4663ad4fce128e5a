// Resource paths, pictures and clips, against a scratch asset root.
#include <stb_image_write.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "tests/engine/resources/ResourcesTestSupport.h"
#include "checkpoint/SourcePaths.h"

namespace engine::testing {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty directory of its own and makes it the asset root, so tests write just
// the files they need.
class AssetFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id separates runs going on at once, and the test name separates the tests within
    // one run.
    root = fs::temp_directory_path() / ("checkpoint_resources_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that died before TearDown may have left files here, and process ids are reused.
    fs::remove_all(root);
    fs::create_directories(root / "Head/Girl");
    fs::create_directories(root / "Audio");
    Resources::SetRoot(root.string());
  }
  void TearDown() override {
    Resources::SetRoot("");
    fs::remove_all(root);
  }
  // The temporary stream closes at the end of the statement, so the bytes can be read back on
  // return. The directory must already exist, because a failed open goes unreported.
  void Touch(const std::string& rel, const std::string& bytes = "x") { std::ofstream(root / rel, std::ios::binary) << bytes; }

  fs::path root;
};

TEST_F(AssetFilesTest, ResourcePathsMapToFilesAndNeverLeaveTheRoot) {
  const std::string r = root.string();
  struct Case {
    std::string path;
    ResourceKind kind;
    std::optional<std::string> file;
  };
  // The kind picks the extension, which is not added twice: "Head/Girl/3" and "Head/Girl/3.png"
  // name the same file. Empty paths, absolute paths, backslashes and climbs out of the root with
  // ".." give nullopt.
  const Case cases[] = {
      {"UI/LevelUI", ResourceKind::Template, r + "/UI/LevelUI.json"},
      {"Head/Girl/3", ResourceKind::Texture, r + "/Head/Girl/3.png"},
      {"Audio/bg", ResourceKind::Audio, r + "/Audio/bg.wav"},
      {"SettingAsset", ResourceKind::Json, r + "/SettingAsset.json"},
      {"Head/Girl/3.png", ResourceKind::Texture, r + "/Head/Girl/3.png"},
      {"", ResourceKind::Template, std::nullopt},
      {"../secret", ResourceKind::Json, std::nullopt},
      {"UI/../../secret", ResourceKind::Json, std::nullopt},
      {"/etc/passwd", ResourceKind::Json, std::nullopt},
      {"UI\\LevelUI", ResourceKind::Template, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(Resources::FilePath(c.path, c.kind), c.file);
  }
  Touch("SettingAsset.json", "{\"Language\": 10}");
  EXPECT_TRUE(Resources::Exists("SettingAsset", ResourceKind::Json));
  EXPECT_FALSE(Resources::Exists("Other", ResourceKind::Json));
  EXPECT_EQ(Resources::LoadJson("SettingAsset")->at("Language"), 10);
}

TEST_F(AssetFilesTest, RootFollowsTheEnvironmentUnlessSet) {
  // Drops the root that SetUp chose, since a set root wins over the environment variable.
  Resources::SetRoot("");
  ::setenv("CHECKPOINT_ASSETS", "/tmp/elsewhere", 1);
  EXPECT_EQ(Resources::Root(), "/tmp/elsewhere");
  ::unsetenv("CHECKPOINT_ASSETS");
  // With neither a set root nor the variable, the directory compiled into the build is used.
  EXPECT_EQ(Resources::Root(), CHECKPOINT_ASSETS_DIR);
  Resources::SetRoot(root.string());
  EXPECT_EQ(Resources::Root(), root.string());
}

TEST_F(AssetFilesTest, PicturesDecodeToRgbaOnceAndMissingOnesWarnOnce) {
  // 2 x 3, RGB on disk: the texture must still come out RGBA.
  const unsigned char rgb[2 * 3 * 3] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30, 40, 50, 60, 70, 80, 90};
  // The last argument is the row stride in bytes: 2 pixels of 3 channels make 6.
  ASSERT_NE(stbi_write_png((root / "Head/Girl/3.png").c_str(), 2, 3, 3, rgb, 2 * 3), 0);

  auto tex = Resources::LoadTexture("Head/Girl/3");
  ASSERT_NE(tex, nullptr);
  EXPECT_EQ(tex->width(), 2);
  EXPECT_EQ(tex->height(), 3);
  EXPECT_EQ(tex->path(), "Head/Girl/3");
  ASSERT_EQ(tex->pixels().size(), 2u * 3u * 4u);
  EXPECT_EQ(tex->PixelAt(1, 0), Color(0, 1, 0, 1));
  // Pixel (1, 2) is number 2 * 2 + 1 = 5, so its bytes start at 15: 70, 80, 90. Row 0 is therefore
  // the first row written, with no vertical flip.
  const Color last = tex->PixelAt(1, 2);
  EXPECT_NEAR(last.r, 70 / 255.0f, 1e-6f);
  EXPECT_NEAR(last.b, 90 / 255.0f, 1e-6f);
  EXPECT_EQ(last.a, 1.0f);
  // x = 2 is one past the last column, and such a read gives the clear colour.
  EXPECT_EQ(tex->PixelAt(2, 0), Color::Clear());
  EXPECT_EQ(Resources::LoadTexture("Head/Girl/3"), tex);

  Touch("Head/Girl/4.png", "not a picture");
  // One path has no file, one has a file that does not decode, and one leaves the root. Each gets
  // its own LogCapture, so the count of one warning is per path.
  for (const char* bad : {"Head/Girl/99", "Head/Girl/4", "../Head/Girl/3"}) {
    SCOPED_TRACE(bad);
    LogCapture log;
    EXPECT_EQ(Resources::LoadTexture(bad), nullptr);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Warning);
    EXPECT_TRUE(log.Contains(bad));
  }
}

TEST_F(AssetFilesTest, ClipsPreferWavThenOgg) {
  Touch("Audio/shot.wav");
  Touch("Audio/shot.ogg");
  Touch("Audio/bg.ogg");
  EXPECT_EQ(Resources::FindClip("Audio/shot"), (root / "Audio/shot.wav").string());
  // With no wav beside it, the ogg is found.
  EXPECT_EQ(Resources::FindClip("Audio/bg"), (root / "Audio/bg.ogg").string());
  EXPECT_EQ(Resources::FindClip("Audio/none"), "");
  EXPECT_EQ(Resources::FindClip("../Audio/bg"), "");
  EXPECT_TRUE(Resources::Exists("Audio/bg", ResourceKind::Audio));
}

}  // namespace
}  // namespace engine::testing
