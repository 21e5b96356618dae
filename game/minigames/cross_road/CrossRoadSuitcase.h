#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <string>

namespace Engine {
class Animator;
class GameObject;
class TextMesh;
} // namespace Engine

namespace GameMechBehaviours::MiniGames::CrossRoad {

// The open suitcase behind the finish line with its three places for
// delivered banknotes and the "n/3" label above it.
class CrossRoadSuitcase : public Engine::Component {
public:
    static constexpr const char* CompleteAnimation = "Road_Suitcase_Copleted";
    static constexpr int SlotCount = 3;

    struct Links {
        std::array<Engine::GameObject*, SlotCount> Positions{};
        Engine::TextMesh* Text = nullptr;
        Engine::Animator* Animator = nullptr;
    };
    void SetLinks(const Links& links) { _links = links; }

    // Puts the banknote under slot index; every banknote in slots 0..index
    // hops for joy.
    void SetChild(Engine::GameObject& money, int index);
    void PlayCompleteAnim();
    void ChangeCollectedText(const std::string& text);

    const std::string& CollectedText() const;
    Engine::GameObject* Position(int index) const;

private:
    Links _links;
};

} // namespace GameMechBehaviours::MiniGames::CrossRoad
