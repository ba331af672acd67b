// Module52 end to end against the development game server: the form page
// asks for the kept form and shows it, a sent form and a kept one go out
// byte for byte, the entry page lists the entries, tells the server which
// one is shown and sends a choice; an empty list leaves nothing to send,
// the payload-less replies ask for the list again, and failed replies
// change nothing.
#include <algorithm>

#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/FeaturesTestSupport.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Application.h"
#include "engine/scene/Physics.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/module52/Module52.h"
#include "features/module52/Module52Names.h"
#include "features/module65/Module65.h"
#include "features/module65/Module65Data.h"
#include "features/module65/Module65Names.h"
#include "features/module65/Module65Proxy.h"
#include "features/module88/Module88.h"
#include "features/text/TextFilter.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "net/messages/Msg0461.h"
#include "net/messages/Msg0463.h"
#include "net/messages/Msg0496.h"
#include "net/messages/Msg0618.h"
#include "net/messages/Msg0619.h"
#include "net/messages/Msg1083.h"
#include "scene/main/SessionGlobals.h"
#include "ui/UIFactory.h"
#include "ui/util/ConfigPath.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

constexpr const char* kFormScript =
    "on message kModule52FormCommand\n"
    "  reply Msg0459 0 category=3 badgeCount=3 title=旧标题 body=旧内容 note=请耐心等待回复\n"
    "on message 461\n"
    "  expect Msg0461 submit=1 title=新标题 body=新内容 category=2\n";

constexpr const char* kEntryScript =
    "on message kModule52EntriesCommand\n"
    "  reply Msg0460 0 "
    "entries=[{\"1\":7,\"2\":0,\"3\":1,\"4\":2,\"5\":\"充值\",\"6\":\"没有到账\",\"7\":\"已补发\",\"8\":0},"
    "{\"1\":8,\"2\":0,\"3\":0,\"4\":1,\"5\":\"建议\",\"6\":\"多加活动\"}]\n"
    "on message 496\n"
    "  reply Msg0497 0 choice=2 entryId=7\n";

class Module52OnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {n::kModule52InfoTable}; }
    void Register() override {
        // The window's and the dialog's art bundles, as built.
        tickLoader_ = true;
        engine::Application::SetPersistentDataPath(DEVDATA_DIR);
        framework::ResourceLoader::Instance().Reset();
        engine::Service<framework::IAtlasDecoder>::Install(&decoder_);
        RegisterModule52();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module52Proxy>()); }
    void Unregister() override {
        engine::Service<framework::IAtlasDecoder>::Uninstall(&decoder_);
        AppFacade::Instance().RemoveProxy(Module52Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module52Mediator::NAME);
    }
    void TearDown() override {
        ModuleWindowTest::TearDown();
        engine::Application::SetPersistentDataPath("");
    }
    static std::string WindowBundle() {
        return framework::AssetPaths::BundlePath(n::kModule52WindowName, n::kModule52BundleName);
    }
    // The sprite shows the named sprite of the atlas of that bundle.
    static void ExpectArt(const uikit::UIAtlasSprite* sprite, const char* bundle, const char* name) {
        ASSERT_NE(sprite, nullptr) << name;
        ASSERT_NE(sprite->GetAtlas(), nullptr) << name << ": no atlas";
        EXPECT_EQ(sprite->GetAtlas()->name(), std::string(bundle) + "_atlas") << name;
        EXPECT_EQ(sprite->GetSpriteName(), name);
    }
    // The sprite is the named sprite of a shared atlas, sliced (its frame
    // keeps its corners at any size).
    static void ExpectShared(const uikit::UIAtlasSprite* sprite, const char* name) {
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_EQ(sprite->GetSpriteName(), name);
        ASSERT_NE(sprite->GetAtlas(), nullptr) << name << ": no atlas";
        EXPECT_EQ(sprite->GetAtlas(), ui::UIFactory::SharedAtlasOf(name)) << name;
        EXPECT_EQ(sprite->GetSpriteType(), uikit::UISpriteType::Sliced) << name;
    }
    features::test::SkinAtlasDecoder decoder_;
    Module52Window* Open() {
        auto* w = OpenWindow<Module52Window>(n::kModule52WindowName);
        Pump(3);
        if (w) w->FindPages();
        return w;
    }
    support::NoticeLog notices_;
};

}  // namespace

TEST_P(Module52OnTheServer, TheKeptFormIsShownAndASentFormGoesOutByteForByte) {
    support::ModuleServer server(DEVSERVER_PATH, kFormScript);
    Connect(server);
    support::NotificationRecorder recorder({Module52Notes::FormArrived.Name()});
    Module52Window* window = Open();
    ASSERT_NE(window, nullptr);
    auto request = server.WaitForFrame(n::kModule52FormCommand, [&] { Pump(); });
    ASSERT_TRUE(request) << "no form request";
    EXPECT_EQ(request->payloadHex, "");
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); })) << "no form";
    Pump(4);
    Module52FormPage* page = window->formPage.get();
    ASSERT_NE(page, nullptr);
    // Server category 3 turns the third toggle on.
    EXPECT_EQ(page->GetSelectedIndex(), 2);
    EXPECT_EQ(page->TitleText(), "旧标题");
    EXPECT_EQ(page->BodyText(), "旧内容");
    EXPECT_EQ(page->sideLabel->GetText(), "请耐心等待回复");
    // Without a note the side shows the configured text of the session, or
    // the default one.
    struct Side {
        const char* session;
        std::string row;
    };
    for (const Side& c : {Side{"dev", "dev"}, Side{"elsewhere", "default"}}) {
        scene::SessionGlobals::SetString25(std::string(c.session));
        page->SetData(Module52FormArrival{2, 3, "旧标题", "旧内容", ""});
        const auto table = framework::ConfigTables::Instance().Get(n::kModule52InfoTable);
        EXPECT_EQ(page->sideLabel->GetText(),
                  ui::ConfigPath::GetString(table.get(), c.row + n::kModule52InfoEntrySuffix).value_or("?"))
            << c.session;
        EXPECT_FALSE(page->sideLabel->GetText().empty()) << c.session;
    }
    scene::SessionGlobals::SetString25(std::string(scene::SessionGlobals::kProfile25));
    // A form that arrives while the inputs still have a layout to apply (as
    // right after their build) keeps its texts through it.
    page->titleInput->SetSize(440, 27);
    page->bodyInput->SetSize(440, 231);
    page->SetData(Module52FormArrival{2, 3, "另一个标题", "另一段内容", "请耐心等待回复"});
    Pump(2);
    EXPECT_EQ(page->TitleText(), "另一个标题");
    EXPECT_EQ(page->BodyText(), "另一段内容");
    page->SetData(Module52FormArrival{2, 3, "旧标题", "旧内容", "请耐心等待回复"});
    EXPECT_TRUE(window->badge->gameObject()->activeSelf());
    EXPECT_EQ(window->badgeLabel->GetText(), "3");
    // The frame and the badge are shared-atlas sprites.
    ASSERT_TRUE(RunUntilLoadsEnd()) << "a bundle never came";
    ExpectShared(page->background.get(), n::kModule52FrameSprite);
    ASSERT_TRUE(window->badge);
    EXPECT_EQ(window->badge->GetSpriteName(), n::kModule52BadgeSprite);
    EXPECT_EQ(window->badge->GetAtlas(), ui::UIFactory::SharedAtlasOf(n::kModule52BadgeSprite));
    Pump(5);
    support::CompareWithGolden(GoldenDir(), "module52_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // A typed title is cut to 40 characters.
    page->titleInput->SetText("题" + std::string(44, 'x'));
    EXPECT_EQ(page->TitleText(), "题" + std::string(39, 'x'));
    page->OnCategoryClick(page->toggles[1]->gameObject());
    page->titleInput->SetText("新标题");
    page->bodyInput->SetText("新内容");
    page->OnSend(nullptr);
    net::Msg0461 sent;
    sent.submit = 1;
    sent.title = "新标题";
    sent.body = "新内容";
    sent.category = 2;
    auto frame = server.WaitForFrame(461, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(sent));
    Pump(4);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0461 ok"}));
    // The inputs start empty again, the body input 6 units higher.
    EXPECT_EQ(page->TitleText(), "");
    EXPECT_EQ(page->BodyText(), "");
    EXPECT_FLOAT_EQ(page->bodyInput->transform()->localPosition().y, -117);
}

TEST_P(Module52OnTheServer, ClosingWithTypedTextKeepsTheFormAndEmptyInputsSendNothing) {
    support::ModuleServer server(DEVSERVER_PATH, "on message kModule52FormCommand\n  reply Msg0459 0 category=0\n");
    Connect(server);
    Module52Window* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(server.WaitForFrame(n::kModule52FormCommand, [&] { Pump(); }));
    Pump(6);
    Module52FormPage* page = window->formPage.get();
    ASSERT_NE(page, nullptr);
    // Category 0 arrives as -1 and selects the first toggle.
    EXPECT_EQ(page->GetSelectedIndex(), 0);
    EXPECT_FALSE(window->badge->gameObject()->activeSelf());
    // Nothing typed: an empty title is refused with its notice.
    page->OnSend(nullptr);
    ASSERT_FALSE(notices_.shown.empty());
    EXPECT_EQ(notices_.shown.back(), framework::TextTable::GetTextById(106671));
    // A result of 1 shows the notice, 0 shows none; a list update while the
    // form is shown only changes the badge.
    const size_t shown = notices_.shown.size();
    framework::Send(AppFacade::Instance(), Module52Notes::FormResult, int32_t(0));
    EXPECT_EQ(notices_.shown.size(), shown);
    framework::Send(AppFacade::Instance(), Module52Notes::FormResult, int32_t(1));
    EXPECT_EQ(notices_.shown.back(), framework::TextTable::GetTextById(106673));
    framework::Send(AppFacade::Instance(), Module52Notes::EntriesUpdated, Module52EntriesUpdate{4, {}});
    EXPECT_EQ(window->badgeLabel->GetText(), "4");
    EXPECT_TRUE(server.FramesOf(n::kModule52EntriesCommand).empty());
    page->bodyInput->SetText("只写了内容");
    // The form page takes nothing of the window's bundle (its frame is a
    // shared sprite); the close gives back nothing it did not hold.
    ASSERT_TRUE(RunUntilLoadsEnd()) << "a bundle never came";
    EXPECT_FALSE(framework::ResourceLoader::Instance().Loaded(WindowBundle()));
    window->Close();
    EXPECT_FALSE(framework::ResourceLoader::Instance().Loaded(WindowBundle()));
    net::Msg0461 kept;
    kept.submit = 0;
    kept.body = "只写了内容";
    kept.category = 1;
    auto frame = server.WaitForFrame(461, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(kept));
}

TEST_P(Module52OnTheServer, TheEntryPageShowsAnEntryAndSendsTheChoice) {
    support::ModuleServer server(DEVSERVER_PATH, kEntryScript);
    Connect(server);
    support::NotificationRecorder recorder(
        {Module52Notes::EntriesArrived.Name(), Module52Notes::ChoiceAccepted.Name()});
    Module52Window* window = Open();
    ASSERT_NE(window, nullptr);
    window->pages->SetSelectedIndex(1);
    ASSERT_TRUE(server.WaitForFrame(n::kModule52EntriesCommand, [&] { Pump(); })) << "no list request";
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); })) << "no list";
    // The first cell that gets its entry shows it and tells the server.
    auto shown = server.WaitForFrame(463, [&] { Pump(); });
    ASSERT_TRUE(shown) << "no shown entry";
    net::Msg0463 seen;
    seen.entryId = 7;
    EXPECT_EQ(shown->payloadHex, features::test::HexOf(seen));
    Pump(6);
    window->FindPages();
    Module52EntryPage* page = window->entryPage.get();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->current->entryId, 7);
    EXPECT_EQ(page->text1->GetText(), "没有到账");
    EXPECT_EQ(page->text2->GetText(), "已补发");
    EXPECT_EQ(page->categoryLabel->GetText(), framework::TextTable::GetTextById(106654));
    ASSERT_EQ(page->choices.size(), 5u);
    EXPECT_EQ(page->selectedChoice, 5);
    EXPECT_TRUE(page->choices[4]->GetState());
    EXPECT_TRUE(page->SubmitVisible());
    // The two pictures come from the window's own bundle; the text frames
    // and the cells' frames and title bars are shared-atlas sprites.
    ASSERT_TRUE(RunUntilLoadsEnd()) << "a bundle never came";
    // The texts keep their widths as they fill (one line each here).
    ASSERT_TRUE(page->selectedCell);
    EXPECT_EQ(page->text1->GetWidth(), 580);
    EXPECT_EQ(page->text2->GetWidth(), 580);
    EXPECT_EQ(page->selectedCell->headingLabel->GetWidth(), 230);
    EXPECT_EQ(page->selectedCell->headingLabel->GetText(), framework::TextTable::GetTextById(106690) + "充值");
    ExpectArt(page->leftPicture.get(), n::kModule52WindowName, n::kModule52PictureSprite);
    ExpectArt(page->rightPicture.get(), n::kModule52WindowName, n::kModule52PictureSprite);
    ExpectShared(page->frame1.get(), n::kModule52TextFrameSprite);
    ExpectShared(page->frame2.get(), n::kModule52TextFrameSprite);
    ExpectShared(page->selectedCell->frame.get(), n::kModule52TextFrameSprite);
    ExpectShared(page->selectedCell->titleBar.get(), n::kModule52TitleBarSprite);
    EXPECT_EQ(page->selectedCell->frame->GetWidth(), 251);
    EXPECT_EQ(page->selectedCell->titleBar->GetHeight(), 33);
    EXPECT_EQ(page->selectedCell->titleBar->GetDepth(), 1);
    // The art arrived: the panels take a few frames to draw it in order.
    Pump(5);
    support::CompareWithGolden(GoldenDir(), "module52_entries", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    page->OnChoiceClick(page->choices[1]->gameObject());
    page->OnSubmitChoice(nullptr);
    net::Msg0496 choice;
    choice.choice = 2;
    choice.entryId = 7;
    auto frame = server.WaitForFrame(496, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(choice));
    ASSERT_TRUE(RunUntil([&] { return recorder.Last<Module52ChoiceBody>(Module52Notes::ChoiceAccepted.Name()); }));
    Pump(2);
    EXPECT_FALSE(page->submitButton->IsEnabled());
    EXPECT_EQ(notices_.shown.back(), framework::TextTable::GetTextById(106687));
    // Shown again, the recorded choice is marked though the server's
    // entry still says none; a text dragged down its clip panel is back at
    // its start, its drag area the label's size.
    page->text1->transform()->SetLocalPosition(engine::Vector3(303, 40, 0));
    page->ShowEntry(page->current);
    Pump(2);
    EXPECT_TRUE(page->choices[1]->GetState());
    EXPECT_EQ(page->text1->transform()->localPosition(), engine::Vector3(303, -56, 0));
    auto collider = page->text1->gameObject()->GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(collider);
    EXPECT_EQ(collider->size(), engine::Vector3(float(page->text1->GetWidth()), float(page->text1->GetHeight()), 0));
    EXPECT_EQ(collider->center().y, float(-(page->text1->GetHeight() / 2)));
    // The entry of status 0 shows the waiting text and no choices.
    auto other = std::make_shared<net::Msg1083>();
    other->entryId = 8;
    page->ShowEntry(other);
    EXPECT_EQ(page->text2->GetText(), framework::TextTable::GetTextById(106678));
    EXPECT_TRUE(page->choices.empty());
    EXPECT_FALSE(page->SubmitVisible());
    // The entry page's pictures hold the window's bundle; the close gives it back.
    EXPECT_TRUE(framework::ResourceLoader::Instance().Loaded(WindowBundle()));
    window->Close();
    EXPECT_FALSE(framework::ResourceLoader::Instance().Loaded(WindowBundle()));
}

TEST_P(Module52OnTheServer, AnEmptyListLeavesNoChoiceToSend) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message kModule52EntriesCommand\n  reply Msg0460 0\n"
                                 "on message 496\n  reply Msg0497 0\n");
    Connect(server);
    support::NotificationRecorder recorder({Module52Notes::EntriesArrived.Name()});
    Module52Window* window = Open();
    ASSERT_NE(window, nullptr);
    window->pages->SetSelectedIndex(1);
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); })) << "no list";
    Pump(4);
    window->FindPages();
    Module52EntryPage* page = window->entryPage.get();
    ASSERT_NE(page, nullptr);
    // An answered entry was shown before the list emptied.
    auto answered = std::make_shared<net::Msg1083>();
    answered->entryId = 9;
    answered->status = 1;
    page->ShowEntry(answered);
    ASSERT_TRUE(page->SubmitVisible());
    page->SetList({});
    EXPECT_EQ(page->current->status, -1);
    EXPECT_FALSE(page->SubmitVisible());
    page->OnSubmitChoice(nullptr);
    Pump(10);
    EXPECT_TRUE(server.FramesOf(496).empty()) << "a choice was sent for no entry";
}

TEST_P(Module52OnTheServer, APayloadLessReplyAsksForTheListAgainAndAFailureDoesNothing) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 464\n  send kModule52ReplyBId -5\n  send kModule52ReplyBId 0\n");
    Connect(server);
    support::NotificationRecorder recorder({Module52Notes::ReplyBDone.Name()});
    framework::Send(AppFacade::Instance(), Module52Notes::EntryAction, int64_t(5));
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); })) << "no reply";
    auto again = server.WaitForFrame(n::kModule52EntriesCommand, [&] { Pump(); });
    ASSERT_TRUE(again) << "the list was not asked for again";
    Pump(6);
    // Only the successful reply counted.
    EXPECT_EQ(recorder.entries.size(), 1u);
    EXPECT_EQ(server.FramesOf(n::kModule52EntriesCommand).size(), 1u);
    EXPECT_NE(std::find(notices_.shown.begin(), notices_.shown.end(), framework::TextTable::GetTextById(106686)),
              notices_.shown.end());
}

namespace {
// The chat's word filter, with one forbidden word.
struct WordFilter : ITextFilter {
    bool Refuses(const std::string& text, bool rejectSpaces, int) override {
        return text.find("坏") != std::string::npos || (rejectSpaces && text.find(' ') != std::string::npos);
    }
};
}  // namespace

TEST_P(Module52OnTheServer, TheNameDialogChecksTheItemAndSendsTheName) {
    WordFilter filter;
    engine::ScopedService<ITextFilter> slot{&filter};
    auto own = std::make_shared<framework::LocalPlayerData>();
    framework::DataManager::Instance().LocalPlayer = own;
    support::NotificationRecorder recorder(
        {Module52Notes::NameStateRequest.Name(), item_names::RequestMsg0618.Name(), Module52Notes::NameSubmitB.Name()});
    // A kind A item without a group: the notice, closed 2 s later, never built.
    Module52NameDialog* dialog = Module52NameDialog::Instance();
    dialog->item = Module52NameItem{n::kModule52NameKindA, 31};
    dialog->ShowDialog();
    EXPECT_EQ(notices_.shown.back(), framework::TextTable::GetText(n::kModule52TextNoGroup));
    EXPECT_EQ(dialog->builds, 0);
    Pump(75);
    EXPECT_FALSE(Module52NameDialog::instance) << "not closed";
    // With a group whose state does not match: asked, refused 0.3 s later.
    own->GroupId = 5;
    dialog = Module52NameDialog::Instance();
    dialog->item = Module52NameItem{n::kModule52NameKindA, 31};
    dialog->ShowDialog();
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{Module52Notes::NameStateRequest.Name()}));
    Pump(15);
    EXPECT_EQ(notices_.shown.back(), framework::TextTable::GetText(n::kModule52TextStateMismatch));
    Pump(40);
    EXPECT_FALSE(Module52NameDialog::instance);
    // With Module65's state: built after the check.
    Module65StateOf(*own).StateId = Module65Data::StateIdA;
    dialog = Module52NameDialog::Instance();
    dialog->item = Module52NameItem{n::kModule52NameKindA, 31};
    dialog->ShowDialog();
    EXPECT_EQ(dialog->builds, 0);
    Pump(15);
    EXPECT_EQ(dialog->builds, 1);
    dialog->CloseDialog();
    Pump(3);
    // A kind B item builds at once and sends its number with the name.
    dialog = Module52NameDialog::Instance();
    dialog->item = Module52NameItem{n::kModule52NameKindB, 2001};
    dialog->ShowDialog();
    EXPECT_EQ(dialog->builds, 1);
    Pump(3);
    dialog->input->SetText("坏人");
    dialog->OnConfirm(nullptr);
    EXPECT_EQ(notices_.shown.back(), framework::BuiltinText::Get(n::kModule52NameForbiddenNotice));
    dialog->input->SetText("云天河");
    dialog->OnConfirm(nullptr);
    const auto* sent = recorder.Last<std::vector<std::string>>(item_names::RequestMsg0618.Name());
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(*sent, (std::vector<std::string>{"2001", "云天河"}));
    dialog->CloseDialog();
    Pump(2);
    framework::DataManager::Instance().LocalPlayer.reset();
}

// With the two commands that send the dialog's requests: the item module's
// and Module65's.
class Module52NameOnTheServer : public Module52OnTheServer {
protected:
    void Register() override {
        Module52OnTheServer::Register();
        RegisterModule65();
        RegisterModule88();
        InstallModule52Services();
    }
    void RegisterProxies() override {
        Module52OnTheServer::RegisterProxies();
        AppFacade::Instance().RegisterProxy(std::make_shared<Module65Proxy>());
        AppFacade::Instance().RegisterProxy(std::make_shared<Module88Proxy>());
    }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module65Proxy::NAME);
        AppFacade::Instance().RemoveProxy(Module88Proxy::NAME);
        Module52OnTheServer::Unregister();
    }
};

TEST_P(Module52NameOnTheServer, AnItemsJumpOpensTheDialogAndTheNameReachesTheServer) {
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    WordFilter filter;
    engine::ScopedService<ITextFilter> slot{&filter};
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->GroupId = 5;
    framework::DataManager::Instance().LocalPlayer = own;
    auto item = [](const char* kind, int32_t index) {
        auto it = std::make_shared<framework::ItemData>();
        it->IdText = "300001";
        it->jumpId = 998;
        it->textA = std::string(kind);
        it->Index = index;
        return it;
    };
    struct Case {
        const char* kind;
        int32_t index;
        int32_t sent;  // the message the confirmed name goes out in
    };
    for (const Case& c : {Case{n::kModule52NameKindB, 14, 618}, Case{"other", 15, 619}}) {
        ASSERT_TRUE(FeatureJumpDispatcher::Instance().JumpById(item(c.kind, c.index)));
        Pump(3);
        Module52NameDialog* dialog = Module52NameDialog::instance.get();
        ASSERT_NE(dialog, nullptr) << c.kind;
        EXPECT_EQ(dialog->item.number, c.index);
        EXPECT_EQ(dialog->builds, 1) << c.kind;
        dialog->input->SetText("云天河");
        dialog->OnConfirm(nullptr);
        auto frame = server.WaitForFrame(c.sent, [&] { Pump(); });
        ASSERT_TRUE(frame) << c.kind << ": no name sent";
        if (c.sent == 618) {
            net::Msg0618 m;
            m.value = c.index;
            m.text = "云天河";
            EXPECT_EQ(frame->payloadHex, features::test::HexOf(m));
        } else {
            net::Msg0619 m;
            m.value = c.index;
            m.text = "云天河";
            EXPECT_EQ(frame->payloadHex, features::test::HexOf(m));
        }
        dialog->CloseDialog();
        Pump(3);
    }
    // A kind A item asks Module65 for the own state before it builds.
    ASSERT_TRUE(FeatureJumpDispatcher::Instance().JumpById(item(n::kModule52NameKindA, 16)));
    EXPECT_TRUE(server.WaitForFrame(names::kModule65Command10100622, [&] { Pump(); })) << "no state request";
    Pump(30);
    if (Module52NameDialog* dialog = Module52NameDialog::instance.get()) dialog->CloseDialog();
    Pump(3);
    framework::DataManager::Instance().LocalPlayer.reset();
}

INSTANTIATE_TEST_SUITE_P(Backends, Module52OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
INSTANTIATE_TEST_SUITE_P(Backends, Module52NameOnTheServer, backendtest::BothBackends(), backendtest::BackendName);
