/*
 * These tests drive sound playback with no sound hardware: a source is told to play, pause, loop
 * or wait, the engine runs simulated time, and the null device's record of started clips is
 * compared with what the source reports. The source's own time and playing state say what is going
 * on now, while the record says what was started and when. The device is fetched from the current
 * audio system on each use, so an engine has to be alive by then. The last test installs a
 * counting device through a factory that outlasts a single engine, and so clears it again before
 * making its second engine.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

// A fresh engine with one source and a half-second clip on the headless device.
class AudioSourceTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so the engine already exists when the object is
  // created, and the clip when it is set.
  AudioSourceTest() {
    source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    source->SetClip(half);
  }
  // Works only while the default device serves the engine: with a custom one nullDevice() is null,
  // as the last test shows.
  NullAudioDevice& Device() { return *AudioSystem::Current().nullDevice(); }
  double Now() { return eng.time().unscaledTime; }

  // Declared first so that it is built before the clip and destroyed after it.
  Engine eng;
  std::shared_ptr<AudioClip> half = AudioClip::Make("Audio/half", 0.5f);
  AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, AClipThatDoesNotLoopStopsAfterItsLength) {
  ASSERT_NE(AudioSystem::Current().nullDevice(), nullptr);
  eng.RunFrames(3);
  // Taken after a few frames, so that a start time wrongly left at zero would be noticed.
  const double start = Now();
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  eng.RunSeconds(0.45f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.45f, 1e-3);
  // 0.45 + 0.1 = 0.55 s, just past the 0.5 s clip.
  eng.RunSeconds(0.1f);
  EXPECT_FALSE(source->isPlaying());
  ASSERT_EQ(Device().Played().size(), 1u);
  const auto& r = Device().Played()[0];
  EXPECT_EQ(r.clip, "Audio/half");
  EXPECT_FALSE(r.loop);
  EXPECT_FALSE(r.oneShot);
  EXPECT_NEAR(r.startTime, start, 1e-6);
}

TEST_F(AudioSourceTest, ALoopPlaysOnAndWrapsAround) {
  source->SetLoop(true);
  source->Play();
  eng.RunSeconds(1.2f);
  EXPECT_TRUE(source->isPlaying());
  // 1.2 s is two full rounds of 0.5 s and 0.2 s of the third.
  EXPECT_NEAR(source->time(), 0.2f, 1e-3);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(Device().Played().size(), 1u);  // one start, however many rounds
}

TEST_F(AudioSourceTest, ADelayedStartCountsAsPlayingAndStartsOnTime) {
  const double asked = Now();
  source->PlayDelayed(0.5f);
  EXPECT_TRUE(source->isPlaying());
  eng.RunSeconds(0.4f);
  EXPECT_TRUE(Device().Played().empty());
  EXPECT_EQ(source->time(), 0.0f);
  eng.RunSeconds(0.2f);
  ASSERT_EQ(Device().Played().size(), 1u);
  // A delayed start falls on a frame, so it may be off by one frame of 1/60 s.
  EXPECT_NEAR(Device().Played()[0].startTime, asked + 0.5, 1.0 / 60 + 1e-6);
  // Stopped while still waiting: never heard.
  Device().ClearPlayed();
  source->PlayDelayed(0.3f);
  source->Stop();
  // Longer than the 0.3 s delay, so a start that was not cancelled would show up in the record.
  eng.RunSeconds(0.5f);
  EXPECT_TRUE(Device().Played().empty());
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndUnPauseGoesOnFromIt) {
  source->Play();
  eng.RunSeconds(0.2f);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  // Twice the clip's length: a source that kept counting while paused would have ended by now.
  eng.RunSeconds(1.0f);
  EXPECT_NEAR(source->time(), 0.2f, 1e-3);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  eng.RunSeconds(0.2f);
  EXPECT_NEAR(source->time(), 0.4f, 1e-3);
  // 0.2 s more makes 0.6 s of playing time, which is past the end.
  eng.RunSeconds(0.2f);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(Device().Played().size(), 1u);  // a resume is not a new start
  // Play after a pause starts over.
  source->Play();
  source->Pause();
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, EffectiveVolumeTakesInTheListenerAndMute) {
  source->SetVolume(0.5f);
  source->SetLoop(true);
  source->Play();
  // The voice number from the record lets the test ask for the volume again after the start.
  const int voice = Device().Played().back().voice;
  EXPECT_FLOAT_EQ(Device().Played().back().effectiveVolume, 0.5f);
  AudioListener::SetVolume(0.5f);
  // Source 0.5 times listener 0.5 gives 0.25.
  EXPECT_FLOAT_EQ(Device().EffectiveVolume(voice), 0.25f);
  source->SetMute(true);
  EXPECT_TRUE(source->isPlaying());  // muted, still running
  EXPECT_FLOAT_EQ(Device().EffectiveVolume(voice), 0.0f);
  source->SetMute(false);
  // Above the range: the listener keeps 1, which leaves the source's own 0.5.
  AudioListener::SetVolume(7);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
  EXPECT_FLOAT_EQ(Device().EffectiveVolume(voice), 0.5f);
  AudioListener::SetVolume(0);
  source->PlayOneShot(half, 0.5f);
  // The recorded volume is source 0.5 times one-shot 0.5, without the listener; the effective one
  // is that times the listener's 0.
  EXPECT_FLOAT_EQ(Device().Played().back().volume, 0.25f);
  EXPECT_FLOAT_EQ(Device().Played().back().effectiveVolume, 0.0f);
  EXPECT_TRUE(Device().Played().back().oneShot);
}

TEST_F(AudioSourceTest, OneShotsLayerOverTheClipAndEndOnTheirOwn) {
  source->SetLoop(true);
  source->Play();
  source->PlayOneShot(AudioClip::Make("Audio/tick", 0.1f));
  source->PlayOneShot(AudioClip::Make("Audio/tick", 0.1f));
  // One-shots run on the source's own voice, so the number from the last record serves for the
  // looping clip too.
  const int voice = Device().Played().back().voice;
  EXPECT_EQ(Device().OneShotsPlaying(voice), 2);
  // The loop and two ticks.
  EXPECT_EQ(Device().Audible().size(), 3u);
  eng.RunSeconds(0.2f);
  EXPECT_EQ(Device().OneShotsPlaying(voice), 0);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, TheListenerPauseHoldsEverySourceAndEveryDelayedStart) {
  auto* other = GameObject::Create("other")->AddComponent<AudioSource>();
  other->SetClip(half);
  source->Play();
  other->PlayDelayed(0.1f);
  AudioListener::SetPause(true);
  eng.RunSeconds(1.0f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(Device().Audible().empty());
  EXPECT_EQ(Device().Played().size(), 1u);
  AudioListener::SetPause(false);
  // The pause did not use up the 0.1 s delay, so the second start comes only now, and the first
  // source has played just these 0.2 s.
  eng.RunSeconds(0.2f);
  EXPECT_EQ(Device().Played().size(), 2u);
  EXPECT_NEAR(source->time(), 0.2f, 1e-3);
}

TEST_F(AudioSourceTest, DisablingStopsAndDestroyingFreesTheVoice) {
  source->SetLoop(true);
  source->Play();
  source->SetEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  source->Play();  // refused while disabled
  EXPECT_FALSE(source->isPlaying());
  source->SetEnabled(true);
  source->Play();
  EXPECT_EQ(Device().VoiceCount(), 1u);
  Object::Destroy(source->gameObject());
  // A frame runs before the count, so the voice need not be gone the moment Destroy returns.
  eng.Step();
  EXPECT_EQ(Device().VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsATemplateSourceWhenEnabled) {
  auto* go = GameObject::Create("siren");
  // Switched off before the component is added, so nothing can start until the clip is set;
  // switching it on then starts the clip with no call to Play.
  go->SetActive(false);
  auto* s = go->AddComponent<AudioSource>();
  s->SetClip(half);
  EXPECT_FALSE(s->isPlaying());
  go->SetActive(true);
  EXPECT_TRUE(s->isPlaying());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A backend stand-in that only counts what it is asked.
class CountingDevice final : public AudioDevice {
 public:
  // Static, because the audio system owns the device and the test holds no pointer to it. Nothing
  // resets the count, so a further test would have to compare differences.
  static inline int plays = 0;
  // Outside the volume range of 0 to 1, so an untouched value cannot pass for a volume that was
  // set.
  static inline float listener = -1;
  void Play(int, std::shared_ptr<const AudioClip>, const VoiceSettings&) override { ++plays; }
  void PlayOneShot(int, std::shared_ptr<const AudioClip>, float, const VoiceSettings&) override {}
  void Stop(int) override {}
  void Pause(int) override {}
  void Resume(int) override {}
  void Configure(int, const VoiceSettings&) override {}
  void Release(int) override {}
  bool IsPlaying(int) const override { return false; }
  float Position(int) const override { return 0; }
  void SetListenerVolume(float volume) override { listener = volume; }
  void SetListenerPaused(bool) override {}
  void Update(float) override {}
};

TEST(AudioSystemTest, TheChosenDeviceServesTheNextEnginesAndHearsDelayedStartsWhenDue) {
  // Set before the engine is made, since the choice applies to engines made afterwards.
  AudioSystem::UseDeviceFactory([] { return std::make_unique<CountingDevice>(); });
  {
    Engine eng;
    EXPECT_EQ(AudioSystem::Current().nullDevice(), nullptr);
    auto* source = GameObject::Create("radio")->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Make("Audio/beep", 1));
    source->PlayDelayed(0.25f);
    EXPECT_EQ(CountingDevice::plays, 0);
    // Past the 0.25 s delay: the wait is kept on the engine's side, and the device hears of the
    // clip only when it is due.
    eng.RunSeconds(0.3f);
    EXPECT_EQ(CountingDevice::plays, 1);
    AudioListener::SetVolume(0.4f);
    EXPECT_FLOAT_EQ(CountingDevice::listener, 0.4f);
  }
  // Null brings back the default, which the new engine below confirms by having a null device
  // again.
  AudioSystem::UseDeviceFactory(nullptr);
  Engine eng;
  EXPECT_NE(AudioSystem::Current().nullDevice(), nullptr);
}

}  // namespace
}  // namespace engine
