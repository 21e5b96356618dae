#pragma once

#include "services/crosspromotion/ICrossPromotionManager.h"

namespace Vesperline::TransportLayer::Development {

// Never has a promotion: nothing is asked, loaded or shown, and the store
// page never opens. For running without the cross-promotion service.
class CrossPromotionManager final : public ICrossPromotionManager {
public:
    Engine::Event<const CrossPromotionTexture&>& OnCrossPromotionLoaded() override { return _loaded; }
    Engine::Event<>& OnCrossPromotionFailed() override { return _failed; }
    Engine::Status Initialize(Engine::Component& /*container*/, Production::CrossPromotionConfig /*config*/) override {
        return Engine::OkStatus();
    }
    void RequestAd(int /*session*/) override {}
    bool IsAdLoaded() const override { return false; }
    bool IsAdShowed() const override { return false; }
    CrossPromotionTexture GetAdTexture() override { return nullptr; }
    void ShowStorePage(int /*session*/) override {}

private:
    Engine::Event<const CrossPromotionTexture&> _loaded;
    Engine::Event<> _failed;
};

} // namespace Vesperline::TransportLayer::Development
