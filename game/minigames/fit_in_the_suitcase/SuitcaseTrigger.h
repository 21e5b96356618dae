#pragma once

#include "engine/scene/Component.h"

namespace FitInTheSuitcaseMiniGame {

// A slot of the suitcase: a trigger volume that takes the item with the
// same id.
class SuitcaseTrigger : public Engine::Component {
public:
    int triggerId = 0;
};

} // namespace FitInTheSuitcaseMiniGame
