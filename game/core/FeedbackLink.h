#pragma once

namespace Managers {

// Installs the sound and vibration managers' gates as the framework's
// Feedback port. Both managers call it from their SetUp; the gates check
// their own set-up on every call, so the link outlives their Reset safely.
class FeedbackLink {
public:
    FeedbackLink() = delete;
    static void Install();
};

} // namespace Managers
