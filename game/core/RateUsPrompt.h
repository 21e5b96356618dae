#pragma once

namespace UI {

// The rate-us prompt, as the level loop offers it; it keeps its own cadence
// and counters.
class RateUsPrompt {
public:
    virtual ~RateUsPrompt() = default;
    virtual void Enable() = 0;
};

} // namespace UI
