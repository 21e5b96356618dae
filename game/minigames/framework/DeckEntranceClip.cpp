/*
 * Builds one entrance clip in code, whose single curve sets the scale of the deck's slots, and
 * plays it whenever the deck is enabled. The controller is made once and shared by the decks,
 * while each deck adds its own animator on its first enable. The clip's event comes back through
 * the subscription to that animator and is passed on to the detector, if one is set.
 */
#include "game/minigames/framework/DeckEntranceClip.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/minigames/framework/AnimEventTriggerDetector.h"

#include <string_view>

namespace Utilities {

namespace {

constexpr const char* EntranceState = "Entrance";

// Matches by prefix, so "Slot0" and "Slot12" both count. A slot renamed without the prefix would
// miss the entrance.
bool IsSlot(const Engine::GameObject& child) { return std::string_view(child.Name).starts_with("Slot"); }

std::shared_ptr<const Engine::AnimatorController> EntranceController() {
    using Engine::AnimationClip;
    using Engine::AnimationCurve;
    using Engine::Vec4;
    auto clip = AnimationClip::Make(EntranceState, DeckEntranceClip::Duration);
    // Each slot swells a little past its size and settles, one curve for all.
    clip->AnimateCustom(
        "",
        [](Engine::GameObject& deck, const Vec4& value) {
            // Only direct children are scaled; a note grows because its slot above it does.
            for (const auto& child : deck.Children()) {
                if (IsSlot(*child)) {
                    child->GetTransform().SetLocalScale(Engine::Vec3(value.x));
                }
            }
        },
        AnimationCurve({{0.0f, Vec4(DeckEntranceClip::StartScale)},
                        {0.7f * DeckEntranceClip::Duration, Vec4(1.08f)},
                        {DeckEntranceClip::Duration, Vec4(1.0f)}},
                       AnimationCurve::Interpolation::Smooth));
    clip->AddEvent(1.0f, "MoneyEntranceCompleted");
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddState({.Name = EntranceState, .Clip = std::move(clip)});
    return controller;
}

} // namespace

Engine::Animator& DeckEntranceClip::EnsureAnimator() {
    if (_animator == nullptr) {
        // Built on the first call and shared from then on. This works because the clip keeps no
        // deck of its own: its setter gets the deck to scale as an argument.
        static const auto controller = EntranceController();
        _animator = &Owner().AddComponent<Engine::Animator>();
        _animator->SetController(controller);
        _events = _animator->AnimationEventRaised.Subscribe([this](const std::string& key) {
            // Read when the event fires, so the detector may be set or changed after the animator
            // exists.
            if (_detector != nullptr) {
                _detector->OnAnimEvent(key);
            }
        });
    }
    return *_animator;
}

void DeckEntranceClip::OnEnable() { EnsureAnimator().Play(EntranceState); }

} // namespace Utilities
