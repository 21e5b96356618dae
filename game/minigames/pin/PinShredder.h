#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class Material;
} // namespace Engine

namespace PinMiniGame {

// The trap: a bale dropping in makes it chew.
class PinShredder : public Engine::Component {
public:
    static constexpr const char* DropAnimation = "Pin_Shredder";

    void SetAnimator(Engine::Animator* animator) { _animator = animator; }
    void OnObjectDrop(const Engine::Material* material);
    bool IsAnimPlaying() const { return _isAnimPlaying; }
    int Drops() const { return _drops; }

private:
    Engine::Animator* _animator = nullptr;
    bool _isAnimPlaying = false;
    int _drops = 0;
};

} // namespace PinMiniGame
