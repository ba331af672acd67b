// Module100's rules without a server: the info and action replies into the
// module's data, the progress text of the level marks, the pieces missing
// for the next level and the exchange amount of a purchase.
#include "features/module100/Module100.h"

#include <array>
#include <optional>
#include <tuple>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "engine/core/Testing.h"
#include "features/module100/Module100Data.h"
#include "features/module100/Module100Names.h"
#include "features/module100/Module100Window.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/mvc/AppFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0579.h"
#include "net/messages/Msg0581.h"
#include "net/messages/Msg1099.h"

using namespace features;
namespace n = features::names;

namespace {

// The module's data, the text table, the message hub and the facade are static, so they are
// cleared both before and after a test; otherwise a test could see the stages, texts or listeners
// of the one before it. The proxy is a plain member, and the tests call its reply handlers
// directly instead of delivering messages to it.
class Module100Rules : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        framework::MessageHub::Clear();
        framework::AppFacade::ClearTableForTests();
        framework::AppFacade::Reset();
        Module100Data::ResetForTests();
        framework::TextTable::ResetForTests();
        // Each text is one letter and its placeholders, so an expected string shows which text was
        // picked: in A10名 the letter is the text, 10 went into {0} and the name into {1}. The last
        // text has one placeholder, and it takes the name.
        framework::TextTable::Load("106509=A{0}{1}\n106510=B{0}{1}\n106511=C{0}\n");
    }
    void TearDown() override {
        Module100Data::ResetForTests();
        framework::TextTable::ResetForTests();
        framework::AppFacade::ClearTableForTests();
        framework::AppFacade::Reset();
        framework::MessageHub::Clear();
        engine::test::Shutdown();
    }
    // Builds the header a handler gets beside the message body: the message number in the first
    // four bytes and the result code in the next four, both little-endian.
    static framework::NetPacket Packet(int32_t code) {
        framework::NetPacket packet;
        framework::NetPacket::HeaderBytes header{};
        framework::WriteInt32LE(header.data(), 579);
        framework::WriteInt32LE(header.data() + 4, code);
        packet.SetHeader(header);
        return packet;
    }
    // A row of stages is {stage, level, progress}. The worn key is 7 in the failed reply too, so
    // the selected stage and the entries are what show whether a reply was applied.
    static void Info(net::Msg0579& m, int32_t selected, std::vector<std::array<int32_t, 3>> stages) {
        m.selectedStage = selected;
        m.wornKey = 7;
        for (const auto& s : stages) {
            auto e = std::make_unique<net::Msg1099>();
            e->stage = s[0];
            e->level = s[1];
            e->progress = s[2];
            m.entries.push_back(std::move(e));
        }
    }
    Module100Proxy proxy_;
};

}  // namespace

TEST_F(Module100Rules, TheInfoReplyReplacesTheStagesAndAFailedOneOnlyTellsTheWindow) {
    EXPECT_EQ(Module100Data::LevelBeforeLastAction, -1);
    EXPECT_EQ(Module100Data::TopLevel, 42);
    support::NotificationRecorder recorder({Module100Note::InfoUpdated.Name()});
    net::Msg0579 first, failed, empty;
    Info(first, 3, {{1, 5, 20}, {2, 0, 0}});
    Info(failed, 6, {});
    Info(empty, 1, {});
    proxy_.OnInfo(first, Packet(0));
    EXPECT_EQ(Module100Data::SelectedStage, 3);
    EXPECT_EQ(Module100Data::WornKey, 7);
    ASSERT_EQ(Module100Data::Entries.size(), 2u);
    EXPECT_EQ(Module100Data::Entries[0]->Level, 5);
    EXPECT_EQ(Module100Data::Entries[0]->Progress, 20);
    // Had this reply been applied, the selected stage would be 6 and the list empty. The next
    // reply has an equally empty list with code 0 and does clear the entries, so the result code
    // decides and not the list's size.
    proxy_.OnInfo(failed, Packet(-1));
    EXPECT_EQ(Module100Data::SelectedStage, 3);
    EXPECT_EQ(Module100Data::Entries.size(), 2u);
    proxy_.OnInfo(empty, Packet(0));
    EXPECT_TRUE(Module100Data::Entries.empty());
    EXPECT_EQ(recorder.entries.size(), 3u) << "every answer tells the window";
}

TEST_F(Module100Rules, AnActionReplyAddsAStageOnlyWhenItBegins) {
    struct Case {
        int32_t before, level;
        bool added;
    };
    // A stage begins when its level goes from 0 to above 0: {0, 1} grows the list from one entry
    // to two. {0, 0} has not begun and {4, 5} is an ordinary rise, so the list keeps its size,
    // while the notification still carries the reply's values.
    for (const Case& c : {Case{0, 1, true}, Case{1, 1, false}, Case{0, 0, false}, Case{4, 5, false}}) {
        Module100Data::Entries = {std::make_shared<Module100Entry>()};
        support::NotificationRecorder recorder({Module100Note::EntryUpdated.Name()});
        proxy_.LevelBeforeAction = c.before;
        net::Msg0581 m;
        m.stage = 2;
        m.level = c.level;
        m.progress = 9;
        proxy_.OnActionResult(m);
        EXPECT_EQ(Module100Data::Entries.size(), c.added ? 2u : 1u) << c.before << " " << c.level;
        EXPECT_EQ(Module100Data::LevelBeforeLastAction, c.before);
        const auto* entry = recorder.Last<Module100EntryPtr>(Module100Note::EntryUpdated.Name());
        ASSERT_TRUE(entry && *entry);
        EXPECT_EQ((*entry)->Stage, 2);
        EXPECT_EQ((*entry)->Level, c.level);
        EXPECT_EQ((*entry)->Progress, 9);
    }
}

TEST_F(Module100Rules, AnActionBodyWithoutItsKeysSendsNothing) {
    proxy_.LevelBeforeAction = 3;
    // The body has the stage key alone. The request must throw before it stores a new level, so
    // the 3 set above survives.
    EXPECT_THROW(proxy_.RequestAction(BodyTable{{n::kModule100StageKey, int32_t{1}}}), std::invalid_argument);
    EXPECT_EQ(proxy_.LevelBeforeAction, 3);
}

TEST_F(Module100Rules, TheProgressTextFollowsTheLevelMarks) {
    const std::vector<int32_t> marks{0, 10, 20, 30};
    struct Case {
        int32_t level;
        std::optional<std::string> text;
    };
    // The number is the first mark above the level: 5 gives 10, and 10 gives 20 because a level on
    // a mark has reached it. Exactly on the last mark the text has no number, and past it, at 40,
    // there is no text.
    for (const Case& c : {Case{5, "A10名"}, Case{10, "B20名"}, Case{15, "B20名"}, Case{20, "B30名"}, Case{30, "C名"},
                          Case{40, std::nullopt}}) {
        EXPECT_EQ(Module100TabPage::ProgressText(c.level, marks, "名"), c.text) << c.level;
    }
    EXPECT_EQ(Module100TabPage::ProgressText(5, {0}, "名"), std::nullopt) << "fewer than two marks";
    // Two marks and the level on the last one: the last mark's text.
    EXPECT_EQ(Module100TabPage::ProgressText(10, {0, 10}, "名"), "C名");
}

TEST_F(Module100Rules, TheShortfallIsNeverNegativeAndTheExchangeRoundsUp) {
    for (auto [required, owned, missing] : {std::tuple{5, 3, 2}, {5, 5, 0}, {5, 8, 0}, {0, 0, 0}})
        EXPECT_EQ(Module100TabPage::MissingCount(required, owned), missing) << required << " " << owned;
    // The part not covered is counted in thousands, rounded up: 2500 - 1000 leaves 1500, which
    // gives 2, and 1001 - 0 gives 2 as well. Holding more than the amount gives 0.
    for (auto [amount, held, extra] : {std::tuple{2500, 1000, 2}, {2500, 2500, 0}, {2500, 4000, 0}, {1001, 0, 2}})
        EXPECT_EQ(Module100TabPage::ExtraAmount(amount, held), extra) << amount << " " << held;
}
