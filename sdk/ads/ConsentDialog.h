#pragma once

#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"

#include <functional>

namespace Engine {
class Button;
class Scene;
} // namespace Engine

namespace Sdk {

// The mediation network's consent dialog: a question and two buttons over a
// dimmed screen that takes every pointer. Either button reports the answer
// once and destroys the dialog's object.
class ConsentDialog : public Engine::Component {
public:
    // Shown over, or watching, a paused game.
    bool RunsWhilePaused() const override { return true; }
    // Builds the dialog as a new root object of the scene; the scene owns it.
    static ConsentDialog& Create(Engine::Scene& scene, std::function<void(bool consents)> answered);

    Engine::Button& AgreeButton() const { return *_agree; }
    Engine::Button& DeclineButton() const { return *_decline; }

private:
    void Answer(bool consents);

    std::function<void(bool)> _answered;
    Engine::Button* _agree = nullptr;
    Engine::Button* _decline = nullptr;
    Engine::Subscription _agreeClicked;
    Engine::Subscription _declineClicked;
};

} // namespace Sdk
