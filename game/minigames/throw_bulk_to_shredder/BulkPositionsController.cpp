/*
 * Shows the row of bundles still to throw. SetBulks lines the row up and shows as many as asked;
 * MoveBulks hides the bundle at counter and slides the row on by one spacing.
 */
#include "game/minigames/throw_bulk_to_shredder/BulkPositionsController.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tweens/Easing.h"

#include <algorithm>

namespace ThrowBulk {

// Leaves counter alone; a fresh row also needs ResetCounter.
void BulkPositionsController::SetBulks(int count) {
    for (std::size_t i = 0; i < bulks.size(); ++i) {
        Engine::GameObject* bulk = bulks[i];
        // A slide still running would overwrite the position set below.
        Ctx().Tweens().CancelOwner(bulk->Id());
        Engine::Vec3 position = bulk->GetTransform().LocalPosition();
        // With a spacing of 0.5 the bundles stand at 0, -0.5, -1 and so on, so one slide of +0.5
        // brings the next to 0.
        position.x = -moveDistanceX * static_cast<float>(i);
        bulk->GetTransform().SetLocalPosition(position);
        bulk->SetActive(false);
    }
    // A negative count shows none, and one too large shows the whole row.
    const int shown = std::clamp(count, 0, static_cast<int>(bulks.size()));
    for (int i = 0; i < shown; ++i) {
        bulks[static_cast<std::size_t>(i)]->SetActive(true);
    }
}

void BulkPositionsController::DeactivateBulk() {
    if (counter >= 0 && counter < static_cast<int>(bulks.size())) {
        bulks[static_cast<std::size_t>(counter)]->SetActive(false);
        ++counter;
    }
}

void BulkPositionsController::MoveBulks() {
    DeactivateBulk();
    for (Engine::GameObject* bulk : bulks) {
        const float x = bulk->GetTransform().LocalPosition().x + moveDistanceX;
        Ctx().Tweens()
            .MoveLocalAxis(*bulk, Engine::TweenScheduler::Axis::X, x, SlideSeconds)
            .SetEase(Engine::Ease::OutQuint);
    }
}

int BulkPositionsController::ShownCount() const {
    return static_cast<int>(
        std::count_if(bulks.begin(), bulks.end(), [](const Engine::GameObject* b) { return b->ActiveSelf(); }));
}

} // namespace ThrowBulk
