/*
 * Checks which clips are played when buttons are pressed, toggles are switched and a sound method
 * is called by name. The tests build their objects in code and compare the recorded clips, or the
 * log where no clip is expected. Sound components connect to their button or toggle when they
 * start, so a frame is stepped between adding one and using it.
 */
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/core/AnimatorPlaySound.h"
#include "game/core/ButtonSound.h"
#include "game/core/ButtonSoundEffect.h"
#include "game/core/SoundTypes.h"
#include "game/core/Voice.h"

using namespace game;

namespace {

class ButtonSoundTest : public SoundFixture {
 protected:
  ButtonSoundTest() { MakePlayer(); }
};

TEST_F(ButtonSoundTest, ButtonsClickWithTheButtonSound) {
  auto* go = engine::GameObject::Create("ok");
  auto* button = go->AddComponent<engine::Button>();
  go->AddComponent<ButtonSound>();
  auto* other = engine::GameObject::Create("next");
  auto* otherButton = other->AddComponent<engine::Button>();
  other->AddComponent<ButtonSoundEffect>();
  Eng().Step();  // they connect when they start
  button->Press();
  otherButton->Press();
  EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"Audio/button", "Audio/button"}));
  Voice::SetVoice(false);
  button->Press();
  otherButton->Press();
  // Still the two clips from before the voice was switched off; the two later presses add none.
  EXPECT_EQ(Heard().Played().size(), 2u);
}

TEST_F(ButtonSoundTest, AToggleClicksOnlyWhenSwitchedOn) {
  auto* go = engine::GameObject::Create("music");
  auto* toggle = go->AddComponent<engine::Toggle>();
  // Starts the toggle off, so that SetIsOn(true) below is a real change.
  toggle->SetIsOnWithoutNotify(false);
  go->AddComponent<ButtonSound>()->buttontype = ButtonSound::ButtonType::Toggle;
  Eng().Step();
  toggle->SetIsOn(true);
  EXPECT_EQ(Heard().Played().size(), 1u);
  toggle->SetIsOn(false);
  EXPECT_EQ(Heard().Played().size(), 1u);
}

TEST_F(ButtonSoundTest, ACloseButtonAsksForAKeyTheTableLacks) {
  auto* go = engine::GameObject::Create("close");
  auto* button = go->AddComponent<engine::Button>();
  go->AddComponent<ButtonSound>()->buttontype = ButtonSound::ButtonType::Close;
  Eng().Step();
  engine::LogCapture log;
  button->Press();
  EXPECT_TRUE(log.Contains("not found SoundEffect key:Common:close"));
  EXPECT_TRUE(Heard().Played().empty());
  // A removed sound component leaves the button silent.
  engine::Object::Destroy(go->GetComponent<ButtonSound>());
  Eng().Step();
  // Drops the message of the first press, which would otherwise fail the check for an empty log.
  log.Clear();
  button->Press();
  // The log has to prove the silence: no clip was played even while the component was connected,
  // but that press did leave a message.
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ButtonSoundTest, AnimationEventsPlayCommonSoundsByName) {
  RegisterSoundTypes();
  const engine::TypeInfo* type = engine::TypeRegistry::Find("AnimatorPlaySound");
  ASSERT_NE(type, nullptr);
  const engine::MethodInfo* method = type->FindMethod("PlaySound");
  ASSERT_NE(method, nullptr);
  auto* target = engine::GameObject::Create("officer")->AddComponent<AnimatorPlaySound>();
  // Called through the registered method, with the name as a string argument: "Shoot" gives the
  // clip "Audio/Shoot".
  method->call(*target, engine::EventArg(std::string("Shoot")));
  EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"Audio/Shoot"}));
  for (const char* name : {"KvSound2D", "ButtonSound", "ButtonSoundEffect", "AudioSource", "AudioListener"})
    EXPECT_NE(engine::TypeRegistry::Find(name), nullptr) << name;
}

}  // namespace
