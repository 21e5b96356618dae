/*
 * Keeps the consent answer as an integer in the service context's store, shared by both GDPR
 * managers.
 */
#include "services/gdpr/ConsentFlag.h"

#include "engine/app/Context.h"
#include "services/transportlayer/TransportLayer.h"

namespace Vesperline::TransportLayer {
namespace {
constexpr const char* ConsentKey = "TL_GDPR_CONSENT";
}

bool ReadConsentFlag() {
    Engine::Context* context = TransportLayer::ServiceContext();
    // Without a context the answer is true, matching the default of 1 for an unset key.
    return context == nullptr || context->Store().GetInt(ConsentKey, 1) != 0;
}

void WriteConsentFlag(bool consent) {
    // Without a context the write is dropped.
    if (Engine::Context* context = TransportLayer::ServiceContext()) {
        context->Store().SetInt(ConsentKey, consent ? 1 : 0);
    }
}

} // namespace Vesperline::TransportLayer
