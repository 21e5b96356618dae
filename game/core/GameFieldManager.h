#pragma once

#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"
#include "game/minigames/framework/FieldInPlay.h"
#include "game/minigames/framework/GameFieldParts.h"
#include "game/minigames/framework/MoneyTypes.h"

#include <optional>
#include <vector>

namespace Managers {

// Runs the game field, the scene of the levels that are not mini-games:
// shows it for those levels, deals the level's notes, enables one note at a
// time (the last one left, so the notes play in the order of the list) and
// walks the player through the field's tutorial steps.
class GameFieldManager : public Engine::Component, public Utilities::FieldInPlay {
public:
    using MoneyTypes = GameMechBehaviours::GameItems::MoneyTypes;
    using Links = Utilities::GameFieldParts;

    static constexpr float TutorialDelay = 2.0f;

    // The manager of a field GameFieldBuilder built, on its root.
    static GameFieldManager& Attach(const Utilities::GameFieldParts& parts);

    void SetLinks(Links links) { _links = std::move(links); }
    const Links& GetLinks() const { return _links; }

    // Start-up step 10: subscribes, then catches up with the loaded level.
    void Initialize();
    void OnLevelDataLoaded();
    void OnLevelSessionStarted();
    void OnMoneyEntranceAnimEventOccured(const std::string& eventTag);
    void OnMoneyCountChanged();
    // Deals the types onto the notes; details, where given, say each note's
    // denomination and look.
    void SetMoneyTypes(const std::vector<MoneyTypes>& types,
                       const std::vector<GameMechBehaviours::GameItems::NoteDetails>& notes = {});
    void UpdateActiveMoneyItem();

    // The field in play, which this manager is from its Initialize on.
    static GameFieldManager* Instance() { return dynamic_cast<GameFieldManager*>(Current()); }
    // GameFieldCamera(), Shredder() and MoneyStack() are the field in
    // play's (FieldInPlay).
    // The note the player plays now, or nullptr.
    GameMechBehaviours::GameItems::MoneyBehaviour* ActiveMoney() const override;
    const Utilities::GameFieldParts& Parts() const override { return _links; }
    Engine::GameObject& FieldObject() const override;

private:
    void ArmTutorialStep(int step);

    Links _links;
    std::vector<Engine::Subscription> _subscriptions;
    Engine::Subscription _tutorialStep;
};

} // namespace Managers
