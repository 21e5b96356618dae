#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class GameObject;
}

namespace ThrowBulk {

// The row of bundles still to throw: the front one goes with each throw and
// the rest slide up by one place.
class BulkPositionsController : public Engine::Component {
public:
    static constexpr float SlideSeconds = 0.25f;

    void SetLinks(std::vector<Engine::GameObject*> bulks, float moveDistanceX) {
        this->bulks = std::move(bulks);
        this->moveDistanceX = moveDistanceX;
    }
    // Lines the whole row up again at once and shows the first count.
    void SetBulks(int count);
    void MoveBulks();
    void DeactivateBulk();
    void ResetCounter() { counter = 0; }
    int ShownCount() const;

    std::vector<Engine::GameObject*> bulks;
    int counter = 0;
    float moveDistanceX = 0.5f;
};

} // namespace ThrowBulk
