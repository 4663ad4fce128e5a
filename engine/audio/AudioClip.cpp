/*
 * Finds out how long a sound lasts, and its rate and channel count, without decoding it. Load
 * looks in the running engine's cache, asks the resources module for a file and passes it to
 * LoadFile, which picks a reader by extension. The WAV reader walks the chunks up to the audio
 * data; the Ogg reader takes the format from the first page and the length from a late one. Either
 * reports failure through an error string, which LoadFile logs before returning null.
 */
#include "engine/audio/AudioClip.h"
#include "engine/resources/Resources.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/FileRead.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Assembles the bytes by shifting, so the result depends on neither the host's byte order nor the
// pointer's alignment: 44 AC 00 00 in hex gives 44100.
uint32_t Le32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint64_t Le64(const unsigned char* p) {
  return static_cast<uint64_t>(Le32(p)) | (static_cast<uint64_t>(Le32(p + 4)) << 32);
}

bool ReadExact(std::ifstream& in, unsigned char* out, size_t n) {
  in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(n));
  return static_cast<size_t>(in.gcount()) == n;
}

bool Fail(std::string& error, std::string why) {
  error = std::move(why);
  return false;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& resourcePath) {
  if (resourcePath.empty()) return nullptr;
  // With no engine running there is no cache, and every call reads the file again.
  AudioSystem* audio = Engine::TryCurrent() ? &AudioSystem::Current() : nullptr;
  if (audio)
    if (auto cached = audio->CachedClip(resourcePath)) return cached;
  std::shared_ptr<AudioClip> clip;
  // The resources module knows the asset root and tries .wav, then .ogg.
  const std::string file = Resources::FindClip(resourcePath);
  if (!file.empty()) clip = LoadFile(file, resourcePath);
  // Misses are not kept: a clip added to the folder later is found on the next request.
  if (clip && audio) audio->CacheClip(clip);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& file, std::string resourcePath) {
  auto clip = std::make_shared<AudioClip>();
  clip->filePath_ = file;
  clip->resourcePath_ = resourcePath.empty() ? file.stem().string() : std::move(resourcePath);
  std::string error;
  std::string ext = file.extension().string();
  // Lowercased so that ".OGG" is recognised too. Every other extension goes to the WAV reader,
  // which checks the header itself.
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  error = RegularFileError(file);
  const bool ok = error.empty() && (ext == ".ogg" ? clip->ReadOgg(error) : clip->ReadWav(error));
  if (!ok) {
    Log::Warning("audio: cannot read \"", file.string(), "\": ", error);
    return nullptr;
  }
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Make(std::string resourcePath, float seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->resourcePath_ = std::move(resourcePath);
  // Zero, negative and NaN lengths all become 0, as NaN fails the comparison.
  clip->length_ = seconds > 0 ? seconds : 0;
  clip->frequency_ = 44100;
  clip->channels_ = 1;
  return clip;
}

std::string AudioClip::name() const {
  const size_t slash = resourcePath_.find_last_of('/');
  return slash == std::string::npos ? resourcePath_ : resourcePath_.substr(slash + 1);
}

// RIFF WAVE: the length is the size of the data chunk over the byte rate of the fmt chunk.
bool AudioClip::ReadWav(std::string& error) {
  std::ifstream in(filePath_, std::ios::binary);
  if (!in) return Fail(error, "the file cannot be opened");
  std::error_code ec;
  // On failure file_size returns the largest value, so the data size below is then left as the
  // header states it.
  const uint64_t fileSize = std::filesystem::file_size(filePath_, ec);
  unsigned char head[12];
  if (!ReadExact(in, head, 12) || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0)
    return Fail(error, "not a RIFF WAVE file");
  bool haveFmt = false;
  uint32_t byteRate = 0;
  uint16_t channels = 0, blockAlign = 0, bits = 0;
  uint32_t rate = 0;
  uint64_t pos = 12;
  // At the top of each round pos and the stream both stand at a chunk header. Chunk bodies are
  // padded to an even length, hence size & 1 in each skip: a body of 5 bytes takes 6.
  while (true) {
    unsigned char chunk[8];
    if (!ReadExact(in, chunk, 8)) break;
    pos += 8;
    const uint32_t size = Le32(chunk + 4);
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      unsigned char fmt[16];
      if (size < 16 || !ReadExact(in, fmt, 16)) return Fail(error, "the fmt chunk is too short");
      channels = Le16(fmt + 2);
      rate = Le32(fmt + 4);
      byteRate = Le32(fmt + 8);
      blockAlign = Le16(fmt + 12);
      bits = Le16(fmt + 14);
      haveFmt = true;
      // Seeks from the start of the body, because a fmt chunk may be longer than the 16 bytes
      // read: a body of 18 at offset 20 continues at 38.
      in.seekg(static_cast<std::streamoff>(pos + size + (size & 1u)));
      pos += size + (size & 1u);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFmt) return Fail(error, "the data chunk comes before the fmt chunk");
      // A header written while streaming may claim more than the file holds.
      uint64_t dataSize = size;
      if (fileSize > pos && dataSize > fileSize - pos) dataSize = fileSize - pos;
      // Rebuilds missing header values. Two channels of 16 bits give 4 bytes a frame, and at 44100
      // Hz 176400 bytes a second; 352800 bytes of data then last 2 s.
      if (blockAlign == 0) blockAlign = static_cast<uint16_t>(channels * ((bits + 7) / 8));
      if (byteRate == 0) byteRate = rate * blockAlign;
      if (byteRate == 0 || channels == 0) return Fail(error, "the fmt chunk gives no byte rate");
      length_ = static_cast<float>(static_cast<double>(dataSize) / byteRate);
      frequency_ = static_cast<int>(rate);
      channels_ = channels;
      format_ = Format::Wav;
      return true;
    } else {
      pos += size + (size & 1u);
      in.seekg(static_cast<std::streamoff>(pos));
    }
    if (!in) break;
  }
  return Fail(error, haveFmt ? "there is no data chunk" : "there is no fmt chunk");
}

// Ogg (Vorbis or Opus): the sample rate from the first page, the sample count from the granule
// position of the last page of the same stream.
bool AudioClip::ReadOgg(std::string& error) {
  std::ifstream in(filePath_, std::ios::binary);
  if (!in) return Fail(error, "the file cannot be opened");
  // Read whole, since the length comes from a search backwards from the end.
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  constexpr size_t kPageHeader = 27;
  if (bytes.size() < kPageHeader || std::memcmp(bytes.data(), "OggS", 4) != 0)
    return Fail(error, "not an Ogg file");
  // The serial number identifies the logical stream; pages of other streams in the same file are
  // ignored below.
  const uint32_t serial = Le32(&bytes[14]);
  const size_t segments = bytes[26];
  const size_t packet = kPageHeader + segments;
  // 19 bytes after the segment table cover the furthest field read from either kind of header.
  if (bytes.size() < packet + 19) return Fail(error, "the first page is too short");
  const unsigned char* p = &bytes[packet];
  uint32_t rate = 0;
  uint64_t skip = 0;
  if (std::memcmp(p, "\x01vorbis", 7) == 0) {
    channels_ = p[11];
    rate = Le32(p + 12);
    frequency_ = static_cast<int>(rate);
  } else if (std::memcmp(p, "OpusHead", 8) == 0) {
    channels_ = p[9];
    // Opus counts these leading samples in its granules though they are not meant to be heard, so
    // they come off the length.
    skip = Le16(p + 10);
    frequency_ = static_cast<int>(Le32(p + 12));
    rate = 48000;  // Opus granules always count at 48 kHz
  } else {
    return Fail(error, "neither Vorbis nor Opus");
  }
  if (rate == 0) return Fail(error, "the stream gives no sample rate");
  // The first i is size - 27, the last offset at which a whole page header fits, which keeps the
  // reads at i + 6 and i + 14 inside the buffer. The decrement sits in the test because i is
  // unsigned and must still reach 0.
  for (size_t i = bytes.size() - kPageHeader + 1; i-- > 0;) {
    if (std::memcmp(&bytes[i], "OggS", 4) != 0 || Le32(&bytes[i + 14]) != serial) continue;
    const uint64_t granule = Le64(&bytes[i + 6]);
    if (granule == ~uint64_t{0}) continue;  // a page on which no packet ends
    // For Opus, a granule of 96312 with a skip of 312 leaves 96000 samples, or 2 s at 48000. A
    // granule not above the skip gives 0 instead of wrapping around.
    length_ = granule > skip ? static_cast<float>(static_cast<double>(granule - skip) / rate) : 0.0f;
    format_ = Format::Ogg;
    return true;
  }
  return Fail(error, "no page gives a position");
}

}  // namespace engine
