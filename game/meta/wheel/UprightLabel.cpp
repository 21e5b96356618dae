/*
 * Gives the label the standing frame's rotation in each late update, once such a frame is set.
 */
#include "game/meta/wheel/UprightLabel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace GameMechBehaviours::MetaGames::Wheel {

void UprightLabel::LateUpdate() {
    if (_standing != nullptr) {
        Owner().GetTransform().SetRotation(_standing->Rotation());
    }
}

} // namespace GameMechBehaviours::MetaGames::Wheel
