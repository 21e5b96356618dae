#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace GameMechBehaviours::MiniGames::MemoryMatch {

class MemoryMatchBlock;

// The root of a level template: its blocks, in board order. Not owned; the
// blocks are the level object's children.
class MemoryMatchLevel : public Engine::Component {
public:
    std::vector<MemoryMatchBlock*> blocks;
};

} // namespace GameMechBehaviours::MiniGames::MemoryMatch
