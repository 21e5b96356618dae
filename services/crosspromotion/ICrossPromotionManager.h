#pragma once

#include "engine/core/Result.h"
#include "engine/crypto/Png.h"
#include "engine/events/Event.h"
#include "services/crosspromotion/CrossPromotionConfig.h"

#include <memory>

namespace Engine {
class Component;
}

namespace Vesperline::TransportLayer {

// The promoted app's icon. Shared: the client's result and the button's
// image hold the same pixels for as long as either shows them.
using CrossPromotionTexture = std::shared_ptr<const Engine::Crypto::Image>;

class ICrossPromotionManager {
public:
    virtual ~ICrossPromotionManager() = default;

    // The texture passed is the one GetAdTexture would return.
    virtual Engine::Event<const CrossPromotionTexture&>& OnCrossPromotionLoaded() = 0;
    virtual Engine::Event<>& OnCrossPromotionFailed() = 0;
    // The container hosts the client's routines and must outlive them.
    virtual Engine::Status Initialize(Engine::Component& container, Production::CrossPromotionConfig config) = 0;
    virtual void RequestAd(int session) = 0;
    virtual bool IsAdLoaded() const = 0;
    virtual bool IsAdShowed() const = 0;
    // Null without a promotion; marks the promotion as shown otherwise.
    virtual CrossPromotionTexture GetAdTexture() = 0;
    virtual void ShowStorePage(int session) = 0;
};

} // namespace Vesperline::TransportLayer
