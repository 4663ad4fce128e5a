/*
 * Declares the base for the game's application object, with fixed engine callbacks and overridable
 * hooks behind them.
 */
#pragma once
// The application object: one for the whole run, kept across scene loads, 60 frames a second,
// quits on the back key.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/ED_Void.h"

namespace game {

class KvApplication : public engine::Component {
 public:
  ENGINE_COMPONENT(KvApplication, void)
  static void Describe(engine::TypeBuilder<KvApplication>&) {}

  static constexpr const char* kObjectName = "_LibraryOstra_";
  static constexpr const char* kSecondInstanceError = "_LibraryOstra_: There can be only one instance for KvApplication.";

  // Null until the first instance has gone through SuperOnAwake.
  static KvApplication* AppInstance() { return s_instance.Get(); }
  static ED_Void onApplicationDidEnterBackground;
  static ED_Void onApplicationWillEnterForeground;

  void QuitGame();
  virtual void ApplicationDidEnterBackground();
  virtual void ApplicationWillEnterForeground();

 protected:
  // These are final so that a subclass cannot skip the naming or the back-key check; it extends
  // the Super hooks instead.
  void Awake() final;
  void Start() final;
  void LateUpdate() final;

  // An override has to call this version, or the instance is never claimed and no sound player is
  // added.
  virtual void SuperOnAwake();
  // The default calls OnApplicationStart, the simpler hook for subclasses.
  virtual void SuperOnStart();
  virtual void SuperLateUpdate() {}
  virtual void OnApplicationStart() {}

 private:
  void AddSoundPlayer();
  static engine::Handle<KvApplication> s_instance;
};

}  // namespace game
