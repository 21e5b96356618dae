/*
 * Answers sign-in, score and achievement calls by posting a task to the main-thread queue, so a
 * callback does not run inside the call that asked for it. The tasks hold a plain this pointer, so
 * the object must still exist when the queue runs them.
 */
#include "sdk/social/SocialPlatformSdk.h"

#include "engine/platform/MainThreadQueue.h"

#include <algorithm>

namespace Sdk {

void SocialPlatformSdk::Authenticate(std::function<void(bool)> done) {
    ++_signInRequests;
    _mainThread.Post([this, done = std::move(done)] {
        // The scripted answer is read when the task runs, so a SetSignInSucceeds made after
        // Authenticate still counts.
        _authenticated = _signInSucceeds;
        if (done) {
            done(_authenticated);
        }
    });
}

void SocialPlatformSdk::ReportScore(std::int64_t score, const std::string& /*boardId*/, std::function<void(bool)> done) {
    _mainThread.Post([this, score, done = std::move(done)] {
        // Reports of 50 and then 30 leave 50.
        _bestScore = std::max(_bestScore, score);
        if (done) {
            done(_authenticated);
        }
    });
}

void SocialPlatformSdk::ReportProgress(const std::string& /*achievementId*/, double /*progress*/,
                                       std::function<void(bool)> done) {
    _mainThread.Post([this, done = std::move(done)] {
        if (done) {
            done(_authenticated);
        }
    });
}

void SocialPlatformSdk::IncrementAchievement(const std::string& /*achievementId*/, int /*steps*/,
                                             std::function<void(bool)> done) {
    _mainThread.Post([this, done = std::move(done)] {
        if (done) {
            done(_authenticated);
        }
    });
}

} // namespace Sdk
