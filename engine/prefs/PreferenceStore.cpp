/*
 * Keeps typed values in a sorted in-memory map and moves them to and from one JSON file. The
 * constructor fixes the paths and loads once; after that getters and setters touch only the map,
 * and nothing reaches the disk until Save is called. Each value is stored as a one-member object
 * whose member name is its type, so loading restores the same type. Load sorts trouble into two
 * kinds: a file unusable as a whole is renamed aside, while a single bad entry is skipped after
 * the file has been copied. Save builds the full text, syncs it to a temporary file, renames that
 * over the real one and then syncs the directory.
 */
#include "engine/prefs/PreferenceStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/JsonInput.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

using nlohmann::json;

// Written by Save and compared for equality by Load, so raising it makes Load set aside every file
// that carries the old number.
constexpr int kFormatVersion = 1;
constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::string_view kBrokenInfix = ".broken-";

// The JSON writer refuses text that is not UTF-8, and one such value would make every later
// save fail; so the store checks itself and writes those values as hex bytes instead.
// As strict as the writer: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view s) {
  // Each pass consumes one whole character: `extra` counts its continuation bytes, and `lo` and
  // `hi` bound the first of them, the only one whose range depends on the lead byte.
  size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t extra = 0;
    unsigned char lo = 0x80;
    unsigned char hi = 0xBF;
    if (c < 0x80) {
      ++i;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      // C0 and C1 are left out because they could only start overlong forms of ASCII.
      extra = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
      extra = 2;
      // E0 followed by less than A0 would be overlong, and ED followed by more than 9F would be a
      // surrogate (ED A0 80 is U+D800).
      if (c == 0xE0) lo = 0xA0;
      if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      extra = 3;
      // F0 90 80 80 is U+10000, the first character that needs four bytes; F4 8F BF BF is
      // U+10FFFF, the last one allowed.
      if (c == 0xF0) lo = 0x90;
      if (c == 0xF4) hi = 0x8F;
    } else {
      return false;
    }
    // The character needs extra + 1 bytes. For E2 82 at the end of the text, 2 bytes remain and
    // extra is 2, so it is rejected before the loop could read past the end.
    if (s.size() - i <= extra) return false;
    for (size_t k = 1; k <= extra; ++k) {
      const auto b = static_cast<unsigned char>(s[i + k]);
      const unsigned char kLo = k == 1 ? lo : 0x80;
      const unsigned char kHi = k == 1 ? hi : 0xBF;
      if (b < kLo || b > kHi) return false;
    }
    i += extra + 1;
  }
  return true;
}

std::string ToHex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char ch : bytes) {
    // Plain char may be signed; without the cast a byte such as FF could shift to a negative index
    // into kDigits.
    const auto b = static_cast<unsigned char>(ch);
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 0x0F]);
  }
  return out;
}

// Reverses ToHex and also takes upper-case digits. An odd length or a single non-hex character
// rejects the whole text, so no partly decoded value comes back; empty text gives an empty string.
std::optional<std::string> FromHex(std::string_view hex) {
  auto digit = [](char ch) -> int {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
  };
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string out;
  out.reserve(hex.size() / 2);
  for (size_t i = 0; i < hex.size(); i += 2) {
    const int h = digit(hex[i]);
    const int l = digit(hex[i + 1]);
    if (h < 0 || l < 0) return std::nullopt;
    out.push_back(static_cast<char>(h * 16 + l));
  }
  return out;
}

std::string ErrnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

// ---- File format -------------------------------------------------------------------------
// {"version":1,"values":{"money":{"int":100},"speed":{"float":1.5},"name":{"string":"..."}}}
// A float is written as its shortest text (0.1, not 0.10000000149011612) when that reads back
// to the very same float, else as the exact double of it. JSON has no NaN or infinity, so
// those are written as text.

json FloatToJson(float f) {
  if (std::isnan(f)) return "nan";
  if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
  char buf[64];
  const auto end = std::to_chars(buf, buf + sizeof buf, f).ptr;
  double shortest = 0.0;
  const auto parsed = std::from_chars(buf, end, shortest);
  // The sign is compared separately because -0.0 == 0.0 is true, and a negative zero has to
  // survive the round trip.
  if (parsed.ec == std::errc() && static_cast<float>(shortest) == f && std::signbit(shortest) == std::signbit(f)) {
    return shortest;
  }
  return static_cast<double>(f);
}

std::optional<float> FloatFromJson(const json& j) {
  // Any JSON number is accepted, so a hand-edited {"float": 2} reads as 2.0.
  if (j.is_number()) return static_cast<float>(j.get<double>());
  if (!j.is_string()) return std::nullopt;
  const auto& s = j.get_ref<const std::string&>();
  if (s == "nan") return std::nanf("");
  if (s == "inf") return HUGE_VALF;
  if (s == "-inf") return -HUGE_VALF;
  return std::nullopt;
}

std::optional<int> IntFromJson(const json& j) {
  // Unsigned numbers go first because is_number_integer is true for them as well, and reading a
  // huge one as int64 could wrap into the valid range. 2147483648 is one above INT_MAX and gives
  // nullopt.
  if (j.is_number_unsigned()) {
    const auto u = j.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(INT_MAX)) return std::nullopt;
    return static_cast<int>(u);
  }
  if (j.is_number_integer()) {
    const auto i = j.get<std::int64_t>();
    if (i < INT_MIN || i > INT_MAX) return std::nullopt;
    return static_cast<int>(i);
  }
  // Numbers with a fraction or exponent, such as 1.0, are floating point to the parser and are
  // refused here rather than rounded.
  return std::nullopt;
}

// ---- Disk helpers ------------------------------------------------------------------------

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }
  // Closing can report a late write error, so the save must see its result.
  int Close() {
    const int rc = ::close(fd_);
    // Cleared even when close fails, so the destructor cannot close the same number again after it
    // may have been reused for another file.
    fd_ = -1;
    return rc;
  }

 private:
  int fd_;
};

// Writes the whole text and flushes it to the disk; on failure returns the errno.
int WriteFileSynced(const std::filesystem::path& path, std::string_view text) {
  // O_TRUNC discards whatever an interrupted save left under this name.
  FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (file.Get() < 0) return errno;
  size_t written = 0;
  while (written < text.size()) {
    // write may accept only part of the text, so the loop continues from the bytes already taken;
    // a call interrupted by a signal is simply repeated.
    const ssize_t n = ::write(file.Get(), text.data() + written, text.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      // The return value is read from errno before the destructor closes the descriptor, so that
      // close cannot change the reported error.
      return errno;
    }
    written += static_cast<size_t>(n);
  }
  // The sync has to succeed before Save renames the file; otherwise a power loss could leave the
  // real name pointing at incomplete data.
  if (::fsync(file.Get()) != 0) return errno;
  if (file.Close() != 0) return errno;
  return 0;
}

// Makes the rename itself durable. Some file systems cannot flush a directory (EINVAL); the
// rename is then as durable as they make it.
int SyncDirectory(const std::filesystem::path& dir) {
  FileDescriptor d(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (d.Get() < 0) return errno;
  if (::fsync(d.Get()) != 0 && errno != EINVAL && errno != ENOTSUP) return errno;
  return 0;
}

// UTC time to the second without colons, for use in file names. Two calls within one second give
// the same text, which is why FreeBrokenName also counts.
std::string UtcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &utc);
  return buf;
}

}  // namespace

// ---- Location ----------------------------------------------------------------------------

std::filesystem::path PreferenceStore::DefaultDirectory() {
  // The data-directory standard says a relative XDG_DATA_HOME is to be ignored.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && *xdg != '\0' && std::filesystem::path(xdg).is_absolute()) {
    return std::filesystem::path(xdg) / "checkpoint";
  }
  // An unset, empty or relative XDG_DATA_HOME ends up here. HOME is tried first, then the user's
  // password entry, and last the current directory.
  std::filesystem::path home;
  if (const char* h = std::getenv("HOME"); h != nullptr && *h != '\0') {
    home = h;
  } else if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr) {
    home = pw->pw_dir;
  } else {
    home = ".";
  }
  return home / ".local" / "share" / "checkpoint";
}

// The parameter is moved into directory_ first, so the other two paths are built from the member;
// this relies on directory_ being declared before them. The temporary file sits in the same
// directory because rename cannot cross file systems. If the directory cannot be created, the
// store still works in memory.
PreferenceStore::PreferenceStore(std::filesystem::path directory)
    : directory_(std::move(directory)),
      path_(directory_ / kFileName),
      tempPath_(directory_ / (std::string(kFileName) + std::string(kTempSuffix))) {
  std::error_code ec;
  std::filesystem::create_directories(directory_, ec);
  if (ec) Log::Warning("could not create the preferences directory ", directory_.string(), ": ", ec.message());
  Load();
}

// ---- Values ------------------------------------------------------------------------------

bool PreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  // get_if matches the exact type and nothing is converted: a key set with SetFloat returns
  // defaultValue here, even if it holds 3.0.
  const int* v = std::get_if<int>(&it->second);
  return v != nullptr ? *v : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const float* v = std::get_if<float>(&it->second);
  return v != nullptr ? *v : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  const std::string* v = std::get_if<std::string>(&it->second);
  return v != nullptr ? *v : std::string(defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, int value) { Set(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

// Shared by the three setters, which ignore the result; a refused key leaves the map unchanged and
// shows only in the log.
bool PreferenceStore::Set(std::string_view key, Value value) {
  // Keys are object names in the file, which must be UTF-8; refusing here keeps the memory and
  // the file in step instead of failing every later save.
  if (!IsValidUtf8(key)) {
    Log::Warning("preference key (hex ", ToHex(key), ") is not valid UTF-8; the value was not stored");
    return false;
  }
  // The lookup works on the string_view directly, so a std::string key is built only for a new
  // entry.
  const auto it = values_.find(key);
  if (it != values_.end()) {
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
  return true;
}

void PreferenceStore::DeleteKey(std::string_view key) {
  // A missing key is no error. The removal, like any change to the map, reaches the file with the
  // next successful Save.
  const auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

void PreferenceStore::DeleteAll() { values_.clear(); }

// ---- Load --------------------------------------------------------------------------------

void PreferenceStore::Load() {
  std::error_code ec;
  const auto status = std::filesystem::status(path_, ec);
  // Tested before ec, because a missing file may set ec too and would otherwise be treated as
  // broken on a first run.
  if (status.type() == std::filesystem::file_type::not_found) return;  // first run
  if (ec) return KeepBrokenFileAside(ec.message());
  if (status.type() != std::filesystem::file_type::regular) return KeepBrokenFileAside("not a regular file");

  std::ifstream in(path_, std::ios::binary);
  if (!in) return KeepBrokenFileAside("cannot be opened");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return KeepBrokenFileAside("read error");

  // Runs ahead of the parser, so text reported as too deeply nested is never handed to it.
  if (const std::string tooDeep = JsonDepthError(text); !tooDeep.empty()) return KeepBrokenFileAside(tooDeep);
  json root;
  try {
    root = json::parse(text);
  } catch (const json::exception& e) {
    return KeepBrokenFileAside(e.what());
  }
  // Both members are confirmed first, since operator[] on a non-const object would insert a null
  // for a missing one.
  if (!root.is_object() || !root.contains("version") || !root.contains("values")) {
    return KeepBrokenFileAside("not a preferences file");
  }
  if (root["version"] != kFormatVersion) return KeepBrokenFileAside("unknown version " + JsonExcerpt(root["version"]));
  const json& values = root["values"];
  if (!values.is_object()) return KeepBrokenFileAside("\"values\" is not an object");

  // One key that does not read must not cost the player the rest: it reads as its default, and
  // the file as it was is copied aside once, before any save can overwrite it.
  std::filesystem::path copy;
  // The copy is made at the first bad key and its path reused, so ten bad keys give ten warnings
  // but one copy.
  const auto bad = [&](const std::string& key, std::string_view what) {
    if (copy.empty()) copy = CopyFileAside();
    Log::Warning("preferences file ", path_.string(), ": key ", JsonExcerpt(json(key)), " could not be read (", what,
                 "); it reads as its default",
                 copy.empty() ? std::string(" (the file could not be copied aside)")
                              : "; the file as it was is kept as " + copy.string());
  };
  for (const auto& [key, entry] : values.items()) {
    // An entry such as {"int":1,"float":2} is ambiguous and refused; exactly one member must name
    // the type.
    if (!entry.is_object() || entry.size() != 1) {
      bad(key, "not one typed value");
      continue;
    }
    const auto only = entry.begin();
    const std::string& type = only.key();
    const json& v = only.value();
    if (type == "int") {
      if (const auto i = IntFromJson(v)) {
        values_.insert_or_assign(key, *i);
      } else {
        bad(key, "not a 32-bit int");
      }
    } else if (type == "float") {
      if (const auto f = FloatFromJson(v)) {
        values_.insert_or_assign(key, *f);
      } else {
        bad(key, "not a float");
      }
    } else if (type == "string") {
      if (v.is_string()) {
        values_.insert_or_assign(key, v.get<std::string>());
      } else {
        bad(key, "not a string");
      }
    } else if (type == "bytes") {
      // Decoded bytes become an ordinary string value, so GetString returns them like any other,
      // and the next Save chooses between "string" and "bytes" afresh.
      if (auto bytes = v.is_string() ? FromHex(v.get_ref<const std::string&>()) : std::nullopt) {
        values_.insert_or_assign(key, std::move(*bytes));
      } else {
        bad(key, "not hex bytes");
      }
    } else {
      // The skipped entry is not in values_, so the next Save drops it from the file; only the
      // copy set aside still has it.
      bad(key, "unknown type " + JsonExcerpt(json(type)));
    }
  }
}

std::filesystem::path PreferenceStore::FreeBrokenName() const {
  // Never replace a file kept earlier: each one may be the only copy of someone's progress.
  const std::string base = path_.string() + std::string(kBrokenInfix) + UtcStamp();
  std::filesystem::path kept = base;
  std::error_code ec;
  // symlink_status does not follow links, so a dangling link also counts as a taken name. Names
  // run base, base-2, base-3 and so on.
  for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(kept, ec)); ++n) {
    kept = base + "-" + std::to_string(n);
  }
  return kept;
}

std::filesystem::path PreferenceStore::CopyFileAside() const {
  const std::filesystem::path kept = FreeBrokenName();
  std::error_code ec;
  // With copy_options::none an existing target is an error, so a file that appeared after the name
  // was chosen is not overwritten.
  if (!std::filesystem::copy_file(path_, kept, std::filesystem::copy_options::none, ec)) return {};
  return kept;
}

// Unlike CopyFileAside this moves the file, which frees the real name for the next Save. If the
// rename fails, the old file stays in place until that Save.
void PreferenceStore::KeepBrokenFileAside(std::string_view reason) {
  values_.clear();
  const std::filesystem::path kept = FreeBrokenName();
  std::error_code ec;
  std::filesystem::rename(path_, kept, ec);
  if (ec) {
    Log::Error("preferences file ", path_.string(), " could not be read (", reason, ") nor kept aside as ",
               kept.string(), " (", ec.message(), "); starting with empty preferences, the next save replaces it");
    return;
  }
  Log::Warning("preferences file ", path_.string(), " could not be read (", reason, "); kept it as ",
               kept.string(), " and started with empty preferences");
}

// ---- Save --------------------------------------------------------------------------------

bool PreferenceStore::Interrupted(SaveStage stage) const { return faultHook_ && !faultHook_(stage); }

bool PreferenceStore::Save() {
  // Starts as an explicit object so that an empty store writes {} and not null, which Load would
  // reject.
  json values = json::object();
  for (const auto& [key, value] : values_) {
    if (const int* i = std::get_if<int>(&value)) {
      // The doubled braces make an object with one member, {"int": 5} for a value of 5, which is
      // the form Load expects.
      values[key] = {{"int", *i}};
    } else if (const float* f = std::get_if<float>(&value)) {
      values[key] = {{"float", FloatToJson(*f)}};
    } else {
      const auto& s = std::get<std::string>(value);
      if (IsValidUtf8(s)) {
        values[key] = {{"string", s}};
      } else {
        values[key] = {{"bytes", ToHex(s)}};
      }
    }
  }
  std::string text;
  try {
    // Building the text in full before any file is opened means an exception here leaves the disk
    // untouched.
    text = json{{"version", kFormatVersion}, {"values", std::move(values)}}.dump(1);
  } catch (const json::exception& e) {
    Log::Warning("could not save preferences to ", path_.string(), ": ", e.what());
    return false;
  }
  text.push_back('\n');

  // The old file stays untouched until the new one is complete on disk.
  if (const int err = WriteFileSynced(tempPath_, text); err != 0) {
    ::unlink(tempPath_.c_str());
    Log::Warning("could not save preferences to ", path_.string(), ": writing ", tempPath_.string(),
                 " failed: ", ErrnoText(err));
    return false;
  }
  // Leaves the temporary file behind on purpose, as a killed process would; the next Save
  // overwrites it.
  if (Interrupted(SaveStage::TempWritten)) return false;
  if (::rename(tempPath_.c_str(), path_.c_str()) != 0) {
    // Saved at once, because unlink and the logging may change errno.
    const int err = errno;
    ::unlink(tempPath_.c_str());
    Log::Warning("could not save preferences to ", path_.string(), ": renaming ", tempPath_.string(),
                 " failed: ", ErrnoText(err));
    return false;
  }
  if (Interrupted(SaveStage::Renamed)) return false;
  // By now the new file already has the real name. False here means only that the rename may not
  // outlast a power loss.
  if (const int err = SyncDirectory(directory_); err != 0) {
    Log::Warning("saved preferences to ", path_.string(), " but could not flush ", directory_.string(), ": ",
                 ErrnoText(err));
    return false;
  }
  return true;
}

}  // namespace engine
