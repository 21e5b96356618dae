/*
 * Keeps the object tree: lookup by name or path, sibling order, reparenting and the active state.
 * Each object sits in exactly one owning list, its parent's _children or the scene's _roots, so
 * moving it means handing its unique_ptr from one list to another. Changes that affect components
 * are reported to the scene, which runs the hooks.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Scene.h"

#include <algorithm>

namespace Engine {

GameObject& GameObject::CreateChild(std::string_view name, const Vec3& localPosition) {
    GameObject& child = _scene.CreateObject(name, this);
    child.GetTransform().SetLocalPosition(localPosition);
    return child;
}

GameObject::GameObject(Scene& scene, std::uint64_t id, std::string name)
    : Name(std::move(name)), _scene(scene), _id(id), _transform(*this) {}

// Children and components go with their owner; the scene has already run
// their OnDestroy hooks and forgotten them.
GameObject::~GameObject() = default;

Handle<GameObject> GameObject::GetHandle() const { return Handle<GameObject>(&_scene, _id); }

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o != nullptr; o = o->_parent) {
        if (!o->_activeSelf) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    // Has to be read before the flag changes, as the scene compares old and new state. Under an
    // inactive parent both are false, and no hook runs.
    const bool was = ActiveInHierarchy();
    _activeSelf = active;
    _scene.OnActiveChanged(*this, was);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // The owner is set and the component stored before the scene hears of it, because the scene
    // may run Awake at once, and Awake can already use Owner() and GetComponent().
    component->_owner = this;
    Component& ref = *component;
    _components.push_back(std::move(component));
    _scene.OnComponentAttached(ref);
}

GameObject* GameObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? _children[static_cast<std::size_t>(index)].get() : nullptr;
}

int GameObject::SiblingIndex() const {
    const auto& siblings = _parent != nullptr ? _parent->_children : _scene._roots;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = _parent != nullptr ? _parent->_children : _scene._roots;
    const int current = SiblingIndex();
    if (current < 0) {
        return;
    }
    // The index is the final position, counted after the object has been taken out. With A B C D,
    // moving A to 2 leaves B C D and then gives B C A D; an index of 99 becomes 3, the end.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    auto self = std::move(siblings[static_cast<std::size_t>(current)]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + index, std::move(self));
}

// Takes one path segment per round and goes into the first direct child of that name, active or
// not. It doesn't go back: if two children are called "A" and only the second holds "B", "A/B"
// gives nullptr. An empty path also gives nullptr, not this object.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty() && node != nullptr) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : node->_children) {
            if (child->Name == name) {
                next = child.get();
                break;
            }
        }
        node = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(node == this ? nullptr : node);
}

// Goes down each branch fully before the next one, so a deep match under the first child wins over
// a second child that has the name itself.
GameObject* GameObject::FindDeep(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->Name == name) {
            return child.get();
        }
        if (GameObject* found = child->FindDeep(name)) {
            return found;
        }
    }
    return nullptr;
}

// An object counts as its own child here; SetParent relies on that to refuse making an object its
// own parent, along with any move that would close a loop.
bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* o = this; o != nullptr; o = o->_parent) {
        if (o == &ancestor) {
            return true;
        }
    }
    return false;
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
    if (parent == _parent || (parent != nullptr && parent->IsChildOf(*this))) {
        return;
    }
    const bool wasActive = ActiveInHierarchy();
    // Read while the old parent is still in place; after the move the old placement could no
    // longer be worked out.
    const Vec3 position = _transform.Position();
    const Quat rotation = _transform.Rotation();
    const Vec3 scale = _transform.LossyScale();

    auto& from = _parent != nullptr ? _parent->_children : _scene._roots;
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    // Holds the object between the two lists; erasing the entry while it still owned the object
    // would delete it.
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    _parent = parent;
    auto& to = parent != nullptr ? parent->_children : _scene._roots;
    to.push_back(std::move(self));

    if (keepWorld) {
        _transform.SetPosition(position);
        _transform.SetRotation(rotation);
        const Vec3 parentScale = parent != nullptr ? parent->GetTransform().LossyScale() : Vec3(1.0f);
        // Divides out the new parent's scale: a world scale of 2 under a parent scaled by 4
        // becomes a local 0.5. An axis where the parent is 0 keeps the world value, avoiding a
        // division by zero.
        _transform.SetLocalScale(Vec3(parentScale.x != 0.0f ? scale.x / parentScale.x : scale.x,
                                      parentScale.y != 0.0f ? scale.y / parentScale.y : scale.y,
                                      parentScale.z != 0.0f ? scale.z / parentScale.z : scale.z));
    }
    if (wasActive != ActiveInHierarchy()) {
        _scene.OnActiveChanged(*this, wasActive);
    }
}

} // namespace Engine
