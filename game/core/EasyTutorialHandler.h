#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tweens/TweenScheduler.h"
#include "game/core/TutorialManager.h"

#include <vector>

namespace Engine {
class Camera;
class GameObject;
} // namespace Engine

namespace GameMechBehaviours::Tutorial {

// A level's tutorial steps: each shows the hand between two scene objects
// after a delay, until the level says the player has done it.
class EasyTutorialHandler : public Engine::Component {
public:
    struct HandMovementDataWithTransforms {
        Engine::Camera* RenderingCamera = nullptr;
        Managers::TutorialManager::HandActionType HandActionType = Managers::TutorialManager::HandActionType::Click;
        Engine::GameObject* FromObject = nullptr;
        Engine::GameObject* ToObject = nullptr;
        Managers::TutorialManager::LoopType LoopType = Managers::TutorialManager::LoopType::Normal;
        float Time = 1.0f;

        // With the two objects' world positions of now.
        Managers::TutorialManager::HandMovementData ToHandMovementData() const;
    };

    void SetTutorialPhases(std::vector<HandMovementDataWithTransforms> phases) { _tutorialPhases = std::move(phases); }
    std::vector<HandMovementDataWithTransforms>& TutorialPhases() { return _tutorialPhases; }

    void ShowTutorial(int index, float delay);
    void ShowWithCustomCamera(int index, Engine::Camera* camera, float delay);
    void Finish();

    // A phase's hand was handed to the tutorial manager; the hand was taken away.
    Engine::Event<int> PhaseShown;
    Engine::Event<> Finished;

private:
    Engine::TweenHandle _tweenWrapper;
    std::vector<HandMovementDataWithTransforms> _tutorialPhases;
};

} // namespace GameMechBehaviours::Tutorial
