/*
 * Keeps the sign-in flag as an integer in the service context's store.
 */
#include "services/socialplatform/SocialLoginFlag.h"

#include "engine/app/Context.h"
#include "services/transportlayer/TransportLayer.h"

namespace Vesperline::TransportLayer {
namespace {
constexpr const char* LoggedInKey = "SocialPlatformLoggedin";
}

bool ReadSocialLoginFlag() {
    Engine::Context* context = TransportLayer::ServiceContext();
    // Without a context the answer is false, and a stored value other than 1 also counts as false.
    return context != nullptr && context->Store().GetInt(LoggedInKey, 0) == 1;
}

void WriteSocialLoginFlag(bool loggedIn) {
    // Without a context the write is dropped.
    if (Engine::Context* context = TransportLayer::ServiceContext()) {
        context->Store().SetInt(LoggedInKey, loggedIn ? 1 : 0);
    }
}

} // namespace Vesperline::TransportLayer
