/*
 * Checks how AudioClip reads length, rate and channels from WAV and Ogg headers. The helpers
 * assemble small files byte by byte, the fixture writes them to a temporary folder, and LoadFile
 * reads them back, so each test controls exactly which header field is odd or missing. The last
 * test goes through Load instead, which finds shipped assets by resource path.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// Writes the lowest byte first, as both file formats require, whatever the host's byte order: 8000
// (0x1F40) becomes 40 1F 00 00.
void Put32(Bytes& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void Put16(Bytes& b, uint16_t v) {
  b.push_back(static_cast<unsigned char>(v));
  b.push_back(static_cast<unsigned char>(v >> 8));
}
// Copies exactly four characters without the terminator, so tag must hold at least four.
void PutTag(Bytes& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

struct WavShape {
  const char* label;
  uint32_t rate;
  uint16_t channels;
  uint16_t bits;
  uint32_t frames;     // samples actually written, per channel
  uint32_t claimed;    // data size in the header; 0: the true size
  bool extraChunk;     // an odd-sized chunk between fmt and data
  float seconds;
};

Bytes MakeWav(const WavShape& s) {
  // Bytes for one sample of all channels: 2 channels of 16 bits give 4, so 22050 frames take 88200
  // bytes.
  const uint32_t block = s.channels * s.bits / 8u;
  const uint32_t dataSize = s.frames * block;
  Bytes b;
  PutTag(b, "RIFF");
  Put32(b, 0);  // readers must not depend on the RIFF size
  PutTag(b, "WAVE");
  PutTag(b, "fmt ");
  Put32(b, 16);
  Put16(b, 1);
  Put16(b, s.channels);
  Put32(b, s.rate);
  Put32(b, s.rate * block);
  Put16(b, static_cast<uint16_t>(block));
  Put16(b, s.bits);
  if (s.extraChunk) {
    PutTag(b, "LIST");
    // The size says 3 but four bytes follow, because RIFF chunks start at even offsets. A reader
    // that skips just the stated size lands on the pad byte and misses the data chunk.
    Put32(b, 3);
    b.insert(b.end(), {'a', 'b', 'c', 0});  // three bytes and the pad byte
  }
  PutTag(b, "data");
  // A claimed size changes the header alone; the bytes that follow keep their true count.
  Put32(b, s.claimed ? s.claimed : dataSize);
  b.resize(b.size() + dataSize, 0);
  return b;
}

// One Ogg page holding one packet (the reader checks no CRC).
void PutOggPage(Bytes& b, uint64_t granule, uint32_t serial, uint32_t seq, const Bytes& packet) {
  PutTag(b, "OggS");
  b.push_back(0);
  // Flag 2 marks the first page of a stream.
  b.push_back(seq == 0 ? 2 : 0);
  Put32(b, static_cast<uint32_t>(granule));
  Put32(b, static_cast<uint32_t>(granule >> 32));
  Put32(b, serial);
  Put32(b, seq);
  Put32(b, 0);
  b.push_back(1);
  // A single length byte describes the packet, so it has to be shorter than 255 bytes; in Ogg, 255
  // would mean that the packet goes on in another segment.
  b.push_back(static_cast<unsigned char>(packet.size()));
  b.insert(b.end(), packet.begin(), packet.end());
}

class AudioClipTest : public ::testing::Test {
 protected:
  AudioClipTest() {
    std::random_device rd;
    dir_ = fs::temp_directory_path() / ("checkpoint-audio-" + std::to_string(rd()));
    fs::create_directories(dir_);
  }
  ~AudioClipTest() override {
    // The error_code overload reports a failed removal through ec instead of throwing, which would
    // end the program from a destructor.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path Write(const std::string& name, const Bytes& bytes) {
    const fs::path p = dir_ / name;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the caller opens the path.
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                             static_cast<std::streamsize>(bytes.size()));
    return p;
  }
  fs::path dir_;
};

TEST_F(AudioClipTest, WavLengthComesFromTheHeader) {
  const WavShape shapes[] = {
      {"mono 8 kHz, half a second", 8000, 1, 16, 4000, 0, false, 0.5f},
      {"stereo 44.1 kHz past an odd chunk", 44100, 2, 16, 22050, 0, true, 0.5f},
      {"8-bit mono, a quarter second", 22050, 1, 8, 5512, 0, false, 5512.0f / 22050},
      {"a streamed header claiming more than the file holds", 8000, 1, 16, 800, 0xFFFFFFF0u, false, 0.1f},
  };
  for (const WavShape& s : shapes) {
    // Each shape overwrites the same file and uses the same resource path, so a clip remembered
    // from the previous round would show the wrong length. In the last shape the length follows
    // from the 800 frames present, 800 / 8000 = 0.1 s, not from the claimed size.
    auto clip = AudioClip::LoadFile(Write("clip.wav", MakeWav(s)), "Audio/clip");
    ASSERT_TRUE(clip) << s.label;
    EXPECT_NEAR(clip->length(), s.seconds, 1e-4) << s.label;
    EXPECT_EQ(clip->frequency(), static_cast<int>(s.rate)) << s.label;
    EXPECT_EQ(clip->channels(), s.channels) << s.label;
    EXPECT_EQ(clip->resourcePath(), "Audio/clip");
    EXPECT_EQ(clip->name(), "clip");
  }
}

TEST_F(AudioClipTest, UnreadableFilesGiveNoClipAndNameTheFile) {
  Bytes noData = MakeWav({"", 8000, 1, 16, 10, 0, false, 0});
  // 12 bytes of RIFF header and 24 of fmt chunk, which cuts the file just before the data tag.
  noData.resize(36);  // header and fmt only
  Bytes dataFirst;
  PutTag(dataFirst, "RIFF");
  Put32(dataFirst, 0);
  PutTag(dataFirst, "WAVE");
  PutTag(dataFirst, "data");
  Put32(dataFirst, 4);
  Put32(dataFirst, 0);
  const std::pair<const char*, Bytes> broken[] = {
      {"text.wav", Bytes{'h', 'e', 'l', 'l', 'o'}},
      {"nodata.wav", noData},
      {"datafirst.wav", dataFirst},
      {"notogg.ogg", Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 0}},
  };
  for (const auto& [name, bytes] : broken) {
    LogCapture log;
    EXPECT_FALSE(AudioClip::LoadFile(Write(name, bytes))) << name;
    EXPECT_TRUE(log.Contains(name)) << name;
  }
}

TEST_F(AudioClipTest, OggLengthFromTheLastGranule) {
  // Identification packet: type 1, the name, four version bytes, then 2 channels, with the sample
  // rate following.
  Bytes vorbis = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2};
  Put32(vorbis, 48000);
  vorbis.resize(30, 0);
  Bytes file;
  PutOggPage(file, 0, 7, 0, vorbis);
  PutOggPage(file, 48000, 7, 1, Bytes(20, 0));
  PutOggPage(file, 72000, 7, 2, Bytes(20, 0));
  auto clip = AudioClip::LoadFile(Write("music.ogg", file));
  ASSERT_TRUE(clip);
  // The last page's granule counts all samples up to there: 72000 / 48000 = 1.5 s. Stopping at the
  // middle page would give 1.0.
  EXPECT_NEAR(clip->length(), 1.5f, 1e-5);
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->format(), AudioClip::Format::Ogg);
}

TEST_F(AudioClipTest, ResourcePathsAreFoundInTheAssetsAndKeptByTheEngine) {
  Engine e;
  auto first = AudioClip::Load("Audio/button");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->filePath().extension(), ".wav");
  EXPECT_GT(first->length(), 0.0f);
  // Compares pointers: the second Load has to return the clip already held, not an equal copy.
  EXPECT_EQ(AudioClip::Load("Audio/button"), first);
  LogCapture log;
  EXPECT_FALSE(AudioClip::Load("Audio/no_such_clip"));
  EXPECT_FALSE(AudioClip::Load(""));
  EXPECT_TRUE(log.Entries().empty());  // a missing resource is the caller's to report
}

}  // namespace
}  // namespace engine
