#pragma once
// A fresh engine over a save directory of its own, removed after the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/modules/Modules.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiQueries.h"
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

  // A finger's tap on an interface node: down on one frame, up on the next, at the node's centre.
  // False when the node has no place on screen (missing, inactive or not an interface node).
  bool Tap(engine::GameObject* node) {
    if (!node || !node->activeInHierarchy()) return false;
    engine::Canvas::ForceUpdateCanvases();
    const std::optional<engine::Vector2> at = engine::UiQueries::TapPoint(*node);
    if (!at) return false;
    TapAt(*at);
    return true;
  }
  void TapAt(engine::Vector2 at) {
    Eng().input().InjectPointerDown(at);
    Eng().Step();
    Eng().input().InjectPointerUp(at);
    Eng().Step();
  }

  std::filesystem::path saveDir_;
  std::unique_ptr<engine::Engine> engine_;
};
