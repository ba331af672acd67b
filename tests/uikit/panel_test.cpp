// Render panels: batching into draw calls, render queues, refills, the
// clip settings and their rules, visibility, constraining, the registry and
// the draw calls' placement.
#include <climits>

#include "UikitTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SystemInfo.h"
#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "uikit/UIRealClock.h"
#include "uikit/panel/UIPanelRegistry.h"
#include "uikit/panel/UITextureQuad.h"

using namespace uikit::test;
using engine::Color32;
using engine::GameObject;
using engine::Material;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using uikit::PanelClipping;
using uikit::RenderQueueAssignment;
using uikit::UIDrawCall;
using uikit::UIRenderPanel;
using uikit::UITextureQuad;
using uikit::UITools;

namespace {

// Builds small panel hierarchies under a screen root, lets engine::test::Step run the frames that
// batch and cull them, then reads the draw calls, clip values and registry back from the panels.
// The fixture supplies two materials, 10 by 10 quads and sub-panels with a depth, while Queues and
// Batches turn a panel's draw calls into plain numbers and strings that can be compared whole.
// What takes effect at once is checked before the next Step, and what the panel update does is
// checked after it. Loops that call Reset make the materials they use again, because SetUp ran
// before that.
class Panels : public KitTest {
protected:
    // Each call creates a separate material on the same shader, so m1 and m2 differ as materials
    // and quads using them can't share a draw call.
    Handle<Material> Mat(const char* name) {
        Handle<Material> m = Material::Create(engine::Shader::Find("UI/Colored"));
        m->SetName(name);
        return m;
    }
    // A textured quad on the panel with a material and a depth.
    Handle<UITextureQuad> Quad(UIRenderPanel* panel, Material* m, int depth, const char* name = "q") {
        // The quad is centred on its position, so at the origin it spans -5 to 5 on both axes; the
        // clipping and vertex numbers in the tests rest on that.
        Handle<UITextureQuad> q = UITools::CreateWidget<UITextureQuad>(panel->gameObject());
        q->gameObject()->SetName(name);
        q->SetMaterial(m);
        q->SetDepth(depth);
        q->SetDimensions(10, 10);
        return q;
    }
    // A panel of its own under the first root (the root keeps its own panel).
    Handle<UIRenderPanel> SubPanel(UIRenderPanel* root, int depth) {
        Handle<GameObject> go = UITools::AddChild(root->gameObject());
        Handle<UIRenderPanel> p = go->AddComponent<UIRenderPanel>();
        p->SetDepth(depth);
        return p;
    }
    // Lists the final render queues in the order of the panel's draw calls, so a comparison checks
    // the order as well as the values.
    std::vector<int> Queues(UIRenderPanel* p) {
        std::vector<int> q;
        for (const auto& dc : p->drawCalls) q.push_back(dc->GetFinalRenderQueue());
        return q;
    }
    // n draw calls: quads of alternating materials.
    void FillWith(UIRenderPanel* p, int n) {
        // Neighbours in depth never share a material, so no two quads can be merged and n quads
        // give exactly n draw calls.
        for (int i = 0; i < n; ++i) Quad(p, (i % 2 ? m2 : m1).get(), i);
    }
    void SetUp() override {
        KitTest::SetUp();
        m1 = Mat("m1");
        m2 = Mat("m2");
    }
    Handle<Material> m1, m2;
};

// Gives one string per draw call, made of the names of its elements in panel order: two quads A
// and B in one batch read "AB". An element that belongs to no draw call leaves no name anywhere,
// which is how hidden elements show up as missing.
std::vector<std::string> Batches(UIRenderPanel* p) {
    std::vector<std::string> out;
    for (const auto& dc : p->drawCalls) {
        std::string names;
        for (const auto& e : p->elements)
            if (e->drawCall == dc) names += e->gameObject()->name();
        out.push_back(names);
    }
    return out;
}

}  // namespace

// A and B are neighbours with the same material and merge. D has that material too, but C lies
// between them in depth, so D can't join the first batch without being drawn in the wrong order.
TEST_F(Panels, BatchesFollowPanelOrderAndSplitAtMaterialChanges) {
    auto root = MakeRoot();
    Quad(root.get(), m1.get(), 0, "A");
    Quad(root.get(), m1.get(), 1, "B");
    Quad(root.get(), m2.get(), 2, "C");
    Quad(root.get(), m1.get(), 3, "D");
    engine::test::Step(1);
    EXPECT_EQ(Batches(root.get()), (std::vector<std::string>{"AB", "C", "D"}));
    EXPECT_EQ(UIDrawCall::Count(root.get()), 3);
    // The first draw call records the depths of its own elements, A at 0 and B at 1, not the gap
    // up to the next one.
    EXPECT_EQ(root->drawCalls.buffer[0]->depthStart, 0);
    EXPECT_EQ(root->drawCalls.buffer[0]->depthEnd, 1);
}

// X has another material and sits between A and B. If it still counted while hidden, it would
// split them into two batches; the single "AB" shows it is skipped before batching.
TEST_F(Panels, HiddenElementsNeitherDrawNorSplitABatch) {
    struct Case {
        const char* what;
        std::function<void(UITextureQuad&)> hide;
    };
    // Four separate ways to hide an element. The culled case relies on the clip region set below,
    // which reaches only 200 units from the centre, far short of x = 5000.
    const Case cases[] = {
        {"alpha 0", [](UITextureQuad& x) { x.SetAlpha(0); }},
        {"inactive", [](UITextureQuad& x) { x.gameObject()->SetActive(false); }},
        {"disabled", [](UITextureQuad& x) { x.SetEnabled(false); }},
        {"culled", [](UITextureQuad& x) { x.transform()->SetLocalPosition(Vector3(5000, 0, 0)); }},
    };
    for (const Case& c : cases) {
        engine::test::Reset();
        m1 = Mat("m1");
        m2 = Mat("m2");
        auto root = MakeRoot();
        root->SetClipping(PanelClipping::SoftEdge);
        // A region is centre x, centre y, width and height, so this one spans -200 to 200 on both
        // axes.
        root->SetBaseClipRegion(Vector4(0, 0, 400, 400));
        engine::test::Step(1);  // past the pause of culling after the first clip change
        Quad(root.get(), m1.get(), 0, "A");
        auto x = Quad(root.get(), m2.get(), 1, "X");
        Quad(root.get(), m1.get(), 2, "B");
        c.hide(*x);
        engine::test::Step(2);
        EXPECT_EQ(Batches(root.get()), (std::vector<std::string>{"AB"})) << c.what;
    }
}

// The deeper panel is created and filled first, so creation order would give it 3000. Depth
// decides instead: depth 2 takes 3000 and 3001, and depth 5 goes on from 3002. The root has no
// elements and uses up no queue.
TEST_F(Panels, RenderQueuesAcrossPanelsInDepthOrder) {
    auto root = MakeRoot();
    auto deep = SubPanel(root.get(), 5);
    auto shallow = SubPanel(root.get(), 2);
    FillWith(deep.get(), 3);
    FillWith(shallow.get(), 2);
    engine::test::Step(1);
    EXPECT_EQ(Queues(shallow.get()), (std::vector<int>{3000, 3001}));
    EXPECT_EQ(Queues(deep.get()), (std::vector<int>{3002, 3003, 3004}));
    EXPECT_EQ(root->drawCalls.size, 0);
}

TEST_F(Panels, RenderQueueAssignmentModes) {
    struct Case {
        int mode, start, dcs;
        std::vector<int> queues;
        int next;  // what the following sequential panel starts at
    };
    // Fixed gives all draw calls the start value and moves the shared counter one past it.
    // FromStart counts up from the start, and the following panel goes on after its last queue,
    // but the counter never drops: two draw calls from 2500 end at 2502, which is below 3000, so
    // the next panel still starts at 3000.
    const Case cases[] = {
        {RenderQueueAssignment::Fixed, 3500, 4, {3500, 3500, 3500, 3500}, 3501},
        {RenderQueueAssignment::FromStart, 3500, 4, {3500, 3501, 3502, 3503}, 3504},
        {RenderQueueAssignment::FromStart, 2500, 0, {}, 3000},
        {RenderQueueAssignment::FromStart, 2500, 2, {2500, 2501}, 3000},
    };
    for (const Case& c : cases) {
        engine::test::Reset();
        m1 = Mat("m1");
        m2 = Mat("m2");
        auto root = MakeRoot();
        auto p = SubPanel(root.get(), 1);
        // This panel keeps the default sequential mode, and its single draw call exposes where the
        // counter stands after the panel under test.
        auto after = SubPanel(root.get(), 2);
        p->renderQueueAssignment = c.mode;
        p->startingRenderQueue = c.start;
        FillWith(p.get(), c.dcs);
        FillWith(after.get(), 1);
        engine::test::Step(1);
        EXPECT_EQ(Queues(p.get()), c.queues) << "mode " << c.mode << " start " << c.start;
        EXPECT_EQ(Queues(after.get()), (std::vector<int>{c.next})) << "mode " << c.mode;
    }
    // The example of three panels: sequential, from 4000, sequential.
    engine::test::Reset();
    m1 = Mat("m1");
    m2 = Mat("m2");
    auto root = MakeRoot();
    auto a = SubPanel(root.get(), 1), b = SubPanel(root.get(), 2), c = SubPanel(root.get(), 3);
    b->renderQueueAssignment = RenderQueueAssignment::FromStart;
    b->startingRenderQueue = 4000;
    FillWith(a.get(), 3);
    FillWith(b.get(), 2);
    FillWith(c.get(), 2);
    // The counter runs 3000 to 3003 through a, jumps to 4000 for b, and c follows on at 4002
    // instead of returning to 3003.
    engine::test::Step(1);
    EXPECT_EQ(Queues(a.get()), (std::vector<int>{3000, 3001, 3002}));
    EXPECT_EQ(Queues(b.get()), (std::vector<int>{4000, 4001}));
    EXPECT_EQ(Queues(c.get()), (std::vector<int>{4002, 4003}));
}

// Two materials give two draw calls, so a colour change on C concerns only the second one.
TEST_F(Panels, ChangedGeometryRefillsOnlyItsOwnDrawCall) {
    auto root = MakeRoot();
    Quad(root.get(), m1.get(), 0, "A");
    auto c = Quad(root.get(), m2.get(), 1, "C");
    engine::test::Step(2);  // the second frame sees the new transforms settle
    ASSERT_EQ(root->drawCalls.size, 2);
    engine::Mesh* first = root->drawCalls.buffer[0]->GetMesh();
    // A mark on the first mesh survives unless that mesh is rebuilt.
    std::vector<Color32> marked(size_t(first->vertexCount()), Color32(1, 2, 3, 4));
    first->SetColors32(marked);
    // Marks the element as changed; the mesh itself is refilled in the next frame's update.
    c->SetColor(engine::Color(1, 0, 0, 1));
    engine::test::Step(1);
    EXPECT_EQ(first->colors32()[0], Color32(1, 2, 3, 4));
    EXPECT_EQ(root->drawCalls.buffer[1]->GetMesh()->colors32()[0], Color32(255, 0, 0, 255));
}

// An element added later may join an existing draw call only if its depth falls into that call's
// stretch and the material matches; otherwise the whole panel has to be batched anew. The quads at
// 0 and 10 leave a gap to test with.
TEST_F(Panels, NewElementsJoinTheDrawCallWhoseDepthRangeFits) {
    auto root = MakeRoot();
    Quad(root.get(), m1.get(), 0, "A");
    Quad(root.get(), m2.get(), 10, "B");
    engine::test::Step(1);
    ASSERT_EQ(root->drawCalls.size, 2);
    UIDrawCall* dc0 = root->drawCalls.buffer[0].get();
    auto joins = engine::GameObject::Create("e")->AddComponent<UITextureQuad>();
    joins->SetMaterial(m1.get());
    joins->depth = 5;
    EXPECT_EQ(root->FindDrawCall(joins.get()), dc0) << "the gap after draw call 0 belongs to it";
    // Has to be checked before the failing lookup below, which sets the flag.
    EXPECT_FALSE(root->rebuildAll);
    EXPECT_EQ(joins->drawCall.get(), dc0);
    auto other = engine::GameObject::Create("f")->AddComponent<UITextureQuad>();
    other->SetMaterial(m2.get());
    other->depth = 5;
    // Depth 5 lies in the stretch of draw call 0, which uses m1. Joining draw call 1 would put the
    // element behind a batch that starts at depth 10, so the lookup gives null and asks for a
    // rebuild.
    EXPECT_EQ(root->FindDrawCall(other.get()), nullptr) << "even though it matches draw call 1";
    EXPECT_TRUE(root->rebuildAll);
    // Past depth 10 the last draw call is the one in question, and it uses m2, so an m1 element
    // finds no place there.
    joins->depth = 20;
    EXPECT_EQ(root->FindDrawCall(joins.get()), nullptr);
}

// Step has already run this frame's panel update, so Refresh can only mark the panel. Calling it
// twice is harmless, the old draw call stays in use until the next frame, and that frame clears
// the mark.
TEST_F(Panels, RefreshAfterTheDriverRanWaitsForTheNextFrame) {
    auto root = MakeRoot();
    Quad(root.get(), m1.get(), 0);
    engine::test::Step(1);
    ASSERT_EQ(root->drawCalls.size, 1);
    UIDrawCall* before = root->drawCalls.buffer[0].get();
    root->Refresh();
    root->Refresh();
    EXPECT_TRUE(root->rebuildAll);
    EXPECT_EQ(root->drawCalls.buffer[0].get(), before);
    engine::test::Step(1);
    EXPECT_FALSE(root->rebuildAll);
    EXPECT_EQ(root->drawCalls.size, 1);
}

TEST_F(Panels, DrawCallPlacementClipRangeAndPixelSnapping) {
    auto root = MakeRoot();
    Quad(root.get(), m1.get(), 0);
    engine::test::Step(1);
    EXPECT_EQ(root->drawCallClipRange, Vector4(0, 0, 568, 320)) << "no clipping: half the screen";

    auto sub = SubPanel(root.get(), 1);
    // Both coordinates lie halfway between two pixels, which makes the snapping and its rounding
    // visible.
    sub->transform()->SetLocalPosition(Vector3(10.5f, 3.5f, 0));
    Quad(sub.get(), m1.get(), 0);
    engine::test::Step(1);
    ASSERT_TRUE(sub->UsesPixelSnapping());
    ASSERT_EQ(sub->drawCalls.size, 1);
    Vector3 placed = sub->drawCalls.buffer[0]->transform()->position();
    // Halves round to the even neighbour: 10.5 goes down to 10 and 3.5 goes up to 4.
    EXPECT_EQ(placed, root->transform()->TransformPoint(Vector3(10, 4, 0)));
    // The clip range takes up what snapping removed, so the window stays where the panel really
    // is: 10.5 - 10 = 0.5 and 3.5 - 4 = -0.5.
    EXPECT_FLOAT_EQ(sub->drawCallClipRange.x, 0.5f);
    EXPECT_FLOAT_EQ(sub->drawCallClipRange.y, -0.5f);
    sub->SetSortingOrder(7);
    EXPECT_EQ(sub->drawCalls.buffer[0]->GetSortingOrder(), 7) << "the order reaches the draw calls at once";
}

// Only the Windows platforms with graphics below shader level 40 offset the
// draw calls by half a pixel.
TEST_F(Panels, HalfPixelOffsetOnOldWindowsGraphicsOnly) {
    struct Case {
        int platform;
        int shaderLevel;
        bool offset;
    } cases[] = {
        {2, 30, true},  {10, 30, true}, {5, 35, true},   {7, 30, true},
        {2, 40, false}, {8, 30, false}, {11, 30, false}, {13, 20, false},
    };
    // Platform and shader level are global settings, so they are saved here and put back after the
    // loop; otherwise later tests would run with those of the last case.
    const engine::RuntimePlatform platform = engine::Application::platform();
    const int level = engine::SystemInfo::graphicsShaderLevel();
    auto root = MakeRoot();
    for (const Case& c : cases) {
        engine::Application::SetPlatform(engine::RuntimePlatform(c.platform));
        engine::SystemInfo::SetGraphicsShaderLevel(c.shaderLevel);
        auto p = SubPanel(root.get(), 1);
        EXPECT_EQ(p->GetHalfPixelOffset(), c.offset) << c.platform << " at level " << c.shaderLevel;
    }
    engine::Application::SetPlatform(platform);
    engine::SystemInfo::SetGraphicsShaderLevel(level);
    EXPECT_EQ(engine::SystemInfo::graphicsShaderLevel(), 40) << "the stand-in's graphics";
}

TEST_F(Panels, ClipRegionRulesAndCullingPause) {
    auto root = MakeRoot();
    int moved = 0;
    root->clipMoved.Add([&](UIRenderPanel*) { ++moved; });
    root->SetClipping(PanelClipping::SoftEdge);
    // The region before this call is already 300 by 200, so the height differs by only 0.0005 and
    // the call counts as no change: no event, and cullTime stays 0.
    root->SetBaseClipRegion(Vector4(0, 0, 300, 200.0005f));
    EXPECT_EQ(moved, 0) << "within 0.001 nothing changes";
    EXPECT_EQ(root->cullTime, 0.0f);
    root->SetBaseClipRegion(Vector4(0, 0, 100, 100));
    EXPECT_EQ(moved, 1);
    // A cullTime of 0 means the region has not changed yet. The first real change stores a tiny
    // value instead of a time ahead on the clock, so culling is not held up when a panel is first
    // set up.
    EXPECT_FLOAT_EQ(root->cullTime, 0.001f) << "the first change";
    auto far = Quad(root.get(), m1.get(), 0);
    // The region now ends at x = 50, and the quad covers 295 to 305, so it is well outside.
    far->transform()->SetLocalPosition(Vector3(300, 0, 0));
    engine::test::Step(2);  // the real-time clock starts in the first frame
    EXPECT_FALSE(far->visibleByPanel);
    root->SetClipOffset(0.0005f, 0);
    EXPECT_EQ(moved, 1);
    // The second real change sets the pause to 0.15 seconds from now on the real-time clock.
    root->SetBaseClipRegion(Vector4(1, 0, 100, 100));
    EXPECT_NEAR(root->cullTime, uikit::UIRealClock::GetTime() + 0.15f, 1e-5f);
    engine::test::Step(1);
    EXPECT_TRUE(far->visibleByPanel) << "culling waits while the region moves";
    // These frames take the clock past the pause, and the quad is culled again.
    engine::test::Step(6);
    EXPECT_FALSE(far->visibleByPanel);
    // With this flag a moving region doesn't suspend culling. The offset moves the window by only
    // 2, so the quad stays outside and must stay hidden in the very next frame.
    root->cullWhileMoving = true;
    root->SetClipOffset(2, 0);
    engine::test::Step(1);
    EXPECT_FALSE(far->visibleByPanel);
    // Counts the two region changes and this offset; the two changes below 0.001 raised no event.
    EXPECT_EQ(moved, 3);
}

TEST_F(Panels, AlphaDepthAndRegistry) {
    EXPECT_EQ(UIRenderPanel::NextUnusedDepth(), 0);
    auto root = MakeRoot();
    root->SetDepth(3);
    auto sub = SubPanel(root.get(), 7);
    engine::test::Step(1);
    // One more than the highest depth in use, 7 + 1, whatever gaps lie below it.
    EXPECT_EQ(UIRenderPanel::NextUnusedDepth(), 8);
    auto twin = SubPanel(root.get(), 7);
    engine::test::Step(1);
    // A reference to the live list, so the changes made by SetDepth below are seen through it
    // without asking again.
    auto& all = UIRenderPanel::allPanels();
    ASSERT_EQ(all.size, 3);
    EXPECT_EQ(all.buffer[1].get(), sub.get()) << "equal depths by instance id";
    EXPECT_EQ(all.buffer[2].get(), twin.get());
    // Depth 1 is below the root's 3, so the panel moves from index 1 to the front without waiting
    // for a frame.
    sub->SetDepth(1);
    EXPECT_EQ(all.buffer[0].get(), sub.get()) << "re-sorted at once";

    Quad(root.get(), m1.get(), 0);
    engine::test::Step(1);
    // Alpha is clamped before it is compared with the old value, so a request above 1 on an opaque
    // panel leaves its draw calls alone.
    root->SetAlpha(1.5f);
    EXPECT_FALSE(root->drawCalls.buffer[0]->isDirty) << "1.5 is stored as the 1 it already has";
    root->SetAlpha(0.5f);
    EXPECT_TRUE(root->drawCalls.buffer[0]->isDirty);
    EXPECT_FLOAT_EQ(root->CalculateFinalAlpha(engine::Time::frameCount() + 5), 0.5f);
}

// Panels that start or change depth take their own place in the registry;
// the list is sorted whole only when a depth was written into the field.
TEST_F(Panels, RegistryPlacesEachPanelWithoutSortingTheList) {
    auto root = MakeRoot();
    // The counter runs for the whole program, so the test compares with its value here and not
    // with zero.
    const int sorts = uikit::PanelRegistryFullSorts();
    std::vector<Handle<UIRenderPanel>> made;
    // The repeated depths, 5 three times and -2 twice, force panels to be placed among equals.
    for (int d : {5, -2, 5, 9, 0, 5, -2, 7}) made.push_back(SubPanel(root.get(), d));
    engine::test::Step(1);
    auto& all = UIRenderPanel::allPanels();
    // Asks for a strict order between neighbours: a comparison of 0 fails too, so panels of equal
    // depth must still be told apart.
    auto sorted = [&] {
        for (int i = 1; i < all.size; ++i)
            if (UIRenderPanel::CompareByDepth(all.buffer[size_t(i - 1)], all.buffer[size_t(i)]) >= 0) return false;
        return true;
    };
    ASSERT_EQ(all.size, 9);
    EXPECT_TRUE(sorted());
    made[3]->SetDepth(-5);
    EXPECT_EQ(all.buffer[0].get(), made[3].get());
    // From -2 to 6, which is a move into the middle of the list, between the 5s and the 7.
    made[1]->SetDepth(6);
    EXPECT_TRUE(sorted());
    EXPECT_EQ(uikit::PanelRegistryFullSorts(), sorts);

    // A plain write to the field tells the registry nothing, so the order is restored by one full
    // sort in the next frame, which the counter shows.
    made[0]->depth = 100;  // past SetDepth
    engine::test::Step(1);
    EXPECT_EQ(all.buffer[size_t(all.size - 1)].get(), made[0].get()) << "in order by the next frame";
    EXPECT_TRUE(sorted());
    EXPECT_EQ(uikit::PanelRegistryFullSorts(), sorts + 1);
}

// A panel at no alpha of its own draws none of its elements but still
// follows them frame after frame; when its alpha comes back they show
// where they are.
TEST_F(Panels, APanelAtNoAlphaFollowsItsElementsAndShowsThemWhereTheyAre) {
    auto root = MakeRoot();
    auto panel = SubPanel(root.get(), 1);
    auto q = Quad(panel.get(), m1.get(), 0);
    engine::test::Step(2);
    ASSERT_EQ(panel->drawCalls.size, 1);
    int moves = 0;
    // Added after the panel has settled, so that only changes from here on are counted; hiding the
    // panel raises none.
    q->onChange.Add(engine::Callback<void()>([&moves] { ++moves; }));
    panel->SetAlpha(0);
    engine::test::Step(1);
    EXPECT_EQ(panel->drawCalls.size, 0);
    for (int i = 1; i <= 3; ++i) {
        q->transform()->SetLocalPosition(Vector3(10.0f * float(i), 0, 0));
        // Position and size change together, yet each frame reports one change, giving 3 after
        // three rounds.
        q->SetDimensions(10 + 2 * i, 10);
        engine::test::Step(1);
    }
    EXPECT_EQ(moves, 3) << "every element is tested for movement each frame";
    EXPECT_EQ(panel->drawCalls.size, 0);

    panel->SetAlpha(1);
    engine::test::Step(1);
    ASSERT_EQ(panel->drawCalls.size, 1);
    float low = 1e9f, high = -1e9f;
    for (const Vector3& v : q->geometry.panelVerts) {
        low = std::min(low, v.x);
        high = std::max(high, v.x);
    }
    // The last round leaves the quad at x = 30 with a width of 16, so its vertices span 30 - 8 =
    // 22 to 30 + 8 = 38.
    EXPECT_FLOAT_EQ(low, 22) << "the last place and size";
    EXPECT_FLOAT_EQ(high, 38);
}

TEST_F(Panels, VisibilityTests) {
    auto root = engine::GameObject::Create("p")->AddComponent<UIRenderPanel>();
    const Vector3 far = root->transform()->TransformPoint(Vector3(5000, 0, 0));
    EXPECT_TRUE(root->IsVisible(far)) << "no clipping";
    // This mode gives the panel a region but tests nothing against it, so the distant point still
    // counts as visible.
    root->SetClipping(PanelClipping::RegionOnly);
    EXPECT_TRUE(root->IsVisible(far));
    // Close enough to zero to count as invisible, although it isn't exactly 0.
    root->SetAlpha(0.0005f);
    EXPECT_FALSE(root->IsVisible(far)) << "an invisible panel shows nothing";
    root->SetAlpha(1);
    root->SetClipping(PanelClipping::CullOutside);
    root->SetBaseClipRegion(Vector4(0, 0, 100, 100));
    EXPECT_FALSE(root->IsVisible(far));
    // IsVisible takes world positions, so the panel's local coordinates are converted first.
    auto at = [&](float x, float y) { return root->transform()->TransformPoint(Vector3(x, y, 0)); };
    // The window spans -50 to 50 and its border belongs to it, so the corner itself is visible.
    EXPECT_TRUE(root->IsVisible(at(50, 50)));
    // Four points only touching the window's edge count as visible.
    EXPECT_TRUE(root->IsVisible(at(50, 0), at(50, 10), at(60, 10), at(60, 0)));
    // The leftmost points lie 0.1 beyond the border, so the shape no longer touches the window.
    EXPECT_FALSE(root->IsVisible(at(50.1f, 0), at(50.1f, 10), at(60, 10), at(60, 0)));
}

// A clipping panel nested in one that doesn't clip: its elements are tested
// against its own region only, however far that lies from the outer panel's
// origin; an outer panel that clips still limits them.
TEST_F(Panels, NestedClipRegionFarFromTheOuterPanelsOrigin) {
    for (const bool outerClips : {false, true}) {
        engine::test::Reset();
        m1 = Mat("m1");
        auto root = MakeRoot();
        if (outerClips) {
            root->SetClipping(PanelClipping::SoftEdge);
            root->SetBaseClipRegion(Vector4(0, 0, 400, 400));
        }
        auto inner = SubPanel(root.get(), 1);
        inner->SetClipping(PanelClipping::SoftEdge);
        // The inner window covers y from -1200 to -800, and the outer one, when it clips, from
        // -200 to 200. They don't overlap, so an element can never be in both.
        inner->SetBaseClipRegion(Vector4(0, -1000, 400, 400));
        engine::test::Step(1);
        Quad(inner.get(), m1.get(), 0, "A")->transform()->SetLocalPosition(Vector3(0, -1000, 0));
        // B covers y from -1305 to -1295, below the inner window, so it is culled whether or not
        // the outer panel clips.
        Quad(inner.get(), m1.get(), 1, "B")->transform()->SetLocalPosition(Vector3(0, -1300, 0));
        engine::test::Step(2);
        EXPECT_EQ(Batches(inner.get()), outerClips ? std::vector<std::string>{} : std::vector<std::string>{"A"})
            << (outerClips ? "the outer panel's region holds neither" : "only the inner region counts");
    }
}

TEST_F(Panels, AnchoredClipRegionKeepsAMinimumSize) {
    auto root = MakeRoot();
    auto target = UITools::CreateWidget<uikit::UIElement>(root->gameObject());
    target->SetDimensions(5, 5);
    auto p = SubPanel(root.get(), 1);
    p->SetClipping(PanelClipping::SoftEdge);
    p->SetAnchor(target->gameObject());
    // The target is only 5 wide, so the region is raised to the minimum of 20.
    EXPECT_EQ(p->GetBaseClipRegion().z, 20.0f);
    p->SetClipSoftness(30, 2);
    // The softness raises the minimum per axis once the anchors are updated: 30 exceeds 20 and
    // sets the width, while 2 doesn't, so the height stays at 20.
    p->UpdateAnchors();
    EXPECT_EQ(p->GetBaseClipRegion().z, 30.0f);
    EXPECT_EQ(p->GetBaseClipRegion().w, 20.0f);
}

TEST_F(Panels, ConstrainingIntoTheClipWindow) {
    auto root = MakeRoot();
    root->SetClipping(PanelClipping::SoftEdge);
    root->SetBaseClipRegion(Vector4(0, 0, 100, 100));
    root->SetClipSoftness(4, 4);
    // Soft edges shrink the window by the softness, from 50 to 46. The rectangle reaches 50 and so
    // must move back by 4.
    EXPECT_EQ(root->GetConstrainOffset(Vector2(40, 0), Vector2(50, 10)), Vector3(-4, 0, 0));
    root->SetClipping(PanelClipping::CullOutside);
    // Without soft edges the softness is ignored, and a rectangle ending exactly at 50 already
    // fits.
    EXPECT_EQ(root->GetConstrainOffset(Vector2(40, 0), Vector2(50, 10)), Vector3(0, 0, 0));

    auto child = UITools::CreateWidget<uikit::UIElement>(root->gameObject());
    child->SetDimensions(10, 10);
    EXPECT_FALSE(root->ConstrainTargetToBounds(child->transform(), true)) << "already inside";
    child->transform()->SetLocalPosition(Vector3(60, 0, 0));
    // The child covers 55 to 65 and the window ends at 50, so it moves by -15, from 60 to 45. The
    // result tells whether a move was needed, and true asks for it at once.
    EXPECT_TRUE(root->ConstrainTargetToBounds(child->transform(), true));
    EXPECT_EQ(child->transform()->localPosition(), Vector3(45, 0, 0));
}

TEST_F(Panels, ConstrainingThroughTheInteractionLayersSpring) {
    auto root = MakeRoot();
    root->gameObject()->SetName("root");
    root->SetClipping(PanelClipping::CullOutside);
    auto child = UITools::CreateWidget<uikit::UIElement>(root->gameObject());
    child->SetDimensions(10, 10);
    // Without the interaction layer (whatever an earlier test of this
    // program installed) even a gradual request moves at once.
    engine::ScopedService<uikit::IUIInteraction> none(nullptr);
    child->transform()->SetLocalPosition(Vector3(60, 0, 0));
    root->SetBaseClipRegion(Vector4(0, 0, 100, 100));
    EXPECT_TRUE(root->ConstrainTargetToBounds(child->transform(), false));
    EXPECT_EQ(child->transform()->localPosition(), Vector3(45, 0, 0));

    uikit::test::FakeInteraction interaction;
    // The fake is declared before the slot that installs it, so it is destroyed after the slot and
    // outlives its use. From here on it records the calls, which leaves the earlier region change
    // out of the list.
    engine::ScopedService<uikit::IUIInteraction> slot(&interaction);
    child->transform()->SetLocalPosition(Vector3(60, 0, 0));
    EXPECT_TRUE(root->ConstrainTargetToBounds(child->transform(), false));
    EXPECT_EQ(child->transform()->localPosition(), Vector3(60, 0, 0)) << "the spring moves it";
    // An immediate request first stops a spring that may still be running, which would otherwise
    // go on moving the child, and then places it directly.
    EXPECT_TRUE(root->ConstrainTargetToBounds(child->transform(), true));
    EXPECT_EQ(child->transform()->localPosition(), Vector3(45, 0, 0));
    // A change of the clip region is reported to the interaction layer as well, with the panel's
    // name, hence the name given to the root above.
    root->SetBaseClipRegion(Vector4(0, 0, 90, 90));
    ASSERT_EQ(interaction.calls.size(), 3u);
    EXPECT_EQ(interaction.calls[0], "spring:" + Vector3(45, 0, 0).ToString() + "@13");
    EXPECT_EQ(interaction.calls[1], "stop");
    EXPECT_EQ(interaction.calls[2], "clip:root");
}

TEST_F(Panels, SidesOfAnUnclippedPanel) {
    auto root = MakeRoot();
    auto p = SubPanel(root.get(), 1);
    engine::test::Step(1);
    p->transform()->SetLocalPosition(Vector3(10, 0, 0));
    auto near = [](const Vector3& a, const Vector3& b) { return (a - b).magnitude() < 1e-3f; };
    // Without sidesFromView: the rect's sides, here those of the camera that
    // draws the panel's layer (the whole screen around the root).
    const Vector3 base = p->GetSides(root->transform())[0];
    // The panel was moved by 10, yet the left side stays at -568, because these sides belong to
    // the camera's view and not to the panel's position.
    EXPECT_TRUE(near(base, Vector3(-568, 0, 0))) << base.ToString();
    p->sidesFromView = true;
    const Vector3* s = p->GetSides(root->transform());
    // Now the view is laid around the panel itself, so its shift of 10 shows: the left side is at
    // 10 - 568 = -558, and the top side has x = 10.
    EXPECT_TRUE(near(s[0], Vector3(10 - 568, 0, 0))) << s[0].ToString();
    EXPECT_TRUE(near(s[1], Vector3(10, 320, 0))) << s[1].ToString();
}

TEST_F(Panels, FindWalksUpAndCreatesOnlyWhenAsked) {
    auto root = MakeRoot();
    Handle<GameObject> child = UITools::AddChild(root->gameObject());
    EXPECT_EQ(UIRenderPanel::Find(child->transform()), root.get());
    Handle<GameObject> loose = engine::GameObject::Create("loose");
    Handle<GameObject> leaf = UITools::AddChild(loose.get());
    EXPECT_EQ(UIRenderPanel::Find(leaf->transform()), nullptr);
    // Allowed to create, Find still makes no second panel here: it moves the topmost object,
    // loose, under the existing root and returns the root's panel.
    UIRenderPanel* made = UIRenderPanel::Find(leaf->transform(), true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made, root.get()) << "the existing root takes the hierarchy";
    EXPECT_EQ(loose->transform()->parent(), root->transform());
}

TEST_F(Panels, DisablingTheLastPanelReleasesEveryDrawCall) {
    auto root = MakeRoot();
    Quad(root.get(), m1.get(), 0);
    Quad(root.get(), m2.get(), 1);
    engine::test::Step(1);
    // Keeps handles of its own, because the panel lets go of its draw calls when it is disabled
    // and they couldn't be reached through it afterwards.
    std::vector<Handle<UIDrawCall>> dcs(root->drawCalls.begin(), root->drawCalls.end());
    ASSERT_EQ(dcs.size(), 2u);
    root->SetEnabled(false);
    EXPECT_EQ(UIDrawCall::activeList().size, 0);
    EXPECT_EQ(UIDrawCall::GetInactiveList().size, 0);
    // The draw calls leave both lists at once, but the handles are tested only after a frame, when
    // the objects are destroyed and the handles turn false.
    engine::test::Step(1);
    for (const auto& dc : dcs) EXPECT_FALSE(dc) << "destroyed, not pooled";
    EXPECT_EQ(UIRenderPanel::updateFrame(), -1);
    root->SetEnabled(true);
    // With no panel left, updateFrame went back to -1, so this Refresh runs the update itself. If
    // the frame counted as already updated, it would only mark the panel for the next one.
    root->Refresh();
    EXPECT_EQ(root->drawCalls.size, 2) << "a panel enabled again updates in the same frame";
}
