#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class GameObject;
}

namespace ThrowBulk {

// Walks the shredder through its stations: one station on, after each
// bundle it swallows, back to the first after the last.
class ShredderPositionController : public Engine::Component {
public:
    static constexpr float MoveSeconds = 2.0f;

    void SetLinks(Engine::GameObject* shredderModel, std::vector<Engine::Vec3> shredderPositions) {
        this->shredderModel = shredderModel;
        this->shredderPositions = std::move(shredderPositions);
    }
    void Init();
    void MoveNext();
    bool IsMoving() const;

    std::vector<Engine::Vec3> shredderPositions;
    Engine::GameObject* shredderModel = nullptr;
    int counter = 0;
};

} // namespace ThrowBulk
