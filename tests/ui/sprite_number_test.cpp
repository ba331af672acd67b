// The digit-sprite number (layout, re-use, symbol, values before start),
// the countdown banner on the one-second timer, the texture view and the
// model animator's state encoding.
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/io/Assets.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ResourceLoader.h"
#include "ui/RegisterTypes.h"
#include "ui/UIAssets.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/ModelAnimator.h"
#include "ui/widgets/SpriteNumber.h"
#include "ui/widgets/TextureView.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UITextureQuad.h"

using engine::Vector3;
using ui::SpriteNumber;

namespace {

// The fixture builds an atlas that has digit sprites, so layout can be checked by sprite name and
// position. The texture view tests derive from it for the same root and clean-up.
class Numbers : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        ui::UIAssets::Clear();
        ui::GameObjectUtil::ResetCache();
        framework::EventChannels::ClearAll();
        atlas = ui::SkinAtlas::LoadDevSkin(DEVDATA_DIR);
        // A fatal failure here skips the test body but not TearDown, which therefore has to work
        // without a root.
        ASSERT_TRUE(atlas);
        // Digit sprites "p0".."p9", "ps" and the banner's own, drawn with an icon of the skin.
        std::vector<uikit::SpriteRecordRef> list = atlas->GetSpriteList();
        // The list ends up with 21 extra names: the symbol "ps" plus ten digits under each of the
        // two prefixes.
        std::vector<std::string> names = {"ps"};
        for (int d = 0; d < 10; ++d) {
            names.push_back("p" + std::to_string(d));
            names.push_back(ui::TimedSpriteNumber::kDigitPrefix + std::to_string(d));
        }
        for (const std::string& name : names) {
            // The record is copied before it is renamed. The list holds shared pointers, so
            // renaming the original would change the gold icon itself. The icon must exist in the
            // skin, because the lookup is dereferenced directly.
            auto record = std::make_shared<uikit::UISpriteRecord>(*atlas->GetSprite("dev_icon_gold"));
            record->name = name;
            list.push_back(record);
        }
        atlas->SetSpriteList(list);
        root = uikit::UITools::CreateUI(false);
    }
    void TearDown() override {
        // The banner is a singleton that listens on the one-second timer, so it is closed first,
        // while the channels and the engine are still up.
        ui::TimedSpriteNumber::Close();
        framework::EventChannels::ClearAll();
        ui::GameObjectUtil::ResetCache();
        ui::UIAssets::Clear();
        engine::test::Shutdown();
    }
    engine::Handle<SpriteNumber> Make(float x, const std::string& prefix = "p") {
        auto go = engine::GameObject::Create("number");
        go->transform()->SetParent(root->transform(), false);
        go->transform()->SetLocalPosition(Vector3(x, 0, 0));
        auto n = go->AddComponent<SpriteNumber>();
        // The atlas and the prefix are set after AddComponent but before the first step, so they
        // are in place when the component starts.
        n->atlas = atlas;
        n->prefix = prefix;
        return n;
    }
    // Lists name and x of each live child in child order, units first. A destroyed child stays in
    // the hierarchy until the frame ends, so it is skipped, and a child without a sprite shows up
    // as "?".
    static std::vector<std::pair<std::string, float>> Sprites(const engine::Handle<SpriteNumber>& n) {
        std::vector<std::pair<std::string, float>> out;
        for (int i = 0; i < n->transform()->childCount(); ++i) {
            engine::Transform* c = n->transform()->GetChild(i);
            if (c->gameObject()->IsDestroyed()) continue;
            auto s = c->gameObject()->GetComponent<uikit::UIAtlasSprite>();
            out.emplace_back(s ? s->GetSpriteName() : std::string("?"), c->localPosition().x);
        }
        return out;
    }
    engine::Handle<uikit::UISpriteAtlas> atlas;
    engine::Handle<uikit::UIRenderPanel> root;
};

TEST_F(Numbers, DigitsAreLaidOutFromTheUnitsWithTheRowShifted) {
    // Digits go leftwards from the units in steps of 20, and the symbol takes the next place: 1234
    // with "s" puts 4 at 0, 1 at -60 and the symbol at -80. From x 100 the row moves to 110 for
    // one digit and 120 for two, while keepAnchor leaves it at 100. Zero and negative values have
    // no digits, and the row then moves left to 80.
    struct Case {
        int value;
        std::string symbol;
        bool keepAnchor;
        std::vector<std::pair<std::string, float>> sprites;
        float rowX;
    } cases[] = {
        {7, "", false, {{"p7", 0}}, 110},
        {45, "", false, {{"p5", 0}, {"p4", -20}}, 120},
        {45, "", true, {{"p5", 0}, {"p4", -20}}, 100},
        {0, "", false, {}, 80},
        {-3, "", false, {}, 80},
        {0, "s", false, {{"ps", 0}}, 80},
        {1234, "s", false, {{"p4", 0}, {"p3", -20}, {"p2", -40}, {"p1", -60}, {"ps", -80}}, 160},
    };
    for (const Case& c : cases) {
        auto n = Make(100);
        n->keepAnchor = c.keepAnchor;
        engine::test::Step();
        // Before its start a number only stores the value, so the layout checks below would find
        // no children.
        ASSERT_TRUE(n->IsStarted());
        n->SetNumber(c.value, c.symbol);
        EXPECT_EQ(Sprites(n), c.sprites) << c.value;
        EXPECT_FLOAT_EQ(n->transform()->localPosition().x, c.rowX) << c.value;
        if (!c.symbol.empty()) {
            // The symbol is the last sprite and is included in the count: 1234 with "s" counts 5,
            // so it is child 4. It has its own size of 24 by 25.
            auto s = n->transform()->GetChild(n->GetCount() - 1)->gameObject()->GetComponent<uikit::UIAtlasSprite>();
            EXPECT_EQ(s->GetWidth(), 24);
            EXPECT_EQ(s->GetHeight(), 25);
        }
        // Each case uses a new object, since the row shift and left-over sprites of one case would
        // affect the next.
        engine::Object::Destroy(n->gameObject());
        engine::test::Step();
    }
}

TEST_F(Numbers, SpritesAreReusedAndSurplusOnesDestroyed) {
    auto n = Make(0);
    // The size is given before any sprite exists and has to reach the sprites made later, which
    // the height of 30 confirms.
    n->SetDigitSize(20, 30);
    engine::test::Step();
    n->SetNumber(12345, "");
    engine::Transform* units = n->transform()->GetChild(0);
    EXPECT_EQ(units->gameObject()->GetComponent<uikit::UIAtlasSprite>()->GetHeight(), 30);
    n->SetNumber(7, "");
    // Going from 12345 to 7 leaves four surplus sprites. Their destruction is deferred, so the
    // child count is 1 only after this step.
    engine::test::Step();
    ASSERT_EQ(n->transform()->childCount(), 1);
    // Comparing the transforms proves that the units sprite is the same object, merely renamed
    // from "p5" to "p7".
    EXPECT_EQ(n->transform()->GetChild(0), units);
    EXPECT_EQ(units->gameObject()->GetComponent<uikit::UIAtlasSprite>()->GetSpriteName(), "p7");
}

TEST_F(Numbers, AValueBeforeTheStartWaitsWithItsSymbol) {
    auto n = Make(100);
    n->SetNumber(5, "a");
    // Only the latest value waits, together with its own symbol: the 5 and its "a" are dropped.
    n->SetNumber(34, "s");
    EXPECT_EQ(n->GetPendingValue(), 34);
    EXPECT_EQ(n->transform()->childCount(), 0);
    engine::test::Step();
    // A pending value of -1 means that nothing is waiting. The start has consumed the 34 and laid
    // it out like an ordinary call.
    EXPECT_EQ(n->GetPendingValue(), -1);
    EXPECT_EQ(Sprites(n), (std::vector<std::pair<std::string, float>>{{"p4", 0}, {"p3", -20}, {"ps", -40}}));
}

TEST_F(Numbers, ABrokenChildEndsTheLayoutWithoutFailing) {
    auto n = Make(0);
    engine::test::Step();
    n->SetNumber(5, "");
    // A child without a sprite where the tens digit would go.
    engine::GameObject::Create("plain")->transform()->SetParent(n->transform(), false);
    // The units sprite at child 0 is reused, then the tens digit meets the plain child and the
    // layout stops. The count is therefore 1, and the plain child is left alone.
    n->SetNumber(55, "");
    EXPECT_EQ(n->GetCount(), 1);
    EXPECT_EQ(n->transform()->childCount(), 2);

    // Where the symbol goes such a child does not stop the number: the
    // symbol gets a sprite of its own, placed after the children there are,
    // which the surplus clean-up then takes away again.
    n->SetNumber(5, "s");
    // The count covers the units and the symbol, so the clean-up keeps two children and treats
    // child 2 as surplus, which is the new symbol sprite. It still shows in the child count of 3
    // until the step.
    EXPECT_EQ(n->GetCount(), 2);
    EXPECT_EQ(n->transform()->childCount(), 3);
    engine::test::Step();
    EXPECT_EQ(n->transform()->childCount(), 2);
}

TEST_F(Numbers, CountdownBannerCountsDownAndClosesAfterZero) {
    ui::UIAssets::SetSlot8(atlas.get());
    ui::TimedSpriteNumber* banner = ui::TimedSpriteNumber::Instance();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->transform()->parent(), root->transform()) << "under the kit's UI root";
    EXPECT_EQ(banner->transform()->localPosition(), Vector3(-6, -12, 0));
    banner->Show(3, "", 150, 44, true);
    // Showing again while the countdown is running must reuse its timer entry, otherwise each
    // second would be counted twice.
    banner->Show(3, "", 150, 44, true);
    auto timer = framework::EventChannels::GetTimer(framework::kSecondTimerName);
    EXPECT_EQ(timer->EntryCount(), 1) << "a second show adds no second listener";
    engine::test::Step();
    ASSERT_TRUE(banner->number);
    // The first step builds the banner and its number. The number has a start of its own, so the 3
    // waits as a pending value and becomes a sprite one step later.
    engine::test::Step();
    EXPECT_EQ(banner->number->GetCount(), 1);
    // Three ticks take 3 down to 0 and the banner stays up even at 0. The fourth tick closes it
    // and removes the timer entry, after which the banner pointer must not be used.
    for (int expected : {2, 1, 0}) {
        timer->Fire();
        EXPECT_EQ(banner->value, expected);
        EXPECT_TRUE(ui::TimedSpriteNumber::Exists());
    }
    EXPECT_EQ(banner->number->GetCount(), 0) << "0 shows no digits";
    timer->Fire();
    EXPECT_FALSE(ui::TimedSpriteNumber::Exists());
    EXPECT_EQ(timer->EntryCount(), 0);
}

TEST_F(Numbers, CountdownBannerGivenTheLowestCountClosesAtTheFirstTick) {
    ui::UIAssets::SetSlot8(atlas.get());
    ui::TimedSpriteNumber* banner = ui::TimedSpriteNumber::Instance();
    // Counting the lowest int32_t down by one would be signed overflow. The first tick is expected
    // to close the banner for this value, as for one that has already reached zero.
    banner->Show(std::numeric_limits<int32_t>::min(), "", 150, 44, true);
    engine::test::Step(2);
    framework::EventChannels::GetTimer(framework::kSecondTimerName)->Fire();
    EXPECT_FALSE(ui::TimedSpriteNumber::Exists());
}

TEST_F(Numbers, ShowingOneWithoutCountdownHidesNumberAndTexture) {
    ui::TimedSpriteNumber* banner = ui::TimedSpriteNumber::Instance();
    engine::test::Step();
    // The number and the texture are made by the build, so their handles can be followed only once
    // this flag is set.
    ASSERT_TRUE(banner->built);
    banner->Show(1, "", 132, 44, false);
    EXPECT_FALSE(banner->number->gameObject()->activeSelf());
    EXPECT_FALSE(banner->texture->gameObject()->activeSelf());
}

// A pool that records what it is given and deactivates it. It keeps raw pointers without owning
// them, so the list is valid only as long as the number objects live.
class Pool : public ui::ISpriteNumberPool {
public:
    void Release(SpriteNumber* n) override {
        released.push_back(n);
        n->gameObject()->SetActive(false);
    }
    std::vector<SpriteNumber*> released;
};

TEST_F(Numbers, FloatingUpEndsInThePool) {
    Pool pool;
    // Declared after the pool, so it is destroyed first and the service is withdrawn before the
    // pool goes out of scope.
    engine::ScopedService<ui::ISpriteNumberPool> installed(&pool);
    auto n = Make(0);
    n->SetPosition(10, 20, 0);
    engine::test::Step();
    n->SetNumber(3, "");
    n->FloatUp();
    // The rise goes from y 20 to y 70. After 0.4 seconds it must be strictly between the two with
    // nothing released, and after 1.0 second in total it must have ended.
    engine::test::StepFor(0.4);
    EXPECT_TRUE(pool.released.empty());
    const float midway = n->transform()->localPosition().y;
    EXPECT_GT(midway, 20);
    EXPECT_LT(midway, 70);
    engine::test::StepFor(0.6);
    // Comparing the whole list also rules out a second release of the same number.
    EXPECT_EQ(pool.released, std::vector<SpriteNumber*>{n.get()});
    EXPECT_FLOAT_EQ(n->transform()->localPosition().y, 70);
    EXPECT_FALSE(n->gameObject()->activeSelf());
}

// ---------------------------------------------------------------- texture view

class TextureViews : public Numbers {};

TEST_F(TextureViews, SizeFromTheTextureSamePathOnceAndNothingAfterClear) {
    auto view = engine::GameObject::Create("view")->AddComponent<ui::TextureView>();
    view->transform()->SetParent(root->transform(), false);
    std::vector<std::string> loaded;
    view->onLoaded = ui::TextureView::TextureViewCallback([&](const std::string& p) { loaded.push_back(p); });
    // A width of 0 makes the view take its size from the texture, and that covers both sides: the
    // result is 64 by 32, and the given height of 50 is not kept.
    view->SetSize(0, 50);
    view->SetTextureName("a.png");
    view->SetTextureName("a.png");
    engine::test::Step();
    ASSERT_TRUE(view->quad);
    framework::LoadParam record;
    record.path = "a.png";
    record.texture = engine::Texture2D::Create(64, 32);
    // The result is handed to the view directly, so the test does not depend on a real load. Its
    // path equals the name set above, which is how the view recognises its own picture.
    view->OnTextureLoaded(record);
    EXPECT_EQ(loaded, std::vector<std::string>{"a.png"});
    EXPECT_EQ(view->GetWidth(), 64);
    EXPECT_EQ(view->GetHeight(), 32);
    EXPECT_EQ(view->quad->GetWidth(), 64);
    EXPECT_EQ(view->quad->GetMainTexture(), record.texture.get());

    // A downloaded picture that fails falls back to the shipped copy once.
    framework::LoadRequest failed(framework::LoadKind::Texture, "http://x/res/picture/p1.png", 2);
    // The new name is derived from the path of the failed request and not from the view's current
    // "a.png". It keeps the picture's relative part but must differ from the address that failed.
    view->OnTextureFailed(failed);
    const std::string fallback = view->GetTextureName();
    EXPECT_NE(fallback.find("picture/p1.png"), std::string::npos) << fallback;
    EXPECT_NE(fallback, "http://x/res/picture/p1.png");
    framework::LoadRequest other(framework::LoadKind::Texture, "icons/p2.png", 2);
    // This request has a relative path and comes after the fallback was taken, and the name stays
    // as it was.
    view->OnTextureFailed(other);
    EXPECT_EQ(view->GetTextureName(), fallback);

    view->Clear();
    EXPECT_EQ(view->GetTextureName(), "");
    // A late result for "a.png" no longer matches the emptied name, so the callback is not run and
    // the list stays at one entry.
    view->OnTextureLoaded(record);
    EXPECT_EQ(loaded.size(), 1u);
}

TEST_F(TextureViews, ThePictureShownOutlivesTheLoadersCopyUntilAnotherReplacesIt) {
    auto view = engine::GameObject::Create("view")->AddComponent<ui::TextureView>();
    view->transform()->SetParent(root->transform(), false);
    view->SetTextureName("a.png");
    engine::test::Step();
    ASSERT_TRUE(view->quad);
    // Only the asset store holds the loaded texture once the loader let it go.
    framework::LoadParam first;
    first.path = "a.png";
    first.texture = engine::Texture2D::Create(64, 32);
    view->OnTextureLoaded(first);
    // The handle in the load record does not keep the texture alive, so it survives this sweep
    // only because the view holds a reference of its own.
    engine::Assets::UnloadUnused();
    ASSERT_TRUE(first.texture) << "the view keeps the picture it draws";
    EXPECT_EQ(view->quad->GetMainTexture(), first.texture.get());

    // The name has to change before the second result arrives, since a result is accepted for the
    // path the view is waiting for. Showing the new texture is what gives up the first one.
    view->SetTextureName("b.png");
    framework::LoadParam second;
    second.path = "b.png";
    second.texture = engine::Texture2D::Create(16, 16);
    view->OnTextureLoaded(second);
    engine::Assets::UnloadUnused();
    EXPECT_FALSE(first.texture) << "the picture no longer shown is free to go";
    ASSERT_TRUE(second.texture);
    EXPECT_EQ(view->quad->GetMainTexture(), second.texture.get());
}

// ---------------------------------------------------------------- model animator

TEST(ModelAnimators, AttachingSwitchesTheEncodingAndInactiveModelsOnlyRemember) {
    // These tests use no fixture, so each resets and shuts down the engine itself.
    engine::test::Reset();
    std::shared_ptr<engine::AnimatorController> shared = engine::AnimatorController::FromJson(
        R"({"parameters": [{"name": "State", "type": "int"}], "states": [{"name": "Idle"}]})", "c");
    ASSERT_TRUE(shared);
    // The animators get only a handle. The shared pointer above owns the controller and has to
    // live until the test is over.
    engine::Handle<engine::AnimatorController> controller(shared.get());
    auto model = engine::GameObject::Create("model");
    auto a = model->AddComponent<engine::Animator>();
    a->SetRuntimeAnimatorController(controller);
    auto mount = engine::GameObject::Create("mount");
    mount->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(controller);

    ui::ModelAnimator m(model.get());
    m.SetState(1, 0, false);
    EXPECT_EQ(m.GetAppliedValue(), 1);
    EXPECT_FALSE(m.IsInState());
    m.AttachFirst(mount.get());
    // With something attached, the value is mode times 1000 plus state: 2 * 1000 + 1 = 2001. The
    // model gets the encoded value, while the attached object's own animator gets the bare state
    // 1.
    EXPECT_EQ(m.GetAppliedValue(), 2001);
    EXPECT_EQ(a->GetInteger(ui::ModelAnimator::kParameterName), 2001);
    EXPECT_EQ(mount->GetComponent<engine::Animator>()->GetInteger(ui::ModelAnimator::kParameterName), 1);
    EXPECT_TRUE(m.IsInState());
    m.SetState(5, 3, false);
    // An explicit mode replaces the one that attaching chose: 3 * 1000 + 5 = 3005.
    EXPECT_EQ(m.GetAppliedValue(), 3005);
    model->SetActive(false);
    m.SetState(7, 0, false);
    // An inactive model only has the value remembered: the applied value moves to 7 while the
    // animator keeps 3005. Mode 0 adds nothing even though the mount is still attached.
    EXPECT_EQ(m.GetAppliedValue(), 7);
    EXPECT_EQ(a->GetInteger(ui::ModelAnimator::kParameterName), 3005);
    m.AttachFirst(nullptr);
    EXPECT_FALSE(m.GetFirstAttached());

    ui::ModelAnimator none(engine::GameObject::Create("bare").get());
    // Without an animator there is nothing to write to, and the applied value stays 0 instead of
    // recording the 4.
    none.Apply(4);
    EXPECT_EQ(none.GetAppliedValue(), 0);
    engine::test::Shutdown();
}

// The state setter's encoding without attached models, its skip of an
// unchanged value unless forced, the state-name test, and the main scene's
// auto-target switch that every basic state sets again (a negative one does
// not).
TEST(ModelAnimators, StatesEncodeWithTheModeAndBasicStatesSwitchAutoTargetOn) {
    engine::test::Reset();
    std::shared_ptr<engine::AnimatorController> shared = engine::AnimatorController::FromJson(
        R"({"parameters": [{"name": "State", "type": "int"}], "states": [{"name": "Idle"}]})", "c");
    ASSERT_TRUE(shared);
    engine::Handle<engine::AnimatorController> controller(shared.get());
    auto holder = engine::GameObject::Create("holder");
    auto model = engine::GameObject::Create("model");
    model->transform()->SetParent(holder->transform(), false);
    auto a = model->AddComponent<engine::Animator>();
    a->SetRuntimeAnimatorController(controller);
    ui::ModelAnimator m(model.get());
    // The animator needs a step to enter its first state before the name can be tested.
    engine::test::Step(1);
    EXPECT_TRUE(m.IsCurrentState("Idle"));
    EXPECT_FALSE(m.IsCurrentState("Run"));
    // Mode 1 adds nothing, so state 5 gives 5, while mode 3 gives 3005. A negative state is added
    // the same way: 4 * 1000 - 2 = 3998. Only states 0 and 1 of this table switch auto-target on.
    struct Case {
        int32_t state, mode;
        bool force;
        int32_t applied;
        bool autoTarget;  // the switch after the call, cleared before it
    } cases[] = {{1, 1, false, 1, true}, {5, 3, false, 3005, false},  {5, 1, false, 5, false},
                 {0, 1, false, 0, true}, {-2, 4, false, 3998, false}, {-2, 1, false, -2, false}};
    for (const auto& c : cases) {
        // The switch is static and SetState does not clear it for other states, so a true left by
        // one case would hide a wrong result in the next.
        framework::IMainScene::IdleOrRunRequested = false;
        m.SetState(c.state, c.mode, c.force);
        EXPECT_EQ(m.GetAppliedValue(), c.applied) << c.state << " " << c.mode;
        EXPECT_EQ(a->GetInteger(ui::ModelAnimator::kParameterName), c.applied);
        EXPECT_EQ(framework::IMainScene::IdleOrRunRequested, c.autoTarget) << c.state;
    }
    // The same value again writes nothing unless forced.
    a->SetInteger(ui::ModelAnimator::kParameterName, 77);
    // The last case already applied -2, so this call counts as unchanged. The 77 written directly
    // into the animator makes the skipped write visible; the forced call after it overwrites the
    // 77.
    m.SetState(-2, 1, false);
    EXPECT_EQ(a->GetInteger(ui::ModelAnimator::kParameterName), 77);
    m.SetState(-2, 1, true);
    EXPECT_EQ(a->GetInteger(ui::ModelAnimator::kParameterName), -2);
    // The switch outlives the test, so it is left on and not in whatever state the last case
    // produced.
    framework::IMainScene::IdleOrRunRequested = true;
    engine::test::Shutdown();
}

}  // namespace
