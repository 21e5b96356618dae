#pragma once

namespace Vesperline::TransportLayer {

// "SocialPlatformLoggedin" in the service context's store: 1 when the
// player was signed in at the last pause, default 0.
bool ReadSocialLoginFlag();
void WriteSocialLoginFlag(bool loggedIn);

} // namespace Vesperline::TransportLayer
