#pragma once

#include "engine/app/FrameSystem.h"
#include "engine/core/Color.h"
#include "engine/core/Result.h"
#include "engine/render/BanknoteCache.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/RenderBackend.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class Camera;
class Canvas;
class Context;
class GameObject;
class Light;
class QuadSource;
class Renderer;

// Draws the scene each frame: every enabled camera in Depth order (into
// its render texture or its viewport of the screen), each with its clear
// mode and culling mask; opaque renderers grouped by material, texture and
// mesh, the groups nearest first (so hidden pixels fail the depth test
// before they are shaded), then transparent ones back to front; then the
// screen canvases by sort order.
// Lists are kept between frames, so a steady scene draws without
// allocating. With the null backend it only counts.
//
// A camera filming into a texture must have a lower Depth than the cameras
// that show that texture in the world; screen canvases come after every
// camera, so a raw image always shows this frame's picture.
class RenderSystem : public FrameSystem {
public:
    struct Stats {
        int Cameras = 0;
        int DrawCalls = 0;     // mesh calls plus quad runs
        int MeshDraws = 0;     // mesh copies drawn (several per instanced call)
        int MeshCalls = 0;
        int MaterialBinds = 0; // how often the material changed
        int QuadRuns = 0;
        int Culled = 0;        // renderers a camera's mask left out
        int Triangles = 0;
    };
    // What one camera drew, in order, for tests and tools.
    struct DrawRecord {
        const Camera* Through = nullptr;
        const Renderer* Drawn = nullptr;
    };

    RenderSystem(Context& context, std::unique_ptr<RenderBackend> backend);
    ~RenderSystem() override;

    RenderBackend& Backend() { return *_backend; }
    bool HasGpu() const { return !_backend->IsNull(); }
    FontLibrary& Fonts() { return _fonts; }
    // Banknote faces drawn once per run (their numerals use these fonts).
    Art::BanknoteCache& Banknotes() { return _banknotes; }
    const Stats& LastFrame() const { return _stats; }
    // Keeps the order of every draw of the next frames (off by default).
    void SetRecordDraws(bool record) { _recordDraws = record; }
    const std::vector<DrawRecord>& Records() const { return _records; }

    // Lit materials get this on top of the light.
    Color Ambient{0.42f, 0.45f, 0.5f, 1.0f};
    // The screen's colour when no camera clears it.
    Color Backdrop = Color::FromHex(0x1f7a4d);
    // A curved mesh small on screen is drawn through a coarser version of
    // itself that strays from its true outline by at most this many pixels.
    float LodTolerancePixels = 0.75f;

    // Not owned; remove it before it dies. Sources are asked in the order
    // they were added.
    void AddQuadSource(QuadSource& source);
    void RemoveQuadSource(QuadSource& source);

    // Off: frames are drawn only when Render or CaptureFrame is called.
    void SetAutoRender(bool autoRender) { _autoRender = autoRender; }
    void OnRender() override {
        if (_autoRender) {
            Render();
        }
    }
    // One whole frame to the screen (or into screenTarget instead).
    void Render(RenderTexture* screenTarget = nullptr);
    // Draws one camera now, into its target texture if it has one: for
    // pictures taken on demand. The camera need not be enabled.
    void RenderCamera(Camera& camera);
    // Draws the frame into an offscreen buffer of the screen's size and
    // returns its pixels, bottom row first. Fails without a GPU.
    Status CaptureFrame(std::vector<std::uint8_t>& rgba, int& width, int& height);
    // Copies a render texture's pixels back, bottom row first.
    Status ReadPixels(RenderTexture& texture, std::vector<std::uint8_t>& rgba);
    // CaptureFrame, written as a PNG.
    Status SaveScreenshot(const std::filesystem::path& path);

private:
    struct Item {
        const Renderer* Source = nullptr;
        const Material* Mat = nullptr;
        const Mesh* MeshData = nullptr;
        const Texture* Tex = nullptr;
        Mat4 Model{1.0f};
        Color Tint = Colors::White;
        float Depth = 0.0f; // along the camera's forward
        int Order = 0;      // scene order, the last tie-breaker
        // Of the items sharing this one's material, texture and mesh: the
        // nearest depth, and the first in scene order. Opaque groups are
        // drawn by these, never by where the heap happened to put a
        // material, so a frame does not depend on allocation (two surfaces
        // at one depth always draw in one order).
        float GroupDepth = 0.0f;
        int GroupKey = 0;
    };

    void CollectScene();
    bool FirstScreenCameraClearsAll() const;
    void CollectObject(GameObject& object);
    void DrawCamera(Camera& camera, RenderTexture* screenTarget);
    void DrawItems(const std::vector<Item>& items, std::uint32_t firstInstance);
    // The screen canvases of sort order above `above` and up to `upTo` (unset: no bound).
    void DrawCanvases(RenderTexture* screenTarget, std::optional<int> above, std::optional<int> upTo);
    RenderBackend::PassState PassFor(const Camera& camera) const;
    // The mesh to draw for this model matrix through the camera.
    const Mesh& ChooseLod(const Mesh& mesh, const Mat4& model, float depth, const Mat4& projection,
                          int viewportHeight) const;

    Context& _context;
    std::unique_ptr<RenderBackend> _backend;
    FontLibrary _fonts;
    Art::BanknoteCache _banknotes;
    Stats _stats;
    bool _recordDraws = false;
    bool _autoRender = true;
    std::vector<DrawRecord> _records;
    // Reused every frame.
    std::vector<Camera*> _cameras;
    std::vector<Camera*> _overlayCameras;
    std::vector<Renderer*> _renderers;
    std::vector<Canvas*> _canvases;
    Light* _light = nullptr;
    bool _hasWorldCanvas = false;
    std::vector<Item> _opaque;
    std::vector<Item> _transparent;
    std::vector<RenderBackend::Instance> _instances;
    QuadBatch _quads;
    QuadBatch _worldQuads;
    std::vector<QuadSource*> _quadSources;
    std::unique_ptr<RenderTexture> _capture;
    const Material* _boundMaterial = nullptr;
};

} // namespace Engine
