#include "app/SceneAssembly.h"

#include "app/AudioLinks.h"
#include "app/GameRuntime.h"
#include "app/RemoteSettingsLinks.h"
#include "app/RunProgressBar.h"
#include "app/HeadlessRunMonitor.h"
#include "config/RCManager.h"
#include "app/RenderDemo.h"
#include "engine/app/Context.h"
#include "engine/input/FingerTracker.h"
#include "engine/input/HumanTouch.h"
#include "engine/input/PointerRouter.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/framework/AssetsManager.h"
#include "game/minigames/framework/BanknoteLooks.h"
#include "game/core/GameConfig.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameFieldManager.h"
#include "game/core/GameHooks.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/LevelTable.h"
#include "game/core/RateUsManager.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/core/GameHooks.h"
#include "game/core/TutorialManager.h"
#include "game/core/RemoteConfigGate.h"
#include "game/meta/chestroom/ChestRoomTemplate.h"
#include "game/meta/keys/RewardedKeysManager.h"
#include "game/minigames/framework/GameFieldAutoplay.h"
#include "game/minigames/framework/GameFieldBuilder.h"
#include "game/minigames/framework/HumanPlayDirector.h"
#include "game/minigames/framework/HumanPlayProfiles.h"
#include "game/minigames/MiniGameCatalog.h"
#include "game/minigames/framework/MiniGameManager.h"
#include "game/minigames/framework/MiniGameSystemManager.h"
#include "sdk/SdkSuite.h"
#include "sdk/ads/WindowedAdPresenter.h"
#include "sdk/remoteconfig/RemoteConfigService.h"
#include "game/ui/ScreenArt.h"
#include "game/ui/ScreenBuilder.h"
#include "game/ui/ScreensAutoplay.h"
#include "game/ui/UIManager.h"
#include "services/ads/IAdManager.h"
#include "services/ads/TL_AdUtility.h"
#include "services/transportlayer/ServiceAssets.h"
#include "services/transportlayer/TransportLayer.h"
#include "services/transportlayer/TransportLayerUtilityManager.h"

#include <fmt/format.h>
#include <unistd.h>

namespace App {
namespace {

namespace TL = Vesperline::TransportLayer;

// Mixed into the run's seed for the human-like finger's own randomness.
constexpr std::uint64_t HumanTouchSeedSalt = 0x9e3779b97f4a7c15ull;

// Opens a screen once the first level has started, so that it can be looked
// at without playing up to it.
class ScreenPreview : public Engine::Component {
public:
    explicit ScreenPreview(std::string popup) : _popup(std::move(popup)) {}

protected:
    void Update() override {
        // Update runs every frame, so this waits until there is both a level session and a UI
        // manager. Setting _done before opening makes it a one-time action, and closing the screen
        // does not bring it back.
        if (_done || !Managers::LevelManager::HasSession() || Managers::UIManager::Instance() == nullptr) {
            return;
        }
        _done = true;
        if (_popup == "MoneyBubble") {
            Managers::UIManager::Instance()->OpenOverlay(UI::OverlayTypes::Floating3DRewardedMoneyOverlayUI);
        } else if (_popup == "LevelEndPopupFailed") {
            // The false travels to the popup as its argument and is what selects the failed form
            // here.
            Managers::UIManager::Instance()->ChangeToPopup(UI::PopupTypes::LevelEndPopup, std::any(false));
        } else {
            // This is the fallback for every other name, so a misspelled one also ends up at the
            // rewarded option popup instead of giving an error.
            Managers::UIManager::Instance()->ChangeToPopup(UI::PopupTypes::RewardedOptionPopup, std::any());
        }
    }

private:
    std::string _popup;
    bool _done = false;
};

// The service root and its utility manager, as the first scene holds them.
// The root's execution order (-1000) makes it wake before everything else.
Engine::Status AssembleServices(Engine::Context& context, const AppOptions& options) {
    // Both files are read before any service is created, so a bad asset folder or ad script
    // returns an error with no services or scene objects made by this function.
    auto assets = TL::LoadServiceAssets(TL::DefaultServiceAssetsFolder());
    if (!assets) {
        return Engine::Status::Error(assets.ErrorMessage());
    }
    Sdk::AdNetworkScript adScript;
    if (!options.AdsFile.empty()) {
        auto loaded = Sdk::LoadAdNetworkScript(options.AdsFile);
        if (!loaded) {
            return Engine::Status::Error(loaded.ErrorMessage());
        }
        adScript = std::move(loaded).Value();
    }
    // This has to be read now, because the script is moved into the service options just below and
    // the window presenter still needs the answer afterwards.
    const bool scriptedConsent = adScript.Consent.PlayerConsents;
    // Only the exact word "development" selects the development set; any other value gives
    // production. The calls below use the static Sdks and AdManager right away, so this must come
    // before them.
    TL::TransportLayer::CreateServices(
        context, TL::ServiceOptions{.Set = options.Services == "development" ? TL::ServiceSet::Development : TL::ServiceSet::Production,
                                    .AdScript = std::move(adScript)});
    // In a window the player closes shown ads and answers the consent dialog
    // on screen; headless runs keep the scripted player.
    if (!options.Headless) {
        // Under autoplay nobody is there to press buttons, so the presenter is told to act by
        // itself and to give the same consent answer as the ad script. Both the fail and the win
        // mode count as autoplay.
        TL::TransportLayer::Sdks->Ads->SetPresenter(std::make_unique<Sdk::WindowedAdPresenter>(
            context, Sdk::WindowedAdPresenter::Options{.Autoplay = options.AutoplayMode != AppOptions::Autoplay::Off,
                                                       .AutoplayConsents = scriptedConsent}));
    }
    // The remote settings apply sets these on every apply; until it runs the
    // ads follow the remote defaults.
    TL::TransportLayer::AdManager->SetMopubStatus(true);
    TL::TransportLayer::AdManager->SetInterstitialParameters({3, 1, 15, 30});
    TL::TransportLayer::AdManager->SetRewardedVideoParameters({3, 1, 20, 30});

    Engine::Scene& scene = context.GetScene();
    Engine::GameObject& rootObject = scene.CreateObject("TransportLayer");
    auto& root = rootObject.AddComponent<TL::TransportLayer>();
    // The four configs come from the assets loaded at the top. They are assigned while the scene
    // is still being built, as AssembleScene calls this between BeginBuild and EndBuild.
    root.AndroidMoPubAdManagerConfig = assets.Value().AdUnits;
    root.AdditionalNetworkConfig = assets.Value().Networks;
    root.AppTrackingManagerConfig = assets.Value().AppTracking;
    root.RatingSystemConfig = assets.Value().Rating;
    Engine::GameObject& utilityObject = scene.CreateObject("TransportLayerUtilityManager");
    utilityObject.AddComponent<TL::TransportLayerUtilityManager>().TL_AppTrackingConfig = assets.Value().AdGoals;

    // The remote config client lives on the service root's object.
    Sdk::RemoteConfig::RemoteConfigService::Options remote{
        .Url = options.RemoteConfigUrl,
        .LocalValues = options.RemoteSettings,
        .CacheFile = context.DataDir().empty() ? std::filesystem::path() : context.DataDir() / "remote_config.json",
    };
    // The cache path is left empty when there is no data directory. Joining an empty path with the
    // file name would give a bare "remote_config.json", which is relative to the working
    // directory.
    auto& client = rootObject.AddComponent<Config::RCManager>(
        std::make_unique<Sdk::RemoteConfig::RemoteConfigService>(context.GetLog(), context.MainThread(), remote));
    rootObject.AddComponent<RemoteSettingsLinks>().Link(root, client);

    // Every level load asks the ad utility for an interstitial; it shows one
    // only when it is loaded and the gap has passed.
    Managers::GameHooks::SetInterstitialHandler(
        [](std::string_view placement) { TL::TL_AdUtility::ShowInterstitialAd(std::string(placement)); });
    return Engine::OkStatus();
}

// The game field's tutorial steps, in the field's own numbering: the lamp
// onto the note, the glass onto the note, the note into the shredder, the
// note onto the stack. The level flow calls them through its hooks.
void InstallGameFieldTutorial(Managers::GameFieldManager& field) {
    using Tutorial = GameMechBehaviours::Tutorial::EasyTutorialHandler;
    using Managers::TutorialManager;
    Engine::GameObject& root = field.Owner();
    Engine::Camera* camera = field.GetLinks().GameFieldCamera;
    Engine::GameObject* lamp = root.FindDeep("UVLight");
    Engine::GameObject* glass = root.FindDeep("MagnifyingGlass");
    Engine::GameObject* deck = root.FindDeep("MoneyDeck");
    Engine::GameObject* shredder = root.FindDeep("Shredder");
    Engine::GameObject* stack = root.FindDeep("MoneyStack");
    auto& handler = root.AddComponent<Tutorial>();
    auto drag = [camera](Engine::GameObject* from, Engine::GameObject* to) {
        return Tutorial::HandMovementDataWithTransforms{.RenderingCamera = camera,
                                                        .HandActionType = TutorialManager::HandActionType::Drag,
                                                        .FromObject = from,
                                                        .ToObject = to,
                                                        .LoopType = TutorialManager::LoopType::Normal,
                                                        .Time = 1.0f};
    };
    handler.SetTutorialPhases({drag(lamp, deck), drag(glass, deck), drag(deck, shredder), drag(deck, stack)});
    // A step belongs to the level being played: a mini-game's own handler
    // (with its own objects and camera) while one runs, the field's
    // otherwise. A mini-game without a handler shows no hand, never the
    // field's lamp-to-note drag at the field's screen spots.
    Engine::Handle<Engine::GameObject> handle = root.GetHandle();
    auto current = [handle]() -> Tutorial* {
        if (GameMechBehaviours::MiniGames::MiniGameManager* game = Managers::MiniGameSystemManager::CurrentMiniGameManager()) {
            return game->Owner().GetComponentInChildren<Tutorial>();
        }
        return handle.Get() != nullptr ? handle.Get()->GetComponent<Tutorial>() : nullptr;
    };
    Managers::GameHooks::SetTutorialHandlers(
        [current, &context = field.Ctx()](int step, float delay) {
            if (Tutorial* h = current()) {
                h->ShowTutorial(step, delay);
            } else {
                context.Trace().Write("TutorialStepShown", {{"value", step}, {"hand", false}});
            }
        },
        [current] {
            if (Tutorial* h = current()) {
                h->Finish();
            }
        });
    Managers::GameHooks::SetHideHandHandler([] { TutorialManager::HideHand(); });
}

} // namespace

Engine::Status AssembleScene(Engine::Context& context, const AppOptions& options, UI::ScreenArt screenArt) {
    // Pointer routing picks against the colliders of the last physics step,
    // before this frame's steps move them.
    context.AddSystem<Engine::PointerRouter>(context);
    context.AddSystem<Engine::FingerTracker>(context);
    context.AddSystem<Engine::PhysicsWorld>(context);
    if (options.Demo) {
        return BuildRenderDemo(context);
    }
    // The level table is checked before anything is created or stored: the
    // game never starts on a broken table.
    auto table = GameMechBehaviours::Level::LevelTable::Load(GameMechBehaviours::Level::LevelTable::DefaultFile());
    if (!table) {
        return Engine::Status::Error(table.ErrorMessage());
    }
    if (auto covered = table.Value().CheckCovers(Managers::GameConfig::BuiltInLevelOrder(), "levels.json"); !covered) {
        return covered;
    }
    if (!options.LevelOrder.empty()) {
        auto order = Managers::GameConfig::ParseLevelOrder(options.LevelOrder);
        if (!order) {
            return Engine::Status::Error(fmt::format("--level-order: {}", order.ErrorMessage()));
        }
        if (auto covered = table.Value().CheckCovers(order.Value(), "levels.json"); !covered) {
            return covered;
        }
    }
    if (!options.TraceFile.empty() && !context.Trace().Open(options.TraceFile)) {
        return Engine::Status::Error(fmt::format("--trace: cannot write \"{}\"", options.TraceFile));
    }
    if (options.StartLevel) {
        Managers::GameDataManager::StoreStartLevel(context.Store(), *options.StartLevel);
    }

    Engine::Scene& scene = context.GetScene();
    scene.BeginBuild();
    Engine::GameObject& game = scene.FindOrCreateRoot("Game");
    if (const Engine::Status services = AssembleServices(context, options); !services) {
        scene.EndBuild();
        return services;
    }

    auto& runtime = game.AddComponent<GameRuntime>();
    runtime.Link();
    game.AddComponent<AudioLinks>();

    Engine::GameObject& managers = scene.CreateObject("Managers", &game);
    auto& assets = managers.AddComponent<Managers::AssetsManager>();
    assets.SetMaterials(Utilities::BanknoteLooks::DoodleNames(), Utilities::BanknoteLooks::FlawNames());
    auto& gameData = managers.AddComponent<Managers::GameDataManager>();
    auto& levelManager = managers.AddComponent<Managers::LevelManager>();
    levelManager.SetLevels(table.Value().Levels);

    Engine::GameObject& host = scene.CreateObject("MiniGameSystem", &game);
    auto& miniGames = host.AddComponent<Managers::MiniGameSystemManager>();
    Engine::GameObject& transition = scene.CreateObject("TransitionCamera", &host);
    auto& transitionCamera = transition.AddComponent<Engine::Camera>();
    transitionCamera.Depth = 10.0f;
    transition.SetActive(false);
    Engine::GameObject& snapshot = scene.CreateObject("SnapshotCamera", &host);
    auto& snapshotCamera = snapshot.AddComponent<Engine::Camera>();
    snapshotCamera.SetEnabled(false);
    miniGames.SetCameras(&transitionCamera, &snapshotCamera);
    // The frozen last frame of a mini-game, over the transition camera's
    // plain colour and under every screen.
    auto& frozenCanvas = transition.AddComponent<Engine::Canvas>();
    frozenCanvas.SortOrder = -100;
    Engine::GameObject& frozen = scene.CreateObject("FrozenPicture", &transition);
    frozen.AddComponent<Engine::RectTransform>().Stretch();
    auto& frozenPicture = frozen.AddComponent<Engine::RawImage>();
    frozenPicture.RaycastTarget = false;
    miniGames.SetFrozenPicture(&frozenPicture);
    using Catalog = GameMechBehaviours::MiniGames::CatalogOptions;
    // Every bot plays to win or to lose as the command line asks; a
    // human-like run wins, its finger erring as a player's does.
    const Catalog::Autoplay botMode = options.AutoplayMode == AppOptions::Autoplay::Off    ? Catalog::Autoplay::Off
                                      : options.AutoplayMode == AppOptions::Autoplay::Fail ? Catalog::Autoplay::Fail
                                                                                           : Catalog::Autoplay::Win;
    miniGames.SetMiniGamePrefabs(GameMechBehaviours::MiniGames::MiniGameCatalog({.Bots = botMode}));

    auto& field = Managers::GameFieldManager::Attach(Utilities::GameFieldBuilder::Build(scene, &game, table.Value().FieldSize));
    Managers::UIManager& screens = UI::BuildScreens(scene, &game, std::move(screenArt));
    auto& chestRoom = GameMechBehaviours::MetaMiniGames::ChestOpening::BuildChestRoom(
        scene, &game, {.Bots = options.AutoplayMode != AppOptions::Autoplay::Off});
    auto& rewardedKeys = managers.AddComponent<Managers::RewardedKeysManager>();
    rewardedKeys.SetChestRoom(&chestRoom);
    auto& rateUs = managers.AddComponent<Managers::RateUsManager>();
    auto& tutorial = managers.AddComponent<Managers::TutorialManager>();
    InstallGameFieldTutorial(field);

    if (options.AutoplayMode != AppOptions::Autoplay::Off) {
        Engine::GameObject& bots = scene.CreateObject("Autoplay", &game);
        bots.AddComponent<Utilities::GameFieldAutoplay>().SetMode(botMode);
        bots.AddComponent<UI::ScreensAutoplay>();
        if (options.AutoplayMode == AppOptions::Autoplay::Human) {
            // Its own stream of randomness, so the finger does not change
            // what the seed deals.
            context.Pointer().SetHumanTouch(std::make_unique<Engine::HumanTouch>(options.Seed ^ HumanTouchSeedSalt));
            auto profiles = Utilities::HumanPlayProfiles::Load(Utilities::HumanPlayProfiles::DefaultFile());
            if (!profiles) {
                context.GetLog().Error(fmt::format("autoplay: {}; playing without a human touch", profiles.ErrorMessage()));
                context.Pointer().SetHumanTouch(nullptr);
            } else {
                bots.AddComponent<Utilities::HumanPlayDirector>().SetProfiles(std::move(profiles).Value());
            }
        }
    }
    if (!options.ShowScreen.empty()) {
        game.AddComponent<ScreenPreview>(options.ShowScreen);
    }
    if (options.Headless || options.Levels) {
        game.AddComponent<HeadlessRunMonitor>().Configure(options.Levels, options.LevelTimeout);
        if (::isatty(STDERR_FILENO) != 0 && options.AutoplayMode != AppOptions::Autoplay::Off) {
            game.AddComponent<RunProgressBar>(options.Levels);
        }
    }

    // Created last so that every manager exists when it starts remote
    // configuration on creation.
    auto& gameManager = managers.AddComponent<Managers::GameManager>();
    gameManager.SetLinks({
        .GameField = &field,
        .Assets = &assets,
        .GameData = &gameData,
        .Level = &levelManager,
        .UIManager = &screens,
        .MiniGameSystem = &miniGames,
        .RateUs = &rateUs,
        .Tutorial = &tutorial,
        .RewardedKeys = &rewardedKeys,
    });
    scene.EndBuild();
    return Engine::OkStatus();
}

} // namespace App
