#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

class Texture;

// Shows a texture as it is, such as a camera's render texture.
class RawImage : public Graphic {
public:
    const Texture* GetTexture() const { return _texture; }
    // Not owned; must outlive the raw image.
    void SetTexture(const Texture* texture) { _texture = texture; }
    Vec4 UVRect{0.0f, 0.0f, 1.0f, 1.0f};

    void Populate(QuadBatch& batch, const UiDrawState& state) override;

private:
    const Texture* _texture = nullptr;
};

} // namespace Engine
