#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MetaFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "game/core/UserData.h"
#include "game/progression/MoneyParticleEffect.h"

using namespace game;

namespace {

class MoneyEffectTest : public MetaFixture {
 protected:
  int CoinSounds() {
    int n = 0;
    for (const auto& p : engine::AudioSystem::Current().nullDevice()->Played())
      if (p.clip.find("Money") != std::string::npos) ++n;
    return n;
  }
  bool Showing() { return MoneyEffectUi::Inst->vqgoldParticle()->activeSelf(); }
};

// The money lands after 1 s, the caller hears at 2.5 s; a second reward during the show is lost
// whole, one after the show runs normally.
TEST_F(MoneyEffectTest, CreditsAfterOneSecondAnswersAtTwoAndAHalfAndDropsOverlappingCalls) {
  MoneyEffectUi* ui = Overlay();
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(MoneyEffectUi::Create(), ui);
  EXPECT_FALSE(Showing());
  UserData::money.SetValue(40);
  std::vector<std::string> calls;
  int seenByCallback = -1;

  MoneyEffectUi::Play(100, [&] {
    calls.push_back("first");
    seenByCallback = UserData::money.GetInt();
  });
  EXPECT_TRUE(Showing());
  EXPECT_TRUE(ui->vqgoldParticle_ParticleSystem()->IsAlive());
  EXPECT_EQ(CoinSounds(), 1);
  Run(0.95);
  EXPECT_EQ(UserData::money.GetInt(), 40);
  MoneyEffectUi::Play(500, [&] { calls.push_back("second"); });  // still showing: dropped
  EXPECT_EQ(CoinSounds(), 1);
  Run(0.1);
  EXPECT_EQ(UserData::money.GetInt(), 140);
  Run(1.35);
  EXPECT_TRUE(calls.empty());
  Run(0.2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  EXPECT_EQ(seenByCallback, 140);
  EXPECT_FALSE(Showing());

  // After the show: a reward of 0 still runs its listeners and answers; no callback is fine too.
  int heard = 0;
  const Action listener = Action::Keyed(&heard, "heard", [&heard] { ++heard; });
  UserData::money.AddAction(listener, false);
  MoneyEffectUi::Play(0, [&] { calls.push_back("third"); });
  Run(2.6);
  EXPECT_EQ(heard, 1);
  UserData::money.RemoveAction(listener);  // the save keys outlive the test
  EXPECT_EQ(UserData::money.GetInt(), 140);
  EXPECT_EQ(calls.back(), "third");
  MoneyEffectUi::Play(7);
  Run(2.6);
  EXPECT_EQ(UserData::money.GetInt(), 147);
  EXPECT_EQ(CoinSounds(), 3);
}

TEST_F(MoneyEffectTest, NothingBeforeTheOverlayAndNothingWhileTimeStands) {
  bool called = false;
  MoneyEffectUi::Play(100, [&] { called = true; });
  Overlay();
  Run(3);
  EXPECT_EQ(UserData::money.GetInt(), 0);
  EXPECT_FALSE(called);

  MoneyEffectUi::Play(100, [&] { called = true; });
  engine::Time::SetTimeScale(0);
  Eng().RunFrames(400);
  EXPECT_EQ(UserData::money.GetInt(), 0);
  EXPECT_FALSE(called);
  engine::Time::SetTimeScale(1);
  Run(2.6);
  EXPECT_EQ(UserData::money.GetInt(), 100);
  EXPECT_TRUE(called);
}

// A scene without the runner of delayed calls must not leave the coins up for good, swallowing
// every later reward: the overlay times the show itself.
TEST_F(MoneyEffectTest, PaysWithoutTheScenesRunner) {
  engine::Object::Destroy(DelayDoSomeThing::Inst.Get()->gameObject());
  Overlay();
  bool called = false;
  MoneyEffectUi::Play(60, [&] { called = true; });
  Run(2.6);
  EXPECT_EQ(UserData::money.GetInt(), 60);
  EXPECT_TRUE(called);
  EXPECT_FALSE(Showing());
}

// The pull on coins in their last 0.8 s, the same on screen whether the shower simulates in its
// own space or in the world's.
TEST_F(MoneyEffectTest, CoinsInTheirLastMomentsArePulledToTheTarget) {
  for (const bool world : {true, false}) {
    SCOPED_TRACE(world ? "world space" : "local space");
    engine::GameObject* target = engine::GameObject::Create("target");
    target->transform()->SetPosition({300, 500, 0});
    engine::GameObject* node = engine::GameObject::Create("coins");
    node->transform()->SetPosition({100, 100, 0});
    node->transform()->SetLocalScale({2, 2, 2});
    auto* system = node->AddComponent<engine::ParticleSystem>();
    system->SetWorldSpace(world);
    system->rateOverTime = 0;
    system->Stop(true);
    auto* pull = node->AddComponent<MoneyParticleEffect>();
    pull->Target = target->transform();
    int ended = 0;
    pull->ED_OnPlayEnd = [&ended] { ++ended; };

    const engine::Vector3 start{120, 80, 0};
    struct Coin {
      float life;
      float k;  // share of the way covered this frame
    };
    const Coin coins[] = {{1.5f, 0}, {0.8f, 0}, {0.3f, 0.5f}, {0.05f, 0.75f}};
    std::vector<engine::Particle> set;
    for (const Coin& c : coins) {
      engine::Particle p;
      p.position = system->FromWorld(start);
      p.startLifetime = 2;
      p.remainingLifetime = c.life;
      set.push_back(p);
    }
    system->SetParticles(set);
    Eng().Step();
    const auto& live = system->particles();
    ASSERT_EQ(live.size(), 4u);
    for (size_t i = 0; i < live.size(); ++i) {
      const engine::Vector3 expect = start + (engine::Vector3{300, 500, 0} - start) * coins[i].k;
      const engine::Vector3 got = system->ToWorld(live[i].position);
      EXPECT_NEAR(got.x, expect.x, 0.01f) << i;
      EXPECT_NEAR(got.y, expect.y, 0.01f) << i;
    }
    EXPECT_TRUE(pull->isAlive);
    Run(1.6);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(pull->isAlive);
    EXPECT_FALSE(static_cast<bool>(pull->ED_OnPlayEnd));
    engine::Object::Destroy(node);
    engine::Object::Destroy(target);
    Eng().Step();
  }
}

}  // namespace
