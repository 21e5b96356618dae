/*
 * Fires the linked animator's "Shred" trigger, or does nothing when no animator is linked.
 */
#include "game/minigames/throw_bulk_to_shredder/ShredTrigger.h"

#include "engine/animation/Animator.h"

namespace ThrowBulk {

void ShredTrigger::ShredAnim() {
    if (animator != nullptr) {
        animator->SetTrigger("Shred");
    }
}

} // namespace ThrowBulk
