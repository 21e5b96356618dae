#pragma once

#include <functional>

namespace Managers {

// The keys check that a successful level passes before it completes
// (RewardedKeysManager.CheckKeysAndDo), owned here so that the mini-games
// and the level flow ask it without knowing the meta rooms: with three keys
// held it first opens the chest room and runs the continuation when the
// room closes. Until the rewarded-keys manager is in the scene no room can
// open, so the continuation runs at once. The rewarded-keys manager
// installs itself here in its Initialize and removes itself on destroy.
class KeysCheck {
public:
    using Continuation = std::function<void()>;
    using Handler = std::function<void(Continuation)>;

    KeysCheck() = delete;

    static void CheckKeysAndDo(Continuation continuation);
    // An empty handler restores the immediate continuation.
    static void SetHandler(Handler handler);
};

} // namespace Managers
