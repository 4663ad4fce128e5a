/*
 * Checks who gets called when a signal is emitted, above all when handlers connect, disconnect or
 * destroy things while the emission is running. Handlers write lines to a list, which is compared
 * with the exact sequence expected. A Connection ties a handler to its holder: dropping or
 * disconnecting it ends the calls, and Release lets the handler stay without a holder. Component
 * listeners and guarded callbacks end with their component instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Signal.h"

using namespace engine;

namespace {

using Calls = std::vector<std::string>;

TEST(Signal, DroppedConnectionIsNeverCalledAndReleasedOneStays) {
  Signal<int> signal;
  Calls calls;
  // Held in an optional so that reset can destroy the connection midway through the test.
  std::optional<Connection> dropped = signal.Connect([&](int v) { calls.push_back("dropped " + std::to_string(v)); });
  signal.Connect([&](int v) { calls.push_back("kept " + std::to_string(v)); }).Release();
  Connection late;
  // A handler connected during an emit waits for the next one.
  auto adder = signal.Connect([&](int) {
    // Without the check, the second emission would connect again and replace the first late
    // connection.
    if (!late.Connected()) late = signal.Connect([&](int v) { calls.push_back("late " + std::to_string(v)); });
  });

  signal.Emit(1);
  dropped.reset();
  signal.Emit(2);
  EXPECT_EQ(calls, (Calls{"dropped 1", "kept 1", "kept 2", "late 2"}));
  // Left are kept, adder and late; the dropped one no longer counts.
  EXPECT_EQ(signal.HandlerCount(), 3u);

  calls.clear();
  signal.EmitTo(late.Id(), 3);
  EXPECT_EQ(calls, (Calls{"late 3"}));
}

TEST(Signal, ConnectionOutlivingItsSignalIsHarmless) {
  Connection connection;
  {
    Signal<> signal;
    connection = signal.Connect([] {});
    EXPECT_TRUE(connection.Connected());
  }
  EXPECT_FALSE(connection.Connected());
  // With its signal gone, a connection has nothing left to undo, and the call must pass without
  // effect.
  connection.Disconnect();
}

// The middle handler of three disconnects one of them during the first emission: who is called
// in that emission and in the next one.
TEST(Signal, DisconnectingDuringAnEmissionTakesEffectAtOnce) {
  struct Case {
    const char* name;
    int victim;
    Calls first, second;
  };
  const std::vector<Case> cases = {
      {"itself", 1, {"h0", "h1", "h2"}, {"h0", "h2"}},
      {"a later one", 2, {"h0", "h1"}, {"h0", "h1"}},
      {"an earlier one", 0, {"h0", "h1", "h2"}, {"h1", "h2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Signal<> signal;
    Calls calls;
    std::vector<Connection> conns(3);
    bool once = false;
    conns[0] = signal.Connect([&] { calls.push_back("h0"); });
    conns[1] = signal.Connect([&] {
      calls.push_back("h1");
      // With victim 2, h2 is cut off before its turn in this same pass; with victim 0, h0 has
      // already run and is missing only from the next.
      if (!once) conns[c.victim].Disconnect();
      once = true;
    });
    conns[2] = signal.Connect([&] { calls.push_back("h2"); });
    signal.Emit();
    EXPECT_EQ(calls, c.first);
    calls.clear();
    signal.Emit();
    EXPECT_EQ(calls, c.second);
  }
}

TEST(Signal, HandlerMayDestroyItsEmitterAndTheRestAreSkipped) {
  auto signal = std::make_unique<Signal<int>>();
  Calls calls;
  signal->Connect([&](int v) {
    calls.push_back("first " + std::to_string(v));
    // Destroys the signal whose Emit is still on the stack, so Emit must notice and stop before
    // the next handler.
    signal.reset();
  }).Release();
  Connection second = signal->Connect([&](int) { calls.push_back("second"); });
  signal->Emit(7);
  EXPECT_EQ(signal, nullptr);
  EXPECT_EQ(calls, (Calls{"first 7"}));
  EXPECT_FALSE(second.Connected());
}

TEST(Signal, NestedEmissionAndReentrantDisconnect) {
  Signal<int> signal;
  Calls calls;
  // Declared ahead of the lambda, which needs the variable to disconnect itself.
  Connection inner;
  auto outer = signal.Connect([&](int depth) {
    calls.push_back("outer " + std::to_string(depth));
    if (depth == 0) signal.Emit(1);
  });
  inner = signal.Connect([&](int depth) {
    calls.push_back("inner " + std::to_string(depth));
    inner.Disconnect();  // gone for the rest of the outer emission as well
  });
  signal.Emit(0);
  // The call at depth 0 starts the nested emission, where outer 1 and inner 1 run and inner
  // disconnects; back in the first emission inner is no longer connected, so no "inner 0" appears.
  EXPECT_EQ(calls, (Calls{"outer 0", "outer 1", "inner 1"}));
  EXPECT_EQ(signal.HandlerCount(), 1u);
}

class Listener : public Component {
 public:
  Calls* calls = nullptr;
  void OnValue(int v) { calls->push_back(name() + " method " + std::to_string(v)); }
  // Connects twice, by method and by lambda, so one emission yields two lines per listener.
  void ListenTo(Signal<int>& s) {
    Listen(s, &Listener::OnValue);
    Listen(s, [this](int v) { calls->push_back(name() + " call " + std::to_string(v)); });
  }
};

TEST(Signal, ComponentListenersEndWithTheComponent) {
  Engine engine;
  Signal<int> signal;
  Calls calls;
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  for (GameObject* go : {a, b}) {
    auto* l = go->AddComponent<Listener>();
    l->calls = &calls;
    l->ListenTo(signal);
  }
  signal.Emit(1);
  EXPECT_EQ(calls, (Calls{"a method 1", "a call 1", "b method 1", "b call 1"}));

  // Marked for destruction: not called even before the destroy step frees it.
  calls.clear();
  Object::Destroy(a);
  signal.Emit(2);
  EXPECT_EQ(calls, (Calls{"b method 2", "b call 2"}));
  engine.Step();
  EXPECT_EQ(signal.HandlerCount(), 2u);

  // A listener that destroys another one during the emission.
  calls.clear();
  Signal<int> other;
  auto* c = GameObject::Create("c")->AddComponent<Listener>();
  c->calls = &calls;
  // Connected before b's listeners, so b is already marked for destruction when their turn comes
  // in the same emission.
  auto killer = other.Connect([&](int) { Object::Destroy(b); });
  b->GetComponent<Listener>()->ListenTo(other);
  c->ListenTo(other);
  other.Emit(3);
  EXPECT_EQ(calls, (Calls{"c method 3", "c call 3"}));

  // A guarded callback (a tween's or an ad's) runs only while its component lives.
  calls.clear();
  auto later = c->Guard([&calls, c](int v) { calls.push_back(c->name() + " guarded " + std::to_string(v)); });
  later(4);
  Object::Destroy(c->gameObject());
  later(5);
  EXPECT_EQ(calls, (Calls{"c guarded 4"}));
}

}  // namespace
