#pragma once

#include "engine/events/Event.h"
#include "game/minigames/framework/MoneyTypes.h"
#include "game/minigames/framework/PlayerInputBase.h"
#include "game/minigames/framework/TweenWrapper.h"

#include <functional>
#include <optional>
#include <string>

namespace Engine {
class Animator;
}
namespace Utilities {
class GameFieldLooks;
}
namespace GameMechBehaviours::Environment {
class MoneyStackBehaviour;
class ShredderBehaviour;
} // namespace GameMechBehaviours::Environment

namespace GameMechBehaviours::GameItems {

// A banknote of the game-field levels. Enabled, it follows the finger and
// reports where it is between the shredder (-1) and the stack (+1); released
// in the outer 35 % of the gap on either side it flies there.
class MoneyBehaviour : public InputControllers::PlayerInputBase {
public:
    using MoneyTypes = GameItems::MoneyTypes;
    using NoteDetails = GameItems::NoteDetails;
    static constexpr float POSITION_Y_OFFSET = 0.85f;
    static constexpr float ArrivalDistance = 0.1f;

    // The editor's links of one note.
    struct Links {
        Engine::GameObject* MagnifiedDoodleField = nullptr;
        Engine::GameObject* MagnifiedNormalField = nullptr;
        Engine::GameObject* UVField = nullptr;
        Engine::GameObject* FakeUVField = nullptr;
        // The face the bare eye sees.
        Engine::GameObject* Face = nullptr;
        Engine::GameObject* MeshContainer = nullptr;
        // Where the fields' materials come from; without it the fields keep
        // the materials they were built with.
        Utilities::GameFieldLooks* Looks = nullptr;
        Engine::Animator* Animator = nullptr;
        Environment::ShredderBehaviour* Shredder = nullptr;
        Environment::MoneyStackBehaviour* MoneyStack = nullptr;
    };

    static inline Engine::Event<float> MoneyMoved;
    static inline Engine::Event<MoneyTypes> MoneyShredded;
    static inline Engine::Event<MoneyTypes> MoneyPlacedToStack;
    static void ClearEvents();

    void SetLinks(const Links& links) { _links = links; }

    // Prepares the note for a level; without a type the note is hidden.
    void SetData(std::optional<MoneyTypes> type);
    // The same, dressed as the level says: its denomination on every field,
    // and the named doodle or counterfeit look (empty: a random one).
    void SetData(std::optional<MoneyTypes> type, const NoteDetails& details);
    void MoveToPosition(const Engine::Vec3& target, std::function<void()> onMoved);

    MoneyTypes MoneyType() const { return _moneyType; }
    // What a release would do now.
    enum class DropAction { Back, ToShredder, ToStack };
    DropAction CurrentDropAction() const { return _dropAction; }
    float DropMoneyLeftBorder() const { return _dropMoneyLeftBorder; }
    float DropMoneyRightBorder() const { return _dropMoneyRightBorder; }
    float PositionY() const { return _positionY; }
    const Engine::Vec3& TargetMovementPosition() const { return _targetMovementPosition; }
    const Engine::Vec3& InitialMoneyPosition() const { return _initialMoneyPosition; }
    // The material names given to the doodle and fake-UV renderers.
    const std::string& DoodleMaterial() const { return _doodleMaterial; }
    const std::string& FakeUVMaterial() const { return _fakeUVMaterial; }
    int Value() const { return _value; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

    void OnObjectDragged(const Engine::PointerEvent& event) override;
    void OnObjectSelected(const Engine::PointerEvent& event) override;
    void OnObjectReleased(const Engine::PointerEvent& event) override;
    void InitOnActivate() override {}

private:
    void ComputeDropBorders();
    void RunDropAction();
    void DropBack();
    void DropToShredder();
    void DropToStack();
    void RotateTo(const Engine::GameObject& point, float duration);
    void HideAllFields();
    void DressFields();

    Links _links;
    MoneyTypes _moneyType = MoneyTypes::Ok;
    float _smoothDampTime = 0.1f;
    Engine::Vec3 _targetMovementPosition{0.0f};
    Engine::Vec3 _initialMoneyPosition{0.0f};
    Engine::Vec3 _initialMoneyRotation{0.0f};
    Engine::Vec3 _meshInitialLocalPosition{0.0f};
    Engine::Quat _meshInitialLocalRotation = Engine::IdentityQuat();
    float _positionY = 0.0f;
    float _dropMoneyLeftBorder = 0.0f;
    float _dropMoneyRightBorder = 0.0f;
    bool _bordersKnown = false;
    DropAction _dropAction = DropAction::Back;
    std::function<void()> _moveCallback;
    Utilities::TweenWrapper _rotateTweenWrapper;
    Utilities::TweenWrapper _shredTweenWrapper;
    std::string _doodleMaterial;
    std::string _fakeUVMaterial;
    int _value = NoteDetails::DefaultValue;
};

} // namespace GameMechBehaviours::GameItems
