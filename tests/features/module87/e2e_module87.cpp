// Module87 end to end against the development game server: the ring window
// asks for its board's state and announces its opening; the state reply
// fills the record (at most twelve ring cells) and the window (cells, digit
// clock, texts); a single draw goes out byte for byte, its reply runs the
// highlight two laps onto the landing cell and reports the result shown; a
// failed draw only re-enables the buttons; a batch draw runs one lap and
// lists its prizes in the reward list popup; closing reports and resets.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Application.h"
#include "features/items/ItemDetailWindow.h"
#include "features/items/ItemRecords.h"
#include "features/module87/Module87.h"
#include "features/module87/Module87Data.h"
#include "features/module87/Module87Names.h"
#include "features/module87/Module87Window.h"
#include "features/module87/PlainListCell.h"
#include "features/module87/RewardListPopup.h"
#include "features/module89/Module89.h"
#include "framework/data/DataManager.h"
#include "framework/resources/ResourceLoader.h"
#include "net/messages/Msg0294.h"
#include "net/messages/Msg0611.h"
#include "net/messages/Msg0613.h"
#include "net/messages/Msg0641.h"
#include "net/messages/Msg0646.h"
#include "ui/UIAssets.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

std::string Prizes(int count) {
    std::string out = "[";
    for (int i = 0; i < count; ++i)
        out += (i ? "," : "") + std::string("{\"1\":") + std::to_string(i) + ",\"2\":10030" +
               std::to_string(1 + i % 4) + ",\"3\":" + std::to_string(i + 1) + "}";
    return out + "]";
}

// The window's own bundle decodes into the development skin's atlas.
struct SkinAtlasDecoder : framework::IAtlasDecoder {
    engine::Handle<engine::Component> Decode(engine::AssetBundle& bundle, const std::string& address) override {
        return ui::SkinAtlas::FromAddress(bundle, address);
    }
};

class Module87OnTheServer : public features::test::ModuleWindowTest {
protected:
    SkinAtlasDecoder decoder_;
    engine::ScopedService<framework::IAtlasDecoder> decoderSlot_{&decoder_};
    std::vector<std::string> Tables() const override { return {ui::ItemUtil::kItemTable}; }
    // Frames with the loader's tick (the window's bundles load from the
    // development sample).
    bool RunLoading(const std::function<bool()>& done) {
        return support::RunUntil(done, [&] {
            Pump();
            framework::ResourceLoader::Instance().Tick();
        });
    }
    void Register() override {
        engine::Application::SetPersistentDataPath(DEVDATA_DIR);
        engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
        framework::ResourceLoader::Instance().Reset();
        Module87Data::ResetForTests();
        RegisterModule87();
        RegisterModule89();  // serves the record list, as in the client
        if (framework::DataManager::Instance().LocalPlayer) features::test::ServerSendsBalances(1000, 0, 0, 0);
    }
    void RegisterProxies() override {
        AppFacade::Instance().RegisterProxy(std::make_shared<Module87Proxy>());
        AppFacade::Instance().RegisterProxy(std::make_shared<Module89Proxy>());
    }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module87Proxy::NAME);
        AppFacade::Instance().RemoveProxy(Module89Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module87Mediator::NAME);
        Module87Data::ResetForTests();
        notes_.reset();
        framework::ResourceLoader::Instance().Reset();
        engine::Application::SetPersistentDataPath("");
    }
    std::unique_ptr<support::NotificationRecorder> notes_;
    // Steps the running highlight to its end.
    static void RunOut(Module87Window& w) {
        for (int i = 0; i < 100 && w.run != Module87Window::Run::None; ++i) w.AnimationStep();
    }
    // Every notification the tests look at, in one recorder.
    size_t Count(const std::string& name) const {
        size_t n = 0;
        for (const auto& e : notes_->entries) n += e.name == name;
        return n;
    }
    Module87Window* OpenAndWait(support::ModuleServer& server) {
        notes_ = std::make_unique<support::NotificationRecorder>(
            std::vector<std::string>{Module87Note::StateChanged.Name(), Module87Note::DrawResult.Name(),
                                     Module87Note::BatchResult.Name(), framework::kWindowOpen.Name()});
        Module87Window* window = OpenWindow<Module87Window>(n::kModule87WindowName);
        if (!window) return nullptr;
        auto state = server.WaitForFrame(611, [&] { Pump(); });
        EXPECT_TRUE(state) << "no state request";
        net::Msg0611 expected;
        expected.boardId = Module87Board::Id;
        if (state) EXPECT_EQ(state->payloadHex, features::test::HexOf(expected));
        auto open = server.WaitForFrame(n::kModule87OpenCommand, [&] { Pump(); });
        EXPECT_TRUE(open) << "no open command";
        if (open) EXPECT_EQ(open->payloadHex, "");
        EXPECT_TRUE(RunUntil([&] { return Count(Module87Note::StateChanged.Name()) > 0; })) << "no state";
        Pump(4);
        return window;
    }
};

std::string StateScript(int prizes, int cooldown) {
    return "on message 611\n  reply Msg0612 0 startTime=1700000000 endTime=1700086400 clockSeconds=3725 prizes=" +
           Prizes(prizes) +
           " bigNumber=305 drawCountShown=2 info7=0 info8=3 info9=4 info10=5 cooldown=" + std::to_string(cooldown) +
           " info12=6 price=20 lastFlag=0 value15=99\n"
           "on message 294\n  reply Msg0296 0 listKind=@listKind pageFlag=@pageFlag entries=[{\"1\":1,\"4\":88,"
           "\"5\":\"云天行\"},{\"1\":2,\"4\":70,\"5\":\"雪见\"},{\"1\":3,\"4\":65,\"5\":\"龙葵\"}]\n";
}

}  // namespace

TEST_P(Module87OnTheServer, TheStateFillsTheRingAndASingleDrawRunsTwoLaps) {
    support::ModuleServer server(
        DEVSERVER_PATH, StateScript(13, 0) +
                            "on message 613\n"
                            "  reply Msg0614 0 resultId=7 prize={\"1\":3,\"2\":100301,\"3\":2} noticeValue=0\n");
    Connect(server);
    Module87Window* window = OpenAndWait(server);
    ASSERT_NE(window, nullptr);
    const Module87Data& d = Module87Data::Instance();
    // The record list asks the ranking module for the first page of the
    // board's kind, and shows the rows of its plain list reply.
    auto list = server.WaitForFrame(294, [&] { Pump(); });
    ASSERT_TRUE(list) << "no record list request";
    net::Msg0294 asked;
    asked.listKind = 10001;
    asked.pageFlag = 0;
    EXPECT_EQ(list->payloadHex, features::test::HexOf(asked));
    ASSERT_TRUE(window->records);
    ASSERT_TRUE(RunUntil([&] { return window->records->GetList()->items.size() == 3u; })) << "no rows";
    EXPECT_EQ(window->recordsKind, 10001);
    const auto* first = window->records->GetList()->items[0].TryAs<std::shared_ptr<PlainListItem>>();
    ASSERT_TRUE(first && *first);
    EXPECT_EQ(**first, (PlainListItem{1, "1", "88", "云天行"}));
    EXPECT_EQ(d.prizes.size(), 12u) << "the ring holds twelve cells";
    EXPECT_LT(d.countdown, 3725) << "the clock counts down";
    EXPECT_EQ(d.price, 20);
    ASSERT_EQ(window->cells.size(), 12u);
    EXPECT_EQ(window->cells[3]->transform()->localPosition(), engine::Vector3(640, -130, 0));
    EXPECT_EQ(window->clockDigits.size(), 7u) << "1:02:05";
    EXPECT_EQ(window->bigDigits.size(), 3u);
    EXPECT_TRUE(window->Label(2)->gameObject()->activeSelf()) << "the hint shows for a last flag of 0";
    EXPECT_EQ(window->Label(6)->GetText(), "幸运值：无");
    // The window's own art: the rules button, the title, the board's
    // background and the badge come from its own atlas bundle.
    ASSERT_TRUE(RunLoading([&] { return bool(window->ownAtlas); })) << "no own atlas";
    Pump(2);
    for (auto* own : {window->titleText.get(), window->boardBack.get(), window->badge.get(), window->badgeText.get()}) {
        ASSERT_TRUE(own);
        EXPECT_EQ(own->GetAtlas(), window->ownAtlas.get()) << own->GetSpriteName();
        EXPECT_TRUE(window->ownAtlas->GetSprite(own->GetSpriteName())) << own->GetSpriteName();
    }
    ASSERT_TRUE(window->rulesButton);
    EXPECT_EQ(window->rulesButton->atlas.get(), window->ownAtlas.get());
    EXPECT_EQ(window->titleBar->GetAtlas(), ui::UIAssets::GetAtlasA());
    EXPECT_EQ(window->closeButton->transform()->localPosition(), engine::Vector3(950, -16, -10));
    // The two draw buttons' captions, the longest among them the draw
    // button's before a batch is chosen, stay inside the buttons.
    for (auto* button : {window->singleButton.get(), window->drawButton.get()}) {
        ASSERT_TRUE(button && button->label);
        EXPECT_LE(button->label->GetPrintedSize().x, float(button->width)) << button->GetText();
    }
    support::CompareWithGolden(GoldenDir(), "module87_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    window->OnSingleClick(nullptr);
    EXPECT_FALSE(window->ready);
    window->OnSingleClick(nullptr);  // ignored while the draw is out
    auto draw = server.WaitForFrame(613, [&] { Pump(); });
    ASSERT_TRUE(draw);
    net::Msg0613 single;
    single.count = 1;
    single.boardId = Module87Board::kFirstBoard;
    EXPECT_EQ(draw->payloadHex, features::test::HexOf(single));
    ASSERT_TRUE(RunUntil([&] { return window->run == Module87Window::Run::Single; }));
    EXPECT_EQ(d.landingCell, 3);
    EXPECT_EQ(d.resultId, 7);
    RunOut(*window);
    EXPECT_TRUE(window->ready);
    EXPECT_EQ(window->currentCell, 3);
    auto shown = server.WaitForFrame(641, [&] { Pump(); });
    ASSERT_TRUE(shown);
    net::Msg0641 result;
    result.resultId = 7;
    result.boardId = Module87Board::kFirstBoard;
    EXPECT_EQ(shown->payloadHex, features::test::HexOf(result));
    EXPECT_EQ(server.FramesOf(613).size(), 1u);

    window->Close();
    ASSERT_TRUE(server.WaitForFrame(n::kModule87CloseCommand, [&] { Pump(); }));
    EXPECT_EQ(d.landingCell, -1);
    EXPECT_EQ(d.resultId, -1);
    EXPECT_EQ(d.selectedRecordId, -1);
}

TEST_P(Module87OnTheServer, AFailedDrawOnlyReenablesTheButtons) {
    support::ModuleServer server(DEVSERVER_PATH, StateScript(12, 0) +
                                                     "on message 613\n"
                                                     "  reply Msg0614 -5 resultId=7 noticeValue=1\n");
    Connect(server);
    Module87Window* window = OpenAndWait(server);
    ASSERT_NE(window, nullptr);
    window->OnDrawClick(nullptr);  // no toggle on: a single draw of count 0
    auto draw = server.WaitForFrame(613, [&] { Pump(); });
    ASSERT_TRUE(draw);
    net::Msg0613 plain;
    plain.count = 0;
    plain.boardId = Module87Board::kFirstBoard;
    EXPECT_EQ(draw->payloadHex, features::test::HexOf(plain));
    ASSERT_TRUE(RunUntil([&] { return Count(Module87Note::DrawResult.Name()) > 0; }));
    EXPECT_TRUE(window->ready);
    EXPECT_EQ(window->run, Module87Window::Run::None);
    EXPECT_EQ(Module87Data::Instance().landingCell, -1);
    EXPECT_EQ(Module87Data::Instance().resultId, -1);
    window->Close();
}

TEST_P(Module87OnTheServer, ABatchDrawRunsOneLapAndListsItsPrizes) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 StateScript(12, 9) + "on message 646\n  reply Msg0647 0 prizes=" +
                                     Prizes(5).insert(Prizes(5).size() - 1, ",{\"1\":5,\"2\":990001,\"3\":6}") + "\n");
    Connect(server);
    Module87Board::ChoiceA = 1;  // the 10-draw remembered for this board
    Module87Window* window = OpenAndWait(server);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->toggle10->GetState());
    EXPECT_FALSE(window->singleMode);
    window->toggle50->SetState(true);
    EXPECT_FALSE(window->toggle10->GetState()) << "one batch toggle at a time";
    EXPECT_EQ(Module87Board::ChoiceA, 2);
    window->toggle10->SetState(true);
    window->OnDrawClick(nullptr);
    auto batch = server.WaitForFrame(646, [&] { Pump(); });
    ASSERT_TRUE(batch);
    net::Msg0646 ten;
    ten.batchSize = 10;
    ten.boardId = Module87Board::kFirstBoard;
    EXPECT_EQ(batch->payloadHex, features::test::HexOf(ten));
    ASSERT_TRUE(RunUntil([&] { return Count(Module87Note::BatchResult.Name()) > 0; }));
    notes_->entries.clear();
    RunOut(*window);
    EXPECT_FALSE(window->rewardPopup) << "the pawn stands a moment first";
    EXPECT_FALSE(window->ready);
    ASSERT_TRUE(RunUntil([&] { return bool(window->rewardPopup); }));
    EXPECT_TRUE(window->ready);
    // The main screen view and the info window are closed first.
    std::vector<std::string> closed;
    for (const auto& e : notes_->entries)
        if (const auto* r = e.body.TryAs<framework::WindowOpenRequest>(); r && r->mode == 2 && r->openArgument == -1)
            closed.push_back(r->windowName);
    EXPECT_EQ(closed, (std::vector<std::string>{ItemDetailWindow::kRegistryName, n::kModule87InfoWindowName}));
    Pump(2);
    ASSERT_EQ(window->rewardPopup->cells.size(), 6u);
    EXPECT_EQ(window->rewardPopup->cells[4]->transform()->localPosition(), engine::Vector3(-190, -5, 0));
    // The prize that names no item: the fixed picture with its count and
    // the mark over it.
    ui::ItemIconCell* unknown = window->rewardPopup->cells[5].get();
    EXPECT_FALSE(unknown->GetData());
    EXPECT_NE(unknown->text.find(n::kRewardListPicture), std::string::npos) << unknown->text;
    EXPECT_EQ(unknown->GetCount(), 6);
    engine::Transform* mark = unknown->transform()->Find(n::kRewardListMarkName);
    ASSERT_TRUE(mark);
    EXPECT_TRUE(mark->gameObject()->activeSelf());
    auto markSprite = mark->gameObject()->GetComponent<ui::GameSprite>();
    ASSERT_TRUE(markSprite);
    EXPECT_NE(markSprite->GetSpritePath().find(n::kRewardListMarkPicture), std::string::npos);
    EXPECT_EQ(markSprite->depth, -2);
    // The cooldown stops a single draw with a notice and sends nothing.
    window->OnSingleClick(nullptr);
    EXPECT_TRUE(window->ready);
    Pump(4);
    EXPECT_TRUE(server.FramesOf(613).empty());
    window->Close();
}

INSTANTIATE_TEST_SUITE_P(Backends, Module87OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
