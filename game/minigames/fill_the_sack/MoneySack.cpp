/*
 * Slides the sack after the player's finger, counts the notes that fall in and turns the count
 * into score, visible fill and a full flag. SetLinks and Initialize prepare it, StartMiniGame lets
 * the sack follow, and PlayEndAnim stops that and plays the closing reaction. Thresholds compare
 * whole-number products of the caught count and the level's total.
 */
#include "game/minigames/fill_the_sack/MoneySack.h"

#include "game/core/SoundManager.h"
#include "game/minigames/framework/Sounds.h"
#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/fill_the_sack/CollectMoneyMiniGameManager.h"
#include "game/minigames/framework/NamedAnimation.h"

#include <algorithm>

namespace FillTheSack {
namespace {

using Haptics::HapticTypes;
using Managers::VibrationManager;

Engine::Routine ShowLater(Engine::GameObject* object, float seconds) {
    co_await Engine::Wait::Seconds{seconds};
    object->SetActive(true);
}

// The action is taken by value so that it lives in the coroutine through the wait.
Engine::Routine RunLater(float seconds, std::function<void()> action) {
    co_await Engine::Wait::Seconds{seconds};
    action();
}

} // namespace

void MoneySack::SetLinks(Links links) {
    _links = std::move(links);
    // The fill rises from the bottom: lowest first.
    std::stable_sort(_links.FillingMoneys.begin(), _links.FillingMoneys.end(),
                     [](const Engine::GameObject* a, const Engine::GameObject* b) {
                         return a->GetTransform().Position().y < b->GetTransform().Position().y;
                     });
    for (Engine::GameObject* fill : _links.FillingMoneys) {
        fill->SetActive(false);
    }
    // One flag per mound in the sorted order, so an index means the same mound in both lists.
    _fillScheduled.assign(_links.FillingMoneys.size(), false);
}

void MoneySack::Initialize(CollectMoneyMiniGameManager* manager, int particleCount) {
    _manager = manager;
    _startingPos = GetTransform().Position();
    // At least 1: with a total of 0 the first note would pass all six score steps at once.
    _overallParticleCount = std::max(1, particleCount);
    _collectedCount = 0;
    _currentPercentageIndex = 1;
    _sackFull = false;
}

void MoneySack::StartMiniGame() {
    if (gamestarted) {
        return;
    }
    gamestarted = true;
    if (_manager != nullptr) {
        _manager->StartGame();
    }
}

float MoneySack::TargetX(float screenX, float screenWidth) {
    // A finger at 270 of 1080 gives 0.25, a quarter of the way from MinX to MaxX; a width of 0
    // gives the middle.
    const float t = screenWidth > 0.0f ? screenX / screenWidth : 0.5f;
    return Engine::MathUtil::Lerp(MinX, MaxX, t);
}

// The caller must pass the same velocity variable from frame to frame, since SmoothDamp reads and
// updates it.
void MoneySack::MyUpdate(Engine::Vec3& velocity, float smoothDampTime, const Engine::Vec2& target) {
    if (!gamestarted || gameEnded) {
        return;
    }
    Engine::Transform& transform = GetTransform();
    Engine::Vec3 goal = transform.Position();
    goal.x = TargetX(target.x, static_cast<float>(Ctx().ScreenWidth()));
    transform.SetPosition(Engine::MathUtil::SmoothDamp(transform.Position(), goal, velocity, smoothDampTime,
                                                       Ctx().GetTime().DeltaTime()));
}

void MoneySack::OnMoneyEnter(int count) {
    if (count <= 0 || _pourClosed) {
        return;
    }
    // A running reaction is not restarted, and after the end it would disturb the closing
    // animation on the same animator.
    if (!animInProgress && !gameEnded) {
        animInProgress = true;
        Utilities::NamedAnimation::PlayAnimationNamed(*this, "Bucket_feedback", _links.Animator,
                                                      [this] { animInProgress = false; });
    }
    _collectedCount += count;
    // Whole numbers, so the sixth at exactly 50 of 60 is not lost to
    // rounding; and every sixth reached scores, however many notes one
    // frame brings.
    while (_currentPercentageIndex <= 6 && _currentPercentageIndex * _overallParticleCount <= 6 * _collectedCount) {
        if (_manager != nullptr) {
            _manager->GainScore(ScorePerSixth);
        }
        ++_currentPercentageIndex;
    }
    Managers::SoundManager::PlayWithHaptic(Managers::Sounds::Catch);
    VibrationManager::Vibrate(HapticTypes::LightImpact, false);
    ShowFillUpTo();
    // Full means five sixths, rounded up: 50 of 60, or 84 of 100, as 504 reaches 500 and 498 does
    // not.
    if (6 * _collectedCount >= 5 * _overallParticleCount) {
        _sackFull = true;
    }
}

void MoneySack::ShowFillUpTo() {
    const auto n = static_cast<long long>(_links.FillingMoneys.size());
    // Object i shows once collected / (total * 5 / 6) * n > i.
    for (long long i = 0; i < n; ++i) {
        // With six mounds and 60 notes, mound 0 shows at the first note, mound 1 at the 9th (324 >
        // 300) and mound 5 at the 42nd (1512 > 1500). The limits rise with i, so the first miss
        // ends the loop.
        if (6LL * _collectedCount * n <= 5LL * _overallParticleCount * i) {
            break;
        }
        const auto index = static_cast<std::size_t>(i);
        if (!_fillScheduled[index]) {
            // Marked at once, because the mound stays inactive during the delay and the next note
            // would start a second routine.
            _fillScheduled[index] = true;
            StartRoutine(ShowLater(_links.FillingMoneys[index], FillShowDelay));
        }
    }
}

int MoneySack::ShownFillCount() const {
    return static_cast<int>(std::count_if(_links.FillingMoneys.begin(), _links.FillingMoneys.end(),
                                          [](const Engine::GameObject* fill) { return fill->ActiveSelf(); }));
}

bool MoneySack::IsSackFull() const { return _sackFull; }

void MoneySack::PlayCompleteAnim() { PlayEndAnim("Bucket_completed", nullptr); }

void MoneySack::PlayFailAnim(std::function<void()> action) { PlayEndAnim("Bucket_levelfail", std::move(action)); }

void MoneySack::PlayEndAnim(const char* state, std::function<void()> action) {
    // Stops MyUpdate, which would otherwise pull against the tween back to the start.
    gameEnded = true;
    Ctx().Tweens().Move(Owner(), _startingPos, ReturnSeconds);
    // The state pointer is kept through the delay, so callers must pass text that outlives it, as
    // the literals above do. The action is moved out when run, so this lambda is good for one
    // call.
    StartRoutine(RunLater(EndAnimDelay, [this, state, action = std::move(action)]() mutable {
        Utilities::NamedAnimation::PlayAnimationNamed(*this, state, _links.Animator, std::move(action));
    }));
}

} // namespace FillTheSack
