#pragma once

#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "services/crosspromotion/ICrossPromotionManager.h"

#include <functional>
#include <vector>

namespace Vesperline::TransportLayer {

// The button that slides in with the promoted app's icon and pulses while
// it waits. It keeps its layout as plain values (anchored position, icon
// scale, icon texture) for the UI layer to draw.
class CrossPromotionButton : public Engine::Component {
public:
    struct Links {
        ICrossPromotionManager* Manager = nullptr;
        // The service root's session counter.
        Engine::Event<int>* SessionCountChanged = nullptr;
        std::function<int()> SessionCount;
    };

    CrossPromotionButton(Links links, Engine::Vec2 anchoredPosition)
        : _links(std::move(links)), _anchoredPosition(anchoredPosition) {}

    Engine::Vec2 AnchoredPosition() const { return _anchoredPosition; }
    Engine::Vec2 StartPosition() const { return _startPosition; }
    Engine::Vec2 EndPosition() const { return _endPosition; }
    float IconScale() const { return _iconScale; }
    const CrossPromotionTexture& IconTexture() const { return _iconTexture; }

    // The button's click.
    void OnClick();

    static constexpr float SlideSeconds = 0.5f;
    static constexpr double PulsePauseSeconds = 10.0;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLoaded(const CrossPromotionTexture& texture);
    void OnSessionCountChanged();
    Engine::Routine SlideRoutine();
    Engine::Routine PulseRoutine();
    Engine::Routine ScaleIcon(float to, float seconds);

    Links _links;
    Engine::Vec2 _anchoredPosition;
    Engine::Vec2 _startPosition;
    Engine::Vec2 _endPosition;
    float _iconScale = 1.0f;
    CrossPromotionTexture _iconTexture;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Vesperline::TransportLayer
