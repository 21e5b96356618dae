/*
 * Fills the sharing interface with empty bodies, so callers can run their share code unchanged.
 * The arguments are not looked at, so a null texture makes no difference here.
 */
#pragma once

#include "services/sharemedia/IShareMediaManager.h"

namespace Vesperline::TransportLayer::Development {

// Shares nothing.
class ShareMediaManager final : public IShareMediaManager {
public:
    // Returns at once and gives no sign to the caller that nothing was shared.
    void ShareOnInstagram(const std::string&, const std::string&, const ShareTexture*, InstagramShareType) override {}
    void ShareOnTwitter(const std::string&, const std::string&, const ShareTexture*, TwitterShareType) override {}
    void ShareOnFacebook(const std::string&, const std::string&, const ShareTexture*, FacebookShareType) override {}
    void NativeShare(const std::string&, const std::string&, const ShareTexture*) override {}
};

} // namespace Vesperline::TransportLayer::Development
