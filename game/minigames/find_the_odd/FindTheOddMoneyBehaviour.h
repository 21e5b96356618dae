#pragma once

#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "game/minigames/find_the_odd/FindTheOddLevel.h"
#include "game/minigames/framework/PlayerInputBase.h"

#include <array>
#include <functional>
#include <optional>

namespace Engine {
class Animator;
class Material;
class Renderer;
class Transform;
} // namespace Engine

namespace GameMechBehaviours::MiniGames::FindTheOdd {


enum class FindTheOddMoneyTypes { Normal, Odd };

// One note of a layer: genuine or the counterfeit. A tap picks it; the
// manager decides what the pick means for the current layer.
class FindTheOddMoneyBehaviour : public InputControllers::PlayerInputBase {
public:
    static constexpr float ROTATE_TWEEN_DURATION = 0.3f;
    static constexpr float MOVE_TWEEN_DURATION = 0.4f;
    static constexpr float DeckDelay = 1.0f;

    // While true, taps on notes are ignored. The level set-up raises it and
    // lowers it once the layer is ready, and leaving the mini-game lowers it,
    // so no level inherits the lock of another.
    static inline bool InputDisabled = false;

    static inline Engine::Event<> ShredMoneyArrivedToPosition;
    static inline Engine::Event<> DeckMoneyArrivedToPosition;
    static inline Engine::Event<> WrongMoneySelected;
    static inline Engine::Event<> TrueMoneySelected;
    static void ClearEvents();

    struct Links {
        Engine::Renderer* Mesh = nullptr;
        Engine::Animator* MoneyAnim = nullptr;
        // One glow per layer colour, in the order of LayerColorTypes.
        std::array<Engine::GameObject*, 5> ColorEffects{};
    };
    void SetLinks(const Links& links);

    // Without a type the note is not used by the layer and hides.
    void SetData(std::optional<FindTheOddMoneyTypes> type, const Engine::Material* material, LayerColorTypes color);
    void MoveToTransformWithTween(const Engine::Vec3& targetPos, const Engine::Vec3& targetRot, float rotateDuration,
                                  float moveDuration, std::function<void()> completedAction);
    void PlayPufAnim();
    void PlayWarningAnim();
    // Flies to the money stack after DeckDelay, threshold above its point.
    void SendToDeckThis(float threshold);

    FindTheOddMoneyTypes MoneyType() const { return _moneyType; }
    bool IsSelected() const { return _isSelected; }
    // True while the note is shown as part of its layer.
    bool IsInPlay() const;

protected:
    void Start() override;
    void OnObjectSelected(const Engine::PointerEvent& event) override;
    void OnObjectDragged(const Engine::PointerEvent&) override {}
    void OnObjectReleased(const Engine::PointerEvent&) override {}
    void InitOnActivate() override {}

private:
    Engine::Routine SendToDeckRoutine(float threshold);
    void HideOnArrival();

    Links _links;
    FindTheOddMoneyTypes _moneyType = FindTheOddMoneyTypes::Normal;
    Engine::Transform* _moneyToDeckInitialTransform = nullptr;
    Engine::Transform* _moneyToShredInitialTransform = nullptr;
    bool _isSelected = false;
};

} // namespace GameMechBehaviours::MiniGames::FindTheOdd
