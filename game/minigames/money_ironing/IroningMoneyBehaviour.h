#pragma once

#include "engine/events/Event.h"
#include "engine/tweens/TweenScheduler.h"
#include "game/minigames/framework/DraggedNote.h"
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
    static constexpr float POSITION_Y_OFFSET = DraggedNote::POSITION_Y_OFFSET;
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
    bool IsFlying() const { return _note.IsFlying(); }
    bool IsFlat() const;
    float PositionY() const { return _note.PositionY(); }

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
    void BackToBoard();
    void ToPile();

    Engine::PaintableSurface* _paintable = nullptr;
    // The drag, the drop and the flight to the pile.
    DraggedNote _note;
    Engine::GameObject* _moneyIroningPoint = nullptr;
    Engine::GameObject* _moneyStackPoint = nullptr;
    bool _controlEnabled = false;
    // The carry from the deck onto the board.
    Engine::TweenId _move = 0;
    Engine::TweenId _rotation = 0;
};

} // namespace GameMechBehaviours::GameItems
