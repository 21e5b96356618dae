#pragma once

#include "engine/core/Color.h"
#include "game/minigames/framework/KindLooks.h"

namespace Engine {
class Material;
class Texture;
} // namespace Engine

namespace GameMechBehaviours::MiniGames::MemoryMatch {

enum class MemoryMatchShape { Note, Box, RoundedBox, Count };

// The mini-game's art, drawn in code and owned here so that every renderer
// of the instance (the level boards included) can point at it.
class MemoryMatchLooks : public KindLooks<MemoryMatchShape> {
public:
    using Shape = MemoryMatchShape;

    // The colour of a denomination's notes; other ids are grey.
    static Engine::Color DenominationColor(int matchId);

    // The banknote face in the denomination's colour. Owned here.
    const Engine::Material* NoteMaterial(int matchId);

protected:
    void Fill() override;

private:
    const Engine::Texture* _noteFace = nullptr;
};

} // namespace GameMechBehaviours::MiniGames::MemoryMatch
