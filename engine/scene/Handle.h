#pragma once

#include <cstdint>

namespace Engine {

class Scene;

// A weak link to a scene object or component: Get() gives nullptr once the
// target is destroyed, so remembering something that can die is safe.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(Scene* scene, std::uint64_t id) : _scene(scene), _id(id) {}

    T* Get() const;
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    std::uint64_t Id() const { return _id; }
    bool operator==(const Handle& other) const { return _id == other._id; }

private:
    Scene* _scene = nullptr;
    std::uint64_t _id = 0;
};

} // namespace Engine
