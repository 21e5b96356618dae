/*
 * Declares the sharing manager that works through a plug-in reference and a platform test supplied
 * by its creator. The public share methods differ in target, while the private Share does the work
 * common to the three per-app ones.
 */
#pragma once

#include "services/sharemedia/IShareMediaManager.h"

#include <functional>

namespace Sdk {
class SharePlugin;
}

namespace Vesperline::TransportLayer::Production {

// Shares through the studio's native plug-in; on any platform other than
// Android it does nothing.
class ShareMediaManager final : public IShareMediaManager {
public:
    // isAndroid must hold a callable, since it is run on each share and an empty std::function
    // throws when called.
    ShareMediaManager(Sdk::SharePlugin& plugin, std::function<bool()> isAndroid)
        : _plugin(plugin), _isAndroid(std::move(isAndroid)) {}

    void ShareOnInstagram(const std::string& chooseText, const std::string& message, const ShareTexture* texture,
                          InstagramShareType type) override;
    void ShareOnTwitter(const std::string& chooseText, const std::string& message, const ShareTexture* texture,
                        TwitterShareType type) override;
    void ShareOnFacebook(const std::string& chooseText, const std::string& message, const ShareTexture* texture,
                         FacebookShareType type) override;
    void NativeShare(const std::string& chooseText, const std::string& message, const ShareTexture* texture) override;

    // Base64 of the PNG bytes, or "" without a texture.
    static std::string EncodeImage(const ShareTexture* texture);

private:
    // A null activity selects the chooser; otherwise it names the activity that receives the
    // share.
    void Share(const std::string& chooseText, const std::string& message, const ShareTexture* texture,
               const std::string& package, const char* activity);

    // Not owned; the plug-in must outlive the manager.
    Sdk::SharePlugin& _plugin;
    std::function<bool()> _isAndroid;
};

} // namespace Vesperline::TransportLayer::Production
