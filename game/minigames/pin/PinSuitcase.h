/*
 * Declares a component that turns drops into a count and, between bounces, into a label, a burst
 * and an animation. Its links are plain pointers that it does not own.
 */
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class Animator;
class Material;
} // namespace Engine

namespace PinMiniGame {

class PinDropBurst;

// The goal: green bales dropping in make it bounce and show a money label.
class PinSuitcase : public Engine::Component {
public:
    static constexpr const char* DropAnimation = "Pin_Suitcase";
    static constexpr const char* MoneyTextAnimation = "Pin_Money_Number";

    void SetLinks(Engine::Animator* animator, std::vector<Engine::GameObject*> moneyTexts) {
        _animator = animator;
        _moneyTexts = std::move(moneyTexts);
    }
    void SetBurst(PinDropBurst* burst) { _burst = burst; }
    void OnObjectDrop(const Engine::Material* material, bool playTexts);
    bool IsAnimPlaying() const { return _isAnimPlaying; }
    int Drops() const { return _drops; }

private:
    Engine::Animator* _animator = nullptr;
    // Used as a pool: an inactive label is free, and with none free the drop shows no label.
    std::vector<Engine::GameObject*> _moneyTexts;
    PinDropBurst* _burst = nullptr;
    bool _isAnimPlaying = false;
    int _drops = 0;
};

} // namespace PinMiniGame
