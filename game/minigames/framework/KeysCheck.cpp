/*
 * Routes a continuation to the installed handler, which then decides when it runs, or runs it at
 * once.
 */
#include "game/minigames/framework/KeysCheck.h"

#include <utility>

namespace Managers {
namespace {

KeysCheck::Handler& Installed() {
    // Built on first use, whatever the static initialisation order.
    static KeysCheck::Handler handler;
    return handler;
}

} // namespace

void KeysCheck::CheckKeysAndDo(Continuation continuation) {
    if (Installed()) {
        Installed()(std::move(continuation));
        return;
    }
    if (continuation) {
        continuation();
    }
}

void KeysCheck::SetHandler(Handler handler) { Installed() = std::move(handler); }

} // namespace Managers
