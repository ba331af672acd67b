// The window pair opener, child look-ups and the camera shake.
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Testing.h"
#include "engine/input/Screen.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "tween/CameraFollow.h"
#include "tween/TweenEngine.h"
#include "ui/RegisterTypes.h"
#include "ui/UIFactory.h"
#include "ui/effects/CameraShake.h"
#include "ui/util/ChildUtil.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/DelayedWindowOpener.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowBase.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UISpriteFrameAnimation.h"
#include "uikit/text/UILabel.h"

using engine::Vector3;
using ui::ComponentRegistry;
using ui::DelayedWindowOpener;
using ui::WindowManager;

namespace {

class Narrow : public ui::WindowBase {
protected:
    void Awake() override { Init(400, 300); }
};
class Wide : public ui::WindowBase {
protected:
    void Awake() override { Init(500, 200); }
};

// A window that counts the pair's hand-overs.
class Taker : public ui::WindowBase, public ui::IItemPairWindow {
public:
    // Only counts the calls and ignores what is handed over, so one type can stand in for the item
    // window as well as the context window.
    void ShowPairItem(const engine::Value&, const ui::OpenPairContext&) override { ++handed; }
    int handed = 0;

protected:
    void Awake() override { Init(300, 200); }
};

class Pair : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        engine::Class<Narrow>("PairNarrow").Base<ui::WindowBase>();
        engine::Class<Wide>("PairWide").Base<ui::WindowBase>();
        engine::Class<Taker>("PairTaker").Base<ui::WindowBase>();
        engine::Screen::SetResolution(1136, 640, false);
        ui::UIRoots::Reset();
        WindowManager::ResetForTests();
        ComponentRegistry::ResetInstance();
        DelayedWindowOpener::ResetForTests();
        for (const char* n : {"PairNarrow", "PairWide"}) ComponentRegistry::Instance().AddEntry(n, n);
    }
    // The static holders let go of their windows while the engine is still running; the engine is
    // shut down last.
    void TearDown() override {
        DelayedWindowOpener::ResetForTests();
        ComponentRegistry::ResetInstance();
        WindowManager::ResetForTests();
        ui::UIRoots::Reset();
        engine::test::Shutdown();
    }
    // The object is given its registry name, and the result is the base type, so callers cast it
    // to the type they know stands behind the name.
    ui::RegisteredView* OpenView(const std::string& name) {
        ui::RegisteredView* v = ComponentRegistry::Instance().Get(name, true);
        v->SetObjectName(name);
        v->Open(0);
        return v;
    }
};

TEST_F(Pair, PlacesTheWindowsSideBySideOverTheBackdrop) {
    auto* a = static_cast<ui::WindowBase*>(OpenView("PairNarrow"));
    auto* b = static_cast<ui::WindowBase*>(OpenView("PairWide"));
    engine::test::Step(2);
    DelayedWindowOpener* opener = DelayedWindowOpener::Instance();
    ASSERT_NE(opener, nullptr);
    opener->OpenLater("PairNarrow", "PairWide", engine::Value(), nullptr);
    // Longer than the opener's delay, so the arrangement has run by the time of the checks.
    engine::test::StepFor(0.2f);
    // The widths add up to 400 + 500 = 900, and half of that is 450. The first window starts at 31
    // - 450 = -419 and the second directly after it at -419 + 400 = -19.
    EXPECT_FLOAT_EQ(opener->firstX, 31 - 450);
    EXPECT_FLOAT_EQ(opener->secondX, -19);
    // Equal to half the height of the taller window, 300 / 2.
    EXPECT_FLOAT_EQ(opener->rowY, 150);
    // Both windows end up 10 below the row value, 150 - 10 = 140, and share the same depth offset
    // of -10.
    EXPECT_EQ(a->transform()->localPosition(), Vector3(-419, 140, -10));
    EXPECT_EQ(b->transform()->localPosition(), Vector3(-19, 140, -10));
    // The upper window lets touches through to the lower one; the backdrop
    // lies under both.
    EXPECT_FALSE(b->GetParentTransform()->gameObject()->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_TRUE(a->GetParentTransform()->gameObject()->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_EQ(WindowManager::BackdropPanel()->GetDepth(), a->GetPanelDepth() - 1);
}

TEST_F(Pair, ASecondPairBeforeTheArrangementIsArrangedTwice) {
    OpenView("PairNarrow");
    OpenView("PairWide");
    DelayedWindowOpener* opener = DelayedWindowOpener::Instance();
    opener->OpenLater("PairWide", "PairNarrow", engine::Value(), nullptr);
    // Too short for the first arrangement, so the second call arrives while the first is still
    // waiting.
    engine::test::StepFor(0.05f);
    opener->OpenLater("PairNarrow", "PairWide", engine::Value(), nullptr);
    // The first call's arrangement still runs, with the stored names of
    // the second call: the first pair is never arranged.
    engine::test::StepFor(0.07f);
    // About 0.12 s after the first call and 0.07 s after the second: the first delay has run out,
    // the second has not. The names come from the opener's fields at that moment, hence PairNarrow
    // and not the PairWide of the first call.
    ASSERT_TRUE(opener->first);
    EXPECT_EQ(opener->first->WindowName(), "PairNarrow");
    EXPECT_TRUE(opener->IsInvoking("ArrangePair")) << "the second call's arrangement is still due";
    // Brings the second call to about 0.17 s, past its own delay. The second run arranges the same
    // names again, so the result does not change.
    engine::test::StepFor(0.1f);
    EXPECT_EQ(opener->first->WindowName(), "PairNarrow");
    EXPECT_FALSE(opener->IsInvoking("ArrangePair"));
}

// The opener lives on the main screen's second UI root when the scene has
// one, else on the UI root.
TEST_F(Pair, TheOpenerLivesOnTheSecondUIRootWhenThereIsOne) {
    EXPECT_EQ(DelayedWindowOpener::Instance()->gameObject(), ui::UIRoots::UIRoot());
    // The opener keeps its instance, so it has to be dropped before a new host can be chosen.
    DelayedWindowOpener::ResetForTests();
    engine::GameObject* second = ui::UIFactory::AddChildAt(ui::UIRoots::UIRoot(), 0, 0, 0).get();
    second->SetName(ui::GameObjectUtil::kFixedNames[5]);
    // Named objects are cached by the look-up; without clearing it, the object just named could go
    // unnoticed.
    ui::GameObjectUtil::ResetCache();
    EXPECT_EQ(DelayedWindowOpener::Instance()->gameObject(), second);
    // Keeps the cache from carrying an object of this test into the next one.
    ui::GameObjectUtil::ResetCache();
}

// With the item tip window second, both windows keep their blockers: the
// tip window takes its own touches.
TEST_F(Pair, TheItemWindowSecondKeepsEveryBlocker) {
    ComponentRegistry::Instance().ReplaceEntry(DelayedWindowOpener::kItemWindowName, "PairWide");
    auto* a = static_cast<ui::WindowBase*>(OpenView("PairNarrow"));
    auto* b = static_cast<ui::WindowBase*>(OpenView(DelayedWindowOpener::kItemWindowName));
    engine::test::Step(2);
    DelayedWindowOpener::Instance()->OpenLater("PairNarrow", DelayedWindowOpener::kItemWindowName, engine::Value(),
                                               nullptr);
    engine::test::StepFor(0.2f);
    ASSERT_TRUE(DelayedWindowOpener::Instance()->first);
    for (auto* w : {a, b})
        EXPECT_TRUE(w->GetParentTransform()->gameObject()->GetComponent<engine::BoxCollider>()->enabled());
}

// The item window first takes the item, with a context and an item only;
// the context window second takes the context; in other places neither.
TEST_F(Pair, OnlyTheItemAndContextWindowsInTheirPlacesTakeThePairsData) {
    using Opener = DelayedWindowOpener;
    ComponentRegistry::Instance().ReplaceEntry(Opener::kItemWindowName, "PairTaker");
    ComponentRegistry::Instance().ReplaceEntry(Opener::kContextWindowName, "PairTaker");
    // With both windows in their places, leaving out the context stops both hand-overs, while
    // leaving out the item stops only the first. Swapping the places stops both, even with full
    // data.
    const struct {
        const char *first, *second;
        bool context, item;
        int firstHanded, secondHanded;
    } cases[] = {
        {Opener::kItemWindowName, Opener::kContextWindowName, true, true, 1, 1},
        {Opener::kItemWindowName, Opener::kContextWindowName, false, true, 0, 0},
        {Opener::kItemWindowName, Opener::kContextWindowName, true, false, 0, 1},
        {Opener::kContextWindowName, Opener::kItemWindowName, true, true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + (c.context ? " context" : "") + (c.item ? " item" : ""));
        auto* first = dynamic_cast<Taker*>(OpenView(c.first));
        auto* second = dynamic_cast<Taker*>(OpenView(c.second));
        ASSERT_TRUE(first && second);
        // Starts the count afresh, so that a window met again from an earlier case does not bring
        // its old total along.
        first->handed = second->handed = 0;
        // Passed by address, and kept in scope until the delayed arrangement below has run.
        const ui::OpenPairContext context{engine::Value(int32_t{3}), 2};
        Opener::Instance()->OpenLater(c.first, c.second, c.item ? engine::Value(int32_t{7}) : engine::Value(),
                                      c.context ? &context : nullptr);
        engine::test::StepFor(0.2f);
        EXPECT_EQ(first->handed, c.firstHanded);
        EXPECT_EQ(second->handed, c.secondHanded);
    }
}

// AttachLabelPair finds a child by name and gives it a view that points at its sprite and label.
// It returns the child either way, but adds no view when the parent already carries one.
TEST(ChildUtil, AttachLabelPairHoldsTheChildsFrameAndLabelOnce) {
    engine::test::Reset();
    ui::RegisterTypes();
    auto root = uikit::UITools::CreateUI(false);
    auto row = ui::UIFactory::AddChildAt(root->gameObject(), 0, 0, 0);
    row->SetName("Row");
    auto frame = ui::UIFactory::AddChildAt(row.get(), 0, 0, 0);
    // The child objects must bear exactly these names, as the sprite and the label are looked up
    // by path beneath the row.
    frame->SetName(ui::ChildUtil::kPairSpritePath);
    auto sprite = frame->AddComponent<uikit::UILegacySlicedSprite>();
    auto label = ui::UIFactory::CreateLabel(row.get(), "x", 0, 0, 10, 10, 10);
    label->gameObject()->SetName(ui::ChildUtil::kPairLabelPath);
    engine::GameObject* child = ui::ChildUtil::AttachLabelPair(root->transform(), "Row");
    EXPECT_EQ(child, row.get());
    auto view = child->GetComponent<ui::LabelPairView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->sprite, sprite);
    EXPECT_EQ(view->label, label);
    // A parent that carries a pair view already: the child gets none.
    root->gameObject()->AddComponent<ui::LabelPairView>();
    auto other = ui::UIFactory::AddChildAt(root->gameObject(), 0, 0, 0);
    other->SetName("Other");
    EXPECT_EQ(ui::ChildUtil::AttachLabelPair(root->transform(), "Other"), other.get());
    EXPECT_FALSE(other->GetComponent<ui::LabelPairView>());
    // A missing child is an error and throws; null is not returned.
    EXPECT_THROW(ui::ChildUtil::AttachLabelPair(root->transform(), "None"), std::invalid_argument);
    engine::test::Shutdown();
}

TEST(ChildUtil, FindsComponentsOfNamedChildren) {
    engine::test::Reset();
    ui::RegisterTypes();
    auto root = uikit::UITools::CreateUI(false);
    auto box = ui::UIFactory::AddChildAt(root->gameObject(), 0, 0, 0);
    box->SetName("Box");
    auto label = ui::UIFactory::CreateLabel(box.get(), "x", 0, 0, 10, 10, 10);
    label->gameObject()->SetName("Name");
    EXPECT_EQ(ui::ChildUtil::FindLabel(root->gameObject(), "Box/Name"), label);
    // The object exists but has no sprite, which gives an empty result. Only a path that leads
    // nowhere throws, as the next check shows.
    EXPECT_FALSE(ui::ChildUtil::FindSprite(root->gameObject(), "Box/Name"));
    EXPECT_THROW(ui::ChildUtil::FindLabel(root->gameObject(), "Box/Other"), std::invalid_argument);
    engine::GameObject* marker = ui::ChildUtil::CreateChildObject();
    EXPECT_TRUE(marker->GetComponent<ui::ChildMarker>());
    engine::test::Shutdown();
}

TEST(CameraShake, ShakesTheRigAndStopsEveryShake) {
    engine::test::Reset();
    ui::RegisterTypes();
    ui::CameraShake::ResetForTests();
    ui::CameraShake::Shake(8, 0.5f);  // no rig yet: logged, nothing happens
    auto rig = engine::GameObject::Create("Rig");
    rig->AddComponent<tween::CameraFollow>();
    ui::CameraShake::Shake(8, 0.5f);
    // The target was not passed in: the shaker found the rig itself once a CameraFollow was in the
    // scene.
    EXPECT_EQ(ui::CameraShake::Target(), rig.get());
    engine::test::Step(3);
    EXPECT_GT(tween::TweenEngine::CountAll(rig), 0);
    ui::CameraShake::Stop();
    EXPECT_FALSE(ui::CameraShake::active);
    // The tweens are counted again only after a step, which gives the stop a frame to take effect.
    engine::test::Step();
    EXPECT_EQ(tween::TweenEngine::CountAll(rig), 0);
    // A later shake still shakes: it does not look at the step shake's switch.
    ui::CameraShake::Shake(4, 0.2f);
    EXPECT_GT(tween::TweenEngine::CountAll(rig), 0);
    // Clears the static shake state while the last shake is still running, ahead of the engine's
    // shutdown.
    ui::CameraShake::ResetForTests();
    engine::test::Shutdown();
}

}  // namespace
