/*
 * Builds the scene objects of a note table piece by piece under a root the caller supplies. Deck
 * comes first, then DeckNote for each note and DeckEntrance for the clip; StackContainer and
 * PileLooks make the receiving side. The objects belong to the scene, and the references returned
 * are only for further set-up.
 */
#include "game/minigames/framework/NoteTable.h"

#include "engine/animation/Animator.h"
#include "engine/app/Context.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SceneKit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/minigames/framework/AnimEventTriggerDetector.h"
#include "game/minigames/framework/DeckEntranceClip.h"
#include "game/minigames/framework/InputEventHandler.h"
#include "game/minigames/framework/PileClips.h"

#include <fmt/format.h>

namespace Utilities {

using Engine::GameObject;
using Engine::SceneKit;
using Engine::Vec3;

const Engine::Font* NoteTable::ValueFont(GameObject& root) {
    if (auto* render = root.GetScene().Ctx().GetSystem<Engine::RenderSystem>()) {
        return &render->Fonts().Get(Engine::FontLibrary::Style::Bold);
    }
    return nullptr;
}

GameObject& NoteTable::Deck(GameObject& root, const Vec3& position) { return SceneKit::Child(root, "MoneyDeck", position); }

AnimEventTriggerDetector& NoteTable::DeckEntrance(GameObject& deck) {
    auto& detector = deck.AddComponent<AnimEventTriggerDetector>();
    // The clip reports its end through this detector, so the detector is added first.
    deck.AddComponent<DeckEntranceClip>().SetDetector(&detector);
    return detector;
}

GameObject& NoteTable::DeckNote(GameObject& deck, int index, float height, const Engine::Vec2& noteSize) {
    GameObject& slot = SceneKit::Child(deck, "Slot", Vec3(0.0f, height, 0.0f));
    slot.Name = fmt::format("Slot{}", index);
    // The slot holds the height and the note sits at its zero, so resetting a note's local
    // position lays it back at its own level in the deck.
    GameObject& note = SceneKit::Child(slot, "Money", Vec3(0.0f));
    note.Name = fmt::format("Money{}", index);
    note.AddComponent<InputControllers::InputEventHandler>();
    // The note lies flat, so its second size runs along z: 1.5 by 0.7 gives a box of 1.5, 0.1,
    // 0.7.
    note.AddComponent<Engine::BoxCollider>().SetSize(Vec3(noteSize.x, 0.1f, noteSize.y));
    return note;
}

Engine::Animator& NoteTable::StackContainer(GameObject& root, const Vec3& position) {
    GameObject& container = SceneKit::Child(root, "StackContainer", position);
    auto& animator = container.AddComponent<Engine::Animator>();
    animator.SetController(PileClips::Controller({{"LevelCompleted", PileClips::LevelCompleted()}}));
    return animator;
}

void NoteTable::PileLooks(SceneKit& kit, GameObject& pile, const PileDesc& desc) {
    SceneKit::Shape(pile, "Tray", kit.Keep(Engine::Primitives::RoundedBox({.Size = desc.TraySize, .Radius = 0.04f})),
                    kit.Paint({.Name = "Tray", .MainColor = Engine::Color::FromHex(0x5e3415)}), Vec3(0.0f, 0.05f, 0.0f));
    // PileClips::AddMoney finds this child by the name "Notes", so the two must match. By default
    // the notes reach from 0.095 to 0.345, starting just under the tray's top at 0.1, which leaves
    // no gap.
    SceneKit::Shape(pile, "Notes", kit.Keep(Engine::Primitives::Box({.Size = desc.NotesSize})),
                    kit.Paint({.Name = "PileNotes", .MainTexture = desc.NotesFace}), Vec3(0.0f, desc.NotesHeight, 0.0f));
}

} // namespace Utilities
