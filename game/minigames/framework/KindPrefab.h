#pragma once

#include "engine/app/Context.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/core/Result.h"
#include "game/minigames/framework/LevelFile.h"
#include "game/minigames/framework/MiniGameSystemManager.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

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

// The same from levels read as a whole (with the kind's own file-wide
// fields): when they could not be read the kind has none but its levels'
// defaults, and the manager ends such a level at once; the reason is logged
// as given each time a copy is built.
template <typename Levels, typename Build>
Managers::MiniGameSystemManager::MiniGamePrefab KindPrefab(Managers::MiniGameTypes type, std::string name,
                                                           Engine::Result<Levels> loaded, Build build) {
    std::string error = loaded ? std::string() : loaded.ErrorMessage();
    Levels levels = loaded ? std::move(loaded).Value() : Levels{};
    return KindPrefab(type, std::move(name), std::move(levels), std::move(error), std::move(build));
}

// The same from the kind's loaded file (one whole setting, such as a
// wheel's slices): when it could not be read, the kind plays its fallback
// and "<name>: <why>" is logged each time a copy is built.
template <typename Config, typename Build>
Managers::MiniGameSystemManager::MiniGamePrefab LoadedKindPrefab(Managers::MiniGameTypes type, std::string name,
                                                                 Engine::Result<Config> loaded, Config fallback,
                                                                 Build build) {
    std::string error = loaded ? std::string() : fmt::format("{}: {}", name, loaded.ErrorMessage());
    Config config = loaded ? std::move(loaded).Value() : std::move(fallback);
    return KindPrefab(type, std::move(name), std::move(config), std::move(error), std::move(build));
}

// The same for a kind whose file is one list of levels: when it could not
// be read, the kind plays its one fallback level.
template <typename Level, typename Build>
Managers::MiniGameSystemManager::MiniGamePrefab LoadedKindPrefab(Managers::MiniGameTypes type, std::string name,
                                                                 Engine::Result<std::vector<Level>> loaded,
                                                                 Level fallback, Build build) {
    std::vector<Level> builtIn;
    builtIn.push_back(std::move(fallback));
    return LoadedKindPrefab(type, std::move(name), std::move(loaded), std::move(builtIn), std::move(build));
}

} // namespace GameMechBehaviours::MiniGames
