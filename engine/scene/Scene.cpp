/*
 * Drives the life of scene objects and their components: creation, wake-up, the per-frame hooks
 * and destruction. An attached component gets Awake and OnEnable at once or, during a build, from
 * the outermost EndBuild. It waits in _newComponents until RunStart or RunApplicationPause merges
 * it into _ordered, the sorted list that the hook passes walk. Destroy only queues ids, and
 * FlushDestroyed later runs the closing hooks and frees the memory. Hooks may add or remove things
 * at almost any point, so loops go by index or over a copied list, and a removed component leaves
 * nullptr in _ordered.
 */
#include "engine/scene/Scene.h"

#include "engine/app/Context.h"

#include <algorithm>

namespace Engine {
namespace {

// Sequence numbers are unique, so ties cannot remain: order -1000 with sequence 9 comes before
// order 0 with sequence 2, which comes before order 0 with sequence 9.
bool HookOrder(int orderA, int orderB, std::uint64_t seqA, std::uint64_t seqB) {
    return orderA != orderB ? orderA < orderB : seqA < seqB;
}

// Every object of the subtree, parents before children.
template <typename Fn>
void Walk(GameObject& root, Fn&& fn) {
    fn(root);
    // The size is read again at each step, so children that fn appends to this node are visited
    // too.
    for (std::size_t i = 0; i < root.Children().size(); ++i) {
        Walk(*root.Children()[i], fn);
    }
}

} // namespace

Scene::Scene(Context& context) : _context(context) {}

// Runs OnDisable and OnDestroy hooks while the maps and queues still exist, and uses the context's
// routines and tweens, so the context must still have both at this point.
Scene::~Scene() { DestroyAll(); }

GameObject& Scene::CreateObject(std::string_view name, GameObject* parent) {
    // Objects and components draw ids from one counter that starts at 1, which leaves 0 free to
    // mean "no target" in Handle.
    auto object = std::make_unique<GameObject>(*this, _nextId++, std::string(name));
    GameObject& ref = *object;
    if (parent != nullptr) {
        ref._parent = parent;
        parent->_children.push_back(std::move(object));
        ref.Layer = parent->Layer;
    } else {
        _roots.push_back(std::move(object));
    }
    Register(ref);
    return ref;
}

GameObject& Scene::Instantiate(const Template& source, GameObject* parent, bool keepWorld) {
    // The root is built without a parent and moved under it before EndBuild, so Awake already sees
    // the final hierarchy. A template with no Build function gives a bare named object.
    BeginBuild();
    GameObject& root = CreateObject(source.Name, nullptr);
    if (source.Build) {
        source.Build(root);
    }
    if (parent != nullptr) {
        root.SetParent(parent, keepWorld);
    }
    EndBuild();
    return root;
}

GameObject& Scene::Instantiate(const Template& source, const Vec3& position, const Quat& rotation,
                               GameObject* parent) {
    // This outer build holds back the wake-up of the inner Instantiate: depth goes 1, 2, back to
    // 1, and reaches 0 only after position and rotation are set. Without it Awake would see the
    // template's own placement.
    BeginBuild();
    GameObject& root = Instantiate(source, parent, false);
    root.GetTransform().SetPosition(position);
    root.GetTransform().SetRotation(rotation);
    EndBuild();
    return root;
}

void Scene::EndBuild() {
    // An unmatched call does nothing, and an inner one only lowers the depth. The depth is already
    // 0 while the hooks below run, so a component added from an Awake wakes at once.
    if (_buildDepth == 0 || --_buildDepth > 0) {
        return;
    }
    // Wake in hook order, the way a loaded scene does: the service root's
    // -1000 runs before everyone else's Awake.
    while (!_pendingWake.empty()) {
        std::vector<Component*> batch;
        batch.swap(_pendingWake);
        std::stable_sort(batch.begin(), batch.end(), [](const Component* a, const Component* b) {
            return HookOrder(a->ExecutionOrder(), b->ExecutionOrder(), a->_sequence, b->_sequence);
        });
        for (Component* component : batch) {
            // A component under an inactive object drops out of the batch unwoken; OnActiveChanged
            // wakes it when the object becomes active.
            if (_componentsById.count(component->_id) != 0 && !component->_destroyed &&
                component->_owner->ActiveInHierarchy()) {
                WakeUp(*component);
            }
        }
    }
}

void Scene::Register(GameObject& object) { _objects.emplace(object.Id(), &object); }

void Scene::OnComponentAttached(Component& component) {
    component._id = _nextId++;
    component._sequence = _nextSequence++;
    _componentsById.emplace(component._id, &component);
    // Inserting straight into _ordered would shift the indexes of a pass that is under way, so the
    // component waits here for the next merge.
    _newComponents.push_back(&component);
    if (IsBuilding()) {
        _pendingWake.push_back(&component);
    } else if (component._owner->ActiveInHierarchy()) {
        WakeUp(component);
    }
}

void Scene::WakeUp(Component& component) {
    // Awake runs once, even for a disabled component. The flag is set first so that a nested call
    // cannot repeat it.
    if (!component._awoken) {
        component._awoken = true;
        component.Awake();
    }
    // Tested after Awake, which may itself have disabled the component or deactivated the object;
    // in that case OnEnable is held back.
    if (component._enabled && !component._enableNotified && !component._destroyed &&
        component._owner->ActiveInHierarchy()) {
        component._enableNotified = true;
        component.OnEnable();
    }
}

void Scene::Disable(Component& component) {
    // OnDisable answers only an earlier OnEnable, so repeated calls do nothing. Clearing the flag
    // first keeps a nested call from running the hook twice.
    if (component._enableNotified) {
        component._enableNotified = false;
        component.OnDisable();
    }
}

void Scene::OnComponentEnabledChanged(Component& component) {
    // Under an inactive object the new flag value is merely kept; WakeUp reads it on activation.
    if (component._destroyed || !component._owner->ActiveInHierarchy()) {
        return;
    }
    if (component._enabled) {
        if (IsBuilding() && !component._awoken) {
            return; // the build's wake-up will see it
        }
        WakeUp(component);
    } else {
        Disable(component);
    }
}

void Scene::OnActiveChanged(GameObject& object, bool wasActiveInHierarchy) {
    const bool now = object.ActiveInHierarchy();
    // The caller passes the state from before its change. Activating a child under an inactive
    // parent gives false both times, so no hook runs.
    if (now == wasActiveInHierarchy) {
        return;
    }
    if (now) {
        if (IsBuilding()) {
            Walk(object, [this](GameObject& o) {
                if (o.ActiveInHierarchy()) {
                    for (auto& c : o._components) {
                        if (!c->_awoken) {
                            // Attaching during this build may have queued the component already;
                            // the flags in WakeUp keep the second visit from repeating its hooks.
                            _pendingWake.push_back(c.get());
                        }
                    }
                }
            });
            // Components that were awake before wake again at once.
        }
        // Collected before any hook runs, because a hook may change the tree being walked.
        // Descendants switched off themselves stay asleep.
        std::vector<Component*> waking;
        Walk(object, [&](GameObject& o) {
            if (o.ActiveInHierarchy()) {
                for (auto& c : o._components) {
                    if (!c->_destroyed && (!IsBuilding() || c->_awoken)) {
                        waking.push_back(c.get());
                    }
                }
            }
        });
        for (Component* c : waking) {
            if (_componentsById.count(c->_id) != 0 && c->_owner->ActiveInHierarchy()) {
                WakeUp(*c);
            }
        }
    } else {
        std::vector<Component*> sleeping;
        Walk(object, [&](GameObject& o) {
            for (auto& c : o._components) {
                sleeping.push_back(c.get());
            }
        });
        for (Component* c : sleeping) {
            if (_componentsById.count(c->_id) == 0) {
                continue;
            }
            // Deactivation ends every routine of the object, as on a phone.
            _context.Routines().StopOwnedBy(c->_id);
            Disable(*c);
        }
    }
}

void Scene::MarkDestroying(GameObject& object) {
    // Marking the whole subtree makes a later Destroy of a descendant return early, since it goes
    // with its ancestor.
    Walk(object, [](GameObject& o) { o._destroying = true; });
}

void Scene::Destroy(GameObject& object) {
    if (object._destroying) {
        return;
    }
    MarkDestroying(object);
    // An id can outlive its object: if DestroyImmediate gets there first, the lookup in
    // FlushDestroyed finds nothing and skips it.
    _destroyQueue.push_back(object.Id());
}

void Scene::Destroy(Component& component) {
    if (component._destroyed) {
        return;
    }
    // The same id may be queued twice, as _destroyed is set only on removal; the second lookup
    // then fails.
    _componentDestroyQueue.push_back(component._id);
}

void Scene::DestroyImmediate(GameObject& object) {
    MarkDestroying(object);
    DestroyNow(object);
}

void Scene::DestroyAll() {
    // Each DestroyNow takes its root out of _roots, which is what ends this loop. Roots created by
    // an OnDestroy hook are destroyed as well.
    while (!_roots.empty()) {
        DestroyImmediate(*_roots.back());
    }
    _destroyQueue.clear();
    _componentDestroyQueue.clear();
}

void Scene::ForgetComponent(Component& component) {
    // Removes every scene-side reference but does not free the component; its owner's list still
    // holds it.
    component._destroyed = true;
    ++_componentsRemoved;
    _context.Routines().StopOwnedBy(component._id);
    _componentsById.erase(component._id);
    auto it = std::find(_ordered.begin(), _ordered.end(), &component);
    // The slot is emptied rather than erased so that a running pass keeps its indexes;
    // MergeNewComponents closes the gaps.
    if (it != _ordered.end()) {
        *it = nullptr;
        _orderedDirty = true;
    }
    std::erase(_newComponents, &component);
    std::erase(_pendingWake, &component);
}

void Scene::DestroyComponentNow(Component& component) {
    if (component._destroyed) {
        return;
    }
    // OnDisable comes before OnDestroy, and a component that never had Awake gets no OnDestroy.
    Disable(component);
    if (component._awoken) {
        component.OnDestroy();
    }
    ForgetComponent(component);
    GameObject& owner = *component._owner;
    auto it = std::find_if(owner._components.begin(), owner._components.end(),
                           [&](const auto& c) { return c.get() == &component; });
    if (it != owner._components.end()) {
        // Frees the component, so nothing may touch it after this.
        owner._components.erase(it);
    }
}

void Scene::DestroyNow(GameObject& object) {
    if (_objects.count(object.Id()) == 0) {
        return;
    }
    // Children first, so a parent's OnDestroy still sees a consistent self.
    while (!object._children.empty()) {
        DestroyNow(*object._children.back());
    }
    // By index: a hook may add components to this very object.
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        if (Component& c = *object._components[i]; !c._destroyed) {
            Disable(c);
        }
    }
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        if (Component& c = *object._components[i]; !c._destroyed) {
            if (c._awoken) {
                c.OnDestroy();
            }
            ForgetComponent(c);
        }
    }
    // Tweens are cancelled by object id, whereas routines are stopped by component id.
    _context.Tweens().CancelOwner(object.Id());
    _objects.erase(object.Id());
    // OnDestroy may have added children; they go too.
    while (!object._children.empty()) {
        DestroyNow(*object._children.back());
    }
    auto& siblings = object._parent != nullptr ? object._parent->_children : _roots;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == &object; });
    if (it != siblings.end()) {
        // Moved out first so that the object's destructor runs after the sibling list has been
        // updated.
        std::unique_ptr<GameObject> doomed = std::move(*it);
        siblings.erase(it);
    }
}

void Scene::FlushDestroyed() {
    // Hooks may queue more work, so this repeats until both queues are empty. Swapping lets them
    // push while the old batch is being read.
    while (!_destroyQueue.empty() || !_componentDestroyQueue.empty()) {
        std::vector<std::uint64_t> components;
        components.swap(_componentDestroyQueue);
        for (std::uint64_t id : components) {
            if (Component* c = FindComponent(id)) {
                DestroyComponentNow(*c);
            }
        }
        std::vector<std::uint64_t> objects;
        objects.swap(_destroyQueue);
        for (std::uint64_t id : objects) {
            if (GameObject* o = FindObject(id)) {
                DestroyNow(*o);
            }
        }
    }
}

GameObject* Scene::FindObject(std::uint64_t id) const {
    const auto it = _objects.find(id);
    return it != _objects.end() ? it->second : nullptr;
}

Component* Scene::FindComponent(std::uint64_t id) const {
    const auto it = _componentsById.find(id);
    return it != _componentsById.end() ? it->second : nullptr;
}

GameObject* Scene::FindRoot(std::string_view name) const {
    // Inactive roots match too, unlike in Find.
    for (const auto& root : _roots) {
        if (root->Name == name && !root->_destroying) {
            return root.get();
        }
    }
    return nullptr;
}

GameObject* Scene::Find(std::string_view name) const {
    for (const auto& root : _roots) {
        if (!root->ActiveInHierarchy() || root->_destroying) {
            continue;
        }
        if (root->Name == name) {
            return root.get();
        }
        GameObject* found = nullptr;
        Walk(*root, [&](GameObject& o) {
            // Walk cannot stop early, so the null test keeps the first match. A match deep under
            // the first root wins over a second root of that name.
            if (found == nullptr && o.Name == name && o.ActiveInHierarchy()) {
                found = &o;
            }
        });
        if (found != nullptr) {
            return found;
        }
    }
    return nullptr;
}

GameObject& Scene::FindOrCreateRoot(std::string_view name) {
    if (GameObject* existing = FindRoot(name)) {
        return *existing;
    }
    return CreateObject(name);
}

void Scene::MergeNewComponents() {
    // Erasing and inserting move slots, so this belongs before a pass, not inside one.
    if (_orderedDirty) {
        std::erase(_ordered, nullptr);
        _orderedDirty = false;
    }
    if (_newComponents.empty()) {
        return;
    }
    // The binary search relies on ExecutionOrder staying constant for a component. With (-1000, 1)
    // and (0, 3) present, a new (-5, 8) lands between them and a new (0, 7) at the end.
    for (Component* c : _newComponents) {
        const int order = c->ExecutionOrder();
        auto at = std::upper_bound(_ordered.begin(), _ordered.end(), c, [order](const Component* a, const Component* b) {
            const int orderB = b->ExecutionOrder();
            return order != orderB ? order < orderB : a->_sequence < b->_sequence;
        });
        _ordered.insert(at, c);
    }
    _newComponents.clear();
}

template <typename Fn>
void Scene::ForEachRunnable(Fn&& fn) {
    const std::size_t count = _ordered.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _ordered[i];
        // Tested at each component's turn, so one disabled by an earlier hook is skipped in the
        // same pass.
        if (c != nullptr && c->_started && c->_enabled && c->_enableNotified && !c->_destroyed &&
            (!_paused || c->RunsWhilePaused())) {
            fn(*c);
        }
    }
}

void Scene::RunStart() {
    MergeNewComponents();
    const std::size_t count = _ordered.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _ordered[i];
        // A disabled or paused-out component is not lost: its Start comes in the first later pass
        // where it qualifies.
        if (c != nullptr && !c->_started && c->_enabled && c->_enableNotified && !c->_destroyed &&
            (!_paused || c->RunsWhilePaused())) {
            c->_started = true;
            c->Start();
        }
    }
}

void Scene::RunFixedUpdate() {
    // Components that RunStart has not yet started get no fixed step.
    ForEachRunnable([](Component& c) { c.FixedUpdate(); });
}

void Scene::RunUpdate() {
    ForEachRunnable([](Component& c) { c.Update(); });
}

void Scene::RunLateUpdate() {
    ForEachRunnable([](Component& c) { c.LateUpdate(); });
}

void Scene::RunApplicationPause(bool paused) {
    MergeNewComponents();
    const std::size_t count = _ordered.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _ordered[i];
        // Neither _started nor _paused is tested, so components still waiting for Start, or held
        // back by the pause, hear of the change too.
        if (c != nullptr && c->_enabled && c->_enableNotified && !c->_destroyed) {
            c->OnApplicationPause(paused);
        }
    }
}

} // namespace Engine
