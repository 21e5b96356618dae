/*
 * Builds a market link from the application id and hands it to the URL opener. Rate and
 * OpenRatePage end in the same call.
 */
#pragma once

#include "engine/text/TextFormat.h"
#include "sdk/platform/UrlOpener.h"
#include "services/rating/IRatingSystem.h"

namespace Vesperline::TransportLayer::Development {

// Opens the store page without the review parameter.
class RatingSystem final : public IRatingSystem {
public:
    RatingSystem(Sdk::UrlOpener& opener, std::string applicationId) : _opener(opener), _applicationId(std::move(applicationId)) {}

    void Rate() override { OpenRatePage(); }
    void OpenRatePage() override { _opener.Open(Engine::TextFormat::Template("market://details?id={0}", _applicationId)); }

private:
    // Held by reference, so the opener must outlive this object.
    Sdk::UrlOpener& _opener;
    std::string _applicationId;
};

} // namespace Vesperline::TransportLayer::Development
