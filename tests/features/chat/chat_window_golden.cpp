// The chat window and its views, drawn with the development skin: the
// window with lines of three channels and the private chat panel match their
// golden images on both render backends; lines reach their tab lists, the
// strip and the unread badges; the private panel keeps five conversations
// and queues the rest; the tab bar, the input bar, the face picker and the
// link taps do what a player expects, and a malformed link is plain text.
//
// CLIENT_UPDATE_GOLDEN=1 writes the images anew (the software backend, the
// reference) instead of comparing.
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "../../support/BackendParam.h"
#include "../../support/Golden.h"
#include "../../ui/UiTestSupport.h"
#include "../support/FeaturesTestSupport.h"
#include "engine/audio/Audio.h"
#include "engine/input/Screen.h"
#include "engine/render/Display.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/chat/BroadcastWindow.h"
#include "features/chat/ChatInputBar.h"
#include "features/chat/ChatLists.h"
#include "features/chat/ChatNames.h"
#include "features/chat/ChatPanels.h"
#include "features/chat/ChatProxy.h"
#include "features/chat/ChatViews.h"
#include "features/chat/ChatWindow.h"
#include "features/chat/WordFilter.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemDetailWindow.h"
#include "features/items/WindowOpenHelper.h"
#include "features/module03/Module03Data.h"
#include "features/module49/CountPicker.h"
#include "features/module65/Module65Data.h"
#include "features/module75/Module75Data.h"
#include "features/module82/Module82Panel.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/sound/SoundSettings.h"
#include "net/messages/Msg1016.h"
#include "scene/state/SceneState.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/popup/PlayerActionMenu.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/ScalableView.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UICamera.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UIInput.h"
#include "uikit/text/UILabel.h"

namespace {

using namespace features;
namespace cn = features::chat_names;

// Half of the 1136 x 640 that TearDown restores in each direction, so the golden images show the
// whole screen in a quarter of the pixels. Another size would no longer match the stored images.
constexpr int ChatWindowGoldenW = 568, ChatWindowGoldenH = 320;

// Builds the message a chat line arrives as. receiverId keeps its default here, so a test about an
// own private line has to set it before handing the line over. System lines pass sender 0 and an
// empty name.
ChatLine Line(int32_t channel, int64_t sender, const std::string& name, const std::string& text) {
    auto line = std::make_shared<net::Msg1016>();
    line->channel = channel;
    line->senderId = sender;
    line->senderName = name;
    line->text = text;
    return line;
}

// Each test gets a freshly built, closed chat window under the popup root and an own character
// with id 10001 at level 45. Chat state lives largely in statics, so it is reset on both sides of
// a test, and a test that changes other globals puts them back itself.
class ChatWindowTest : public ui::test::PopupTest {
protected:
    // The atlases and the text table are in place before the window is created, since its sprites
    // and title are built from them. The own character is filled in first as well, so the window
    // never sees a player without id, level or flag.
    void SetUp() override {
        ui::test::PopupTest::SetUp();
        // The development skin stands in for all three atlases, as in the
        // main scene.
        ui::UIAssets::SetAtlasB(atlas.get());
        ui::UIAssets::SetAtlasC(atlas.get());
        framework::TextTable::Load(features::test::DevConfigText("texts.gz"));
        // Clears the statics of the chat views before the window exists. Open conversations,
        // unread counts or a chosen partner left by an earlier test would otherwise change the tab
        // choice and the counts expected here.
        ResetChatViewsForTests();
        auto& own = framework::DataManager::Instance().LocalPlayer;
        own->EntityId = 10001;
        own->Level = 45;
        own->ExtraText = "逍遥子";
        // With this flag on, the tab of the Module65 channel offers its input area. The tab bar
        // test switches it off to reach the join button.
        Module65StateOf(*own).SetFlag(true);
        scene::SceneState::SeventyBandFlag = false;
        window = ChatWindow::Create(root->gameObject());
    }
    // The window goes first, while the root and atlases it was built on still exist. The statics
    // are reset after that, and the base fixture takes down its own objects last.
    void TearDown() override {
        if (window) engine::Object::DestroyImmediate(window->gameObject());
        ResetChatViewsForTests();
        scene::SceneState::SeventyBandFlag = false;
        ui::test::PopupTest::TearDown();
    }
    // Until the queue is shown (one line every 6 frames).
    void Dispatch() {
        // The bound keeps a stuck queue from hanging the run: the test then fails on its counts.
        // At 6 frames a line, 1000 frames cover about 166 lines; the longest batch here, 71 lines,
        // needs about 426. The two extra frames let the last line settle.
        for (int i = 0; i < 1000 && window->lines->Queued() > 0; ++i) Frame();
        Frame(2);
    }
    // Counts the direct children of the list's container. A line adds one child there, so the
    // result is the number of lines the list holds at the moment.
    static int Children(const engine::Handle<ChatMessageList>& list) {
        return list->container->transform()->childCount();
    }
    static std::string Text(engine::GameObject* go) {
        auto label = go ? go->GetComponentInChildren<uikit::UILabel>(true) : engine::Handle<uikit::UILabel>();
        return label ? label->GetText() : std::string("<none>");
    }
    // The own character's party flag (Msg0269 kind 3).
    struct PartyFlag : IChatPartyFlag {
        void SetFlag(framework::LocalPlayerData&, bool on) override { inParty = on; }
        bool GetFlag(framework::LocalPlayerData&) const override { return inParty; }
        bool inParty = true;
    } flags;
    // Declared after flags, so it is destroyed before it: the service is unregistered while the
    // object it points to still lives. Swapping the two members would leave a dangling service for
    // a moment.
    engine::ScopedService<IChatPartyFlag> flagsSlot{&flags};
    ChatWindow* window = nullptr;
    support::NoticeLog notices;
};

// Runs the window tests with real drawing at the golden size, once for each renderer given as the
// parameter.
class ChatWindowGolden : public ChatWindowTest, public ::testing::WithParamInterface<engine::RendererKind> {
protected:
    // The resolution is set before the base builds the window, so the layout is made for 568 x 320
    // from the start. Drawing and the backend are switched on only once the scene stands.
    void SetUp() override {
        engine::Screen::SetResolution(ChatWindowGoldenW, ChatWindowGoldenH, false);
        ChatWindowTest::SetUp();
        engine::Display::SetRasterEnabled(true);
        backendtest::UseBackend(GetParam());
    }
    // Puts back the full resolution and the GL renderer after the window is gone. Both are global,
    // and the tests that follow count on a screen 640 high.
    void TearDown() override {
        ChatWindowTest::TearDown();
        engine::Screen::SetResolution(1136, 640, true);
        engine::Display::SetRenderer(engine::RendererKind::GL);
    }
    // Checks the size of the frame before comparing pixels, so a wrong resolution is reported as
    // such and not as a picture that differs. An ASSERT in here leaves only this function; the
    // calling test goes on.
    void Compare(const char* name) {
        const engine::FrameBuffer& fb = engine::Display::frame();
        ASSERT_EQ(fb.width(), ChatWindowGoldenW);
        ASSERT_EQ(fb.height(), ChatWindowGoldenH);
        support::CompareWithGolden(std::filesystem::path(CLIENT_TEST_SOURCE_DIR) / "golden", name, {8, 0.005},
                                   support::GoldenWriter::SoftwareOnly);
    }
};

}  // namespace

// Four lines go through the queue: two on channel 1, one on channel 3 and one system line on
// channel 4. The list of tab 0 takes all four, the others take 2, 1 and 1. The own line is counted
// like anyone else's. Channel 3 belongs to tab 2, which is why that tab's badge lights up.
TEST_P(ChatWindowGolden, TheWindowWithThreeChannelsMatchesTheGoldenImage) {
    window->OpenAtTab(0);
    window->QueueChannelLine(Line(1, 20002, "阿飞", "大家好，今晚一起打副本吗？"));
    window->QueueChannelLine(Line(3, 20003, "小李", "队伍集合，目标黑风寨"));
    window->QueueChannelLine(Line(4, 0, "", "服务器将于23点维护"));
    window->QueueChannelLine(Line(1, 10001, "逍遥子", "算我一个"));
    Dispatch();
    EXPECT_EQ(Children(window->listAll), 4);
    EXPECT_EQ(Children(window->listChannel1), 2);
    EXPECT_EQ(Children(window->listChannel3), 1);
    EXPECT_EQ(Children(window->listSystem), 1);
    EXPECT_TRUE(window->tabBar->tab2Badge->activeSelf()) << "an unread group line";
    Compare("chat_window");
}

// Three lines make two conversations, because the own line is filed under its receiver: 20002 gets
// the first two, 20005 the third. Only the conversation that is not chosen collects an unread
// line.
TEST_P(ChatWindowGolden, ThePrivatePanelMatchesTheGoldenImage) {
    window->OpenAtTab(5);
    ChatLine theirs = Line(5, 20002, "阿飞", "在吗？");
    ChatLine mine = Line(5, 10001, "逍遥子", "在，什么事");
    // Without the receiver the panel could not tell whose conversation this own line belongs to,
    // since its sender is the player himself.
    mine->receiverId = 20002;
    window->AddPrivateLine(theirs);
    window->AddPrivateLine(mine);
    window->AddPrivateLine(Line(5, 20005, "小月", "你好"));
    Frame(4);
    ASSERT_EQ(window->privatePanel->conversations.size(), 2u);
    EXPECT_EQ(ChatState::PrivateTargetId, 20002) << "the first partner stays chosen";
    EXPECT_EQ(ChatState::UnreadCounts[20005], 1);
    EXPECT_EQ(ChatState::UnreadCounts[20002], 0) << "read while the tab is open";
    Compare("chat_private_panel");
}

// Both backends compare against the same image names, so one reference has to fit both within the
// tolerance given in Compare.
INSTANTIATE_TEST_SUITE_P(Backends, ChatWindowGolden, backendtest::BothBackends(), backendtest::BackendName);

// Looks the elements up by size and text, not through members of the window, so it checks the
// built hierarchy itself.
TEST_F(ChatWindowTest, TheFrameAndTitleStandWithTheirPivotsPointAtTheirPlaces) {
    // A pivot change keeps an element's box where it is, so each element is
    // placed once its pivot is set: the frame's background and list frame
    // hang from their top left corners, the title is centred on its place.
    struct Case {
        int width, height, pivot;
        engine::Vector3 at;
    };
    // Width, height, pivot and local position of three sprites. A position is that of the pivot
    // point: the first background has its top left corner at (-455, 258), while the third has its
    // middle at (32, -18).
    const Case sprites[] = {{974, 535, uikit::UIElementPivot::TopLeft, engine::Vector3(-455, 258, 0)},
                            {926, 420, uikit::UIElementPivot::TopLeft, engine::Vector3(-431, 166, 0)},
                            {904, 350, uikit::UIElementPivot::Center, engine::Vector3(32, -18, 0)}};
    const auto all = window->content->GetComponentsInChildren<uikit::UIAtlasSprite>(true);
    for (const Case& c : sprites) {
        // Only direct children of the content count, and the first one of the right size wins.
        // Another direct child with the same width and height could be picked by mistake, so these
        // sizes have to stay unique at that level.
        auto it = std::find_if(all.begin(), all.end(), [&](const auto& s) {
            return s->transform()->parent() == window->content->transform() && s->GetWidth() == c.width &&
                   s->GetHeight() == c.height;
        });
        ASSERT_NE(it, all.end()) << c.width << " x " << c.height;
        EXPECT_EQ((*it)->GetPivot(), c.pivot) << c.width << " x " << c.height;
        EXPECT_EQ((*it)->transform()->localPosition(), c.at) << c.width << " x " << c.height;
    }
    // The title is found by its text from the table, so the table must have been loaded before the
    // window was built. A second label with the same text ahead of it would be taken instead.
    const std::string titleText = framework::TextTable::GetTextById(cn::kWindowTitleText);
    const auto labels = window->content->GetComponentsInChildren<uikit::UILabel>(true);
    auto title = std::find_if(labels.begin(), labels.end(), [&](const auto& l) { return l->GetText() == titleText; });
    ASSERT_NE(title, labels.end());
    EXPECT_EQ((*title)->GetPivot(), uikit::UIElementPivot::Center);
    EXPECT_EQ((*title)->transform()->localPosition(), engine::Vector3(32, 243, 0));
}

// Follows lines through a closed window, then empties it by notification, then overfills one list.
// The later counts build on the earlier lines, so the order of the parts matters.
TEST_F(ChatWindowTest, LinesReachTheirListsTheStripAndTheBadges) {
    // Closed: lines still reach their lists and the strip; a private line
    // on the channel queue goes to tab 1 and leaves the strip's line.
    window->QueueChannelLine(Line(1, 20002, "阿飞", "第一"));
    window->QueueChannelLine(Line(2, 20003, "小李", "帮派消息"));
    window->QueueChannelLine(Line(5, 20002, "阿飞", "私聊"));
    Dispatch();
    // The private line makes this two: one line of channel 1 and the one of channel 5. It also
    // becomes lastLine, yet the strip goes on showing the line of channel 2 that came before it.
    EXPECT_EQ(Children(window->listChannel1), 2);
    EXPECT_EQ(Children(window->listChannel2), 1);
    EXPECT_EQ(window->lastLine->text, "私聊");
    ASSERT_TRUE(window->strip->lineLabel);
    EXPECT_NE(window->strip->lineLabel->GetText().find("帮派消息"), std::string::npos);
    // The line of channel 2 raised the second counter to 1, and that counter leads to tab 3. Tab
    // and channel numbers differ here: tab 2 shows channel 3 and tab 3 shows channel 2.
    EXPECT_EQ(ChannelCountSecond(), 1);
    EXPECT_EQ(ChatStripView::TabToOpen(), 3);
    // Closing a window that is already closed must leave the strip's line as it is.
    window->SetOpen(0, false);
    EXPECT_NE(window->strip->lineLabel->GetText().find("帮派消息"), std::string::npos);

    // A new endpoint empties the all-lines list and the strip, not the tabs.
    framework::Facade::InstanceBase().SendNotification(cn::kEndpointReceived);
    EXPECT_EQ(Children(window->listAll), 0);
    EXPECT_EQ(Children(window->listChannel1), 2);
    EXPECT_FALSE(window->strip->lineHolder);
    EXPECT_EQ(window->lastLine, nullptr);

    // The 71st line of a list removes its oldest.
    for (int i = 0; i < 71; ++i) window->QueueChannelLine(Line(4, 0, "", std::to_string(i)));
    Dispatch();
    EXPECT_EQ(window->listSystem->lineCount, 70);
    EXPECT_EQ(Children(window->listSystem), 70);
    // The height counted for a line is 10 more than its bubble: 52 + 10 = 62. The list stacks its
    // lines by this value.
    EXPECT_EQ(window->listSystem->lastLineHeight, 62) << "a one-line bubble is 52 high";
}

// A full list follows the newest line once the player wrote one; after a
// drag up to read older lines, other players' lines leave it where it is.
TEST_F(ChatWindowTest, ADragUpStopsOtherPlayersLinesScrollingTheListToTheNewest) {
    window->OpenAtTab(1);
    // FollowLatest is static, shared by the message lists, so it is set at the start and put back
    // at the end. A true left behind would make the first lines scroll and break the check against
    // the rest position.
    ChatMessageList::FollowLatest = false;
    ChatMessageList& list = *window->listChannel1;
    auto at = [&] { return list.container->transform()->localPosition().y; };
    const float rest = at();
    for (int i = 0; i < 8; ++i) window->QueueChannelLine(Line(1, 20002, "阿飞", "第" + std::to_string(i) + "句"));
    Dispatch();
    // The precondition for the rest of the test: as long as the lines fit into the view there is
    // nothing to scroll, and an unchanged position would prove nothing. Eight lines are enough to
    // overflow it.
    ASSERT_GT(float(list.contentHeight), list.viewHeight);
    EXPECT_EQ(at(), rest) << "other players' lines alone do not scroll";

    // The sender is the own id 10001, and that is what turns following on. The 60 frames after the
    // dispatch give the scroll time to finish before the position is read.
    window->QueueChannelLine(Line(1, 10001, "逍遥子", "我来了"));
    Dispatch();
    Frame(60);
    const float followed = at();
    EXPECT_GT(followed, rest) << "the own line scrolls to the newest";
    window->QueueChannelLine(Line(1, 20002, "阿飞", "欢迎"));
    Dispatch();
    Frame(60);
    EXPECT_GT(at(), followed) << "following: the next line scrolls too";

    // The player drags up: the clip window moves above where it was.
    auto drag = list.container->GetComponent<uikit::UILegacyDragPanel>();
    auto panel = list.container->GetComponent<uikit::UIRenderPanel>();
    ASSERT_TRUE(drag && panel);
    // No pointer is involved: the clip region is moved up by 120 and the panel's dragFinished is
    // raised by hand. The region has to be moved first, because the handler judges the direction
    // from where the region now stands.
    engine::Vector4 clip = panel->GetBaseClipRegion();
    clip.y += 120;
    panel->SetBaseClipRegion(clip);
    drag->dragFinished.Invoke();
    EXPECT_FALSE(ChatMessageList::FollowLatest);
    const float reading = at();
    window->QueueChannelLine(Line(1, 20002, "阿飞", "人呢"));
    Dispatch();
    Frame(60);
    // Compared for exact equality, since a list that is not following must not be moved at all,
    // not even by a rounding step.
    EXPECT_EQ(at(), reading) << "the list stays where the player reads";
    ChatMessageList::FollowLatest = false;
}

// Covers three things in turn: the level gate, the effects of opening and closing, and the choice
// of the tab when the strip is tapped. The strip action's value is 1 for opening and 0 for
// closing.
TEST_F(ChatWindowTest, OpeningNeedsLevelTwoAndTheStripOpensTheTabThatNeedsAttention) {
    framework::DataManager::Instance().LocalPlayer->Level = 1;
    // Recording starts before the refused attempt at level 1. A mode note sent in spite of the
    // refusal would therefore stand at the front and upset the two values checked below.
    support::NotificationRecorder modes({ui::kHudExpandedNote.Name()});
    framework::Facade::InstanceBase().SendNotification(cn::kStripAction, engine::Value(int32_t{1}));
    EXPECT_FALSE(ChatState::ChatWindowOpen);
    EXPECT_EQ(notices.shown, std::vector<std::string>{"2级开放聊天"});
    framework::DataManager::Instance().LocalPlayer->Level = 2;
    // The scale is 1.25 only while the notification is handled and is back at 1 before the check.
    // The content still shows 1.25, so the window takes the scale at the moment it opens.
    framework::SceneContext::UiScale = 1.25f;
    framework::Facade::InstanceBase().SendNotification(cn::kStripAction, engine::Value(int32_t{1}));
    framework::SceneContext::UiScale = 1;
    Frame();
    EXPECT_TRUE(ChatState::ChatWindowOpen);
    EXPECT_EQ(ChatState::CurrentTab, 1);
    EXPECT_EQ(window->content->transform()->localScale(), engine::Vector3(1.25f, 1.25f, 1.25f))
        << "the opened window takes the UI's scale";
    // Counts the entries and does not just look for one, so a second opening that lists the window
    // twice would be noticed as well as a closing that forgets to remove it.
    const auto listed = [] {
        const auto& open = ui::GameGlobals::OpenNameListTwo;
        return std::count(open.begin(), open.end(), std::string(cn::kOpenPanelEntry));
    };
    EXPECT_EQ(listed(), 1) << "the open window is listed among the windows over the main screen";
    framework::Facade::InstanceBase().SendNotification(cn::kStripAction, engine::Value(int32_t{0}));
    EXPECT_FALSE(ChatState::ChatWindowOpen);
    EXPECT_EQ(listed(), 0);
    // A tap on the strip opens the window at the tab that needs attention.
    ChannelCountFirst() = 1;
    window->strip->OnStripTap(nullptr);
    EXPECT_TRUE(ChatState::ChatWindowOpen);
    EXPECT_EQ(ChatState::CurrentTab, 2);
    window->SetOpen(0, false);
    // Keeps the notes of the first opening and closing and drops those of the tap that followed.
    // Opening sent 2 and closing sent 1.
    modes.entries.erase(modes.entries.begin() + 2, modes.entries.end());
    ASSERT_EQ(modes.entries.size(), 2u);
    EXPECT_EQ(modes.entries[0].body.As<int32_t>(), 2);
    EXPECT_EQ(modes.entries[1].body.As<int32_t>(), 1);

    // One row for each reason to choose a tab. An unread private line wins over both counters:
    // unread 1 with counters 5 and 5 gives tab 5. With nothing waiting the answer is tab 0, or tab
    // 6 while the special flag is on, or the menu's own entry, as 3 gives 3. A menu value of -1
    // means no entry is chosen.
    struct {
        int32_t unread, first, second;
        bool special;
        int32_t menu, tab;
    } cases[] = {{0, 0, 2, false, -1, 3}, {1, 5, 5, false, -1, 5}, {0, 1, 0, false, -1, 2},
                 {0, 0, 0, false, -1, 0}, {0, 0, 0, true, -1, 6},  {0, 0, 0, false, 3, 3}};
    for (const auto& c : cases) {
        // The sources are static, so each row writes every one of them. A value left from the row
        // before could otherwise decide the tab.
        ChatState::UnreadCounts.clear();
        if (c.unread) ChatState::UnreadCounts[7] = c.unread;
        ChannelCountFirst() = c.first;
        ChannelCountSecond() = c.second;
        scene::SceneState::SeventyBandFlag = c.special;
        ChatWindowState::CurrentIndex = c.menu;
        EXPECT_EQ(ChatStripView::TabToOpen(), c.tab) << c.unread << c.first << c.second << c.special << c.menu;
    }
}

// The HUD's side panel tells of its slide; the strip's bar (the main bar)
// slides with it: out of view below the screen's bottom edge while the HUD
// is out (under a talk or a full-screen panel), back where it was built when
// the HUD comes in, also when it is called back half-way.
TEST_F(ChatWindowTest, TheStripSlidesBelowTheScreenWithTheHudsSidePanelAndBack) {
    engine::Transform* bar = window->stripObject->transform();
    const engine::Vector3 home = bar->localPosition();
    // The positions below are worked out for a screen 640 high, whose bottom edge lies at y =
    // -320: -206 is 114 above it and -406 is 86 below. At another height they would mean nothing.
    ASSERT_EQ(framework::SceneMath::ScreenHeight, 640);
    ASSERT_EQ(home, engine::Vector3(30, -206, 0)) << "built 114 above the bottom edge";
    // State 2 means the side panel slides out and takes the bar down; state 1 brings it back.
    const auto slide = [](int32_t state) {
        framework::Facade::InstanceBase().SendNotification(Module82Panel::kSlideStateNote, engine::Value(state));
    };
    slide(2);
    Frame(60);
    EXPECT_NEAR(bar->localPosition().x, 30, 1e-3);
    EXPECT_NEAR(bar->localPosition().y, -406, 1e-3) << "86 below the bottom edge";
    // The corners come in world space, so they are taken into the window's space to be compared
    // with the edge at -320. Taking the highest of the four makes sure the whole box is below it,
    // not just its pivot.
    const engine::Vector3* corners = window->strip->background->GetWorldCorners();
    float top = -1e9f;
    for (int i = 0; i < 4; ++i) top = std::max(top, window->transform()->InverseTransformPoint(corners[i]).y);
    EXPECT_LT(top, -320.0f) << "the strip's box is out of view";
    slide(1);
    // Six frames are too few for the whole way of 200 units, so the bar must be strictly between
    // its two ends. A jump straight to the goal would fail here.
    Frame(6);
    EXPECT_GT(bar->localPosition().y, -406.0f);
    EXPECT_LT(bar->localPosition().y, -206.0f);
    // Turns round after only 6 frames. The way back has to aim at the built position: moving up by
    // a fixed 200 from half-way would overshoot -206.
    slide(2);
    Frame(6);
    slide(1);
    Frame(60);
    EXPECT_NEAR(bar->localPosition().y, home.y, 1e-3);
    EXPECT_NEAR(bar->localPosition().x, home.x, 1e-3);
}

TEST_F(ChatWindowTest, OpenItsPanelsStandAboveTheMainScreensInTheirOwnOrderAndClosedTheyGoBack) {
    // The main screen's topmost panel takes a depth from the window manager.
    engine::Handle<engine::GameObject> hud = engine::GameObject::Create("HudStandIn");
    hud->AddComponent<uikit::UIRenderPanel>()->SetDepth(ui::WindowManager::NextDepth());
    const int32_t hudDepth = hud->GetComponent<uikit::UIRenderPanel>()->GetDepth();
    // Inactive panels are included, so the open and the closed window give lists of the same
    // length in the same order and can be compared entry by entry.
    auto depths = [&] {
        std::vector<int32_t> out;
        for (const auto& panel : window->gameObject()->GetComponentsInChildren<uikit::UIRenderPanel>(true))
            out.push_back(panel->GetDepth());
        return out;
    };
    // Every panel of the window exists after a first opening.
    window->OpenAtTab(0);
    window->SetOpen(0, false);
    const std::vector<int32_t> closed = depths();
    ASSERT_GE(closed.size(), 2u);
    window->OpenAtTab(0);
    const std::vector<int32_t> open = depths();
    ASSERT_EQ(open.size(), closed.size());
    for (std::size_t i = 0; i < open.size(); ++i) {
        EXPECT_GT(open[i], hudDepth) << i;
        // Each panel must be lifted by the same amount as the first. An equal shift keeps their
        // order among themselves; lifting them one by one could put a list above its own frame.
        EXPECT_EQ(open[i] - closed[i], open[0] - closed[0]) << i;
    }
    window->SetOpen(0, false);
    // Exact equality shows that closing takes off just what opening added, so depths do not creep
    // up with repeated opening.
    EXPECT_EQ(depths(), closed);
    engine::Object::Destroy(hud.get());
}

TEST_F(ChatWindowTest, UnreadPrivateLinesAndTheBadgeCap) {
    window->OpenAtTab(5);
    Frame();
    // Nobody has been chosen yet, so the sender of the first private line becomes the partner, and
    // with the tab open the line counts as read.
    window->AddPrivateLine(Line(5, 20002, "阿飞", "一"));
    EXPECT_EQ(ChatState::PrivateTargetId, 20002);
    EXPECT_EQ(ChatState::UnreadCounts[20002], 0) << "being read";
    // The second field is the id as text. Here it holds no number, so choosing it must neither
    // throw nor disturb the partner chosen before.
    ChatEntry odd{"某人", "不是数字", true};
    EXPECT_NO_THROW(window->OpenPrivateChat(odd));
    EXPECT_EQ(ChatState::PrivateTargetId, 20002) << "an id that is no number chooses nobody";
    window->OpenPrivateChat(ChatEntry{"阿飞", "20002", true});
    window->SetOpen(0, false);
    // The same partner is still chosen, but the window is closed now. A line is read at once only
    // if it can be seen, so this one is counted.
    window->AddPrivateLine(Line(5, 20002, "阿飞", "二"));
    EXPECT_EQ(ChatState::UnreadCounts[20002], 1);
    window->AddPrivateLine(Line(5, 10001, "逍遥子", "我自己的"));
    EXPECT_EQ(ChatState::UnreadCounts[20002], 1) << "own lines are never unread";
    // The stored count may pass 99; only the badge's text is capped. With one partner, 120 unread
    // lines are shown as "99".
    ChatState::UnreadCounts[20002] = 120;
    window->RefreshPrivateBadges();
    EXPECT_TRUE(window->tabBar->privateBadge->activeSelf());
    EXPECT_EQ(Text(window->tabBar->privateBadge.get()), "99");

    // Sets the badge directly to test both sides of the cap: 99 is shown as it is, 100 and 250
    // become "99", and 0 is written as "0", since hiding the badge is not the text's concern.
    for (auto [count, shown] :
         std::vector<std::pair<int, std::string>>{{100, "99"}, {250, "99"}, {99, "99"}, {0, "0"}}) {
        window->tabBar->privateBadge->GetComponent<TextLineView>()->SetCount(count);
        EXPECT_EQ(Text(window->tabBar->privateBadge.get()), shown) << count;
    }
}

// Walks through the limit of five: fill it, queue two more players, close one conversation, then
// build the window again. The panel's bookkeeping is partly static, which is why the rebuilding is
// tested in the same run.
TEST_F(ChatWindowTest, FiveConversationsAtOnceTheRestWaitInArrivalOrder) {
    window->OpenAtTab(5);
    Frame();
    PrivateChatPanel& panel = *window->privatePanel;
    for (int i = 0; i < 5; ++i) window->AddPrivateLine(Line(5, 20000 + i, "玩家" + std::to_string(i), "嗨"));
    ASSERT_EQ(ChatState::OpenCount, 5);
    window->AddPrivateLine(Line(5, 30000, "六", "排队一"));
    // The count is of waiting players, not of their lines: two lines from 30000 leave it at 1, and
    // it becomes 2 only with the line from 30001.
    window->AddPrivateLine(Line(5, 30000, "六", "排队二"));
    EXPECT_EQ(panel.pendingCount, 1);
    window->AddPrivateLine(Line(5, 30001, "七", "排队"));
    EXPECT_EQ(panel.pendingCount, 2);
    EXPECT_EQ(panel.pendingLabel->GetText(), "还有 2 人等待私聊");
    // Opening a sixth conversation by hand is refused with a notice and is not queued. The count
    // after the closing below shows this: it falls from 2 to 1.
    ChatEntry sixth{"八", "30002", true};
    window->privatePanel->OpenConversation(sixth);
    EXPECT_EQ(notices.shown.back(), "最多同时与5人私聊");

    // Closing one opens the first waiting player with both queued lines.
    engine::GameObject* close = panel.Conversation("20001")->transform()->Find("20001")->gameObject();
    panel.OnCloseTap(close);
    Frame();
    EXPECT_EQ(panel.pendingCount, 1);
    ASSERT_NE(panel.Conversation("30000"), nullptr);
    // Both lines that arrived while 30000 was waiting are handed over, not only the latest. The
    // newly opened conversation also becomes the chosen one.
    EXPECT_EQ(panel.Conversation("30000")->GetComponent<ChatListView>()->lineCount, 2);
    EXPECT_EQ(ChatState::PrivateTargetId, 30000);
    std::vector<float> ys;
    // The tabs stand 60 apart from 155 downwards: 155, 95, 35, -25, -85. Closing the second of
    // five would leave a gap if the rest were not placed again.
    for (auto& [id, tab] : PrivateChatPanel::ContactTabs) ys.push_back(tab->transform()->localPosition().y);
    EXPECT_EQ(ys, (std::vector<float>{155, 95, 35, -25, -85})) << "stacked again without a gap";

    // A window built again (a new scene) starts without the old tabs.
    engine::Object::DestroyImmediate(window->gameObject());
    window = ChatWindow::Create(root->gameObject());
    EXPECT_EQ(ChatState::OpenCount, 0);
    window->OpenAtTab(5);
    Frame();
    // 20003 had a conversation in the destroyed window. A static entry left from there would make
    // the panel take it for open, and the count would not go from 0 to 1.
    window->AddPrivateLine(Line(5, 20003, "玩家3", "又见面了"));
    EXPECT_EQ(ChatState::OpenCount, 1);
    PrivateChatPanel& again = *window->privatePanel;

    // An own line goes to the receiver's conversation.
    ChatLine mine = Line(5, 10001, "逍遥子", "回你");
    mine->receiverId = 20003;
    window->AddPrivateLine(mine);
    EXPECT_EQ(again.Conversation("20003")->GetComponent<ChatListView>()->lineCount, 2);
}

// Drives the tab bar by Select and checks which buttons and which lower area it shows. The map and
// the channel flags are changed between the calls, because the bar reads them when a tab is
// selected.
TEST_F(ChatWindowTest, TheTabBarFollowsTheMapAndTheChannelRights) {
    window->OpenAtTab(0);
    Frame();
    ChatTabBar& bar = *window->tabBar;
    // A partner with 4 unread lines is set up by hand. Selecting the private tab must clear that
    // count and announce the partner exactly once.
    ChatState::PrivateTargetId = 20002;
    ChatState::UnreadCounts[20002] = 4;
    support::NotificationRecorder changed({cn::kPrivateTargetChanged});
    bar.Select(5);
    EXPECT_EQ(ChatState::UnreadCounts[20002], 0);
    EXPECT_EQ(changed.entries.size(), 1u);
    EXPECT_TRUE(bar.tabButtons[1]->activeSelf());
    EXPECT_FALSE(bar.tabButtons[6]->activeSelf());
    // With the flag and this map, tabs 1, 3, 4 and 5 disappear and tab 6 takes their place.
    // Select(0) is what brings the buttons up to date; the assignments alone change nothing on
    // screen.
    scene::SceneState::SeventyBandFlag = true;
    framework::DataManager::Instance().LocalPlayer->MapId = 70105;
    bar.Select(0);
    for (int tab : {1, 4, 5, 3}) EXPECT_FALSE(bar.tabButtons[std::size_t(tab)]->activeSelf()) << tab;
    EXPECT_TRUE(bar.tabButtons[6]->activeSelf());
    scene::SceneState::SeventyBandFlag = false;
    framework::DataManager::Instance().LocalPlayer->MapId = 20010;

    // The Module65 channel without its flag offers joining instead of input.
    Module65StateOf(*framework::DataManager::Instance().LocalPlayer).SetFlag(false);
    bar.Select(3);
    EXPECT_TRUE(bar.joinButton->activeSelf());
    EXPECT_FALSE(bar.inputArea->activeSelf());
    // Tab 2 has no join button to offer: a player who is in no group just loses the input area and
    // gets a notice. The bar learns of it through the fixture's party flag service.
    flags.inParty = false;
    bar.Select(2);
    EXPECT_FALSE(bar.inputArea->activeSelf());
    EXPECT_EQ(notices.shown.back(), "尚未加入帮派");

    // Menu entry 0 is broadcast mode; a tab click clears it.
    engine::Handle<ChatWindowState> menu =
        window->recorder->channelSprite->gameObject()->GetComponent<ChatWindowState>();
    ASSERT_TRUE(menu);
    Frame();
    menu->OnEntryClick(menu->menu->transform()->Find("0")->gameObject());
    EXPECT_TRUE(ChatWindowState::BroadcastMode);
    EXPECT_TRUE(window->recorder->broadcastLabel);
    // The click goes through OnTabClick, not Select, and resets the menu's choice. An index other
    // than -1 would keep steering TabToOpen to the menu's entry.
    bar.OnTabClick(bar.tabButtons[0].get());
    EXPECT_FALSE(ChatWindowState::BroadcastMode);
    EXPECT_EQ(ChatWindowState::CurrentIndex, -1);
}

// First the table of modes, then sending. A refused text stays in the field if the player can
// shorten it, and goes away if it had nobody to go to.
TEST_F(ChatWindowTest, TheInputBarSendsByTabAndKeepsWhatItRefuses) {
    window->OpenAtTab(1);
    Frame();
    VoiceRecorderView& bar = *window->recorder;
    // The mode is the tab number. It turns into a channel with 2 and 3 swapped, private chat keeps
    // 5, and tabs 0 and 6 both speak on channel 1. Among these rows the broadcast button appears
    // only for tab 0.
    struct {
        int32_t mode, channel;
        bool isPrivate, modeButton, broadcastButton;
    } rows[] = {{0, 1, false, false, true},
                {2, 3, false, false, false},
                {3, 2, false, false, false},
                {5, 5, true, true, false},
                {6, 1, false, true, false}};
    for (const auto& r : rows) {
        bar.SetMode(r.mode);
        EXPECT_EQ(bar.channel, r.channel) << r.mode;
        EXPECT_EQ(bar.isPrivate, r.isPrivate) << r.mode;
        EXPECT_EQ(bar.modeButton->activeSelf(), r.modeButton) << r.mode;
        EXPECT_EQ(bar.broadcastButton->activeSelf(), r.broadcastButton) << r.mode;
    }
    // The system tab has no input at all, so the bar's root is hidden. Mode 1 has to bring it back
    // before anything can be typed.
    bar.SetMode(4);
    EXPECT_FALSE(bar.root->activeSelf());
    bar.SetMode(1);
    ASSERT_TRUE(bar.root->activeSelf());

    support::NotificationRecorder sent({cn::kSendChannel, cn::kSendPrivate});
    bar.SendText(nullptr);
    EXPECT_TRUE(sent.entries.empty()) << "the placeholder is no text";
    // The field's own limit is lifted so that 31 letters get in; otherwise it could cut them short
    // and the length check of SendText would never be reached.
    bar.input->characterLimit = 0;
    bar.input->SetValue(std::string(31, 'a'));
    bar.SendText(nullptr);
    EXPECT_TRUE(sent.entries.empty());
    EXPECT_EQ(bar.input->GetValue(), std::string(31, 'a')) << "a too long text stays";
    bar.input->SetValue("大家好");
    bar.SendText(nullptr);
    ASSERT_EQ(sent.entries.size(), 1u);
    EXPECT_EQ(sent.entries[0].body.As<ChatSendRequest>().channel, 1);
    EXPECT_EQ(bar.input->GetValue(), "");

    bar.SetMode(5);
    // -1 stands for no partner. The number of sent entries stays at 1 from the message before,
    // while the field is emptied, unlike with the text that was too long.
    ChatState::PrivateTargetId = -1;
    bar.input->SetValue("你好");
    bar.SendText(nullptr);
    EXPECT_EQ(sent.entries.size(), 1u);
    EXPECT_EQ(bar.input->GetValue(), "") << "cleared though nothing went out";
    // No microphone service is registered in this test, so the bar stays in input mode 1, the text
    // mode.
    bar.ToggleVoiceMode(nullptr);
    EXPECT_EQ(bar.inputMode, 1) << "no microphone";
}

// A broadcast goes out while the player owns a broadcast item; without one
// nothing is sent and the item prompt offers the item, from the input bar's
// broadcast mode as from the broadcast window.
TEST_F(ChatWindowTest, ABroadcastWithoutTheItemOpensTheItemPromptInstead) {
    struct Prompt : ICountPicker {
        void ShowCountPicker() override { ++shown; }
        int shown = 0;
    } prompt;
    // Registered after prompt is declared, so it is taken away before prompt is destroyed. The
    // counter shows whether the item prompt was asked for, without building the real one.
    engine::ScopedService<ICountPicker> promptSlot(&prompt);
    framework::ConfigTables::Instance().SetTableForTests(
        ui::ItemUtil::kItemTable, framework::Json::Deserialize(R"({"100501": {"name": "喇叭", "quality": 1}})"));
    window->OpenAtTab(1);
    Frame();
    VoiceRecorderView& bar = *window->recorder;
    // The broadcast window is a single shared instance. Resetting it before Instance gives a new
    // one, and showing it once lets its input field be built, which the loop writes to.
    BroadcastWindow::ResetForTests();
    BroadcastWindow* broadcast = BroadcastWindow::Instance();
    broadcast->ShowFor(cn::kBroadcastItem, 0);
    Frame(2);
    ASSERT_TRUE(broadcast->input);
    // The two ways of sending, each with two items and with none. Exactly one thing happens in a
    // row: either a message goes out or the prompt is shown, never both and never neither.
    const struct {
        bool fromWindow;
        int32_t owned;
        bool sent;
    } cases[] = {{false, 2, true}, {false, 0, false}, {true, 2, true}, {true, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fromWindow ? "window" : "bar") + " owning " + std::to_string(c.owned));
        ItemCatalog::ResetForTests();
        ItemGroupList bag;
        // Owning none is expressed by an empty bag, not by an entry with count 0. The catalog
        // takes the bag through its queue, so ProcessQueue has to run before the item can be
        // found.
        if (c.owned > 0)
            bag.push_back(std::make_shared<ItemGroupEntry>(ItemCatalog::kBagContainer, 3,
                                                           std::to_string(cn::kBroadcastItem), c.owned, 0));
        ItemCatalog::Instance().Init(25, bag);
        ItemCatalog::Instance().ProcessQueue();
        prompt.shown = 0;
        // Created anew in each round, so its entries belong to this case only and the expected
        // size is 1 or 0, not a running total.
        support::NotificationRecorder sent({cn::kSendBroadcast});
        if (c.fromWindow) {
            broadcast->ShowFor(cn::kBroadcastItem, c.owned);
            broadcast->input->SetText("全服的朋友们好");
            broadcast->OnSend(nullptr);
        } else {
            // Set in each round, since sending may have ended the broadcast mode, and without it
            // the text would go to the channel instead.
            ChatWindowState::BroadcastMode = true;
            bar.input->SetValue("全服的朋友们好");
            bar.SendText(nullptr);
        }
        EXPECT_EQ(sent.entries.size(), c.sent ? 1u : 0u);
        EXPECT_EQ(prompt.shown, c.sent ? 0 : 1);
    }
    // The mode, the window, the catalog and the item table are global. An empty value takes the
    // test table out again so that later tests do not find its one item.
    ChatWindowState::BroadcastMode = false;
    BroadcastWindow::ResetForTests();
    ItemCatalog::ResetForTests();
    framework::ConfigTables::Instance().SetTableForTests(ui::ItemUtil::kItemTable, framework::JsonValue());
}

TEST_F(ChatWindowTest, FacesAreAppendedToTheFieldAndTheGridEndsAtTheEndCode) {
    window->OpenAtTab(1);
    Frame();
    VoiceRecorderView& bar = *window->recorder;
    // The picker belongs to the input bar's face panel. Its grid is built on the first opening and
    // not with the window, so the count is read after the toggle.
    engine::Handle<FacePickerView> faces = bar.facePanel->GetComponent<FacePickerView>();
    ASSERT_TRUE(faces);
    bar.ToggleFacePanel(nullptr);
    EXPECT_TRUE(FacePickerView::IsOpen);
    EXPECT_EQ(faces->built, 39) << "built when the panel first opens";
    // A face button is named by its code, and the click puts that name into the field. It also
    // closes the panel, both the static flag and the object.
    faces->OnFaceClick(bar.facePanel->transform()->Find("#05")->gameObject());
    EXPECT_FALSE(FacePickerView::IsOpen);
    EXPECT_FALSE(bar.facePanel->activeSelf());
    EXPECT_EQ(bar.input->GetValue(), "#05");
    // The handler is called although the panel is closed again. What matters is that the second
    // code is added behind the first and does not replace it.
    faces->OnFaceClick(bar.facePanel->transform()->Find("#37")->gameObject());
    EXPECT_EQ(bar.input->GetValue(), "#05#37");
}

// Runs a table of targets through one view. A bad one must return false without throwing and
// without sending anything.
TEST_F(ChatWindowTest, LinkTapsRunTheirKindAndMalformedLinksArePlainText) {
    engine::Handle<engine::GameObject> go = ui::UIFactory::AddChildAt(root->gameObject(), 0, 0, 0);
    engine::Handle<ChatLinkView> link = go->AddComponent<ChatLinkView>();
    support::NotificationRecorder notes({cn::kPlayVoice, cn::kRequestItemData, cn::kTextLinkNote, cn::kStripAction});
    // A kind needs the right number of parts and digits where an id is expected: "voice:9001,5"
    // runs, "voice:9001" lacks a part and "serveritem,7x" is no number. An unknown kind and an
    // empty target are refused in the same way. Either ':' or ',' may follow the kind.
    struct {
        const char* target;
        bool runs;
    } cases[] = {{"voice:9001,5", true},   {"voice:9001", false},  {"voice:x,5", false},       {"serveritem,77", true},
                 {"serveritem,7x", false}, {"text,你好", true},    {"player:77|阿飞", true},   {"player:77", false},
                 {"player,x/阿飞", false}, {"nosuch:1", false},    {"position,1001,3", false}, {"", false},
                 {"storeditem:0", true},   {"storeditem:x", false}};
    for (const auto& c : cases) {
        bool ran = false;
        EXPECT_NO_THROW(ran = link->RunLink(c.target)) << c.target;
        EXPECT_EQ(ran, c.runs) << c.target;
    }
    // Three notes in the order of the table: voice, server item, text. The accepted player and
    // stored item links work without any of the recorded notes, and no refused link has left one
    // behind.
    EXPECT_EQ(notes.Names(), (std::vector<std::string>{cn::kPlayVoice, cn::kRequestItemData, cn::kTextLinkNote}));
    ASSERT_TRUE(link->lastPlayer);
    // Still 77 although two malformed player links came later: a refused link does not touch the
    // last player.
    EXPECT_EQ(link->lastPlayer->id, 77);
    EXPECT_EQ(link->lastPlayer->tag, 2);
    // The popup and the scroll area are let go first, so the place is worked out from the row
    // style and the given number alone.
    link->popup = {};
    link->scrollArea = {};
    link->UseSmallRows();
    EXPECT_EQ(link->PopupPlace(3), engine::Vector3(170, -135, 0));
}

// An item link with a value opens the item's detail with the value as the
// item's state (the row's fourth value), a plain item link without one.
TEST_F(ChatWindowTest, AnItemLinkWithAValueOpensTheItemHoldingTheValue) {
    // The detail window is fetched from the component registry by name, so its type has to be
    // registered before a link can open it.
    ItemDetailWindow::RegisterType();
    framework::ConfigTables::Instance().SetTableForTests(
        ui::ItemUtil::kItemTable, framework::Json::Deserialize(R"({"100301": {"name": "药水", "quality": 2}})"));
    engine::Handle<engine::GameObject> go = ui::UIFactory::AddChildAt(root->gameObject(), 0, 0, 0);
    engine::Handle<ChatLinkView> link = go->AddComponent<ChatLinkView>();
    const struct {
        const char* target;
        int32_t state;
    } cases[] = {{"itemvalue,100301,7", 7}, {"item,100301", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        WindowOpenHelper::ReEnable();
        ASSERT_TRUE(link->RunLink(c.target));
        auto* detail = dynamic_cast<ItemDetailWindow*>(
            ui::ComponentRegistry::Instance().Get(ItemDetailWindow::kRegistryName, false));
        ASSERT_TRUE(detail && detail->record);
        EXPECT_EQ(detail->record->IdText, "100301");
        EXPECT_EQ(detail->record->State, c.state);
        // The window instance is shared by both cases. Clearing the record makes sure that the
        // second case sees the one its own link has set: a state of 7 left over would otherwise
        // hide a link that did nothing.
        detail->record = nullptr;
    }
    WindowOpenHelper::ReEnable();
    framework::ConfigTables::Instance().SetTableForTests(ui::ItemUtil::kItemTable, framework::JsonValue());
}

// A conversation's collider follows its content where the drag has left it
// at rest, not where the finger let go.
TEST_F(ChatWindowTest, AConversationsColliderIsPlacedOnceTheDragHasSettled) {
    ChatListView::RegisterType();
    engine::Handle<engine::GameObject> go = ui::UIFactory::AddChildAt(root->gameObject(), 0, 0, 0);
    engine::Handle<engine::GameObject> content = ui::UIFactory::AddChildAt(go.get(), 0, 40, 0);
    // A new collider has its centre at zero, which serves as the mark that nothing has placed it
    // yet.
    engine::Handle<engine::BoxCollider> box = content->AddComponent<engine::BoxCollider>();
    engine::Handle<ChatListView> view = go->AddComponent<ChatListView>();
    view->content = content;
    Frame();
    // The end of the drag only starts the waiting. The content is then moved from y 40 to 100, as
    // a list would glide on after the release, and the centre must fit the 100.
    view->OnDragFinished();
    EXPECT_EQ(box->center(), engine::Vector3(0, 0, 0)) << "not at the release";
    content->transform()->SetLocalPosition(engine::Vector3(0, 100, 0));
    Frame(30);
    EXPECT_EQ(box->center(), engine::Vector3(0, -255, 0));
}

TEST_F(ChatWindowTest, ATapOnALineRunsTheLinkUnderIt) {
    engine::Handle<uikit::UILabel> label = ui::UIFactory::CreateLabel(root->gameObject(), "", 0, 0, 300, 30, 20);
    // With the pivot at the left edge, local x = 8 falls into the first character and y = 0 on the
    // middle of the line. With a centred pivot the same point would lie in the middle of the text.
    label->SetPivot(uikit::UIElementPivot::Left);
    label->SetText("[url=player:77|阿飞]阿飞[/url]");
    engine::Handle<ChatLinkView> link = label->gameObject()->AddComponent<ChatLinkView>();
    Frame();
    // On the link's first character.
    uikit::UICamera::lastHit.point = label->transform()->TransformPoint(engine::Vector3(8, 0, 0));
    link->OnClick(label->gameObject());
    ASSERT_TRUE(link->lastPlayer) << "the link's target, not the word under the tap";
    EXPECT_EQ(link->lastPlayer->id, 77);
}

// A player's menu opened from a line of the open window takes the taps on
// its buttons: it stands above the window's lifted panels, as they stand
// above the main screen.
TEST_F(ChatWindowTest, APlayersMenuOpenedInTheOpenWindowTakesItsTaps) {
    // Built, as in the game, after the main screen's windows took their
    // depths.
    engine::Object::DestroyImmediate(window->gameObject());
    for (int i = 0; i < 40; ++i) ui::WindowManager::NextDepth();
    window = ChatWindow::Create(root->gameObject());
    Frame(2);
    window->SetOpen(1, true);
    Frame(2);
    ASSERT_TRUE(window->listChannel1 && window->listChannel1->container);
    // A line on the tab, whose sender's link opens the menu: the list takes
    // the drags over its whole area.
    window->listChannel1->AddLine(Line(1, 77, "阿飞", "有人组队吗"));
    Frame(2);
    engine::Handle<ChatLinkView> link = window->listChannel1->container->GetComponentInChildren<ChatLinkView>(true);
    ASSERT_TRUE(link);
    ASSERT_TRUE(link->RunLink("player:77|阿飞"));
    Frame(2);
    ASSERT_TRUE(link->popup);
    // The menu names its buttons by their text, so the button is found by the text from the table.
    const std::string chat = framework::TextTable::GetTextById(100456);
    engine::Transform* button = link->popup->transform()->Find(chat);
    ASSERT_NE(button, nullptr);
    // The UI root's camera takes the events, as the running client's does.
    engine::Camera* camera = uikit::UITools::FindCameraForLayer(button->gameObject()->layer());
    ASSERT_NE(camera, nullptr);
    // The ray goes through the event camera. It is added only if the scene has none, as a second
    // one on the same object could take part in the events.
    if (!camera->gameObject()->GetComponent<uikit::UICamera>()) camera->gameObject()->AddComponent<uikit::UICamera>();
    // The button's world position is projected to the screen and the ray is sent from there, the
    // way a finger would hit it. The z is dropped because only the screen point counts.
    const engine::Vector3 screen = camera->WorldToScreenPoint(button->position());
    engine::RaycastHit hit;
    ASSERT_TRUE(uikit::UICamera::Raycast(engine::Vector3(screen.x, screen.y, 0), hit));
    ASSERT_TRUE(hit.collider);
    // The topmost collider must be the button itself. If the window stood higher, the hit would be
    // the collider with which the list catches drags.
    EXPECT_EQ(hit.collider->gameObject(), button->gameObject()) << "hit " << hit.collider->gameObject()->name();
}

// Module75's player list as the chat's panel button opens it.
struct FakePicker : IModule75Picker {
    // An empty key means the list is closed, so the opener alone tells both whether it is open and
    // for whom.
    void Open(const std::string& key) override { opener = key; }
    std::string OpenedBy() const override { return opener; }
    void Close() override {
        opener.clear();
        ++closes;
    }
    std::string opener;
    int closes = 0;
};

TEST_F(ChatWindowTest, PlayerTapsOpenTheActionMenuAndTheOwnNameTheOwnDetail) {
    engine::Handle<engine::GameObject> go = ui::UIFactory::AddChildAt(root->gameObject(), 0, 0, 0);
    engine::Handle<ChatLinkView> link = go->AddComponent<ChatLinkView>();
    ASSERT_TRUE(link->RunLink("player:77|阿飞"));
    ASSERT_TRUE(link->popup);
    EXPECT_EQ(link->popup->name(), cn::kPlayerPopupName);
    engine::Handle<ui::PlayerActionMenu> menu = link->popup->GetComponent<ui::PlayerActionMenu>();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(menu->target);
    EXPECT_EQ(menu->target->id, 77);
    EXPECT_EQ(menu->target->name, "阿飞");
    EXPECT_EQ(menu->target->status, 2);
    EXPECT_FALSE(menu->target->reduced);
    // The raw pointer is kept to compare identity: a tap on another player must use the popup that
    // is there and not put a second one on top.
    engine::GameObject* first = link->popup.get();
    link->RunLink("player:78|别人");
    EXPECT_EQ(link->popup.get(), first) << "one popup per view while it lives";
    // A link view of medium rows hands the menu its reduced flag.
    {
        // A view of its own, because the popup of the first would be reused and with it the menu
        // that has no reduced flag. It is destroyed at once so its popup does not linger.
        engine::Handle<engine::GameObject> rows = ui::UIFactory::AddChildAt(root->gameObject(), 0, 0, 0);
        engine::Handle<ChatLinkView> medium = rows->AddComponent<ChatLinkView>();
        medium->UseMediumRows();
        ASSERT_TRUE(medium->RunLink("player:79|路人"));
        ASSERT_TRUE(medium->popup);
        engine::Handle<ui::PlayerActionMenu> reduced = medium->popup->GetComponent<ui::PlayerActionMenu>();
        ASSERT_TRUE(reduced && reduced->target);
        EXPECT_TRUE(reduced->target->reduced);
        engine::Object::DestroyImmediate(rows.get());
    }

    // The own name opens the own detail window as a player's detail.
    support::NotificationRecorder opens({framework::kWindowOpen.Name()});
    // Both arguments are static. Zeroing them proves that the 10001 and the 2 were written by this
    // tap.
    DetailWindowArgs::Id = 0;
    DetailWindowArgs::Mode = 0;
    // The id is the own character's, so the window note is sent in place of a menu that would
    // offer to act on oneself.
    link->RunLink("player:10001|逍遥子");
    EXPECT_EQ(opens.Names().size(), 1u);
    EXPECT_EQ(DetailWindowArgs::Id, 10001);
    EXPECT_EQ(DetailWindowArgs::Mode, 2);

    // A head icon's tap opens the menu beside the head.
    engine::Handle<engine::GameObject> head = ui::UIFactory::AddChildAt(root->gameObject(), 0, 0, 0);
    engine::Handle<ChatHeadTap> tap = head->AddComponent<ChatHeadTap>();
    tap->name = "阿飞";
    tap->id = 77;
    // The tap component opens its own popup, at a fixed place relative to the head and not by the
    // rules of the text links.
    tap->OnTap(head.get());
    ASSERT_TRUE(tap->popup);
    EXPECT_EQ(tap->popup->transform()->localPosition(), engine::Vector3(171, -69, 0));
    ASSERT_TRUE(tap->popup->GetComponent<ui::PlayerActionMenu>());
}

TEST_F(ChatWindowTest, ThePanelButtonOpensModule75sListAndAPickThereStartsAConversation) {
    FakePicker picker;
    engine::ScopedService<IModule75Picker> slot{&picker};
    window->OpenAtTab(5);
    Frame();
    VoiceRecorderView& bar = *window->recorder;
    // The button toggles: it asks the service who has the list open and closes it if that is the
    // chat, otherwise it opens the list under the chat's key.
    bar.TogglePanelView(nullptr);
    EXPECT_EQ(picker.opener, cn::kModule75Panel);
    bar.TogglePanelView(nullptr);
    EXPECT_EQ(picker.opener, "") << "a second tap closes the list";

    auto record = std::make_shared<framework::Module75Data>();
    record->Id = 20007;
    record->Name = "小七";
    auto& facade = framework::Facade::InstanceBase();
    // The same notification is sent twice. The first comes while the list is not open for the
    // chat, so the pick is ignored; the second comes with the chat as opener, closes the list and
    // starts the conversation.
    facade.SendNotification(cn::kPrivateChatWithPlayer, engine::Value(Module75Record(record)));
    EXPECT_EQ(window->privatePanel->Conversation("20007"), nullptr) << "a pick for another feature's list";
    picker.Open(cn::kModule75Panel);
    facade.SendNotification(cn::kPrivateChatWithPlayer, engine::Value(Module75Record(record)));
    Frame();
    EXPECT_EQ(picker.opener, "");
    EXPECT_NE(window->privatePanel->Conversation("20007"), nullptr);
    EXPECT_EQ(ChatState::PrivateTargetId, 20007);
}

namespace {
// A microphone whose clock the test moves; like the device's, it counts
// from the last Start.
struct FakeMicrophone : IChatMicrophone {
    bool Authorised() const override { return true; }
    bool HasDevice() const override { return true; }
    // Keeps what it was asked for, so a test can check length and rate, and counts the starts to
    // notice a second recording over a running one.
    void Start(int32_t seconds, int32_t frequency) override {
        ++starts;
        startedAt = now;
        length = seconds;
        rate = frequency;
    }
    // Gives nothing if no recording runs, also on a second call, because the length is set to 0 on
    // the way out. Otherwise the clip holds rate samples in one channel, which is one second of
    // sound whatever the test's clock says.
    std::shared_ptr<engine::AudioClip> End() override {
        if (length == 0) return nullptr;
        auto clip = std::make_shared<engine::AudioClip>("mic", rate, 1, rate);
        std::vector<float> wave(std::size_t(rate), 0.25f);
        clip->SetData(wave, 0);
        length = 0;
        return clip;
    }
    // Counted from the last Start: with a start at 1.0 and the clock at 2.5 the result is 1.5.
    float Now() const override { return now - startedAt; }
    int starts = 0, length = 0, rate = 0;
    float now = 0, startedAt = 0;
};
}  // namespace

TEST_F(ChatWindowTest, HoldToTalkSendsOneVoiceMessageLongerThanASecond) {
    FakeMicrophone mic;
    engine::ScopedService<IChatMicrophone> slot(&mic);
    window->OpenAtTab(5);
    Frame();
    VoiceRecorderView& bar = *window->recorder;
    // Voice mode needs somebody to speak to. Without a partner the toggle leaves input mode 1;
    // once 20002 is chosen it gives 2.
    bar.ToggleVoiceMode(nullptr);
    EXPECT_EQ(bar.inputMode, 1) << "no partner chosen";
    ChatState::PrivateTargetId = 20002;
    bar.ToggleVoiceMode(nullptr);
    ASSERT_EQ(bar.inputMode, 2);
    EXPECT_TRUE(bar.voicePanel->activeSelf());
    EXPECT_FALSE(bar.textPanel->activeSelf());

    support::NotificationRecorder sent({cn::kSendPrivate});
    // The flag is true for pressing and false for letting go. A repeated press must not restart
    // the microphone, which would throw away what was said so far.
    bar.OnTalkPress(nullptr, true);
    bar.OnTalkPress(nullptr, true);
    EXPECT_EQ(mic.starts, 1) << "a second press starts nothing";
    EXPECT_TRUE(framework::SoundSettings::Suppressed) << "no sound starts while the microphone records";
    EXPECT_EQ(mic.rate, 8000);
    EXPECT_EQ(mic.length, 20);
    // Held for exactly 1.0 second, which is still refused: the limit itself does not count as long
    // enough. The sounds have to come back even though nothing was sent.
    mic.now = 1.0f;
    bar.OnTalkPress(nullptr, false);
    EXPECT_TRUE(sent.entries.empty()) << "one second is too short";
    EXPECT_FALSE(framework::SoundSettings::Suppressed);
    bar.OnTalkPress(nullptr, true);
    mic.now = 2.5f;
    bar.OnTalkPress(nullptr, false);
    ASSERT_EQ(sent.entries.size(), 1u);
    const auto& voice = sent.entries[0].body.As<ChatSendRequest>();
    EXPECT_EQ(voice.kind, 2);
    // Recorded from 1.0 to 2.5, so for 1.5 seconds, and sent as 2. The clip itself is only one
    // second long, so the number comes from the microphone's clock.
    EXPECT_EQ(voice.seconds, 2);
    EXPECT_EQ(voice.targetId, 20002);
    EXPECT_FALSE(voice.voice.empty());

    // Back to text while the button is held: nothing goes out.
    bar.OnTalkPress(nullptr, true);
    bar.ToggleVoiceMode(nullptr);
    EXPECT_EQ(bar.inputMode, 1);
    EXPECT_FALSE(framework::SoundSettings::Suppressed) << "leaving voice mode gives the sounds back";
    bar.OnTalkPress(nullptr, false);
    EXPECT_EQ(sent.entries.size(), 1u);
}

// A number face shows its number on a badge beside where its icon would
// stand, the icon switched off: in a tab's list, on the strip and on the
// banner, where one badge at a time stays under the root.
TEST_F(ChatWindowTest, NumberFacesShowTheirNumberOnABadgeInsteadOfAnIcon) {
    // Collects inactive badges too, so one that was only hidden and not removed would still be
    // counted.
    auto badges = [](engine::GameObject* under) {
        std::vector<engine::Handle<ui::RatingView>> out;
        for (const auto& v : under->GetComponentsInChildren<ui::RatingView>(true)) out.push_back(v);
        return out;
    };
    // Looks among the direct children for a switched off sprite that is not a badge. Null means
    // that no icon was made or that it is still visible.
    auto hiddenIcon = [](engine::GameObject* under) {
        for (int i = 0; i < under->transform()->childCount(); ++i) {
            engine::GameObject* c = under->transform()->GetChild(i)->gameObject();
            if (c->GetComponent<uikit::UIAtlasSprite>() && !c->GetComponent<ui::RatingView>() && !c->activeSelf())
                return c;
        }
        return static_cast<engine::GameObject*>(nullptr);
    };

    ChatMessageList& list = *window->listChannel1;
    // The code is "#n" and three digits: "#n007" gives 7, and the character after it belongs to
    // the text again.
    list.AddLine(Line(1, 20002, "阿飞", "掷出#n007点"));
    auto inList = badges(list.faceHolder.get());
    ASSERT_EQ(inList.size(), 1u);
    EXPECT_EQ(inList[0]->value, 7);
    EXPECT_EQ(inList[0]->width, 38);
    EXPECT_EQ(inList[0]->height, 53);
    engine::GameObject* listIcon = hiddenIcon(list.faceHolder.get());
    ASSERT_NE(listIcon, nullptr) << "the icon makes way for the badge";
    const engine::Vector3 at = listIcon->transform()->localPosition();
    // The badge is placed relative to the hidden icon, 15 to the right and 14 down. On the strip
    // below the offset is 13 and 8, with a narrower badge.
    EXPECT_EQ(inList[0]->transform()->localPosition(), engine::Vector3(at.x + 15, at.y - 14, 0));

    window->strip->ShowLine(Line(1, 20002, "阿飞", "掷出#n010点"));
    auto onStrip = badges(window->strip->lineHolder.get());
    ASSERT_EQ(onStrip.size(), 1u);
    EXPECT_EQ(onStrip[0]->value, 10);
    EXPECT_EQ(onStrip[0]->width, 36);
    engine::GameObject* stripIcon = hiddenIcon(window->strip->lineHolder.get());
    ASSERT_NE(stripIcon, nullptr);
    const engine::Vector3 s = stripIcon->transform()->localPosition();
    EXPECT_EQ(onStrip[0]->transform()->localPosition(), engine::Vector3(s.x + 13, s.y - 8, 0));

    BroadcastBanner& banner = *window->banner;
    EXPECT_EQ(banner.gameObject()->name(), BroadcastWindow::kObjectName);
    // Two number faces: only the second's number stays; the codes leave the text.
    banner.queue.push_back(Line(3, 20002, "阿飞", "点数#n003和#n005"));
    banner.ShowNext();
    auto onBanner = badges(banner.root.get());
    ASSERT_EQ(onBanner.size(), 1u);
    EXPECT_EQ(onBanner[0]->value, 5);
    EXPECT_EQ(onBanner[0]->transform()->parent(), banner.root->transform());
    EXPECT_EQ(onBanner[0]->transform()->localPosition(), engine::Vector3(-131, 3, 0));
    EXPECT_EQ(banner.text.find("#n"), std::string::npos) << banner.text;
    EXPECT_TRUE(banner.lastWasNumberFace);
    EXPECT_EQ(banner.label->transform()->localPosition().x, -109) << "a last number face keeps the label at -109";
    // An ordinary last face moves the label; the badge stays until the next number face.
    banner.queue.push_back(Line(3, 20002, "阿飞", "#n004好#01"));
    banner.ShowNext();
    EXPECT_FALSE(banner.lastWasNumberFace);
    EXPECT_EQ(banner.label->transform()->localPosition(), engine::Vector3(-135, -3, 0));
    onBanner = badges(banner.root.get());
    ASSERT_EQ(onBanner.size(), 1u);
    EXPECT_EQ(onBanner[0]->value, 4);
}

TEST_F(ChatWindowTest, TheStripShowsTenFacesAndTheBannerOneBroadcastEveryFiveSeconds) {
    std::string text = "看";
    // Twelve codes, #00 to #09 and then #00 and #01 again. The first ten turn into icons, so two
    // '#' remain in the text, side by side as "#00#01".
    for (int i = 0; i < 12; ++i) text += "#0" + std::to_string(i % 10);
    window->strip->ShowLine(Line(1, 20002, "阿飞", text));
    int icons = 0;
    for (int i = 0; i < window->strip->lineHolder->transform()->childCount(); ++i) {
        engine::GameObject* c = window->strip->lineHolder->transform()->GetChild(i)->gameObject();
        if (c->GetComponent<uikit::UIAtlasSprite>() && !c->GetComponent<uikit::UILabel>()) ++icons;
    }
    EXPECT_EQ(icons, 10);
    const std::string shown = window->strip->lineLabel->GetText();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '#'), 2) << shown;
    EXPECT_NE(shown.find("#00#01"), std::string::npos) << "the codes past the tenth stay: " << shown;

    BroadcastBanner& banner = *window->banner;
    // The first line is shown at once and the other two wait. Its two faces are therefore already
    // under the holder before a frame has passed.
    for (const char* t : {"一#01#02", "二", "三"}) window->ShowBroadcastLine(Line(3, 20002, "阿飞", t));
    EXPECT_EQ(banner.lineHolder->transform()->childCount(), 2) << "the first line's faces";
    EXPECT_TRUE(banner.root->activeSelf());
    std::vector<std::string> seen;
    // Notes each new text of the label until the banner hides. Three lines of five seconds take
    // 15; 480 frames are 16 seconds at 30 frames a second, so a banner that stays longer fails the
    // check below.
    for (int frame = 0; frame < 30 * 16 && banner.root->activeSelf(); ++frame) {
        const std::string now = banner.label->GetText();
        if (seen.empty() || seen.back() != now) seen.push_back(now);
        Frame();
    }
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NE(seen[2].find("三"), std::string::npos);
    EXPECT_FALSE(banner.root->activeSelf()) << "hidden five seconds after the last";
    ASSERT_TRUE(banner.icon);
    EXPECT_EQ(banner.icon->transform()->localPosition(), engine::Vector3(-178, 0, 0));
    // The face icons' holder follows the label's printed height: above 20
    // (one line prints 26 high) and above 50 (two lines print 52).
    for (const auto& [lineText, y] :
         {std::pair<std::string, float>{"一#01", 13}, {"二二二二二二二二二二二二二二二二二二二#01", 27}}) {
        banner.queue.push_back(Line(3, 20002, "阿飞", lineText));
        banner.ShowNext();
        EXPECT_EQ(banner.lineHolder->transform()->localPosition().y, y) << banner.label->GetPrintedSize().y;
        // The effect stretches over the background's height.
        ASSERT_TRUE(banner.effect);
        // The scale follows the background, which grows with the text: a height of 90 would give
        // 1.1. The extra 0.1 lets the effect reach a little past the edge.
        const float b = float(banner.backgroundSprite->GetHeight());
        EXPECT_FLOAT_EQ(banner.effect->transform()->localScale().y, b / 90 + 0.1f);
    }
    // Hiding the strip's object hides the banner with it. A line that comes then is dropped and
    // not kept, so no old broadcast appears when the strip is shown again.
    window->stripObject->SetActive(false);
    window->ShowBroadcastLine(Line(3, 20002, "阿飞", "丢失"));
    EXPECT_TRUE(banner.queue.empty()) << "a line for a hidden banner is lost";
    window->stripObject->SetActive(true);
}
