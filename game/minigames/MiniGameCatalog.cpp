/*
 * Builds the list of mini-game prefabs by calling one MakePrefab for each kind and collecting the
 * results in a vector. The same options object goes by const reference to each factory, so a
 * single autoplay setting reaches the whole list. The order of the calls is the order of the
 * returned list, and the function keeps no state between calls.
 */
#include "game/minigames/MiniGameCatalog.h"

#include "game/minigames/find_the_differences/FindTheDifferencesTemplate.h"
#include "game/meta/wheel/WheelOfFortuneTemplate.h"
#include "game/minigames/find_the_odd/FindTheOddTemplate.h"
#include "game/minigames/fit_in_the_suitcase/FitInTheSuitcaseTemplate.h"
#include "game/minigames/memory_match/MemoryMatchTemplate.h"
#include "game/minigames/money_fishing/MoneyFishingTemplate.h"
#include "game/minigames/pinata/PinataTemplate.h"
#include "game/minigames/pin/PinMiniGameTemplate.h"
#include "game/minigames/sms_shredding/SMSMiniGameTemplate.h"
#include "game/minigames/money_ironing/MoneyIroningTemplate.h"
#include "game/minigames/money_sorting/MoneySortingTemplate.h"
#include "game/minigames/flick_match/FlickMatchTemplate.h"
#include "game/minigames/timing_throw/TimingThrowTemplate.h"
#include "game/minigames/wobble_money/WobbleMoneyTemplate.h"
#include "game/minigames/automat_shopping/AutomatShoppingTemplate.h"
#include "game/minigames/sort_in_bank/SortInBankTemplate.h"
#include "game/minigames/money_slap/MoneySlapTemplate.h"
#include "game/minigames/money_slicing/MoneySlicingTemplate.h"
#include "game/minigames/merge_money/MergeMoneyTemplate.h"
#include "game/minigames/cross_road/CrossRoadTemplate.h"
#include "game/minigames/money_cup/MoneyCupTemplate.h"
#include "game/minigames/fill_the_sack/FillTheSackTemplate.h"
#include "game/minigames/throw_bulk_to_shredder/ThrowBulkToShredderTemplate.h"
#include "game/minigames/money_run/MoneyRunTemplate.h"
#include "game/meta/mergegems/MergeGemsTemplate.h"

namespace GameMechBehaviours::MiniGames {

// Nothing is cached, so each call runs the factories again and returns a new vector; a caller that
// needs the same prefabs twice should keep the first result.
std::vector<Managers::MiniGameSystemManager::MiniGamePrefab> MiniGameCatalog(const CatalogOptions& options) {
    std::vector<Managers::MiniGameSystemManager::MiniGamePrefab> prefabs;
    // One line per kind, kept in the order of MiniGameTypes:
    // prefabs.push_back(SomeKind::MakePrefab(options));
    prefabs.push_back(MemoryMatch::MakePrefab(options));
    // The factories share the name MakePrefab and differ only by namespace, so the qualifier alone
    // decides which kind is added. A wrong qualifier still compiles and would list one kind twice.
    prefabs.push_back(FindTheOdd::MakePrefab(options));
    prefabs.push_back(FindTheDifferences::MakePrefab(options));
    prefabs.push_back(MoneyFishing::MakePrefab(options));
    prefabs.push_back(Pinata::MakePrefab(options));
    prefabs.push_back(PinMiniGame::MakePrefab(options));
    prefabs.push_back(SMSMiniGame::MakePrefab(options));
    // The namespace need not match the header's name, as here and on the next line, so look inside
    // a template header for the qualifier to use.
    prefabs.push_back(SortingMoneyMiniGame::MakePrefab(options));
    prefabs.push_back(IroningMoneyMiniGame::MakePrefab(options));
    prefabs.push_back(FlickMatch::MakePrefab(options));
    prefabs.push_back(TimingThrowMoney::MakePrefab(options));
    prefabs.push_back(SortInBankMiniGame::MakePrefab(options));
    prefabs.push_back(AutomatShoppingMiniGame::MakePrefab(options));
    prefabs.push_back(MoneySlicing::MakePrefab(options));
    prefabs.push_back(MoneySlap::MakePrefab(options));
    prefabs.push_back(MergeMoneyMiniGame::MakePrefab(options));
    prefabs.push_back(FitInTheSuitcaseMiniGame::MakePrefab(options));
    prefabs.push_back(CrossRoad::MakePrefab(options));
    prefabs.push_back(MoneyCup::MakePrefab(options));
    prefabs.push_back(FillTheSack::MakePrefab(options));
    prefabs.push_back(ThrowBulk::MakePrefab(options));
    prefabs.push_back(WobbleMoney::MakePrefab(options));
    prefabs.push_back(MoneyRun::MakePrefab(options));
    // MetaGames sits beside MiniGames in GameMechBehaviours, so lookup finds it from here without
    // the full qualification. The wheel's amounts are read at instantiation, not while this list
    // is built.
    prefabs.push_back(MetaGames::Wheel::MakePrefab(options));
    prefabs.push_back(MergeGems::MakePrefab(options));
    return prefabs;
}

} // namespace GameMechBehaviours::MiniGames
