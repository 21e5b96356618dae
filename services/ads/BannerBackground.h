#pragma once

#include "engine/core/Color.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class Image;
class Scene;
class RectTransform;
} // namespace Engine

namespace Vesperline::TransportLayer {

// A coloured backdrop behind the banner: hidden until a banner has loaded
// (any unit, any height), then shown for good. Sits on a screen image.
class BannerBackground final : public Engine::Component {
public:
    // A band across the bottom of the screen, of the banner's height (dp)
    // and a little more, on a canvas just under the network's banner; it
    // takes no taps. The scene owns it.
    static BannerBackground& Create(Engine::Scene& scene, float bannerHeightDp);

    // Set in the editor (at scene assembly).
    Engine::Color backgroundColor{0.08f, 0.09f, 0.14f, 1.0f};

    Engine::Image* Image() const { return backgroundImage; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::RectTransform* backgroundImageTransform = nullptr;
    Engine::Image* backgroundImage = nullptr;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Vesperline::TransportLayer
