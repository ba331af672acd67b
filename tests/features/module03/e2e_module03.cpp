// Module03 end to end against the development game server: the first tab's
// panel asks for the entries (a command request), the reply fills the tab
// with its entries, details, countdown and badge dots (golden image on both
// render backends); picking an entry shows it, and its action button sends
// the enter request byte for byte.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/module03/DetailWindow.h"
#include "features/module03/Module03.h"
#include "features/module03/Module03Data.h"
#include "features/module03/Module03EntryCell.h"
#include "features/module03/Module03Names.h"
#include "features/module03/Module03PanelBase.h"
#include "features/module03/Module03Proxy.h"
#include "features/module03/Module03Window.h"
#include "features/notes/SharedNotes.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ResourceLoader.h"
#include "net/messages/Msg0519.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/ComponentRegistry.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

constexpr const char* kTable = R"({
    "10": {"name": "雪原试炼", "kind": "0", "level": "2050", "line1": "雪原", "detail1": "每日", "detail4": "三人",
           "link": "门票", "count": "3", "rewards": [{"id": "200001"}, {"id": "200002"}]},
    "12": {"name": "火山挑战", "kind": "2", "level": "5", "line1": "火山", "detail1": "每周", "count": "1"},
    "13": {"name": "深海秘境", "kind": "1"}})";

// Two entries on tab 0 (an open one with an hour left), one open on tab 3.
constexpr const char* kModule03Script =
    "on message 10401102\n"
    "  reply Msg0521 0 entries=[{\"1\":10,\"2\":1,\"3\":3725,\"5\":\"限时开放\",\"7\":0,\"11\":2},"
    "{\"1\":12,\"2\":1,\"3\":0,\"7\":0,\"11\":1},{\"1\":13,\"2\":1,\"3\":60,\"7\":3}]\n"
    "on message 519\n"
    "  expect Msg0519 kind=3 entryId=12\n";

// The client's reading of an atlas bundle: the module's UI bundle arrives as in the game.
struct Module03SkinAtlasDecoder : framework::IAtlasDecoder {
    engine::Handle<engine::Component> Decode(engine::AssetBundle& bundle, const std::string& address) override {
        return ui::SkinAtlas::FromAddress(bundle, address);
    }
};

class Module03OnTheServer : public features::test::ModuleWindowTest {
protected:
    Module03SkinAtlasDecoder decoder_;
    void Register() override {
        // The tab dots and the entry cells draw from the module's UI bundle,
        // as built.
        tickLoader_ = true;
        engine::Application::SetPersistentDataPath(DEVDATA_DIR);
        framework::ResourceLoader::Instance().Reset();
        engine::Service<framework::IAtlasDecoder>::Install(&decoder_);
        framework::ConfigTables::Instance().SetTableForTests(n::kModule03EntryTable,
                                                             framework::Json::Deserialize(kTable));
        // The first entry's model is one the development data holds.
        framework::ConfigTables::Instance().SetTableForTests(
            n::kModule03ModelTable, framework::Json::Deserialize(R"({"10": {"model": "600000001"}})"));
        Module03Data::ResetForTests();
        auto own = std::make_shared<framework::LocalPlayerData>();
        own->Level = 30;
        framework::DataManager::Instance().LocalPlayer = own;
        Module03Start::StartTab = 0;
        RegisterModule03();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module03Proxy>()); }
    void Unregister() override {
        engine::Service<framework::IAtlasDecoder>::Uninstall(&decoder_);
        framework::ResourceLoader::Instance().Reset();
        engine::Application::SetPersistentDataPath("");
        AppFacade::Instance().RemoveProxy(Module03Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module03Mediator::NAME);
        framework::DataManager::Instance().LocalPlayer.reset();
        Module03Data::ResetForTests();
    }
};

}  // namespace

TEST_P(Module03OnTheServer, TheFirstTabShowsTheServersEntriesAndAnEntryCanBeEntered) {
    support::ModuleServer server(DEVSERVER_PATH, kModule03Script);
    Connect(server);
    support::NotificationRecorder recorder({Module03Note::EntriesChanged.Name(), framework::kWindowOpen.Name()});
    Module03Window* window = OpenWindow<Module03Window>(Module03Start::kWindowName);
    ASSERT_NE(window, nullptr);
    auto frame = server.WaitForFrame(n::kModule03EntriesCommand, [&] { Pump(); });
    ASSERT_TRUE(frame) << "no entry request";
    EXPECT_EQ(frame->payloadHex, "");
    ASSERT_TRUE(RunUntil([&] {
        for (const auto& e : recorder.entries)
            if (e.name == Module03Note::EntriesChanged.Name()) return true;
        return false;
    }));
    Pump(4);

    ASSERT_EQ(window->panels.size(), 6u);
    EXPECT_EQ(Module03Window::RootObject.get(), window->gameObject());
    Module03PanelBase* panel = window->panels[0].get();
    ASSERT_TRUE(panel->headerLabel);
    EXPECT_EQ(panel->headerLabel->GetText(), "活动列表");
    EXPECT_EQ(panel->headerLabel->gameObject()->name(), "活动列表");
    ASSERT_EQ(panel->listData.size(), 2u);
    EXPECT_EQ(panel->selectedId, 10);
    EXPECT_EQ(panel->levelLabel->GetText(), "等级：2转50");
    EXPECT_EQ(panel->countdownLabel->GetText(), "剩余 01:02:05");
    EXPECT_TRUE(window->TabDots[3]->gameObject()->activeSelf()) << "tab 3 has an open entry";
    EXPECT_FALSE(window->TabDots[0]->gameObject()->activeSelf());
    ASSERT_TRUE(RunUntilLoadsEnd()) << "a bundle never came";
    // The placed model stands on the panel's layer, which the window's
    // camera draws, so it shows in the middle frame.
    auto shown = panel->models.find(10);
    ASSERT_NE(shown, panel->models.end());
    ASSERT_TRUE(shown->second && shown->second->modelInstance) << "the first entry's model was not placed";
    for (const auto& part : shown->second->modelInstance->GetComponentsInChildren<engine::Transform>(true))
        EXPECT_EQ(part->gameObject()->layer(), panel->gameObject()->layer()) << part->gameObject()->name();
    ASSERT_TRUE(panel->entryList);
    for (auto& cell : panel->gameObject()->GetComponentsInChildren<Module03EntryCell>()) {
        ASSERT_TRUE(cell->kindIcon && cell->kindIcon->GetAtlas()) << "a kind icon without its bundle";
        EXPECT_EQ(cell->kindIcon->GetAtlas(), window->TabDots[3]->GetAtlas()) << "the cells draw from the dots' bundle";
    }
    // The GL backend samples the edges of the bundle's rounded frames and
    // the glyphs of its titled badges a little apart from the software one
    // (the same share on every run).
    support::CompareWithGolden(GoldenDir(), "module03_window", {8, 0.014}, support::GoldenWriter::SoftwareOnly);

    // The second row: picked, shown, entered (kind 2, open, a count left).
    Module03EntryCell* second = nullptr;
    for (const auto& cell : panel->entryList->GetList()->GetComponentsInChildren<Module03EntryCell>())
        if (cell->entryId == 12) second = cell.get();
    ASSERT_NE(second, nullptr);
    second->OnClick(nullptr);
    EXPECT_EQ(panel->selectedId, 12);
    EXPECT_TRUE(second->selectionFrame->gameObject()->activeSelf());
    panel->OnActionClicked(nullptr);
    net::Msg0519 enter;
    enter.kind = 3;
    enter.entryId = 12;
    auto sent = server.WaitForFrame(519, [&] { Pump(); });
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->payloadHex, features::test::HexOf(enter));
    Pump(4);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0519 ok"}));
    EXPECT_EQ(Module03Data::SelectedKind, 2);
    // The note of an entry without a detail id opens nothing; with one, the
    // detail window with that id (once a detail window is registered).
    auto opens = [&] {
        std::vector<const framework::WindowOpenRequest*> list;
        for (const auto& e : recorder.entries)
            if (e.name == framework::kWindowOpen.Name()) list.push_back(e.body.TryAs<framework::WindowOpenRequest>());
        return list;
    };
    const std::size_t before = opens().size();
    panel->OnDetailClicked(nullptr);
    EXPECT_EQ(opens().size(), before);
    for (Module03Entry& e : panel->listData)
        if (e.Id == panel->selectedId) e.DetailId = 77;
    AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());  // record the request only
    panel->OnDetailClicked(nullptr);
    ASSERT_EQ(opens().size(), before + 1);
    ASSERT_NE(opens().back(), nullptr);
    EXPECT_EQ(opens().back()->windowName, n::kModule03DetailWindowName);
    EXPECT_EQ(DetailWindowArgs::Id, 77);
    EXPECT_EQ(DetailWindowArgs::Mode, 2);
    // The detail link hid the selected entry's model; the detail window's
    // close shows it again.
    auto model = panel->models.find(panel->selectedId);
    ASSERT_NE(model, panel->models.end());
    ASSERT_TRUE(model->second);
    EXPECT_FALSE(model->second->gameObject()->activeSelf());
    engine::Handle<engine::GameObject> detail = engine::GameObject::Create(n::kModule03DetailWindowName);
    detail->AddComponent<DetailWindow>()->Close();
    EXPECT_TRUE(model->second->gameObject()->activeSelf());
    engine::Object::Destroy(detail.get());

    // In a guided sequence the third tab's page, built when it is first
    // shown, points the guide at its action button.
    GuideSession::guideName = "guide";
    window->SelectTab(3);
    Pump(2);
    ASSERT_TRUE(window->panels[3]->actionButton);
    EXPECT_EQ(GuideSession::lastTarget.get(), window->panels[3]->actionButton->gameObject());
    GuideSession::guideName.reset();
    GuideSession::lastTarget = {};

    window->Close();
    EXPECT_TRUE(Module03Data::Instance().EntriesByKind()[0].empty()) << "closing drops the entry lists";
}

INSTANTIATE_TEST_SUITE_P(Backends, Module03OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
