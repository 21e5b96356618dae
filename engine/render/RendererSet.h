#pragma once

#include "engine/render/Renderer.h"

#include <utility>
#include <vector>

namespace Engine {

class Material;

// Renderers that wear one material together (the notes shown on a stack,
// the bits of an effect). Links only: each renderer belongs to its object
// and must outlive the set; a missing one is passed over.
class RendererSet {
public:
    RendererSet() = default;
    explicit RendererSet(std::vector<Renderer*> renderers) : _renderers(std::move(renderers)) {}

    // Every renderer draws with material from now on (not owned; it must
    // outlive the renderers).
    void SetMaterial(const Material* material) const {
        for (Renderer* renderer : _renderers) {
            if (renderer != nullptr) {
                renderer->SetMaterial(material);
            }
        }
    }

private:
    std::vector<Renderer*> _renderers;
};

} // namespace Engine
