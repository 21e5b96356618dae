/*
 * Builds render textures behind a size check that runs before the constructor, so a refused size
 * returns its message and allocates nothing.
 */
#include "engine/render/RenderTexture.h"

namespace Engine {

Result<std::unique_ptr<RenderTexture>> RenderTexture::Create(int width, int height, DepthBuffer depth) {
    using R = Result<std::unique_ptr<RenderTexture>>;
    if (Status size = CheckSize(width, height); !size) {
        return R::Error(size.ErrorMessage());
    }
    return R::Ok(std::unique_ptr<RenderTexture>(new RenderTexture(width, height, depth)));
}

} // namespace Engine
