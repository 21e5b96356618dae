#pragma once

#include "engine/core/Math.h"

namespace Engine {
class Animator;
class Font;
class GameObject;
class SceneKit;
class Texture;
} // namespace Engine

namespace Utilities {

class AnimEventTriggerDetector;

// The table on which a deck of notes is dealt and carried note by note onto
// a pile (sorting, ironing): the parts both kinds' templates build alike.
// Each kind keeps its own places, sizes and looks; the meshes and materials
// made here are kept by the kit on the template's root.
class NoteTable {
public:
    NoteTable() = delete;

    // A pile's tray and the notes on it; the pile's object is the parent.
    struct PileDesc {
        Engine::Vec3 TraySize{1.8f, 0.1f, 1.0f};
        Engine::Vec3 NotesSize{1.5f, 0.25f, 0.75f};
        // Height of the notes' middle above the pile's origin.
        float NotesHeight = 0.22f;
        const Engine::Texture* NotesFace = nullptr;
    };

    // The bold font banknotes print their value in; nullptr when the scene
    // has no render system, and the faces then go without numbers.
    static const Engine::Font* ValueFont(Engine::GameObject& root);

    // The deck "MoneyDeck" under root; its entrance (DeckEntrance) is added
    // once the deck's own looks are on it.
    static Engine::GameObject& Deck(Engine::GameObject& root, const Engine::Vec3& position);
    // The deck's entrance clip, ending with "MoneyEntranceCompleted" sent to
    // the returned detector (owned by the deck).
    static AnimEventTriggerDetector& DeckEntrance(Engine::GameObject& deck);
    // Note `index` of the deck: its slot "Slot<index>" at height, and on it
    // the note's object "Money<index>", which the pointer picks by a box as
    // wide as the note.
    static Engine::GameObject& DeckNote(Engine::GameObject& deck, int index, float height, const Engine::Vec2& noteSize);

    // "StackContainer" under root; its animator (returned, owned by the
    // container) swells on "LevelCompleted".
    static Engine::Animator& StackContainer(Engine::GameObject& root, const Engine::Vec3& position);
    // The tray and the notes of a pile, drawn under pile.
    static void PileLooks(Engine::SceneKit& kit, Engine::GameObject& pile, const PileDesc& desc);
};

} // namespace Utilities
