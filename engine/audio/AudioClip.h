#pragma once
// A sound resource: where it came from and how long it lasts. The samples stay in the file; a
// device that plays for real reads them itself, the headless device only needs the length.
//
//   auto clip = engine::AudioClip::Load("Audio/Money");  // assets/Audio/Money.wav, then .ogg
//   if (clip) source->SetClip(clip);                     // null when there is no such file
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class AudioClip {
 public:
  enum class Format { None, Wav, Ogg };

  // The clip at a resource path ("Audio/bg"), looked for as a .wav and then an .ogg below the
  // assets folder. Loaded clips are kept by the running engine, so a second load is a lookup.
  // Null when no file exists or the file is not a sound we can read (a warning names it).
  static std::shared_ptr<AudioClip> Load(const std::string& resourcePath);
  // One file, outside the resource folders; the resource path is only its label.
  static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& file, std::string resourcePath = {});
  // A clip with no file behind it (tests, generated sounds).
  static std::shared_ptr<AudioClip> Make(std::string resourcePath, float seconds);

  const std::string& resourcePath() const { return resourcePath_; }
  const std::filesystem::path& filePath() const { return filePath_; }
  // The last part of the resource path ("Audio/bg" gives "bg").
  std::string name() const;
  float length() const { return length_; }
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  Format format() const { return format_; }

 private:
  bool ReadWav(std::string& error);
  bool ReadOgg(std::string& error);

  std::string resourcePath_;
  std::filesystem::path filePath_;
  float length_ = 0;
  int frequency_ = 0;
  int channels_ = 0;
  Format format_ = Format::None;
};

}  // namespace engine
