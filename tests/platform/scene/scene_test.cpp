/*
 * Follows objects and components through their lifetime by letting Probe components write a word
 * for each callback into one shared string. A test builds a small tree, steps a frame and compares
 * the words, so the order of start, update, late update and destruction is checked exactly.
 * Further tests cover placement under a parent, the order of searches and which components are
 * asked to draw a GUI.
 */
#include "platform/scene/scene.h"

#include "base/error.h"
#include "tests/harness/app_test.h"
#include "tests/harness/vector_matchers.h"

namespace kvr::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Holds a reference to the fixture's string, so several probes write into one sequence. The
// optional hooks run after the word is written, which keeps the trace complete even when a hook
// throws.
struct Probe : Component {
    explicit Probe(std::string& trace) : trace(trace) {}
    void Start() override { trace += "start "; }
    void Update() override {
        trace += "update ";
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { trace += "late "; }
    void OnDestroy() override {
        trace += "destroy ";
        if (onDestroy) onDestroy();
    }

    std::string& trace;
    std::function<void()> onUpdate;
    std::function<void()> onDestroy;
};

class SceneTest : public AppTest {
protected:
    // Resets the scene while the trace still exists, because probes that are left write "destroy "
    // into it as they go.
    ~SceneTest() override { Scene::Reset(); }
    Probe& AddProbe(SceneObject& object) { return object.Add<Probe>(trace); }
    // Takes the trace and leaves it empty, so the next result holds only what came after.
    std::string StepTrace() {
        Step();
        return std::exchange(trace, {});
    }

    std::string trace;
};

TEST_F(SceneTest, AComponentStartsAtItsFirstActiveFrameAndRestsWhileDisabled) {
    SceneObject& parent = Scene::Create("parent");
    // An inactive parent holds back the child's start as well; it comes in the first frame after
    // activation.
    parent.SetActive(false);
    Probe& probe = AddProbe(parent.AddChild("child"));
    EXPECT_EQ(StepTrace(), "");
    parent.SetActive(true);
    EXPECT_EQ(StepTrace(), "start update late ");
    EXPECT_EQ(StepTrace(), "update late ");
    probe.enabled = false;
    EXPECT_EQ(StepTrace(), "");
    probe.Remove();
    EXPECT_EQ(StepTrace(), "destroy ");
    EXPECT_EQ(parent.Find<Probe>(), nullptr);
}

TEST_F(SceneTest, AnUpdateMayDestroyItsObjectAndSpawnOthers) {
    const Handle<SceneObject> effect = Scene::Create("effect");
    const Handle<SceneObject> part = effect->AddChild("part");
    const Handle<Probe> probe = AddProbe(*effect);
    probe->onUpdate = [&] {
        // Takes effect at the end of the frame, so the captured objects can still be used in the
        // rest of this hook.
        effect->Destroy();
        EXPECT_EQ(part->name, "part");
        AddProbe(Scene::Create("spawned"));
    };
    // The spawned probe starts and updates within the same frame. There is a single "late",
    // because the destroyed effect gets none.
    EXPECT_EQ(StepTrace(), "start update start update late destroy ");
    EXPECT_FALSE(effect || part || probe);
    // The handle is empty by now, and using it throws instead of reaching a dead object.
    EXPECT_THROW(effect->Destroy(), StateError);
    EXPECT_EQ(Scene::ObjectCount(), 1u);
}

TEST_F(SceneTest, TimedDestructionCascadesWithinOneFrame) {
    SceneObject& first = Scene::Create("first");
    SceneObject& second = Scene::Create("second");
    AddProbe(second);
    // Destroys the second object while the first is being destroyed, so the clean-up has to pick
    // up new entries as it runs.
    AddProbe(first).onDestroy = [&] { second.Destroy(); };
    first.DestroyAfter(0.5f);
    StepSeconds(0.4);
    EXPECT_EQ(Scene::ObjectCount(), 2u);
    // Brings the total to 0.55 seconds, past the 0.5 that was set; at 0.4 both were still there.
    StepSeconds(0.15);
    EXPECT_EQ(Scene::ObjectCount(), 0u);
    // The two words stand side by side, so no update came between the two destructions.
    EXPECT_THAT(trace, HasSubstr("destroy destroy "));
}

TEST_F(SceneTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
    AddProbe(Scene::Create("faulty")).onUpdate = [] { throw StateError("boom"); };
    AddProbe(Scene::Create("sound"));
    // The faulty probe still gets its late update, so an exception ends just the one callback.
    EXPECT_EQ(StepTrace(), "start update start update late late ");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("boom")));
}

TEST_F(SceneTest, OnlyComponentsWithAGuiAreAskedToDraw) {
    // Overrides OnGui, which Probe does not, and that alone puts it on the list.
    class Panel : public Component {
        void OnGui() override {}
    };
    SceneObject& object = Scene::Create("object");
    AddProbe(object);
    Component* panel = &object.Add<Panel>();
    EXPECT_THAT(Scene::GuiComponents(), ElementsAre(panel));
}

TEST_F(SceneTest, ReparentingKeepsEitherPlacement) {
    SceneObject& parent = Scene::Create("parent", nullptr, {{1, 0, 0}, Euler(0, 90, 0), Vec3(2)});
    SceneObject& local = Scene::Create("local", nullptr, {.position = {0, 0, 3}});
    SceneObject& world = Scene::Create("world", nullptr, {.position = {0, 0, 3}});
    local.SetParent(&parent, Keep::Local);
    world.SetParent(&parent, Keep::World);
    // The local offset of 3 is doubled by the parent's scale and turned from z to x, which gives 1
    // + 6 = 7.
    EXPECT_THAT(local.Position(), IsNear({7, 0, 0}));
    EXPECT_THAT(world.Position(), IsNear({0, 0, 3}));
    EXPECT_THAT(world.Forward(), IsNear(WorldForward));
    EXPECT_THAT(world.WorldScale(), IsNear(Vec3(1)));

    parent.SetPosition({1, 5, 0});
    // A child follows its parent's move, here up by 5.
    EXPECT_THAT(local.Position(), IsNear({7, 5, 0}));
    // The new parent is already a child of this object, and a loop in the tree is refused.
    EXPECT_THROW(parent.SetParent(&local, Keep::Local), ArgumentError);
}

TEST_F(SceneTest, SearchesRunParentsFirstAndSkipInactiveBranchesUnlessAsked) {
    SceneObject& root = Scene::Create("root");
    SceneObject& hidden = root.AddChild("hidden");
    SceneObject& shown = root.AddChild("shown");
    SceneObject& inner = hidden.AddChild("inner");
    hidden.SetActive(false);
    // The active state of "inner" was never changed, but it is left out along with its hidden
    // parent.
    EXPECT_THAT(root.Subtree(), ElementsAre(&root, &shown));
    // Goes down one branch before the next, so "inner" comes before "shown".
    EXPECT_THAT(root.Subtree(Search::All), ElementsAre(&root, &hidden, &inner, &shown));
}

}  // namespace
}  // namespace kvr::test
