#pragma once

#include "engine/events/Event.h"
#include "game/minigames/automat_shopping/AutomatShoppingLevel.h"
#include "game/minigames/framework/PlayerInputBase.h"
#include "game/minigames/framework/TweenWrapper.h"

#include <functional>
#include <optional>

namespace GameMechBehaviours::GameItems {

// One note of a pile in front of the vending machine. Enabled, it follows
// the finger on the plane y = 0 and flies back when let go; pushed into the
// machine's trigger (tag "Machine") it slides into the slot and reports its
// value and side.
class AutomatMoneyBehaviour : public InputControllers::PlayerInputBase {
public:
    using PriceType = AutomatShoppingMiniGame::AutomatPriceTypes;
    using Side = AutomatShoppingMiniGame::Side;
    static constexpr float ArrivalDistance = 0.1f;
    static constexpr const char* MachineTag = "Machine";

    static inline Engine::Event<PriceType, Side> moneyPlacedToMachine;
    static inline Engine::Event<> MoneyReleased;
    static inline Engine::Event<> MoneyRaised;
    static inline Engine::Event<> FirstInput;
    static void ClearEvents();

    // Without a price the note is hidden; otherwise it is reset on its
    // place, its control on but the component disabled until its pile
    // uncovers it.
    void SetData(std::optional<PriceType> price, Side side);
    void SetControllerActive() { SetEnabled(true); }

    PriceType Price() const { return _priceType; }
    Side GetSide() const { return _side; }
    bool IsControlEnabled() const { return _controlEnabled; }
    // True from the slot's touch until the note has gone in.
    bool IsInserting() const;
    float PositionY() const { return _positionY; }
    const Engine::Vec3& InitialMoneyPosition() const { return _initialMoneyPosition; }

protected:
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnDisable() override;

    void OnObjectDragged(const Engine::PointerEvent& event) override;
    void OnObjectSelected(const Engine::PointerEvent& event) override;
    void OnObjectReleased(const Engine::PointerEvent& event) override;
    void InitOnActivate() override {}

private:
    void Initialize();
    void InsertIntoMachine();
    void CancelTweens();
    Engine::Vec3 PointerOnPlane(const Engine::PointerEvent& event) const;

    PriceType _priceType = PriceType::Price_10;
    Side _side = Side::Left;
    Engine::Vec3 _targetMovementPosition{0.0f};
    Engine::Vec3 _initialMoneyPosition{0.0f};
    Engine::Vec3 _initialMoneyRotation{0.0f};
    Engine::GameObject* _machineInsertTransform = nullptr;
    Engine::GameObject* _machineInsertEndTransform = nullptr;
    // The drag plane's height; the plane is the world's y = 0.
    float _positionY = 0.0f;
    float _smoothDampTime = 0.1f;
    std::function<void()> _dropAction;
    std::function<void()> _moveCallback;
    Utilities::TweenWrapper _insertingMoneyTween;
    Utilities::TweenWrapper _rotateTween;
    Utilities::TweenWrapper _mouthTween;
    bool _controlEnabled = false;
};

} // namespace GameMechBehaviours::GameItems
