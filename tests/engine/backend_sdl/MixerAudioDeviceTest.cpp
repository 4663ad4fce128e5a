#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/backend/sdl/MixerAudioDevice.h"
#include "engine/core/Log.h"
#include "checkpoint/SourcePaths.h"

using namespace engine;
using engine::sdl::MixerAudioDevice;

namespace {

// SDL's dummy audio driver mixes like a sound card without one, so these run anywhere.
class MixerAudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    device_ = MixerAudioDevice::Open(&error);
    ASSERT_TRUE(device_) << error;
    loop_ = AudioClip::LoadFile(CHECKPOINT_ASSETS_DIR "/Audio/Engine_Loop.wav", "Audio/Engine_Loop");
    click_ = AudioClip::LoadFile(CHECKPOINT_ASSETS_DIR "/Audio/button.wav", "Audio/button");
    ASSERT_TRUE(loop_ && click_);
  }
  void TearDown() override {
    device_.reset();
    unsetenv("SDL_AUDIODRIVER");
  }

  std::unique_ptr<MixerAudioDevice> device_;
  std::shared_ptr<AudioClip> loop_, click_;
};

TEST_F(MixerAudioDeviceTest, PlayPauseResumeStop) {
  VoiceSettings looping;
  looping.loop = true;
  device_->Play(1, loop_, looping);
  EXPECT_TRUE(device_->IsPlaying(1));
  device_->Update(0.25f);
  EXPECT_NEAR(device_->Position(1), 0.25f, 1e-4f);
  device_->Pause(1);
  EXPECT_FALSE(device_->IsPlaying(1));
  device_->Update(0.25f);
  EXPECT_NEAR(device_->Position(1), 0.25f, 1e-4f) << "time stands still while paused";
  device_->Resume(1);
  EXPECT_TRUE(device_->IsPlaying(1));
  // The listener's pause holds every voice and gives back only those not paused themselves.
  device_->SetListenerPaused(true);
  device_->Update(0.25f);
  EXPECT_NEAR(device_->Position(1), 0.25f, 1e-4f);
  device_->SetListenerPaused(false);
  EXPECT_TRUE(device_->IsPlaying(1));
  device_->Stop(1);
  EXPECT_FALSE(device_->IsPlaying(1));
  EXPECT_EQ(device_->Position(1), 0);
}

TEST_F(MixerAudioDeviceTest, VoicesKeepTheirOwnChannelsAndOneShotsLayerOnTop) {
  VoiceSettings s;
  s.loop = true;
  device_->Play(1, loop_, s);
  device_->Play(2, loop_, s);
  device_->PlayOneShot(1, click_, 0.5f, s);
  device_->Stop(2);
  EXPECT_TRUE(device_->IsPlaying(1));
  EXPECT_FALSE(device_->IsPlaying(2));
  // Replaying a voice replaces its clip instead of adding one.
  device_->Play(1, click_, VoiceSettings{});
  EXPECT_TRUE(device_->IsPlaying(1));
  device_->Release(1);
  EXPECT_FALSE(device_->IsPlaying(1));
  // Clips made in code have no samples: nothing plays and nothing breaks.
  device_->Play(3, AudioClip::Make("Audio/none", 1), s);
  EXPECT_FALSE(device_->IsPlaying(3));
  device_->Play(4, nullptr, s);
  EXPECT_FALSE(device_->IsPlaying(4));
}

TEST(MixerAudioDeviceFallbackTest, NoSoundCardGivesTheRecordingDevice) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  auto device = MixerAudioDevice::OpenOrNull();
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_NE(dynamic_cast<NullAudioDevice*>(device.get()), nullptr);
}

// On a machine without a sound card the game's one warning is what the player sees, not the
// sound library's own lines before it.
TEST(MixerAudioDeviceFallbackTest, OpeningSaysNothingButTheGamesWarning) {
  char path[] = "/tmp/mixer-stderr-XXXXXX";
  const int file = ::mkstemp(path);
  ASSERT_GE(file, 0);
  std::fflush(stderr);
  const int saved = ::dup(2);
  ::dup2(file, 2);
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  std::unique_ptr<AudioDevice> device;
  {
    LogCapture log;
    device = MixerAudioDevice::OpenOrNull();
    if (dynamic_cast<NullAudioDevice*>(device.get())) { EXPECT_TRUE(log.Contains("sound is off")); }
  }
  device.reset();
  unsetenv("SDL_AUDIODRIVER");
  std::fflush(stderr);
  ::dup2(saved, 2);
  ::close(saved);
  std::ifstream in(path);
  const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ::close(file);
  ::unlink(path);
  EXPECT_EQ(said.find("ALSA lib"), std::string::npos) << said;
}

}  // namespace
