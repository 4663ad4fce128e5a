#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/PointerTaps.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Two shapes count as touching from this close; Bullet keeps points a little farther out, which
// would report a body resting on the floor as leaving and landing again.
constexpr float kTouchDistance = 0.01f;
// Rays never run farther than this (an endless ray has no end point to hand to Bullet).
constexpr float kMaxRayLength = 10000.0f;
constexpr float kPoseEpsilon = 1e-5f;

bool FinitePose(const Transform& t) {
  return bullet::Finite(t.position()) && bullet::Finite(t.rotation()) && bullet::Finite(t.lossyScale());
}

// Objects on a layer number out of range collide as if on the default layer.
int ValidLayer(int layer) { return layer >= 0 && layer < Layers::kCount ? layer : Layers::kDefault; }

uint64_t Pack(const Object* o) { return (static_cast<uint64_t>(o->Id().index) << 32) | o->Id().generation; }

bool SamePose(const Vector3& p, const Quaternion& q, const Vector3& p2, const Quaternion& q2) {
  return glm::all(glm::lessThanEqual(glm::abs(p - p2), Vector3(kPoseEpsilon))) &&
         std::abs(std::abs(glm::dot(q, q2)) - 1.0f) <= kPoseEpsilon;
}

bool SameScale(const Vector3& a, const Vector3& b) {
  return glm::all(glm::lessThanEqual(glm::abs(a - b), Vector3(kPoseEpsilon) * glm::max(glm::abs(a), Vector3(1))));
}

// Drag as the templates mean it (v /= 1 + drag * dt each step) turned into Bullet's damping
// ((1 - d)^dt per second).
float DampingFor(float drag, float step) {
  if (drag <= 0 || step <= 0) return 0;
  return std::clamp(1.0f - std::pow(1.0f + drag * step, -1.0f / step), 0.0f, 1.0f);
}

}  // namespace

// One Bullet collision object: a rigid body with the compound of its colliders, or a single
// collider standing alone (static, a trigger volume, a character).
struct PhysicsWorld::Impl {
  enum class Kind { Static, Trigger, Character, Body };

  struct Child {
    Handle<Collider> collider;
    std::unique_ptr<btCollisionShape> shape;
    int shapeVersion = -1;
    Vector3 scale{1, 1, 1};
    btTransform local = btTransform::getIdentity();
  };

  struct Entry {
    Kind kind = Kind::Static;
    uint64_t key = 0;
    Handle<Collider> collider;  // standalone kinds
    Handle<Rigidbody> body;     // the body itself, or the body a trigger rides on
    std::vector<Child> children;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;
    std::unique_ptr<btCollisionObject> object;
    int layer = 0;
    bool inWorld = false;
    bool kinematic = false;
    int settingsVersion = -1;
    uint64_t poseStamp = 0;  // the world pose stamp a standalone object was last placed at
    bool hasLastPose = false;
    Vector3 lastPosition{0, 0, 0};
    Quaternion lastRotation{1, 0, 0, 0};

    btRigidBody* rigid() const { return kind == Kind::Body ? static_cast<btRigidBody*>(object.get()) : nullptr; }
    // Only for body entries, whose object always exists once synced.
    btRigidBody& bodyRef() const { return static_cast<btRigidBody&>(*object); }
    bool moving() const { return kind == Kind::Body && !kinematic; }
    bool hasBody() const { return kind == Kind::Body || kind == Kind::Character || (kind == Kind::Trigger && body); }
    // The collider a contact's child index names (standalone shapes report triangle indices).
    Collider* ColliderAt(int index) const {
      if (children.empty()) return nullptr;
      if (kind != Kind::Body || index < 0 || index >= static_cast<int>(children.size())) return children[0].collider.Get();
      return children[static_cast<size_t>(index)].collider.Get();
    }
  };

  // Decides which pairs Bullet looks at: the layer matrix, no pair within one body, and only
  // pairs that can move something or that someone hears about.
  struct PairFilter : btOverlapFilterCallback {
    const PhysicsWorld* owner = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
      auto* o0 = static_cast<btCollisionObject*>(p0->m_clientObject);
      auto* o1 = static_cast<btCollisionObject*>(p1->m_clientObject);
      auto* a = static_cast<Entry*>(o0->getUserPointer());
      auto* b = static_cast<Entry*>(o1->getUserPointer());
      if (!a || !b) return true;  // query objects
      return owner->impl_->Pairs(*a, *b, owner->contactPairsMode_);
    }
  };

  std::unique_ptr<btDefaultCollisionConfiguration> configuration;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  std::unique_ptr<btDbvtBroadphase> broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<btDiscreteDynamicsWorld> world;
  PairFilter filter;

  std::vector<Handle<Collider>> colliders;
  std::vector<Handle<Rigidbody>> bodies;

  // Who should be in the world and as what, as last worked out from the components. It stands
  // while no collider or body registers or reports a change (enabled, shape, settings), nothing
  // is renamed or moved to another parent, and none of them is destroyed: then a step only
  // places what moved.
  struct Alone {
    Handle<Collider> handle;
    Collider* collider = nullptr;
    Kind kind = Kind::Static;
    Handle<Rigidbody> rider;  // a trigger's attached rigidbody
    Entry* entry = nullptr;   // once made
  };
  struct Wanted {
    uint64_t key = 0;
    Handle<Rigidbody> handle;
    Rigidbody* body = nullptr;
    std::vector<Handle<Collider>> handles;
    std::vector<Collider*> colliders;
  };
  struct Plan {
    uint64_t structure = 0;  // 0: none yet
    uint64_t hierarchy = 0;
    std::vector<Alone> alone;
    std::vector<Wanted> bodies;  // by key
    bool staticsPair = false;    // some body or trigger riding one could touch a static collider
    bool Stands(uint64_t structureNow) const {
      if (structure != structureNow || hierarchy != Transform::hierarchyVersion()) return false;
      for (const Alone& a : alone)
        if (a.handle.Get() != a.collider || (a.rider.Id().index != 0 && !a.rider.Get())) return false;
      for (const Wanted& w : bodies) {
        if (w.handle.Get() != w.body) return false;
        for (size_t i = 0; i < w.handles.size(); ++i)
          if (w.handles[i].Get() != w.colliders[i]) return false;
      }
      return true;
    }
  } plan;
  // Works the plan out again from every registered collider and body, and drops the Bullet side
  // of what is no longer wanted. True when something was dropped.
  bool Replan(uint64_t structure);
  std::unordered_set<uint64_t> registered;
  std::map<uint64_t, std::unique_ptr<Entry>> entries;
  ContactTracker contacts;
  PointerTaps taps;
  float stepSeconds = 0.02f;
  std::pair<int, ContactPairsMode> pairRules{-1, ContactPairsMode::Default};

  bool Pairs(const Entry& a, const Entry& b, ContactPairsMode mode) const {
    if (&a == &b) return false;
    if (a.body && a.body == b.body) return false;  // a body's own triggers
    if (!(Layers::CollisionMask(a.layer) & (1u << b.layer))) return false;
    const bool triggerA = a.kind == Kind::Trigger, triggerB = b.kind == Kind::Trigger;
    if (triggerA || triggerB) return a.hasBody() || b.hasBody();
    if (a.moving() || b.moving()) return true;
    const bool staticA = a.kind == Kind::Static, staticB = b.kind == Kind::Static;
    if (staticA && staticB) return false;
    // Characters sweep for themselves; kinematic pairs only report when asked to.
    if (a.kind == Kind::Character || b.kind == Kind::Character) return false;
    if (staticA || staticB) return mode == ContactPairsMode::KinematicStatic || mode == ContactPairsMode::All;
    return mode == ContactPairsMode::KinematicKinematic || mode == ContactPairsMode::All;
  }

  void AddToWorld(Entry& e) {
    if (e.inWorld) return;
    if (btRigidBody* rb = e.rigid())
      world->addRigidBody(rb);
    else
      world->addCollisionObject(e.object.get());
    e.inWorld = true;
  }

  void RemoveFromWorld(Entry& e) {
    if (!e.inWorld) return;
    if (btRigidBody* rb = e.rigid())
      world->removeRigidBody(rb);
    else
      world->removeCollisionObject(e.object.get());
    e.inWorld = false;
  }

  void WakeAll() {
    for (auto& [key, e] : entries)
      if (e->moving()) e->object->activate(true);
  }

  void SyncAlone(Alone& a);
  void WakeAround(const btCollisionObject& object);
  void SyncBody(PhysicsWorld& owner, Rigidbody& rb, const std::vector<Collider*>& wanted);
  void ApplySettings(PhysicsWorld& owner, Entry& e, Rigidbody& rb);
  void ReadBack();
  void CollectContacts();
  static void Deliver(const std::vector<ContactTracker::Event>& events);

  // Pose of a collider's shape: its object's pose moved by the scaled centre.
  static btTransform ShapePose(Collider& c, const Vector3& scale) {
    Transform* t = c.transform();
    const Quaternion q = t->rotation();
    const Vector3 p = t->position() + q * (c.shapeCenter() * scale);
    return bullet::ToBt(p, q);
  }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {
  Impl& m = *impl_;
  m.configuration = std::make_unique<btDefaultCollisionConfiguration>();
  m.dispatcher = std::make_unique<btCollisionDispatcher>(m.configuration.get());
  m.broadphase = std::make_unique<btDbvtBroadphase>();
  m.solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  m.world = std::make_unique<btDiscreteDynamicsWorld>(m.dispatcher.get(), m.broadphase.get(), m.solver.get(),
                                                      m.configuration.get());
  m.world->setGravity(bullet::ToBt(gravity_));
  m.filter.owner = this;
  m.world->getPairCache()->setOverlapFilterCallback(&m.filter);
  // Only what is awake moves by itself; static colliders get their bounds when they are placed.
  m.world->setForceUpdateAllAabbs(false);
  if (Engine* engine = Engine::TryCurrent()) {
    m.stepSeconds = engine->time().fixedDeltaTime;
    hooks_.push_back(engine->AddHook(FramePhase::Input, [this] { OnInputPhase(); }));
    hooks_.push_back(engine->AddHook(FramePhase::Physics, [this] { OnPhysicsPhase(); }));
  }
}

PhysicsWorld::~PhysicsWorld() {
  if (Engine* engine = Engine::TryCurrent())
    for (int id : hooks_) engine->RemoveHook(id);
  // Bullet's world must let go of every object before the objects go.
  for (auto& [key, e] : impl_->entries) impl_->RemoveFromWorld(*e);
  impl_->entries.clear();
}

PhysicsWorld& PhysicsWorld::Current() { return Engine::Current().Service<PhysicsWorld>(); }

PhysicsWorld* PhysicsWorld::Find() {
  Engine* engine = Engine::TryCurrent();
  return engine ? engine->FindService<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::SetGravity(const Vector3& g) {
  gravity_ = g;
  impl_->world->setGravity(bullet::ToBt(g));
  MarkDirty();
}

void PhysicsWorld::AddCollider(Collider* collider) {
  MarkDirty();
  if (impl_->registered.insert(Pack(collider)).second) impl_->colliders.emplace_back(collider);
}

void PhysicsWorld::AddBody(Rigidbody* body) {
  MarkDirty();
  if (impl_->registered.insert(Pack(body)).second) impl_->bodies.emplace_back(body);
}

// ---- Frame loop --------------------------------------------------------------------------------

void PhysicsWorld::OnInputPhase() { impl_->taps.Update(*this, Engine::Current().input()); }

void PhysicsWorld::OnPhysicsPhase() {
  TimeState& time = Engine::Current().time();
  const float step = time.fixedDeltaTime > 0 ? time.fixedDeltaTime : 0.02f;
  accumulator_ += time.deltaTime;
  // A long hitch is not caught up in full: the clock already clamps it, and so do we.
  const int maxSteps = std::max(1, static_cast<int>(std::ceil(time.maximumDeltaTime / step)));
  int steps = 0;
  while (accumulator_ + 1e-6 >= step && steps < maxSteps) {
    Simulate(step);
    accumulator_ -= step;
    ++steps;
  }
  if (steps == maxSteps && accumulator_ > step) accumulator_ = 0;
}

void PhysicsWorld::SyncIfStale() {
  Engine* engine = Engine::TryCurrent();
  const int64_t frame = engine ? engine->time().frameCount : 0;
  if (dirty_ || frame != syncedFrame_) SyncTransforms();
}

// ---- Components to Bullet ----------------------------------------------------------------------

void PhysicsWorld::SyncTransforms() { Sync(false); }

void PhysicsWorld::Sync(bool forStep) {
  Impl& m = *impl_;
  if (Engine* engine = Engine::TryCurrent()) syncedFrame_ = engine->time().frameCount;
  dirty_ = false;

  bool removed = !m.plan.Stands(structureVersion_) && m.Replan(structureVersion_);

  // New pair rules: every object goes through the pair filter again as it is added back.
  const std::pair<int, ContactPairsMode> rules{Layers::matrixVersion(), contactPairsMode_};
  if (rules != m.pairRules) {
    m.pairRules = rules;
    for (auto& [key, e] : m.entries) m.RemoveFromWorld(*e);
    removed = true;  // and wake everyone: what held a sleeping body may no longer
  }
  // Without bodies (and triggers riding them) a static collider pairs with nothing in a step: it
  // only has to be where it is for queries, which sync in full before they look.
  const bool staticsIdle = forStep && !m.plan.staticsPair;
  for (Impl::Alone& a : m.plan.alone)
    if (!(staticsIdle && a.kind == Impl::Kind::Static)) m.SyncAlone(a);
  for (Impl::Wanted& wanted : m.plan.bodies) m.SyncBody(*this, *wanted.body, wanted.colliders);
  if (removed) m.WakeAll();
}

bool PhysicsWorld::Impl::Replan(uint64_t structure) {
  plan.structure = structure;
  plan.hierarchy = Transform::hierarchyVersion();
  plan.alone.clear();
  plan.bodies.clear();

  // Who should be in the world, and where each collider belongs.
  std::map<uint64_t, Wanted> wantedBodies;
  std::erase_if(bodies, [&](const Handle<Rigidbody>& h) {
    Rigidbody* rb = h.Get();
    if (!rb) {
      registered.erase((static_cast<uint64_t>(h.Id().index) << 32) | h.Id().generation);
      return true;
    }
    if (rb->isActiveAndEnabled()) {
      Wanted& w = wantedBodies[Pack(rb)];
      w.key = Pack(rb);
      w.handle = rb;
      w.body = rb;
    }
    return false;
  });
  std::erase_if(colliders, [&](const Handle<Collider>& h) {
    Collider* c = h.Get();
    if (!c) {
      registered.erase((static_cast<uint64_t>(h.Id().index) << 32) | h.Id().generation);
      return true;
    }
    if (!c->isActiveAndEnabled() || !c->HasShape()) return false;
    Rigidbody* rb = c->isCharacter() ? nullptr : c->attachedRigidbody();
    auto it = rb ? wantedBodies.find(Pack(rb)) : wantedBodies.end();
    if (c->isCharacter()) {
      plan.alone.push_back({c, c, Kind::Character, nullptr});
    } else if (c->isTrigger()) {
      plan.alone.push_back({c, c, Kind::Trigger, rb});
    } else if (it != wantedBodies.end()) {
      it->second.handles.emplace_back(c);
      it->second.colliders.push_back(c);
    } else {
      plan.alone.push_back({c, c, Kind::Static, nullptr});
    }
    return false;
  });
  for (auto& [key, w] : wantedBodies) plan.bodies.push_back(std::move(w));
  plan.staticsPair = !plan.bodies.empty() || std::any_of(plan.alone.begin(), plan.alone.end(), [](const Alone& a) {
    return a.kind == Kind::Trigger && a.rider.Id().index != 0;
  });

  // Drop what is no longer wanted (destroyed, disabled, moved to another body, changed kind).
  std::map<uint64_t, Kind> aloneKinds;
  for (const Alone& a : plan.alone) aloneKinds[Pack(a.collider)] = a.kind;
  bool removed = false;
  for (auto it = entries.begin(); it != entries.end();) {
    Entry& e = *it->second;
    bool keep = false;
    if (e.kind == Kind::Body) {
      keep = e.body && std::any_of(plan.bodies.begin(), plan.bodies.end(), [&](const Wanted& w) { return w.key == e.key; });
    } else {
      auto k = aloneKinds.find(e.key);
      keep = k != aloneKinds.end() && k->second == e.kind && e.collider;
    }
    if (keep) {
      ++it;
      continue;
    }
    RemoveFromWorld(e);
    it = entries.erase(it);
    removed = true;
  }
  return removed;
}

}  // namespace engine

namespace engine {

void PhysicsWorld::Impl::SyncAlone(Alone& a) {
  Collider& c = *a.collider;
  const Kind kind = a.kind;
  Rigidbody* rider = a.rider.Get();
  Transform* t = c.transform();
  const uint64_t stamp = t->worldPoseStamp();
  const int layer = ValidLayer(c.gameObject()->layer());
  if (!a.entry)
    if (auto found = entries.find(Pack(&c)); found != entries.end()) a.entry = found->second.get();
  // Most colliders (the road, the buildings, the cars waiting) stand still: when neither the pose
  // nor the shape, the layer or the body ridden changed since the object was placed, it stays.
  if (a.entry && a.entry->object) {
    Entry& e = *a.entry;
    if (e.kind == kind && e.poseStamp == stamp && e.children[0].shapeVersion == c.shapeVersion() && e.layer == layer &&
        e.body == Handle<Rigidbody>(rider)) {
      AddToWorld(e);
      return;
    }
  }
  // A broken pose (NaN from a bad tween or division) would poison Bullet's tree; the collider
  // stays where it last was until its pose is sound again.
  const Vector3 position = t->position();
  const Quaternion rotation = t->rotation();
  const Vector3 scale = t->lossyScale();
  if (!bullet::Finite(position) || !bullet::Finite(rotation) || !bullet::Finite(scale)) return;
  if (!a.entry) {
    auto& slot = entries[Pack(&c)];
    if (!slot) {
      slot = std::make_unique<Entry>();
      slot->kind = kind;
      slot->key = Pack(&c);
      slot->collider = &c;
      slot->children.resize(1);
      slot->children[0].collider = &c;
    }
    a.entry = slot.get();
  }
  Entry& e = *a.entry;
  Child& child = e.children[0];

  const bool rebuild = !e.object || child.shapeVersion != c.shapeVersion() || !SameScale(child.scale, scale);
  if (rebuild || layer != e.layer || e.body != Handle<Rigidbody>(rider)) RemoveFromWorld(e);
  if (rebuild) {
    child.shape = c.BuildShape(scale, false);
    child.shapeVersion = c.shapeVersion();
    child.scale = scale;
    child.local = btTransform(btQuaternion::getIdentity(), bullet::ToBt(c.shapeCenter() * scale));
    e.compound = std::make_unique<btCompoundShape>(false, 1);
    e.compound->addChildShape(child.local, child.shape.get());
    if (!e.object) e.object = std::make_unique<btCollisionObject>();
    e.object->setCollisionShape(e.compound.get());
    e.object->setUserPointer(&e);
    int flags = kind == Kind::Static ? btCollisionObject::CF_STATIC_OBJECT : btCollisionObject::CF_KINEMATIC_OBJECT;
    if (kind == Kind::Trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    e.object->setCollisionFlags(flags);
    // A static collider sleeps, as Bullet's own static bodies do: the step leaves its bounds
    // alone, and it is given new ones here whenever it is placed.
    e.object->setActivationState(kind == Kind::Static ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
  }
  e.layer = layer;
  e.body = rider;
  const btTransform pose(bullet::ToBt(rotation), bullet::ToBt(position));
  // A static collider moved by a tween, resized or reshaped must not leave sleeping bodies
  // hanging in the air or buried: wake what lies around it, before and after (when there is
  // any body that could be woken).
  const bool moved = kind == Kind::Static && (rebuild || !(pose == e.object->getWorldTransform())) &&
                     world->getNonStaticRigidBodies().size() > 0;
  if (moved) WakeAround(*e.object);
  e.object->setWorldTransform(pose);
  e.object->setInterpolationWorldTransform(pose);
  e.poseStamp = stamp;
  if (e.inWorld && kind == Kind::Static) world->updateSingleAabb(e.object.get());
  AddToWorld(e);
  if (moved) WakeAround(*e.object);
}

void PhysicsWorld::Impl::WakeAround(const btCollisionObject& object) {
  struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
      if (const auto* e = static_cast<const Entry*>(o->getUserPointer()); e && e->moving()) o->activate(true);
      return true;
    }
  } waker;
  btVector3 lo, hi;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
  const btVector3 pad(kTouchDistance * 4, kTouchDistance * 4, kTouchDistance * 4);
  broadphase->aabbTest(lo - pad, hi + pad, waker);
}

void PhysicsWorld::Impl::SyncBody(PhysicsWorld& owner, Rigidbody& rb, const std::vector<Collider*>& wanted) {
  if (!FinitePose(*rb.transform())) return;
  for (Collider* c : wanted)
    if (!FinitePose(*c->transform())) return;
  const uint64_t key = Pack(&rb);
  auto& slot = entries[key];
  if (!slot) {
    slot = std::make_unique<Entry>();
    slot->kind = Kind::Body;
    slot->key = key;
    slot->body = &rb;
  }
  Entry& e = *slot;
  Transform* bodyTransform = rb.transform();
  const Vector3 bodyPosition = bodyTransform->position();
  const Quaternion bodyRotation = bodyTransform->rotation();
  const btTransform bodyPose = bullet::ToBt(bodyPosition, bodyRotation);
  const btTransform toBody = bodyPose.inverse();

  // Same colliders with the same shapes: only their places under the body may have changed.
  bool same = e.object && wanted.size() == e.children.size();
  for (size_t i = 0; same && i < wanted.size(); ++i) {
    const Child& ch = e.children[i];
    same = ch.collider == wanted[i] && ch.shapeVersion == wanted[i]->shapeVersion() &&
           SameScale(ch.scale, wanted[i]->transform()->lossyScale());
  }
  const int layer = ValidLayer(rb.gameObject()->layer());
  if (!same) {
    RemoveFromWorld(e);
    e.children.clear();
    e.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(wanted.size()));
    for (Collider* c : wanted) {
      Child ch;
      ch.collider = c;
      ch.scale = c->transform()->lossyScale();
      ch.shape = c->BuildShape(ch.scale, true);
      ch.shapeVersion = c->shapeVersion();
      ch.local = toBody * ShapePose(*c, ch.scale);
      e.compound->addChildShape(ch.local, ch.shape.get());
      e.children.push_back(std::move(ch));
    }
    btCollisionShape* shape = e.compound.get();
    if (wanted.empty()) {
      // A body with nothing to collide with still falls and spins.
      if (!e.empty) e.empty = std::make_unique<btEmptyShape>();
      shape = e.empty.get();
    }
    if (!e.object) {
      btRigidBody::btRigidBodyConstructionInfo info(rb.mass(), nullptr, shape);
      info.m_startWorldTransform = bodyPose;
      e.object = std::make_unique<btRigidBody>(info);
      e.object->setUserPointer(&e);
      e.hasLastPose = false;
    } else {
      e.object->setCollisionShape(shape);
    }
    e.settingsVersion = -1;
  } else {
    bool moved = false;
    for (size_t i = 0; i < e.children.size(); ++i) {
      Child& ch = e.children[i];
      const btTransform local = toBody * ShapePose(*ch.collider.Get(), ch.scale);
      if (local == ch.local) continue;
      ch.local = local;
      e.compound->updateChildTransform(static_cast<int>(i), local, false);
      moved = true;
    }
    if (moved) e.compound->recalculateLocalAabb();
  }
  if (layer != e.layer) RemoveFromWorld(e);
  e.layer = layer;
  if (e.settingsVersion != rb.settingsVersion_) ApplySettings(owner, e, rb);
  btRigidBody& body = e.bodyRef();
  AddToWorld(e);

  // Pose: kinematic bodies follow their transform (or their move target); dynamic bodies are
  // placed again only when someone moved their transform since the last step wrote it.
  if (e.kinematic) {
    const Vector3 p = rb.movePosition_.value_or(bodyPosition);
    const Quaternion q = rb.moveRotation_.value_or(bodyRotation);
    if (rb.movePosition_ || rb.moveRotation_) bodyTransform->SetPositionAndRotation(p, q);
    body.setWorldTransform(bullet::ToBt(p, q));
  } else {
    Vector3 p = bodyPosition;
    Quaternion q = bodyRotation;
    bool place = !e.hasLastPose || !SamePose(p, q, e.lastPosition, e.lastRotation);
    if (rb.movePosition_ || rb.moveRotation_) {
      p = rb.movePosition_.value_or(p);
      q = rb.moveRotation_.value_or(q);
      bodyTransform->SetPositionAndRotation(p, q);
      place = true;
    }
    if (place) {
      const btTransform pose = bullet::ToBt(p, q);
      body.setWorldTransform(pose);
      body.setInterpolationWorldTransform(pose);
      body.setCenterOfMassTransform(pose);
      body.activate(true);
      e.lastPosition = bodyTransform->position();
      e.lastRotation = bodyTransform->rotation();
      e.hasLastPose = true;
    }
  }
  rb.movePosition_.reset();
  rb.moveRotation_.reset();

  // Velocities and forces wait in the component until the step that uses them.
  if (!e.kinematic) {
    bool wake = rb.wakeRequested_;
    // Frozen axes hold against velocities set by hand too, not only against forces.
    if (rb.velocityDirty_) {
      body.setLinearVelocity(bullet::ToBt(rb.velocity_) * body.getLinearFactor());
      wake = true;
    }
    if (rb.angularVelocityDirty_) {
      body.setAngularVelocity(bullet::ToBt(rb.angularVelocity_) * body.getAngularFactor());
      wake = true;
    }
    if (rb.impulse_ != Vector3(0)) body.applyCentralImpulse(bullet::ToBt(rb.impulse_));
    if (rb.torqueImpulse_ != Vector3(0)) body.applyTorqueImpulse(bullet::ToBt(rb.torqueImpulse_));
    if (rb.force_ != Vector3(0)) body.applyCentralForce(bullet::ToBt(rb.force_));
    if (rb.torque_ != Vector3(0)) body.applyTorque(bullet::ToBt(rb.torque_));
    if (wake) body.activate(true);
  }
  rb.velocityDirty_ = rb.angularVelocityDirty_ = rb.wakeRequested_ = false;
  rb.impulse_ = rb.torqueImpulse_ = rb.force_ = rb.torque_ = Vector3(0);
}

void PhysicsWorld::Impl::ApplySettings(PhysicsWorld& owner, Entry& e, Rigidbody& rb) {
  btRigidBody& body = e.bodyRef();
  // Bullet sorts bodies into moving and not moving as they are added.
  RemoveFromWorld(e);
  e.kinematic = rb.isKinematic();
  int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (e.kinematic) {
    body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.setMassProps(0, btVector3(0, 0, 0));
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    body.setCollisionFlags(flags);
    btVector3 inertia(0, 0, 0);
    if (e.children.empty())
      inertia = btVector3(1, 1, 1) * (rb.mass() / 6.0f);
    else
      e.compound->calculateLocalInertia(rb.mass(), inertia);
    body.setMassProps(rb.mass(), inertia);
    body.updateInertiaTensor();
    body.forceActivationState(ACTIVE_TAG);
    body.activate(true);
  }
  if (rb.useGravity()) {
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(bullet::ToBt(owner.gravity_));
  } else {
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0, 0, 0));
  }
  body.setDamping(DampingFor(rb.drag(), stepSeconds), DampingFor(rb.angularDrag(), stepSeconds));
  const int c = rb.constraints();
  auto free = [c](int bit) { return (c & bit) ? 0.0f : 1.0f; };
  body.setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX), free(RigidbodyConstraints::FreezePositionY),
                                 free(RigidbodyConstraints::FreezePositionZ)));
  body.setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX), free(RigidbodyConstraints::FreezeRotationY),
                                  free(RigidbodyConstraints::FreezeRotationZ)));
  // Sleep soon after coming to rest, so piles of fallen parts cost nothing.
  body.setSleepingThresholds(0.05f, 0.05f);
  e.settingsVersion = rb.settingsVersion_;
  AddToWorld(e);
}

// ---- Stepping ----------------------------------------------------------------------------------

void PhysicsWorld::Simulate(float seconds) {
  Impl& m = *impl_;
  if (seconds <= 0) return;
  m.stepSeconds = seconds;
  Sync(true);
  for (auto& [key, e] : m.entries)
    if (Rigidbody* rb = e->kind == Impl::Kind::Body ? e->body.Get() : nullptr)
      rb->stepStartVelocity_ = bullet::ToGlm(e->bodyRef().getLinearVelocity());
  m.world->stepSimulation(seconds, 0);
  ++stepCount_;
  m.ReadBack();
  m.CollectContacts();
  Impl::Deliver(m.contacts.EndStep());
  // Listeners may have moved, enabled or destroyed things; the next query syncs again.
  dirty_ = true;
}

void PhysicsWorld::Impl::ReadBack() {
  for (auto& [key, ep] : entries) {
    Entry& e = *ep;
    if (e.kind != Kind::Body || !e.inWorld) continue;
    Rigidbody* rb = e.body.Get();
    if (!rb) continue;
    btRigidBody& body = e.bodyRef();
    rb->velocity_ = bullet::ToGlm(body.getLinearVelocity());
    rb->angularVelocity_ = bullet::ToGlm(body.getAngularVelocity());
    rb->sleeping_ = !body.isActive();
    if (e.kinematic) continue;
    const btTransform& pose = body.getWorldTransform();
    Transform* t = rb->transform();
    t->SetPositionAndRotation(bullet::ToGlm(pose.getOrigin()), glm::normalize(bullet::ToGlm(pose.getRotation())));
    e.lastPosition = t->position();
    e.lastRotation = t->rotation();
    e.hasLastPose = true;
  }
}

void PhysicsWorld::Impl::CollectContacts() {
  const int count = dispatcher->getNumManifolds();
  for (int i = 0; i < count; ++i) {
    const btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(i);
    const auto* ea = static_cast<const Entry*>(manifold->getBody0()->getUserPointer());
    const auto* eb = static_cast<const Entry*>(manifold->getBody1()->getUserPointer());
    if (!ea || !eb) continue;
    const bool trigger = ea->kind == Kind::Trigger || eb->kind == Kind::Trigger;
    for (int j = 0; j < manifold->getNumContacts(); ++j) {
      const btManifoldPoint& pt = manifold->getContactPoint(j);
      if (pt.getDistance() > kTouchDistance) continue;
      Collider* ca = ea->ColliderAt(pt.m_index0);
      Collider* cb = eb->ColliderAt(pt.m_index1);
      if (!ca || !cb || ca == cb) continue;
      if (trigger) {
        contacts.Add(ca, cb, true);
        continue;
      }
      ContactPoint p;
      p.point = (bullet::ToGlm(pt.getPositionWorldOnA()) + bullet::ToGlm(pt.getPositionWorldOnB())) * 0.5f;
      p.normal = bullet::ToGlm(pt.m_normalWorldOnB);  // from b toward a
      p.separation = pt.getDistance();
      p.thisCollider = ca;
      p.otherCollider = cb;
      contacts.Add(ca, cb, false, p);
    }
  }
}

void PhysicsWorld::Impl::Deliver(const std::vector<ContactTracker::Event>& events) {
  for (const ContactTracker::Event& ev : events) {
    const ContactTracker::Touch& t = ev.touch;
    if (t.trigger) {
      auto tell = [&ev](Collider* receiver, Collider* other) {
        if (!receiver || !other) return;
        PhysicsListener::Notify(receiver, [&](PhysicsListener& l) {
          if (!other->IsAlive()) return;
          if (ev.phase == ContactTracker::Phase::Enter) l.OnTriggerEnter(other);
          else if (ev.phase == ContactTracker::Phase::Stay) l.OnTriggerStay(other);
          else l.OnTriggerExit(other);
        });
      };
      tell(t.a.Get(), t.b.Get());
      tell(t.b.Get(), t.a.Get());
      continue;
    }
    auto tell = [&ev](Collider* receiver, Collider* other, bool flip, const std::vector<ContactPoint>& points) {
      if (!receiver || !other) return;
      Collision collision;
      collision.collider = other;
      Rigidbody* mine = receiver->attachedRigidbody();
      Rigidbody* theirs = other->attachedRigidbody();
      collision.rigidbody = theirs;
      // As the bodies met, not after the contact stopped them.
      collision.relativeVelocity =
          (theirs ? theirs->stepStartVelocity_ : Vector3(0)) - (mine ? mine->stepStartVelocity_ : Vector3(0));
      collision.contacts = points;
      if (flip)
        for (ContactPoint& p : collision.contacts) {
          p.normal = -p.normal;
          std::swap(p.thisCollider, p.otherCollider);
        }
      PhysicsListener::Notify(receiver, [&](PhysicsListener& l) {
        if (ev.phase == ContactTracker::Phase::Enter) l.OnCollisionEnter(collision);
        else if (ev.phase == ContactTracker::Phase::Stay) l.OnCollisionStay(collision);
        else l.OnCollisionExit(collision);
      });
    };
    tell(t.a.Get(), t.b.Get(), false, t.contactsOnA);
    tell(t.b.Get(), t.a.Get(), true, t.contactsOnA);
  }
}

// ---- Queries -----------------------------------------------------------------------------------

namespace {

// A query result names a collider by its object's user pointer and the child index Bullet reports.
template <class E>
Collider* QueryCollider(const btCollisionObject* object, int childIndex) {
  const auto* e = static_cast<const E*>(object->getUserPointer());
  return e ? e->ColliderAt(childIndex) : nullptr;
}

bool Passes(Collider* c, uint32_t layerMask, bool hitTriggers) {
  if (!c || !c->IsAlive()) return false;
  if (!hitTriggers && c->isTrigger()) return false;
  const int layer = c->gameObject()->layer();
  return layer >= 0 && layer < Layers::kCount && (layerMask & (1u << layer));
}

}  // namespace

std::vector<RaycastHit> PhysicsWorld::RayQuery(const Ray& ray, float maxDistance, uint32_t layerMask, bool hitTriggers,
                                               bool nearestOnly) {
  std::vector<RaycastHit> hits;
  if (!(maxDistance > 0) || !std::isfinite(ray.origin.x + ray.origin.y + ray.origin.z) ||
      !std::isfinite(ray.direction.x + ray.direction.y + ray.direction.z))
    return hits;
  SyncIfStale();
  const float length = std::min(maxDistance, kMaxRayLength);
  const btVector3 from = bullet::ToBt(ray.origin), to = bullet::ToBt(ray.GetPoint(length));

  struct Callback : btCollisionWorld::RayResultCallback {
    uint32_t mask = 0;
    bool triggers = true, nearest = true;
    float length = 0;
    Ray ray;
    std::vector<RaycastHit>* out = nullptr;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer() != nullptr;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
      const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0;
      Collider* c = QueryCollider<Impl::Entry>(r.m_collisionObject, child);
      if (!Passes(c, mask, triggers)) return m_closestHitFraction;
      RaycastHit hit;
      hit.collider = c;
      hit.distance = r.m_hitFraction * length;
      hit.point = ray.GetPoint(hit.distance);
      const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                             : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      hit.normal = bullet::ToGlm(n.length2() > 0 ? n.normalized() : n);
      m_collisionObject = r.m_collisionObject;
      if (nearest) {
        m_closestHitFraction = r.m_hitFraction;
        out->assign(1, hit);
        return r.m_hitFraction;
      }
      out->push_back(hit);
      return m_closestHitFraction;
    }
  } callback;
  callback.mask = layerMask;
  callback.triggers = hitTriggers;
  callback.nearest = nearestOnly;
  callback.length = length;
  callback.ray = ray;
  callback.out = &hits;
  impl_->world->rayTest(from, to, callback);
  for (RaycastHit& hit : hits) hit.rigidbody = hit.collider->attachedRigidbody();
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask) {
  return Raycast(ray, maxDistance, layerMask, queriesHitTriggers);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask, bool hitTriggers) {
  std::vector<RaycastHit> hits = RayQuery(ray, maxDistance, layerMask, hitTriggers, true);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask) {
  return RayQuery(ray, maxDistance, layerMask, queriesHitTriggers, false);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, uint32_t layerMask) {
  std::vector<Collider*> found;
  if (!(radius > 0) || !std::isfinite(center.x + center.y + center.z)) return found;
  SyncIfStale();
  btSphereShape sphere(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), bullet::ToBt(center)));

  struct Callback : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe = nullptr;
    uint32_t mask = 0;
    bool triggers = true;
    std::vector<Collider*>* out = nullptr;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer() != nullptr;
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
      if (cp.getDistance() > 0) return 0;
      const bool firstIsProbe = w0->getCollisionObject() == probe;
      const btCollisionObject* other = firstIsProbe ? w1->getCollisionObject() : w0->getCollisionObject();
      Collider* c = QueryCollider<Impl::Entry>(other, firstIsProbe ? index1 : index0);
      if (Passes(c, mask, triggers) && std::find(out->begin(), out->end(), c) == out->end()) out->push_back(c);
      return 0;
    }
  } callback;
  callback.probe = &probe;
  callback.mask = layerMask;
  callback.triggers = queriesHitTriggers;
  callback.out = &found;
  impl_->world->contactTest(&probe, callback);
  return found;
}

std::optional<PhysicsWorld::SweepHit> PhysicsWorld::SweepCharacter(const CharacterController& self, const Vector3& center,
                                                                   const Vector3& motion, float radius, float height) {
  const float length = glm::length(motion);
  if (!(length > 1e-7f) || !std::isfinite(length)) return std::nullopt;
  SyncIfStale();
  auto shape = bullet::MakeCapsule(radius, height, 1, Vector3(1));
  const btTransform from(btQuaternion::getIdentity(), bullet::ToBt(center));
  const btTransform to(btQuaternion::getIdentity(), bullet::ToBt(center + motion));

  struct Callback : btCollisionWorld::ConvexResultCallback {
    const Collider* self = nullptr;
    uint32_t mask = 0;
    btVector3 direction;
    std::optional<SweepHit> hit;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      const auto* e = static_cast<const Impl::Entry*>(static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
      return e && e->kind != Impl::Kind::Trigger && e->collider != self;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
      const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0;
      Collider* c = QueryCollider<Impl::Entry>(r.m_hitCollisionObject, child);
      if (!Passes(c, mask, false) || c == self) return m_closestHitFraction;
      btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                       : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      if (n.length2() > 0) n.normalize();
      // Sliding along a floor or wall already touched is not running into it.
      if (n.dot(direction) > -1e-4f) return m_closestHitFraction;
      m_closestHitFraction = r.m_hitFraction;
      SweepHit h;
      h.distance = r.m_hitFraction;  // scaled to a length below
      h.normal = bullet::ToGlm(n);
      h.point = bullet::ToGlm(r.m_hitPointLocal);
      hit = h;
      return r.m_hitFraction;
    }
  } callback;
  callback.self = &self;
  callback.mask = Layers::CollisionMask(self.gameObject()->layer());
  callback.direction = bullet::ToBt(motion / length);
  impl_->world->convexSweepTest(static_cast<const btConvexShape*>(shape.get()), from, to, callback, 0);
  if (callback.hit) callback.hit->distance *= length;
  return callback.hit;
}

}  // namespace engine
