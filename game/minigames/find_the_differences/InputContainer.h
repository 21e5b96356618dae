#pragma once

#include "engine/scene/Component.h"

namespace GameMechBehaviours::MiniGames::FindTheDifferences {

class FindDifferencesController;

// The tap area behind the notes: a tap that finds no difference lands here
// and, while guiding is allowed, flashes what is left to find.
class InputContainer : public Engine::Component {
public:
    // Editor link; not owned.
    void SetController(FindDifferencesController* controller) { _controller = controller; }
    void SetAllowGuide(bool allow) { _allowGuide = allow; }
    bool AllowGuide() const { return _allowGuide; }

protected:
    void OnPointerDown(const Engine::PointerEvent& event) override;

private:
    FindDifferencesController* _controller = nullptr;
    bool _allowGuide = true;
};

} // namespace GameMechBehaviours::MiniGames::FindTheDifferences
