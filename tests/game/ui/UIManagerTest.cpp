/*
 * Tests the screen manager by itself, with screens that write their hooks to a journal. Build
 * creates a small scene of inactive screens, Initialize registers them and opens the start panel,
 * and the tests then drive the manager and compare the journal with the exact order expected. All
 * recording screens share the fixture's one journal, so tests clear it when only later calls
 * matter. Transitions keep no journal and are checked through their open state and the trace.
 */
#include "HeadlessFixture.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/OverlayUI.h"
#include "game/ui/PanelUI.h"
#include "game/ui/PopupUI.h"
#include "game/ui/TransitionParticleUI.h"
#include "game/ui/UIManager.h"

#include <string>
#include <vector>

namespace {

using Managers::UIManager;
using UI::OverlayTypes;
using UI::PanelTypes;
using UI::PopupTypes;
using UI::TransitionParticleTypes;

// Every hook a screen sees, in order, with whether its object was active
// then and the parameter it got (an int, or -1 for none).
using Journal = std::vector<std::string>;

// The base class is a parameter, so panels, popups and overlays all record in the same way. The
// overrides only write to the journal and do not call the base hooks.
template <typename Base>
class Recording : public Base {
public:
    // The key has its own type parameter because each screen family uses a different enum.
    template <typename Key>
    Recording(Key key, Journal& journal, std::string name) : Base(key), _journal(journal), _name(std::move(name)) {}

protected:
    void OnInitialize() override { Note("Initialize"); }
    void OnBeforeOpen(const std::any& p) override { Note("BeforeOpen", p); }
    void OnAfterOpen(const std::any& p) override { Note("AfterOpen", p); }
    void OnBeforeClose() override { Note("BeforeClose"); }
    void OnAfterClose() override { Note("AfterClose"); }

private:
    // Builds entries such as "End.BeforeOpen-(4)": screen, hook, minus for an inactive object, and
    // the parameter. The mark shows on which side of the activation a hook ran.
    void Note(const char* hook, const std::any& p = {}) {
        // The pointer form of any_cast gives null instead of throwing, so an empty or non-int
        // parameter simply adds nothing to the entry.
        const int* value = std::any_cast<int>(&p);
        _journal.push_back(_name + "." + hook + (this->Owner().ActiveSelf() ? "+" : "-") +
                           (value != nullptr ? "(" + std::to_string(*value) + ")" : ""));
    }
    // Held by reference, so the journal has to outlive the screens. The fixture destroys the scene
    // in TearDown, before its own members go.
    Journal& _journal;
    std::string _name;
};

class RecordingTransition : public UI::Transition::TransitionParticleUI {
public:
    RecordingTransition(TransitionParticleTypes type, float life) : TransitionParticleUI(type), _life(life) {}
    // Returns a fixed life, so a test knows when the transition should close without running real
    // particles.
    float MaxParticleLifeTime() const override { return _life; }

private:
    float _life;
};

class UIManagerTest : public Testing::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        Ctx().Trace().SetRecording(true);
    }
    void TearDown() override {
        GetScene().DestroyAll();
        HeadlessFixture::TearDown();
    }

    // Needs _root, so it works only once Build has set it. The object is made inactive before the
    // screen is added, so the screen starts out closed.
    template <typename Screen, typename... Args>
    Screen& Add(const std::string& name, Args&&... args) {
        Engine::GameObject& object = GetScene().CreateObject(name, _root);
        object.AddComponent<Engine::RectTransform>();
        object.SetActive(false);
        return object.AddComponent<Screen>(std::forward<Args>(args)...);
    }

    // A panel, two popups, two overlays and two transitions, all inactive,
    // one popup nested deeper, as the editor might leave them.
    void Build() {
        Engine::Scene& scene = GetScene();
        scene.BeginBuild();
        _root = &scene.CreateObject("UIManager");
        Manager = &_root->AddComponent<UIManager>();
        // Added in an order unlike the initialisation order.
        Add<Recording<UI::Overlays::OverlayUI>>("Hand", OverlayTypes::TutorialHandOverlayUI, Log, std::string("Hand"));
        Add<Recording<UI::Popups::PopupUI>>("End", PopupTypes::LevelEndPopup, Log, std::string("End"));
        Add<Recording<UI::Panels::PanelUI>>("Panel", PanelTypes::GamePanel, Log, std::string("Panel"));
        Add<Recording<UI::Overlays::OverlayUI>>("RateUs", OverlayTypes::AndroidRateUsOverlayUI, Log, std::string("RateUs"));
        // The group is inactive too, so the popup inside is found only if the search goes below
        // inactive objects and deeper than the root's direct children.
        Engine::GameObject& group = scene.CreateObject("Group", _root);
        group.SetActive(false);
        Engine::GameObject& nested = scene.CreateObject("Offer", &group);
        nested.SetActive(false);
        nested.AddComponent<Recording<UI::Popups::PopupUI>>(PopupTypes::RewardedOptionPopup, Log, std::string("Offer"));
        Green = &Add<RecordingTransition>("Green", TransitionParticleTypes::GreenMoneyParticles, 1.0f);
        Gold = &Add<RecordingTransition>("Gold", TransitionParticleTypes::GoldenKeyParticles, 2.0f);
        // The start panel and the default transition are set before Initialize is called, which
        // opens that panel.
        Manager->SetLinks({.StartPanel = PanelTypes::GamePanel, .DefaultTransition = TransitionParticleTypes::GoldenKeyParticles});
        scene.EndBuild();
    }

    Journal Log;
    UIManager* Manager = nullptr;
    RecordingTransition* Green = nullptr;
    RecordingTransition* Gold = nullptr;

private:
    Engine::GameObject* _root = nullptr;
};

TEST_F(UIManagerTest, InitialisesEveryFamilyInOrderAndOpensOnlyTheStartPanel) {
    Build();
    Manager->Initialize();
    // The families come in the order panels, popups, overlays. Hand was added before RateUs but is
    // initialised after it, so the order does not follow the scene. The start panel opens only
    // when all screens are initialised.
    const Journal expected{"Panel.Initialize-",  "End.Initialize-",       "Offer.Initialize-", "RateUs.Initialize-",
                           "Hand.Initialize-",   "Panel.BeforeOpen-",     "Panel.AfterOpen+"};
    EXPECT_EQ(Log, expected);
    EXPECT_EQ(UIManager::ActivePanelType(), PanelTypes::GamePanel);
    EXPECT_FALSE(UIManager::ActivePopupType().has_value());
    EXPECT_TRUE(UIManager::ActiveOverlayTypes().empty());
    EXPECT_NE(Manager->GetPopupUI<UI::Popups::PopupUI>(PopupTypes::RewardedOptionPopup), nullptr)
        << "screens below inactive objects are registered too";
    EXPECT_EQ(UIManager::Instance(), Manager);
}

TEST_F(UIManagerTest, ScreenHooksRunAroundTheActivationAndAreIdempotent) {
    Build();
    Manager->Initialize();
    auto* end = Manager->GetPopupUI<UI::Popups::PopupUI>(PopupTypes::LevelEndPopup);
    int opened = 0;
    int closed = 0;
    auto a = end->Opened.Subscribe([&] { ++opened; });
    auto b = end->Closed.Subscribe([&] { ++closed; });
    Log.clear();
    end->Open(std::any(4));
    // The popup is already open, so this call is ignored and its 5 never reaches a hook. The
    // second Close is ignored in the same way.
    end->Open(std::any(5));
    end->Close();
    end->Close();
    // The before hooks run in the state being left and the after hooks in the new one, hence minus
    // then plus for opening and plus then minus for closing.
    const Journal expected{"End.BeforeOpen-(4)", "End.AfterOpen+(4)", "End.BeforeClose+", "End.AfterClose-"};
    EXPECT_EQ(Log, expected);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(end->IsOpen());
    // The manager has initialised this screen already, so the journal must keep its four entries.
    end->Initialize();
    EXPECT_EQ(Log.size(), expected.size()) << "a second Initialize does nothing";
}

TEST_F(UIManagerTest, ChangingToTheActivePopupReopensItWithTheNewParameters) {
    Build();
    Manager->Initialize();
    int done = 0;
    Manager->ChangeToPopup(PopupTypes::LevelEndPopup, std::any(1), [&] { ++done; });
    // Drops the initialisation and the first opening, so the journal starts with the change to the
    // popup that is already active.
    Log.clear();
    Manager->ChangeToPopup(PopupTypes::LevelEndPopup, std::any(2), [&] { ++done; });
    Manager->ChangeToPopup(PopupTypes::RewardedOptionPopup, std::any(3));
    // The old popup finishes closing before the new one begins to open, even when both are the
    // same screen.
    const Journal expected{"End.BeforeClose+", "End.AfterClose-",    "End.BeforeOpen-(2)",   "End.AfterOpen+(2)",
                           "End.BeforeClose+", "End.AfterClose-",    "Offer.BeforeOpen-(3)", "Offer.AfterOpen+(3)"};
    EXPECT_EQ(Log, expected);
    // Only the first two changes passed a callback. The close below makes it three, and the close
    // with no popup open makes it four.
    EXPECT_EQ(done, 2);
    EXPECT_EQ(UIManager::ActivePopupType(), PopupTypes::RewardedOptionPopup);
    Manager->CloseCurrentPopup([&] { ++done; });
    EXPECT_FALSE(UIManager::ActivePopupType().has_value());
    Log.clear();
    Manager->CloseCurrentPopup([&] { ++done; });
    EXPECT_TRUE(Log.empty()) << "closing with no popup only calls back";
    EXPECT_EQ(done, 4);
}

TEST_F(UIManagerTest, OverlaysOpenAndCloseOnceButAlwaysCallBack) {
    Build();
    Manager->Initialize();
    Log.clear();
    int done = 0;
    Manager->OpenOverlay(OverlayTypes::AndroidRateUsOverlayUI, [&] { ++done; });
    // The overlay is open already, so no hooks run, but the callback still does.
    Manager->OpenOverlay(OverlayTypes::AndroidRateUsOverlayUI, [&] { ++done; });
    Manager->OpenOverlay(OverlayTypes::TutorialHandOverlayUI, [&] { ++done; });
    EXPECT_TRUE(Manager->IsOverlayOpen(OverlayTypes::AndroidRateUsOverlayUI));
    // Both overlays stay open together and are listed in the order they were opened.
    EXPECT_EQ(UIManager::ActiveOverlayTypes(),
              (std::vector<OverlayTypes>{OverlayTypes::AndroidRateUsOverlayUI, OverlayTypes::TutorialHandOverlayUI}));
    Manager->CloseOverlay(OverlayTypes::AndroidRateUsOverlayUI, [&] { ++done; });
    Manager->CloseOverlay(OverlayTypes::AndroidRateUsOverlayUI, [&] { ++done; });
    const Journal expected{"RateUs.BeforeOpen-", "RateUs.AfterOpen+", "Hand.BeforeOpen-", "Hand.AfterOpen+",
                           "RateUs.BeforeClose+", "RateUs.AfterClose-"};
    EXPECT_EQ(Log, expected);
    // Three opens and two closes each call back, although only two opens and one close did
    // anything.
    EXPECT_EQ(done, 5);
    EXPECT_FALSE(Manager->IsOverlayOpen(OverlayTypes::AndroidRateUsOverlayUI));
}

TEST_F(UIManagerTest, UnknownKeysAreLoggedAndChangeNothing) {
    Build();
    Manager->Initialize();
    // Capturing starts after the initialisation, so the count below covers only errors from the
    // calls in this test.
    Engine::LogCapture capture(Ctx().GetLog());
    Log.clear();
    int done = 0;
    // A real enum value for which Build adds no screen.
    Manager->OpenOverlay(OverlayTypes::KeySlotsRect3DOverlayUI, [&] { ++done; });
    // Opens a known popup first, so the failed change after it has something it could wrongly
    // close.
    Manager->ChangeToPopup(PopupTypes::LevelEndPopup, std::any(1));
    Manager->ChangeToPopup(static_cast<PopupTypes>(9), std::any(2), [&] { ++done; });
    // The callbacks run for unknown keys as well, so a caller waiting for one is not left hanging.
    // The known popup was given none.
    EXPECT_EQ(done, 2);
    EXPECT_EQ(capture.Count(Engine::Log::Level::Error), 2);
    EXPECT_TRUE(capture.Contains(Engine::Log::Level::Error, UIManager::UnknownKeyMessage));
    EXPECT_FALSE(Manager->IsOverlayOpen(OverlayTypes::KeySlotsRect3DOverlayUI));
    EXPECT_EQ(UIManager::ActivePopupType(), PopupTypes::LevelEndPopup) << "the open popup stays";
    // The key is registered, but its screen is an overlay and not a panel, so the typed lookup
    // gives null instead of a wrong cast.
    EXPECT_EQ(Manager->GetOverlayUI<UI::Panels::PanelUI>(OverlayTypes::AndroidRateUsOverlayUI), nullptr)
        << "a screen of another type is none";
}

TEST_F(UIManagerTest, TwoScreensWithOneKeyAreAConfigurationError) {
    Build();
    GetScene().BeginBuild();
    // Shares its key with the overlay Hand and is added before Initialize, so both meet in the
    // same registration.
    Add<Recording<UI::Overlays::OverlayUI>>("Hand2", OverlayTypes::TutorialHandOverlayUI, Log, std::string("Hand2"));
    GetScene().EndBuild();
    Engine::LogCapture capture(Ctx().GetLog());
    Manager->Initialize();
    EXPECT_TRUE(capture.Contains(Engine::Log::Level::Error, UIManager::DuplicateKeyMessage));
    // Initialize is the first hook a registered screen records, so its absence shows that the
    // manager left the duplicate out.
    EXPECT_EQ(std::count(Log.begin(), Log.end(), "Hand2.Initialize-"), 0) << "the second screen is not registered";
}

TEST_F(UIManagerTest, TransitionsPickTheDefaultPlayOnceAndCloseThemselvesInRealTime) {
    Build();
    Manager->Initialize();
    // Game time stands still from here on, so a transition that closes below must be counting real
    // time.
    GetTime().SetTimeScale(0.0f);
    // A value of -1 asks for the default transition, which Build set to the golden keys.
    Manager->ShowTransition(-1);
    EXPECT_TRUE(Gold->IsOpen()) << "the default is the golden keys";
    EXPECT_FALSE(Green->IsOpen());
    StepSeconds(1.5);
    // Comes 1.5 s into a life of 2 s. If it restarted the transition, Gold would still be open at
    // the check at 2.1 s.
    Manager->ShowTransition(-1);
    EXPECT_EQ(Ctx().Trace().RecordedOf("TransitionShown").size(), 1u) << "a playing transition is not restarted";
    StepSeconds(0.6);
    EXPECT_FALSE(Gold->IsOpen()) << "closed after its two seconds, with the game paused";
    // Naming a type bypasses the default, so Green opens this time.
    Manager->ShowTransition(TransitionParticleTypes::GreenMoneyParticles);
    EXPECT_TRUE(Green->IsOpen());
}

} // namespace
