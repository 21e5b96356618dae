#pragma once

#include "game/minigames/framework/KindLooks.h"

namespace FitInTheSuitcaseMiniGame {

enum class FitInTheSuitcaseShape { Box, RoundedBox, Cylinder, Sphere, Gem, Ring, Plane, Count };
enum class FitInTheSuitcaseLook {
    Table,
    Shell,
    Trim,
    Lining,
    Slot,
    Ghost,
    Gold,
    NoteGreen,
    Band,
    Leather,
    Card,
    Pink,
    Steel,
    Dial,
    Strap,
    Diamond,
    DarkGold,
    NoteFace,
    Count,
};

// The suitcase room's meshes, materials and the banknote face, made in
// code; owned by the template's root, so they go with the mini-game.
class FitInTheSuitcaseLooks
    : public GameMechBehaviours::MiniGames::KindLooks<FitInTheSuitcaseShape, FitInTheSuitcaseLook> {
public:
    using Shape = FitInTheSuitcaseShape;
    using Look = FitInTheSuitcaseLook;

    // Adds the visible parts of item 0..8 under parent, lying flat around
    // its origin within about 1.0 x 0.8. With a paint every part wears it:
    // the dark shape of the slot and the pale ghost are made that way.
    void DressItem(Engine::GameObject& parent, int item, const Engine::Material* paint = nullptr) const;

protected:
    void Fill() override;
};

} // namespace FitInTheSuitcaseMiniGame
