// Module93 against the development game server: the skill-list request is
// a command request whose reply fills the skill data; set-slot, swap-slots
// and upgrade go out byte for byte with the wire's one-based slots; the
// level reply moves the points; a failed list changes nothing.
#include <memory>
#include <vector>

#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Service.h"
#include "features/module78/Module78Data.h"
#include "features/module93/Module93.h"
#include "features/module93/Module93Data.h"
#include "features/module93/Module93Names.h"
#include "features/module93/Module93NewSkillPopup.h"
#include "features/module93/Module93SlotView.h"
#include "features/module93/Module93Window.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "net/messages/Msg0156.h"
#include "net/messages/Msg0391.h"
#include "net/messages/Msg0664.h"
#include "scene/combat/CombatNames.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Runs each test with Module93's static data and skill table freshly reset, and with its proxy
// registered, so nothing carries over from one backend's run to the next.
class Module93OnTheServer : public features::test::ModuleWindowTest {
protected:
    // The resets come first so that the registration and the test table start from empty state.
    // The table lists nine skills for kind 0, one more than a page holds. Only 1001 has the
    // effect, upgrade and point values that the detail panel needs, and 1006 to 1009 have no row
    // of their own.
    void Register() override {
        Module93Data::ResetForTests();
        Module93Table::ResetForTests();
        RegisterModule93();
        framework::ConfigTables::Instance().SetTableForTests(scene::combat_names::kSkillTable,
                                                             framework::Json::Deserialize(R"({
            "kind0": {"skills": ["1001", "1002", "1003", "1004", "1005", "1006", "1007", "1008", "1009"]},
            "1001": {"name": "烈火", "format": "造成{0}点伤害，持续{1}秒", "min_level": 0,
                     "level_effect": {"2": {"value": 120.5, "count": 3}, "3": {"value": 150, "count": 4}},
                     "upgrade_level": {"3": 1250}, "need_points": {"3": 5}},
            "1002": {"name": "寒冰"}, "1003": {"name": "疾风"}, "1004": {"name": "落雷"},
            "1005": {"name": "护盾", "need_level": 30}})"));
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module93Proxy>()); }
    // The proxy is removed before the data it fills is reset. The new-skill popup keeps static
    // state too, so it is reset along with the data.
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module93Proxy::NAME);
        Module93NewSkillPopup::ResetForTests();
        Module93Data::ResetForTests();
        Module93Table::ResetForTests();
    }
};

}  // namespace

TEST_P(Module93OnTheServer, TheSkillRequestsGoOutAndTheRepliesFillTheData) {
    // The script answers the list request with two skills, the bar slots and 12 points, then
    // checks the fields of the three later messages. The upgrade is also answered, with level 4
    // and 7 points left.
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message kModule93SkillsCommand\n"
                                 "  reply Msg0153 0 skills=[{\"1\":1001,\"2\":3},{\"1\":1002,\"2\":1}] "
                                 "slots=[0,1002,0,0,0] points=12\n"
                                 "on message 156\n  expect Msg0156 kind=1 slot=3 skillId=1001\n"
                                 "on message 391\n  expect Msg0391 first=2 second=4\n"
                                 "on message 664\n  expect Msg0664 skillId=1001\n"
                                 "  reply Msg0665 0 skillId=1001 level=4 points=7\n");
    Connect(server);
    // The recorder exists before the request is sent, so a quick reply cannot be missed.
    support::NotificationRecorder recorder(
        {Module93Note::SkillListUpdated.Name(), Module93Note::SkillLevelChanged.Name()});
    framework::Send(AppFacade::Instance(), Module93Note::RequestSkills);
    auto request = server.WaitForFrame(n::kModule93SkillsCommand, [&] { Pump(); });
    ASSERT_TRUE(request) << "no skill-list request";
    // An empty payload shows that the list request carries nothing beyond its command id.
    EXPECT_EQ(request->payloadHex, "");
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); })) << "no skill list";
    EXPECT_EQ(Module93Data::Points, 12);
    EXPECT_EQ(*Module93Data::Slots, (std::vector<int32_t>{0, 1002, 0, 0, 0}));
    ASSERT_TRUE(Module93Data::Skills.contains(1001));
    EXPECT_EQ(Module93Data::Skills[1001].Level, 3);
    EXPECT_EQ(Module93Data::Skills[1002].Level, 1);

    // Dropping skill 1001 on bar slot 2, then swapping slots 1 and 3.
    Module93Data::SetSlot(2, 1001);
    // The slot is 3 here although the data call used 2, because the wire counts slots from one. An
    // expected message built by hand and compared as hex catches a shift in either direction.
    net::Msg0156 set;
    set.kind = 1;
    set.slot = 3;
    set.skillId = 1001;
    auto setFrame = server.WaitForFrame(156, [&] { Pump(); });
    ASSERT_TRUE(setFrame);
    EXPECT_EQ(setFrame->payloadHex, features::test::HexOf(set));
    Module93Data::SwapSlots(1, 3);
    // The same shift applies to both ends of a swap: slots 1 and 3 travel as 2 and 4.
    net::Msg0391 swap;
    swap.first = 2;
    swap.second = 4;
    auto swapFrame = server.WaitForFrame(391, [&] { Pump(); });
    ASSERT_TRUE(swapFrame);
    EXPECT_EQ(swapFrame->payloadHex, features::test::HexOf(swap));

    framework::Send(AppFacade::Instance(), Module93Note::Upgrade, 1001);
    net::Msg0664 upgrade;
    upgrade.skillId = 1001;
    auto upgradeFrame = server.WaitForFrame(664, [&] { Pump(); });
    ASSERT_TRUE(upgradeFrame);
    EXPECT_EQ(upgradeFrame->payloadHex, features::test::HexOf(upgrade));
    // Seeing the request leave is not enough. The points and the level change only when the reply
    // is handled, so the test waits for the level notification before reading them.
    ASSERT_TRUE(RunUntil([&] { return recorder.Last<int32_t>(Module93Note::SkillLevelChanged.Name()); }));
    EXPECT_EQ(*recorder.Last<int32_t>(Module93Note::SkillLevelChanged.Name()), 1001);
    // Both values are taken from the reply: points go from 12 to 7 and the level from 3 to 4.
    EXPECT_EQ(Module93Data::Points, 7);
    EXPECT_EQ(Module93Data::Skills[1001].Level, 4);
    // The server decoded the three messages by field name, which backs up the byte comparisons
    // above. The results are listed in the order the messages were sent.
    EXPECT_EQ(server.ExpectResults(),
              (std::vector<std::string>{"expect Msg0156 ok", "expect Msg0391 ok", "expect Msg0664 ok"}));
}

TEST_P(Module93OnTheServer, AFailedSkillListChangesNothing) {
    // The failed list carries skills, slots and points on purpose, so applying any of them would
    // show. The successful slot list sent after it gives the test something to wait for: once that
    // one has arrived, the failed one has already been handled.
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message kModule93SkillsCommand\n"
                                 "  reply Msg0153 -5 skills=[{\"1\":1001,\"2\":3}] slots=[0,1001] points=40\n"
                                 "  reply Msg0155 0 slots=[0,0,1001,0,0]\n");
    Connect(server);
    support::NotificationRecorder recorder({Module93Note::SkillListUpdated.Name(), Module93Note::SlotsUpdated.Name()});
    // A starting value that is neither the default of a fresh reset nor the 40 in the failed reply
    // shows that the points were left alone.
    Module93Data::Points = 3;
    framework::Send(AppFacade::Instance(), Module93Note::RequestSkills);
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); })) << "no slot list";
    // Only the slot list may be announced. A skill-list notification here would mean the failed
    // reply was treated as a success.
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{Module93Note::SlotsUpdated.Name()}));
    EXPECT_EQ(Module93Data::Points, 3);
    EXPECT_TRUE(Module93Data::Skills.empty());
    EXPECT_EQ(*Module93Data::Slots, (std::vector<int32_t>{0, 0, 1001, 0, 0}));
}

TEST_P(Module93OnTheServer, TheWindowListsTheSkillsAndADropOnTheBarGoesOut) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message kModule93SkillsCommand\n"
                                 "  reply Msg0153 0 skills=[{\"1\":1001,\"2\":3},{\"1\":1002,\"2\":1}] "
                                 "slots=[0,1002,0,0,0] points=12\n"
                                 "on message 156\n  expect Msg0156 kind=1 slot=3 skillId=1001\n");
    // The main screen's hooks write levels in the character module's form.
    struct LevelWording final : IModule93Hooks {
        // Only this hook is replaced. The required level checked further down must match this
        // wording.
        std::string FormatLevel(int32_t level) override { return Module78Helper::FormatThousands(level); }
    } wording;
    // The hooks object is declared before its registration, so it is destroyed after it and the
    // service never points at a dead object.
    engine::ScopedService<IModule93Hooks> hooks(&wording);
    Connect(server);
    Module93Window* window = OpenWindow<Module93Window>(Module93Window::kRegistryName);
    ASSERT_NE(window, nullptr);
    // The test sends no request itself here; opening the window has to do it.
    ASSERT_TRUE(server.WaitForFrame(n::kModule93SkillsCommand, [&] { Pump(); })) << "the window asks for the list";
    ASSERT_TRUE(RunUntil([&] { return Module93Data::HasSkills(); }));
    // The data is there as soon as the reply is handled, but the window still needs some updates
    // before its cells and labels can be read.
    Pump(10);
    EXPECT_EQ(window->PageCount, 2) << "nine skills, eight a page";
    ASSERT_EQ(window->Cells.size(), 9u);
    // Skill 1009 is the ninth in the list and therefore the first cell of the second page.
    EXPECT_EQ(window->Cells[1009]->transform()->localPosition(), engine::Vector3(-270, 373, 0));
    EXPECT_EQ(Module93Window::SelectedSkillId, 1001) << "the first listed skill";
    // Bar cell 0 shows data slot 1, because slot 0 is not drawn on the bar. Bar cell 1 is
    // therefore data slot 2, and slot 3 on the wire.
    EXPECT_EQ(window->BarCells[0]->SkillId(), 1002);
    EXPECT_EQ(window->Cells[1005]->LevelLabel->GetText().empty(), false) << "an unknown skill shows its level";
    // The detail panel of 1001 (level 3): each effect line's two values in
    // its own colour, the first one unrounded; the required level in thousands.
    Module93DetailPanel& detail = *window->DetailPanel;
    // The skill is at level 3, yet the first line shows 120.5, which the table holds under key
    // "2". The second line's 4 is the count under key "3". So the first line reads the key one
    // below the level and the second line the level's own key.
    EXPECT_NE(
        detail.EffectLines[0]->GetText().find(std::string(n::kModule93LineColourA) + "120.5" + n::kModule93ValueSuffix),
        std::string::npos)
        << detail.EffectLines[0]->GetText();
    EXPECT_NE(
        detail.EffectLines[1]->GetText().find(std::string(n::kModule93LineColourB) + "4" + n::kModule93WindowColourEnd),
        std::string::npos)
        << detail.EffectLines[1]->GetText();
    // The required level is looked up under the skill's current level: key "3" gives 1250.
    EXPECT_NE(detail.UpgradeRow->GetText().find(Module78Helper::FormatThousands(1250)), std::string::npos)
        << detail.UpgradeRow->GetText();
    EXPECT_EQ(detail.UpgradeRow->transform()->localPosition(), engine::Vector3(-147, -263, 0));
    // The picture is compared before the drag below, while the bar still shows what the server
    // sent.
    support::CompareWithGolden(GoldenDir(), "module93_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // Skill 1001 dragged onto the bar's second slot: the engine's trigger
    // contacts tell the dragged icon what it touches, the release drops it.
    Module93SkillCell& listCell = *window->Cells[1001];
    // A drag with no movement is enough to create the dragged icon, which is then placed by hand.
    listCell.OnIconDrag(nullptr, engine::Vector2(0, 0));
    ASSERT_TRUE(listCell.Dragged);
    listCell.Dragged->SetPosition(window->BarCells[1]->IconSlot->transform()->position());
    // Contacts are found while the engine updates, so the icon must rest on the slot for some
    // frames before the release. Released at once, it would not yet know what it touches.
    Pump(3);
    EXPECT_EQ(listCell.IconSlot->Touching.get(), window->BarCells[1]->IconSlot->gameObject());
    // A press event with false is the release. It drops the skill on the touched slot, discards
    // the dragged icon and puts the cell's own icon back in place.
    listCell.OnIconPress(nullptr, false);
    EXPECT_FALSE(listCell.Dragged);
    EXPECT_EQ(listCell.IconSlot->transform()->localPosition(), engine::Vector3(0, 0, 0)) << "back in its cell";
    EXPECT_EQ(window->BarCells[1]->SkillId(), 1001);
    net::Msg0156 set;
    set.kind = 1;
    set.slot = 3;
    set.skillId = 1001;
    auto frame = server.WaitForFrame(156, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(set));

    // A bar slot lifted more than 90 units empties it; 90 does not.
    window->BarCells[0]->OnIconDrop(90);
    EXPECT_EQ(Module93Data::GetSlot(1), 1002);
    // The limit is exclusive: 90 kept skill 1002 in slot 1, and 91 clears the slot to 0.
    window->BarCells[0]->OnIconDrop(91);
    EXPECT_EQ(Module93Data::GetSlot(1), 0);
    window->Close();
    // The selection is static and would outlive the window, so closing has to clear it.
    EXPECT_EQ(Module93Window::SelectedSkillId, 0);
}

// Every test of the fixture runs once per rendering backend.
INSTANTIATE_TEST_SUITE_P(Backends, Module93OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
