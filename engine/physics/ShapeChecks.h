#pragma once

// Size checks shared by the collider kinds.
#include <cmath>

namespace Engine::ShapeChecks {

inline constexpr const char* BadSizeMessage = "Collider size must be positive and finite; collider ignored";

inline bool Usable(float value) { return std::isfinite(value) && value > 0.0f; }

// An object scaled to nothing (shrunk away by an animation, say) has no
// shape while it stays that small; that is no fault, so it is not reported.
inline bool Collapsed(float scaledValue) { return scaledValue == 0.0f; }

} // namespace Engine::ShapeChecks
