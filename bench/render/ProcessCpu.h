#pragma once
// Processor time of the whole process, over all its threads: the software rasteriser's workers
// count too, so a frame's figure holds however loaded the machine is (wall time does not).
#include <sys/resource.h>

namespace bench {

inline double ProcessCpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  return seconds(u.ru_utime) + seconds(u.ru_stime);
}

}  // namespace bench
