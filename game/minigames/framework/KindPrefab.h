#pragma once

#include "engine/app/Context.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/minigames/framework/MiniGameSystemManager.h"

#include <memory>
#include <string>
#include <utility>

namespace GameMechBehaviours::MiniGames {

// A kind's template, built from its levels by build(root, levels). The
// levels are read once and shared by the template and every copy the host
// builds from it, hence shared_ptr; a load error (the levels are then the
// kind's fallback) is logged as given each time a copy is built.
template <typename Levels, typename Build>
Managers::MiniGameSystemManager::MiniGamePrefab KindPrefab(Managers::MiniGameTypes type, std::string name,
                                                           Levels levels, std::string loadError, Build build) {
    auto shared = std::make_shared<const Levels>(std::move(levels));
    auto error = std::make_shared<const std::string>(std::move(loadError));
    return {.GameType = type,
            .Template = {.Name = std::move(name), .Build = [shared, error, build](Engine::GameObject& root) {
                             if (!error->empty()) {
                                 root.GetScene().Ctx().GetLog().Error(*error);
                             }
                             build(root, *shared);
                         }}};
}

} // namespace GameMechBehaviours::MiniGames
