/*
 * Maps layer names to the numbers 0 to 31 and back, and turns names into bit masks. A layer is in
 * use when its slot in _names isn't empty.
 */
#include "engine/scene/LayerRegistry.h"

namespace Engine {

LayerRegistry::LayerRegistry() {
    _names[0] = "Default";
    _names[1] = "TransparentFX";
    _names[2] = "Ignore Raycast";
    _names[4] = "Water";
    _names[5] = "UI";
}

int LayerRegistry::NameToLayer(std::string_view name) const {
    for (int i = 0; i < Count; ++i) {
        // Unnamed slots are skipped, so empty text gives -1 and not the first free layer.
        if (!_names[static_cast<std::size_t>(i)].empty() && _names[static_cast<std::size_t>(i)] == name) {
            return i;
        }
    }
    return -1;
}

const std::string& LayerRegistry::LayerToName(int layer) const {
    static const std::string None;
    return layer >= 0 && layer < Count ? _names[static_cast<std::size_t>(layer)] : None;
}

int LayerRegistry::Add(std::string_view name) {
    if (const int existing = NameToLayer(name); existing >= 0) {
        return existing;
    }
    // Slots 3, 6 and 7 are never handed out: the first added name gets 8, and there is room for
    // 24.
    for (int i = 8; i < Count; ++i) {
        if (_names[static_cast<std::size_t>(i)].empty()) {
            _names[static_cast<std::size_t>(i)] = std::string(name);
            return i;
        }
    }
    return -1;
}

std::uint32_t LayerRegistry::MaskOf(std::initializer_list<std::string_view> names) const {
    std::uint32_t mask = 0;
    for (auto name : names) {
        // An unknown name gives -1, which adds no bit. "Default" and "UI" give 1 | 32 = 33.
        mask |= Mask(NameToLayer(name));
    }
    return mask;
}

} // namespace Engine
