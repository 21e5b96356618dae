#pragma once

#include "engine/events/Event.h"
#include "game/ui/Floating3DItemOverlayUIElement.h"

#include <vector>

namespace Engine {
class Collider;
class GameObject;
} // namespace Engine

namespace UI {

// The key balloon: a golden key floats inside it over key-bubble levels.
// Popping it (a tap, or the end-of-level keys check) raises Popped; the
// keys manager then flies the key into its slot and counts it.
class Floating3DRewardedKeyBubbleUIElement : public Floating3DItemOverlayUIElement {
public:
    static inline Engine::Event<Floating3DItemOverlayUIElement&> Popped;
    static constexpr float PopSeconds = 0.3f;

    struct Links {
        Engine::GameObject* KeyObject = nullptr;
        // Switched off once popped, so a popped balloon takes no taps.
        std::vector<Engine::Collider*> Colliders;
    };
    void SetLinks(Links links) { _links = std::move(links); }

    Engine::GameObject* KeyObject() const { return _links.KeyObject; }
    // Popped by the player during play (not by the end-of-level check).
    bool IsInGamePopped() const { return _isInGamePopped; }
    bool IsBlocked() const { return _blocked; }

    void ResetBubble();
    void Pop(bool isInGamePop);

protected:
    void OnEnable() override;
    void OnTappedOnTheItem() override;
    void OnHitToBorder() override;

private:
    void SetCollidersEnabled(bool enabled);

    Links _links;
    bool _isInGamePopped = false;
    bool _blocked = false;
};

} // namespace UI
