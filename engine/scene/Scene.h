#pragma once

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/LayerRegistry.h"
#include "engine/scene/Template.h"

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

class Context;

// The one scene of the game: owns the root objects, runs the component hooks
// in execution order and destroys objects at the end of the frame.
class Scene {
public:
    explicit Scene(Context& context);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Context& Ctx() const { return _context; }
    LayerRegistry& Layers() { return _layers; }

    // A new empty object under parent (nullptr: a root). The scene or the
    // parent owns it; the reference stays valid until it is destroyed.
    GameObject& CreateObject(std::string_view name, GameObject* parent = nullptr);
    // Builds a fresh copy of the template. Awake and OnEnable of all its
    // components run once the whole tree is built. Under a parent the
    // template's own placement is kept as local placement, unless keepWorld,
    // which keeps it as world placement.
    GameObject& Instantiate(const Template& source, GameObject* parent = nullptr, bool keepWorld = false);
    GameObject& Instantiate(const Template& source, const Vec3& position, const Quat& rotation,
                            GameObject* parent = nullptr);

    // Groups object creation so that Awake runs after the whole group is
    // built, the way a loaded scene or template wakes up. Nestable.
    void BeginBuild() { ++_buildDepth; }
    void EndBuild();
    bool IsBuilding() const { return _buildDepth > 0; }

    // Deferred: the object and its children go at the end of the frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void DestroyImmediate(GameObject& object);
    void DestroyAll();

    GameObject* FindObject(std::uint64_t id) const;
    Component* FindComponent(std::uint64_t id) const;
    // First root object of that name, or nullptr.
    GameObject* FindRoot(std::string_view name) const;
    // First active object of that name anywhere.
    GameObject* Find(std::string_view name) const;
    GameObject& FindOrCreateRoot(std::string_view name);
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return _roots; }
    template <typename T>
    std::vector<T*> FindComponentsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& root : _roots) {
            for (T* c : root->GetComponentsInChildren<T>(includeInactive)) {
                out.push_back(c);
            }
        }
        return out;
    }
    template <typename T>
    T* FindComponentOfType(bool includeInactive = false) const {
        for (const auto& root : _roots) {
            if (T* c = root->GetComponentInChildren<T>(includeInactive)) {
                return c;
            }
        }
        return nullptr;
    }
    int ObjectCount() const { return static_cast<int>(_objects.size()); }
    int ComponentCount() const { return static_cast<int>(_componentsById.size()); }
    // Goes up whenever a component leaves (before it is freed): while it
    // stays the same, pointers to components taken earlier are still good.
    std::uint64_t ComponentsRemoved() const { return _componentsRemoved; }

    // Frame loop phases.
    void RunStart();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void RunApplicationPause(bool paused);
    // While paused, hooks run only for components that run while paused.
    void SetPaused(bool paused) { _paused = paused; }
    bool IsPaused() const { return _paused; }
    void FlushDestroyed();

private:
    friend class GameObject;
    friend class Component;

    void Register(GameObject& object);
    void OnComponentAttached(Component& component);
    void OnActiveChanged(GameObject& object, bool wasActiveInHierarchy);
    void OnComponentEnabledChanged(Component& component);
    void WakeUp(Component& component);
    void Disable(Component& component);
    void MarkDestroying(GameObject& object);
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void ForgetComponent(Component& component);
    void MergeNewComponents();
    template <typename Fn>
    void ForEachRunnable(Fn&& fn);

    Context& _context;
    LayerRegistry _layers;
    std::vector<std::unique_ptr<GameObject>> _roots;
    std::unordered_map<std::uint64_t, GameObject*> _objects;
    std::unordered_map<std::uint64_t, Component*> _componentsById;
    std::uint64_t _componentsRemoved = 0;
    // Components in hook order; nullptr where one was removed mid-frame.
    std::vector<Component*> _ordered;
    std::vector<Component*> _newComponents;
    std::vector<Component*> _pendingWake;
    std::vector<std::uint64_t> _destroyQueue;
    std::vector<std::uint64_t> _componentDestroyQueue;
    std::uint64_t _nextId = 1;
    bool _paused = false;
    std::uint64_t _nextSequence = 1;
    int _buildDepth = 0;
    bool _orderedDirty = false;
};

template <typename T>
T* Handle<T>::Get() const {
    if (_scene == nullptr || _id == 0) {
        return nullptr;
    }
    if constexpr (std::is_same_v<T, GameObject>) {
        return _scene->FindObject(_id);
    } else {
        return dynamic_cast<T*>(_scene->FindComponent(_id));
    }
}

} // namespace Engine
