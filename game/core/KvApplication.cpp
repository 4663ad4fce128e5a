/*
 * Runs the application object's life: Awake names it and claims the single instance, Start hands
 * over to the subclass, and LateUpdate watches the back key. The engine callbacks forward to Super
 * hooks, which subclasses override.
 */
#include "game/core/KvApplication.h"

#include "engine/core/Statics.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "game/core/KvSound2D.h"

namespace game {

engine::Handle<KvApplication> KvApplication::s_instance =
    engine::Statics::Initial("KvApplication::s_instance", KvApplication::s_instance, nullptr);
ED_Void KvApplication::onApplicationDidEnterBackground;
ED_Void KvApplication::onApplicationWillEnterForeground;
ENGINE_STATIC(KvApplication::onApplicationDidEnterBackground);
ENGINE_STATIC(KvApplication::onApplicationWillEnterForeground);

void KvApplication::Awake() {
  gameObject()->SetName(kObjectName);
  SuperOnAwake();
}

void KvApplication::Start() { SuperOnStart(); }

void KvApplication::LateUpdate() {
  // The back key is checked before the subclass hook, so an override of SuperLateUpdate cannot
  // suppress quitting.
  if (engine::Engine::Current().input().backKeyUp()) QuitGame();
  SuperLateUpdate();
}

void KvApplication::SuperOnAwake() {
  // A second instance logs an error and stops here, so it adds no second sound player and is not
  // kept across scene loads.
  if (s_instance) {
    engine::Log::Error(kSecondInstanceError);
    return;
  }
  engine::Time::SetTargetFrameRate(60);
  // Set before the sound player is added, so code run by that step already finds the application
  // through AppInstance.
  s_instance = this;
  AddSoundPlayer();
  gameObject()->DontDestroyOnLoad();
}

void KvApplication::AddSoundPlayer() {
  // The 2D sound player rides on the application object, so it lives as long as the application.
  gameObject()->AddComponent<KvSound2D>();
}

void KvApplication::SuperOnStart() { OnApplicationStart(); }

void KvApplication::QuitGame() { engine::Engine::Current().RequestQuit(); }

void KvApplication::ApplicationDidEnterBackground() {
  // Invoked only when something is subscribed.
  if (onApplicationDidEnterBackground) onApplicationDidEnterBackground.Invoke();
}

void KvApplication::ApplicationWillEnterForeground() {
  if (onApplicationWillEnterForeground) onApplicationWillEnterForeground.Invoke();
}

}  // namespace game
