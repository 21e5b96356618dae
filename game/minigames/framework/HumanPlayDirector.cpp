/*
 * Looks up the settings for the loaded level's kind and hands them to the pointer's HumanTouch,
 * replacing those of the level before. Apply is reached from the level-loaded event and from
 * Start, and running it twice for one level just sets the same values again. ChoosesWrong is
 * separate and static, so bots can ask it without holding a director.
 */
#include "game/minigames/framework/HumanPlayDirector.h"

#include "engine/app/Context.h"
#include "game/minigames/framework/LevelFlow.h"
#include "game/minigames/framework/MiniGameTypes.h"

#include <string>

namespace Utilities {

void HumanPlayDirector::Awake() {
    // The callback captures this, so the subscription is kept in a member that OnDestroy clears.
    _subscriptions.push_back(Managers::LevelFlow::LevelDataLoaded.Subscribe([this] { Apply(); }));
}

void HumanPlayDirector::Start() {
    // A level loaded before this component existed.
    if (Managers::LevelFlow::Loaded()) {
        Apply();
    }
}

bool HumanPlayDirector::ChoosesWrong(Engine::Context& context) {
    Engine::HumanTouch* touch = context.Pointer().GetHumanTouch();
    // With no HumanTouch the answer is false, so an ordinary bot plays as it intended.
    if (touch == nullptr || !touch->ChoosesWrong()) {
        return false;
    }
    context.Trace().Write("HumanWrongChoice", {{"choices", touch->WrongChoices()}});
    return true;
}

void HumanPlayDirector::Apply() {
    Engine::HumanTouch* touch = Ctx().Pointer().GetHumanTouch();
    const auto level = Managers::LevelFlow::Loaded();
    if (touch == nullptr || !level) {
        return;
    }
    // A level without a mini-game is looked up as "GameField", the one kind name that is no
    // MiniGameTypes value.
    const std::string kind = level->MiniGame ? std::string(Managers::MiniGameTypeName(*level->MiniGame)) : "GameField";
    const Engine::HumanTouch::Settings& settings = _profiles.For(kind);
    touch->SetSettings(settings);
    Ctx().Trace().Write("HumanTouchSettings", {{"kind", kind},
                                               {"reactionSeconds", settings.ReactionSeconds},
                                               {"aimNoisePixels", settings.AimNoisePixels},
                                               {"hesitationChance", settings.HesitationChance},
                                               {"slipChance", settings.SlipChance},
                                               {"wrongChoiceChance", settings.WrongChoiceChance},
                                               {"dragError", settings.DragError}});
}

} // namespace Utilities
