// The button view, the progress item cell, the setting cycle button, the
// counter label and the side tab bar, on the development skin.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/input/Screen.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/resources/ResourceLoader.h"
#include "ui/RegisterTypes.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/grid/ItemListView.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/ButtonView.h"
#include "ui/widgets/FactoryViews.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/ProgressItemCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SettingCycleButton.h"
#include "ui/widgets/SideTabBar.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UISpriteFrameAnimation.h"
#include "uikit/text/UIInput.h"
#include "uikit/text/UILabel.h"

using engine::Vector3;

namespace {

// Every test builds its widgets under a fresh root. Several widgets keep static state that
// outlives one test, so it is cleared in SetUp and again in TearDown.
class Views : public ::testing::Test {
protected:
    // The engine is reset before types are registered and assets loaded into it. If the skin fails
    // to load, the fatal assertion leaves SetUp early with root still null, and gtest then skips
    // the test body but still runs TearDown.
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        ui::UIAssets::Clear();
        ASSERT_TRUE(ui::SkinAtlas::LoadDevSkin(DEVDATA_DIR));
        root = uikit::UITools::CreateUI(false);
    }
    // The highlight effect is a static handle shared by the progress cells, so it is released
    // while the engine is still up. Shutdown has to come last.
    void TearDown() override {
        ui::ProgressItemCell::ReleaseEffect();
        ui::UIAssets::Clear();
        engine::test::Shutdown();
    }
    engine::Handle<uikit::UIRenderPanel> root;
};

// Follows one button through its life: the first build, a later resize, the touch switch, the
// highlight and its click relay. The steps build on each other, so the width of 100 checked near
// the end comes from the SetSize in the middle.
TEST_F(Views, ButtonSizesItsSpriteAndOnlyItsFirstColliderBox) {
    auto b = ui::UIFactory::CreateButtonView(root->gameObject(), "", 10, 20, 80, 40);
    int clicks = 0;
    b->clickHandler = uikit::UIObjectEventHandler::Callback([&](engine::GameObject*) { ++clicks; });
    // The handler is assigned before these frames, and the sprite and collider are looked at only
    // after them.
    engine::test::Step(2);
    ASSERT_TRUE(b->sprite);
    EXPECT_EQ(b->sprite->GetWidth(), 80);
    EXPECT_EQ(b->collider->size(), Vector3(80, 40, 0));
    EXPECT_EQ(b->collider->center(), Vector3(0, 0, 0));
    EXPECT_EQ(b->transform()->localPosition(), Vector3(10, 20, 0));
    b->SetSize(100, 50);
    engine::test::Step(1);
    EXPECT_EQ(b->sprite->GetWidth(), 100);
    EXPECT_EQ(b->collider->size(), Vector3(80, 40, 0)) << "later sizes leave the collider";

    // SetTouchable only marks the view dirty. The collider is switched off by the rebuild on the
    // next frame, which is why a Step stands between the call and the check.
    b->SetTouchable(false);
    EXPECT_TRUE(b->dirty);
    engine::test::Step(1);
    EXPECT_FALSE(b->collider->enabled());
    b->SetTouchable(false);
    EXPECT_FALSE(b->dirty) << "the same value raises no rebuild";

    b->SetHighlight(true);
    // The colour reaches the sprite at once, with no frame in between and while the button is
    // highlighted.
    b->SetNormalColor(1, 0, 0, 1);
    EXPECT_EQ(b->sprite->GetColor(), engine::Color(1, 0, 0, 1));
    EXPECT_TRUE(b->highlighted);

    // Unlike SetSize, SetWidth raises no rebuild here, so the sprite keeps the 100 it got from
    // SetSize(100, 50).
    b->SetWidth(300);
    EXPECT_FALSE(b->dirty);
    EXPECT_EQ(b->sprite->GetWidth(), 100);

    b->LoadIcon("   ");  // blanks: nothing
    b->ShowDefaultIcon();
    EXPECT_EQ(b->sprite->GetSpriteName(), ui::ButtonView::kFallbackSprite);

    // Invoking the relay directly takes the path of a click without input simulation, and the
    // clickHandler set at the top must be reached exactly once.
    b->relay->onClick.Invoke(b->gameObject());
    EXPECT_EQ(clicks, 1);
    // Switching events off drops the relay's listeners instead of pausing them, so whoever
    // switches them on again has to attach the handlers anew.
    b->SetEventsEnabled(false);
    b->SetEventsEnabled(true);
    EXPECT_TRUE(b->relay->onClick.empty()) << "turning events back on restores nothing";
}

// Three SetText calls give one notification: the first text is new, the second is equal, and the
// null one leaves the stored text alone. No frame is stepped, so the text is kept without a built
// view.
TEST_F(Views, ButtonTextChangesOnlyOnANewText) {
    struct Counting : ui::ButtonView {
        // Overrides the hook that SetText calls on a change, so the test can count the
        // notifications.
        void OnTextChanged(const std::string&) override { ++changes; }
        int changes = 0;
    };
    auto b = ui::UIFactory::AddChildComponent<Counting>(root->gameObject(), 0, 0, 0);
    b->SetText(std::string("购买"));
    b->SetText(std::string("购买"));
    b->SetText(std::nullopt);  // logged, kept
    EXPECT_EQ(b->changes, 1);
    EXPECT_EQ(b->GetText(), "购买");
    // ClearIcon empties the text as well, but without going through OnTextChanged, so a subclass
    // that follows the text through the hook does not hear of it.
    b->ClearIcon();
    EXPECT_EQ(b->GetText(), "");
    EXPECT_EQ(b->changes, 1);
}

// The arguments of ShowProgress are a percent, a current value and a total. The fill comes from
// current and total, while the percent decides whether the cell is cleared.
TEST_F(Views, ProgressCellFillsLabelsAndCyclesItsDots) {
    auto cell = ui::UIFactory::AddChildComponent<ui::ProgressItemCell>(root->gameObject(), 0, 0, 0);
    engine::test::Step(1);
    // The counter is static and shared by all cells, so calls made by an earlier test would shift
    // the dots. From 0, the first ShowProgress makes it 1 and the four calls in the loop make it 2
    // to 5, which modulo 4 gives the expected 2, 3, 0, 1.
    ui::ProgressItemCell::callCount = 0;
    cell->ShowProgress(50, 5, 10);
    ASSERT_TRUE(cell->fillSprite);
    EXPECT_FLOAT_EQ(cell->fillSprite->GetFillAmount(), 0.5f);
    ASSERT_TRUE(cell->label) << "the label is made before it is written";
    EXPECT_TRUE(cell->IsProgressShown());

    // Without the numeric test the waiting text, its dots cycling 2, 3, 0, 1.
    std::vector<std::size_t> dots;
    for (int i = 0; i < 4; ++i) {
        cell->ShowProgress(0, 0, 10);
        const std::string& text = cell->label->GetText();
        // Counts the trailing dots: for "ab.." the size is 4 and the last other character is at 1,
        // so 4 - 1 - 1 = 2. For a text of dots only, find_last_not_of returns npos, and the
        // unsigned wrap-around still yields the full size.
        dots.push_back(text.size() - text.find_last_not_of('.') - 1);
    }
    EXPECT_EQ(dots, (std::vector<std::size_t>{2, 3, 0, 1}));

    // The percent of 30 does not reach the bar: with a total of 0 the fill is 0 and not 0.3.
    cell->ShowProgress(30, 3, 0);  // a total of 0: an empty fill, no failure
    EXPECT_FLOAT_EQ(cell->fillSprite->GetFillAmount(), 0.0f);

    // A current value of 100 is a value like any other; a percent of 100 clears.
    cell->ShowProgress(50, 100, 200);
    EXPECT_FLOAT_EQ(cell->fillSprite->GetFillAmount(), 0.5f);
    EXPECT_TRUE(cell->IsProgressShown());
    // Even with a valid 7 of 7 the percent of 100 wins: the progress is hidden and the label
    // emptied.
    cell->ShowProgress(100, 7, 7);
    EXPECT_FALSE(cell->IsProgressShown());
    EXPECT_EQ(cell->label->GetText(), "");

    // A fresh cell writes a value below 1 into a label it makes first.
    auto other = ui::UIFactory::AddChildComponent<ui::ProgressItemCell>(root->gameObject(), 0, 0, 0);
    engine::test::Step(1);
    other->ShowProgress(0, 0, 10);
    ASSERT_TRUE(other->label);
    EXPECT_NE(other->label->GetText(), "");

    // Highlighting records the cell's object as the static owner of the effect before ShowEffect
    // is called.
    other->SetHighlighted(true);
    EXPECT_EQ(ui::ProgressItemCell::effectOwner.get(), other->gameObject());
}

// The item feature's answers the highlight effect asks for.
struct BagHooks final : ui::IItemCellHooks {
    bool SelectionMode() override { return false; }
    // Returned by reference, so the map has to be a member that lives as long as the hooks.
    std::map<int32_t, ui::ItemRef>& Selection() override { return selection; }
    void PutItem(const ui::ItemRef&) override {}
    void OpenForItem(int32_t, const ui::ItemRef&) override {}
    // An empty optional means there is no bag, and then no cell qualifies for the effect.
    std::optional<int32_t> BagCapacity() override { return capacity; }
    bool SlotUnlockCounting() override { return counting; }
    std::map<int32_t, ui::ItemRef> selection;
    // A cell qualifies below when its key equals this capacity: 25 does, 24 does not.
    std::optional<int32_t> capacity = 25;
    bool counting = false;
};

TEST_F(Views, TheHighlightEffectLoadsOnceAndFollowsTheHighlightedCell) {
    // Data path and platform are in place before the first ShowEffect starts loading the effect
    // bundle.
    engine::Application::SetPersistentDataPath(DEVDATA_DIR);
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    BagHooks hooks;
    // Declared after hooks and therefore destroyed before it, so the service slot does not outlive
    // the object it points to.
    engine::ScopedService<ui::IItemCellHooks> slot(&hooks);
    auto make = [&](int32_t kind, int32_t key) {
        auto cell = ui::UIFactory::AddChildComponent<ui::ProgressItemCell>(root->gameObject(), 0, 0, 0);
        cell->SetContextKind(kind);
        cell->SetItemKey(key);
        return cell;
    };
    // Both cells qualify: kinds 0 and 22 are accepted, and both keys match the capacity of 25.
    auto a = make(0, 25), b = make(22, 25);
    // One round is an engine frame followed by a loader tick. The test ticks the loader itself so
    // that the bundle load moves on along with the frames.
    auto run = [](int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::test::Step(1);
            framework::ResourceLoader::Instance().Tick();
        }
    };
    run(1);
    a->SetHighlighted(true);
    a->ShowEffect();
    ASSERT_TRUE(a->label) << "the label is made at once";
    // The load and the delayed check take a varying number of frames, so this polls until the
    // effect is active. The limit of 300 keeps a failed load from hanging the test, and the
    // assertion after it then reports the path.
    for (int i = 0; i < 300 && !(ui::ProgressItemCell::effect && ui::ProgressItemCell::effect->activeSelf()); ++i)
        run(1);
    ASSERT_TRUE(ui::ProgressItemCell::effect) << "the effect bundle " << ui::ProgressItemCell::EffectPath();
    EXPECT_TRUE(ui::ProgressItemCell::effect->activeSelf()) << "the delayed check shows the loaded effect";
    EXPECT_EQ(ui::ProgressItemCell::effect->transform()->parent(), a->transform());
    EXPECT_EQ(ui::ProgressItemCell::effect->name(), ui::ProgressItemCell::kEffectObjectName);

    // The one effect object moves to the next highlighted cell.
    engine::GameObject* first = ui::ProgressItemCell::effect.get();
    b->SetHighlighted(true);
    b->ShowEffect();
    // The same pointer as before shows that the effect was moved to the new parent, not loaded a
    // second time.
    EXPECT_EQ(ui::ProgressItemCell::effect.get(), first);
    EXPECT_EQ(ui::ProgressItemCell::effect->transform()->parent(), b->transform());

    // A countdown of the next slot leaves everything as it is; a cell that
    // does not qualify (a progress, another key, another kind, no bag)
    // takes the effect away.
    hooks.counting = true;
    a->ShowEffect();
    EXPECT_EQ(ui::ProgressItemCell::effect->transform()->parent(), b->transform());
    hooks.counting = false;
    b->ShowProgress(50, 5, 10);  // a progress releases it by itself
    EXPECT_FALSE(ui::ProgressItemCell::effect);
    struct Case {
        int32_t kind, key;
        std::optional<int32_t> capacity;
    };
    // Each case breaks one condition only: a key of 24 against a capacity of 25, a kind of 12, and
    // a missing capacity.
    for (const Case& c : {Case{0, 24, 25}, Case{12, 25, 25}, Case{0, 25, std::nullopt}}) {
        auto cell = make(c.kind, c.key);
        hooks.capacity = c.capacity;
        // A plain object placed in the static handle gives the cell something to take away,
        // without waiting for another load.
        ui::ProgressItemCell::effect = engine::GameObject::Create("glow");
        cell->SetHighlighted(true);
        cell->ShowEffect();
        // Leaves the delayed check enough frames to run before the handle is tested.
        run(30);
        EXPECT_FALSE(ui::ProgressItemCell::effect) << c.kind << " " << c.key;
    }
}

TEST_F(Views, TheListProbeBuildsItsSampleListUnderTheUiRootOnce) {
    // The UI root lookup is cached statically, so a root remembered from an earlier test has to be
    // dropped before the probe looks for its parent.
    ui::GameObjectUtil::ResetCache();
    auto probe = engine::GameObject::Create("probe")->AddComponent<ui::ListProbe>();
    engine::test::Step(1);
    ASSERT_TRUE(probe->initialised);
    ASSERT_TRUE(probe->list);
    EXPECT_EQ(probe->list->transform()->parent()->gameObject(), ui::GameObjectUtil::FindCached1());
    EXPECT_EQ(probe->list->items.size(), 5u);
    engine::test::Step(1);
    // The callback's result goes in front of the suffix. An empty callback, checked below,
    // contributes nothing and leaves the suffix alone.
    EXPECT_EQ(probe->FormatWithCallback(probe->callback, "!"), std::string("1") + ui::ListProbe::kSampleText + "!");
    EXPECT_EQ(ui::ListProbe::FormatWithInt(12, "x"), "12x");
    EXPECT_EQ(probe->FormatWithCallback({}, "x"), "x");
    // Preparing frees the pointer a lock may hold.
    engine::Screen::SetLockCursor(true);
    probe->Prepare();
    EXPECT_FALSE(engine::Screen::lockCursor());
}

// Records what the button writes: each SetModeLevel lands in stored, and each ApplySoundSettings
// is counted. Changing level directly leaves both untouched.
struct FakeSettings : ui::IGameSettingsLevel {
    int32_t GetModeLevel() const override { return level; }
    void SetModeLevel(int32_t l) override {
        level = l;
        stored.push_back(l);
    }
    void ApplySoundSettings() override { ++applied; }
    engine::Value SettingsBody() override { return level; }
    int32_t level = 1;
    std::vector<int32_t> stored;
    int applied = 0;
};

// Levels count from 1 and button states from 0, so level 1 is state 0 and level 3 is state 2. The
// service is installed before the button is built, because the start state is read from it.
TEST_F(Views, CycleButtonStartsFromTheStoredLevelAndShowsEachState) {
    FakeSettings settings;
    engine::ScopedService<ui::IGameSettingsLevel> installed(&settings);
    auto go = ui::UIFactory::AddChildAt(root->gameObject(), 0, 0, 0);
    auto button = go->AddComponent<ui::SettingCycleButton>();
    engine::test::Step(1);
    EXPECT_EQ(button->state, 0);
    EXPECT_EQ(button->sprite->GetSpriteName(), ui::SettingCycleButton::kStateSprites[0]);
    // Starting at level 1, three clicks store 2, 3 and then 1 again as the state wraps. Each click
    // also applies the settings, which gives 3.
    for (int i = 0; i < 3; ++i) button->OnClick(go.get());
    EXPECT_EQ(settings.stored, (std::vector<int32_t>{2, 3, 1}));
    EXPECT_EQ(settings.applied, 3);
    EXPECT_EQ(button->sprite->GetSpriteName(), ui::SettingCycleButton::kStateSprites[0]);
    button->OnClick(go.get());
    EXPECT_EQ(button->sprite->GetSpriteName(), ui::SettingCycleButton::kStateSprites[1]);

    // The level changes behind the first button's back, so a second button is created to show that
    // the start state comes from the settings and not from a default.
    settings.level = 3;
    auto later = ui::UIFactory::AddChildAt(root->gameObject(), 0, 0, 0)->AddComponent<ui::SettingCycleButton>();
    engine::test::Step(1);
    EXPECT_EQ(later->state, 2);
    EXPECT_EQ(later->sprite->GetSpriteName(), ui::SettingCycleButton::kStateSprites[2]);
}

TEST_F(Views, CounterLabelCountsFromZero) {
    auto label = ui::UIFactory::CreateLabel(root->gameObject(), "", 0, 0, 100, 30, 20);
    // The counter is not handed the label: it finds it by this object name, so the name must be
    // set before the counter's first frame.
    label->gameObject()->SetName(ui::CounterLabel::kLabelObjectName);
    auto counter = ui::UIFactory::AddChildAt(root->gameObject(), 0, 0, 0)->AddComponent<ui::CounterLabel>();
    engine::test::Step(1);
    // Step writes the current count and then raises it, so the first call shows 0, not 1.
    counter->Step();
    EXPECT_EQ(label->GetText(), "0");
    counter->Step();
    EXPECT_EQ(label->GetText(), "1");
}

// The bar adds pages by type, so the number in the template makes each page a type of its own with
// its own title and name.
template <int N>
class SidePage : public engine::MonoBehaviour, public ui::ITabPage {
public:
    void OnShow() override { ++shows; }
    void OnHide() override {}
    bool IsAvailable() const override { return true; }
    std::string GetTitle() const override { return "页" + std::to_string(N); }
    std::string GetName() const override { return "Side" + std::to_string(N); }
    int shows = 0;
};

TEST_F(Views, SideTabBarStacksItsTabsAndSelectsOnRequest) {
    // The depth is static and other tests may have moved it. The panel depth of 25 expected below
    // holds only from this start.
    ui::WindowManager::depth = 15;
    auto bar = ui::UIFactory::CreateSideTabBar(root->gameObject());
    EXPECT_EQ(bar->gameObject()->name(), "New Game Object") << "a plain child keeps the engine's name";
    EXPECT_EQ(bar->transform()->parent(), root->transform());
    EXPECT_EQ(bar->gameObject()->layer(), root->gameObject()->layer());
    bar->AddPageType<SidePage<0>>();
    bar->AddPageType<SidePage<1>>();
    bar->AddPageType<SidePage<2>>();
    engine::test::Step(2);
    // Tabs stack downwards in steps of 80: the three sit at y 0, -80 and -160, all at x -72.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(bar->tabRoot->transform()->GetChild(i)->localPosition(), Vector3(-72, float(-80 * i), 0));
    EXPECT_EQ(bar->GetSelectedIndex(), -1) << "nothing is selected until asked";
    EXPECT_EQ(bar->panelDepth, 25) << "each tab takes a fresh window depth";

    // A request only sets a flag, and the selection and the page switch happen on the next frame.
    bar->RequestSelect(1);
    engine::test::Step(1);
    EXPECT_EQ(bar->GetSelectedIndex(), 1);
    EXPECT_TRUE(bar->GetPage(1)->activeSelf());
    EXPECT_FALSE(bar->GetPage(0)->activeSelf());
    EXPECT_EQ(bar->GetEntry(1)->sprite->GetSpriteName(), ui::SideTabBar::kTabSelectedSprite);
    EXPECT_EQ(bar->GetEntry(0)->sprite->GetWidth(), 80);
    EXPECT_EQ(bar->GetEntry(0)->pageName, "Side0");

    // Asking for the tab already selected raises no new request.
    bar->RequestSelect(1);
    EXPECT_FALSE(bar->selectDirty);
    // The flag is set by hand to show that an index past the three pages still consumes the
    // request while tab 1 stays selected.
    bar->selectDirty = true;
    bar->SelectIndex(9);
    EXPECT_FALSE(bar->selectDirty);
    EXPECT_EQ(bar->GetSelectedIndex(), 1);
    EXPECT_EQ(bar->GetEntry(3), nullptr);
}

}  // namespace

namespace {

// The field hangs from its top left corner, so its parts lie at positive x and negative y, and the
// collider's centre is half the size: (100, -15) for 200 by 30.
TEST_F(Views, InputFieldLaysOutItsBackgroundLabelAndCollider) {
    auto field = ui::UIFactory::CreateInputField(root->gameObject(), 5, -6, 200, 30);
    engine::test::Step(2);
    ASSERT_TRUE(field->label);
    EXPECT_EQ(field->background->GetWidth(), 200);
    EXPECT_EQ(field->background->GetHeight(), 30);
    EXPECT_EQ(field->background->transform()->localPosition(), Vector3(0, -2, 0));
    // The label starts 6 in from the left, which leaves 200 - 6 = 194.
    EXPECT_EQ(field->label->GetWidth(), 194);
    EXPECT_EQ(field->label->GetHeight(), 23);
    // Placed at (6, -7.6) and sized from there, then snapped to whole pixels by the rebuild.
    EXPECT_EQ(field->label->transform()->localPosition().x, 6);
    EXPECT_EQ(field->label->transform()->localPosition().y, -8);
    EXPECT_EQ(field->collider->size(), Vector3(200, 30, 1));
    EXPECT_EQ(field->collider->center(), Vector3(100, -15, 1));

    // The typed text lives in the input and the initial text goes to the label. GetText reads the
    // label, so the two differ after the next frame.
    field->SetText("typed");
    field->SetInitialText("初始");
    engine::test::Step(1);
    EXPECT_EQ(field->GetText(), "初始") << "the initial text replaces the typed one on the label";
    EXPECT_EQ(field->input->value, "typed");

    // With a top pivot the label is anchored at the middle of the width, so x moves from 6 to 200
    // / 2 = 100.
    field->SetLabelPivot(uikit::UIElementPivot::Top);
    engine::test::Step(1);
    EXPECT_EQ(field->label->transform()->localPosition().x, 100);
    EXPECT_EQ(field->label->transform()->localPosition().y, -9);
    EXPECT_EQ(field->label->GetHeight(), 21);

    // An odd width is halved as an integer: 201 gives a centre of 100, not 100.5.
    auto odd = ui::UIFactory::CreateInputField(root->gameObject(), 0, 0, 201, 30);
    engine::test::Step(1);
    EXPECT_EQ(odd->collider->center().x, 100);
}

// What the input takes in reaches the field's handler with the field's
// object, next to a change callback handed over before the build; the
// same value again is no change.
TEST_F(Views, InputFieldHandsEveryChangeOfItsInputToItsHandler) {
    auto field = ui::UIFactory::CreateInputField(root->gameObject(), 0, 0, 200, 30);
    std::vector<std::string> heard;
    engine::GameObject* from = nullptr;
    // The handler reads the field while it is being called, so the texts in heard also prove that
    // the label is up to date before the handler runs.
    field->changeHandler = uikit::UIObjectEventHandler::Callback([&](engine::GameObject* go) {
        from = go;
        heard.push_back(field->GetText());
    });
    int callbacks = 0;
    field->changeCallback = uikit::EventCallback(engine::Callback<void()>([&] { ++callbacks; }), "Counted");
    // Handler and callback were both set before these frames build the input, and the build has to
    // connect them.
    engine::test::Step(2);
    ASSERT_TRUE(field->input);
    field->input->SetValue("a");
    field->input->SetValue("ab");
    field->input->SetValue("ab");
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "ab"}));
    EXPECT_EQ(from, field->gameObject());
    EXPECT_EQ(callbacks, 2);
}

// With a limit of 4, "abc" counts 3 and 'd' brings it to 4, which fits. The wide character counts
// 2, so "字a" is 3 and another wide one would make 5: it is refused by returning 0. The field needs
// no object or frame for this.
TEST_F(Views, InputFieldCountsWideCharactersDouble) {
    ui::InputField field;
    field.maxLength = 4;
    EXPECT_EQ(field.LimitChar("abc", U'd'), U'd');
    EXPECT_EQ(field.LimitChar("字a", U'字'), char32_t(0));
}

}  // namespace
