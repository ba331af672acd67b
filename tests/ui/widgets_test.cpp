// The game sprite, the fill bar, the step gauge, the model view, the
// element supply, the skin table and the behaviour base, with the development
// skin's atlas handed in as a loaded atlas would be.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <gtest/gtest.h>

#include "../framework/FrameworkTestSupport.h"
#include "UiTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/io/AssetBundle.h"
#include "engine/scene/Transform.h"
#include "framework/resources/ResourceLoader.h"
#include "ui/RegisterTypes.h"
#include "ui/Services.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/skin/LiteralTable.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/skin/SkinSprites.h"
#include "ui/widgets/FillBar.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteNumber.h"
#include "ui/widgets/StepGauge.h"
#include "ui/widgets/UIBehaviourBase.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using engine::Vector3;

namespace {

using Widgets = ui::test::SkinTest;

// A size of 1 by 1 asks for the sprite's own size, here 32 wide, while any real size such as 40 by
// 40 is kept. ApplyAtlas is called by hand in place of a finished load.
TEST_F(Widgets, GameSpriteKeepsItsSizeAndScaleThroughTheAtlasLoad) {
    auto perfect = ui::UIFactory::CreateSprite(root->gameObject(), "ui/skin?dev_icon_gem", 5, 6, 7, 1, 1);
    EXPECT_EQ(perfect->gameObject()->name(), ui::UIFactory::kDefaultChildName);
    EXPECT_EQ(perfect->transform()->localPosition(), Vector3(5, 6, 0));
    EXPECT_EQ(perfect->GetSpritePath(), "ui/skin?dev_icon_gem");
    // Set before the atlas arrives, because taking over the sprite's own size must not reset the
    // scale.
    perfect->SetLocalScale(2, 2, 1);
    perfect->ApplyAtlas(atlas.get(), ui::skin::kIconGem);
    EXPECT_TRUE(perfect->pixelPerfect);
    EXPECT_EQ(perfect->GetWidth(), 32);
    EXPECT_EQ(perfect->transform()->localScale(), Vector3(2, 2, 1));
    // The object carries the default child name until the atlas is applied and then takes the
    // sprite's name.
    EXPECT_EQ(perfect->gameObject()->name(), ui::skin::kIconGem);

    auto sized = ui::UIFactory::CreateSprite(root->gameObject(), "ui/skin?dev_window_frame", 0, 0, 0, 40, 40);
    sized->ApplyAtlas(atlas.get(), ui::skin::kWindowFrame);
    EXPECT_EQ(sized->GetWidth(), 40);
    EXPECT_EQ(sized->GetSpriteType(), uikit::UISpriteType::Sliced);
    // Grey on and off again has to return to plain white.
    sized->SetGrey(true);
    sized->SetGrey(false);
    EXPECT_EQ(sized->GetColor(), engine::Color(1, 1, 1, 1));
}

// A sprite of a downloadable atlas: the bundle's address keeps its scheme
// and port, and the kit's atlas description in the bundle becomes the atlas.
TEST_F(Widgets, ASpriteOfARemoteAtlasBundleLoadsItsAtlas) {
    ui::InstallServices();
    framework::test::FakeDownloads downloads;
    const std::string bundle = "http://127.0.0.1:8000/res/ui/itematlas.iphone.assetbundle";
    // The path is the bundle's address and the sprite's name joined by a question mark.
    auto sprite = ui::UIFactory::CreateSprite(root->gameObject(), bundle + "?item_bg", 0, 0, 0, 78, 78);
    // The download starts while the sprite is being created, before any tick, and is asked for
    // without the sprite's name.
    ASSERT_EQ(downloads.started, (std::vector<std::string>{bundle}));
    std::ifstream in(std::filesystem::path(DEVDATA_DIR) / "res/ui/itematlas.iphone.assetbundle", std::ios::binary);
    ASSERT_TRUE(in) << "no item atlas in the development data";
    // The real bundle's bytes are handed over, so the atlas description is parsed as it would be
    // after a true download.
    downloads[bundle].Finish(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}));
    // The finished download reaches the sprite only through loader ticks.
    for (int i = 0; i < 3; ++i) framework::ResourceLoader::Instance().Tick();
    ASSERT_NE(sprite->GetAtlas(), nullptr) << "the atlas description was not read";
    EXPECT_EQ(sprite->GetSpriteName(), "item_bg");
    EXPECT_TRUE(sprite->GetSpriteRecord());
    EXPECT_EQ(sprite->GetWidth(), 78) << "the given size survives the load";

    // A bundle without a description of its name gives no atlas.
    engine::Handle<engine::AssetBundle> loaded =
        engine::AssetBundle::LoadFromFile(std::filesystem::path(DEVDATA_DIR) / "res/ui/itematlas.iphone.assetbundle");
    ASSERT_TRUE(loaded);
    // The description is looked up by the file name in the address, and this bundle holds none for
    // "other". The next check shows that a different scheme and a trailing query do not disturb
    // the lookup.
    EXPECT_FALSE(ui::SkinAtlas::FromAddress(*loaded, "http://h:1/res/ui/other.iphone.assetbundle"));
    EXPECT_TRUE(ui::SkinAtlas::FromAddress(*loaded, "file:///d/res/ui/itematlas.iphone.assetbundle?123"));
    // The loader is a singleton, so its loaded bundle would otherwise be carried into the next
    // test.
    framework::ResourceLoader::Instance().Reset();
}

// A closing window's sprites stop waiting for their atlas: the load goes on
// for a sprite elsewhere, and once the bundle is loaded nothing of it is
// given back.
TEST_F(Widgets, AClosingWindowsSpritesForgetTheirPendingAtlas) {
    ui::InstallServices();
    framework::test::FakeDownloads downloads;
    const std::string bundle = "http://127.0.0.1:8000/res/ui/itematlas.iphone.assetbundle";
    // Two sprites are placed below the window and a third directly below the root, all waiting for
    // the same bundle.
    auto window = engine::GameObject::Create("Window");
    window->transform()->SetParent(root->transform(), false);
    auto first = ui::UIFactory::CreateSprite(window.get(), bundle + "?item_bg", 0, 0, 0, 78, 78);
    auto second = ui::UIFactory::CreateSprite(window.get(), bundle + "?item_bg", 0, 0, 0, 78, 78);
    auto elsewhere = ui::UIFactory::CreateSprite(root->gameObject(), bundle + "?item_bg", 0, 0, 0, 78, 78);
    auto& loader = framework::ResourceLoader::Instance();
    // A pending request sits either in the queue or among the running loads, so both are searched.
    // The result is null when it is in neither.
    auto request = [&]() -> std::shared_ptr<framework::LoadRequest> {
        if (auto it = loader.queued().find(bundle); it != loader.queued().end()) return it->second;
        for (const auto& r : loader.loading())
            if (r->path() == bundle) return r;
        return nullptr;
    };
    ASSERT_TRUE(request());
    // The three sprites share one request, each with a registration of its own.
    ASSERT_EQ(request()->registrations().size(), 3u);
    // Removes the registrations of the sprites below the window, 3 - 2 = 1, and leaves the request
    // alive for the remaining sprite.
    ui::GameSprite::ForgetPendingLoads(window.get(), bundle);
    ASSERT_TRUE(request()) << "the load goes on";
    EXPECT_EQ(request()->registrations().size(), 1u);

    std::ifstream in(std::filesystem::path(DEVDATA_DIR) / "res/ui/itematlas.iphone.assetbundle", std::ios::binary);
    ASSERT_TRUE(in) << "no item atlas in the development data";
    downloads[bundle].Finish(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}));
    for (int i = 0; i < 3; ++i) loader.Tick();
    // Only the sprite still registered gets the atlas. The two in the window stay without one
    // although their bundle has arrived.
    EXPECT_NE(elsewhere->GetAtlas(), nullptr);
    EXPECT_EQ(first->GetAtlas(), nullptr);
    EXPECT_EQ(second->GetAtlas(), nullptr);
    ASSERT_TRUE(loader.Loaded(bundle));
    // Once the bundle is loaded there is no pending registration to remove, so the call must leave
    // the loaded bundle where it is.
    ui::GameSprite::ForgetPendingLoads(elsewhere->gameObject(), bundle);
    EXPECT_TRUE(loader.Loaded(bundle)) << "a loaded bundle is not given back";
    loader.Reset();
}

// A name is checked before it is stored, so after the exception the sprite still has its old path.
// Both a path with ".." in it and one without the question mark separator are refused.
TEST_F(Widgets, AForbiddenSpriteNameIsRefusedAndNotKept) {
    auto s = ui::UIFactory::CreateSprite(root->gameObject(), "ui/skin?dev_tab", 0, 0, 0, 10, 10);
    EXPECT_THROW(s->SetSpriteName("ui/../secret?x"), std::invalid_argument);
    EXPECT_EQ(s->GetSpritePath(), "ui/skin?dev_tab");
    EXPECT_THROW(s->SetSpriteName("no separator"), std::invalid_argument);
}

// The setters store their values, and the sprite gets them when it is built and again when the
// atlas comes. Whatever was changed on the sprite directly in between is overwritten.
TEST_F(Widgets, FillBarAppliesWhatWasSetBeforeItsAtlas) {
    // The empty path starts no atlas load, so the test decides when the atlas arrives.
    auto bar = ui::UIFactory::CreateFillBar(root->gameObject(), "", 10, 20, 158, 23, 0);
    bar->SetFillAmount(0.3f);
    bar->centerOnPivot = true;
    bar->SetPivot(uikit::UIElementPivot::Left);
    engine::test::Step();  // Start builds the sprite
    ASSERT_TRUE(bar->sprite);
    // Moved by hand before the atlas comes: the atlas puts back what the
    // bar's setters stored.
    bar->transform()->SetLocalPosition(Vector3(-50, -60, 0));
    // The sprite's pivot and position are spoiled as well, so the checks below cannot pass merely
    // because nothing had changed.
    bar->sprite->SetPivot(uikit::UIElementPivot::Right);
    bar->sprite->transform()->SetLocalPosition(Vector3(5, 5, 0));
    bar->SetAtlasSprite(atlas.get(), ui::skin::kBarFill);
    EXPECT_FLOAT_EQ(bar->sprite->GetFillAmount(), 0.3f);
    EXPECT_EQ(bar->sprite->GetWidth(), 158);
    EXPECT_EQ(bar->transform()->localPosition(), Vector3(10, 20, 0));
    EXPECT_EQ(bar->sprite->GetPivot(), uikit::UIElementPivot::Left);
    EXPECT_EQ(bar->sprite->transform()->localPosition(), Vector3(0, 0, 0)) << "centred on its pivot";
    // A new size waits for the next frame, and it must not move the bar from (10, 20).
    bar->SetSize(60, 10);
    EXPECT_EQ(bar->sprite->GetWidth(), 158);  // applied on the next frame
    engine::test::Step();
    EXPECT_EQ(bar->sprite->GetWidth(), 60);
    EXPECT_EQ(bar->transform()->localPosition(), Vector3(10, 20, 0));
}

// A sum outside 0 to 5 does not stop at the nearest end but falls to 0, and a gauge at 0 looks
// inactive.
TEST_F(Widgets, StepGaugeFallsBackToEmptyPastItsFiveSteps) {
    auto gauge = ui::UIFactory::AddChildComponent<ui::StepGauge>(root->gameObject(), 0, 0, 0);
    gauge->SetCaption("进度");
    engine::test::Step();
    ASSERT_TRUE(gauge->bar);
    // The rows run on one gauge, so each starts from the steps of the row before: 0 + 1 = 1, 1 + 2
    // = 3, 3 - 1 = 2, 2 + 3 = 5, then 5 + 1 = 6 is past the end and gives 0. Reordering the rows
    // changes the expected values.
    struct Case {
        int delta, steps;
        bool active;
    } cases[] = {{1, 1, true},  {2, 3, true}, {-1, 2, true},  {3, 5, true},   {1, 0, false}, {1, 1, true},
                 {5, 0, false}, {4, 4, true}, {-9, 0, false}, {-1, 0, false}, {1, 1, true},  {-1, 0, false}};
    for (const Case& c : cases) {
        gauge->Step(c.delta);
        // Names the delta in a failure message, since the loop runs the same checks for every row.
        SCOPED_TRACE(c.delta);
        EXPECT_EQ(gauge->steps, c.steps);
        // Each step is a fifth of the bar, so 3 steps give 0.6 and 5 fill it.
        EXPECT_FLOAT_EQ(gauge->fraction, 0.2f * float(c.steps));
        EXPECT_FLOAT_EQ(gauge->bar->fillAmount, gauge->fraction);
        EXPECT_EQ(gauge->icon->GetSpritePath(),
                  ui::StepGauge::PathOf(c.active ? ui::StepGauge::kIconActive : ui::StepGauge::kIconInactive));
        // The caption is white while at least one step is filled and black at 0.
        EXPECT_EQ(gauge->label->GetColor(), c.active ? engine::Color(1, 1, 1, 1) : engine::Color(0, 0, 0, 1));
    }

    // Clear forgets the owner and the parts it destroys.
    gauge->owner = root->gameObject();
    gauge->Clear();
    EXPECT_FALSE(gauge->owner);
    EXPECT_FALSE(gauge->bar);
    EXPECT_FALSE(gauge->icon);
    EXPECT_FALSE(gauge->background);
}

// The name is what follows the last slash, without its last extension. A ".iphone" before
// ".assetbundle" goes too, but the ".b" in "a.b.assetbundle" stays. Dots in a directory do not
// count, and a path ending in a slash gives an empty name.
TEST_F(Widgets, ScalableViewNamesItselfAfterItsModel) {
    struct Case {
        const char* path;
        const char* name;
    } cases[] = {{"model/npc_1001.iphone", "npc_1001"},
                 {"npc", "npc"},
                 {"a.b/c.d.e", "c.d"},
                 {"dir/", ""},
                 {"file:///r/loadingart/loading_art_1.iphone.assetbundle", "loading_art_1"},
                 {"ui/a.b.assetbundle", "a.b"},
                 {"x/.assetbundle", ""}};
    for (const Case& c : cases) EXPECT_EQ(ui::ScalableView::ModelNameOf(c.path), c.name) << c.path;
    // Counts the load callback, which must stay silent as long as no model has been placed.
    int loaded = 0;
    auto view = ui::UIFactory::CreateScaledChild(root->gameObject(), "model/npc_1001.iphone", 1, 2, 3,
                                                 engine::Callback<void()>([&loaded] { ++loaded; }));
    EXPECT_EQ(view->GetAssetPath(), "model/npc_1001.iphone");
    EXPECT_EQ(view->transform()->localPosition(), Vector3(1, 2, 3));
    // Only the path is filled in. The view still takes its name from it, but creates no model
    // instance and does not call back.
    framework::LoadParam result;
    result.path = "model/npc_1001.iphone";
    view->OnModelLoaded(result);  // a result without its bundle places nothing
    EXPECT_EQ(view->gameObject()->name(), "npc_1001");
    EXPECT_FALSE(view->modelInstance);
    EXPECT_EQ(loaded, 0);
}

// Releasing a label does not put it up for reuse: the next request with the same arguments returns
// a different object, so callers must not count on getting one back.
TEST_F(Widgets, ElementPoolMakesANewElementEveryTime) {
    auto a = ui::UIElementPool::GetLabel(root->gameObject(), 3, 4);
    ui::UIElementPool::ReleaseLabel(a.get());
    auto b = ui::UIElementPool::GetLabel(root->gameObject(), 3, 4);
    EXPECT_NE(a, b);
    EXPECT_EQ(b->transform()->localPosition(), Vector3(3, 4, 0));
    auto s = ui::UIElementPool::GetSprite(root->gameObject(), 5, 6);
    EXPECT_EQ(s->transform()->parent(), root->transform());
    EXPECT_EQ(ui::UIElementPool::GetHolder()->name(), ui::UIElementPool::kHolderName);
    // The pool's holder is static, so it is dropped before the next test starts a new engine.
    ui::UIElementPool::Reset();
}

}  // namespace

namespace {

// A plain TEST without the fixture: the table needs neither an engine nor a skin, and Get works
// without a call to Fill beforehand.
TEST(LiteralTable, FillsOnFirstUseAndSharesSprites) {
    EXPECT_EQ(ui::LiteralTable::Get(ui::LiteralTable::kButtonSkin, ui::LiteralTable::kPressed),
              ui::skin::kButtonPressed);
    // Filling again must leave the number of entries as it was, so a repeated Fill does no harm.
    const std::size_t n = ui::LiteralTable::Count();
    ui::LiteralTable::Fill();
    EXPECT_EQ(ui::LiteralTable::Count(), n);
    // Hover has an entry of its own, but it names the same sprite as the normal state.
    EXPECT_EQ(ui::LiteralTable::Get(ui::LiteralTable::kButtonSkin, ui::LiteralTable::kHover),
              ui::LiteralTable::Get(ui::LiteralTable::kButtonSkin, ui::LiteralTable::kNormal));
    // An unknown name throws instead of returning an empty sprite name, so a typing error shows at
    // once.
    EXPECT_THROW(ui::LiteralTable::Get(ui::LiteralTable::kCheckSkin, "nothing"), std::out_of_range);
    // A key is the skin, the separator and the part's name, in this order.
    EXPECT_EQ(ui::LiteralTable::MakeKey("a", "b"), std::string("a") + ui::LiteralTable::kSeparator + "b");
}

// The setters of the base have no effect on what it reports: after 300 and 20 the getters still
// answer 125 and 60. A part with a real size has to override them.
TEST_F(Widgets, BehaviourBaseReportsItsDefaultSize) {
    auto part = ui::UIFactory::AddChildComponent<ui::UIBehaviourBase>(root->gameObject(), 0, 0, 0);
    part->SetWidth(300);
    part->SetHeight(20);
    EXPECT_EQ(part->GetWidth(), 125);
    EXPECT_EQ(part->GetHeight(), 60);
    EXPECT_EQ(part->GetGameObject(), part->gameObject());
}

}  // namespace

// Levels up to 99 are shown as they are. From 100 on the display runs from 1 to 100 and starts
// over: 100 gives 1, 199 gives 100 and 200 gives 1 again. Zero hides the digits and swaps in the
// empty sprite.
TEST_F(Widgets, RatingViewCountsLevelsAboveNinetyNineFromOneAndHidesTheDigitsAtZero) {
    struct Case {
        int32_t level, shown;
        bool digits;
    };
    for (const Case& c : {Case{0, 0, false}, Case{7, 7, true}, Case{99, 99, true}, Case{100, 1, true},
                          Case{199, 100, true}, Case{200, 1, true}}) {
        auto view = ui::UIFactory::CreateRatingView(root->gameObject(), c.level, 40, 30, 5, 6);
        // The sprite and the digits are checked only after these frames have built them.
        engine::test::Step(2);
        ASSERT_TRUE(view->sprite);
        EXPECT_EQ(view->value, c.shown) << c.level;
        EXPECT_EQ(view->digits->gameObject()->activeSelf(), c.digits) << c.level;
        EXPECT_EQ(view->sprite->GetSpriteName(),
                  c.shown == 0 ? ui::RatingView::kRatingEmptySprite : ui::RatingView::kRatingSprite);
        // The digits lie two depths above the view, so that they are drawn over its sprite.
        EXPECT_EQ(view->digits->depth, view->depth + 2);
        EXPECT_EQ(view->sprite->GetWidth(), 40);
        EXPECT_EQ(view->gameObject()->name(), ui::RatingView::kSpriteName);
        // Each case removes its view, so the views do not pile up below the shared root.
        engine::Object::Destroy(view->gameObject());
    }
}
