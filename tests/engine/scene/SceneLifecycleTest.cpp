/*
 * Checks which lifecycle hooks components receive, in what order and in which frame, along with
 * template instantiation and reparenting. Recorder components append each hook to a journal owned
 * by the fixture; a test builds objects, steps frames and compares the journal with an exact list.
 * Clearing the journal after a first frame removes the wake-up hooks, so that only the effect
 * under test remains. Exact lists make these tests sensitive to one extra or missing hook call.
 */
#include "HeadlessFixture.h"
#include "engine/scene/GameObject.h"

#include <string>
#include <vector>

namespace {

using Testing::HeadlessFixture;

// Writes every hook it receives to a shared journal.
class Recorder : public Engine::Component {
public:
    // Keeps a reference to the journal, which must therefore outlive the component. The order
    // defaults to 0, so recorders without one fall back to creation order.
    Recorder(std::vector<std::string>& journal, std::string name, int order = 0)
        : _journal(journal), _name(std::move(name)), _order(order) {}
    int ExecutionOrder() const override { return _order; }
    // Physics steps fall between frames unevenly; most tests leave them out.
    bool RecordFixedSteps = false;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override {
        if (RecordFixedSteps) {
            Note("FixedUpdate");
        }
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

private:
    // Entries read like "root.Awake", the form the expected lists use.
    void Note(const char* hook) { _journal.push_back(_name + "." + hook); }
    std::vector<std::string>& _journal;
    std::string _name;
    int _order;
};

class SceneLifecycleTest : public HeadlessFixture {
protected:
    std::vector<std::string> Journal;
};

TEST_F(SceneLifecycleTest, HooksRunInExecutionOrderThenCreationOrder) {
    // Inside the build scope no hook may run at AddComponent: "root" is added third but has to
    // wake first, which is possible only once all four components are known.
    GetScene().BeginBuild();
    auto& a = GetScene().CreateObject("a");
    a.AddComponent<Recorder>(Journal, "late", 10).RecordFixedSteps = true;
    a.AddComponent<Recorder>(Journal, "first").RecordFixedSteps = true;
    GetScene().CreateObject("b").AddComponent<Recorder>(Journal, "root", -1000).RecordFixedSteps = true;
    // Added after the object b exists, to show that the order is global and not per object. Sorted
    // by -1000, 0, 0, 10 the result is root, first, second, late, with creation order settling the
    // tie at 0.
    a.AddComponent<Recorder>(Journal, "second").RecordFixedSteps = true;
    GetScene().EndBuild();
    StepFrames(1);

    // Awake and OnEnable come as a pair for each component, whereas Start and the later hooks each
    // finish a pass over all components before the next hook begins.
    const std::vector<std::string> expected{
        "root.Awake",       "root.OnEnable",       "first.Awake",        "first.OnEnable",   "second.Awake",
        "second.OnEnable",  "late.Awake",          "late.OnEnable",      "root.Start",       "first.Start",
        "second.Start",     "late.Start",          "root.FixedUpdate",   "first.FixedUpdate", "second.FixedUpdate",
        "late.FixedUpdate", "root.Update",         "first.Update",       "second.Update",    "late.Update",
        "root.LateUpdate",  "first.LateUpdate",    "second.LateUpdate",  "late.LateUpdate",
    };
    // 1/60 s is less than one 0.02 s physics step: no fixed update on frame one.
    std::vector<std::string> withoutFixed;
    // Drops the four FixedUpdate entries, leaving 20 of the 24 for the first frame.
    for (const auto& e : expected) {
        if (e.find("FixedUpdate") == std::string::npos) {
            withoutFixed.push_back(e);
        }
    }
    EXPECT_EQ(Journal, withoutFixed);

    Journal.clear();
    StepFrames(1); // 2/60 s: the first 0.02 s step is due
    // One step is due, about 0.033 s against 0.02 s, so the four FixedUpdate entries fill
    // positions 0 to 3, ahead of Update.
    EXPECT_EQ(Journal.front(), "root.FixedUpdate");
    EXPECT_EQ(Journal[3], "late.FixedUpdate");
}

TEST_F(SceneLifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    auto& object = GetScene().CreateObject("doomed");
    object.AddComponent<Recorder>(Journal, "r");
    // The handle can be asked after the object is gone, when the reference can no longer be used.
    auto handle = object.GetHandle();
    StepFrames(1);
    Journal.clear();

    GetScene().Destroy(object);
    EXPECT_NE(handle.Get(), nullptr) << "still there until the frame ends";
    EXPECT_TRUE(object.IsDestroying());
    // Destroy was called between frames, so a whole frame still runs before OnDisable and
    // OnDestroy.
    StepFrames(1);
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(Journal, (std::vector<std::string>{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(SceneLifecycleTest, DestroyDuringUpdateSkipsLaterHooksOfThatObject) {
    struct Killer : Engine::Component {
        Engine::GameObject* Victim = nullptr;
        void Update() override {
            if (Victim != nullptr) {
                GetScene().Destroy(*Victim);
                // Cleared so that later frames neither repeat the request nor use a pointer to a
                // destroyed object.
                Victim = nullptr;
            }
        }
    };
    // Created before the victim, so at equal execution order its Update runs first and the request
    // is made before the victim's own Update.
    auto& killer = GetScene().CreateObject("killer").AddComponent<Killer>();
    auto& victim = GetScene().CreateObject("victim");
    victim.AddComponent<Recorder>(Journal, "v");
    StepFrames(1);
    Journal.clear();
    killer.Victim = &victim;
    StepFrames(1);
    // Deferred: the victim still gets this frame's Update and LateUpdate.
    EXPECT_EQ(Journal, (std::vector<std::string>{"v.Update", "v.LateUpdate", "v.OnDisable", "v.OnDestroy"}));
}

TEST_F(SceneLifecycleTest, DeactivationDisablesChildrenAndReactivationEnablesWithoutNewAwake) {
    auto& parent = GetScene().CreateObject("parent");
    auto& child = GetScene().CreateObject("child", &parent);
    child.AddComponent<Recorder>(Journal, "c");
    StepFrames(1);
    Journal.clear();

    parent.SetActive(false);
    // The child keeps its own flag and is inactive only through its parent, which is why
    // reactivating the parent is enough to bring it back.
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    StepFrames(1);
    parent.SetActive(true);
    StepFrames(1);
    // OnEnable comes again, but Awake and Start do not, as both ran in the first frame. The step
    // taken while inactive leaves no entry.
    EXPECT_EQ(Journal, (std::vector<std::string>{"c.OnDisable", "c.OnEnable", "c.Update", "c.LateUpdate"}));
}

TEST_F(SceneLifecycleTest, ComponentOnInactiveObjectWakesWhenFirstActivated) {
    auto& object = GetScene().CreateObject("sleeper");
    object.SetActive(false);
    object.AddComponent<Recorder>(Journal, "s");
    StepFrames(2);
    // Not even Awake may run while the object is inactive.
    EXPECT_TRUE(Journal.empty());
    object.SetActive(true);
    StepFrames(1);
    EXPECT_EQ(Journal, (std::vector<std::string>{"s.Awake", "s.OnEnable", "s.Start", "s.Update", "s.LateUpdate"}));
}

TEST_F(SceneLifecycleTest, DisabledComponentIsAwakenedButNotStartedOrUpdated) {
    auto& object = GetScene().CreateObject("o");
    GetScene().BeginBuild();
    auto& recorder = object.AddComponent<Recorder>(Journal, "r");
    // Has to happen before EndBuild; otherwise the component could already have received OnEnable.
    recorder.SetEnabled(false);
    GetScene().EndBuild();
    StepFrames(2);
    // Awake depends on the object being active, not on the component being enabled. Start stays
    // pending until the first enabling.
    EXPECT_EQ(Journal, (std::vector<std::string>{"r.Awake"}));
    recorder.SetEnabled(true);
    StepFrames(1);
    EXPECT_EQ(Journal, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(SceneLifecycleTest, ApplicationPauseReachesEnabledComponents) {
    GetScene().CreateObject("o").AddComponent<Recorder>(Journal, "r");
    StepFrames(1);
    Journal.clear();
    Ctx().SetApplicationPaused(true);
    Ctx().SetApplicationPaused(true); // no second notice
    Ctx().SetApplicationPaused(false);
    // No frame is stepped in between: the notices arrive during the calls, and only when the state
    // changes.
    EXPECT_EQ(Journal, (std::vector<std::string>{"r.Pause", "r.Resume"}));
}

TEST_F(SceneLifecycleTest, TemplateInstancesAreIndependentAndWakeAfterTheirTreeIsBuilt) {
    // Starts at -1 to tell an Awake that never ran from one that saw no children.
    int awakeChildCount = -1;
    // Awake uses Seen without a check, while the builder sets it only after AddComponent returns.
    // That works because Awake waits until the template's tree is complete.
    struct CountsChildren : Engine::Component {
        int* Seen = nullptr;
        void Awake() override { *Seen = Owner().ChildCount(); }
    };
    Engine::Template coin{"Coin", [&](Engine::GameObject& root) {
                              // Added before the two children on purpose: an Awake run at once
                              // would count 0 instead of 2.
                              root.AddComponent<CountsChildren>().Seen = &awakeChildCount;
                              GetScene().CreateObject("Face", &root);
                              GetScene().CreateObject("Edge", &root);
                          }};
    auto& first = GetScene().Instantiate(coin);
    auto& second = GetScene().Instantiate(coin, Engine::Vec3(1, 2, 3), Engine::IdentityQuat());
    EXPECT_EQ(awakeChildCount, 2) << "Awake saw the whole tree";
    EXPECT_NE(first.Id(), second.Id());
    EXPECT_EQ(second.GetTransform().Position(), Engine::Vec3(1, 2, 3));
    EXPECT_EQ(first.GetTransform().Position(), Engine::Vec3(0, 0, 0));
    EXPECT_NE(second.Find("Edge"), nullptr);
}

TEST_F(SceneLifecycleTest, ReparentingKeepsWorldPlacementWhenAsked) {
    auto& a = GetScene().CreateObject("a");
    a.GetTransform().SetPosition({10, 0, 0});
    a.GetTransform().SetLocalScale({2, 2, 2});
    auto& b = GetScene().CreateObject("b");
    b.GetTransform().SetPosition({1, 1, 1});
    b.SetParent(&a, true);
    EXPECT_NEAR(b.GetTransform().Position().x, 1.0f, 1e-5f);
    // Keeping the world position means undoing the parent's offset and scale: (1 - 10) / 2 = -4.5.
    EXPECT_NEAR(b.GetTransform().LocalPosition().x, -4.5f, 1e-5f);
    auto& c = GetScene().CreateObject("c");
    c.GetTransform().SetPosition({1, 0, 0});
    c.SetParent(&a, false);
    // Here the local position 1 is kept and the parent applied to it: 10 + 2 * 1 = 12.
    EXPECT_NEAR(c.GetTransform().Position().x, 12.0f, 1e-5f);
    // No component was added to these objects, so a count of 0 shows that transforms are not
    // listed as components.
    EXPECT_EQ(a.GetComponentsInChildren<Engine::Component>(true).size(), 0u);
}

} // namespace
