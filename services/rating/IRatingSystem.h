#pragma once

#include <string>

namespace Vesperline::TransportLayer {

// Rating settings set in the editor (assets/services/rating.json).
struct RatingSystemConfig {
    // Not used on Android.
    std::string appleAppID;
};

class IRatingSystem {
public:
    virtual ~IRatingSystem() = default;
    virtual void Rate() = 0;
    virtual void OpenRatePage() = 0;
};

} // namespace Vesperline::TransportLayer
