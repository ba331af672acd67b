// Instantiate, finding objects, and scenes built in code.
#include "engine/scene/Scene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/core/CloneContext.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"

using namespace engine;
using engine::test::AddProbe;
using engine::test::Events;
using engine::test::EventsWith;
using engine::test::Probe;
using engine::test::Record;
using Strings = std::vector<std::string>;

namespace {

// Copies itself with its copy constructor and follows its references into
// the copied tree.
class Linker : public MonoBehaviour {
public:
    int count = 0;
    Handle<GameObject> target;  // inside or outside the tree
    Handle<Transform> targetTransform;
    Handle<Linker> peer;
    std::vector<Handle<GameObject>> list;
    // Filled in Awake, so a test can tell whether the references were already remapped at that
    // moment.
    std::string seenInAwake;

    // The copy starts with the same handles as the original, which still point into the original
    // tree. Each Remap redirects a handle whose object was copied along and leaves one to an
    // outside object alone. A handle field added to this class needs its own Remap, or the copy
    // would go on referring to the original's objects.
    std::shared_ptr<Component> Clone(CloneContext& ctx) const override {
        auto copy = ctx.Copy(*this);
        ctx.Remap(copy->target);
        ctx.Remap(copy->targetTransform);
        ctx.Remap(copy->peer);
        ctx.Remap(copy->list);
        return copy;
    }

protected:
    void Awake() override {
        seenInAwake = target ? target->name() : "none";
        Record("Linker:Awake " + name());
    }
    void Start() override { Record("Linker:Start " + name()); }
};

// Copied by the default hook: registered factory and fields.
class Plain : public MonoBehaviour {
public:
    int number = 0;
    std::string text;
    int unlisted = 0;  // not registered: not copied
};
// The default copy relies on this: the factory makes the new component and the two listed fields
// are carried over. The name ScenePlain also serves to add the component by name in a later test.
const ClassRegistrar kPlain =
    Class<Plain>("ScenePlain").Base<MonoBehaviour>().Field("number", &Plain::number).Field("text", &Plain::text);

// Neither a Clone nor a registration.
class NoCopy : public MonoBehaviour {};

class Instantiating : public engine::test::EngineTest {};

// Builds root > a > b with references inside and outside the tree, copies it, and compares the
// copy level by level.
TEST_F(Instantiating, CopiesTheWholeTreeWithComponentsAndRemapsInnerReferences) {
    test::LogCapture log;
    auto outside = GameObject::Create("outside");
    auto root = GameObject::Create("root");
    root->SetTag("Enemy");
    root->SetLayer(5);
    auto a = GameObject::Create("a");
    auto b = GameObject::Create("b");
    a->transform()->SetParent(root->transform());
    b->transform()->SetParent(a->transform());
    b->SetActive(false);
    a->transform()->SetLocalPosition(Vector3(1, 2, 3));
    a->transform()->SetLocalScale(Vector3(2, 2, 2));
    root->transform()->SetPosition(Vector3(10, 0, 0));

    auto rootLinker = root->AddComponent<Linker>();
    rootLinker->count = 7;
    rootLinker->target = a;  // inside
    rootLinker->targetTransform = b->transform();
    // Mixes inner and outer objects, so remapping has to decide for each element and keep the
    // order.
    rootLinker->list = {a, outside, b};
    auto aLinker = a->AddComponent<Linker>();
    aLinker->target = outside;  // outside: kept
    aLinker->peer = rootLinker;
    // The two linkers now refer to each other. Whichever is copied first, its peer has no copy
    // yet, so references can be settled only after both copies exist.
    rootLinker->peer = aLinker;
    auto plain = a->AddComponent<Plain>();
    plain->number = 42;
    plain->text = "copied";
    // Nonzero on purpose: the copy's 0 then shows that the field was left at its default.
    plain->unlisted = 9;
    // The enabled state is not among the fields registered for Plain, yet the copy is expected to
    // carry it.
    plain->SetEnabled(false);
    // This component cannot be copied. It is left out of the new tree with one warning, and the
    // rest of the copy still goes through.
    a->AddComponent<NoCopy>();
    // Adding the linkers to active objects has already run their Awake, so those events are
    // dropped and only the copy's remain to be compared.
    Events().clear();

    Handle<GameObject> copy = Object::Instantiate(root);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "root(Clone)");
    EXPECT_EQ(copy->tag(), "Enemy");
    EXPECT_EQ(copy->layer(), 5);
    EXPECT_EQ(copy->transform()->position(), Vector3(10, 0, 0));
    ASSERT_EQ(copy->transform()->childCount(), 1);
    Transform* ca = copy->transform()->GetChild(0);
    // Only the top object of a copy gets the "(Clone)" suffix; children keep their names.
    EXPECT_EQ(ca->name(), "a");
    EXPECT_EQ(ca->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(ca->localScale(), Vector3(2, 2, 2));
    ASSERT_EQ(ca->childCount(), 1);
    GameObject* cb = ca->GetChild(0)->gameObject();
    EXPECT_FALSE(cb->activeSelf());

    auto copyLinker = copy->GetComponent<Linker>();
    auto copyALinker = ca->GetComponent<Linker>();
    ASSERT_TRUE(copyLinker && copyALinker);
    EXPECT_NE(copyLinker, rootLinker);
    EXPECT_EQ(copyLinker->count, 7);
    // Compared with the object found by walking the new tree, which proves that the handle was
    // moved over and does not still lead to the original a.
    EXPECT_EQ(copyLinker->target.get(), ca->gameObject());
    EXPECT_EQ(copyLinker->targetTransform.get(), cb->transform());
    EXPECT_EQ(copyLinker->peer, copyALinker);
    EXPECT_EQ(copyALinker->peer, copyLinker);
    EXPECT_EQ(copyALinker->target, outside);
    ASSERT_EQ(copyLinker->list.size(), 3u);
    EXPECT_EQ(copyLinker->list[0].get(), ca->gameObject());
    EXPECT_EQ(copyLinker->list[1], outside);
    EXPECT_EQ(copyLinker->list[2].get(), cb);
    // Awake ran once the tree was complete and remapped.
    EXPECT_EQ(copyLinker->seenInAwake, "a");
    // Parents wake before their children. No Start is listed because no frame has run since the
    // copy was made.
    EXPECT_EQ(Events(), (Strings{"Linker:Awake root(Clone)", "Linker:Awake a"}));

    auto copyPlain = ca->GetComponent<Plain>();
    ASSERT_TRUE(copyPlain);
    EXPECT_EQ(copyPlain->number, 42);
    EXPECT_EQ(copyPlain->text, "copied");
    EXPECT_EQ(copyPlain->unlisted, 0);
    EXPECT_FALSE(copyPlain->enabled());
    EXPECT_FALSE(ca->GetComponent<NoCopy>());
    EXPECT_EQ(log.Count(LogType::Warning, "NoCopy"), 1);

    // The original is untouched.
    EXPECT_EQ(rootLinker->target, a);
    EXPECT_EQ(root->transform()->childCount(), 1);
    // Two linkers in the original tree and two in the copy.
    EXPECT_EQ(FindObjectsOfType<Linker>().size(), 4u);
}

TEST_F(Instantiating, ACopiedComponentLivesItsOwnLifeFromAwakeOn) {
    auto go = GameObject::Create("a");
    auto original = go->AddComponent<Linker>();
    original->count = 3;
    // Lets the original run its Start first, so a Start recorded later can come only from the
    // copy.
    test::Step();
    Events().clear();
    // Instantiating a component copies its game object and returns the copy.
    Handle<Linker> copy = Object::Instantiate(original);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->gameObject(), go.get());
    EXPECT_EQ(copy->gameObject()->name(), "a(Clone)");
    EXPECT_EQ(copy->count, 3);
    EXPECT_EQ(Events(), (Strings{"Linker:Awake a(Clone)"}));
    test::Step();
    // The original had started already; the copy starts now.
    EXPECT_EQ(Events(), (Strings{"Linker:Awake a(Clone)", "Linker:Start a(Clone)"}));
}

TEST_F(Instantiating, UnderAParentWithOrWithoutKeepingTheWorldPose) {
    auto parent = GameObject::Create("parent");
    parent->transform()->SetPosition(Vector3(5, 0, 0));
    auto original = GameObject::Create("o");
    original->transform()->SetPosition(Vector3(1, 1, 1));
    // With true the world position stays (1, 1, 1) although the parent stands at x = 5. With false
    // the original's values are taken as local ones, so the copy lands at x = 5 + 1 = 6.
    auto kept = Object::Instantiate(original, parent->transform(), true);
    auto local = Object::Instantiate(original, parent->transform(), false);
    EXPECT_EQ(kept->transform()->parent(), parent->transform());
    EXPECT_EQ(kept->transform()->position(), Vector3(1, 1, 1));
    EXPECT_EQ(local->transform()->localPosition(), Vector3(1, 1, 1));
    EXPECT_EQ(local->transform()->position(), Vector3(6, 1, 1));

    // Under an inactive parent the copy waits for activation.
    parent->SetActive(false);
    // Added after the two copies above were made, so they have no linker and stay silent when the
    // parent is activated again. The original's own Awake runs here and is cleared on the next
    // line.
    original->AddComponent<Linker>();
    Events().clear();
    auto hidden = Object::Instantiate(original, parent->transform(), true);
    EXPECT_FALSE(hidden->activeInHierarchy());
    EXPECT_TRUE(Events().empty());
    // Awake runs inside this call, without waiting for a frame.
    parent->SetActive(true);
    EXPECT_EQ(Events(), (Strings{"Linker:Awake o(Clone)"}));
}

TEST_F(Instantiating, ANullOriginalIsAnError) {
    test::LogCapture log;
    auto go = GameObject::Create("a");
    // Leaves go as a handle to a destroyed object, which Instantiate treats as null: it returns an
    // empty handle and logs one error.
    Object::DestroyImmediate(go);
    EXPECT_FALSE(Object::Instantiate(go));
    EXPECT_EQ(log.Count(LogType::Error, "null"), 1);
}

// --- finding ------------------------------------------------------------------

class Finding : public engine::test::EngineTest {};

TEST_F(Finding, ByNameAndPathActiveObjectsOnly) {
    auto ui = GameObject::Create("UI");
    auto panel = GameObject::Create("Panel");
    auto button = GameObject::Create("Button");
    auto hidden = GameObject::Create("Hidden");
    auto other = GameObject::Create("Other");
    // A second Panel under another root, so a path has to be matched as a whole and not just by
    // its last name.
    auto otherPanel = GameObject::Create("Panel");
    panel->transform()->SetParent(ui->transform());
    button->transform()->SetParent(panel->transform());
    hidden->transform()->SetParent(panel->transform());
    hidden->SetActive(false);
    otherPanel->transform()->SetParent(other->transform());

    struct Case {
        const char* path;
        Handle<GameObject> expected;
    };
    // A null expected value means that nothing may be found. "/Panel/Button" fails because Panel
    // sits under UI, while the same path without the slash may start at any level.
    const Case cases[] = {
        {"Button", button},
        {"UI/Panel/Button", button},
        {"Panel/Button", button},  // the first name may be anywhere
        {"/UI/Panel/Button", button},
        {"/Panel/Button", nullptr},  // a leading slash wants a root
        {"Other/Panel", otherPanel},
        {"UI/Panel/Hidden", nullptr},  // inactive
        {"Hidden", nullptr},
        {"UI/Nope", nullptr},
        {"Nope", nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(GameObject::Find(c.path), c.expected) << c.path;

    // Transform::Find steps through direct children, inactive ones too.
    EXPECT_EQ(ui->transform()->Find("Panel/Hidden"), hidden->transform());
    // Button is a grandchild of UI, and a single name is looked up among direct children only.
    EXPECT_EQ(ui->transform()->Find("Button"), nullptr);
    // An empty path has no steps to take and gives the transform itself.
    EXPECT_EQ(ui->transform()->Find(""), ui->transform());
}

TEST_F(Finding, ComponentsInChildrenParentsAndTheWholeScene) {
    auto root = GameObject::Create("root");
    auto child = GameObject::Create("child");
    auto off = GameObject::Create("off");
    child->transform()->SetParent(root->transform());
    off->transform()->SetParent(root->transform());
    off->SetActive(false);
    auto pc = AddProbe(child, "c");
    auto po = AddProbe(off, "o");
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), pc);
    // Inactive objects are skipped by default, which leaves the probe on child; passing true adds
    // the one on off.
    EXPECT_EQ(root->GetComponentsInChildren<Probe>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(true).size(), 2u);
    // The search upwards begins at the object itself, so child finds its own transform before
    // root's.
    EXPECT_EQ(child->GetComponentInParent<Transform>().get(), child->transform());
    EXPECT_EQ(pc->GetComponentInParent<Probe>(), pc);
    EXPECT_EQ(FindObjectsOfType<Probe>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<Probe>(true).size(), 2u);
    EXPECT_EQ(FindObjectOfType<Probe>(), pc);
    // Game objects can be searched for like components. Root and child count, and the inactive off
    // does not.
    EXPECT_EQ(FindObjectsOfType<GameObject>().size(), 2u);
}

// A named function, so that registering it twice passes the same pointer and gets the same mark
// back.
bool IsPlain(const Object* o) { return dynamic_cast<const Plain*>(o) != nullptr; }

TEST_F(Finding, AComponentMarkFollowsTheLiveComponentsOfEachObject) {
    auto early = GameObject::Create("early");
    early->AddComponent<Plain>();
    auto other = GameObject::Create("other");
    other->AddComponent<NoCopy>();
    // Registered after the objects were made: those holding one are marked.
    const int mark = detail::RegisterComponentMark(&IsPlain);
    ASSERT_GE(mark, 0);
    EXPECT_EQ(detail::RegisterComponentMark(&IsPlain), mark);
    EXPECT_TRUE(early->HasComponentMark(mark));
    EXPECT_FALSE(other->HasComponentMark(mark));

    // Added by class and by name, and carried by a copy.
    auto go = GameObject::Create("go");
    EXPECT_FALSE(go->HasComponentMark(mark));
    // Two components of the marked class, so that removing one shows whether the mark depends on
    // the other.
    auto byClass = go->AddComponent<Plain>();
    auto byName = go->AddComponent("ScenePlain");
    EXPECT_TRUE(go->HasComponentMark(mark));
    EXPECT_TRUE(Object::Instantiate(go)->HasComponentMark(mark));

    // Kept while one is left, and while a deferred destroy waits; gone with
    // the last one.
    Object::DestroyImmediate(byClass);
    EXPECT_TRUE(go->HasComponentMark(mark));
    Object::Destroy(byName);
    EXPECT_TRUE(go->HasComponentMark(mark));
    // The frame carries out the deferred destroy: byName becomes empty and the mark goes with the
    // last component.
    engine::test::Step();
    EXPECT_FALSE(byName);
    EXPECT_FALSE(go->HasComponentMark(mark));
    // Losing the mark is not final; a new component of the class sets it again.
    go->AddComponent<Plain>();
    EXPECT_TRUE(go->HasComponentMark(mark));
}

// --- scenes ------------------------------------------------------------------

class Scenes : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Registering only stores the builder, so no object exists until a scene is loaded. The
        // probe in SceneOne records its lifecycle calls with the prefix "one:", which the tests
        // use to follow the scene.
        SceneManager::RegisterScene(
            "SceneOne",
            [] {
                auto go = GameObject::Create("one");
                AddProbe(go, "one");
            },
            "a probe named one");
        SceneManager::RegisterScene(
            "SceneTwo", [] { GameObject::Create("two"); }, "an object named two");
    }
};

TEST_F(Scenes, LoadingDestroysWhatDoesNotSurviveAndBuildsTheNewScene) {
    auto keeper = GameObject::Create("keeper");
    auto keptChild = GameObject::Create("keptChild");
    keptChild->transform()->SetParent(keeper->transform());
    // Marking the parent is enough: keptChild is not marked itself but survives along with it.
    Object::DontDestroyOnLoad(keeper);
    auto loose = GameObject::Create("loose");

    // Only a request. Nothing is destroyed or built until the next Step, so loose is still there
    // and one is not yet.
    SceneManager::LoadScene("SceneOne");
    EXPECT_TRUE(loose) << "the load happens in the next frame";
    EXPECT_FALSE(GameObject::Find("one"));
    test::Step();
    EXPECT_FALSE(loose);
    auto one = GameObject::Find("one");
    ASSERT_TRUE(one);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "SceneOne");
    // The new objects start and update in the frame of the load.
    EXPECT_EQ(EventsWith("one:"), (Strings{"one:Awake", "one:OnEnable", "one:Start", "one:Update", "one:LateUpdate"}));

    // Drops the events of the first load, leaving just those of tearing SceneOne down. SceneTwo
    // has no probe and adds none.
    Events().clear();
    SceneManager::LoadScene("SceneTwo");
    test::Step();
    EXPECT_FALSE(one);
    EXPECT_EQ(Events(), (Strings{"one:OnDisable", "one:OnDestroy"}));
    EXPECT_TRUE(GameObject::Find("two"));
    EXPECT_TRUE(keeper);
    EXPECT_TRUE(keptChild);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "SceneTwo");

    // A survivor put under a scene object belongs to that scene from then on.
    keeper->transform()->SetParent(GameObject::Find("two")->transform());
    SceneManager::LoadScene("SceneOne");
    test::Step();
    EXPECT_FALSE(keeper);
}

TEST_F(Scenes, AsyncLoadCompletesOnALaterFrame) {
    auto op = SceneManager::LoadSceneAsync("SceneTwo");
    ASSERT_TRUE(op);
    // The plain load is done after one Step; the asynchronous one is still open here and builds
    // its scene in the second.
    test::Step();
    EXPECT_FALSE(op->isDone());
    EXPECT_FALSE(GameObject::Find("two"));
    test::Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_TRUE(GameObject::Find("two"));
}

TEST_F(Scenes, AnUnknownSceneIsAnErrorAndLoadsNothing) {
    test::LogCapture log;
    auto go = GameObject::Create("stays");
    SceneManager::LoadScene("Nowhere");
    // An unknown name gives a null operation, so the result has to be tested before use. Together
    // with the plain load above this makes the two errors counted below.
    EXPECT_FALSE(SceneManager::LoadSceneAsync("Nowhere"));
    // Runs a frame to show that the failed requests left no load pending that would have destroyed
    // go.
    test::Step();
    EXPECT_TRUE(go);
    EXPECT_EQ(log.Count(LogType::Error, "Nowhere"), 2);
}

TEST_F(Scenes, RegisteringANameAgainReplacesItsBuilderAndDescriptionInPlace) {
    // SetUp has already registered SceneOne, so this is the second registration of the name.
    SceneManager::RegisterScene(
        "SceneOne", [] { GameObject::Create("again"); }, "an object named again");
    const std::vector<std::string> names = SceneManager::SceneNames();
    const auto one = std::find(names.begin(), names.end(), "SceneOne");
    const auto two = std::find(names.begin(), names.end(), "SceneTwo");
    ASSERT_NE(two, names.end());
    EXPECT_EQ(std::count(names.begin(), names.end(), "SceneOne"), 1);
    // If SceneOne were missing, one would be the end iterator and this check would fail as well.
    EXPECT_LT(one, two) << "the name keeps its place";
    const struct {
        const char* name;
        const char* description;
    } cases[] = {{"SceneOne", "an object named again"}, {"SceneTwo", "an object named two"}, {"Nowhere", ""}};
    // An unregistered name has an empty description.
    for (const auto& c : cases) EXPECT_EQ(SceneManager::Description(c.name), c.description) << c.name;
    SceneManager::LoadScene("SceneOne");
    test::Step();
    EXPECT_TRUE(GameObject::Find("again"));
    EXPECT_FALSE(GameObject::Find("one"));
}

TEST_F(Scenes, TimeSinceLevelLoadRestartsWithEachLoad) {
    // Lets some time pass before the load, so that the zero below comes from a restart and not
    // from a clock that never ran.
    test::Step(3);
    SceneManager::LoadScene("SceneTwo");
    test::Step();
    // The frame that performs the load counts as time zero. The next one adds a single test frame
    // of 1/30 second.
    EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), 0.0f);
    test::Step();
    EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), float(1.0 / 30.0));
}

}  // namespace
