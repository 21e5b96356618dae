#pragma once

#include "engine/events/Event.h"
#include "engine/tweens/TweenScheduler.h"
#include "game/minigames/framework/PlayerInputBase.h"

#include <functional>

namespace Engine {
class PaintableSurface;
}

namespace GameMechBehaviours::GameItems {

// A crumpled banknote: it comes from the deck to the ironing board, takes
// the iron's trace there, and is dragged onto the pile, flat or not.
class IroningMoneyBehaviour : public InputControllers::PlayerInputBase {
public:
    static constexpr float POSITION_Y_OFFSET = 0.85f;
    static constexpr float DragSmoothTime = 0.1f;
    static constexpr float FlySmoothTime = 0.15f;
    static constexpr float ArrivalDistance = 0.1f;
    static constexpr float ToBoardDelay = 0.25f;
    static constexpr float ToBoardRotationDelay = 0.5f;
    static constexpr float ToBoardDuration = 0.2f;

    static inline Engine::Event<> MoneyMovedToStack;
    static void ClearEvents() { MoneyMovedToStack.Clear(); }

    Engine::GameObject* wrinkledMoney = nullptr;
    Engine::GameObject* flatMoney = nullptr;

    void SetPaintable(Engine::PaintableSurface* paintable) { _paintable = paintable; }
    Engine::PaintableSurface* Paintable() const { return _paintable; }

    // Deals the note: waiting on the deck, crumpled, with a clean surface.
    void Initialize();
    // Carries the note from the deck onto the board, where it takes input.
    void MoveMoneyToMidPoint();
    void MoveToPosition(const Engine::Vec3& target, std::function<void()> onMoved);

    bool IsControlEnabled() const { return _controlEnabled; }
    bool IsFlying() const { return _flying; }
    bool IsFlat() const;
    float PositionY() const { return _positionY; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void OnObjectSelected(const Engine::PointerEvent& event) override;
    void OnObjectDragged(const Engine::PointerEvent& event) override;
    void OnObjectReleased(const Engine::PointerEvent& event) override;
    void InitOnActivate() override {}

private:
    bool TakesInput() const;
    Engine::Vec3 PointerOnPlane(const Engine::PointerEvent& event) const;
    void BackToBoard();
    void ToPile();

    Engine::PaintableSurface* _paintable = nullptr;
    Engine::Vec3 _targetMovementPosition{0.0f};
    Engine::Vec3 _initialMoneyPosition{0.0f};
    Engine::Vec3 _initialMoneyRotation{0.0f};
    float _positionY = 0.0f;
    float _smoothDampTime = DragSmoothTime;
    std::function<void()> _dropAction;
    std::function<void()> _moveCallback;
    Engine::GameObject* _moneyIroningPoint = nullptr;
    Engine::GameObject* _moneyStackPoint = nullptr;
    Engine::GameObject* _landingPoint = nullptr;
    bool _controlEnabled = false;
    bool _flying = false;
    bool _awoken = false;
    Engine::TweenId _move = 0;
    Engine::TweenId _rotation = 0;
};

} // namespace GameMechBehaviours::GameItems
