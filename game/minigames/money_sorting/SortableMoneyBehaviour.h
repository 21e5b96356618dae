#pragma once

#include "engine/events/Event.h"
#include "engine/tweens/TweenScheduler.h"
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
    static constexpr float POSITION_Y_OFFSET = 0.85f;
    static constexpr float DragSmoothTime = 0.1f;
    static constexpr float FlySmoothTime = 0.15f;
    static constexpr float ArrivalDistance = 0.1f;
    static constexpr float LandingRotationDuration = 0.1f;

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
    bool IsFlying() const { return _flying; }
    const Engine::Vec3& InitialMoneyPosition() const { return _initialMoneyPosition; }
    float PositionY() const { return _positionY; }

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
    Engine::Vec3 PointerOnPlane(const Engine::PointerEvent& event) const;
    void ChooseNearestPlace();
    void BackToStart();
    void ToPile(SortingMoneyStackBehaviour* pile);

    Engine::Animator* _animator = nullptr;
    Engine::Vec3 _targetMovementPosition{0.0f};
    Engine::Vec3 _initialMoneyPosition{0.0f};
    Engine::Vec3 _initialMoneyRotation{0.0f};
    PriceTypes _priceType = PriceTypes::Price_100;
    float _positionY = 0.0f;
    float _smoothDampTime = DragSmoothTime;
    std::function<void()> _dropAction;
    std::function<void()> _moveCallback;
    Engine::GameObject* _fiftyPriceSkin = nullptr;
    Engine::GameObject* _oneHundredPriceSkin = nullptr;
    Engine::GameObject* _twoHundredPriceSkin = nullptr;
    Engine::GameObject* _fiveHundredPriceSkin = nullptr;
    Engine::GameObject* _thousandPriceSkin = nullptr;
    bool _flying = false;
    // The pile point a flying note lands on; piles live as long as the notes.
    Engine::GameObject* _landingPoint = nullptr;
    Engine::TweenId _rotation = 0;
};

} // namespace SortingMoneyMiniGame
