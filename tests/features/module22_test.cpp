// Module22's rules: the command's body conversions, the bracket's marks,
// lines and connector stages, the level text, the strip's bars, the first
// tab's countdown states, the two count panels and the two-sided strip on
// the contest maps, and the shared values starting clean with each proxy.
#include "features/module22/Module22.h"

#include <cmath>

#include <gtest/gtest.h>

#include "../support/FacadeRecorders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "features/module22/Module22Data.h"
#include "features/module22/Module22Names.h"
#include "features/module22/Module22Windows.h"
#include "features/module82/Module82.h"
#include "features/module82/Module82Controller.h"
#include "features/module82/Module82Hud.h"
#include "features/module82/Module82MapPanels.h"
#include "features/module97/Module97Data.h"
#include "features/module97/Module97Names.h"
#include "features/names/FeatureNames.h"
#include "features/windows/EntryBar.h"
#include "features/windows/PageDots.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0327.h"
#include "net/messages/Msg0794.h"
#include "net/messages/Msg0828.h"
#include "net/messages/Msg0866.h"
#include "net/messages/Msg0867.h"
#include "net/messages/Msg0868.h"
#include "net/messages/Msg0869.h"
#include "net/messages/Msg0870.h"
#include "net/messages/Msg0878.h"
#include "net/messages/Msg1022.h"
#include "net/messages/Msg1029.h"
#include "net/messages/Msg1059.h"
#include "net/messages/Msg1134.h"
#include "net/messages/Msg1135.h"
#include "scene/combat/HitComboCounter.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/main/MainScene.h"
#include "scene/player/PlayerEntity.h"
#include "scene/player/PlayerLook.h"
#include "ui/RegisterTypes.h"
#include "ui/UIFactory.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/util/EntityRegistry.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/UIRoots.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UIInputServices.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UIInput.h"
#include "uikit/text/UILabel.h"

using namespace features;
namespace n = features::names;
using engine::Value;

namespace {

// Gives each test a fresh engine, UI root, text table and set of shared values, and puts the own
// player on map 70101. The Module22Rules tests call static functions and do without it.
class Module22Test : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        ui::UIRoots::Reset();
        framework::TextTable::ResetForTests();
        // The keys and patterns the expectations rely on. {1} and {2} take the numbers in order,
        // so 3 and 3 in count2 read 存活3/3, and 25 and 3 in level_format read 25转3级.
        framework::TextTable::Load(
            "module22.level_suffix=级\nmodule22.level_format={1}转{2}级\nmodule22.count1=剩余{1}\n"
            "module22.count2=存活{1}/{2}\nmodule22.count_time=剩余：\nmodule22.countb1=甲{1}\n"
            "module22.countb2=乙{1}\nmodule22.countb_text2=已占领\nmodule22.countb_time1=开始：\n"
            "module22.countb_time2=结束：\nmodule22.countdown=剩余时间：{1}\n");
        RegisterModule22Windows();
        // These values are static and outlive a test, so they are reset here and again in
        // TearDown; a test that sets Flag2 would otherwise hand it on to the next.
        Module22Data::Reset();
        root_ = uikit::UITools::CreateUI(false);
        // The main screen's anchors the icon buttons and the strip go under.
        ui::HudScreenAnchors::TopRightAnchor = engine::Handle<engine::GameObject>(root_->gameObject());
        ui::HudScreenAnchors::TopCentreAnchor = engine::Handle<engine::GameObject>(root_->gameObject());
        SetMap(70101);
    }
    void SetMap(int32_t map) {
        // A reference to the manager's own pointer, so the assignment below stores the new player
        // there. An existing player is kept and just moved, which is how a test changes map
        // halfway through.
        auto& own = framework::DataManager::Instance().LocalPlayer;
        if (!own) own = std::make_shared<framework::LocalPlayerData>();
        own->MapId = map;
    }
    void TearDown() override {
        Module22Data::Reset();
        ui::HudScreenAnchors::Reset();
        framework::DataManager::Instance().LocalPlayer.reset();
        framework::TextTable::ResetForTests();
        engine::test::Shutdown();
    }
    // Makes the component under root_ and runs one engine step, so its build is done when the
    // handle comes back. Tests that need the time before the build create the component
    // themselves.
    template <class T>
    engine::Handle<T> Add() {
        auto c = ui::UIFactory::AddChildComponent<T>(root_->gameObject(), 0, 0, 0);
        engine::test::Step();
        return c;
    }
    // The panels tick once a second: the tests wait 1.05 for the first tick, to land just past it,
    // and then 1 for each further one.
    void Seconds(double s) { engine::test::StepFor(s); }

    engine::Handle<uikit::UIRenderPanel> root_;
};

// An entry with id 0 stands for an empty place in the bracket, which is why the tests clear
// entryId instead of removing the entry.
std::unique_ptr<net::Msg1135> Entry(int64_t id) {
    auto e = std::make_unique<net::Msg1135>();
    e->entryId = id;
    return e;
}

// A bracket record: 16 entries with ids 100.., the later stages as given
// (0 for an empty place).
std::shared_ptr<net::Msg0870> Bracket(std::vector<int64_t> quarter) {
    auto r = std::make_shared<net::Msg0870>();
    r->stageSize = 16;
    for (int i = 0; i < 16; ++i) r->firstStage.push_back(Entry(100 + i));
    // The tests pass eight ids: eight zeros mean the quarterfinal has not been reached, and a
    // leading 100 puts first-stage entry 0 into it.
    for (int64_t id : quarter) r->quarterFinal.push_back(Entry(id));
    return r;
}

}  // namespace

TEST(Module22Rules, BodiesConvertByTextOrByNumber) {
    EXPECT_EQ(Module22Body::T32(Value("150")), 150);
    EXPECT_EQ(Module22Body::T32(Value(int32_t(-4))), -4);
    EXPECT_EQ(Module22Body::T64(Value(int64_t(4000000000))), 4000000000);
    // N32 turns an empty value into 0, while T32 throws for the same value below, so the two
    // cannot be swapped where a body may be missing.
    EXPECT_EQ(Module22Body::N32(Value()), 0);
    EXPECT_EQ(Module22Body::N64(Value("12")), 12);
    EXPECT_EQ(Module22Body::N32(Value(int64_t(3))), 3);
    EXPECT_THROW(Module22Body::T32(Value()), std::invalid_argument);  // "null" is no number
    EXPECT_THROW(Module22Body::T32(Value("1x")), std::invalid_argument);
    EXPECT_THROW(Module22Body::T32(Value("")), std::invalid_argument);
    // Digits alone are not enough: 3000000000 is past the int32_t limit and gives out_of_range,
    // whereas text that is no number gives invalid_argument.
    EXPECT_THROW(Module22Body::T32(Value("3000000000")), std::out_of_range);
    EXPECT_THROW(Module22Body::N32(Value(int64_t(1) << 40)), std::out_of_range);
    // A boxed fractional number goes to the nearest whole one, a half to the even one.
    const std::pair<Value, int64_t> fractions[] = {
        {Value(2.4), 2}, {Value(2.5), 2}, {Value(3.5f), 4}, {Value(-1.6), -2}, {Value(5000000000.0), 5000000000}};
    for (const auto& [v, whole] : fractions) EXPECT_EQ(Module22Body::N64(v), whole) << v.TypeName();
    EXPECT_EQ(Module22Body::N32(Value(7.0f)), 7);
    EXPECT_THROW(Module22Body::N32(Value(5000000000.0)), std::out_of_range);
    // One past 2147483647, the largest int32_t, so this value sits right at the edge of the range
    // check.
    EXPECT_THROW(Module22Body::N32(Value(2147483648.0)), std::out_of_range);
    EXPECT_THROW(Module22Body::N64(Value(std::nan(""))), std::invalid_argument);
}

TEST_F(Module22Test, LevelsUpToAThousandKeepTheRemainder) {
    // 1000 still uses the short form with its remainder, 1000 % 1000 = 0; the two-part form starts
    // at 1001, and 25003 splits into 25003 / 1000 = 25 and 25003 % 1000 = 3.
    const std::pair<int32_t, std::string> cases[] = {
        {55, "55级"}, {999, "999级"}, {1000, "0级"}, {1001, "1转1级"}, {25003, "25转3级"}};
    for (const auto& [v, text] : cases) EXPECT_EQ(Module22FormatLevel(v), text) << v;
}

TEST(Module22Rules, TheBracketMarksItsFirstStage) {
    // No quarterfinal yet: every mark -1 (empty places 2).
    auto r = Bracket({0, 0, 0, 0, 0, 0, 0, 0});
    r->firstStage[6]->entryId = 0;
    Module22Bracket::MarkFirstStage(*r);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(r->firstStage[size_t(i)]->mark, i == 6 ? 2 : -1) << i;
    // With a quarterfinal: entries 4 and 5 both empty give 4 and 2.
    r = Bracket({100, 0, 0, 0, 0, 0, 0, 0});
    r->firstStage[4]->entryId = 0;
    r->firstStage[5]->entryId = 0;
    r->firstStage[2]->mark = 1;
    Module22Bracket::MarkFirstStage(*r);
    EXPECT_EQ(r->firstStage[4]->mark, 4);
    EXPECT_EQ(r->firstStage[5]->mark, 2);
    EXPECT_EQ(r->firstStage[2]->mark, 1);
    // The last two are never marked 4.
    r->firstStage[14]->entryId = r->firstStage[15]->entryId = 0;
    // A second pass over marks already set. 14 and 15 are the last pair of the 16, while the first
    // of an empty pair further up, such as 4, does get mark 4.
    Module22Bracket::MarkFirstStage(*r);
    EXPECT_EQ(r->firstStage[14]->mark, 2);
}

TEST(Module22Rules, ConnectorsAskForTheirStageAndEntriesMatchByNonZeroId) {
    const std::pair<float, int32_t> stages[] = {{-260, 16}, {262, 16}, {205, 8}, {-205, 8},
                                                {141, 4},   {-141, 4}, {0, 2},   {50, 0}};
    // Connectors lie in mirrored columns, so 205 and -205 both give 8, and 141 and -141 both give
    // 4. The centre gives 2, and a result of 0 means the x belongs to no stage.
    for (const auto& [x, stage] : stages) EXPECT_EQ(Module22Bracket::StageOfConnector(x), stage) << x;
    auto a = Entry(7), b = Entry(8), none = Entry(0);
    std::vector<const net::Msg1135*> list{none.get(), b.get(), a.get()};
    EXPECT_EQ(Module22Bracket::IndexOfEntry(a.get(), list), 2);
    // This entry is in the list at index 0, so a comparison of ids or pointers alone would answer
    // 0 here; an empty place must not match another empty place.
    EXPECT_EQ(Module22Bracket::IndexOfEntry(none.get(), list), -1);
    EXPECT_EQ(Module22Bracket::IndexOfEntry(nullptr, list), -1);
}

TEST(Module22Rules, TheSlotLineFollowsTheMark) {
    struct Case {
        int32_t mark;
        engine::Vector3 anchor;
        const char* sprite;
        int32_t depth;
        engine::Vector3 at;
    };
    const engine::Vector3 below(150, -15, 0), above(-150, 15, 0);
    // Marks 1 and 3 draw at depth 1, the others at 0. The shift from the anchor depends on both
    // mark and side: mark 4 moves y from -15 to -13 below but from 15 to 14 above, and mark 2
    // below does not move at all.
    const Case cases[] = {
        {3, below, n::kModule22SlotLineA, 1, {150, -14, 0}},  {3, above, n::kModule22SlotLineA, 1, {-150, 15, 0}},
        {1, below, n::kModule22SlotLineB, 1, {149, -15, 0}},  {4, below, n::kModule22SlotLineA, 0, {150, -13, 0}},
        {4, above, n::kModule22SlotLineA, 0, {-150, 14, 0}},  {2, below, n::kModule22SlotLineA, 0, {150, -15, 0}},
        {0, above, n::kModule22SlotLineB, 0, {-149, 14, 0}},  {-1, above, n::kModule22SlotLineB, 0, {-149, 15, 0}},
        {-1, below, n::kModule22SlotLineB, 0, {149, -15, 0}},
    };
    for (const Case& c : cases) {
        const auto line = Module22Bracket::LineFor(c.mark, c.anchor);
        EXPECT_STREQ(line.sprite, c.sprite) << c.mark;
        EXPECT_EQ(line.depth, c.depth) << c.mark;
        EXPECT_EQ(line.position, c.at) << c.mark << " at " << c.anchor.y;
    }
}

TEST(Module22Rules, BarsAndPercentagesOfTheStrip) {
    // The last argument caps the scale at 1: 300 of 120 is 2.5, cut to 1.0 with true and left at
    // 2.5 with false. A maximum of 0 gives 0, not an infinite scale.
    EXPECT_FLOAT_EQ(Module22SidesSlot::BarScale(30, 120, true), 0.25f);
    EXPECT_FLOAT_EQ(Module22SidesSlot::BarScale(300, 120, true), 1.0f);
    EXPECT_FLOAT_EQ(Module22SidesSlot::BarScale(300, 120, false), 2.5f);
    EXPECT_FLOAT_EQ(Module22SidesSlot::BarScale(30, 0, true), 0.0f);
    EXPECT_EQ(Module22SidesSlot::Percent(30, 120), "25%");
    EXPECT_EQ(Module22SidesSlot::Percent(30, 0), "0%");
}

TEST_F(Module22Test, TheFirstTabsCountdownStates) {
    auto own = std::make_shared<framework::LocalPlayerData>();
    // The own player's id, to be set against ownerId: 4 stands for another player's record and 9
    // for the own one.
    own->EntityId = 9;
    framework::DataManager::Instance().LocalPlayer = own;
    auto a = Add<Module22TabPanelA>();
    engine::test::Step(2);
    auto record = std::make_shared<net::Msg0794>();
    // r is the object the panel is given through record, so an edit here reaches the panel at the
    // next Show. With recordId still at its default the record counts as none.
    net::Msg0794& r = *record;
    // No record: the empty panel only, the shared values untouched.
    a->Show(record);
    EXPECT_TRUE(a->emptyPanel->activeSelf());
    EXPECT_FALSE(a->recordPanel->activeSelf());
    EXPECT_FALSE(Module22Data::Name);
    // -1: no countdown, the label shown.
    r.recordId = 3;
    r.ownerId = 4;
    r.remainingSeconds = -1;
    a->Show(record);
    EXPECT_TRUE(a->countdownLabel->gameObject()->activeSelf());
    EXPECT_FALSE(a->IsInvoking());
    EXPECT_FALSE(Module22Data::Flag1);
    EXPECT_FALSE(a->secondButton->gameObject()->activeSelf());
    EXPECT_EQ(a->MainButtonSprite(), n::kModule22MainButtonSprite);
    EXPECT_FALSE(a->mainButton->IsEnabled());  // nothing remains
    // 0: the label hidden, the third look, enabled.
    r.remainingSeconds = 0;
    r.ownerId = 9;
    a->Show(record);
    EXPECT_FALSE(a->countdownLabel->gameObject()->activeSelf());
    EXPECT_EQ(a->MainButtonSprite(), n::kModule22MainButtonSpriteC);
    EXPECT_TRUE(a->mainButton->IsEnabled());
    EXPECT_TRUE(Module22Data::Flag1);
    // Another player's record: the empty slot offers nothing to add.
    r.ownerId = 4;
    a->Show(record);
    engine::test::Step(2);
    EXPECT_FALSE(a->slots[0]->addSprite->gameObject()->activeSelf());
}

TEST_F(Module22Test, TheCountPanelShowsItsLinesAndLeavesWithTheMap) {
    // Without a panel a record is dropped.
    EXPECT_FALSE(Module22CountPanel::Instance);
    // Set before the panel is made, because a panel built without the flag starts no tick and the
    // countdown below would not move.
    Module22Data::Flag2 = true;
    support::NotificationRecorder chat({names::kChatSetModeNote});
    auto panel = Add<Module22CountPanel>();
    ASSERT_TRUE(Module22CountPanel::Instance);
    auto r = std::make_shared<net::Msg0868>();
    // Three of three shows the notice line and hides the time line; once countA drops to 1 the
    // notice goes and the ticks fill the time line.
    r->countA = 3;
    r->countB = 3;
    r->seconds = 65;
    panel->Show(r);
    EXPECT_TRUE(panel->noticeLine->gameObject()->activeSelf());
    EXPECT_FALSE(panel->timeLine->gameObject()->activeSelf());
    EXPECT_EQ(panel->line2->GetText(), "存活3/3");
    r->countA = 1;
    panel->Show(r);
    EXPECT_FALSE(panel->noticeLine->gameObject()->activeSelf());
    // This panel writes the time first and counts down afterwards: 65 seconds read 01:05 at the
    // first tick and 01:04 at the second.
    Seconds(1.05);
    EXPECT_EQ(panel->timeLine->GetText(), "剩余：01:05");
    EXPECT_TRUE(panel->iconButton->gameObject()->activeSelf());
    Seconds(1);
    EXPECT_EQ(panel->timeLine->GetText(), "剩余：01:04");
    // 70102 takes the icon button away but keeps the panel, and nothing is sent to the chat; 1001
    // lies outside the panel's maps and ends it.
    SetMap(70102);
    Seconds(1);
    EXPECT_FALSE(panel->iconButton->gameObject()->activeSelf());
    EXPECT_TRUE(chat.entries.empty());
    SetMap(1001);
    Seconds(1);
    engine::test::Step();
    EXPECT_FALSE(panel);
    EXPECT_FALSE(Module22CountPanel::Instance);
    ASSERT_EQ(chat.entries.size(), 1u) << "leaving the band sets the chat's mode";
    EXPECT_EQ(chat.entries[0].body.As<int32_t>(), 0);
}

TEST_F(Module22Test, WithoutTheFlagTheCountPanelRunsNoTick) {
    // Module22Data was reset in SetUp, so Flag2 is off when the panel is built, and that decides
    // whether the timer starts.
    auto panel = Add<Module22CountPanel>();
    EXPECT_FALSE(panel->IsInvoking());
    EXPECT_FALSE(panel->line3->gameObject()->activeSelf());
}

TEST_F(Module22Test, TheSecondCountPanelCountsInTheStoredRecord) {
    SetMap(70202);
    auto r = std::make_shared<net::Msg0869>();
    // The number picks the text: 0 leaves the line empty, 2 gives 已占领, and a lineB of 1 would fill
    // the pattern as 乙1.
    r->lineA = 0;
    r->lineB = 2;
    r->seconds = 61;
    r->timeKind = 1;
    // Add is not used here because its step would build the panel before Show could be called.
    auto panel = ui::UIFactory::AddChildComponent<Module22CountPanelB>(root_->gameObject(), 0, 0, 0);
    panel->Show(r);  // before the build: only stored
    engine::test::Step();
    EXPECT_EQ(panel->line1->GetText(), "");
    EXPECT_EQ(panel->line2->GetText(), "已占领");
    Seconds(1.05);
    // This panel counts first and writes afterwards, so 61 seconds read 01:00 after one tick.
    // timeKind 1 picks the text 开始：and 2 picks 结束：.
    EXPECT_EQ(panel->timeLine->GetText(), "开始：01:00");
    EXPECT_FALSE(panel->iconButton->gameObject()->activeSelf());
    // The panel holds the same record, so these edits take effect at the next tick without a new
    // Show. The first tick goes from 1 to 0 and writes 00:00; the second goes to -1 and leaves the
    // text as it is.
    r->seconds = 1;
    r->timeKind = 2;
    Seconds(1);
    Seconds(1);
    EXPECT_EQ(panel->timeLine->GetText(), "结束：00:00");
    EXPECT_EQ(r->seconds, -1);
}

// The main screen's map panels make both count panels by the class names
// they were registered under; a record that comes between the making and
// the build is kept and shown by it.
TEST_F(Module22Test, TheMapPanelsMakeTheCountPanelsAndARecordBeforeTheBuildIsShown) {
    using P = Module82MapPanels;
    auto holder = ui::UIFactory::AddChildAt(root_->gameObject(), 0, -70, 0);
    ASSERT_TRUE(holder->AddComponent(P::kRows[P::Module22PanelA].className));
    ASSERT_TRUE(Module22CountPanel::Instance) << "the panel is current from its making on";
    auto r = std::make_shared<net::Msg0868>();
    r->countA = 2;
    r->countB = 3;
    Module22CountPanel::Instance->Show(r);
    engine::test::Step();
    EXPECT_EQ(Module22CountPanel::Instance->line2->GetText(), "存活2/3");
    auto icon = Module22CountPanel::Instance->iconButton;
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->gameObject()->name(), n::kModule22IconName);
    EXPECT_EQ(icon->text, framework::TextTable::GetText(n::kModule22IconText));
    EXPECT_EQ(icon->mode, 5);

    SetMap(70201);
    auto second = ui::UIFactory::AddChildAt(root_->gameObject(), 0, -70, 0);
    ASSERT_TRUE(second->AddComponent(P::kRows[P::Module22PanelB].className));
    ASSERT_TRUE(Module22CountPanelB::Instance);
    auto b = std::make_shared<net::Msg0869>();
    b->lineB = 1;
    Module22CountPanelB::Instance->Show(b);
    engine::test::Step();
    EXPECT_EQ(Module22CountPanelB::Instance->line2->GetText(), "乙1");
}

namespace {
// A record as the connection hands it to the hub, with its result code.
void Deliver(net::MessageBase& m, int32_t code) {
    // Packs the message into a real packet, so the receiver's own decoding runs too. The receivers
    // are called inside Broadcast, and the tests read the results right after it without an engine
    // step.
    const int32_t id = framework::MessageIdOf(m);
    framework::NetPacket packet;
    framework::NetPacket::HeaderBytes header{};
    // Header bytes 0 to 3 hold the id and bytes 4 to 7 the code, lowest byte first. The cast to
    // uint32_t makes the shifts work on plain bits: -3 is 0xFFFFFFFD and goes out as FD FF FF FF.
    for (int i = 0; i < 4; ++i) header[size_t(i)] = uint8_t(uint32_t(id) >> (8 * i));
    for (int i = 0; i < 4; ++i) header[size_t(4 + i)] = uint8_t(uint32_t(code) >> (8 * i));
    packet.SetHeader(header);
    packet.SetPayload(framework::MessageEncoder::Serialize(m));
    framework::MessageHub::Broadcast(id, engine::Value(framework::SharePacket(std::move(packet))));
}
}  // namespace

// A pushed invitation joins the pending requests as a kind-2 request and
// shows the entry row's request entry carrying it, whatever its result code;
// a reply with an error code changes nothing.
TEST_F(Module22Test, APushedInvitationReachesTheEntryRowWhateverItsCode) {
    framework::AppFacade::Reset();
    Module97Helper::PendingRequests.clear();
    Module22Proxy proxy;
    // Got0878 is recorded too, so that the dropped reply at the end can be proved by the count
    // staying at 2.
    support::NotificationRecorder recorder({EntryBarNote::kAddName, Module22Note::Got0878.Name()});
    net::Msg0828 invite;
    invite.requestId = 101;
    invite.requesterName = "柳如烟";
    for (int32_t code : {0, -3}) Deliver(invite, code);
    ASSERT_EQ(recorder.entries.size(), 2u);
    const auto* entry = recorder.Last<Module82Entry>(EntryBarNote::kAddName);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->name, n::kModule97PartyEntryKind);
    EXPECT_FALSE(entry->removeOnTap);
    const auto* carried = entry->payload.TryAs<std::shared_ptr<net::Msg0828>>();
    ASSERT_TRUE(carried && *carried);
    EXPECT_EQ((*carried)->requesterName, "柳如烟");
    ASSERT_EQ(Module97Helper::PendingRequests.size(), 2u);
    EXPECT_EQ(Module97Helper::PendingRequests[0].size(), 2u) << "the kind and the invitation it stands for";
    EXPECT_EQ(Module97Helper::PendingRequests[0].at(n::kModule22KindKey).As<int32_t>(), 2);
    const auto* queued =
        Module97Helper::PendingRequests[0].at(n::kModule97RequestRecordKey).TryAs<std::shared_ptr<net::Msg0828>>();
    ASSERT_TRUE(queued && *queued);
    EXPECT_EQ((*queued)->requesterName, "柳如烟");
    net::Msg0878 page;
    Deliver(page, -3);
    EXPECT_EQ(recorder.entries.size(), 2u) << "a reply with an error code is dropped";
    Module97Helper::PendingRequests.clear();
    framework::MessageHub::Clear();
}

// The text entry's checked text goes to the command's request name.
TEST(Module22Rules, TheTextEntrySendsTheCommandsMottoRequest) {
    EXPECT_STREQ(Module22TextEntry::Send0827.Name(), Module22Request::Send0827);
}

TEST_F(Module22Test, TheStripCountsDownAndLeavesWithTheMap) {
    SetMap(70202);
    auto r = std::make_shared<net::Msg0866>();
    // Two of the side's three slots are filled, so slots 0 and 1 show and slot 2 stays hidden.
    // Values of 30 out of 120 give the 25% read below.
    for (int i = 0; i < 2; ++i) {
        auto e = std::make_unique<net::Msg1134>();
        e->entityId = 50 + i;
        e->name = "甲";
        e->valueA = 30;
        e->maxA = 120;
        r->firstSide.push_back(std::move(e));
    }
    r->seconds = 12;
    // The main screen whose tab panel goes and whose target frame moves away.
    uikit::InstallInputServices();
    ui::UIRoots::SetUIRoot(root_->gameObject());
    engine::Handle<engine::GameObject> anchors[6];
    for (auto& a : anchors) a = engine::GameObject::Create("Anchor");
    ui::HudScreenAnchors::Place(anchors[0].get(), anchors[1].get(), anchors[2].get(), anchors[3].get(),
                                anchors[4].get(), anchors[5].get());
    RegisterModule82();
    Module82Controller& hud = Module82Controller::Create();
    ASSERT_TRUE(hud.ui && hud.targetFrame);
    // A position other than the origin, so that the move away to x -960 and the return when the
    // strip goes can both be seen.
    hud.targetFrame->SetCoordinates(40, -20, 0);
    Module22SidesView::ShowPushed(r);
    auto view = Module22SidesView::Instance;
    ASSERT_TRUE(view);
    engine::test::Step(2);
    EXPECT_FALSE(hud.ui->gameObject()->activeSelf());
    EXPECT_EQ(hud.targetFrame->transform()->localPosition(), engine::Vector3(-960, 0, 0));
    // Slots 0 to 2 belong to the first side and 3 to 5 to the second, which is empty in this
    // record.
    ASSERT_EQ(view->slots.size(), 6u);
    EXPECT_TRUE(view->slots[1]->gameObject()->activeSelf());
    EXPECT_FALSE(view->slots[2]->gameObject()->activeSelf());
    for (size_t k = 3; k < 6; ++k) EXPECT_FALSE(view->slots[k]->gameObject()->activeSelf()) << k;
    EXPECT_EQ(view->slots[0]->percentLabelA->GetText(), "25%");
    Seconds(1.05);
    const std::string prefix = n::kModule22DigitPrefix;
    // The strip writes its digits before it counts: one tick shows 12 while the record already
    // stands at 11.
    EXPECT_EQ(Module22AtlasSpriteName(*view->tensDigit), prefix + "1");
    EXPECT_EQ(Module22AtlasSpriteName(*view->onesDigit), prefix + "2");
    EXPECT_EQ(view->onesDigit->GetSpritePath(), SidesSpritePath(prefix + "2"));
    EXPECT_EQ(r->seconds, 11);
    // A second record reuses the view.
    auto next = std::make_shared<net::Msg0866>();
    // With one entry instead of two, slot 1 has to be hidden again; the view is kept, so leftovers
    // of the first record would show.
    next->firstSide.push_back(std::make_unique<net::Msg1134>());
    next->seconds = 0;
    Module22SidesView::ShowPushed(next);
    EXPECT_EQ(Module22SidesView::Instance.get(), view.get());
    EXPECT_FALSE(view->slots[1]->gameObject()->activeSelf());
    Seconds(1);
    EXPECT_FALSE(view->tensDigit->gameObject()->activeSelf());
    // A running hit count is up while the strip is.
    scene::HitComboCounter& combo = scene::HitComboCounter::Instance();
    // Two hits bring the counter's display up, so that its end together with the strip can be
    // checked after the map change.
    combo.CountHit();
    combo.CountHit();
    engine::test::Step();
    ASSERT_EQ(combo.Count(), 2);
    ASSERT_TRUE(combo.Root()->activeSelf());
    // The next tick finds a map outside the strip's and removes the view; that is also what stops
    // the hit count and gives the tab panel and target frame back.
    SetMap(1001);
    Seconds(1);
    engine::test::Step();
    EXPECT_FALSE(view);
    EXPECT_FALSE(Module22SidesView::Instance);
    EXPECT_EQ(combo.Count(), 0) << "the hit count stops with the strip";
    EXPECT_FALSE(combo.Root()->activeSelf());
    // A count of 0 would not reveal a counter still running, so the tick number is compared across
    // three more steps.
    const int32_t ticks = combo.Ticks();
    engine::test::Step(3);
    EXPECT_EQ(combo.Ticks(), ticks) << "and no longer ticks";
    scene::HitComboCounter::ResetInstance();
    EXPECT_TRUE(hud.ui->gameObject()->activeSelf());
    EXPECT_EQ(hud.targetFrame->transform()->localPosition(), engine::Vector3(40, -20, 0));
    Module82Controller::Destroy();
    // The controller's globals measured the screen: the next windows start at scale 1.
    framework::SceneContext::ContentScale = framework::SceneContext::DesignScale = 1;
    ui::UIRoots::Reset();
}

// A player the registry holds without loading a model.
struct QuietPlayer : scene::PlayerEntity {
    void Load() override {}
};

TEST_F(Module22Test, ASlotShowsItsPlayersLiveBarsAndARedSlotWalksToThatPlayer) {
    SetMap(70202);
    auto data = std::make_shared<framework::PlayerData>();
    data->EntityId = 60;
    auto player = std::make_shared<QuietPlayer>();
    player->Init(data);
    ui::EntityRegistry::Add(player);
    // 90 of 120 gives 75%, which differs from the record's 30 of 120, so the label tells which
    // source is being read.
    player->Values().hp = 90;
    player->Values().maxHp = 120;
    // The second bar's value as the player's attribute changes leave it.
    player->Values().secondStat = 2;
    // The player's record keeps values of its own; the bars do not read them.
    data->Field15 = 1;
    // Were these read instead, the second bar would show 1 of 4 or 1 of 10, so 25% or 10% and not
    // the expected 20%.
    data->Field17 = 4;
    auto r = std::make_shared<net::Msg0866>();
    r->firstSide.push_back(std::make_unique<net::Msg1134>());
    auto e = std::make_unique<net::Msg1134>();
    // The id ties this strip entry to the player in the registry, which is how the live values are
    // found.
    e->entityId = 60;
    e->valueA = 30;
    e->maxA = 120;
    e->valueB = 5;
    e->maxB = 10;
    r->secondSide.push_back(std::move(e));
    r->seconds = -1;
    Module22SidesView::ShowPushed(r);
    auto view = Module22SidesView::Instance;
    ASSERT_TRUE(view);
    engine::test::Step(2);
    ASSERT_EQ(view->slots.size(), 6u);
    auto slot = view->slots[3];
    EXPECT_EQ(slot->percentLabelA->GetText(), "25%") << "first the record's values";
    EXPECT_EQ(slot->percentLabelB->GetText(), "50%");
    Seconds(1.05);
    EXPECT_EQ(slot->percentLabelA->GetText(), "75%") << "then the live player's";
    EXPECT_EQ(slot->percentLabelB->GetText(), "20%") << "the live second value against the record's maximum";
    EXPECT_FLOAT_EQ(slot->barB->transform()->localScale().x, 0.2f);
    // An attribute change of the second value shows at the next tick.
    net::Msg1022 change;
    // Kind 2 changes the second value: 7 against the record's maximum of 10 gives 70%.
    change.changeKind = 2;
    change.newValue = 7;
    player->ApplyAttributeChange(change);
    Seconds(1);
    EXPECT_EQ(slot->percentLabelB->GetText(), "70%");
    EXPECT_FLOAT_EQ(slot->barB->transform()->localScale().x, 0.7f);

    scene::LocalPlayer& own = scene::LocalPlayer::Create();
    own.EnsureRoot();
    // Slot 0 is on the first side, where a click sets no target; it is clicked first, while no
    // target has been set yet.
    view->slots[0]->OnClick(nullptr);
    EXPECT_FALSE(own.TargetEntity()) << "a green slot does nothing";
    slot->OnClick(nullptr);
    EXPECT_EQ(scene::TargetSelection::selectedId, 60);
    EXPECT_EQ(own.TargetEntity().get(), player.get()) << "a red slot sends the own character to the player";
    scene::TargetSelection::Reset();
    scene::LocalPlayer::ResetInstance();
    ui::EntityRegistry::ResetForTests();
}

TEST_F(Module22Test, EachProxyStartsWithCleanSharedValues) {
    // Set to non-default values first, otherwise the checks would pass even if making the proxy
    // reset nothing.
    Module22Data::Flag1 = Module22Data::Flag2 = true;
    Module22Data::Name = "x";
    Module22Data::State = 2;
    Module22Data::LastResult = std::make_shared<net::Msg0867>();
    framework::AppFacade::Reset();
    Module22Proxy proxy;
    EXPECT_FALSE(Module22Data::Flag1 || Module22Data::Flag2 || Module22Data::Name || Module22Data::LastResult);
    EXPECT_EQ(Module22Data::State, 0);
    framework::MessageHub::Clear();
}

namespace {

// Turns away one exact text and lets the rest through, so the other refusals below come from the
// window itself.
struct RefuseWord final : ITextEntryFilter {
    bool Refuses(const std::string& text) const override { return text == "坏人"; }
};

TEST_F(Module22Test, TheNameWindowTakesLettersDigitsAndIdeographsAndSendsTheCheckedNameWithThePortrait) {
    auto window = ui::ComponentRegistry::Instance().Get(n::kModule22WindowAName, true);
    ASSERT_NE(window, nullptr);
    window->Open(0);
    engine::test::Step(3);
    auto* w = dynamic_cast<Module22WindowA*>(window);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->validatorInstalled) << "the check is on once the field is built";
    // A refused character comes back as 0. 0x4E00 and 0x9FA5 are kept and 0x9FA6 is not, which
    // fixes the upper edge of the ideograph range.
    for (auto [c, kept] : {std::pair{u'-', false},
                           {u' ', false},
                           {u'a', true},
                           {u'Z', true},
                           {u'7', true},
                           {char16_t(0x9FA5), true},
                           {char16_t(0x9FA6), false},
                           {char16_t(0x4E00), true}})
        EXPECT_EQ(w->nameInput->input->onValidate(u"", 0, c), kept ? c : 0) << int(c);

    RefuseWord filter;
    // The window finds the filter through this service slot. The filter is declared first and so
    // outlives the slot that points to it.
    engine::ScopedService<ITextEntryFilter> slot(&filter);
    support::NotificationRecorder recorder({Module22Request::Send0795});
    auto portrait = [&](int i) {
        engine::Transform* parent = w->contentRoot->transform();
        for (int k = 0; k < parent->childCount(); ++k)
            if (parent->GetChild(k)->gameObject()->name() == n::kModule22PortraitPrefix + std::to_string(i))
                return parent->GetChild(k)->gameObject();
        return static_cast<engine::GameObject*>(nullptr);
    };
    w->nameInput->SetText("云天");
    w->OnSubmit(nullptr);
    ASSERT_EQ(recorder.entries.size(), 1u);
    EXPECT_EQ(*recorder.Last<std::vector<std::string>>(Module22Request::Send0795),
              (std::vector<std::string>{"0", "云天"}))
        << "no portrait chosen: the empty portrait's number goes out";
    recorder.entries.clear();
    ASSERT_NE(portrait(3), nullptr);
    w->OnPortraitClick(portrait(3));
    EXPECT_EQ(Module22AtlasSpriteName(*w->preview), n::kModule22PortraitPrefix + std::string("3"));
    EXPECT_EQ(w->selectFrame->transform()->parent(), portrait(3)->transform());
    // The field's text as shown (typed characters already passed the check).
    for (const char* refused : {"   ", "坏人", "a*b"}) {
        // Each text fails for a different reason: nothing but spaces, the word the filter refuses,
        // and a character outside the allowed set.
        w->nameInput->label->SetText(refused);
        w->OnSubmit(nullptr);
        EXPECT_TRUE(recorder.entries.empty()) << refused;
    }
    w->nameInput->label->SetText("云 天");
    w->OnSubmit(nullptr);
    ASSERT_EQ(recorder.entries.size(), 1u);
    const auto* sent = recorder.Last<std::vector<std::string>>(Module22Request::Send0795);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(*sent, (std::vector<std::string>{"3", "云 天"})) << "checked without its gaps, sent as typed";
}

}  // namespace

TEST(Module22Rules, ASlotsModelIsBuiltFromThePlayersRecord) {
    net::Msg0327 p;
    p.playerId = 12;
    p.playerClass = 2;
    p.modelNumber = 5;
    p.lookA = 7;
    p.lookB = 8;
    p.lookC = 31;
    p.lookD = 47;
    p.effectLevel = 6;
    p.lookRecord = std::make_unique<net::Msg1029>();
    p.lookRecord->second = 4;
    p.lookE = 9;
    p.lookItemA2 = 3000101;
    p.lookItemB11 = 3000404;
    auto d = Module22SlotView::PlayerDataOf(p);
    // The class and the model number are joined as text: 2 and 5 give 25.
    EXPECT_EQ(d->ModelName, std::optional<std::string>("25"));
    EXPECT_EQ(d->Field6, 2);
    EXPECT_FALSE(d->InScene);
    EXPECT_EQ(d->Kind, framework::EntityKind::Kind259);
    EXPECT_EQ(d->ExtraText, std::optional<std::string>(""));
    // The fourth look value is taken in tens, from 1.
    const std::vector<int32_t> values{d->Field31, d->Field32, d->Field40, d->Field41Step, d->Field42};
    // lookD 47 gives the step 47 / 10 + 1 = 5 in whole numbers; the other values pass through
    // unchanged.
    EXPECT_EQ(values, (std::vector<int32_t>{7, 8, 31, 5, 6}));
    const scene::PlayerLook* look = scene::FindLook(*d);
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->bodyClass, 2);
    EXPECT_EQ(look->piece, std::optional<int32_t>(4));
    EXPECT_EQ(look->trailId, 9);
    // Equipment: field 20 is the first table's outfit, 17 the second's held
    // item; fields left at 0 add nothing.
    ASSERT_EQ(d->ItemsA.size(), 1u);
    ASSERT_EQ(d->ItemsB.size(), 1u);
    // lookItemA2 and lookItemB11 land in different tables, each under its slot's key, and the item
    // number is kept as text.
    EXPECT_EQ(d->ItemsA.at(scene::PlayerLook::kOutfitSlot)->IdText, "3000101");
    EXPECT_EQ(d->ItemsB.at(scene::PlayerLook::kHeldSlot)->IdText, "3000404");
    p.lookRecord.reset();
    // Without a lookRecord the piece is empty, not 0. The built data is a temporary that lasts to
    // the end of this statement, long enough for the look inside it to be read.
    EXPECT_FALSE(scene::FindLook(*Module22SlotView::PlayerDataOf(p))->piece);
    EXPECT_EQ(Module22SlotView::ModelPosition(2).y, 104);
    EXPECT_EQ(Module22SlotView::ModelPosition(3).y, 90);
}

TEST_F(Module22Test, AnArrivingRecordDressesOnlyItsSlotAndAnEmptiedSlotDropsTheModel) {
    auto a = Add<Module22TabPanelA>();
    engine::test::Step(2);
    auto record = std::make_shared<net::Msg0794>();
    record->recordId = 3;
    record->remainingSeconds = -1;
    // The members take the slots in order: 11 goes to slot 0 and 12 to slot 1.
    for (int64_t id : {11, 12}) {
        auto m = std::make_unique<net::Msg1059>();
        m->entityId = id;
        m->name = "p" + std::to_string(id);
        record->members.push_back(std::move(m));
    }
    support::NotificationRecorder queries({n::kModule22QueryPlayer});
    a->Show(record);
    engine::test::Step(2);
    // Each new player is asked for once.
    EXPECT_EQ(queries.entries.size(), 2u);
    a->Show(record);
    EXPECT_EQ(queries.entries.size(), 2u);
    auto other = std::make_shared<net::Msg0327>();
    other->playerId = 99;
    // 99 sits in no slot, so its record must not put a model anywhere.
    a->ShowRecord(other);
    for (auto& slot : a->slots) EXPECT_FALSE(slot->modelRoot);
    auto second = std::make_shared<net::Msg0327>();
    second->playerId = 12;
    second->playerClass = 4;
    // The record is matched by playerId: 12 is slot 1's member, and slot 0, still waiting for 11,
    // stays without a model.
    a->ShowRecord(second);
    EXPECT_FALSE(a->slots[0]->preview);
    ASSERT_TRUE(a->slots[1]->preview);
    EXPECT_TRUE(a->slots[1]->modelRoot);
    EXPECT_EQ(a->slots[1]->preview->position.y, 90);
    EXPECT_EQ(a->slots[1]->preview->scale, 1.2f);
    a->SetModelsVisible(false);
    EXPECT_FALSE(a->slots[1]->modelRoot->activeSelf());
    // One member left: the second slot is emptied and its model goes.
    record->members.pop_back();
    a->Show(record);
    EXPECT_FALSE(a->slots[1]->preview);
    EXPECT_FALSE(a->slots[1]->modelRoot);
}
