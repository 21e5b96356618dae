/*
 * Runs one level as a chain of notes. InitializeLevel resets the counters, subscribes to the
 * notes' static events and sends in the first note; a tap reaches the current note through
 * OnClick, and the notes report back by event. A shredded or lost note changes the score and leads
 * to FinishStage, which moves _moneyIndex on and picks the next note, the win or the fresh try.
 * The steps are spaced by RunDelayed, and _finished lets the level end once.
 */
#include "game/minigames/sms_shredding/SMSMiniGameManager.h"

#include "engine/app/Context.h"
#include "engine/log/Log.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/minigames/framework/CoroutineManager.h"
#include "game/minigames/sms_shredding/SMSMiniGameInvisButton.h"
#include "game/minigames/sms_shredding/SMSMoneyBehaviour.h"
#include "game/minigames/sms_shredding/SMSShredderData.h"

#include <algorithm>
#include <fmt/format.h>

namespace SMSMiniGame {


SMSMiniGameManager::~SMSMiniGameManager() {
    // Cleared only while it still points here, so that a manager which has since taken over keeps
    // its own pointer.
    if (_instance == this) {
        _instance = nullptr;
    }
}

void SMSMiniGameManager::SetLinks(Links links) { _links = std::move(links); }

void SMSMiniGameManager::Awake() { _instance = this; }

void SMSMiniGameManager::OnDestroy() {
    // The handlers capture this, so they must be gone before the object is.
    _subscriptions.clear();
    if (_instance == this) {
        _instance = nullptr;
    }
}

// The static getters let other code find the scene's points without holding the manager. They give
// nullptr when there is no manager or the link is not set, so callers have to check.
Engine::GameObject* SMSMiniGameManager::ShredderInitialTransform() {
    return _instance != nullptr ? _instance->_links.ShredderInitialTransform : nullptr;
}
Engine::GameObject* SMSMiniGameManager::ShredderEndTransform() {
    return _instance != nullptr ? _instance->_links.ShredderEndTransorm : nullptr;
}
Engine::GameObject* SMSMiniGameManager::InitialThrowTransform() {
    return _instance != nullptr ? _instance->_links.InitialThrowPosition : nullptr;
}
Engine::GameObject* SMSMiniGameManager::ShredderLeftBorder() {
    return _instance != nullptr ? _instance->_links.ShredderLeftBorder : nullptr;
}
Engine::GameObject* SMSMiniGameManager::ShredderRightBorder() {
    return _instance != nullptr ? _instance->_links.ShredderRightBorder : nullptr;
}
Engine::Vec3 SMSMiniGameManager::ShredderPosition() {
    if (_instance == nullptr || _instance->_links.ShredderTransform == nullptr) {
        return Engine::Vec3(0.0f);
    }
    return _instance->_links.ShredderTransform->GetTransform().Position();
}

// Sets more than the text: FinishStage judges the win by _scoredMoneyInSession, which follows the
// same value. With 2 shredded and 3 needed the counter reads "2/3".
void SMSMiniGameManager::SetTextRemainLeft(int value) {
    _textRemainLeft = value;
    _scoredMoneyInSession = value;
    if (_links.TextRemain != nullptr) {
        _links.TextRemain->SetText(fmt::format("{}/{}", value, _textRemainRight));
    }
}

SMSMiniGameManager::SMSMoneyBehaviour* SMSMiniGameManager::CurrentMoney() const {
    // _moneyCountInLevel is capped to the list's size, so an index that passes this test is also
    // inside MoneysList.
    if (_moneyIndex < 0 || _moneyIndex >= _moneyCountInLevel) {
        return nullptr;
    }
    return _links.MoneysList[static_cast<std::size_t>(_moneyIndex)];
}

void SMSMiniGameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    // The template is stored inactive, so Awake has not run yet.
    _instance = this;
    FinishTutorialHand();
    InitializeLevel(minigameLevelIndex);
}

void SMSMiniGameManager::FinishTutorialHand() {
    if (_links.TutorialHandler != nullptr) {
        _links.TutorialHandler->Finish();
    }
}

void SMSMiniGameManager::OnJustBeforeMiniGameDeActivated() {
    _subscriptions.clear();
    _offer.Cancel();
}

void SMSMiniGameManager::InitializeLevel(int index) {
    // Dropping the old subscriptions first keeps a second start from doubling the handlers, which
    // would count one note twice.
    _subscriptions.clear();
    _subscriptions.push_back(SMSMoneyBehaviour::MoneyArrivesShredder.Subscribe([this] { OnMoneyArrivesShredder(); }));
    _subscriptions.push_back(
        SMSMoneyBehaviour::MoneyFinishesShredding.Subscribe([this] { OnMoneyFinishesShredding(); }));
    _subscriptions.push_back(SMSMoneyBehaviour::MoneyFails.Subscribe([this] { OnMoneyFails(); }));
    _subscriptions.push_back(SMSMiniGameInvisButton::Clicked.Subscribe([this] { FinishTutorialHand(); }));

    if (_links.MiniGameLevels.empty() || _links.MoneysList.empty()) {
        // Nothing to play: end the level rather than wait for ever.
        Ctx().GetLog().Error("SMSMiniGameManager: no level data or no notes; the level fails");
        StartMiniGame();
        Finish(false);
        return;
    }
    const int last = static_cast<int>(_links.MiniGameLevels.size()) - 1;
    // An index past the end plays the last level and a negative one plays the first: with 10
    // levels, index 12 gives entry 9.
    const SMSMiniGameLevels& level = _links.MiniGameLevels[static_cast<std::size_t>(std::clamp(index, 0, last))];
    // Levels given through SetMiniGameLevels have not been through the parser's limits, so the
    // count is capped here as well.
    _moneyCountInLevel = std::min(level.moneyCount, static_cast<int>(_links.MoneysList.size()));
    for (int i = 0; i < static_cast<int>(_links.MoneysList.size()); ++i) {
        _links.MoneysList[static_cast<std::size_t>(i)]->Owner().SetActive(i < _moneyCountInLevel);
    }
    _moneyIndex = 0;
    _shredderEnlargementLevel = 0;
    // Must be set before SetTextRemainLeft(0), which prints it as the right half of the counter.
    _textRemainRight = level.minimumScoreAmount;
    _slideSeconds = level.slideSeconds;
    SetTextRemainLeft(0);

    BringMoneyIn();
    StartMiniGame();
    if (_links.TutorialHandler != nullptr) {
        _links.TutorialHandler->ShowTutorial(0, 1.5f);
    }
}

void SMSMiniGameManager::BringMoneyIn() {
    SMSMoneyBehaviour* money = CurrentMoney();
    if (money != nullptr && _links.InitialThrowPosition != nullptr) {
        money->SetToInitialPosition(*_links.InitialThrowPosition, _slideSeconds);
    }
}

// The index moves on only in FinishStage, so a tap in the half second after a note's result still
// goes to that played note.
void SMSMiniGameManager::OnClick() {
    if (SMSMoneyBehaviour* money = CurrentMoney()) {
        money->OnClick();
    }
}

void SMSMiniGameManager::OnMoneyArrivesShredder() {
    if (_links.Shredder != nullptr) {
        _links.Shredder->StartShredding();
    }
}

void SMSMiniGameManager::OnMoneyFinishesShredding() {
    if (_links.Shredder != nullptr) {
        _links.Shredder->EndShredding();
    }
    GainScore(ShreddedScore);
    // The count goes up before FinishStage is queued, because FinishStage works out from it how
    // many notes are still needed.
    SetTextRemainLeft(_textRemainLeft + 1);
    RunDelayed(0.5f, [this] { FinishStage(false); });
}

void SMSMiniGameManager::OnMoneyFails() {
    GainScore(LostScore);
    RunDelayed(0.5f, [this] { FinishStage(true); });
}

// Compares the notes still needed with the notes left. Take 5 notes with 3 needed: one lost leaves
// 4 for 3, so the shredder grows and the next note comes; three lost leave 2 for 3, so a fresh try
// is offered; three shredded win at once with 2 notes unplayed.
void SMSMiniGameManager::FinishStage(bool isFailed) {
    if (SMSMoneyBehaviour* played = CurrentMoney()) {
        // Taken before the index moves on, and held as a handle because the note may be destroyed
        // within the 0.8 seconds. The next note can come in after 0.5, so the two overlap for a
        // moment.
        const Engine::Handle<Engine::GameObject> note = played->Owner().GetHandle();
        RunDelayed(0.8f, [note] {
            if (Engine::GameObject* object = note.Get()) {
                object->SetActive(false);
            }
        });
    }
    ++_moneyIndex;

    const int needed = _textRemainRight - _scoredMoneyInSession;
    const int left = _moneyCountInLevel - _moneyIndex;
    if (left <= 0) {
        if (needed > 0) {
            OfferFreshTry();
        } else {
            RunDelayed(0.5f, [this] { Finish(true); });
        }
    } else if (needed <= 0) {
        RunDelayed(0.5f, [this] { Finish(true); });
    } else if (left < needed) {
        RunDelayed(0.5f, [this] { OfferFreshTry(); });
    } else {
        if (isFailed) {
            ++_shredderEnlargementLevel;
            if (_links.Shredder != nullptr) {
                _links.Shredder->Enlarge(_shredderEnlargementLevel);
            }
        }
        RunDelayed(0.5f, [this] { BringMoneyIn(); });
    }
}

void SMSMiniGameManager::OfferFreshTry() {
    if (_freshTryOffered || _finished) {
        return;
    }
    // Set before the delay, so a second call during that second cannot queue another offer.
    _freshTryOffered = true;
    RunDelayed(1.0f, [this] {
        _offer.Offer(RewardedPlacement,
                     {.Restart =
                          [this] {
                              // Marks the level as ended before the restart, so a Finish that is
                              // still pending does nothing.
                              _finished = true;
                              RestartMiniGame();
                          },
                      .Fail = [this] { Finish(false); },
                      .Decline = [this] { RunDelayed(1.0f, [this] { Finish(false); }); }},
                     {.Log = &Ctx().GetLog(), .NoVideoWarning = "SMSMiniGameManager: no rewarded video to show; the level fails"});
    });
}

void SMSMiniGameManager::Finish(bool isSuccessful) {
    if (_finished) {
        return;
    }
    _finished = true;
    FinishMiniGame(isSuccessful);
}

void SMSMiniGameManager::RunDelayed(float seconds, std::function<void()> action) {
    // On an inactive object the action runs inside this call and the delay is lost, so code placed
    // after a RunDelayed call cannot count on the action still being ahead.
    if (!Owner().ActiveInHierarchy()) {
        // A routine cannot run on an inactive object; keep the flow going.
        action();
        return;
    }
    StartRoutine(Utilities::CoroutineManager::Instance(GetScene()).RunDelayedCoroutine(seconds, std::move(action)));
}

} // namespace SMSMiniGame
