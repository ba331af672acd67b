// Child centring, click centring and the drag forwarder: the child chosen
// ahead of the momentum, paging by the pointer's movement, ties, lists
// without children, the area's drag-ended handler taken over, the warnings
// of components without their area, and a forwarder that follows its item
// into another list.
#include "UikitTestSupport.h"
#include "engine/core/Testing.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/interact/UIInteractionServices.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/interact/UIScrollArea.h"
#include "uikit/interact/UIScrollHelpers.h"

using namespace uikit::test;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using uikit::UIChildCentering;
using uikit::UIScrollArea;

namespace {

// The fixture builds its scroll lists in code, and most tests then reach the components by direct
// calls: they invoke the area's or panel's drag-ended event, or call handlers such as `Recenter`,
// `OnClick` and `OnPress` themselves. Where a handler reads the pointer, the test puts a local one
// into `UICamera::currentPointer` and has to clear it again before that local goes out of scope.
class Centering : public EventTest {
protected:
    void SetUp() override {
        EventTest::SetUp();
        uikit::InstallInteractionServices();
        root = Root();
    }
    // A horizontal area with a 100 x 100 window and `n` children 100 apart
    // under a holder, child 0 at the window's centre.
    Handle<UIScrollArea> Area(int n, Handle<engine::GameObject>& holder) {
        // Each call makes a panel of its own under the root, so one test can hold several
        // independent lists.
        auto go = uikit::UITools::AddChild(root->gameObject());
        auto panel = go->AddComponent<uikit::UIRenderPanel>();
        panel->SetClipping(uikit::PanelClipping::CullOutside);
        panel->SetBaseClipRegion(Vector4(0, 0, 100, 100));
        auto area = go->AddComponent<UIScrollArea>();
        holder = uikit::UITools::AddChild(go.get());
        for (int i = 0; i < n; ++i) {
            auto child = uikit::UITools::AddChild(holder.get());
            child->SetName("Child " + std::to_string(i));
            child->transform()->SetLocalPosition(Vector3(100.0f * float(i), 0, 0));
        }
        // No frame has run yet for the new objects. Callers that need the area started step once
        // themselves, after moving children if the test needs other positions.
        return area;
    }
    float SpringTargetX(UIScrollArea* area) {
        // Without a spring the result is a number far from the expected target, so the comparison
        // fails instead of a null handle being dereferenced.
        auto spring = area->GetComponent<uikit::UIPanelSpring>();
        return spring ? spring->target.x : 12345.0f;
    }
    Handle<uikit::UIRenderPanel> root;
};

}  // namespace

TEST_F(Centering, PicksTheChildAheadOfTheMomentum) {
    Handle<engine::GameObject> holder;
    auto area = Area(4, holder);
    engine::test::Step();
    auto centering = holder->AddComponent<UIChildCentering>();
    // No step lies between adding the component and this check, so the first pick has to happen
    // while the component is being added.
    EXPECT_EQ(centering->GetCenteredObject(), holder->transform()->GetChild(0)->gameObject());
    // The pick lies momentum x 3.5 behind the centre: a momentum towards
    // negative x of 100 / 3.5 local units picks the next child.
    const float unit = root->transform()->lossyScale().x;
    // Worked through: the momentum times 3.5 is -100 local units, and the pick point lies that far
    // behind the centre, at 0 + 100 = 100, exactly where child 1 sits. The factor `unit` turns
    // local units into world units.
    area->SetMomentum(Vector3(-100.0f * unit / 3.5f, 0, 0));
    // The component has hooked itself into this event, so invoking it stands for the end of a drag
    // without any touch input.
    area->dragEnded.Invoke();
    EXPECT_EQ(centering->GetCenteredObject(), holder->transform()->GetChild(1)->gameObject());
    // Child 1 sits at x = 100, so the panel has to travel to -100 to bring it to the window's
    // centre.
    EXPECT_NEAR(SpringTargetX(area.get()), -100.0f, 0.01f);
    // The pick uses up the momentum; anything left would push the panel on while the spring pulls
    // it to the child.
    EXPECT_EQ(area->GetMomentum(), Vector3(0, 0, 0));
}

TEST_F(Centering, PagesByThePointersMovement) {
    struct Case {
        float dx;
        // With a threshold of 50, a movement of 60 to the right goes back to child 0 and 60 to the
        // left goes on to child 2. Movements of 40 either way fall short and stay on child 1.
        int centred;
    } cases[] = {{60, 0}, {-60, 2}, {40, 1}, {-40, 1}};
    for (const Case& c : cases) {
        Handle<engine::GameObject> holder;
        auto area = Area(3, holder);
        engine::test::Step();
        auto centering = holder->AddComponent<UIChildCentering>();
        centering->pageThreshold = 50;
        centering->CenterOn(holder->transform()->GetChild(1));
        // This puts the panel where centring child 1 would bring it, without waiting for the
        // spring. The clip offset moves the opposite way, so the window stays in place and its
        // centre in panel space becomes 100, the position of child 1. Paging then starts from that
        // child.
        area->transform()->SetLocalPosition(Vector3(-100, 0, 0));
        area->GetPanel()->SetClipOffset(100, 0);
        uikit::UIPointerState pointer;
        pointer.totalDelta = Vector2(c.dx, 0);
        uikit::UICamera::currentPointer = &pointer;
        centering->Recenter();
        // The pointer is a local of this loop turn, so the static must not keep its address.
        uikit::UICamera::currentPointer = nullptr;
        EXPECT_EQ(centering->GetCenteredObject(), holder->transform()->GetChild(c.centred)->gameObject()) << c.dx;
        // The next turn builds another list under the same root, so the finished one is switched
        // off first.
        area->gameObject()->SetActive(false);
    }
}

TEST_F(Centering, TiesGoToTheLowerIndexAndEmptyListsCentreOnNothing) {
    Handle<engine::GameObject> holder;
    auto area = Area(2, holder);
    // Both children end up 50 from the window's centre, one on each side, so distance alone can't
    // decide. They are moved before the component is added because that is when it picks.
    holder->transform()->GetChild(0)->SetLocalPosition(Vector3(-50, 0, 0));
    holder->transform()->GetChild(1)->SetLocalPosition(Vector3(50, 0, 0));
    engine::test::Step();
    auto centering = holder->AddComponent<UIChildCentering>();
    EXPECT_EQ(centering->GetCenteredObject(), holder->transform()->GetChild(0)->gameObject());

    Handle<engine::GameObject> empty;
    Area(0, empty);
    auto none = empty->AddComponent<UIChildCentering>();
    EXPECT_EQ(none->GetCenteredObject(), nullptr);
}

TEST_F(Centering, ComponentsWithoutTheirAreaWarnAndStayCalm) {
    // The capture has to exist before the components are added, since they warn and switch
    // themselves off during `AddComponent`.
    engine::test::LogCapture log;
    auto loose = uikit::UITools::AddChild(root->gameObject());
    auto centering = loose->AddComponent<UIChildCentering>();
    EXPECT_FALSE(centering->enabled());
    auto messenger = loose->AddComponent<uikit::UIChildCenteringMessenger>();
    EXPECT_FALSE(messenger->enabled());
    // Each warning names the component that switched itself off.
    std::vector<std::string> contexts;
    for (const engine::test::LogLine& l : log.lines())
        if (l.type == engine::LogType::Warning) contexts.push_back(l.context);
    // Comparing whole lists also checks the order, and that no further warning was logged up to
    // here.
    EXPECT_EQ(contexts, (std::vector<std::string>{centering->ToString(), messenger->ToString()}));

    // A click on an item of a clipping panel without a scroll area.
    auto panelGo = uikit::UITools::AddChild(root->gameObject());
    auto panel = panelGo->AddComponent<uikit::UIRenderPanel>();
    panel->SetClipping(uikit::PanelClipping::CullOutside);
    auto item = uikit::UITools::AddChild(panelGo.get());
    item->transform()->SetLocalPosition(Vector3(30, 0, 0));
    auto click = item->AddComponent<uikit::UIClickCentering>();
    click->OnClick();
    // The click is ignored without an area: no spring is added to the panel.
    EXPECT_FALSE(panelGo->GetComponent<uikit::UIPanelSpring>());

    // With an area the click springs the panel to centre the item.
    panelGo->AddComponent<UIScrollArea>();
    click->OnClick();
    auto spring = panelGo->GetComponent<uikit::UIPanelSpring>();
    ASSERT_TRUE(spring);
    // The item sits at x = 30 in the panel, so the panel moves by -30 to bring it to the centre.
    EXPECT_NEAR(spring->target.x, -30.0f, 0.01f);
    EXPECT_FLOAT_EQ(spring->strength, 6.0f);
}

TEST_F(Centering, TheMessengerSendsAfterADragOfTheLegacyPanel) {
    auto go = uikit::UITools::AddChild(root->gameObject());
    auto panel = go->AddComponent<uikit::UIRenderPanel>();
    panel->SetClipping(uikit::PanelClipping::CullOutside);
    panel->SetClipRange(Vector4(0, 0, 100, 100));
    auto legacy = go->AddComponent<uikit::UILegacyDragPanel>();
    auto holder = uikit::UITools::AddChild(go.get());
    for (int i = 0; i < 3; ++i)
        uikit::UITools::AddChild(holder.get())->transform()->SetLocalPosition(Vector3(100.0f * float(i), 0, 0));
    auto messenger = holder->AddComponent<uikit::UIChildCenteringMessenger>();
    messenger->messageName = "OnCentered";
    // Adding the messenger already centres on a child and queues its message. No frame runs before
    // the next check, so the message is still waiting.
    EXPECT_TRUE(messenger->IsSendPending());
    uikit::UIPointerState pointer;
    pointer.totalDelta = Vector2(3, 0);
    messenger->pageOnSwipe = true;
    uikit::UICamera::currentPointer = &pointer;
    legacy->dragFinished.Invoke();
    EXPECT_EQ(messenger->GetCenteredObject(), nullptr) << "a swipe of 3 units centres on nothing";
    // Centring on nothing also withdraws the message queued when the messenger was added.
    EXPECT_FALSE(messenger->IsSendPending());
    // A swipe of 8 to the left is long enough to page, and leads from child 0, at the window's
    // centre, to child 1.
    pointer.totalDelta = Vector2(-8, 0);
    legacy->dragFinished.Invoke();
    EXPECT_EQ(messenger->GetCenteredObject(), holder->transform()->GetChild(1)->gameObject());
    uikit::UICamera::currentPointer = nullptr;
}

TEST_F(Centering, AForwarderFollowsItsItemIntoAnotherList) {
    Handle<engine::GameObject> h1, h2;
    auto a1 = Area(1, h1);
    auto a2 = Area(1, h2);
    auto item = uikit::UITools::AddChild(h1.get());
    auto forwarder = item->AddComponent<uikit::UIScrollDragForwarder>();
    engine::test::Step();
    EXPECT_EQ(forwarder->scrollArea.get(), a1.get());
    EXPECT_TRUE(forwarder->IsAutoFind());
    forwarder->OnPress(true);
    // The item changes lists between press and release, so the area found at the start is no
    // longer the one above it.
    item->transform()->SetParent(h2->transform());
    forwarder->OnPress(false);
    EXPECT_EQ(forwarder->scrollArea.get(), a2.get()) << "found again at the release";
    // An area assigned by hand stays.
    forwarder->scrollArea = a1;
    forwarder->OnPress(true);
    forwarder->OnPress(false);
    // The item still sits under the second list, where a search would find `a2`. Keeping `a1`
    // shows that the release did not search again.
    EXPECT_EQ(forwarder->scrollArea.get(), a1.get());
    EXPECT_FALSE(forwarder->IsAutoFind());
}
