#include "PinDriverLibraries.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

namespace engine::test {

namespace {

int Collect(dl_phdr_info* info, size_t, void* data) {
  auto* names = static_cast<std::vector<std::string>*>(data);
  const std::string name = info->dlpi_name ? info->dlpi_name : "";
  for (const char* part : {"_dri.so", "libgallium", "libLLVM", "libGLX_mesa", "libEGL_mesa", "libglapi", "libGL.so", "libGLX.so", "libGLdispatch"})
    if (name.find(part) != std::string::npos) {
      names->push_back(name);
      break;
    }
  return 0;
}

}  // namespace

void PinDriverLibraries() {
  std::vector<std::string> names;
  dl_iterate_phdr(Collect, &names);
  // Opened again with no-delete and never closed: the libraries stay to the end of the process.
  for (const auto& n : names) dlopen(n.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace engine::test
