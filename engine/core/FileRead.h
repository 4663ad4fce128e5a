#pragma once
// Reading the files the game takes from disk (the save, templates, pictures, sounds,
// configuration). Each must be a regular file: a folder or a device named where a file belongs
// is refused with a reason, not read as an empty or endless stream.
//
// Example:
//   std::string error;
//   const auto text = engine::ReadRegularFile(path, &error);
//   if (!text) engine::Log::Error(path.string(), " ", error);   // "... is a folder, not a file"
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What RegularFileError says of a path where nothing is.
inline constexpr std::string_view kFileMissing = "does not exist";

// Empty when `path` names a regular file (links followed), else why not, to follow the file's
// name in a message: "does not exist", "is a folder, not a file", "is not a regular file" or
// the system's reason.
std::string RegularFileError(const std::filesystem::path& path);

// The whole file, or nothing with *error saying why (as above, or "cannot be read").
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::string* error);

}  // namespace engine
