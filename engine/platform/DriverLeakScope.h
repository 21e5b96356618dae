#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace Engine {

// The GL driver stack (SDL's EGL setup, Mesa, libepoxy's loader) keeps a
// few hundred bytes for the life of the process that no call gives back.
// Under LeakSanitizer, allocations made while one of these lives are not
// reported, so sanitizer runs show our leaks and not the driver's.
class DriverLeakScope {
public:
#if defined(__SANITIZE_ADDRESS__)
    DriverLeakScope() { __lsan_disable(); }
    ~DriverLeakScope() { __lsan_enable(); }
#else
    // User-provided, so a scope variable is not reported as unused.
    DriverLeakScope() {}
    ~DriverLeakScope() {}
#endif
    DriverLeakScope(const DriverLeakScope&) = delete;
    DriverLeakScope& operator=(const DriverLeakScope&) = delete;
};

} // namespace Engine
