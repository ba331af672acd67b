// The chat window's part builders: fixed names the chat views find, the
// endless vertical drag area, the tab strip's overlapping tabs, the input
// bar's parts and the bottom anchor above the screen's edge.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/input/Screen.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/mvc/Services.h"
#include "ui/RegisterTypes.h"
#include "ui/UIAssets.h"
#include "ui/chat/ChatViewUtil.h"
#include "ui/skin/SkinAtlas.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UISpriteFrameAnimation.h"
#include "uikit/text/UIInput.h"

using engine::Vector3;
using ui::ChatViewUtil;

namespace {

// Stands in for the code that attaches views to the built parts. It counts the input backgrounds
// and badges it is asked for and keeps the list bar's arguments, so a test can see what the
// builders passed on. The other two calls are accepted and ignored.
class Parts : public ui::IChatViewParts {
public:
    void AddInputBackground(engine::GameObject*) override { ++inputs; }
    void AddBadge(engine::GameObject*) override { ++badges; }
    void AddStripButton(engine::GameObject*) override {}
    void AddListBar(engine::GameObject*, engine::GameObject* l, engine::Transform* t) override {
        list = l;
        lineTemplate = t;
    }
    void AddBottomAnchor(engine::GameObject*) override {}
    // GoogleTest makes a new fixture for each test, so the counts start from 0 every time.
    int inputs = 0, badges = 0;
    engine::GameObject* list = nullptr;
    engine::Transform* lineTemplate = nullptr;
};

// Gives each test a freshly reset engine, the development skin and an empty window object to build
// under.
class ChatBuilders : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        // Cleared before the skin is loaded, so nothing cached by an earlier test is used in its
        // place.
        ui::UIAssets::Clear();
        atlas = ui::SkinAtlas::LoadDevSkin(DEVDATA_DIR);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no builder runs without
        // its atlas.
        ASSERT_TRUE(atlas);
        window = engine::GameObject::Create("ChatWindow");
    }
    void TearDown() override {
        ui::UIAssets::Clear();
        engine::test::Shutdown();
        // The screen size outlives a test, and the bottom anchor test changes it, so it is put
        // back for whatever runs next.
        engine::Screen::SetResolution(1136, 640, true);
    }
    Parts parts;
    // Declared after the parts it points to: members are destroyed in reverse order, so the
    // service is withdrawn before the object behind it goes.
    engine::ScopedService<ui::IChatViewParts> installed{&parts};
    engine::Handle<uikit::UISpriteAtlas> atlas;
    engine::Handle<engine::GameObject> window;
};

TEST_F(ChatBuilders, TheScrollAreaDragsVerticallyOverAnEndlessCollider) {
    engine::GameObject* area =
        ChatViewUtil::BuildScrollArea(window->transform(), "Area1", -3, 2, 902, 346, 6, -16, 712, 292);
    EXPECT_EQ(window->transform()->Find("Area1"), area->transform());
    engine::Transform* content = area->transform()->Find(ChatViewUtil::kContentName);
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->localPosition(), Vector3(33, -21, 0));
    auto box = content->gameObject()->GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(box);
    EXPECT_FLOAT_EQ(box->size().x, 895);
    EXPECT_GT(box->size().y, 2e9f);
    // The centre lies half the height below the top edge, so the collider grows downwards only.
    // Around 1e9, half the height, neighbouring floats are 64 apart; 192 is three such steps and
    // comes out exactly, which an edge such as 190 would not.
    EXPECT_FLOAT_EQ(box->center().y + box->size().y / 2, 192) << "from the list's top edge downwards";
    auto drag = content->gameObject()->GetComponent<uikit::UILegacyDragPanel>();
    ASSERT_TRUE(drag);
    // The zero for x takes sideways movement out of a drag.
    EXPECT_EQ(drag->axisScale, Vector3(0, 1, 0));
    auto panel = content->gameObject()->GetComponent<uikit::UIRenderPanel>();
    EXPECT_EQ(panel->GetClipping(), uikit::PanelClipping::SoftEdge);
    EXPECT_EQ(panel->GetBaseClipRegion(), engine::Vector4(-3, 2, 902, 346));
    EXPECT_EQ(panel->GetDepth(), 7);
    EXPECT_EQ(area->GetComponent<uikit::UIRenderPanel>()->GetBaseClipRegion(), engine::Vector4(6, -16, 712, 292));
}

// This area is built without a parent, and both of its panels sit on the same object, so they have
// to be fetched as a list; a single lookup would return just one of them.
TEST_F(ChatBuilders, TheFixedAreaHasTwoPanelsClippedAlike) {
    engine::Handle<engine::GameObject> area(ChatViewUtil::BuildFixedScrollArea());
    EXPECT_EQ(area->transform()->parent(), nullptr);
    const auto panels = area->GetComponents<uikit::UIRenderPanel>();
    ASSERT_EQ(panels.size(), 2u);
    for (const auto& panel : panels) {
        EXPECT_EQ(panel->GetClipping(), uikit::PanelClipping::SoftEdge);
        EXPECT_EQ(panel->GetBaseClipRegion(), engine::Vector4(6, -6, 712, 298));
        // Centre -6 plus offset -10 shows the region around y -16, the same centre as the outer
        // clip region in the scroll area test above.
        EXPECT_EQ(panel->clipOffset, engine::Vector2(0, -10));
        EXPECT_EQ(panel->clipSoftness, engine::Vector2(4, 4));
    }
    EXPECT_FALSE(area->GetComponent<uikit::UILegacyDragContents>()) << "the fixed area has no drag contents";
}

// The builders' sprites are sliced legacy sprites of the given size; their
// buttons stay plain atlas sprites.
TEST_F(ChatBuilders, SpritesAreSlicedLegacySpritesOfTheirSize) {
    engine::GameObject* bar = ChatViewUtil::BuildBarWithButton(window->transform());
    // The sprites are looked at only after a step, so they have had a frame to start up.
    engine::test::Step();
    engine::Transform* inner = bar->transform()->Find(ChatViewUtil::kBarInnerName);
    ASSERT_NE(inner, nullptr);
    engine::Transform* back = inner->Find(ChatViewUtil::kBackgroundPart);
    ASSERT_NE(back, nullptr);
    auto sprite = back->gameObject()->GetComponent<uikit::UILegacySlicedSprite>();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->spriteType, uikit::UISpriteType::Sliced);
    EXPECT_EQ(sprite->GetWidth(), 360);
    EXPECT_EQ(sprite->GetHeight(), 40);
    EXPECT_EQ(back->localPosition(), Vector3(-50, 19, 0));
    engine::Transform* button = inner->Find(ChatViewUtil::kButtonSprite);
    ASSERT_NE(button, nullptr);
    // The sliced type is asked for by itself, because the plain atlas sprite fetched below would
    // not tell the two apart if one were derived from the other.
    EXPECT_FALSE(button->gameObject()->GetComponent<uikit::UILegacySlicedSprite>());
    // The button draws over the background, which a long line stretches
    // down under it.
    EXPECT_GT(button->gameObject()->GetComponent<uikit::UIAtlasSprite>()->GetDepth(), sprite->GetDepth());
}

TEST_F(ChatBuilders, TabsThreeAndSevenShareAPlaceAndTabOneKeepsASmallCollider) {
    engine::GameObject* strip = ChatViewUtil::BuildTabStrip(window->transform());
    // Names are indexed from 0, so tabs three and seven are entries 2 and 6.
    engine::Transform* t3 = strip->transform()->Find(ChatViewUtil::kTabNames[2]);
    engine::Transform* t7 = strip->transform()->Find(ChatViewUtil::kTabNames[6]);
    ASSERT_TRUE(t3 && t7);
    EXPECT_EQ(t3->localPosition(), t7->localPosition());
    engine::Transform* t1 = strip->transform()->Find(ChatViewUtil::kTabNames[0]);
    auto sprite = t1->Find(ChatViewUtil::kBackgroundPart)->gameObject()->GetComponent<uikit::UIAtlasSprite>();
    EXPECT_EQ(sprite->GetWidth(), 1120);
    EXPECT_EQ(sprite->GetHeight(), 480);
    // The collider is a tenth of the sprite's 1120 x 480 on each side. It must not be sized from
    // the sprite's raw dimensions, or it would reach far over the neighbouring tabs.
    EXPECT_EQ(t1->gameObject()->GetComponent<engine::BoxCollider>()->size(), Vector3(112, 48, 10));
    EXPECT_EQ(parts.badges, 3);
    // Badges start hidden. The lookup still finds an inactive child, so a view can fetch the badge
    // by name and switch it on later.
    EXPECT_FALSE(strip->transform()->Find(ChatViewUtil::kBadgeName)->gameObject()->activeSelf());
}

// The slashes in a path step down through children, so this fixes the nesting as well as the
// names. Renaming or moving a part breaks whatever finds it by path.
TEST_F(ChatBuilders, TheInputBarHoldsItsPartsByName) {
    engine::GameObject* bar = ChatViewUtil::BuildInputBar(window->transform());
    EXPECT_EQ(bar->transform()->localPosition(), Vector3(12, 66, 0));
    for (const char* path : {"SmallButton", "Backdrop", "LargeButtonPanel/HoldBar", "InputRow/TextButton/Text",
                             "InputRow/InputField/Text", "InputRow/VoiceButton", "CornerButton"})
        EXPECT_NE(bar->transform()->Find(path), nullptr) << path;
    auto input = bar->transform()->Find("InputRow/InputField")->gameObject()->GetComponent<uikit::UIInput>();
    ASSERT_TRUE(input);
    EXPECT_EQ(input->characterLimit, 30);
    // The builder asks the service for exactly one input background.
    EXPECT_EQ(parts.inputs, 1);
    EXPECT_EQ(bar->GetComponent<uikit::UIRenderPanel>()->GetDepth(), 8);
}

TEST_F(ChatBuilders, ListBarGoesUnderTheHolderWithTheLineTemplate) {
    engine::GameObject* holders = ChatViewUtil::BuildListHolders(window->transform());
    // The template has to exist before the bar is built, because BuildListBar finds it under the
    // holders and passes it to AddListBar.
    ChatViewUtil::BuildLineTemplate(holders->transform());
    engine::GameObject* bar = ChatViewUtil::BuildListBar(holders->transform(), "好友");
    // The bar was given the parent of the holders, yet it ends up inside the first holder, which
    // it looks up by name.
    EXPECT_EQ(bar->transform()->parent()->gameObject()->name(), ChatViewUtil::kListHolderA);
    EXPECT_EQ(bar->transform()->localPosition(), Vector3(-353, 135, 0));
    ASSERT_NE(parts.list, nullptr);
    EXPECT_EQ(parts.list->name(), ChatViewUtil::kListName);
    ASSERT_NE(parts.lineTemplate, nullptr);
    EXPECT_EQ(parts.lineTemplate->gameObject()->name(), ChatViewUtil::kLineTemplateName);
}

// The loading screen moves the UI root aside while the main scene builds
// its chat window under it: every part takes its place from its parent, so
// the private panel's holders (built without a place of their own) sit at the
// window's origin once the root is back, not a screen's width beside it.
TEST_F(ChatBuilders, PartsWithoutAPlaceOfTheirOwnSitAtTheirParentsOrigin) {
    engine::Handle<engine::GameObject> root = engine::GameObject::Create("UI Root");
    root->transform()->SetLocalScale(Vector3(0.003125f, 0.003125f, 0.003125f));
    // The scale is 1/320, so a part that kept its world place at the origin when attached would
    // get a local x of -1500 x 320 = -480000 and a local scale of 320. The checks for 0 and 1
    // would catch either.
    root->transform()->SetLocalPosition(Vector3(1500, 0, 0));
    // With false the window keeps its local values and moves along with the root, rather than
    // holding its place in the world.
    window->transform()->SetParent(root->transform(), false);
    engine::GameObject* holders = ChatViewUtil::BuildListHolders(window->transform());
    engine::GameObject* layer = ChatViewUtil::BuildHiddenLayer(window->transform());
    engine::GameObject* strip = ChatViewUtil::BuildTabStrip(layer->transform());
    // Moving the root back does not touch its children's local values, so a wrong place taken
    // during the build would still show.
    root->transform()->SetLocalPosition(Vector3(0, 0, 0));
    for (engine::GameObject* part : {holders, layer}) {
        EXPECT_EQ(part->transform()->localPosition(), Vector3(0, 0, 0)) << part->name();
        EXPECT_EQ(part->transform()->localScale(), Vector3(1, 1, 1)) << part->name();
    }
    EXPECT_EQ(holders->transform()->Find(ChatViewUtil::kListHolderA)->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(strip->transform()->localPosition(), Vector3(0, 112.7f, -1)) << "a stated place stays as it was";
}

// The screen height in pixels over the main scene's UI scale: ten units
// above the bottom edge at any screen size.
TEST_F(ChatBuilders, TheBottomAnchorSitsTenUnitsAboveTheScreenEdge) {
    // The expected y is 10 minus half of height / uiScale. For 900 at 1.40625 that is 640 units,
    // half is 320, giving -310; for 640 at 0.5 it is 1280 units, giving -630. The width plays no
    // part.
    struct Case {
        int32_t width, height;
        float uiScale, y;
    };
    for (const Case& c : {Case{1136, 640, 1.0f, -310}, Case{1600, 900, 1.40625f, -310}, Case{1136, 1280, 1.0f, -630},
                          Case{960, 640, 0.5f, -630}}) {
        engine::Screen::SetResolution(c.width, c.height, false);
        // Both the resolution and the scale must be set before the build, which works out the
        // position from them once.
        framework::SceneContext::UiScale = c.uiScale;
        engine::GameObject* anchor = ChatViewUtil::BuildBottomAnchor(window->transform());
        EXPECT_EQ(anchor->transform()->localPosition(), Vector3(0, c.y, -1.9f)) << c.height << " at " << c.uiScale;
    }
    // TearDown restores the resolution but not this shared scale. A failed EXPECT does not leave
    // the test, so this line is reached even when a row fails.
    framework::SceneContext::UiScale = 1;
}

}  // namespace
