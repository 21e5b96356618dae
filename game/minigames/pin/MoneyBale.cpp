/*
 * Carries a bale from held or free to arrived. Colour and freedom are set together: the two colour
 * methods store the flag, swap the material and then freeze or release the body, so the other
 * methods pick a colour rather than touch the renderer. Contacts pass green on or release a grey
 * bale, and the trigger handler ends the run by setting _arrived, which colour spreading and
 * IsFalling check as well. The links have to be set before Awake, which already applies a material
 * from them.
 */
#include "game/minigames/pin/MoneyBale.h"

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/pin/PinMiniGameManager.h"
#include "game/minigames/pin/PinShredder.h"
#include "game/minigames/pin/PinSuitcase.h"

#include <limits>

namespace PinMiniGame {

using Constraint = Engine::Rigidbody::Constraint;
using Haptic = Managers::VibrationManager::HapticTypes;

void MoneyBale::Awake() {
    _meshRenderer = Owner().GetComponentInChildren<Engine::MeshRenderer>(true);
    _rigidbody = GetComponent<Engine::Rigidbody>();
    if (_rigidbody != nullptr) {
        // A bale settles wherever it comes to lie (see FixedUpdate), and
        // stacked bales are solved firmly enough not to creep through each
        // other.
        _rigidbody->SetSleepThreshold(std::numeric_limits<float>::max());
        _rigidbody->SetSolverIterations(SolverIterations);
        _rigidbody->SetSolverVelocityIterations(SolverVelocityIterations);
    }
    // This has to follow the two lookups above: both colour methods skip a null renderer or body,
    // so an earlier call would leave the bale unpainted and unconstrained.
    if (ThisIsGrey) {
        ChangeThisColorGrey();
    } else {
        ChangeThisColorGreen();
    }
}

void MoneyBale::ChangeThisColorGrey() {
    ThisIsGrey = true;
    if (_meshRenderer != nullptr) {
        _meshRenderer->SetMaterial(_links.GreyMaterial);
    }
    AddConstraints();
}

void MoneyBale::ChangeThisColorGreen() {
    ThisIsGrey = false;
    if (_meshRenderer != nullptr) {
        _meshRenderer->SetMaterial(_links.GreenMaterial);
    }
    RemoveConstraints();
}

void MoneyBale::AddConstraints() {
    if (_rigidbody != nullptr) {
        _rigidbody->SetConstraints(Constraint::FreezeAll);
    }
}

void MoneyBale::RemoveConstraints() {
    if (_rigidbody != nullptr) {
        // Replaces FreezeAll as a whole: x, y and rotation become free while z stays locked.
        _rigidbody->SetConstraints(Constraint::FreezePositionZ);
        // A body that fell asleep while frozen would stay where it is after the constraints
        // change, so it is woken by hand.
        _rigidbody->WakeUp();
    }
}

void MoneyBale::FixedUpdate() {
    // With its threshold a bale falls asleep two seconds after it was last
    // woken, moving or not; one still on its way is kept awake, so only a
    // bale at rest settles and none hangs in the air after a long fall.
    if (IsFalling()) {
        _rigidbody->WakeUp();
    }
}

// FixedUpdate uses the body without its own null check because a true result here proves there is
// one. Speed counts in any direction, so a bale rolling sideways at 0.5 is falling, while one at
// exactly 0.1 is not.
bool MoneyBale::IsFalling() const {
    if (_arrived || _rigidbody == nullptr || !Owner().ActiveInHierarchy() || _rigidbody->IsSleeping() ||
        _rigidbody->Constraints() == static_cast<std::uint32_t>(Constraint::FreezeAll)) {
        return false;
    }
    return glm::length(_rigidbody->Velocity()) > FallingSpeed;
}

void MoneyBale::ScaleDownCollider() {
    if (_colliderScaledDown) {
        return;
    }
    _colliderScaledDown = true;
    if (auto* sphere = GetComponent<Engine::SphereCollider>()) {
        // A zero radius is no shape at all; the smallest usable one lets
        // the bale through the neck the same way.
        sphere->SetRadius(0.01f);
    }
}

// Green wins whichever of the two bales gets the callback. If both get it, the second call finds
// two green bales and changes nothing.
void MoneyBale::SpreadColour(const Engine::Collision& collision) {
    if (collision.OtherObject == nullptr || collision.OtherObject->Layer != Owner().Layer) {
        return;
    }
    auto* other = collision.OtherObject->GetComponent<MoneyBale>();
    if (other == nullptr || other->_arrived || _arrived) {
        return;
    }
    if (ThisIsGrey && !other->ThisIsGrey) {
        ChangeThisColorGreen();
    } else if (!ThisIsGrey && other->ThisIsGrey) {
        other->ChangeThisColorGreen();
    }
}

void MoneyBale::OnCollisionEnter(const Engine::Collision& collision) { SpreadColour(collision); }

// A bale that turns green while already touching a grey one gets no new enter event, so the colour
// travels through a resting pile by this call.
void MoneyBale::OnCollisionStay(const Engine::Collision& collision) { SpreadColour(collision); }

void MoneyBale::OnCollisionExit(const Engine::Collision& collision) {
    if (collision.OtherObject == nullptr) {
        return;
    }
    // Losing a pin frees the bale without recolouring it, so a grey bale can be falling and still
    // be grey.
    if (collision.OtherObject->Layer == _links.PinLayer) {
        RemoveConstraints();
        return;
    }
    auto* other = collision.OtherObject->GetComponent<MoneyBale>();
    // A grey neighbour moving away may have been the support, so a grey stack loosens bale by
    // bale.
    if (other != nullptr && ThisIsGrey && other->ThisIsGrey) {
        RemoveConstraints();
    }
}

void MoneyBale::OnTriggerEnter(Engine::Collider& other) {
    // Touching a second trigger after arrival must not report the bale twice, as the manager
    // counts arrivals.
    if (_arrived) {
        return;
    }
    const Engine::GameObject& place = other.Owner();
    PinMiniGameManager* manager = PinMiniGameManager::Instance();
    if (place.Layer == _links.SuitcaseLayer) {
        _arrived = true;
        // A grey bale here gets no burst and scores 0, yet is still reported as correctly placed.
        if (!ThisIsGrey) {
            if (auto* suitcase = place.GetComponent<PinSuitcase>()) {
                suitcase->OnObjectDrop(_meshRenderer != nullptr ? _meshRenderer->GetMaterial() : nullptr, true);
            }
        }
        Owner().SetActive(false);
        if (manager != nullptr) {
            manager->OnNewBaleDrops(true, ThisIsGrey ? 0 : PinMiniGameManager::BaleScore);
        }
        Managers::VibrationManager::Vibrate(ThisIsGrey ? Haptic::LightImpact : Haptic::Success, false);
    } else if (place.Layer == _links.ShredderLayer) {
        _arrived = true;
        if (auto* shredder = place.GetComponent<PinShredder>()) {
            shredder->OnObjectDrop(_meshRenderer != nullptr ? _meshRenderer->GetMaterial() : nullptr);
        }
        Owner().SetActive(false);
        if (manager != nullptr) {
            // Only a green bale is a wrong arrival here. The first such report makes the manager
            // offer a second chance; after that it counts them as correct.
            manager->OnNewBaleDrops(ThisIsGrey, 0);
        }
        Managers::VibrationManager::Vibrate(ThisIsGrey ? Haptic::LightImpact : Haptic::Warning, false);
    }
}

} // namespace PinMiniGame
