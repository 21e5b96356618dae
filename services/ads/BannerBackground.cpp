/*
 * Create builds two objects, a canvas and a band under it, and puts this component on the band
 * beside the image it controls. Awake finds that image, Start colours and disables it, and the
 * handler subscribed in OnEnable switches it on. The subscription is held only while the component
 * is enabled.
 */
#include "services/ads/BannerBackground.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sdk/ads/BannerView.h"
#include "services/ads/IAdManager.h"
#include "services/transportlayer/TransportLayer.h"

namespace Vesperline::TransportLayer {

BannerBackground& BannerBackground::Create(Engine::Scene& scene, float bannerHeightDp) {
    Engine::GameObject& root = scene.CreateObject("BannerBackground");
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.SortOrder = Sdk::BannerView::SortOrder - 10;
    canvas.MatchWidthOrHeight = 0.0f;
    Engine::GameObject& band = scene.CreateObject("Band", &root);
    auto& rect = band.AddComponent<Engine::RectTransform>();
    rect.SetAnchorMin(Engine::Vec2(0.0f, 0.0f));
    rect.SetAnchorMax(Engine::Vec2(1.0f, 0.0f));
    rect.SetPivot(Engine::Vec2(0.5f, 0.0f));
    // The anchors span the parent's width, so a width delta of 0 means full width; a 50 dp banner
    // gives a height of 56 times UnitsPerDp.
    rect.SetSizeDelta(Engine::Vec2(0.0f, (bannerHeightDp + 6.0f) * Sdk::BannerView::UnitsPerDp));
    band.AddComponent<Engine::Image>().RaycastTarget = false;
    // Added last, so the transform and image that Awake looks for are already on the band.
    return band.AddComponent<BannerBackground>();
}

void BannerBackground::Awake() {
    backgroundImageTransform = Owner().GetComponent<Engine::RectTransform>();
    backgroundImage = Owner().GetComponent<Engine::Image>();
}

void BannerBackground::Start() {
    if (backgroundImage != nullptr) {
        backgroundImage->SetEnabled(false);
        backgroundImage->SetColor(backgroundColor);
    }
}

void BannerBackground::OnEnable() {
    if (!TransportLayer::AdManager) {
        return;
    }
    _subscriptions.push_back(TransportLayer::AdManager->OnBannerLoadedEvent().Subscribe([this](std::string, float) {
        if (backgroundImage != nullptr) {
            backgroundImage->SetEnabled(true);
        }
    }));
}

void BannerBackground::OnDisable() { _subscriptions.clear(); }

} // namespace Vesperline::TransportLayer
