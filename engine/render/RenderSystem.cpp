/*
 * Turns the scene into backend calls: a walk over the game objects gathers cameras, renderers,
 * canvases and a light, and each camera then draws sorted meshes followed by world-space quads.
 * Render runs the whole frame in a fixed sequence of ordinary cameras, then screen canvases
 * interleaved with the overlay cameras, then the end of the frame. The gathered lists hold raw
 * pointers and are rebuilt by CollectScene, so drawing must follow a fresh collection, with no
 * scene object destroyed in between. Lists, instances and quad batches are members that get
 * cleared rather than recreated, so their memory is reused. Capturing a frame is the same Render
 * pointed at an offscreen target.
 */
#include "engine/render/RenderSystem.h"

#include "engine/app/Context.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PngWriter.h"
#include "engine/render/QuadSource.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/NullRenderBackend.h"

#include <algorithm>
#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

// Stable and allocation-free (std::stable_sort may take a buffer every
// frame); the lists it sorts are a handful of cameras or canvases.
template <typename T, typename Less>
void InsertionSort(std::vector<T>& items, Less less) {
    for (std::size_t i = 1; i < items.size(); ++i) {
        T item = items[i];
        std::size_t j = i;
        // Only a strictly smaller item moves left, so equal ones never pass each other. The j > 0
        // test must come first, because j is unsigned and j - 1 would wrap at the front.
        while (j > 0 && less(item, items[j - 1])) {
            items[j] = items[j - 1];
            --j;
        }
        items[j] = item;
    }
}

} // namespace

// A null backend argument is replaced by NullRenderBackend, so the methods here can use _backend
// without checking it. The reserved sizes are starting capacities, not limits.
RenderSystem::RenderSystem(Context& context, std::unique_ptr<RenderBackend> backend)
    : _context(context), _backend(backend ? std::move(backend) : std::make_unique<NullRenderBackend>()),
      _fonts(context.GetLog()) {
    _quads.Reserve(1024);
    _instances.reserve(256);
    _worldQuads.Reserve(2048);
}

RenderSystem::~RenderSystem() = default;

// Keeps the address only, so a source must be removed before it is destroyed. Adding one twice has
// no effect; otherwise its quads would be appended twice per camera. Sources are asked in the
// order they were added.
void RenderSystem::AddQuadSource(QuadSource& source) {
    if (std::find(_quadSources.begin(), _quadSources.end(), &source) == _quadSources.end()) {
        _quadSources.push_back(&source);
    }
}

// Removing a source that was never added does nothing, and the others keep their order.
void RenderSystem::RemoveQuadSource(QuadSource& source) {
    _quadSources.erase(std::remove(_quadSources.begin(), _quadSources.end(), &source), _quadSources.end());
}

// Walks depth first, an object's own components before its children. An inactive or dying object
// returns at once, which hides its whole subtree as well. This order is the scene order that later
// sorts fall back on for ties.
void RenderSystem::CollectObject(GameObject& object) {
    if (!object.ActiveSelf() || object.IsDestroying()) {
        return;
    }
    for (const auto& component : object.Components()) {
        Component* c = component.get();
        if (!c->Enabled()) {
            continue;
        }
        if (auto* renderer = dynamic_cast<Renderer*>(c)) {
            _renderers.push_back(renderer);
        } else if (auto* camera = dynamic_cast<Camera*>(c)) {
            _cameras.push_back(camera);
        } else if (auto* canvas = dynamic_cast<Canvas*>(c)) {
            // The light is the first enabled one met in the walk; later lights are ignored.
            _canvases.push_back(canvas);
        } else if (auto* light = dynamic_cast<Light*>(c); light != nullptr && _light == nullptr) {
            _light = light;
        }
    }
    for (const auto& child : object.Children()) {
        CollectObject(*child);
    }
}

// Must run before DrawCamera or DrawCanvases, which read these lists. _light has to be reset too,
// since CollectObject only fills it while it is null and would otherwise keep last frame's
// pointer.
void RenderSystem::CollectScene() {
    _cameras.clear();
    _renderers.clear();
    _canvases.clear();
    _light = nullptr;
    for (const auto& root : _context.GetScene().Roots()) {
        CollectObject(*root);
    }
    // Stable, so cameras of equal depth keep their scene order.
    InsertionSort(_cameras, [](const Camera* a, const Camera* b) { return a->Depth < b->Depth; });
    InsertionSort(_canvases, [](const Canvas* a, const Canvas* b) { return a->SortOrder < b->SortOrder; });
    // Lets DrawCamera skip the quad pass when there is neither a world canvas nor a quad source.
    _hasWorldCanvas = std::any_of(_canvases.begin(), _canvases.end(), [](const Canvas* c) { return c->IsWorldSpace(); });
}

// A null screenTarget means the real screen; CaptureFrame passes its own texture instead.
// Statistics and draw records start afresh here, so they describe the latest Render plus any
// RenderCamera calls after it.
void RenderSystem::Render(RenderTexture* screenTarget) {
    _stats = Stats{};
    _records.clear();
    CollectScene();
    const int width = _context.ScreenWidth();
    const int height = _context.ScreenHeight();
    // Whatever no camera covers shows the backdrop; when the first camera
    // on the screen covers all of it and clears it anyway, once is enough.
    _backend->BeginTarget(screenTarget, width, height, RenderBackend::PixelRect{0, 0, width, height});
    if (!FirstScreenCameraClearsAll()) {
        _backend->Clear(true, true, Backdrop);
    }
    _overlayCameras.clear();
    for (Camera* camera : _cameras) {
        // A camera with its own texture is drawn in this first pass even if it has an
        // OverCanvasOrder, so its texture is ready before the canvases are drawn.
        if (camera->OverCanvasOrder && camera->TargetTexture == nullptr) {
            _overlayCameras.push_back(camera);
        } else {
            DrawCamera(*camera, screenTarget);
        }
    }
    // Canvases up to each overlay camera's order, that camera, and so on.
    InsertionSort(_overlayCameras, [](const Camera* a, const Camera* b) { return *a->OverCanvasOrder < *b->OverCanvasOrder; });
    // Empty until the first overlay camera, meaning no lower bound. With canvases at orders 0, 5
    // and 10 and one overlay camera at 5, the first call draws 0 and 5, then the camera draws, and
    // the last call draws 10. A second camera at 5 would get the empty range above 5 up to 5, so
    // no canvas is drawn twice.
    std::optional<int> drawnUpTo;
    for (Camera* camera : _overlayCameras) {
        DrawCanvases(screenTarget, drawnUpTo, *camera->OverCanvasOrder);
        drawnUpTo = *camera->OverCanvasOrder;
        DrawCamera(*camera, screenTarget);
    }
    DrawCanvases(screenTarget, drawnUpTo, std::nullopt);
    _backend->EndFrame();
}

// Relies on _cameras being sorted by depth already. Only the first camera that draws to the screen
// ahead of the UI decides the answer: the loop returns on reaching it, even if a later one would
// clear everything.
bool RenderSystem::FirstScreenCameraClearsAll() const {
    for (const Camera* camera : _cameras) {
        if (camera->TargetTexture != nullptr || camera->OverCanvasOrder) {
            continue; // draws into its own texture, or last, over the UI
        }
        const Camera::ViewportRect& r = camera->Viewport;
        const bool whole = r.X <= 0.0f && r.Y <= 0.0f && r.X + r.Width >= 1.0f && r.Y + r.Height >= 1.0f;
        // DepthOnly and Nothing leave the old colours in place, so they need the backdrop clear
        // even when the viewport covers the whole screen.
        return whole && (camera->Clear == Camera::ClearMode::SolidColor || camera->Clear == Camera::ClearMode::Skybox);
    }
    return false;
}

// Draws one camera outside the normal frame, into its own texture or, without one, the screen.
// Canvases in screen space are not drawn, and the statistics are added to rather than reset.
void RenderSystem::RenderCamera(Camera& camera) {
    CollectScene();
    DrawCamera(camera, nullptr);
    _backend->EndFrame();
}

// Intensity scales the light's colour channels but not its alpha, which stays 1. Without a light
// in the scene, a dim grey one slanting downwards stands in, so meshes are not left with ambient
// light alone.
RenderBackend::PassState RenderSystem::PassFor(const Camera& camera) const {
    RenderBackend::PassState pass;
    pass.View = camera.ViewMatrix();
    pass.Projection = camera.ProjectionMatrix();
    pass.CameraPosition = camera.GetTransform().Position();
    pass.Ambient = Ambient;
    if (_light != nullptr) {
        pass.LightDirection = _light->GetTransform().Forward();
        const float k = _light->Intensity;
        pass.LightColor = Color{_light->LightColor.R * k, _light->LightColor.G * k, _light->LightColor.B * k, 1.0f};
    } else {
        pass.LightDirection = glm::normalize(Vec3(0.3f, -1.0f, 0.5f));
        pass.LightColor = Color{0.6f, 0.6f, 0.6f, 1.0f};
    }
    return pass;
}

// Estimates how many pixels one mesh unit covers and lets the mesh pick a level within
// LodTolerancePixels. For example, scale 2, projection[1][1] of 1.5 and a viewport 1000 high give
// 1500; at depth 12 with bounding radius 1 the nearest point is 12 - 2 = 10 away, leaving 150
// pixels per unit.
const Mesh& RenderSystem::ChooseLod(const Mesh& mesh, const Mat4& model, float depth, const Mat4& projection,
                                    int viewportHeight) const {
    if (!mesh.HasLods()) {
        return mesh;
    }
    // The longest axis column is the largest scale, so a stretched mesh is judged by the axis that
    // magnifies it most.
    const float scale = std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
    float pixelsPerUnit = scale * projection[1][1] * static_cast<float>(viewportHeight) * 0.5f;
    // A perspective matrix has 0 in this corner and an orthographic one has 1. Orthographic size
    // does not depend on distance, so the division below is skipped.
    const bool perspective = projection[3][3] == 0.0f;
    if (perspective) {
        // At the mesh's nearest possible point; up close, the full mesh.
        const float nearest = depth - scale * mesh.BoundingRadius();
        // The camera is inside or almost touching the bounding sphere, where dividing by the
        // distance would give a huge or negative size.
        if (nearest <= 1e-3f) {
            return mesh;
        }
        pixelsPerUnit /= nearest;
    }
    return mesh.ForScreenSize(std::abs(pixelsPerUnit), LodTolerancePixels);
}

// Draws one camera from the lists CollectScene filled: clear, sorted opaque meshes, transparent
// meshes, then world quads. The quads come last because they are tested against the depth the
// meshes have written.
void RenderSystem::DrawCamera(Camera& camera, RenderTexture* screenTarget) {
    RenderTexture* target = camera.TargetTexture != nullptr ? camera.TargetTexture : screenTarget;
    int targetWidth = _context.ScreenWidth();
    int targetHeight = _context.ScreenHeight();
    RenderBackend::PixelRect viewport{0, 0, targetWidth, targetHeight};
    if (camera.TargetTexture != nullptr) {
        targetWidth = camera.TargetTexture->Width();
        targetHeight = camera.TargetTexture->Height();
        // The camera's projection must match the texture it draws into.
        camera.TargetWidth = targetWidth;
        // Both sizes must be set before the projection is read, here and in PassFor.
        camera.TargetHeight = targetHeight;
        viewport = RenderBackend::PixelRect{0, 0, targetWidth, targetHeight};
    } else {
        const Camera::ViewportRect& r = camera.Viewport;
        // Viewport fractions become pixels, rounded to nearest by the added half: 0.3 of a width
        // of 1279 is 383.7, which becomes 384.
        viewport = RenderBackend::PixelRect{static_cast<int>(r.X * static_cast<float>(targetWidth) + 0.5f),
                                            static_cast<int>(r.Y * static_cast<float>(targetHeight) + 0.5f),
                                            static_cast<int>(r.Width * static_cast<float>(targetWidth) + 0.5f),
                                            static_cast<int>(r.Height * static_cast<float>(targetHeight) + 0.5f)};
    }
    // An empty viewport returns before anything is bound, cleared or counted.
    if (viewport.Width <= 0 || viewport.Height <= 0) {
        return;
    }
    ++_stats.Cameras;
    _backend->BeginTarget(target, targetWidth, targetHeight, viewport);
    switch (camera.Clear) {
    case Camera::ClearMode::Skybox:
    case Camera::ClearMode::SolidColor: _backend->Clear(true, true, camera.Background); break;
    case Camera::ClearMode::DepthOnly: _backend->Clear(false, true, camera.Background); break;
    case Camera::ClearMode::Nothing: break;
    }
    _backend->BeginPass(PassFor(camera));
    // Forgets the previous camera's material, so the first mesh of this pass binds its own again.
    _boundMaterial = nullptr;

    const Mat4 view = camera.ViewMatrix();
    const Mat4 projection = camera.ProjectionMatrix();
    _opaque.clear();
    _transparent.clear();
    for (const Renderer* renderer : _renderers) {
        const Material* material = renderer->GetMaterial();
        const Mesh* mesh = renderer->DrawnMesh();
        if (material == nullptr || mesh == nullptr || mesh->Indices.empty()) {
            continue;
        }
        if (!camera.Sees(renderer->Owner().Layer)) {
            ++_stats.Culled;
            continue;
        }
        Item item;
        item.Source = renderer;
        item.Mat = material;
        item.Tex = renderer->InstanceTexture();
        item.Model = renderer->GetTransform().LocalToWorldMatrix();
        item.Tint = renderer->InstanceColor();
        // View-space distance of the object's origin, growing away from the camera. The sorts use
        // this one point, not the mesh's extent.
        item.Depth = (view * Vec4(Vec3(item.Model[3]), 1.0f)).z;
        item.MeshData = &ChooseLod(*mesh, item.Model, item.Depth, projection, viewport.Height);
        // A running number over both lists, so it is unique within the pass. As the last tie-break
        // it makes the std::sort results repeatable, since std::sort is not stable.
        item.Order = static_cast<int>(_opaque.size() + _transparent.size());
        (material->IsTransparent() || item.Tint.A < 1.0f ? _transparent : _opaque).push_back(item);
    }
    // Opaque: grouped by material, texture and mesh, so state changes are
    // few; the groups, and the copies inside each, near to far, so the depth
    // test spares the rasteriser what is hidden; groups at one depth in scene
    // order. Transparent: far to near, then by sorting order.
    std::sort(_opaque.begin(), _opaque.end(), [](const Item& a, const Item& b) {
        // Only gathers each group together; the groups' order comes below.
        if (a.Mat != b.Mat) {
            // std::less gives a consistent order for pointers to unrelated objects, which the
            // plain < operator does not promise.
            return std::less<const Material*>()(a.Mat, b.Mat);
        }
        if (a.Tex != b.Tex) {
            return std::less<const Texture*>()(a.Tex, b.Tex);
        }
        if (a.MeshData != b.MeshData) {
            return std::less<const Mesh*>()(a.MeshData, b.MeshData);
        }
        return a.Order < b.Order;
    });
    // Finds each run of equal material, texture and mesh, and stamps its members with the nearest
    // depth. A group with copies at depths 8 and 3 gets 3, so all of it draws before a group at 5,
    // including the copy at 8.
    for (std::size_t begin = 0; begin < _opaque.size();) {
        std::size_t end = begin;
        float nearest = _opaque[begin].Depth;
        while (end < _opaque.size() && _opaque[end].Mat == _opaque[begin].Mat &&
               _opaque[end].Tex == _opaque[begin].Tex && _opaque[end].MeshData == _opaque[begin].MeshData) {
            nearest = std::min(nearest, _opaque[end].Depth);
            ++end;
        }
        for (std::size_t i = begin; i < end; ++i) {
            _opaque[i].GroupDepth = nearest;
            _opaque[i].GroupKey = _opaque[begin].Order; // the group's first in scene order
        }
        begin = end;
    }
    std::sort(_opaque.begin(), _opaque.end(), [](const Item& a, const Item& b) {
        if (a.GroupDepth != b.GroupDepth) {
            return a.GroupDepth < b.GroupDepth;
        }
        // The key differs between groups, so two groups at the same depth cannot interleave and
        // break up their instanced calls.
        if (a.GroupKey != b.GroupKey) {
            return a.GroupKey < b.GroupKey;
        }
        if (a.Depth != b.Depth) {
            return a.Depth < b.Depth;
        }
        return a.Order < b.Order;
    });
    std::sort(_transparent.begin(), _transparent.end(), [](const Item& a, const Item& b) {
        if (a.Depth != b.Depth) {
            return a.Depth > b.Depth;
        }
        if (a.Source->SortingOrder != b.Source->SortingOrder) {
            return a.Source->SortingOrder < b.Source->SortingOrder;
        }
        return a.Order < b.Order;
    });
    // The upload holds the opaque items first and the transparent ones after, in sorted order.
    // DrawItems addresses instances by position, so with 5 opaque items the transparent ones start
    // at instance 5. Sorting either list after this point would pair meshes with the wrong
    // matrices.
    _instances.clear();
    for (const Item& item : _opaque) {
        _instances.push_back(RenderBackend::Instance{item.Model, item.Tint});
    }
    for (const Item& item : _transparent) {
        _instances.push_back(RenderBackend::Instance{item.Model, item.Tint});
    }
    if (!_instances.empty()) {
        _backend->UploadInstances(_instances);
    }
    DrawItems(_opaque, 0);
    DrawItems(_transparent, static_cast<std::uint32_t>(_opaque.size()));
    if (!_quadSources.empty() || _hasWorldCanvas) {
        _worldQuads.Clear();
        // World canvases go in before the sources' quads, and the batch keeps that order; these
        // quads are not sorted by depth here.
        for (Canvas* canvas : _canvases) {
            if (canvas->IsWorldSpace() && camera.Sees(canvas->Owner().Layer)) {
                canvas->BuildQuads(_worldQuads, _fonts);
            }
        }
        for (QuadSource* source : _quadSources) {
            source->AppendWorldQuads(camera, _worldQuads);
        }
        if (!_worldQuads.IsEmpty()) {
            _backend->DrawQuads(_worldQuads, camera.ViewProjection(), true);
            _boundMaterial = nullptr; // the quad pass changes the GL state
            _stats.QuadRuns += static_cast<int>(_worldQuads.Runs().size());
            _stats.DrawCalls += static_cast<int>(_worldQuads.Runs().size());
        }
    }
    if (_recordDraws) {
        for (const Item& item : _opaque) {
            _records.push_back(DrawRecord{&camera, item.Source});
        }
        for (const Item& item : _transparent) {
            _records.push_back(DrawRecord{&camera, item.Source});
        }
    }
}

// firstInstance is where this list begins in the uploaded instances. Items A A B A make three
// calls, because only neighbours are merged.
void RenderSystem::DrawItems(const std::vector<Item>& items, std::uint32_t firstInstance) {
    std::size_t i = 0;
    while (i < items.size()) {
        const Item& item = items[i];
        // Neighbours sharing mesh, material and texture go in one call;
        // transparent ones only when already next to each other in depth
        // order, so the order stays back to front.
        std::size_t end = i + 1;
        while (end < items.size() && items[end].Mat == item.Mat && items[end].MeshData == item.MeshData &&
               items[end].Tex == item.Tex) {
            ++end;
        }
        if (item.Mat != _boundMaterial) {
            _backend->BindMaterial(*item.Mat);
            _boundMaterial = item.Mat;
            ++_stats.MaterialBinds;
        }
        const auto count = static_cast<std::uint32_t>(end - i);
        _backend->DrawMesh(*item.MeshData, item.Tex, firstInstance + static_cast<std::uint32_t>(i), count);
        ++_stats.MeshCalls;
        ++_stats.DrawCalls;
        // MeshCalls counts calls while MeshDraws counts copies: three copies of a 12-triangle mesh
        // add 1 call, 3 draws and 36 triangles.
        _stats.MeshDraws += static_cast<int>(count);
        _stats.Triangles += item.MeshData->TriangleCount() * static_cast<int>(count);
        i = end;
    }
}

// Draws the screen canvases with an order greater than above and at most upTo; an empty bound is
// open on that side. Quads are gathered first, so a range that yields none costs no backend call.
void RenderSystem::DrawCanvases(RenderTexture* screenTarget, std::optional<int> above, std::optional<int> upTo) {
    if (_canvases.empty()) {
        return;
    }
    const int width = _context.ScreenWidth();
    const int height = _context.ScreenHeight();
    _quads.Clear();
    for (Canvas* canvas : _canvases) {
        if (canvas->IsWorldSpace() || (above && canvas->SortOrder <= *above) || (upTo && canvas->SortOrder > *upTo)) {
            continue;
        }
        canvas->BuildQuads(_quads, _fonts);
    }
    if (_quads.IsEmpty()) {
        return;
    }
    // The target is bound again because the camera drawn before may have left its own texture or a
    // smaller viewport in place.
    _backend->BeginTarget(screenTarget, width, height, RenderBackend::PixelRect{0, 0, width, height});
    // One unit is one pixel, with the origin at the bottom left and y upwards.
    const Mat4 projection = glm::orthoLH_NO(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f);
    _backend->DrawQuads(_quads, projection, false);
    _stats.QuadRuns += static_cast<int>(_quads.Runs().size());
    _stats.DrawCalls += static_cast<int>(_quads.Runs().size());
}

// Renders a complete extra frame offscreen, which also replaces the statistics and draw records.
// The capture texture is kept between calls and recreated only when the screen size changes. Width
// and height are already written if a later step fails, so callers should rely on the returned
// status.
Status RenderSystem::CaptureFrame(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    if (!HasGpu()) {
        return Status::Error("no GPU renderer (the null backend draws nothing)");
    }
    width = _context.ScreenWidth();
    height = _context.ScreenHeight();
    if (!_capture || _capture->Width() != width || _capture->Height() != height) {
        auto created = RenderTexture::Create(width, height, RenderTexture::DepthBuffer::Depth24);
        if (!created) {
            return Status::Error(fmt::format("screen capture: {}", created.ErrorMessage()));
        }
        _capture = std::move(created).Value();
    }
    Render(_capture.get());
    if (!_backend->ReadPixels(_capture.get(), width, height, rgba)) {
        return Status::Error("screen capture: the pixels could not be read back");
    }
    return OkStatus();
}

// Reads what the texture holds now, without rendering anything first.
Status RenderSystem::ReadPixels(RenderTexture& texture, std::vector<std::uint8_t>& rgba) {
    if (!HasGpu()) {
        return Status::Error("no GPU renderer (the null backend draws nothing)");
    }
    if (!_backend->ReadPixels(&texture, texture.Width(), texture.Height(), rgba)) {
        return Status::Error("render texture: the pixels could not be read back");
    }
    return OkStatus();
}

// Needs a GPU backend, as CaptureFrame does; its error is passed on before any file is written.
Status RenderSystem::SaveScreenshot(const std::filesystem::path& path) {
    std::vector<std::uint8_t> rgba;
    int width = 0;
    int height = 0;
    if (Status captured = CaptureFrame(rgba, width, height); !captured) {
        return captured;
    }
    return WritePng(path, rgba, width, height);
}

} // namespace Engine
