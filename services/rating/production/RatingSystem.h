/*
 * Holds the rating settings, a URL opener and the application id; Rate forwards to OpenRatePage,
 * which uses the last two.
 */
#pragma once

#include "services/rating/IRatingSystem.h"

namespace Sdk {
class UrlOpener;
}

namespace Vesperline::TransportLayer::Production {

// Opens the store's rating page for this application.
class RatingSystem final : public IRatingSystem {
public:
    RatingSystem(RatingSystemConfig config, Sdk::UrlOpener& opener, std::string applicationId)
        : _config(std::move(config)), _opener(opener), _applicationId(std::move(applicationId)) {}

    void Rate() override { OpenRatePage(); }
    void OpenRatePage() override;
    // The reference is valid only while this object lives.
    const RatingSystemConfig& Config() const { return _config; }

private:
    RatingSystemConfig _config;
    // Not owned; the opener must outlive this object.
    Sdk::UrlOpener& _opener;
    std::string _applicationId;
};

} // namespace Vesperline::TransportLayer::Production
