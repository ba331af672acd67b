// The installed links around the main screen: the arrival after a teleport
// reaches the skill panel and the overlays, Module82's map panels reach
// Module69's counter, Module01's list and Module03's panel, the character
// module's follow-up window; the feature jump's name entry opens the name
// entry window for its item (the character view's reveal and badge rules
// are in module78/).
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/module24/Module24.h"
#include "features/module65/Module65.h"
#include "features/module65/Module65Window.h"
#include "features/module69/Module69.h"
#include "features/module69/Module69Data.h"
#include "features/module78/Module78.h"
#include "features/module78/Module78Data.h"
#include "features/module78/Module78Names.h"
#include "features/module78/Module78Window.h"
#include "features/module82/Module82.h"
#include "features/module82/Module82MapPanels.h"
#include "features/module82/Module82Names.h"
#include "features/module82/Module82Panel.h"
#include "features/module82/Module82Windows.h"
#include "features/module83/Module83.h"
#include "features/module83/Module83Names.h"
#include "features/module93/Module93Data.h"
#include "features/module93/Module93SlotView.h"
#include "features/world/EffectToggleFlags.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "ui/RegisterTypes.h"
#include "ui/UIFactory.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/UIRoots.h"
#include "uikit/text/UIInput.h"

using namespace features;
namespace n = features::names;

namespace {

// Each test gets a fresh engine world, an empty facade without the window-open command, one object
// standing as the UI root and a local player on map 1001. The tests install the services they need
// and look them up by interface, so a link is exercised the way its callers reach it. TearDown
// clears the static state that would otherwise carry a panel, a player or a pending jump into the
// next test.
class HudLinks : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        framework::AppFacade::Reset();
        // The window-open requests are only recorded: no window opens.
        framework::AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
        framework::EventChannels::ClearAll();
        FeatureJumpDispatcher::ResetForTests();
        ui::GameObjectUtil::ResetCache();
        // The cache is dropped just before, so a lookup by this fixed name can't return the root
        // of an earlier test.
        root_ = engine::GameObject::Create(ui::GameObjectUtil::kFixedNames[1]);
        ui::UIRoots::SetUIRoot(root_.get());
        own_ = std::make_shared<framework::LocalPlayerData>();
        own_->MapId = 1001;
        framework::DataManager::Instance().LocalPlayer = own_;
    }
    void TearDown() override {
        // A static that outlives the test's panel, so it is cleared before anything else is taken
        // down.
        Module82Panel::current = nullptr;
        Module69Data::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
        FeatureJumpDispatcher::ResetForTests();
        ui::UIRoots::Reset();
        ui::GameObjectUtil::ResetCache();
        framework::EventChannels::ClearAll();
        framework::AppFacade::Reset();
        // Last, once the statics above have let go of the objects that this shutdown ends.
        engine::test::Shutdown();
    }
    engine::Handle<engine::GameObject> root_;
    std::shared_ptr<framework::LocalPlayerData> own_;
};

// An item holding just what the jump dispatcher reads: jumpId picks the jump, and for the name
// entry textA is handed on as the kind and Index as the id. The follow-up cases pass an empty kind
// and 0, because only their jumpId counts.
std::shared_ptr<framework::ItemData> JumpItem(int32_t jumpId, const std::string& kind, int32_t index) {
    auto item = std::make_shared<framework::ItemData>();
    item->IdText = "300001";
    item->jumpId = jumpId;
    item->textA = kind;
    item->Index = index;
    return item;
}

}  // namespace

TEST_F(HudLinks, TheArrivalMakesTheSkillSlotsReadyAndItsOverlayPointsOpenTheirOverlays) {
    auto holder = engine::GameObject::Create("Panel");
    engine::Handle<Module82Panel> panel = holder->AddComponent<Module82Panel>();
    for (int32_t i = 0; i < Module82Panel::kSlots; ++i)
        panel->slots.push_back(ui::UIFactory::AddChildComponent<Module93SlotView>(holder.get(), 0, 0, 0));
    // One step lets the freshly added slot views start before their flags are set and read.
    engine::test::Step();
    // Reads the flags anew on each call, one per slot in slot order, so a failed comparison shows
    // which slot is wrong.
    auto ready = [&] {
        std::vector<bool> flags;
        for (const auto& slot : panel->slots) flags.push_back(slot->IsReady());
        return flags;
    };
    Module82Panel::current = panel.get();
    InstallModule83Services();
    InstallModule82Services();
    InstallModule24Services();
    InstallModule65Services();
    // The lookup is dereferenced at once, so it has to come after the install calls above.
    IModule83Arrival& arrival = *engine::Service<IModule83Arrival>::Find();
    // An arrival on a hub map (attachments cleared) and on another map
    // (periodic action stopped) both make slots 1-4 ready; slot 0 stays.
    for (int32_t map : {28100, 28740, 1001}) {
        // Every slot is cleared before each arrival; otherwise the flags set for the previous map
        // would let this one pass without doing anything.
        for (const auto& slot : panel->slots) slot->SetReadyFlag(false);
        arrival.BeforePlacement(map);
        EXPECT_EQ(ready(), (std::vector<bool>{false, true, true, true, true})) << map;
    }

    // Point A goes first and Module65's overlay is checked to be absent, which shows that the two
    // points don't both open everything. Only then is point B tried.
    arrival.OnNearbyPoint(n::kModule83OverlayPointA, false);
    ASSERT_TRUE(Module24Overlay::Current);
    EXPECT_TRUE(Module24Overlay::Current->FirstButton);
    EXPECT_FALSE(Module65Overlay::Instance);
    arrival.OnNearbyPoint(n::kModule83OverlayPointB, false);
    EXPECT_TRUE(Module65Overlay::Instance);
    // A plain point in reach opens the guide window (the scene-backed base).
    support::NotificationRecorder log({framework::kWindowOpen.Name()});
    // The recorder starts just before this call, so the request read below can't stem from the two
    // overlay points.
    arrival.OnNearbyPoint(801040001, true);
    const auto* request = log.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
    ASSERT_TRUE(request);
    EXPECT_EQ(request->windowName, n::kModule83GuideWindow);
}

// A pushed list goes two ways: into Module93Data::Slots, and through the installed slot views to
// the current panel. The test takes the panel away and gives it back to tell the two apart.
TEST_F(HudLinks, TheServersSlotListFillsThePanelAndTheSlotsGoOffAndOnAgain) {
    auto holder = engine::GameObject::Create("Panel");
    engine::Handle<Module82Panel> panel = holder->AddComponent<Module82Panel>();
    for (int32_t i = 0; i < Module82Panel::kSlots; ++i)
        panel->slots.push_back(ui::UIFactory::AddChildComponent<Module93SlotView>(holder.get(), 0, 0, 0));
    InstallModule82Services();
    // Without a current panel the list is only kept.
    EffectToggleFlags::UpdateSlots({0, 5, 6, 7, 8});
    // -1 marks a slot that was never filled, while 0 below marks one that a list has emptied.
    EXPECT_EQ(panel->SkillAt(1), -1) << "never filled";
    Module82Panel::current = panel.get();
    EffectToggleFlags::UpdateSlots({0, 11, 12, 13});
    EXPECT_EQ(Module93Data::Slots->size(), 4u) << "the pushed list is the skill bar's";
    // The list's index is the slot number: entries 1 to 3 give 11, 12 and 13, which is 10 + i.
    // Slot 4 lies past the four entries and must read 0. Slot 0 is left out of the check.
    for (int32_t i = 1; i < Module82Panel::kSlots; ++i)
        EXPECT_EQ(panel->SkillAt(i), i < 4 ? 10 + i : 0) << "slot " << i << "; a short list empties the rest";
    auto* views = engine::Service<IEffectSlotViews>::Get();
    ASSERT_NE(views, nullptr);
    // Off comes first, since a slot that was already on would pass the other way round without any
    // change.
    for (const bool on : {false, true}) {
        views->SetSlotsEnabled(on);
        for (const auto& slot : panel->slots) EXPECT_EQ(slot->gameObject()->activeSelf(), on);
    }
    // The fixture doesn't reset these two stores, so the test does, or its slot list would still
    // be there for the next one.
    EffectToggleFlags::ResetForTests();
    Module93Data::ResetForTests();
}

TEST_F(HudLinks, TheMapPanelHooksReachModule69Module01AndTheCharacterHooksTheFollowUpWindow) {
    InstallModule69Services();
    InstallModule82Services();
    IModule69MapCounter* counter = engine::Service<IModule69MapCounter>::Find();
    IModule82MapPanelHooks* hooks = engine::Service<IModule82MapPanelHooks>::Find();
    ASSERT_TRUE(counter && hooks);
    // Arriving on Module69's map sets its ranking's page to 1, from any page.
    for (int32_t before : {0, 1, 7}) {
        // The starting pages show that the page is set and not stepped: 0, 1 and 7 all end at 1,
        // whatever the method's name suggests.
        Module69Data::RankPage = before;
        EXPECT_EQ(counter->AdjustModule69Counter(), 1) << before;
        EXPECT_EQ(Module69Data::RankPage, 1) << before;
    }
    struct Listed {
        int32_t map;
        bool listed;
    };
    for (const Listed& c : std::vector<Listed>{{29110, true}, {28700, true}, {40001, false}, {0, false}})
        EXPECT_EQ(hooks->Module01Listed(c.map), c.listed) << c.map;
    hooks->CleanUpModule03Panel(nullptr);  // an absent panel is skipped

    // The first payload-less reply opens the paged window for the pending
    // jumps 1400-1402 only.
    InstallModule78Services();
    IModule78Hooks* character = engine::Service<IModule78Hooks>::Find();
    ASSERT_NE(character, nullptr);
    EXPECT_FALSE(character->HasModeSelector());
    struct FollowUp {
        int32_t jumpId;
        bool opened;
        int32_t page;
    };
    // The page is the jump's distance from 1400, so 1400 gives 0 and 1402 gives 2. 1403 lies just
    // past the range and 998 far below it; both leave the request unset and the page at 0.
    for (const FollowUp& c :
         std::vector<FollowUp>{{1400, true, 0}, {1402, true, 2}, {1403, false, 0}, {998, false, 0}}) {
        // The request flag and page are static: without this reset the page 2 of jump 1402 would
        // still stand when 1403 is checked. It must precede the entry, which belongs to the
        // dispatcher being reset.
        FeatureJumpDispatcher::ResetForTests();
        FeatureJumpDispatcher::Instance().entry = JumpItem(c.jumpId, "", 0);
        character->OpenAfterReply();
        EXPECT_EQ(FeatureJumpDispatcher::pagedWindowRequested, c.opened) << c.jumpId;
        EXPECT_EQ(FeatureJumpDispatcher::pagedWindowPage, c.page) << c.jumpId;
    }
}

// The jump is tested in two halves: first what the dispatcher passes to whoever holds the target
// service, then the real window opened directly with the same three values.
TEST_F(HudLinks, TheNameEntryJumpOpensTheWindowForItsItemAndTogglesTheBagAway) {
    // What the dispatcher hands on.
    struct Targets : ITextEntryJumpTarget {
        std::vector<TextEntryRequest> opened;
        void OpenTextEntry(const std::string& kind, int32_t id, const std::string& source) override {
            opened.push_back({kind, id, source});
        }
    } targets;
    {
        // The fake holds the service for this block only. Its record is declared outside, so it
        // can still be read afterwards.
        engine::ScopedService<ITextEntryJumpTarget> slot(&targets);
        EXPECT_TRUE(FeatureJumpDispatcher::Instance().JumpById(
            JumpItem(jump_names::NameEntryJumpId, n::kModule82TextEntryRenameKind, 14)));
    }
    ASSERT_EQ(targets.opened.size(), 1u);
    EXPECT_EQ(targets.opened[0].kind, n::kModule82TextEntryRenameKind);
    EXPECT_EQ(targets.opened[0].id, 14);
    // The test never passed this name: the dispatcher adds it as the window that the jump came
    // from.
    EXPECT_EQ(targets.opened[0].sourceWindow, "Module88Window");

    // The window it opens keeps the entry, and the bag is toggled away once
    // it is built and back when it closes.
    support::NotificationRecorder log({framework::kWindowOpen.Name()});
    OpenTextEntryWindow(n::kModule82TextEntryRenameKind, 14, "Module88Window");
    TextEntryWindow* window = TextEntryWindow::current;
    ASSERT_TRUE(window);
    EXPECT_EQ(window->entry.kind, n::kModule82TextEntryRenameKind);
    EXPECT_EQ(window->entry.id, 14);
    // The inner field doesn't exist until the start of its component has run, so the checks below
    // need these steps.
    engine::test::Step(2);
    // Its field, built on its own start, takes six characters through the
    // window's check.
    ASSERT_TRUE(window->input && window->input->input);
    EXPECT_EQ(window->input->input->characterLimit, TextEntryWindow::kCharacterLimit);
    EXPECT_EQ(window->input->overflow, 1) << "the field's one int option";
    ASSERT_TRUE(window->input->input->onValidate);
    // The validator returns the character to keep it and 0 to drop it: '!' is refused, 'a' goes in
    // unchanged.
    EXPECT_EQ(window->input->input->onValidate(u"", 0, u'!'), 0);
    EXPECT_EQ(window->input->input->onValidate(u"", 0, u'a'), u'a');
    ASSERT_FALSE(log.entries.empty());
    const auto* away = log.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
    ASSERT_TRUE(away);
    EXPECT_EQ(away->windowName, "Module88Window");
    EXPECT_EQ(away->mode, 0);
    // A second jump while it is open finds the same window.
    OpenTextEntryWindow(n::kModule82TextEntryRenameKind, 15, "Module88Window");
    EXPECT_EQ(TextEntryWindow::current, window);
    // The open window takes over the new entry, 14 becoming 15, instead of a second window being
    // built.
    EXPECT_EQ(window->entry.id, 15);
    // Counting around Close proves that closing sends exactly one more request, the one that
    // brings the bag back.
    const std::size_t before = log.entries.size();
    window->Close();
    EXPECT_EQ(TextEntryWindow::current, nullptr);
    ASSERT_EQ(log.entries.size(), before + 1);
    EXPECT_EQ(log.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name())->windowName, "Module88Window");
}

TEST_F(HudLinks, TheBadgeHolderIsMadeOnceAndHideRemovesIt) {
    own_->Field5 = 2;  // the character variant
    Module78Badge::Show(root_.get());
    ASSERT_TRUE(Module78Badge::holder);
    // The address is kept so that the second Show can be told from one that destroys the holder
    // and builds a new one in its place.
    engine::GameObject* first = Module78Badge::holder.get();
    EXPECT_FLOAT_EQ(first->transform()->localPosition().y, -51);
    Module78Badge::Show(root_.get());
    EXPECT_EQ(Module78Badge::holder.get(), first);
    Module78Badge::Hide();
    EXPECT_FALSE(Module78Badge::holder);
}
