#pragma once

#include "engine/core/Result.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Engine {

// Writes RGBA8 pixels (bottom row first, as GL reads them) to a PNG file.
Status WritePng(const std::filesystem::path& path, const std::vector<std::uint8_t>& rgba, int width, int height);

} // namespace Engine
