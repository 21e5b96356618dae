/*
 * Serves the material pools through static calls that reach the one component registered by
 * Initialize. Until that runs, or once that component is destroyed, they return empty results or
 * null instead of failing.
 */
#include "game/minigames/framework/AssetsManager.h"

#include "engine/app/Context.h"
#include "game/minigames/framework/Extensions.h"

namespace Managers {

AssetsManager::~AssetsManager() {
    // Only the registered manager clears the pointer: when a second one has taken over through
    // Initialize, destroying the first leaves it in place.
    if (_instance == this) {
        _instance = nullptr;
    }
}

void AssetsManager::SetMaterials(std::vector<std::string> doodleMaterials, std::vector<std::string> fakeUVMaterials) {
    _doodleMaterials = std::move(doodleMaterials);
    _fakeUVMaterials = std::move(fakeUVMaterials);
}

void AssetsManager::Initialize() { _instance = this; }

// The pool is returned as a copy, so changing it leaves the manager's own untouched.
std::vector<std::string> AssetsManager::DoodleMaterials() {
    return _instance != nullptr ? _instance->_doodleMaterials : std::vector<std::string>{};
}

std::vector<std::string> AssetsManager::FakeUVMaterials() {
    return _instance != nullptr ? _instance->_fakeUVMaterials : std::vector<std::string>{};
}

std::string AssetsManager::GetRandomDoodleMaterial() {
    if (_instance == nullptr) {
        return {};
    }
    return Utilities::Extensions::PickRandom(_instance->_doodleMaterials, false, _instance->Ctx().GetRandom(),
                                             _instance->Ctx().GetLog());
}

std::string AssetsManager::GetRandomFakeUVMaterial() {
    if (_instance == nullptr) {
        return {};
    }
    return Utilities::Extensions::PickRandom(_instance->_fakeUVMaterials, false, _instance->Ctx().GetRandom(),
                                             _instance->Ctx().GetLog());
}

Engine::GameObject* AssetsManager::OwnerObject() { return _instance != nullptr ? &_instance->Owner() : nullptr; }

} // namespace Managers
