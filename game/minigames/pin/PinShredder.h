#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class Animator;
class Material;
} // namespace Engine

namespace PinMiniGame {

class PinDropBurst;

// The trap: a bale dropping in makes it chew.
class PinShredder : public Engine::Component {
public:
    static constexpr const char* DropAnimation = "Pin_Shredder";

    void SetAnimator(Engine::Animator* animator) { _animator = animator; }
    // Its particle systems (shreds and dust), all played on each drop.
    void SetBursts(std::vector<PinDropBurst*> bursts) { _bursts = std::move(bursts); }
    void OnObjectDrop(const Engine::Material* material);
    bool IsAnimPlaying() const { return _isAnimPlaying; }
    int Drops() const { return _drops; }

private:
    Engine::Animator* _animator = nullptr;
    std::vector<PinDropBurst*> _bursts;
    bool _isAnimPlaying = false;
    int _drops = 0;
};

} // namespace PinMiniGame
