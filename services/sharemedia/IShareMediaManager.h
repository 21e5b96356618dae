/*
 * Sets out the calls for sharing a text, with an optional image, to a named social app or through
 * a native share. The type argument picks the target inside that app.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vesperline::TransportLayer {

// In the production manager FEED and STORY lead straight to one activity, while CHOOSER goes
// through the plug-in's chooser call. CHOOSER is 0, so a value-initialised type means the chooser.
enum class InstagramShareType { CHOOSER = 0, FEED = 1, STORY = 2 };
enum class TwitterShareType { CHOOSER = 0, TWEET = 1, DM = 2 };
enum class FacebookShareType { CHOOSER = 0, POST = 1, STORY = 2 };

// An image to share: its PNG bytes. No texture is a null pointer.
struct ShareTexture {
    std::vector<std::uint8_t> Png;
};

class IShareMediaManager {
public:
    virtual ~IShareMediaManager() = default;
    virtual void ShareOnInstagram(const std::string& chooseText, const std::string& message, const ShareTexture* texture,
                                  InstagramShareType type) = 0;
    virtual void ShareOnTwitter(const std::string& chooseText, const std::string& message, const ShareTexture* texture,
                                TwitterShareType type) = 0;
    virtual void ShareOnFacebook(const std::string& chooseText, const std::string& message, const ShareTexture* texture,
                                 FacebookShareType type) = 0;
    virtual void NativeShare(const std::string& chooseText, const std::string& message, const ShareTexture* texture) = 0;
};

} // namespace Vesperline::TransportLayer
