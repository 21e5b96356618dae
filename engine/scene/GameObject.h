#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

class Scene;

// A node of the scene: a transform, a place in the hierarchy, and the
// components it owns. Its parent (or the scene, for a root) owns it.
class GameObject {
public:
    GameObject(Scene& scene, std::uint64_t id, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string Name;
    std::string Tag = "Untagged";
    int Layer = 0;

    std::uint64_t Id() const { return _id; }
    Handle<GameObject> GetHandle() const;
    Scene& GetScene() const { return _scene; }
    // A new object under this one, at localPosition.
    GameObject& CreateChild(std::string_view name, const Vec3& localPosition = Vec3(0.0f));
    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    // True from Destroy until the object is gone at the end of the frame.
    bool IsDestroying() const { return _destroying; }
    bool CompareTag(std::string_view tag) const { return Tag == tag; }

    // Adds a component; its Awake and OnEnable run now if the object is
    // active (or when a template build finishes). The object owns it.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : _components) {
            if (auto* typed = dynamic_cast<T*>(c.get()); typed != nullptr && !c->_destroyed) {
                return typed;
            }
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : _components) {
            if (auto* typed = dynamic_cast<T*>(c.get()); typed != nullptr && !c->_destroyed) {
                out.push_back(typed);
            }
        }
        return out;
    }
    // Depth first, this object first. Inactive objects only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (const auto& child : _children) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o != nullptr; o = o->_parent) {
            if (T* found = o->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    GameObject* Parent() const { return _parent; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    GameObject* Child(int index) const;
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return _children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // Finds a descendant by a "/"-separated path of child names.
    GameObject* Find(std::string_view path) const;
    // First descendant of that name at any depth.
    GameObject* FindDeep(std::string_view name) const;
    bool IsChildOf(const GameObject& ancestor) const;
    // Moves this object under parent (nullptr: the scene root). With
    // keepWorld the world placement stays as it was.
    void SetParent(GameObject* parent, bool keepWorld = true);

private:
    friend class Scene;
    void Attach(std::unique_ptr<Component> component);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return;
        }
        for (const auto& c : _components) {
            if (auto* typed = dynamic_cast<T*>(c.get()); typed != nullptr && !c->_destroyed) {
                out.push_back(typed);
            }
        }
        for (const auto& child : _children) {
            child->CollectInChildren(out, includeInactive);
        }
    }

    Scene& _scene;
    std::uint64_t _id;
    Transform _transform;
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _destroying = false;
};

template <typename T>
T* Component::GetComponent() const {
    return _owner->GetComponent<T>();
}

} // namespace Engine
