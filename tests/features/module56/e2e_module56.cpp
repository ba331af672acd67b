// Module56 end to end against the development game server: the open
// request, a state past the spin that asks for the full state, the window
// opening on the board, a roll that walks three cells onto a reward cell
// (the reward flies into the first slot), the claim that empties the slots;
// every request byte for byte. A failed draw frees the next draw and
// changes nothing else. The board's golden image.
#include <sstream>

#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Application.h"
#include "engine/input/Screen.h"
#include "engine/render/Model.h"
#include "engine/scene/Transform.h"
#include "features/items/ItemCatalog.h"
#include "features/module56/Module56.h"
#include "features/module56/Module56Data.h"
#include "features/module56/Module56Names.h"
#include "framework/connection/Packet.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ResourceLoader.h"
#include "net/messages/Msg0315.h"
#include "net/messages/Msg0317.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ButtonView.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// The board: a reward cell (kind 8, item 200003 x 2) on cell 5, a stop cell
// on 9, forward and back cells on 12 and 20, more draws on 14, the rest
// plain cells; the token on cell 2 with three free draws.
std::string Board() {
    std::ostringstream s;
    s << "[";
    for (int32_t i = 0; i < Module56BoardView::kCells; ++i) {
        if (i) s << ",";
        if (i == 5)
            s << R"({"1":8,"3":0,"4":{"1":0,"2":200003,"3":2}})";
        else if (i == 9)
            s << R"({"1":6,"3":2})";
        else if (i == 12)
            s << R"({"1":4,"3":2})";
        else if (i == 20)
            s << R"({"1":5,"3":3})";
        else if (i == 14)
            s << R"({"1":7,"3":1})";
        else
            s << R"({"1":)" << (i % 2 ? 1 : 2) << "}";
    }
    s << "]";
    return s.str();
}

std::string Script(const std::string& drawReply) {
    return "on message 11401511\n"
           "  reply Msg0314 0 phase=2\n"
           "on message 317\n"
           "  expect Msg0317 value=1\n"
           "  reply Msg0318 0 spinResult=1 freeDraws=3 drawKey=2 counterB=1 counterA=0 lapCount=0 lapLimit=3 "
           "costStepSeconds=600 costPerStep=10 recordsA=" +
           Board() +
           "\n"
           "on message 315\n"
           "  expect Msg0315 choice=0 drawKey=2\n" +
           drawReply +
           "on message 11401513\n"
           "  send kModule56ClaimReplyId 0\n";
}

// The board's picture bundle is an atlas of the UI kit's description, as
// the game's UI services read it.
struct SkinAtlasDecoder : framework::IAtlasDecoder {
    engine::Handle<engine::Component> Decode(engine::AssetBundle& bundle, const std::string& address) override {
        return ui::SkinAtlas::FromAddress(bundle, address);
    }
};

class Module56OnTheServer : public features::test::ModuleWindowTest {
protected:
    SkinAtlasDecoder decoder_;
    engine::ScopedService<framework::IAtlasDecoder> decoderSlot_{&decoder_};
    std::vector<std::string> Tables() const override { return {ui::ItemUtil::kItemTable}; }
    void Register() override {
        engine::Application::SetPersistentDataPath(DEVDATA_DIR);
        engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
        Module56Data::ResetForTests();
        ItemCatalog::ResetForTests();
        framework::ResourceLoader::Instance().Reset();
        RegisterModule56();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module56Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module56Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module56Mediator::NAME);
        Module56Data::ResetForTests();
        framework::ResourceLoader::Instance().Reset();
        engine::Application::SetPersistentDataPath("");
    }
    // A frame with the loader's step (the board's pictures load).
    void PumpLoads(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Pump();
            framework::ResourceLoader::Instance().Tick();
        }
    }
    // Until done, for at most the frames given (the board's turns are timed
    // in frames, which the software renderer draws slowly).
    template <class P>
    bool Until(P done, int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            PumpLoads();
        }
        return done();
    }
    // Opens the board as the scene-instance panel does, until its refresh.
    Module56Window* OpenBoard(support::ModuleServer& server) {
        framework::Send(AppFacade::Instance(), Module56Shared::Open);
        if (!server.WaitForFrame(n::kModule56OpenCommand, [&] { Pump(); })) return nullptr;
        if (!server.WaitForFrame(317, [&] { Pump(); })) return nullptr;
        Module56Window* window = nullptr;
        Until([&] {
            auto* view = ui::ComponentRegistry::Instance().Get(n::kModule56WindowName, false);
            window = dynamic_cast<Module56Window*>(view);
            return window && window->isOpen && window->BoardView && window->BoardView->built;
        });
        PumpLoads(15);
        return window;
    }
};

}  // namespace

TEST_P(Module56OnTheServer, ARollWalksOntoARewardAndTheClaimCollectsIt) {
    support::ModuleServer server(
        DEVSERVER_PATH, Script("  reply Msg0316 0 value1=0 value2=3 value3=5 value4=2 counterB=1 counterA=0\n"));
    Connect(server);
    // The main scene leaves its layout size, wider than the UI, in the scene
    // math; the window spans the UI screen.
    const int32_t layoutWidth = framework::SceneMath::ScreenWidth;
    framework::SceneMath::ScreenWidth = engine::Screen::width() * 340 / 320;
    Module56Window* window = OpenBoard(server);
    framework::SceneMath::ScreenWidth = layoutWidth;
    ASSERT_NE(window, nullptr);
    const float uiWidth = float(engine::Screen::width()) / framework::SceneContext::UiScale;
    EXPECT_FLOAT_EQ(window->CloseButton->transform()->localPosition().x, uiWidth - 36) << "the close button on screen";
    EXPECT_EQ(server.WaitForFrame(n::kModule56OpenCommand, [&] { Pump(); })->payloadHex, "");
    net::Msg0317 spin;
    spin.value = 1;
    EXPECT_EQ(server.WaitForFrame(317, [&] { Pump(); })->payloadHex, features::test::HexOf(spin));
    Module56BoardView* board = window->BoardView.get();
    EXPECT_EQ(Module56Data::Phase, 2);
    EXPECT_EQ(Module56Data::FreeDraws, 3);
    EXPECT_EQ(board->drawsLabel->GetText(), "剩余次数：3");
    const engine::Vector2 at = Module56BoardView::CellPosition(2);
    EXPECT_EQ(board->token->position.x, at.x);
    EXPECT_EQ(board->token->position.y, at.y);
    ASSERT_EQ(board->cells[12]->GetRecord()->Kind, 4);

    board->drawView->OnRollClicked(nullptr);
    board->drawView->OnRollClicked(nullptr);  // pending: nothing more
    net::Msg0315 draw;
    draw.choice = 0;
    draw.drawKey = 2;
    auto frame = server.WaitForFrame(315, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(draw));
    ASSERT_TRUE(Until([&] { return !Module56Data::RequestPending; })) << "the turn never ended";
    Pump(20);
    EXPECT_EQ(server.FramesOf(315).size(), 1u);
    EXPECT_EQ(Module56Data::DrawKey, 5);
    EXPECT_EQ(Module56Data::FreeDraws, 2);
    EXPECT_EQ(board->cells[5]->GetRecord()->Kind, 3);  // the reward cell is used
    ASSERT_TRUE(Module56Data::Rewards);
    ASSERT_EQ(Module56Data::Rewards->size(), 1u);
    EXPECT_EQ((*Module56Data::Rewards)[0]->IdText, "200003");
    EXPECT_EQ(board->rewardCells[0]->GetData(), (*Module56Data::Rewards)[0]);
    EXPECT_TRUE(board->claimButton->gameObject()->activeSelf());

    board->OnClaimClicked(nullptr);
    ASSERT_TRUE(server.WaitForFrame(n::kModule56ClaimCommand, [&] { Pump(); }));
    ASSERT_TRUE(Until([&] { return Module56Data::Rewards->empty(); }));
    Pump(2);
    EXPECT_EQ(board->rewardCells[0]->GetData(), nullptr);
    EXPECT_FALSE(board->claimButton->gameObject()->activeSelf());
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0317 ok", "expect Msg0315 ok"}));
}

TEST_P(Module56OnTheServer, AFailedDrawFreesTheNextDrawAndChangesNothingElse) {
    support::ModuleServer server(DEVSERVER_PATH, Script("  reply Msg0316 -2\n"));
    Connect(server);
    Module56Window* window = OpenBoard(server);
    ASSERT_NE(window, nullptr);
    window->BoardView->drawView->OnRollClicked(nullptr);
    ASSERT_TRUE(server.WaitForFrame(315, [&] { Pump(); }));
    ASSERT_TRUE(Until([&] { return !Module56Data::RequestPending; }));
    Pump(60);
    EXPECT_EQ(Module56Data::DrawKey, 2);
    EXPECT_EQ(Module56Data::FreeDraws, 3);
    EXPECT_EQ(window->BoardView->cells[5]->GetRecord()->Kind, 8);
}

TEST_P(Module56OnTheServer, TheBoard) {
    support::ModuleServer server(DEVSERVER_PATH, Script(""));
    Connect(server);
    Module56Window* window = OpenBoard(server);
    ASSERT_NE(window, nullptr);
    PumpLoads(20);
    // The dice and the prompt are drawn by the window's camera.
    Module56DrawView& page = *window->BoardView->drawView;
    ASSERT_TRUE(page.Dice && page.Prompt) << "their bundles come";
    EXPECT_EQ(page.Dice->layer(), page.gameObject()->layer());
    EXPECT_EQ(page.Prompt->layer(), page.gameObject()->layer());
    support::CompareWithGolden(GoldenDir(), "module56_board", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    // The die's bundle carries its clips: a roll tumbles it in the roll
    // pose, and after the roll it rests again, on the rolled value's clip.
    engine::Animation* animation = page.Dice->GetComponent<engine::Animation>().get();
    ASSERT_NE(animation, nullptr) << "a die without clips stays in the roll pose";
    page.PlayRoll(4);
    EXPECT_TRUE(animation->IsPlaying(n::kModule56RollClip));
    EXPECT_EQ(page.DiceHolder->transform()->localPosition(), engine::Vector3(640, -250, -80));
    const std::string result = std::string(n::kModule56ResultClipPrefix) + "4";
    EXPECT_TRUE(Until([&] { return animation->IsPlaying(result); }, 120));
    EXPECT_EQ(page.DiceHolder->transform()->localPosition(), engine::Vector3(584, -223, -80));
}

INSTANTIATE_TEST_SUITE_P(Backends, Module56OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
