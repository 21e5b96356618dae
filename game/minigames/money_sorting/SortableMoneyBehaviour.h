#pragma once

#include "engine/events/Event.h"
#include "game/minigames/framework/DraggedNote.h"
#include "game/minigames/framework/PlayerInputBase.h"
#include "game/minigames/money_sorting/MoneySortingTypes.h"

#include <array>
#include <functional>
#include <optional>

namespace Engine {
class Animator;
}
namespace SortingMoneyMiniGame {

class SortingMoneyStackBehaviour;

// A banknote of the deck. It waits disabled until the manager enables it;
// the player then drags it over the table and drops it on a pile.
class SortableMoneyBehaviour : public InputControllers::PlayerInputBase {
public:
    using DraggedNote = GameMechBehaviours::GameItems::DraggedNote;
    static constexpr float POSITION_Y_OFFSET = DraggedNote::POSITION_Y_OFFSET;
    static constexpr float ArrivalDistance = DraggedNote::ArrivalDistance;

    // Raised by whichever note is played; the running manager listens.
    static inline Engine::Event<> MoneyMovedToWrongStack;
    static inline Engine::Event<> MoneyMovedToCorrectStack;
    static inline Engine::Event<StackLocation> MoneyRaisedAStack;
    static inline Engine::Event<> FirstInput;
    static void ClearEvents();

    // The looks of the five denominations, in the order 50, 100, 200, 500,
    // 1000; and the note's animator.
    struct Links {
        std::array<Engine::GameObject*, 5> Skins{};
        Engine::Animator* Animator = nullptr;
    };
    void SetLinks(const Links& links);

    // Without a type the note's object is hidden. With one the note waits
    // (disabled) at its start, showing only that denomination's look.
    void SetData(std::optional<PriceTypes> type);
    void MoveToPosition(const Engine::Vec3& target, std::function<void()> onMoved);

    PriceTypes PriceType() const { return _priceType; }
    // On its way to a pile: input no longer reaches it.
    bool IsFlying() const { return _note.IsFlying(); }
    const Engine::Vec3& InitialMoneyPosition() const { return _note.InitialMoneyPosition(); }
    float PositionY() const { return _note.PositionY(); }

    float distanceToLeft = 0.0f;
    float distanceToMid = 0.0f;
    float distanceToRight = 0.0f;
    float distanceToDefault = 0.0f;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnObjectSelected(const Engine::PointerEvent& event) override;
    void OnObjectDragged(const Engine::PointerEvent& event) override;
    void OnObjectReleased(const Engine::PointerEvent& event) override;
    void InitOnActivate() override {}

private:
    bool TakesInput() const;
    void ChooseNearestPlace();
    void BackToStart();
    void ToPile(SortingMoneyStackBehaviour* pile);

    Engine::Animator* _animator = nullptr;
    PriceTypes _priceType = PriceTypes::Price_100;
    // The drag, the drop and the flight to a pile.
    DraggedNote _note;
    Engine::GameObject* _fiftyPriceSkin = nullptr;
    Engine::GameObject* _oneHundredPriceSkin = nullptr;
    Engine::GameObject* _twoHundredPriceSkin = nullptr;
    Engine::GameObject* _fiveHundredPriceSkin = nullptr;
    Engine::GameObject* _thousandPriceSkin = nullptr;
};

} // namespace SortingMoneyMiniGame
