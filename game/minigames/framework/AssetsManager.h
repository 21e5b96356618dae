#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Managers {

// Holds the two material pools money items are dressed from (by material
// name until the renderer's materials are in), and owns the haptics
// manager's looping tweens so they live as long as the scene.
class AssetsManager : public Engine::Component {
public:
    ~AssetsManager() override;

    void SetMaterials(std::vector<std::string> doodleMaterials, std::vector<std::string> fakeUVMaterials);
    void Initialize();

    static std::vector<std::string> DoodleMaterials();
    static std::vector<std::string> FakeUVMaterials();
    // One uniformly random material of the pool, left in it; empty (with the
    // pick's error logged) when the pool is empty.
    static std::string GetRandomDoodleMaterial();
    static std::string GetRandomFakeUVMaterial();
    static Engine::GameObject* OwnerObject();
    static AssetsManager* Instance() { return _instance; }

private:
    static inline AssetsManager* _instance = nullptr;
    std::vector<std::string> _doodleMaterials;
    std::vector<std::string> _fakeUVMaterials;
};

} // namespace Managers
