/*
 * Plays one maze from the first hint to the win. Init instantiates a maze template under the
 * controller, frames it with the camera and hands the controller to the money and finish triggers,
 * so that they can report back. Start begins the repeating hand hint only if a level exists by
 * then, so Init has to come first. A press or a win stops that hint. The level and most links may
 * be null, so the methods check them before use.
 */
#include "game/minigames/wobble_money/WobbleMoneyMinigameController.h"

#include "engine/app/Context.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/wobble_money/CharacterMain.h"
#include "game/minigames/wobble_money/FinishTrigger.h"
#include "game/minigames/wobble_money/InputContainer.h"
#include "game/minigames/wobble_money/LeanChaseRigidbody.h"
#include "game/minigames/wobble_money/MoneyTrigger.h"
#include "game/minigames/wobble_money/WobbleMoneyLevel.h"
#include "game/minigames/wobble_money/WobbleMoneyMinigame.h"
#include "game/ui/Floating3DItemOverlayUIsHandler.h"
#include "game/minigames/framework/LevelFile.h"

#include <algorithm>

namespace GameMechBehaviours::MiniGames::WobbleMoney {

using Managers::TutorialManager;

WobbleMoneyMinigameController::~WobbleMoneyMinigameController() {
    // A newer controller may have taken the slot in its Awake; that one must stay.
    if (_instance == this) {
        _instance = nullptr;
    }
}

void WobbleMoneyMinigameController::Awake() { _instance = this; }

void WobbleMoneyMinigameController::Start() {
    if (_links.inputContainer != nullptr) {
        _pressSubscription = _links.inputContainer->PointerDown.Subscribe([this] { OnPress(); });
    }
    if (_currentLevel != nullptr) {
        _hintRepeating = true;
        _hintRoutine = StartRoutine(RepeatHint());
    }
}

namespace {

// The walls' height, as the template builds them.
constexpr float MazeWallHeight = 0.8f;

// Slides the camera along its line of sight, and that line along the maze's
// rows, until the whole maze, walls and all, fills the screen below the HUD
// band: a bigger maze is seen from further away. A few steps settle it.
void FrameBelowTheHud(Engine::Camera& camera, const Engine::GameObject& level, const WobbleMoneyMaze& maze) {
    using Engine::Vec3;
    constexpr float Margin = 0.012f;
    const float top = 1.0f - UI::Floating3DItemOverlayUIsHandler::HudBandShare - Margin;
    const float bottom = Margin;
    Engine::Transform& eye = camera.GetTransform();
    const Vec3 centre = level.GetTransform().Position();
    const Vec3 forward = eye.Forward();
    if (forward.y > -0.1f) {
        return; // not looking down on the floor
    }
    // How far along the rows the sight line runs for each unit it drops.
    const float lineAlongRows = forward.z / -forward.y;
    // The view is described by the eye's height and by the z where its sight line meets the floor,
    // so the tilt never changes. The template's camera starts 15 up and aims 2.9 further along z:
    // about 0.19 along the rows per unit dropped, meeting the floor at z 0.9.
    float height = eye.Position().y - centre.y;
    float targetZ = eye.Position().z + height * lineAlongRows;
    const float halfX = 0.5f * static_cast<float>(maze.ColumnCount()) * WobbleMoneyLevel::CellSize;
    const float halfZ = 0.5f * static_cast<float>(maze.RowCount()) * WobbleMoneyLevel::CellSize;
    for (int step = 0; step < 24; ++step) {
        eye.SetPosition(Vec3(eye.Position().x, centre.y + height, targetZ - height * lineAlongRows));
        float low = 1.0f, high = 0.0f, left = 1.0f, right = 0.0f;
        // All eight corners of the maze's box are measured, because wall tops are nearer the lens
        // and can reach further out than the floor's edge.
        for (const float x : {-halfX, halfX}) {
            for (const float y : {0.0f, MazeWallHeight}) {
                for (const float z : {-halfZ, halfZ}) {
                    const Vec3 seen = camera.WorldToViewportPoint(centre + Vec3(x, y, z));
                    low = std::min(low, seen.y);
                    high = std::max(high, seen.y);
                    left = std::min(left, seen.x);
                    right = std::max(right, seen.x);
                }
            }
        }
        // The tighter of the two directions decides. A maze seen 0.4 high in a band 0.8 high gives
        // 0.5 and halves the height, unless its width needs more. Perspective makes this an
        // estimate, hence the repeated steps.
        const float fill = std::max((high - low) / (top - bottom), (right - left) / (1.0f - 2.0f * Margin));
        height *= fill;
        // Up the screen is further down the rows: move the view by the share it is off.
        const float offCentre = 0.5f * (top + bottom) - 0.5f * (high + low);
        // The seen height stands for the maze's length. If a maze 8 units long covers 0.4 of the
        // screen and sits 0.15 too low, the target moves back by 0.15 / 0.4 * 8 = 3 units. The
        // floor of 0.01 avoids dividing by zero.
        targetZ -= offCentre / std::max(high - low, 0.01f) * 2.0f * halfZ;
    }
}

} // namespace

void WobbleMoneyMinigameController::Init(int levelIndex) {
    // With no levels _currentLevel stays null, so Start shows no hint.
    if (_links.levels.empty()) {
        Ctx().GetLog().Error("WobbleMoneyMinigameController: no levels to play");
        return;
    }
    // The level table counts past the authored mazes: the list repeats.
    _currentLevelIndex = Utilities::LevelFile::WrapIndex(levelIndex, static_cast<int>(_links.levels.size()));
    _currentLevelObject = &GetScene().Instantiate(_links.levels[static_cast<std::size_t>(_currentLevelIndex)], &Owner());
    _currentLevel = _currentLevelObject->GetComponent<WobbleMoneyLevel>();
    if (_links.minigameCamera != nullptr && _currentLevel != nullptr) {
        FrameBelowTheHud(*_links.minigameCamera, *_currentLevelObject, _currentLevel->Maze);
    }
    // The level template builds its triggers without a controller, so they are linked here, after
    // instantiation.
    for (MoneyTrigger* money : _currentLevelObject->GetComponentsInChildren<MoneyTrigger>(true)) {
        money->SetController(this);
    }
    for (FinishTrigger* finish : _currentLevelObject->GetComponentsInChildren<FinishTrigger>(true)) {
        finish->SetController(this);
    }
    if (_links.easyTutorialHandler != nullptr && _currentLevel != nullptr && _currentLevel->Character != nullptr) {
        Engine::GameObject* character = &_currentLevel->Character->Owner();
        // Without a first goal the drag phase starts and ends on the character.
        Engine::GameObject* goal = _currentLevel->FirstGoal != nullptr ? _currentLevel->FirstGoal : character;
        _links.easyTutorialHandler->SetTutorialPhases({
            {.RenderingCamera = _links.minigameCamera,
             .HandActionType = TutorialManager::HandActionType::Click,
             .FromObject = character,
             .ToObject = character,
             .LoopType = TutorialManager::LoopType::Normal,
             .Time = 0.6f},
            {.RenderingCamera = _links.minigameCamera,
             .HandActionType = TutorialManager::HandActionType::Drag,
             .FromObject = character,
             .ToObject = goal,
             .LoopType = TutorialManager::LoopType::Normal,
             .Time = 1.0f},
        });
    }
}

// With the current delays the press hand shows at 0.1 seconds, the drag hand at 1.3, and the press
// hand again at 3.1. The loop ends only when the routine is stopped.
Engine::Routine WobbleMoneyMinigameController::RepeatHint() {
    co_await Engine::Wait::Seconds{FirstHintDelay};
    while (true) {
        ShowTutorial();
        co_await Engine::Wait::Seconds{HintRepeat};
    }
}

void WobbleMoneyMinigameController::ShowTutorial() {
    if (_links.easyTutorialHandler == nullptr) {
        return;
    }
    _links.easyTutorialHandler->ShowTutorial(0, 0.0f);
    // Drops a drag hint still waiting from an earlier call, so that two never overlap.
    Ctx().Tweens().Cancel(_dragHint.Id());
    _dragHint = Ctx().Tweens().DelayedCall(Owner(), DragHintDelay, [this] { TutorialDelayed(); });
}

void WobbleMoneyMinigameController::TutorialDelayed() {
    if (_links.easyTutorialHandler == nullptr) {
        return;
    }
    _links.easyTutorialHandler->Finish();
    _links.easyTutorialHandler->ShowTutorial(1, 0.0f);
}

void WobbleMoneyMinigameController::CloseTutorial() {
    // Cancelled before the hand is hidden, or the waiting call would bring the drag hand back.
    Ctx().Tweens().Cancel(_dragHint.Id());
    if (_links.easyTutorialHandler != nullptr) {
        _links.easyTutorialHandler->Finish();
    }
}

void WobbleMoneyMinigameController::OnPress() {
    // Start sets this flag once, so later presses skip the routine and just close the hand.
    if (_hintRepeating) {
        StopRoutine(_hintRoutine);
        _hintRepeating = false;
    }
    CloseTutorial();
}

// Returns nothing: each call adds 50 points to the mini-game.
void WobbleMoneyMinigameController::GetScore() {
    if (_links.minigame != nullptr) {
        _links.minigame->GainScore(MoneyScore);
    }
}

void WobbleMoneyMinigameController::WinGame() {
    // The character may step out and back in while the level closes.
    if (_won) {
        return;
    }
    _won = true;
    Managers::VibrationManager::Vibrate(Haptics::HapticTypes::Success, false);
    OnPress();
    if (_currentLevel != nullptr && _currentLevel->Character != nullptr) {
        // The chase is switched off before the velocity is cleared, so that it does not go on
        // steering the stopped body.
        if (auto* chase = _currentLevel->Character->GetComponent<LeanChaseRigidbody>()) {
            chase->SetEnabled(false);
        }
        if (Engine::Rigidbody* body = _currentLevel->Character->Body()) {
            body->SetVelocity(Engine::Vec3(0.0f));
        }
    }
    if (_links.minigame != nullptr) {
        _links.minigame->FinishMiniGame(true);
    }
}

} // namespace GameMechBehaviours::MiniGames::WobbleMoney
