#pragma once

#include "GameFrames.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameFieldManager.h"

namespace Testing {

// The game field of level Ab as the player sees it once its deck has come
// in, with the screen rectangles of its parts.
class GameFieldFrames : public GameFrames {
protected:
    bool StartField() {
        if (!Start({"--level-order", "Ab"})) {
            return false;
        }
        Step(150); // the deck has come in
        _field = Managers::GameFieldManager::Instance();
        _camera = Managers::GameFieldManager::GameFieldCamera();
        return _field != nullptr && _camera != nullptr && _field->ActiveMoney() != nullptr;
    }
    Engine::GameObject& Find(const char* name) { return *_field->Owner().FindDeep(name); }
    // Where the object's colliders, or (Drawn) its renderers, are on screen.
    Engine::PixelBox Box(const Engine::GameObject& object) {
        auto box = Engine::ScreenRects::OfObject(*_camera, object, Ctx().ScreenSize());
        EXPECT_TRUE(box.has_value()) << object.Name;
        return box.value_or(Engine::PixelBox{});
    }
    Engine::PixelBox Drawn(const Engine::GameObject& object) {
        auto box = Engine::ScreenRects::OfRenderers(*_camera, object, Ctx().ScreenSize());
        EXPECT_TRUE(box.has_value()) << object.Name;
        return box.value_or(Engine::PixelBox{});
    }
    static int CentreX(const Engine::PixelBox& b) { return b.X + b.Width / 2; }
    static int CentreY(const Engine::PixelBox& b) { return b.Y + b.Height / 2; }

    Managers::GameFieldManager* _field = nullptr;
    Engine::Camera* _camera = nullptr;
};

} // namespace Testing
