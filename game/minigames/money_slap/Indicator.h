#pragma once

#include "engine/scene/Component.h"
#include "engine/tweens/TweenScheduler.h"
#include "game/minigames/money_slap/MoneySlapLevels.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace GameMechBehaviours::MiniGames::MoneySlap {

class InputField;

// One dial: its angle thresholds in degrees (ascending), the result keys and
// the objects that show it.
struct IndicatorValues {
    float yellow0 = 20.0f;
    float green = 38.0f;
    float yellow1 = 50.0f;
    float red1 = 68.0f;
    std::string redAnimKey = "Red";
    std::string yellowAnimKey = "Yellow";
    std::string greenAnimKey = "Green";
    Engine::GameObject* indicatorImage = nullptr;
    Engine::GameObject* indicatorNeedle = nullptr;

    // The band the needle's angle lies in; the green band reaches out by
    // greenReach degrees on each side (on long frames, see SweepReach).
    const std::string& ReturnAnimKey(float angle, float greenReach = 0.0f) const;
    void SetActiveIndicator(bool shown) const;
    void SetThresholds(const DialThresholds& thresholds);
};

// The swinging needle over the dial. The needle turns about z from its
// start to -SweepDegrees in needleSpeed seconds and back, for ever; a tap
// pauses it and reads where it stopped.
class Indicator : public Engine::Component {
public:
    struct Links {
        Engine::GameObject* Needle = nullptr;
        Engine::GameObject* IndicatorStartPos = nullptr;
        std::vector<IndicatorValues> IndicatorValuesList;
        // EnableIndicator opens it for the next tap.
        InputField* Input = nullptr;
    };
    void SetLinks(Links links);

    float needleSpeed = 1.0f;

    void EnableIndicator(int index);
    void ResumeIndicator();
    void PauseIndicator();
    // Pauses the needle; the angle in degrees between the start and the needle.
    float PauseGetIndicatorScore();
    const std::string& StopIndicatorWithReturnKey();
    // Degrees past each end of the green band a tap on this frame still
    // counts as green: none at 60 Hz, more the longer the frame.
    float GreenReach() const;

    // The needle's angle from its start now, without stopping it.
    float NeedleAngle() const;
    bool IsSwinging() const;
    // The dial in use, or nullptr before the first EnableIndicator.
    const IndicatorValues* CurrentIndicatorValues() const { return _currentIndicatorValues; }
    int CurrentIndex() const { return _currentIndex; }
    std::vector<IndicatorValues>& IndicatorValuesList() { return _links.IndicatorValuesList; }

private:
    Links _links;
    const IndicatorValues* _currentIndicatorValues = nullptr;
    int _currentIndex = -1;
    Engine::TweenHandle _indicatorTween;
};

} // namespace GameMechBehaviours::MiniGames::MoneySlap
