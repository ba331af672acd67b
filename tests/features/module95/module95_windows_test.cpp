// Module95's status window, panel, gift window, item cells and two-model
// scene: what a record shows (a table of records), the pips an earlier
// record filled, the panel's one release per load, the gift that waits for
// its answer, the offers' order, the gift view shown again on close, the
// scene that refuses a second start; the status window's image.
#include <memory>
#include <string>
#include <vector>

#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemRecords.h"
#include "features/module95/Module95.h"
#include "features/module95/Module95GiftWindow.h"
#include "features/module95/Module95Names.h"
#include "features/module95/Module95Notes.h"
#include "features/module95/Module95Scene.h"
#include "features/module95/Module95Window.h"
#include "features/module96/Module96State.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ResourceLoader.h"
#include "net/messages/Msg0706.h"
#include "net/messages/Msg0707.h"
#include "ui/globals/GameGlobals.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/NumberEntry.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Lets the resource loader turn a loaded bundle into a skin atlas, which the status panel needs
// before it can finish.
struct SkinAtlasDecoder : framework::IAtlasDecoder {
    engine::Handle<engine::Component> Decode(engine::AssetBundle& bundle, const std::string& address) override {
        return ui::SkinAtlas::FromAddress(bundle, address);
    }
};

// One object fills two services: it keeps a list of purchases and counts how often the gift view
// is shown. viewExists decides what the gift window learns when it closes.
struct Windows : IModule95Windows, IModule95GiftView {
    bool viewExists = false;
    int shown = 0;
    std::vector<std::vector<int32_t>> purchases;
    bool GiftViewExists() override { return viewExists; }
    void ShowGiftView() override { ++shown; }
    void Purchase(int32_t kind, int32_t count, int32_t itemId) override { purchases.push_back({kind, count, itemId}); }
};

// A record with the fields the tests read back: partner 88 and item 200012 are expected later in
// Module96State. Title 0 means that no title is held.
std::shared_ptr<net::Msg0706> Record(int32_t level, int32_t title = 0) {
    auto r = std::make_shared<net::Msg0706>();
    r->level = level;
    r->title = title;
    r->itemId = 200012;
    r->partnerId = 88;
    r->partnerIcon = 3;
    return r;
}

class Module95Windows : public features::test::ModuleWindowTest {
protected:
    // Each object is declared before the slot that points at it, so on destruction the slots are
    // released first. hooks_ serves two slots and must outlive both.
    SkinAtlasDecoder decoder_;
    engine::ScopedService<framework::IAtlasDecoder> decoderSlot_{&decoder_};
    Windows hooks_;
    engine::ScopedService<IModule95Windows> hooksSlot_{&hooks_};
    engine::ScopedService<IModule95GiftView> giftViewSlot_{&hooks_};
    std::shared_ptr<framework::LocalPlayerData> own_;

    std::vector<std::string> Tables() const override {
        return {n::kModule95LevelTable, n::kModule95AttributeTable, ui::ItemUtil::kItemTable};
    }
    void Register() override {
        engine::Application::SetPersistentDataPath(DEVDATA_DIR);
        engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
        // The record's date is drawn in the golden image: the same zone on every machine.
        engine::Clock::SetTimeZoneOffsetMinutes(0);
        // Loader, catalog and module state are shared by the whole process. Without these resets
        // an atlas or item left by an earlier test would upset the reference count and the held
        // counts checked below.
        framework::ResourceLoader::Instance().Reset();
        ItemCatalog::ResetForTests();
        Module96State::ResetForTests();
        own_ = std::make_shared<framework::LocalPlayerData>();
        own_->EntityId = 7;
        own_->Field6 = 2;
        framework::DataManager::Instance().LocalPlayer = own_;
        RegisterModule95();
    }
    void RegisterProxies() override {}
    void Unregister() override {
        ui::ConfirmDialog::ResetOptions();
        Module95Window::Instance = {};
        // A test that stops at a failed ASSERT can leave a scene running, and the next Start would
        // then be refused. The entity table is emptied for the same reason.
        Module95Scene::running.reset();
        Module95Scene::table.clear();
        Module96State::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
        // Needed when a test ends before its window was closed, since closing is what normally
        // removes the mediator.
        AppFacade::Instance().RemoveMediator(n::kModule95MediatorName);
        framework::ResourceLoader::Instance().Reset();
        engine::Application::SetPersistentDataPath("");
        engine::Clock::UseSystemTimeZone();
    }
    // Runs one loader tick after each frame, so that windows waiting for an atlas make progress; a
    // plain Pump is used where no load matters.
    void PumpLoads(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Pump();
            framework::ResourceLoader::Instance().Tick();
        }
    }
    // Asks before the first frame, so a condition that already holds costs no time, and once more
    // after the last one. With the default of 300 frames the condition is evaluated at most 301
    // times.
    template <class P>
    bool Until(P done, int frames = 300) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            PumpLoads();
        }
        return done();
    }
    // The status window open with its panel built.
    Module95Window* OpenStatus() {
        auto* window = OpenWindow<Module95Window>(n::kModule95WindowName);
        if (!window) return nullptr;
        // The parts appear one after another over several frames: the container, its page 0, the
        // panel on that page, then the built panel. Each is checked for null, as the wait starts
        // before any of them need exist.
        if (!Until([&] {
                if (!window->container) return false;
                engine::GameObject* page = window->container->GetPage(0);
                auto panel = page ? page->GetComponent<Module95Panel>() : engine::Handle<Module95Panel>();
                return panel && panel->built;
            }))
            return nullptr;
        return window;
    }
    // Gives null until the container has its page and the page its panel, so it can be used inside
    // a wait. The result is a raw pointer and is valid no longer than the panel.
    Module95Panel* PanelOf(Module95Window* window) {
        engine::GameObject* page = window->container ? window->container->GetPage(0) : nullptr;
        return page ? page->GetComponent<Module95Panel>().get() : nullptr;
    }
};

}  // namespace

TEST_P(Module95Windows, ARecordShowsTheNextLevelsNeedsTitlesAndValue) {
    // The level table: level L needs item 200010 (L < 6) or 200011, count L,
    // amount 1000 L; titles 1-4.
    struct Case {
        int32_t level, title, middle;
        // The shown value drops the fraction towards zero, so 2.9 gives 2 and -2.9 gives -2. A
        // value too large for the integer, such as 1e30, stops at INT64_MAX.
        double value;
        int32_t nextLevel, requiredCount, pips;
        bool hasTitle, lastTitle;
        // The sprite name is the next title's number: title 2 gives "3", and no title gives "1".
        // Title 4 is the last and gives an empty name; title 9 lies outside 1-4 and falls back to
        // "1", though it still counts as a title.
        const char* nextTitle;
        // Set by the -1 row alone; both 0 and 5 leave it false, so the sign of the middle number
        // decides.
        bool secondMiddle;
        int64_t shownValue;
    };
    // Level 3 looks at level 4 and needs 4 pieces. Level 10 has no next level and stays on its own
    // entry. Level 12 looks for 13, finds no entry and needs 0, while its pips stop at 10. Level
    // -3 likewise finds nothing for -2 and fills no pips.
    const Case cases[] = {
        {0, 0, 0, 2.9, 1, 1, 0, false, false, "1", false, 2},
        {3, 2, -1, -2.9, 4, 4, 3, true, false, "3", true, -2},
        {10, 4, 5, 0, 10, 10, 10, true, true, "", false, 0},
        {12, 9, 0, 7, 13, 0, 10, true, false, "1", false, 7},
        {-3, 1, 0, 1e30, -2, 0, 0, true, false, "2", false, INT64_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", title " + std::to_string(c.title));
        auto r = Record(c.level, c.title);
        r->middleNumber = c.middle;
        r->value = c.value;
        // The view is computed from the record, the tables and the local player alone, so these
        // cases need no open window.
        const Module95RecordView v = Module95RecordView::Of(*r);
        EXPECT_EQ(v.nextLevel, c.nextLevel);
        EXPECT_EQ(v.requiredCount, c.requiredCount);
        EXPECT_EQ(v.filledPips, c.pips);
        EXPECT_EQ(v.hasTitle, c.hasTitle);
        EXPECT_EQ(v.lastTitle, c.lastTitle);
        EXPECT_EQ(v.nextTitleSprite, c.nextTitle);
        EXPECT_EQ(v.secondMiddleSprite, c.secondMiddle);
        EXPECT_EQ(v.value, c.shownValue);
    }
    // Level 10 reads the entries of level 10 and the attributes of the shown
    // item at that level.
    const Module95RecordView top = Module95RecordView::Of(*Record(10, 4));
    EXPECT_EQ(top.requiredItemId, "200011");
    EXPECT_EQ(top.requiredAmount, 10000);
    EXPECT_EQ(top.attributes[0], "攻击+100");
    // With the last title reached there is no next one to name, and the text 110392 takes its
    // place.
    EXPECT_EQ(top.nextTitleText, framework::TextTable::GetTextById(110392));
}

TEST_P(Module95Windows, TheAmountIsRedOnlyBelowTheNeedAndTheServersTextStaysPlain) {
    // Level 1 looks at the needs of level 2, hence the amount 1000 * 2 = 2000 below.
    auto r = Record(1);
    r->text = "[ff0000]王五[-]";
    Module95RecordView equal = Module95RecordView::Of(*r);
    // The held amount is read from the view and the expectations are worked out from it, so the
    // test does not depend on what the player holds.
    const int64_t held = equal.heldAmount;
    EXPECT_EQ(equal.requiredAmount, 2000);
    // The comparison is strict: holding exactly 2000 is enough and is not marked as short.
    EXPECT_EQ(equal.amountShort, held < 2000);
    EXPECT_EQ(equal.amount, "2000/" + std::to_string(held));
    EXPECT_EQ(equal.header.find("[ff0000]王五"), std::string::npos) << "the colour code is escaped";
    EXPECT_NE(equal.header.find("王五"), std::string::npos);
}

TEST_P(Module95Windows, TheFullPanelAsksForItsRecordAndKeepsThePipsOfAnEarlierOne) {
    // This flag chooses the full panel over the empty one and has to be set before the window
    // opens, because the panel is chosen while the window is being built.
    Module96State::Active = true;
    // Listening starts before the window opens, since the request for the record goes out during
    // opening.
    support::NotificationRecorder recorder({Module95StatusNote::Status.Name()});
    auto* window = OpenStatus();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{Module95StatusNote::Status.Name()}));
    Module95Panel* panel = PanelOf(window);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->pips.size(), 10u);
    // The records arrive as notes, by way of the mediator, as they would from the server. Level 6
    // fills six pips; the later level 2 changes the label but empties none, so pips 0 to 5 are
    // expected full and 6 to 9 empty.
    framework::Send(AppFacade::Instance(), Module95StatusNote::Record, Record(6));
    framework::Send(AppFacade::Instance(), Module95StatusNote::Record, Record(2));
    EXPECT_EQ(panel->record->level, 2) << "the second record replaces the first";
    EXPECT_EQ(Module96State::ItemId, 200012);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(panel->pips[size_t(i)]->GetFillAmount(), i < 6 ? 1.0f : 0.0f) << i;
    EXPECT_EQ(panel->levelLabel->GetText(), std::string(n::kModule95LevelPrefix) + "2");
    // The record has title 0, so the label for a missing title is shown.
    EXPECT_TRUE(panel->noTitleLabel->gameObject()->activeSelf());
    EXPECT_TRUE(panel->partnerIcon->gameObject()->activeSelf());
    // The middle icon opens the gift window for the record's partner.
    panel->OnMiddleIcon(nullptr);
    EXPECT_EQ(Module96State::TargetId, 88);
    // Close: the panel's atlas goes back once, however often it is released.
    const std::string path = panel->loadedPath;
    // An empty path would make the checks on the loader meaningless, so the panel must really have
    // loaded something.
    ASSERT_FALSE(path.empty());
    ASSERT_TRUE(framework::ResourceLoader::Instance().Loaded(path));
    // One reference means that the panel is the sole holder, and its single release is enough to
    // unload the atlas.
    EXPECT_EQ(framework::ResourceLoader::Instance().Loaded(path)->referenceCount, 1);
    framework::Send(AppFacade::Instance(), SharedNote::CloseWindows);
    EXPECT_FALSE(framework::ResourceLoader::Instance().Loaded(path));
    // A second release after the close must do nothing; without that guard the panel would give
    // back a reference it no longer holds.
    panel->Release();
    EXPECT_TRUE(panel->built) << "a released panel stays built";
    EXPECT_FALSE(AppFacade::Instance().HasMediator(n::kModule95MediatorName));
}

TEST_P(Module95Windows, TheEmptyPanelAsksForNothingAndARecordBeforeTheContainerIsDropped) {
    support::NotificationRecorder recorder({Module95StatusNote::Status.Name()});
    // The module is not active here, which leads to the empty panel: it has its own label, lacks
    // the frames of the full one and sends no status request.
    auto* window = OpenWindow<Module95Window>(n::kModule95WindowName);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Module95Window::Instance.get(), window);
    // Sent right after opening, before a frame has created the container. The window does not
    // store the record for later, so the sender would have to send it again.
    window->SetRecord(Record(3));
    EXPECT_FALSE(window->panel) << "no container yet: the record is dropped";
    ASSERT_TRUE(Until([&] { return PanelOf(window) && PanelOf(window)->built; }));
    Module95Panel* panel = PanelOf(window);
    EXPECT_TRUE(panel->emptyLabel);
    EXPECT_FALSE(panel->leftFrame);
    EXPECT_TRUE(recorder.entries.empty());
    // Now there is a panel to take the record. It must keep it without touching the widgets that
    // only the full panel creates.
    window->SetRecord(Record(3));
    EXPECT_EQ(panel->record->level, 3) << "kept, not shown";
}

TEST_P(Module95Windows, EachGiftIsPostedAtOnceWithNoMoreThanTheHeldCount) {
    // The gift window takes its receiver from this shared field; it comes back as "88" in front of
    // every gift posted below.
    Module96State::TargetId = 88;
    auto* window = OpenWindow<Module95GiftWindow>(n::kModule95GiftWindowName);
    ASSERT_NE(window, nullptr);
    PumpLoads(3);
    ASSERT_TRUE(window->cells[0] && window->cells[2]);
    // Cells are laid out from left to right in the order of the offers, so index 0 is the leftmost
    // one.
    EXPECT_LT(window->cells[0]->transform()->localPosition().x, window->cells[1]->transform()->localPosition().x);
    EXPECT_EQ(window->cells[0]->price, 9);
    EXPECT_EQ(window->cells[0]->itemId, "200001004");
    support::NotificationRecorder recorder({Module96Note::Item.Name(), framework::kWindowOpen.Name()});
    Module95ItemCell* cell = window->cells[0].get();
    // None held: the purchase question; its OK buys, then sends at once.
    cell->OnAction(nullptr);
    EXPECT_TRUE(ui::ConfirmDialog::isShowing);
    // The handler of the OK button is called directly, without a press on the dialog.
    cell->OnBuyConfirmed();
    ASSERT_EQ(hooks_.purchases.size(), 1u);
    // The entry reads kind 4, one piece, and the item id, here as a number although the cell keeps
    // it as text.
    EXPECT_EQ(hooks_.purchases[0], (std::vector<int32_t>{4, 1, 200001004}));
    // One entry in all: the purchase question is not opened through the window note, which is
    // recorded too.
    ASSERT_EQ(recorder.entries.size(), 1u);
    EXPECT_EQ(*recorder.Last<std::vector<std::string>>(Module96Note::Item.Name()),
              (std::vector<std::string>{"88", "200001004", "1"}));
    // The next gift goes out at once too, with no answer to the first.
    cell->OnBuyConfirmed();
    EXPECT_EQ(hooks_.purchases.size(), 2u);
    // Nothing is held, so 3 is cut to 0, and the gift is still posted with the count "0".
    window->cells[1]->OnQuantity(3);
    ASSERT_EQ(recorder.entries.size(), 3u);
    EXPECT_EQ(*recorder.Last<std::vector<std::string>>(Module96Note::Item.Name()),
              (std::vector<std::string>{"88", "200001005", "0"}))
        << "no more than the held count";
    // Five held: the number-entry window asks, and its answer is capped.
    ItemCatalog::Instance().Init(10, ItemGroupList{});
    auto held = std::make_shared<framework::ItemData>();
    // The id has to match the second cell's item, because the held count is looked up by it. Five
    // pieces of it send the next OnAction to the keypad and no longer to the purchase question.
    held->IdText = "200001005";
    held->Container = ItemCatalog::kBagContainer;
    held->Index = 2;
    held->count = 5;
    ItemCatalog::Instance().PutItem(held);
    window->cells[1]->OnAction(nullptr);
    ASSERT_EQ(recorder.entries.size(), 4u);
    EXPECT_EQ(*recorder.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name()),
              (framework::WindowOpenRequest{ui::KeypadWindow::kRegistryName, 0, 0, {}}));
    // The keypad keeps its answer handler in a static. Invoking it stands for the player typing 9,
    // which is cut to the 5 pieces held.
    ASSERT_TRUE(ui::KeypadWindow::callback);
    ui::KeypadWindow::callback.Invoke(9);
    EXPECT_EQ(*recorder.Last<std::vector<std::string>>(Module96Note::Item.Name()),
              (std::vector<std::string>{"88", "200001005", "5"}));
    // The handler belongs to a cell of this window and the catalog is shared, so both are cleared
    // before another test can meet them.
    ui::KeypadWindow::callback = {};
    ItemCatalog::ResetForTests();
}

TEST_P(Module95Windows, ClosingTheGiftWindowShowsTheGiftViewOnlyWhenThereIsOne) {
    auto* window = OpenWindow<Module95GiftWindow>(n::kModule95GiftWindowName);
    ASSERT_NE(window, nullptr);
    PumpLoads(2);
    window->Close();
    EXPECT_EQ(hooks_.shown, 0);
    // Gives the closed window some frames to go before the same name is opened again.
    PumpLoads(3);
    hooks_.viewExists = true;
    window = OpenWindow<Module95GiftWindow>(n::kModule95GiftWindowName);
    ASSERT_NE(window, nullptr);
    PumpLoads(2);
    window->Close();
    // The counter runs over both closes, so 1 shows that the second close called the view and the
    // first did not.
    EXPECT_EQ(hooks_.shown, 1);
}

TEST_P(Module95Windows, TheSceneRefusesASecondStartAndPlacesItsStageAndPartners) {
    auto first = std::make_shared<net::Msg0707>();
    first->model = 1;
    auto second = std::make_shared<net::Msg0707>();
    second->model = 2;
    // Created before the start, because the stage hides objects that are present when it comes up.
    auto hidden = engine::GameObject::Create(n::kModule95HiddenA);
    Module95Scene::Start(std::make_shared<Module95Scene>(), first);
    ASSERT_TRUE(Module95Scene::running);
    // A reference of the test's own: End clears the static, and the stage is checked on this
    // object afterwards.
    auto running = Module95Scene::running;
    // The second start brings a different record, so the check on SceneRecord shows that a refused
    // start leaves the stored record alone too.
    Module95Scene::Start(std::make_shared<Module95Scene>(), second);
    EXPECT_EQ(Module95Scene::running, running);
    EXPECT_EQ(Module96State::SceneRecord, first);
    // The development stage hides the scene's objects and takes the two
    // partners (model 1 of the first record) under its models anchor; the
    // end gives the scene back.
    ASSERT_TRUE(Until([&] { return running->stage && running->modelA && running->modelB; }));
    EXPECT_FALSE(hidden->activeSelf());
    engine::Transform* anchor = running->stage->transform()->Find(n::kModule95ModelAnchor);
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(running->modelA->transform()->parent(), anchor);
    EXPECT_EQ(running->modelB->transform()->parent(), anchor);
    running->End();
    EXPECT_FALSE(Module95Scene::running);
    EXPECT_TRUE(hidden->activeSelf());
    EXPECT_FALSE(running->stage);
    // An entity the registry does not know gets no attachment, and may be
    // asked again.
    auto entity = Module95Scene::GetOrCreate(55);
    EXPECT_EQ(Module95Scene::GetOrCreate(55), entity);
    entity->Load(2);
    EXPECT_FALSE(entity->entityObject);
    entity->Remove();
    EXPECT_EQ(Module95Scene::table.count(55), 0u);
}

TEST_P(Module95Windows, TheStatusWindowsImage) {
    // A player with every feature open: the side tabs are not greyed.
    struct AllOpen {
        // Switched back in the destructor, so that a failed ASSERT, which returns from the test at
        // once, cannot leave every feature open for later tests.
        AllOpen() { ui::GameGlobals::AllOpen = true; }
        ~AllOpen() { ui::GameGlobals::AllOpen = false; }
    } allOpen;
    Module96State::Active = true;
    auto* window = OpenStatus();
    ASSERT_NE(window, nullptr);
    // Level 4 with title 2 gives a picture with four filled pips and a title that still has a
    // successor.
    auto r = Record(4, 2);
    r->middleNumber = 12;
    r->value = 36.5;
    r->jumpCount = 3;
    r->text = "与伙伴同行";
    // A fixed time, which together with the zone set in Register draws the same date on each run.
    r->time = 1700000000;
    window->SetRecord(r);
    PumpLoads(6);
    support::CompareWithGolden(GoldenDir(), "module95_status_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    window->Close();
}

INSTANTIATE_TEST_SUITE_P(Backends, Module95Windows, backendtest::BothBackends(), backendtest::BackendName);
