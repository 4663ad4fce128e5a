/*
 * Steps a fixed-rate engine and checks how particles are emitted, age, loop, get rewritten and
 * collide. Tests configure a system, start it with Play or on waking, advance the engine, then
 * read the live particles back. Collisions go through a static query callback that stands in for
 * the physics world, so a test decides what is hit, and the fixture clears it afterwards.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleCollisionListener.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {

class ParticleTest : public ::testing::Test {
 protected:
  // Returns a system with no emission rate and no start speed, so particles come just from the
  // bursts or Emit calls a test adds and stay where they were born. They live one second unless
  // the test changes that.
  ParticleSystem* MakeSystem(bool playOnAwake = false) {
    GameObject* go = GameObject::Create("ps");
    go->SetActive(false);  // set up before it wakes, as a template would
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->playOnAwake = playOnAwake;
    ps->rateOverTime = 0;
    ps->startLifetime = 1;
    ps->startSpeed = 0;
    go->SetActive(true);
    return ps;
  }
  // The query is static and one test's lambda holds a pointer to an object of this engine, so it
  // must be gone before the engine is destroyed.
  void TearDown() override { ParticleSystem::SetCollisionQuery(nullptr); }
  Engine engine_;
};

TEST_F(ParticleTest, BurstParticlesAgeOutAndTheSystemDies) {
  ParticleSystem* ps = MakeSystem();
  ps->looping = false;
  ps->duration = 0.5f;
  ps->bursts = {{0, 10}};
  ps->startLifetime = 1;
  ps->Play();
  engine_.Step();
  EXPECT_EQ(ps->particleCount(), 10);
  const float r = ps->particles()[0].remainingLifetime;
  // The 0.5 second duration is now over, but the ten particles still have about half of their
  // second left, so the system counts as alive.
  engine_.RunSeconds(0.5f);
  EXPECT_EQ(ps->particleCount(), 10);
  EXPECT_NEAR(ps->particles()[0].remainingLifetime, r - 0.5f, 1e-3f);
  EXPECT_TRUE(ps->IsAlive());
  // Takes the total past one second with a small margin, so frame rounding cannot leave a particle
  // over.
  engine_.RunSeconds(0.55f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->IsAlive());
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleTest, RateBurstLoopAndCap) {
  ParticleSystem* ps = MakeSystem();
  ps->rateOverTime = 30;
  ps->startLifetime = 100;
  ps->duration = 1;
  ps->bursts = {{0.5f, 5}};
  ps->Play();
  engine_.RunSeconds(1.0f);
  // 30 a second for one second plus the burst of 5 makes 35; one more or less is allowed for where
  // the frames fall.
  EXPECT_NEAR(ps->particleCount(), 35, 1);
  engine_.RunSeconds(1.0f);
  EXPECT_NEAR(ps->particleCount(), 70, 1) << "the loop fires its burst again";
  // With 70 alive and lifetimes of 100 seconds, another loop would bring about 105, so the cap
  // leaves room for just two more.
  ps->maxParticles = 72;
  engine_.RunSeconds(1.0f);
  EXPECT_EQ(ps->particleCount(), 72);
  ps->Stop();
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->IsAlive()) << "stopping lets live particles run out";
  ps->Stop(true);
  EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleTest, PrewarmStartsFullAndSeededRunsRepeat) {
  // Runs one seeded system in an engine of its own and returns the count before any frame plus a
  // particle position after 30 frames.
  auto run = [](uint64_t seed) {
    Engine e(EngineConfig{.seed = seed});
    GameObject* go = GameObject::Create("ps");
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->rateOverTime = 20;
    ps->startLifetime = {0.5f, 2.0f};
    ps->startSpeed = {1, 3};
    ps->shape = EmitterShape::Sphere;
    ps->prewarm = true;
    ps->playOnAwake = true;
    go->SetActive(true);
    // Read before the first step, so these particles can only come from prewarming. At 20 a second
    // with lifetimes of 0.5 to 2 seconds, a system that has settled holds roughly 10 to 40.
    const int prewarmed = ps->particleCount();
    e.RunFrames(30);
    return std::make_pair(prewarmed, ps->particles().empty() ? Vector3(0) : ps->particles()[0].position);
  };
  const auto a = run(7), b = run(7), c = run(8);
  EXPECT_GT(a.first, 10);
  EXPECT_EQ(a, b);
  EXPECT_NE(a.second, c.second);
}

TEST_F(ParticleTest, LiveParticlesCanBeRewrittenAndWorldSpaceIgnoresTheEmitterLaterOn) {
  ParticleSystem* local = MakeSystem();
  ParticleSystem* world = MakeSystem();
  world->SetWorldSpace(true);
  for (ParticleSystem* ps : {local, world}) {
    ps->shape = EmitterShape::Point;
    ps->startLifetime = 5;
    ps->Play();
    ps->Emit(3);
  }
  // The particles were emitted at the origin before this move: local ones are carried along to x =
  // 10, world ones stay at 0.
  local->transform()->SetPosition({10, 0, 0});
  world->transform()->SetPosition({10, 0, 0});
  EXPECT_NEAR(local->ToWorld(local->particles()[0].position).x, 10, 1e-4f);
  EXPECT_NEAR(world->ToWorld(world->particles()[0].position).x, 0, 1e-4f);

  // Pull one particle to a target, end another's life: the system moves on from what was written.
  std::vector<Particle> pps;
  ASSERT_EQ(world->GetParticles(pps), 3);
  pps[0].position = {4, 4, 4};
  pps[1].remainingLifetime = 0;
  world->SetParticles(pps, world->particleCount());
  // The particle with no life left is dropped by SetParticles itself, before any step: three
  // become two.
  EXPECT_EQ(world->particleCount(), 2);
  engine_.Step();
  EXPECT_EQ(world->particles()[0].position, Vector3(4, 4, 4));
  EXPECT_NEAR(world->particles()[0].remainingLifetime, 5 - 1.0f / 60, 1e-4f);

  world->gameObject()->SetActive(false);
  EXPECT_EQ(world->particleCount(), 0) << "hiding the node removes particles in flight";
}

// Counts reports and keeps the object named in the last one. It sits on both the target and the
// emitter, to check that each side hears of the other.
struct Flame : Component, ParticleCollisionListener {
  int hits = 0;
  GameObject* from = nullptr;
  void OnParticleCollision(GameObject* other) override {
    ++hits;
    from = other;
  }
};

TEST_F(ParticleTest, CollisionsReachTheHitObjectOncePerFrame) {
  GameObject* flameGo = GameObject::Create("flame");
  auto* flame = flameGo->AddComponent<Flame>();
  // A wall at z = 1 that belongs to the flame.
  ParticleSystem::SetCollisionQuery([flameGo](const Vector3& a, const Vector3& b, uint32_t) -> std::optional<ParticleSystem::Hit> {
    // Only a move that crosses z = 1 from below counts as a hit. The normal points back along -z,
    // towards the emitter.
    if (a.z < 1 && b.z >= 1) return ParticleSystem::Hit{{b.x, b.y, 1}, {0, 0, -1}, flameGo};
    return std::nullopt;
  });
  ParticleSystem* water = MakeSystem();
  auto* nozzle = water->gameObject()->AddComponent<Flame>();
  water->shape = EmitterShape::Point;
  water->startSpeed = 6;
  water->startLifetime = 3;
  water->collisionEnabled = true;
  // Without bounce the particles come to rest at the wall, which the last check relies on.
  water->bounce = 0;
  water->Play();
  water->Emit(20);
  // At speed 6 the wall one unit away is reached after about 10 frames; the limit of 60 ends the
  // loop if no hit comes.
  int frames = 0;
  while (flame->hits == 0 && frames++ < 60) engine_.Step();
  EXPECT_EQ(flame->hits, 1) << "twenty particles hit in one frame: one report";
  EXPECT_EQ(flame->from, water->gameObject());
  EXPECT_EQ(nozzle->from, flameGo);
  // The callback is merged per frame, but the event list keeps one entry for each of the twenty
  // particles.
  EXPECT_EQ(water->GetCollisionEvents(flameGo).size(), 20u);
  for (const Particle& p : water->particles()) EXPECT_LT(p.position.z, 1.0f) << "no particle passes the wall";
  engine_.Step();
  EXPECT_EQ(flame->hits, 1) << "stopped particles do not hit again";
}

}  // namespace
