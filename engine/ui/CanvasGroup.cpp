/*
 * Folds the enabled groups from an object up to the root into one effect, computed on each call
 * with nothing cached. Alphas multiply, so 0.5 under 0.5 gives 0.25, while a single false settles
 * a flag.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace Engine {

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
    Effect effect;
    for (const GameObject* o = &object; o != nullptr; o = o->Parent()) {
        const CanvasGroup* group = o->GetComponent<CanvasGroup>();
        if (group == nullptr || !group->Enabled()) {
            continue;
        }
        effect.Alpha *= group->_alpha;
        effect.Interactable = effect.Interactable && group->_interactable;
        effect.BlocksRaycasts = effect.BlocksRaycasts && group->_blocksRaycasts;
        if (group->IgnoreParentGroups) {
            break;
        }
    }
    return effect;
}

} // namespace Engine
