#pragma once
// A fresh engine over a save directory of its own, removed after the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/core/Engine.h"
#include "engine/modules/Modules.h"
#include "engine/prefs/Prefs.h"
#include "game/core/GameManger.h"
#include "game/GameTypes.h"

class GameFixture : public ::testing::Test {
 protected:
  GameFixture() {
    std::random_device rd;
    saveDir_ = std::filesystem::temp_directory_path() / ("checkpoint-test-" + std::to_string(rd()));
    engine::Prefs::SetDirectory(saveDir_);
    StartEngine();
  }
  ~GameFixture() override {
    engine_.reset();
    engine::Prefs::SetDirectory(std::nullopt);
    std::error_code ec;
    std::filesystem::remove_all(saveDir_, ec);
  }
  // A restart: a new engine over the same save file.
  void StartEngine() {
    engine_.reset();
    game::RegisterGameTypes();
    engine_ = std::make_unique<engine::Engine>();
    engine::ConnectServices(*engine_);
  }
  engine::Engine& Eng() { return *engine_; }

  std::filesystem::path saveDir_;
  std::unique_ptr<engine::Engine> engine_;
};
