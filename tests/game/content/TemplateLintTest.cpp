#include <gtest/gtest.h>

#include <string>

#include "../core/GameFixture.h"
#include "engine/resources/Resources.h"

namespace {

class TemplateLintTest : public GameFixture {};

// Every template the game ships must load: its component types, fields, layers, includes and
// references all known.
TEST_F(TemplateLintTest, EveryShippedTemplateLoads) {
  const auto templates = engine::Resources::ListTemplates("");
  ASSERT_FALSE(templates.empty());
  for (const std::string& path : templates) {
    const auto errors = engine::Resources::Lint(path);
    EXPECT_TRUE(errors.empty()) << path << ": " << (errors.empty() ? "" : errors.front());
  }
}

}  // namespace
