/*
 * Gives the note slots of one layer their roles and passes the manager's orders on to them.
 * SetMoneysOnStack has to run first, because it records the counterfeit that the warning shows and
 * that the trip to the stack leaves out. Empty slots in the list are skipped throughout.
 */
#include "game/minigames/find_the_odd/FindTheOddStackBehaviour.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/find_the_odd/FindTheOddMoneyBehaviour.h"

namespace GameMechBehaviours::MiniGames::FindTheOdd {

void FindTheOddStackBehaviour::SetMoneysOnStack(int differentMoney, int noteCount, LayerColorTypes color,
                                                const Engine::Material* oddMaterial,
                                                const Engine::Material* normalMaterial) {
    _oddMoney = nullptr;
    for (std::size_t n = 0; n < moneysList.size(); ++n) {
        FindTheOddMoneyBehaviour* money = moneysList[n];
        if (money == nullptr) {
            continue;
        }
        // Positions count from 1. With noteCount 4 and differentMoney 3, index 2 is the
        // counterfeit, indices 0, 1 and 3 are genuine, and the rest hide. A differentMoney of 0 or
        // above noteCount leaves the layer without a counterfeit.
        const int position = static_cast<int>(n) + 1;
        if (position > noteCount) {
            money->SetData(std::nullopt, nullptr, color);
        } else if (position == differentMoney) {
            money->SetData(FindTheOddMoneyTypes::Odd, oddMaterial, color);
            _oddMoney = money;
        } else {
            money->SetData(FindTheOddMoneyTypes::Normal, normalMaterial, color);
        }
    }
}

void FindTheOddStackBehaviour::WarnOddMoneyOnStack() {
    // A layer without counterfeit has nothing to show.
    if (_oddMoney != nullptr) {
        _oddMoney->PlayWarningAnim();
    }
}

int FindTheOddStackBehaviour::SendDeckAllMoneysOnLayer() {
    int sent = 0;
    for (std::size_t i = 0; i < moneysList.size(); ++i) {
        FindTheOddMoneyBehaviour* money = moneysList[i];
        if (money == nullptr || money == _oddMoney || !money->Owner().ActiveInHierarchy()) {
            continue;
        }
        // The height follows the slot index, not the count sent: with the counterfeit at index 2,
        // the others aim 0, 0.05, 0.15 and so on above the point.
        money->SendToDeckThis(0.05f * static_cast<float>(i));
        ++sent;
    }
    // A result of 0 tells the manager that no arrival will start the stack animation.
    return sent;
}

void FindTheOddStackBehaviour::PufAllMoneysOnLayer() {
    for (FindTheOddMoneyBehaviour* money : moneysList) {
        if (money != nullptr && money->Owner().ActiveInHierarchy()) {
            money->PlayPufAnim();
        }
    }
}

void FindTheOddStackBehaviour::SetInputActive(bool active) {
    for (FindTheOddMoneyBehaviour* money : moneysList) {
        if (money == nullptr) {
            continue;
        }
        // Switching the collider off leaves the note visible but out of reach of taps.
        if (auto* collider = money->GetComponent<Engine::Collider>()) {
            collider->SetEnabled(active);
        }
    }
}

} // namespace GameMechBehaviours::MiniGames::FindTheOdd
