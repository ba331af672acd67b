// Module53's pick window against the development game server: the list
// shows the store's first six entries sorted, the ticked selectable entries
// make the pick request (which its command keeps to itself: no server
// request carries it), the server's hand-over done takes them out of the
// list, and a changed current entry reaches the panel.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/FeaturesTestSupport.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Application.h"
#include "features/config/ConfigCache.h"
#include "features/module53/Module53.h"
#include "features/module53/Module53Data.h"
#include "features/module53/Module53Names.h"
#include "features/module53/Module53PickWindow.h"
#include "framework/connection/Packet.h"
#include "framework/resources/ResourceLoader.h"
#include "net/messages/Msg1031.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Kind 7: two description arguments by level, three levels, 30 needed at level 1.
constexpr const char* kTable4 =
    R"({"7":{"pickArgsA":["10","20","30"],"pickArgsB":["1","2","3"],"pickFormat":"{0}/{1}",)"
    R"("pickLevels":[1,2,3],"pickNeed1":30,"pickNeed2":60},)"
    R"("8":{"pickArgsA":["5"],"pickArgsB":[],"pickFormat":"+{0}","pickLevels":[1]}})";

Module53Record Entry(int32_t kind, int32_t level, int32_t amount, int32_t id, int32_t inUse, int32_t model) {
    auto e = std::make_shared<net::Msg1031>();
    e->recordId = kind;
    e->level = level;
    e->amount = amount;
    e->slot = id;
    e->value = inUse;
    e->quality = model;
    return e;
}

class Module53PickOnTheServer : public features::test::ModuleWindowTest {
protected:
    void Register() override {
        Module53RecordStore::ResetForTests();
        Module53Data::ResetForTests();
        ConfigCache::ResetForTests();
        framework::ConfigTables::Instance().SetTableForTests(ConfigCache::kNames[3],
                                                             framework::Json::Deserialize(kTable4));
        Module53RecordStore::Current = std::make_shared<Module53Selection>();
        Module53RecordStore::Current->record = Entry(7, 1, 12, 900, 0, 3);
        // One in use, two of equal model index (the higher level first).
        Module53RecordStore::records = {Entry(7, 1, 5, 11, 0, 2), Entry(7, 3, 0, 12, 0, 2), Entry(8, 1, 0, 13, 1, 5)};
        // The in-use mark's atlas, as built.
        tickLoader_ = true;
        engine::Application::SetPersistentDataPath(DEVDATA_DIR);
        framework::ResourceLoader::Instance().Reset();
        engine::Service<framework::IAtlasDecoder>::Install(&decoder_);
        RegisterModule53();
    }
    void TearDown() override {
        ModuleWindowTest::TearDown();
        engine::Application::SetPersistentDataPath("");
    }
    features::test::SkinAtlasDecoder decoder_;
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module53Proxy>()); }
    void Unregister() override {
        engine::Service<framework::IAtlasDecoder>::Uninstall(&decoder_);
        AppFacade::Instance().RemoveProxy(Module53Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module53PickMediator::NAME);
        Module53RecordStore::ResetForTests();
        ConfigCache::ResetForTests();
    }
    static std::vector<std::string> Listed(Module53PickWindow* w) {
        std::vector<std::string> out;
        for (Module53PickListCell* c : w->Cells())
            out.push_back(std::to_string(c->entry ? c->entry->slot : -1) + ":" +
                          (c->toggle->gameObject()->activeSelf() ? "t" : "-") +
                          (c->inUseMark->gameObject()->activeSelf() ? "u" : "-"));
        return out;
    }
};

}  // namespace

TEST_P(Module53PickOnTheServer, TickedEntriesAreRequestedAndLeaveWhenTheServerIsDone) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 11400599\n"
                                 "  send kModule53PickDoneId 0\n"
                                 "  reply Msg0109 0 entries=[{\"1\":7,\"2\":2,\"3\":0,\"5\":900,\"7\":3}]\n");
    Connect(server);
    support::NotificationRecorder requests({Module53PickNotes::PickRequest.Name()});
    auto* window = OpenWindow<Module53PickWindow>(n::kModule53PickWindowName);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(RunUntil([&] { return window->Cells().size() == 6; }));
    Pump(3);
    // Model index descending, then level; empty entries last, the in-use one without a tick box.
    EXPECT_EQ(Listed(window), (std::vector<std::string>{"13:-u", "12:t-", "11:t-", "0:--", "0:--", "0:--"}));
    EXPECT_EQ(window->panel->descriptionLabel->GetText(), "10/1");
    EXPECT_EQ(window->panel->remainLabel->GetText(),
              framework::TextTable::GetText(n::kModule53PickTextRemaining) + "18");
    // The in-use mark is a sprite of the module's pick atlas.
    ASSERT_TRUE(RunUntilLoadsEnd()) << "a bundle never came";
    Pump(5);
    const ui::GameSprite* mark = window->Cells()[0]->inUseMark.get();
    ASSERT_NE(mark, nullptr);
    ASSERT_NE(mark->GetAtlas(), nullptr);
    EXPECT_EQ(mark->GetAtlas()->name(), std::string(n::kModule53PickAtlas) + "_atlas");
    EXPECT_EQ(mark->GetSpriteName(), n::kModule53PickInUseSprite);
    support::CompareWithGolden(GoldenDir(), "module53_pick_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // Select all: only the shown tick boxes count.
    framework::Send(AppFacade::Instance(), Module53PickNotes::SelectAll, true);
    framework::Send(AppFacade::Instance(), Module53PickNotes::Confirm);
    ASSERT_EQ(requests.entries.size(), 1u);
    const auto& body = requests.entries[0].body.As<Module53PickRequestBody>();
    EXPECT_EQ(body.currentRecordId, 900);
    EXPECT_EQ(body.chosenRecordIds, (std::vector<int32_t>{12, 11}));
    EXPECT_EQ(Module53RecordStore::Chosen.size(), 2u);

    // The server's hand-over done and the changed current entry.
    session_->GetConnection()->Send(framework::CommandRequest(11400599));
    ASSERT_TRUE(RunUntil([&] { return Module53RecordStore::records.size() == 1; })) << "no hand-over done";
    ASSERT_TRUE(RunUntil([&] { return Module53RecordStore::Current->record->level == 2; }));
    Pump(4);
    EXPECT_EQ(Listed(window), (std::vector<std::string>{"13:-u", "0:--", "0:--", "0:--", "0:--", "0:--"}));
    EXPECT_EQ(window->panel->descriptionLabel->GetText(), "20/2");
    for (Module53PickListCell* c : window->Cells()) EXPECT_FALSE(c->toggle->GetState());
}

TEST_P(Module53PickOnTheServer, NothingTickedSendsNothingAndLevelZeroShowsNoArgument) {
    Module53RecordStore::Current->record = Entry(8, 0, 0, 900, 0, 1);
    auto* window = OpenWindow<Module53PickWindow>(n::kModule53PickWindowName);
    support::NotificationRecorder requests({Module53PickNotes::PickRequest.Name()});
    ASSERT_TRUE(RunUntil([&] { return window->Cells().size() == 6; }));
    Pump(3);
    // Level 0 is outside the level lists: the argument is empty, the remaining amount shown.
    EXPECT_EQ(window->panel->descriptionLabel->GetText(), "+");
    framework::Send(AppFacade::Instance(), Module53PickNotes::Confirm);
    EXPECT_TRUE(requests.entries.empty());
    EXPECT_TRUE(Module53RecordStore::Chosen.empty());
    // Closing shows the hidden object again.
    auto hidden = engine::GameObject::Create(n::kModule53PickHiddenObject);
    hidden->SetActive(false);
    Module53RecordStore::HiddenObject = hidden;
    window->Close();
    EXPECT_TRUE(hidden->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Backends, Module53PickOnTheServer, backendtest::BothBackends(), backendtest::BackendName);
