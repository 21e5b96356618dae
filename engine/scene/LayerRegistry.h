#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// The 32 named object layers. The built-in ones match what level data
// expects: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water",
// 5 "UI"; the rest are added by name.
class LayerRegistry {
public:
    static constexpr int Count = 32;
    static constexpr int Default = 0;
    static constexpr int UI = 5;

    LayerRegistry();

    // -1 when no layer has that name.
    int NameToLayer(std::string_view name) const;
    // Empty text for an unnamed or out-of-range layer.
    const std::string& LayerToName(int layer) const;
    // Returns the layer of that name, naming a free one if needed; -1 when full.
    int Add(std::string_view name);
    static std::uint32_t Mask(int layer) { return layer >= 0 && layer < Count ? (1u << layer) : 0u; }
    std::uint32_t MaskOf(std::initializer_list<std::string_view> names) const;

private:
    std::array<std::string, Count> _names;
};

} // namespace Engine
