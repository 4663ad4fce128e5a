/*
 * Gives each physics test a fresh engine and takes it down afterwards, with the static layer table
 * reset on both sides so that a layer renamed by one test cannot reach the next. Tests place boxes
 * with the static helpers, then query the current world or step the engine. A recorder added to an
 * object turns the callbacks it gets into counters, which the test compares once the steps are
 * done.
 */
#pragma once
// The smallest scenes the physics tests need: an engine, boxes and bodies, and listeners that count.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine::testing {

// Counts every physics call it hears, keeping the last collision and the other colliders.
class Recorder : public Component, public PhysicsListener {
 public:
  int enters = 0, stays = 0, exits = 0;
  int triggerEnters = 0, triggerStays = 0, triggerExits = 0;
  int downs = 0, drags = 0, ups = 0, clicks = 0;
  Collision lastEnter;
  std::vector<Handle<Collider>> triggerOthers;

  void OnCollisionEnter(const Collision& c) override {
    ++enters;
    // Each enter overwrites the one before, so after several contacts only the newest can be read
    // here.
    lastEnter = c;
  }
  void OnCollisionStay(const Collision&) override { ++stays; }
  void OnCollisionExit(const Collision&) override { ++exits; }
  void OnTriggerEnter(Collider* other) override {
    ++triggerEnters;
    triggerOthers.emplace_back(other);
  }
  void OnTriggerStay(Collider*) override { ++triggerStays; }
  void OnTriggerExit(Collider*) override { ++triggerExits; }
  void OnMouseDown() override { ++downs; }
  void OnMouseDrag() override { ++drags; }
  void OnMouseUp() override { ++ups; }
  void OnMouseUpAsButton() override { ++clicks; }
};

class PhysicsScene : public ::testing::Test {
 protected:
  void SetUp() override {
    Layers::ResetToDefaults();
    engine_ = std::make_unique<Engine>();
  }
  void TearDown() override {
    engine_.reset();
    Layers::ResetToDefaults();
  }

  // Looks the world up at each call, so a test that replaces engine_ halfway gets the world that
  // is current then.
  PhysicsWorld& physics() { return PhysicsWorld::Current(); }

  // The size is the full edge length: a unit box at z 5 has its near face at 4.5. With a parent,
  // the object is attached first and positioned after.
  static GameObject* Box(const std::string& name, Vector3 position, Vector3 size = {1, 1, 1}, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(position);
    go->AddComponent<BoxCollider>()->SetSize(size);
    return go;
  }
  static Rigidbody* Body(GameObject* go) { return go->AddComponent<Rigidbody>(); }

  std::unique_ptr<Engine> engine_;
};

}  // namespace engine::testing
