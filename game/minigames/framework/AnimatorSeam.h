#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace Utilities {

// The one animator call the game-field items make: fire a trigger. Until the
// engine animator is in, this component records the triggers (tests read
// them) and writes each to the event trace as "AnimatorTrigger".
class AnimatorSeam : public Engine::Component {
public:
    void SetTrigger(std::string_view trigger);

    const std::vector<std::string>& Triggers() const { return _triggers; }
    const std::string& LastTrigger() const;

private:
    std::vector<std::string> _triggers;
};

} // namespace Utilities
