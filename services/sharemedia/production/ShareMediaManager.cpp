/*
 * Turns share requests into static calls on the native plug-in. The three per-app methods choose
 * an activity name and meet in Share, which encodes the image and picks the plug-in method;
 * NativeShare calls the plug-in itself. Both paths return early when the platform test says no.
 */
#include "services/sharemedia/production/ShareMediaManager.h"

#include "sdk/platform/SharePlugin.h"

namespace Vesperline::TransportLayer::Production {
namespace {

constexpr const char* CurrentActivity = "currentActivity";

} // namespace

std::string ShareMediaManager::EncodeImage(const ShareTexture* texture) {
    if (texture == nullptr) {
        return "";
    }
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const auto& bytes = texture->Png;
    std::string out;
    // Four characters for each started group of three bytes: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::uint32_t a = bytes[i];
        const std::uint32_t b = i + 1 < bytes.size() ? bytes[i + 1] : 0;
        const std::uint32_t c = i + 2 < bytes.size() ? bytes[i + 2] : 0;
        // Packs three bytes into 24 bits, which are then cut into four 6-bit indexes. Bytes past
        // the end count as 0 and their characters become '='. The bytes 77 and 97 give 19, 22, 4
        // and one pad, so "TWE=".
        const std::uint32_t triple = (a << 16) | (b << 8) | c;
        out += Alphabet[(triple >> 18) & 63];
        out += Alphabet[(triple >> 12) & 63];
        out += i + 1 < bytes.size() ? Alphabet[(triple >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? Alphabet[triple & 63] : '=';
    }
    return out;
}

void ShareMediaManager::Share(const std::string& chooseText, const std::string& message, const ShareTexture* texture,
                              const std::string& package, const char* activity) {
    // Tested before encoding, so no work is spent on an image that will not be sent.
    if (!_isAndroid()) {
        return;
    }
    const std::string image = EncodeImage(texture);
    // A null activity means the chooser was asked for. The second call takes the same five
    // arguments in the same order, with the activity added last.
    if (activity == nullptr) {
        _plugin.CallStatic("ShareWithChooser", {CurrentActivity, image, message, chooseText, package});
    } else {
        _plugin.CallStatic("ShareWithoutChooser", {CurrentActivity, image, message, chooseText, package, activity});
    }
}

void ShareMediaManager::ShareOnInstagram(const std::string& chooseText, const std::string& message, const ShareTexture* texture,
                                         InstagramShareType type) {
    // Stays null for CHOOSER, which is how Share learns to use the chooser.
    const char* activity = nullptr;
    if (type == InstagramShareType::STORY) activity = "com.instagram.share.handleractivity.StoryShareHandlerActivity";
    if (type == InstagramShareType::FEED) activity = "com.instagram.share.handleractivity.ShareHandlerActivity";
    Share(chooseText, message, texture, "com.instagram.android", activity);
}

void ShareMediaManager::ShareOnTwitter(const std::string& chooseText, const std::string& message, const ShareTexture* texture,
                                       TwitterShareType type) {
    const char* activity = nullptr;
    if (type == TwitterShareType::DM) activity = "com.twitter.app.dm.DMActivity";
    if (type == TwitterShareType::TWEET) activity = "com.twitter.composer.ComposerActivity";
    Share(chooseText, message, texture, "com.twitter.android", activity);
}

void ShareMediaManager::ShareOnFacebook(const std::string& chooseText, const std::string& message, const ShareTexture* texture,
                                        FacebookShareType type) {
    const char* activity = nullptr;
    if (type == FacebookShareType::STORY) activity = "com.facebook.inspiration.shortcut.InspirationCameraExternalShareActivityTestA";
    if (type == FacebookShareType::POST) activity = "com.facebook.composer.shareintent.ImplicitShareIntentHandlerDefaultAlias";
    Share(chooseText, message, texture, "com.facebook.katana", activity);
}

void ShareMediaManager::NativeShare(const std::string& chooseText, const std::string& message, const ShareTexture* texture) {
    if (!_isAndroid()) {
        return;
    }
    // Names no package, so the argument list is one shorter than the chooser call in Share.
    // Without a texture the image argument is "".
    _plugin.CallStatic("NativeShare", {CurrentActivity, EncodeImage(texture), message, chooseText});
}

} // namespace Vesperline::TransportLayer::Production
