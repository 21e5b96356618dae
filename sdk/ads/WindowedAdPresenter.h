#pragma once

#include "engine/scene/Handle.h"
#include "sdk/ads/AdPresenter.h"

#include <map>
#include <string>

namespace Engine {
class Context;
class GameObject;
}

namespace Sdk {

// Puts shown ads and the consent dialog on the screen of a windowed run, as
// overlays over everything (AdOverlay, ConsentDialog) that the player closes
// or answers. With Autoplay each overlay also gets a bot that closes or
// answers it by queued pointer input, so unattended windowed runs go on. It
// never touches the context from its destructor, so it may outlive it.
struct WindowedAdPresenterOptions {
    bool Autoplay = false;
    // The bot's answer to the consent dialog.
    bool AutoplayConsents = true;
};

class WindowedAdPresenter final : public IAdPresenter {
public:
    using Options = WindowedAdPresenterOptions;

    explicit WindowedAdPresenter(Engine::Context& context, Options options = {}) : _context(context), _options(options) {}

    void ShowAd(const AdShow& show, std::function<void(AdEnd)> closed) override;
    void ShowConsentDialog(std::function<void(bool consents)> answered) override;
    void ShowBanner(const std::string& adUnitId, float heightDp) override;
    void HideBanner(const std::string& adUnitId) override;

private:
    Engine::Context& _context;
    Options _options;
    // The banners on screen, by ad unit; a handle, since the scene may go first.
    std::map<std::string, Engine::Handle<Engine::GameObject>> _banners;
};

} // namespace Sdk
