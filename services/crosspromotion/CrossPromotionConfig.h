#pragma once

#include "engine/core/Result.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Vesperline::TransportLayer::Production {

// The client's settings. The key and the secret are never built in: they come
// from a settings file or the environment, and are never logged.
struct CrossPromotionConfig {
    std::string API_KEY;
    std::string API_SECRET;
    int BUILD = 0;
    // The service's HTTPS base address, "https://host[:port]".
    std::string BaseUrl;
    // A certificate to trust instead of the system store (tests only).
    std::filesystem::path CaCertFile;

    // {"API_KEY": "...", "API_SECRET": "...", "BUILD": 12, "BaseUrl": "https://..."}
    static Engine::Result<CrossPromotionConfig> Parse(std::string_view text, std::string_view source);
    static Engine::Result<CrossPromotionConfig> FromFile(const std::filesystem::path& file);
    // MA_CROSSPROMO_API_KEY, MA_CROSSPROMO_API_SECRET, MA_CROSSPROMO_BUILD, MA_CROSSPROMO_URL.
    static Engine::Result<CrossPromotionConfig> FromEnvironment();
};

} // namespace Vesperline::TransportLayer::Production
