// The positioned popup, the request reply popup and the player option menu.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/Notifications.h"
#include "ui/globals/GameGlobals.h"
#include "ui/popup/ObjectPairPopup.h"
#include "ui/popup/PlayerActionMenu.h"
#include "ui/popup/PopupServices.h"
#include "ui/popup/PositionedPopup.h"
#include "ui/popup/RequestReplyPopup.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using ui::KeyValueTable;
using ui::ObjectPairPopup;
using ui::PlayerRef;

namespace {

// One object stands in for six services and writes their calls into one list, as a word followed
// by the arguments. Tests compare the whole list, so an extra call or a changed order fails as
// well as a missing one.
struct FakeActions : ui::IPlayerNamePreset,
                     ui::IPlayerMenuScene,
                     ui::IPartyRequests,
                     ui::IPlayerLists,
                     ui::IPrivateChatOpener,
                     ui::IModule79Target {
    std::vector<std::string> calls;
    void ChatWith(const std::string& name, const std::string& idText) override {
        calls.push_back("chat " + name + " " + idText);
    }
    void SetModule79Target(int64_t id, int32_t mode) override {
        calls.push_back("view " + std::to_string(id) + " " + std::to_string(mode));
    }
    void SendForId(int64_t id) override { calls.push_back("send " + std::to_string(id)); }
    void PostList(int64_t id, int32_t i) override {
        calls.push_back("list " + std::to_string(id) + " " + std::to_string(i));
    }
    void SetPresetName(const std::string& n) override { calls.push_back("name " + n); }
    // Answered by SceneStateFlag. The action menu tests set it to get the layout with a single
    // button.
    bool sceneFlag = false;
    bool SceneStateFlag() const override { return sceneFlag; }
    // The six slots register the fake under its interfaces and are members of it, so the services
    // last as long as the local FakeActions in a test.
    engine::ScopedService<ui::IPlayerNamePreset> slot_{this};
    engine::ScopedService<ui::IPlayerMenuScene> sceneSlot_{this};
    engine::ScopedService<ui::IPartyRequests> partySlot_{this};
    engine::ScopedService<ui::IPlayerLists> listsSlot_{this};
    engine::ScopedService<ui::IPrivateChatOpener> chatSlot_{this};
    engine::ScopedService<ui::IModule79Target> viewSlot_{this};
};

class Menus : public ui::test::PopupTest {
protected:
    void SetUp() override {
        ui::test::PopupTest::SetUp();
        framework::TextTable::Load(
            "100455=查看\n100456=私聊\n100457=组队\n100458=好友\n100459=改名\n100460=拉黑\n100461=踢出\n100462=任命\n"
            "100463=聊天\n100464=邀请\n100465=切磋\n");
        // The server switches that add options start off here.
        ui::GameGlobals::ShowSwitchEntryA = false;
        ui::GameGlobals::ShowSwitchEntryB = false;
        // The popups are reached through static instances. Emptying them makes the first Instance
        // call of a test build a new one.
        ObjectPairPopup::ResetForTests();
        ui::PositionedPopup::instance = {};
        ui::RequestReplyPopup::instance = {};
    }
    void TearDown() override {
        ObjectPairPopup::ResetForTests();
        // SetUp turned both switches off and one test turns them on, so they are set here to a
        // known value whatever the test did.
        ui::GameGlobals::ShowSwitchEntryA = true;
        ui::GameGlobals::ShowSwitchEntryB = true;
        ui::test::PopupTest::TearDown();
    }
    // The name carries a marker in angle brackets on purpose: the chat options pass it on
    // unchanged, while the name option has to strip it. The level is that of the target player,
    // not of the local one.
    static std::shared_ptr<PlayerRef> Player(int32_t level, int32_t modeFlag = 0) {
        auto p = std::make_shared<PlayerRef>();
        p->name = "<VIP>阿九";
        p->id = 900001;
        p->level = level;
        p->modeFlag = modeFlag;
        return p;
    }
    // The index is the place in the menu, not the option number. With at(), an index past the end
    // throws and does not read beyond the list.
    static ui::SpriteButton* Button(ObjectPairPopup* p, size_t i) { return p->buttons.at(i).get(); }
    // Calls the click handler of the object's event relay directly, with no pointer input or hit
    // test in between.
    static void Click(engine::GameObject* go) { uikit::UIEventRelay::Get(go)->onClick(go); }
};

TEST_F(Menus, ThePositionedPopupIsPlacedOnlyWithBothCoordinatesAndClosesOnAnOutsideTap) {
    struct Case {
        int x, y;
        bool moved;
    };
    // A zero in either coordinate counts as not given, so the first two cases fall back to the
    // default place. That is half the size to the left and up: -350 / 2 = -175 and 230 / 2 = 115.
    // A negative value such as -40 is a real coordinate.
    for (const Case& c : {Case{0, 120, false}, Case{20, 0, false}, Case{20, -40, true}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        engine::Handle<ui::PositionedPopup> p(ui::PositionedPopup::Instance());
        p->Show("规则说明", "", 350, 230, 20, c.x, c.y, true);
        Frame(2);
        const engine::Vector3 at = p->transform()->localPosition();
        if (c.moved)
            EXPECT_EQ(at, engine::Vector3(20, -40, -10));
        else
            EXPECT_EQ(at, engine::Vector3(-175, 115, -10)) << "the window base's placement";
        EXPECT_FLOAT_EQ(p->bodyLabel->transform()->localPosition().y, 25) << "no title: the body moves up";
        EXPECT_FLOAT_EQ(p->clipPanel->baseClipRegion.w, 230 - 40) << "and the clip area grows by 30";
        // The centre's halves drop the fraction: a 315-wide body gives 157.
        EXPECT_FLOAT_EQ(p->clipPanel->baseClipRegion.x, 157);
        // The vertical centre is 22 less half the popup's height of 230, which is -93.
        EXPECT_FLOAT_EQ(p->clipPanel->baseClipRegion.y, 22 - 115);
        // The popup's parent catches the taps that miss the popup, so clicking it is the outside
        // tap.
        engine::GameObject* holder = p->GetParentTransform()->gameObject();
        Click(holder);
        // Closing takes effect at once in the flag, but the object itself goes a frame later,
        // which is why the handle is checked only after Frame.
        EXPECT_FALSE(p->isOpen);
        Click(holder);  // the handler is gone: nothing happens
        Frame();
        EXPECT_FALSE(p);
    }
}

TEST_F(Menus, RequestAmountsReadAsThousandsAndTheRest) {
    struct Case {
        int32_t n;
        const char* text;
    };
    // From 1000 on, the number is split into n / 1000 and n % 1000 around the sign for thousand.
    // 12345 gives 12 and 345. The rest is written even when it is 0, and below 1000 there is no
    // split.
    for (const Case& c : {Case{999, "999"}, Case{1000, "1千0"}, Case{12345, "12千345"}})
        EXPECT_EQ(ui::RequestReplyPopup::FormatAmount(c.n), c.text) << c.n;
}

TEST_F(Menus, AnswersCarryTheButtonAndTheRequestIdByMode) {
    for (int32_t mode : {0, 1}) {
        SCOPED_TRACE(mode);
        auto log = ui::test::NotificationLog::Watch({ui::popup::kReplyNotificationA, ui::popup::kReplyNotificationB});
        engine::Handle<ui::RequestReplyPopup> p(ui::RequestReplyPopup::Instance());
        // The id has to be an int64 in the table, and the cast makes it one. Show reports with its
        // result whether the request was accepted.
        ASSERT_TRUE(p->Show(KeyValueTable{{ui::popup::kRequestModeKey, engine::Value(mode)},
                                          {ui::popup::kRequestIdKey, engine::Value(int64_t(77))},
                                          {ui::popup::kRequestTitleKey, engine::Value("请求")},
                                          {ui::popup::kRequestAmountKey, engine::Value(int32_t(1500))},
                                          {ui::popup::kRequestArgumentKey, engine::Value(int32_t(3))}}));
        Frame(3);
        // The mode picks the opening words, and the amount goes through the same split as above:
        // 1500 reads as 1 thousand and 500. The argument 3 ends the sentence.
        EXPECT_EQ(p->messageLabel->GetText(), mode == 0 ? "借你1千500，3" : "送你1千500，3");
        // The answer buttons are found by their names, "0" and "1", which stand at x 100 and 300.
        engine::GameObject* button = p->contentRoot->transform()->Find(mode == 0 ? "0" : "1")->gameObject();
        EXPECT_FLOAT_EQ(button->transform()->localPosition().x, mode == 0 ? 100 : 300);
        Press(button);
        ASSERT_EQ(log->received.size(), 1u);
        EXPECT_EQ(log->received[0].first, mode == 0 ? ui::popup::kReplyNotificationA : ui::popup::kReplyNotificationB);
        const auto& reply = log->received[0].second.As<KeyValueTable>();
        // Under the same key the request held an int32 and the reply holds a string, so a receiver
        // has to read the two differently. The id keeps its int64 type.
        EXPECT_EQ(reply.at(ui::popup::kRequestModeKey).As<std::string>(), mode == 0 ? "0" : "1");
        EXPECT_EQ(reply.at(ui::popup::kRequestIdKey).As<int64_t>(), 77);
        EXPECT_FALSE(ui::RequestReplyPopup::instance);
        // The log of this round is taken off the facade before the next one registers, so a reply
        // is not recorded by a leftover watcher.
        framework::Facade::InstanceBase().RemoveMediator(log->MediatorName());
        Frame();
    }
}

TEST_F(Menus, ABadRequestIsRefusedBeforeThePopupShows) {
    engine::test::LogCapture logLines;
    ui::RequestReplyPopup* p = ui::RequestReplyPopup::Instance();
    EXPECT_FALSE(p->Show(KeyValueTable{{ui::popup::kRequestModeKey, engine::Value(int32_t(0))},
                                       {ui::popup::kRequestIdKey, engine::Value(int32_t(77))},
                                       {ui::popup::kRequestAmountKey, engine::Value(int32_t(5))}}));
    // Show returns false and the open count stays 0, so the refusal comes before any part of the
    // opening has taken effect. The accepted requests in the test above carry the same id as an
    // int64.
    EXPECT_FALSE(p->isOpen) << "an int32 id is not an int64: nothing is shown";
    EXPECT_EQ(ui::WindowManager::openCount, 0);
}

TEST_F(Menus, TheOptionMenuStacksItsButtonsAndSizesTheBackgroundByTheCount) {
    ObjectPairPopup* p = ObjectPairPopup::Instance();
    p->Show(&ObjectPairPopup::OptionsF(), Player(5));
    Frame(2);
    // The menu builds a fixed set of 12 buttons and switches on as many as there are options,
    // which is why button 6 exists here but is inactive.
    ASSERT_EQ(p->buttons.size(), 12u);
    // The first button stands at 105 and each next one 45 lower: 105 - 5 * 45 = -120 for the
    // sixth.
    const float ys[] = {105, 60, 15, -30, -75, -120};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(Button(p, i)->transform()->localPosition().y, ys[i]);
        EXPECT_TRUE(Button(p, i)->gameObject()->activeSelf());
    }
    EXPECT_FALSE(Button(p, 6)->gameObject()->activeSelf());
    EXPECT_EQ(p->background->GetHeight(), 313);
    EXPECT_EQ(p->background->transform()->localPosition(), engine::Vector3(0, -4, 0));
    // Shown again on the same instance with no frame in between, so the background must be fitted
    // within Show. It shrinks from 313 to 53 and its centre moves up to 105, the height of the
    // first button.
    p->Show(&ObjectPairPopup::OptionsI(), Player(5));
    EXPECT_EQ(p->background->GetHeight(), 53);
    EXPECT_EQ(p->background->transform()->localPosition(), engine::Vector3(0, 105, 0));
}

TEST_F(Menus, LowLevelsDisableTheirOptionsAndARefillEnablesThemAgain) {
    SetMap(20010);
    framework::DataManager::Instance().LocalPlayer->Level = 1;
    ObjectPairPopup* p = ObjectPairPopup::Instance();
    p->Show(&ObjectPairPopup::OptionsF(), Player(5));  // 1 2 3 4 6 5
    Frame(2);
    // In the order of the options, level 1 leaves 2 and 6 usable and disables 1, 3, 4 and 5. The
    // target's level stays 5 throughout, so it is the local player's level that decides.
    const bool enabled[] = {false, true, false, false, true, false};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(Button(p, i)->IsEnabled(), enabled[i]) << i;

    framework::DataManager::Instance().LocalPlayer->Level = 30;
    // The buttons are reused by the second show. A disabled state left over from the first would
    // stay unless the refill sets it anew.
    p->Show(&ObjectPairPopup::OptionsF(), Player(5));
    for (size_t i = 0; i < 6; ++i) EXPECT_TRUE(Button(p, i)->IsEnabled()) << i;
}

TEST_F(Menus, OptionsActOnThePlayerAndCloseTheMenu) {
    FakeActions actions;
    auto log = ui::test::NotificationLog::Watch({framework::kWindowOpen.Name(), ui::popup::kOption7Notification,
                                                 ui::popup::kConfirm7Notification, ui::popup::kOption11Notification});
    engine::Handle<ObjectPairPopup> p(ObjectPairPopup::Instance());
    p->Show(&ObjectPairPopup::OptionsB(), Player(5));  // 1 2 3 4 6
    Frame(2);
    // Index 1 holds option 2 in this list. The handle p is used because the click closes the menu
    // and its object is destroyed later.
    Click(Button(p.get(), 1)->gameObject());  // private chat
    EXPECT_EQ(actions.calls, (std::vector<std::string>{"chat <VIP>阿九 900001"}));
    ASSERT_EQ(log->received.size(), 3u) << "three windows closed";
    for (size_t i = 0; i < 3; ++i) {
        const auto& request = log->received[i].second.As<framework::WindowOpenRequest>();
        EXPECT_EQ(request.windowName, ui::popup::kChatClosedWindows[i]);
        // Windows are closed through the same notification that opens them, with mode 2 in the
        // request. The names must also come in the order of the table.
        EXPECT_EQ(request.mode, 2);
    }
    EXPECT_FALSE(p->isOpen);
    Frame();

    // The view option writes the player view's target and opens its window.
    actions.calls.clear();
    // The log and the call list gather over the whole test, so they are emptied between steps to
    // let each count stand for one click.
    log->received.clear();
    engine::Handle<ObjectPairPopup> v(ObjectPairPopup::Instance());
    v->Show(&ObjectPairPopup::OptionsB(), Player(5, 1));
    Frame(2);
    Click(Button(v.get(), 0)->gameObject());
    EXPECT_EQ(actions.calls, (std::vector<std::string>{"view 900001 3"})) << "mode flag 1: kind 3";
    ASSERT_EQ(log->received.size(), 1u);
    EXPECT_EQ(log->received[0].second.As<framework::WindowOpenRequest>().windowName,
              std::string(ui::popup::kPlayerViewWindow));
    actions.calls.clear();
    Frame();

    // Option 7 of a player picked in the special context asks first.
    log->received.clear();
    engine::Handle<ObjectPairPopup> q(ObjectPairPopup::Instance());
    q->Show(&ObjectPairPopup::OptionsC(), Player(5, 1));  // 7 8 9 4 10
    Frame(2);
    Click(Button(q.get(), 0)->gameObject());
    EXPECT_TRUE(q->isOpen) << "open under the dialog";
    EXPECT_TRUE(ui::ConfirmDialog::isShowing);
    EXPECT_TRUE(log->received.empty());
    // The same open menu is filled again, now with a player whose mode flag is 0. The choice
    // between asking and sending must follow the latest player, not the one of the first show.
    q->Show(&ObjectPairPopup::OptionsC(), Player(5, 0));
    Click(Button(q.get(), 0)->gameObject());
    ASSERT_EQ(log->received.size(), 1u) << "mode flag 0: sent at once";
    EXPECT_EQ(log->received[0].first, ui::popup::kOption7Notification);
    EXPECT_EQ(log->received[0].second.As<int64_t>(), 900001);
    EXPECT_FALSE(q->isOpen);
    Frame();

    // The confirmation sends its own notification and closes the menu.
    log->received.clear();
    engine::Handle<ObjectPairPopup> c(ObjectPairPopup::Instance());
    c->Show(&ObjectPairPopup::OptionsC(), Player(5, 1));
    Frame(2);
    Click(Button(c.get(), 0)->gameObject());
    // Stands in for the dialog's confirm button by calling the handler directly. The handler takes
    // no player, so the menu has to remember the one it was shown for until the answer comes.
    c->OnConfirmOption7();
    ASSERT_EQ(log->received.size(), 1u);
    EXPECT_EQ(log->received[0].first, ui::popup::kConfirm7Notification);
    EXPECT_EQ(log->received[0].second.As<int64_t>(), 900001);
    EXPECT_FALSE(c->isOpen);

    // The name option drops the markers.
    ui::ConfirmDialog::Instance()->Close();
    Frame();
    Frame();
    log->received.clear();
    // OptionsA puts its list together from the two switches, so they must be on before it is
    // called. With both on, option 11 is at index 4 and option 5 at index 5, the places clicked
    // below.
    ui::GameGlobals::ShowSwitchEntryA = true;
    ui::GameGlobals::ShowSwitchEntryB = true;
    engine::Handle<ObjectPairPopup> r(ObjectPairPopup::Instance());
    EXPECT_EQ(ObjectPairPopup::OptionsA(),
              (ObjectPairPopup::Options{ObjectPairPopup::OptionText(1), ObjectPairPopup::OptionText(2),
                                        ObjectPairPopup::OptionText(3), ObjectPairPopup::OptionText(4),
                                        ObjectPairPopup::OptionText(11), ObjectPairPopup::OptionText(5)}))
        << "the two server switches add options 11 and 5";
    r->Show(&ObjectPairPopup::OptionsA(), Player(5));
    Frame(2);
    Click(Button(r.get(), 5)->gameObject());
    // The text in angle brackets is removed and the bare name passed on. That the list holds
    // nothing else also shows that option 7 made no service calls.
    EXPECT_EQ(actions.calls, (std::vector<std::string>{"name 阿九"}));
    Frame();
    log->received.clear();

    // The exchange option invites the player.
    engine::Handle<ObjectPairPopup> x(ObjectPairPopup::Instance());
    x->Show(&ObjectPairPopup::OptionsA(), Player(5));
    Frame(2);
    Click(Button(x.get(), 4)->gameObject());
    ASSERT_EQ(log->received.size(), 1u);
    EXPECT_EQ(log->received[0].first, ui::popup::kOption11Notification);
    EXPECT_EQ(log->received[0].second.As<int64_t>(), 900001);
    framework::Facade::InstanceBase().RemoveMediator(log->MediatorName());
}

TEST_F(Menus, TheActionMenuLaysOutItsButtonsByTheFlagsAndStatuses) {
    // One row describes a player, the scene and the buttons expected from them. The own level
    // comes last with a default of 30, so only the row that needs another value names it.
    struct Case {
        const char* what;
        bool sceneFlag, reduced;
        int32_t status;
        std::vector<float> xs;     // the built buttons
        std::vector<bool> active;  // in the same order
        int backgroundWidth;
        int32_t ownLevel = 30;
    };
    // The built buttons stand 65 apart from -160. A hidden button keeps its place and the
    // background stays 403 wide, whereas a button that is not built at all narrows it: 339 for
    // four and 100 for one.
    const Case cases[] = {
        {"all six names, five pairs", false, false, 2, {-160, -95, -30, 35, 100}, {true, true, true, true, true}, 403},
        {"a low status hides the third and fourth",
         false,
         false,
         1,
         {-160, -95, -30, 35, 100},
         {true, true, false, false, true},
         403},
        {"the reduced flag drops the fifth pair", false, true, 2, {-160, -95, -30, 35}, {true, true, true, true}, 339},
        {"the scene flag keeps one button", true, false, 2, {-160}, {true}, 100},
        {"an own level of 1 hides them too",
         false,
         false,
         2,
         {-160, -95, -30, 35, 100},
         {true, true, false, false, true},
         403,
         1},
    };
    FakeActions actions;
    // The own status is the own character's level, as a player's is its.
    framework::DataManager::Instance().LocalPlayer->Field12 = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        framework::DataManager::Instance().LocalPlayer->Level = c.ownLevel;
        actions.sceneFlag = c.sceneFlag;
        auto player = Player(5);
        player->status = c.status;
        player->reduced = c.reduced;
        engine::Handle<ui::PlayerActionMenu> menu =
            ui::UIFactory::AddChildComponent<ui::PlayerActionMenu>(root->gameObject(), 0, 0, 0);
        menu->SetData(engine::Value(player));
        Frame();
        std::vector<float> xs;
        std::vector<bool> active;
        // The background is a child of the menu like the buttons and is skipped by name. The
        // others are read in child order, so the expected lists depend on the order of building.
        for (int i = 0; i < menu->transform()->childCount(); ++i) {
            engine::GameObject* child = menu->transform()->GetChild(i)->gameObject();
            if (child->name() == ui::popup::kMenuBackgroundName) continue;
            xs.push_back(child->transform()->localPosition().x);
            active.push_back(child->activeSelf());
        }
        EXPECT_EQ(xs, c.xs);
        EXPECT_EQ(active, c.active);
        EXPECT_EQ(menu->background->GetWidth(), c.backgroundWidth);
        // A tap outside the buttons closes it without an action.
        menu->OnButtonClick(menu->gameObject());
        Frame();
        EXPECT_FALSE(menu);
    }
    // Checked once after the loop, this covers the closing taps of all the cases together.
    EXPECT_TRUE(actions.calls.empty());

    actions.sceneFlag = false;
    // The last case left the own level at 1, which would hide the third and fourth buttons again.
    framework::DataManager::Instance().LocalPlayer->Level = 30;
    // The tap catcher covers the screen the scene measured, wider than the
    // window blocker on a wide screen.
    const int32_t screenWidth = framework::SceneMath::ScreenWidth;
    framework::SceneMath::ScreenWidth = 1386;
    engine::Handle<ui::PlayerActionMenu> menu =
        ui::UIFactory::AddChildComponent<ui::PlayerActionMenu>(root->gameObject(), 0, 0, 0);
    auto player = Player(5);
    player->status = 2;
    // SetTarget takes the player directly, where the cases above went through SetData. The -1 is
    // the direction, which turns the background upside down through its y scale.
    menu->SetTarget(player, nullptr, -1);
    Frame();
    framework::SceneMath::ScreenWidth = screenWidth;
    ASSERT_TRUE(menu->GetComponent<engine::BoxCollider>());
    EXPECT_EQ(menu->GetComponent<engine::BoxCollider>()->size(),
              engine::Vector3(1386, float(framework::SceneMath::ScreenHeight), 0));
    EXPECT_FLOAT_EQ(menu->background->transform()->localScale().y, -1) << "a negative direction flips it";
    auto log = ui::test::NotificationLog::Watch({framework::kWindowOpen.Name()});
    // The buttons are named after their texts, so the entry in the menu's text list serves to find
    // the child. Index 0 is the view button and index 1 the chat button.
    menu->OnButtonClick(menu->transform()->Find(menu->texts[0])->gameObject());
    EXPECT_EQ(actions.calls, (std::vector<std::string>{"view 900001 2"}));
    ASSERT_EQ(log->received.size(), 1u);
    EXPECT_EQ(log->received[0].second.As<framework::WindowOpenRequest>().windowName,
              std::string(ui::popup::kPlayerViewWindow));
    Frame();
    EXPECT_FALSE(menu) << "closed after one action";

    // The chat button opens the conversation and closes the player lists.
    actions.calls.clear();
    log->received.clear();
    menu = ui::UIFactory::AddChildComponent<ui::PlayerActionMenu>(root->gameObject(), 0, 0, 0);
    // A player object can be used again for a new menu, since the previous one closed with its
    // action.
    menu->SetTarget(player, nullptr, 0);
    Frame();
    menu->OnButtonClick(menu->transform()->Find(menu->texts[1])->gameObject());
    EXPECT_EQ(actions.calls, (std::vector<std::string>{"chat <VIP>阿九 900001"}));
    // This menu closes four windows for a chat, where the option menu closes three, each from its
    // own table. The names are compared in order here too.
    ASSERT_EQ(log->received.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(log->received[i].second.As<framework::WindowOpenRequest>().windowName,
                  std::string(ui::popup::kMenuChatClosedWindows[i]));
    framework::Facade::InstanceBase().RemoveMediator(log->MediatorName());
}

}  // namespace
