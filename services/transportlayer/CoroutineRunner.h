#pragma once

#include "engine/scene/Component.h"

namespace Vesperline::TransportLayer {

// Hosts routines for a manager that is not itself a component.
class CoroutineRunner final : public Engine::Component {};

} // namespace Vesperline::TransportLayer
