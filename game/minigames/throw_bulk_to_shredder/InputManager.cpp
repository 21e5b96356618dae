/*
 * Condenses the first pointer of each frame into shared static state that the aiming code reads
 * through the getters. Update has to run before those getters in a frame, because they return
 * whatever it stored last. With input disabled or no pointer present, the touch state falls back
 * to zero and false, while the screen size is still refreshed.
 */
#include "game/minigames/throw_bulk_to_shredder/InputManager.h"

#include "engine/app/Context.h"

#include <cmath>

namespace ThrowBulk {
namespace {

// Three decimals, halves to even, so the axes read the same on every device.
float ThreeDecimals(float value) { return static_cast<float>(std::nearbyint(static_cast<double>(value) * 1000.0) / 1000.0); }

} // namespace

void InputManager::Reset() {
    _handling = false;
    _began = false;
    _ended = false;
    _moved = false;
    _stationary = false;
    _xAxis = 0.0f;
    _yAxis = 0.0f;
    _touchPos = Engine::Vec2(0.0f);
}

void InputManager::Update(Engine::Context& context) {
    // At least one pixel each way, so the divisions here and in TouchPosition never meet a zero.
    _screen = Engine::Vec2(static_cast<float>(std::max(1, context.ScreenWidth())),
                           static_cast<float>(std::max(1, context.ScreenHeight())));
    const auto& pointers = context.Pointer().Pointers();
    if (disableInput || pointers.empty()) {
        Reset();
        return;
    }
    const Engine::PointerInput::Pointer& touch = pointers.front();
    // Each axis is weighted by the opposite side of the screen: at 1000 x 2000, a 10 pixel move
    // gives 10 * 2 * 0.5 = 10 sideways but 10 * 0.5 * 0.5 = 2.5 upwards.
    _xAxis = ThreeDecimals(touch.Delta.x * (_screen.y / _screen.x) * _defaultMultiplier);
    _yAxis = ThreeDecimals(touch.Delta.y * (_screen.x / _screen.y) * _defaultMultiplier);
    _touchPos = touch.Position;
    _handling = touch.Down;
    _began = touch.PressedThisFrame;
    _ended = touch.ReleasedThisFrame;
    // The press frame counts as neither moved nor stationary, so it reports Began without either
    // of them.
    _moved = touch.Down && !touch.PressedThisFrame && (touch.Delta.x != 0.0f || touch.Delta.y != 0.0f);
    _stationary = touch.Down && !touch.PressedThisFrame && !_moved;
}

Engine::Vec2 InputManager::TouchPosition() { return Engine::Vec2(_touchPos.x / _screen.x, _touchPos.y / _screen.y); }

float InputManager::DragDistance() { return std::sqrt(_xAxis * _xAxis + _yAxis * _yAxis); }

float InputManager::Angle() { return std::atan2(_yAxis, _xAxis) * Engine::MathUtil::Rad2Deg; }

float InputManager::WindowAspect() { return _screen.x / _screen.y; }

} // namespace ThrowBulk
