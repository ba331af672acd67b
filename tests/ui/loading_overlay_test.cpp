// The loading overlay and its progress bar on the fixed clock: show and
// hide rules, the minimum display time and the fade, the automatic hide,
// progress values, tips, the screen scale, and the bar's parts built once
// the shared atlas is there.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/input/Screen.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/Services.h"
#include "framework/text/Texts.h"
#include "ui/GameServices.h"
#include "ui/RegisterTypes.h"
#include "ui/UIAssets.h"
#include "ui/overlays/LoadingOverlay.h"
#include "ui/overlays/LoadingProgressBar.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/TextureView.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using ui::LoadingOverlay;
using ui::LoadingProgressBar;

namespace {

// Counts the runs of the deferred step and leaves the other hooks without effect, so a test can
// tell that the fade reached its end.
struct LoadingOverlayGuideFake : ui::IGuideHooks {
    void LoadSettings() override {}
    void RunDeferredStep() override { ++deferred; }
    bool FeatureEntryListActive() const override { return false; }
    void OnFeatureOpened(const std::string&) override {}
    int deferred = 0;
};

// gtest builds a new fixture for each test, so the deferred count starts at zero every time. The
// roots, assets, window manager state, overlay and main channel are static and would carry over,
// which is why SetUp clears them.
class Loading : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        engine::Screen::SetResolution(1136, 640, false);
        ui::UIRoots::Reset();
        ui::UIAssets::Clear();
        ui::WindowManager::ResetForTests();
        LoadingOverlay::ResetForTests();
        framework::EventChannels::Get(framework::kMainChannelName)->Clear();
    }
    // The overlay goes before the UI roots it hangs under, and both before the engine shuts down.
    void TearDown() override {
        LoadingOverlay::ResetForTests();
        ui::UIAssets::Clear();
        ui::UIRoots::Reset();
        engine::test::Shutdown();
        // Some tests switch to a 4:3 screen, so the size is put back for whatever runs next.
        engine::Screen::SetResolution(1136, 640, true);
    }
    // Game seconds on the fixed 30-a-second clock, ticking the main channel
    // once a frame as the start-up component does.
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product just under a whole number loses no
        // frame. 0.7 seconds gives 21 frames, and 0.25 seconds is 7.5 frames and runs 8.
        for (int i = 0; i < int(seconds * 30 + 0.5); ++i) {
            engine::test::Step();
            framework::EventChannels::Get(framework::kMainChannelName)->Tick();
        }
    }
    static bool Visible(LoadingOverlay* o) { return o->ownObject->activeSelf(); }
    LoadingOverlayGuideFake guide;
    // Declared after the fake whose address it takes. Members are destroyed in reverse order, so
    // the slot goes first, and the fake is still there while TearDown runs.
    engine::ScopedService<ui::IGuideHooks> guideSlot{&guide};
};

// The runs add up to 6, then 27, then 35 frames: 0.2, 0.9 and about 1.17 seconds after Show. Hide
// comes at frame 6 but has to wait for the thirtieth, so the overlay is still opaque at frame 27
// and fading at frame 35.
TEST_F(Loading, HideWaitsForTheMinimumTimeThenFades) {
    LoadingOverlay* o = LoadingOverlay::Instance();
    o->Show(2, 0);
    Run(0.2);
    o->Hide();
    EXPECT_TRUE(Visible(o));
    EXPECT_FALSE(LoadingOverlay::showing == false) << "still showing until the second has passed";
    Run(0.7);
    EXPECT_TRUE(Visible(o));
    EXPECT_FLOAT_EQ(o->alpha, 1.0f);
    Run(0.25);  // one second since Show: the fade starts
    // The static flag drops when the fade begins, before the object is switched off. Code that
    // asks for the flag therefore sees the overlay as gone while it is still partly visible.
    EXPECT_FALSE(LoadingOverlay::showing);
    // Another 18 frames let the fade finish, after which the object is inactive and the panel
    // carries the same zero alpha as the overlay.
    Run(0.6);
    EXPECT_FALSE(Visible(o));
    EXPECT_FLOAT_EQ(o->alpha, 0.0f);
    EXPECT_FLOAT_EQ(o->panel->GetAlpha(), 0.0f);
    EXPECT_EQ(guide.deferred, 1) << "the guide's deferred step runs after the fade";
}

// Nothing here calls Hide. After 405 frames mode 1 has ended its own show, while modes 0 and 2
// stay up until somebody hides or closes them.
TEST_F(Loading, ModesDecideWhetherItHidesByItself) {
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        LoadingOverlay* o = LoadingOverlay::Instance();
        o->Show(mode, 0);
        Run(13.5);
        EXPECT_EQ(LoadingOverlay::showing, mode != 1);
        // Closing and running a few frames removes the overlay, so the next mode starts from a new
        // instance and not from a show that would be ignored.
        o->Close();
        Run(0.1);
    }
}

// Mode 1 takes its depth from the window manager, 40 + 150 = 190, to lie above the open windows.
// The second show changes neither mode nor percent, while mode 0 replaces the running show and
// drops the depth to 0.
TEST_F(Loading, ASecondShowIsIgnoredUnlessItIsModeZero) {
    LoadingOverlay* o = LoadingOverlay::Instance();
    ui::WindowManager::depth = 40;
    o->Show(1, 10);
    EXPECT_EQ(o->depth, 190);
    EXPECT_EQ(o->message, "");
    o->Show(2, 50);
    EXPECT_EQ(o->mode, 1);
    EXPECT_EQ(o->percent, 10);
    o->Show(0, 100);
    EXPECT_EQ(o->mode, 0);
    EXPECT_EQ(o->depth, 0);
    EXPECT_EQ(o->message, framework::TextTable::GetTextById(LoadingOverlay::kStartTextId));
    Run(0.1);  // Start builds the parts with the values of the last show
    EXPECT_EQ(o->panel->GetDepth(), 0);
    EXPECT_EQ(o->upperPanel->GetDepth(), 1);
}

TEST_F(Loading, TheModeChoosesWhichBackgroundPictureLoadsAndShows) {
    // A 4:3 screen: the pictures are as wide as the design width fitted to it.
    engine::Screen::SetResolution(1024, 768, false);
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        LoadingOverlay* o = LoadingOverlay::Instance();
        o->Show(mode, 0);
        Run(0.1);
        // The pictures are built once frames have run, not by Show itself. The assertion stops the
        // test before the lines below go through an empty handle.
        ASSERT_TRUE(o->pictureA && o->pictureB);
        const std::string a = o->pictureA->GetTextureName(), b = o->pictureB->GetTextureName();
        EXPECT_GE(o->pictureNumberA, 1);
        EXPECT_LE(o->pictureNumberA, 4);
        if (mode == 1) {
            EXPECT_NE(a.find(LoadingOverlay::kPicturePrefix + std::to_string(o->pictureNumberA)), std::string::npos);
            EXPECT_NE(b.find(LoadingOverlay::kPicturePrefix + std::to_string(o->pictureNumberB)), std::string::npos);
            // One of the two shows, and the art follows the one shown.
            EXPECT_NE(o->pictureA->gameObject()->activeSelf(), o->pictureB->gameObject()->activeSelf());
        } else {
            EXPECT_EQ(a, "") << "picture A loads only in mode 1";
            EXPECT_NE(b.find(LoadingOverlay::kPictureDefault), std::string::npos);
            EXPECT_EQ(o->pictureNumberB, 1);
            EXPECT_FALSE(o->pictureA->gameObject()->activeSelf());
            EXPECT_TRUE(o->pictureB->gameObject()->activeSelf());
        }
        // The fitted width comes from a ratio, so it is compared with a tolerance of 1. The
        // pictures must then match that stored width exactly, the hidden one included.
        EXPECT_NEAR(o->fittedWidth, 1024, 1);
        EXPECT_EQ(o->pictureB->GetWidth(), o->fittedWidth);
        EXPECT_EQ(o->pictureB->GetHeight(), 768);
        EXPECT_EQ(o->pictureA->GetWidth(), o->fittedWidth);
        o->Close();
        Run(0.1);
    }
}

// There is an upper limit but no lower one: 150 becomes 100, while -5 is stored as it is. The
// overlay has not been shown and no frame has run, so SetProgress has to work before the parts
// exist.
TEST_F(Loading, ProgressIsCappedAtAHundredOnly) {
    LoadingOverlay* o = LoadingOverlay::Instance();
    o->SetProgress("a", 150);
    EXPECT_EQ(o->percent, 100);
    o->SetProgress("b", -5);
    EXPECT_EQ(o->percent, -5);
    EXPECT_TRUE(o->progressVisible);
}

TEST_F(Loading, TipsGoRoundAndChangeEvery150Ticks) {
    LoadingOverlay* o = LoadingOverlay::Instance();
    ASSERT_EQ(o->tips.size(), 32u);
    o->Show(0, 0);
    Run(0.1);
    const std::string first = o->tips[0];
    o->tipIndex = 0;
    // A call shows the tip at the index and then moves on. From 0, calls 1 to 32 show tips 0 to
    // 31, and call 33 wraps round to tip 0.
    for (int i = 0; i < 33; ++i) o->ShowNextTip();
    EXPECT_EQ(o->tipLabel->GetText(), first) << "the 33rd tip shown is the first again";
    const int before = o->tipIndex;
    // Five seconds are 150 ticks, one full period, so exactly one change falls inside it wherever
    // in the period the count stood. The index is at 1 by then, so before + 1 needs no wrap.
    Run(5.0);
    EXPECT_EQ(o->tipIndex, before + 1);
}

TEST_F(Loading, ScaleFollowsTheAspect) {
    // The factor is 1 on the wide screen and 1024 / 960, about 1.067, on the 4:3 one, which gives
    // scales of 1 and 0.9375. The scale is read straight after Show, with no frame in between.
    for (auto [w, h, f] : {std::tuple{1136, 640, 1.0f}, {1024, 768, 1024.0f / 960}}) {
        engine::Screen::SetResolution(w, h, false);
        LoadingOverlay* o = LoadingOverlay::Instance();
        o->Show(0, 0);
        EXPECT_NEAR(o->ownObject->transform()->localScale().x, 1 / f, 1e-5) << w << "x" << h;
        o->Close();
        Run(0.1);
    }
}

TEST_F(Loading, CloseRightAfterShowLeavesNoOverlay) {
    LoadingOverlay* o = LoadingOverlay::Instance();
    o->Show(1, 0);
    // The handle is taken while the overlay lives, because the raw pointer cannot tell afterwards
    // whether its object is gone.
    engine::Handle<engine::GameObject> object = o->ownObject;
    o->Close();
    Run(0.1);
    EXPECT_FALSE(object);
    EXPECT_FALSE(LoadingOverlay::showing);
    LoadingOverlay* fresh = LoadingOverlay::Instance();
    EXPECT_TRUE(fresh->ownObject);
    EXPECT_FALSE(fresh->panel) << "a new overlay, not yet started";
}

TEST_F(Loading, AnOverlayGoneWithItsUIRootNoLongerShowsAndTheNextShowIsANewOne) {
    // The sign-in's UI root goes when the main scene is loaded.
    LoadingOverlay* o = LoadingOverlay::Instance();
    o->Show(1, 0);
    Run(0.1);
    engine::Object::Destroy(ui::UIRoots::UIRoot());
    // Drops the remembered root as well, so that the next UIRoot call does not go on with the one
    // just destroyed.
    ui::UIRoots::Reset();
    Run(0.1);
    // Neither Hide nor Close was called, so the flag has to fall with the overlay's own object.
    EXPECT_FALSE(LoadingOverlay::showing);
    LoadingOverlay* fresh = LoadingOverlay::Instance();
    fresh->Show(1, 0);
    Run(0.1);
    EXPECT_TRUE(LoadingOverlay::showing);
    EXPECT_TRUE(Visible(fresh));
    EXPECT_EQ(fresh->ownObject->transform()->parent()->gameObject(), ui::UIRoots::UIRoot());
}

TEST_F(Loading, BarPartsWaitForTheAtlasAndKeepWhatCameBefore) {
    auto holder = engine::GameObject::Create("Holder");
    engine::Handle<LoadingProgressBar> bar = holder->AddComponent<LoadingProgressBar>();
    // Text and decoration arrive before there is any part to hold them. The bar has to keep both
    // and apply them when the atlas lets it build, as the checks after SetSlot7 show.
    bar->SetText("正在加载");
    auto decoration = engine::GameObject::Create("Deco");
    bar->AttachDecoration(decoration->transform());
    Run(0.2);
    EXPECT_FALSE(bar->frame) << "no atlas yet";
    auto atlas = engine::GameObject::Create("atlas")->AddComponent<uikit::UISpriteAtlas>();
    ui::UIAssets::SetSlot7(atlas.get());
    Run(0.1);
    ASSERT_TRUE(bar->frame);
    EXPECT_EQ(bar->messageLabel->GetText(), "正在加载");
    EXPECT_EQ(decoration->transform()->parent(), bar->head->transform());
    EXPECT_EQ(bar->head->transform()->localPosition().x, 60);
    EXPECT_EQ(bar->fill->height, 15);
    struct Row {
        int percent, fill, headX;
    };
    // The fill is 5 wide for each percent and the head stands 72 past its end: 37 percent gives
    // 185 and 257. The first SetPercent also moves the head from its built place at 60 and takes
    // the fill height from 15 to 13.
    for (const Row& r : {Row{0, 0, 72}, Row{37, 185, 257}, Row{100, 500, 572}}) {
        bar->SetPercent(r.percent);
        EXPECT_EQ(bar->fill->width, r.fill) << r.percent;
        EXPECT_EQ(bar->fill->height, 13);
        EXPECT_EQ(bar->head->transform()->localPosition().x, r.headX) << r.percent;
    }
    // The parts keep fixed distances above the bar's depth: the head 2 and the clip panel 4.
    bar->SetDepth(10);
    EXPECT_EQ(bar->head->GetDepth(), 12);
    EXPECT_EQ(bar->clipPanel->GetDepth(), 14);
}

}  // namespace

// While the overlay shows, the UI root stands aside at x 1500; hidden, it is
// back where it stood.
TEST_F(Loading, TheUIRootStandsAsideWhileTheOverlayShows) {
    engine::GameObject* root = ui::UIRoots::UIRoot();
    ASSERT_NE(root, nullptr);
    // A place other than the origin, so that going back to it cannot be confused with a reset to
    // zero.
    root->transform()->SetLocalPosition(engine::Vector3(3, 4, 5));
    LoadingOverlay* o = LoadingOverlay::Instance();
    o->Show(2, 0);
    EXPECT_EQ(root->transform()->localPosition(), engine::Vector3(1500, 0, 0));
    // 33 frames are past the minimum second, so Hide need not wait and the root is back before
    // another frame runs.
    Run(1.1);
    o->Hide();
    EXPECT_EQ(root->transform()->localPosition(), engine::Vector3(3, 4, 5));
    o->Close();
    Run(0.1);
}

// In the main scene the overlay hangs under the layer parent (on its layer);
// before any scene has one, under the UI root.
TEST_F(Loading, TheOverlayHangsUnderTheLayerParentWhereThereIsOne) {
    LoadingOverlay* early = LoadingOverlay::Instance();
    EXPECT_EQ(early->ownObject->transform()->parent()->gameObject(), ui::UIRoots::UIRoot());
    // The parent is chosen when the overlay is created. The early one must be gone before Instance
    // can pick the new layer parent.
    early->Close();
    Run(0.1);
    auto layer = engine::GameObject::Create(ui::GameObjectUtil::kFixedNames[6]);
    layer->transform()->SetParent(ui::UIRoots::UIRoot()->transform(), false);
    // One above the root's layer, so the check below can tell the layer parent's layer from the
    // root's.
    layer->SetLayer(ui::UIRoots::UIRoot()->layer() + 1);
    LoadingOverlay* o = LoadingOverlay::Instance();
    EXPECT_EQ(o->ownObject->transform()->parent(), layer->transform());
    EXPECT_EQ(o->ownObject->layer(), layer->layer());
    EXPECT_EQ(o->ownObject->transform()->localPosition(), engine::Vector3(0, 0, -500));
    o->Close();
    Run(0.1);
}
