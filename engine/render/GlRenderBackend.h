#pragma once

#include "engine/core/Result.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/RenderBackend.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <unordered_map>
#include <vector>

namespace Engine {

// The OpenGL ES 3.0 backend (functions through engine/platform/Gl.h). Needs a current
// GL context (the window's, or a hidden offscreen one) for its whole life.
// Meshes and textures are copied to the GPU on first use and again when
// their revision changes.
class GlRenderBackend final : public RenderBackend {
public:
    // Fails with a message naming what is missing when the current context
    // is not GL ES 3 capable, or the shaders do not build.
    static Result<std::unique_ptr<GlRenderBackend>> Create();
    ~GlRenderBackend() override;

    bool IsNull() const override { return false; }
    void BeginTarget(RenderTexture* target, int screenWidth, int screenHeight, const PixelRect& viewport) override;
    void Clear(bool color, bool depth, const Color& clearColor) override;
    void BeginPass(const PassState& pass) override;
    void BindMaterial(const Material& material) override;
    void UploadInstances(const std::vector<Instance>& instances) override;
    void DrawMesh(const Mesh& mesh, const Texture* texture, std::uint32_t first, std::uint32_t count) override;
    void DrawQuads(const QuadBatch& batch, const Mat4& projection, bool depthTest) override;
    bool ReadPixels(RenderTexture* target, int width, int height, std::vector<std::uint8_t>& rgba) override;
    void EndFrame() override;
    void Finish() override;

    int MaxTextureSize() const { return _maxTextureSize; }
    // Meshes and plain textures not drawn for this many frames give their
    // GPU copies back (they are uploaded again if drawn later), so objects
    // made and dropped level after level do not pile up on the GPU. Render
    // textures keep theirs: their pixels exist only there.
    static constexpr std::uint64_t EvictAfterFrames = 600;
    std::size_t CachedMeshCount() const { return _meshes.size(); }
    std::size_t CachedTextureCount() const { return _textures.size(); }

private:
    struct GpuMesh {
        std::uint64_t Serial = 0;
        std::uint32_t Revision = 0;
        unsigned Vao = 0, Vbo = 0, Ibo = 0;
        int IndexCount = 0;
        std::uint64_t LastUsed = 0;
    };
    struct GpuTexture {
        std::uint64_t Serial = 0;
        std::uint32_t Revision = 0;
        unsigned Id = 0, Framebuffer = 0, Depth = 0;
        bool RenderTarget = false;
        std::uint64_t LastUsed = 0;
    };
    struct MeshProgram {
        unsigned Id = 0;
        int ViewProjection = -1, Texture = -1;
        int LightDirection = -1, LightColor = -1, Ambient = -1, CameraPosition = -1;
        int RimColor = -1, RimPower = -1;
        // The material bind whose rim this program holds.
        std::uint64_t MaterialSerial = 0;
    };
    // What the bound material asks of the program chosen at each draw.
    struct BoundMaterial {
        bool Lit = false;
        bool Rim = false;
        Vec3 RimColor{0.0f};
        float RimPower = 1.0f;
        std::uint64_t Serial = 0;
    };
    struct QuadProgram {
        unsigned Id = 0;
        int Projection = -1, Texture = -1;
    };

    GlRenderBackend() = default;
    Status Init();
    const GpuMesh& Upload(const Mesh& mesh);
    GpuTexture& Upload(const Texture& texture);
    unsigned TextureId(const Texture* texture);
    void UseProgram(unsigned id);
    // A #define for each flag that is on.
    static std::string VariantDefines(std::initializer_list<std::pair<const char*, bool>> flags);
    static unsigned QuadVariant(QuadBatch::Shape shape, bool textured);

    // Indexed by the variant's flags; a rim only with the light.
    static constexpr unsigned MeshLit = 1, MeshTextured = 2, MeshRim = 4;
    std::array<MeshProgram, 8> _meshPrograms;
    // By QuadVariant: each run's shape, with or without a texture.
    std::array<QuadProgram, 6> _quadPrograms;
    BoundMaterial _material;
    unsigned _currentProgram = 0;
    unsigned _white = 0;
    unsigned _magenta = 0;
    unsigned _quadVao = 0, _quadVbo = 0, _quadIbo = 0;
    std::size_t _quadVboBytes = 0, _quadIboBytes = 0;
    unsigned _instanceVbo = 0;
    std::size_t _instanceBytes = 0;
    int _maxTextureSize = 2048;
    void Evict();

    PassState _pass;
    std::uint64_t _frame = 0;
    // The previous frame's end: each frame waits for it, so at most one
    // frame is queued behind the one being drawn (a software rasteriser
    // keeps every queued frame's binned triangles in memory).
    void* _previousFrameDone = nullptr;
    std::unordered_map<const Mesh*, GpuMesh> _meshes;
    std::unordered_map<const Texture*, GpuTexture> _textures;
    // Rows of a painted texture on their way to the GPU (see Upload).
    static constexpr std::size_t UploadBandBytes = 256 * 1024;
    std::vector<std::uint8_t> _uploadBand;
};

} // namespace Engine
