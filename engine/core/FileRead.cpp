/*
 * Checks the file type first and only then opens and reads the whole file; a refused type and a
 * failed open leave through the same exit, which fills in the reason.
 */
#include "engine/core/FileRead.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace engine {

std::string RegularFileError(const std::filesystem::path& path) {
  // With an error_code, a failed lookup comes back as a type and a reason instead of an exception.
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  switch (status.type()) {
    case std::filesystem::file_type::regular:
      return {};
    case std::filesystem::file_type::not_found:
      return std::string(kFileMissing);
    case std::filesystem::file_type::directory:
      return "is a folder, not a file";
    case std::filesystem::file_type::none:
      return ec ? "cannot be examined: " + ec.message() : "cannot be examined";
    default:
      return "is not a regular file";
  }
}

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::string* error) {
  std::string why = RegularFileError(path);
  if (why.empty()) {
    std::ifstream in(path, std::ios::binary);
    if (in) {
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      // An empty file returns an empty string, which still counts as a value, unlike nullopt.
      if (!in.bad()) return text;
    }
    why = "cannot be read";
  }
  if (error) *error = std::move(why);
  return std::nullopt;
}

}  // namespace engine
