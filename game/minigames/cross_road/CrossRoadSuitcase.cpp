/*
 * Holds delivered banknotes in fixed slots and shows how many have arrived. The manager calls
 * SetChild for each delivery, then sets the label, and plays the closing clip after the third.
 */
#include "game/minigames/cross_road/CrossRoadSuitcase.h"

#include "engine/app/Context.h"
#include "engine/log/Log.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/cross_road/RoadMoney.h"
#include "game/minigames/framework/NamedAnimation.h"

#include <fmt/format.h>

namespace GameMechBehaviours::MiniGames::CrossRoad {

// Gives null for an index outside 0 to 2, which SetChild reports as an error.
Engine::GameObject* CrossRoadSuitcase::Position(int index) const {
    if (index < 0 || index >= SlotCount) {
        return nullptr;
    }
    return _links.Positions[static_cast<std::size_t>(index)];
}

void CrossRoadSuitcase::SetChild(Engine::GameObject& money, int index) {
    Engine::GameObject* slot = Position(index);
    if (slot == nullptr) {
        Ctx().GetLog().Error(fmt::format("CrossRoadSuitcase: no slot {}", index));
        return;
    }
    money.SetParent(slot, true);
    // The new banknote is already parented, so it hops with the earlier ones: index 2 makes all
    // three hop. Empty slots are skipped.
    for (int i = 0; i <= index; ++i) {
        Engine::GameObject* place = Position(i);
        RoadMoney* held = place != nullptr ? place->GetComponentInChildren<RoadMoney>() : nullptr;
        if (held != nullptr) {
            held->PlayJumpAnim(nullptr);
        }
    }
}

void CrossRoadSuitcase::PlayCompleteAnim() {
    Utilities::NamedAnimation::PlayAnimationNamed(*this, CompleteAnimation, _links.Animator, nullptr);
}

void CrossRoadSuitcase::ChangeCollectedText(const std::string& text) {
    if (_links.Text != nullptr) {
        _links.Text->SetText(text);
    }
}

const std::string& CrossRoadSuitcase::CollectedText() const {
    // The function returns a reference, so the empty text needs static storage to outlive the
    // call.
    static const std::string none;
    return _links.Text != nullptr ? _links.Text->Value() : none;
}

} // namespace GameMechBehaviours::MiniGames::CrossRoad
