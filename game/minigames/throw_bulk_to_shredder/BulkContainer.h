#pragma once

#include "engine/scene/Component.h"

namespace ThrowBulk {

// Marks a miss area: a bundle that lands on it is a wasted throw.
class BulkContainer : public Engine::Component {};

} // namespace ThrowBulk
