#pragma once

#include <ctime>

namespace App {

// CPU seconds the whole process has used, every thread included (a software
// rasteriser's too). On a machine others are using at the same time, the
// work a frame took is steadier than the wall time it took.
inline double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace App
