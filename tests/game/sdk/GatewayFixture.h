/*
 * Builds an engine with a canvas and a gateway over configurable SDKs, and turns the publisher's
 * records into plain lines that tests can compare. A test that needs other conditions edits a copy
 * of Config and calls Restart.
 */
#pragma once
// The gateway over scripted SDK stand-ins, in a scene with an interface root.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "../core/GameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/SdkServices.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameManger.h"
#include "game/sdk/QuorvaneHelper.h"

// The gateway over scripted SDK stand-ins: ready after a second, every ad filled at once.
class GatewayTest : public GameFixture {
 protected:
  GatewayTest() { Restart(Config()); }
  // Drops the test's configuration so that the next test does not inherit it.
  ~GatewayTest() override { engine::SdkServices::UseConfig(std::nullopt); }

  static engine::SdkConfig Config() {
    engine::SdkConfig c;
    c.publisher.readyAfterSeconds = 1.0;
    c.ads.autoClose = false;
    c.ads.interstitial.loadSeconds = 0;
    c.ads.rewardedVideo.loadSeconds = 0;
    return c;
  }
  void Restart(const engine::SdkConfig& config) {
    // The configuration must be in place before the gateway is created, as the gateway works with
    // these SDKs from then on.
    engine::SdkServices::UseConfig(config);
    StartEngine();
    engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    engine::GameObject::Create("QuorvaneHelper")->AddComponent<game::QuorvaneHelper>();
  }
  engine::LocalAdMediation& Ads() { return engine::SdkServices::Current().ads(); }
  engine::LocalPublisherSdk& Pub() { return engine::SdkServices::Current().publisher(); }
  std::vector<std::string> EventsSince(std::uint64_t mark, const std::string& prefix = "") {
    std::vector<std::string> out;
    for (const auto& r : Pub().Analytics().Since(mark)) {
      // An empty prefix matches every record.
      if (r.name.rfind(prefix, 0) != 0) continue;
      std::string line = r.name;
      // Empty values keep their bar: values 3, empty, empty give "InterstitialAdShow|3||".
      for (const auto& v : r.values) line += "|" + v;
      out.push_back(line);
    }
    return out;
  }
  // Day 5 becomes level id 1005.
  void SetDay(int day) { game::GameManger::LevelId = 1000 + day; }
};
