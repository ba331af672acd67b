// Module47 end to end against the development game server: the window asks
// for the entries (the command request), the list lands in the window and
// selects the first entry, a held piece placed from the piece list and the
// option go out byte for byte, an updated entry is reselected, and a failed
// list changes nothing.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Testing.h"
#include "engine/scene/Physics.h"
#include "features/items/ItemCatalog.h"
#include "features/module47/Module47.h"
#include "features/module47/Module47Data.h"
#include "features/module47/Module47Names.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "net/messages/Msg0887.h"
#include "net/messages/Msg0888.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/util/ItemUtil.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

constexpr const char* kScript =
    "on message kModule47EntriesCommand\n"
    "  reply Msg0885 0 markedIds=[200120]\n"
    "  reply Msg0889 0 entries=[{\"1\":0,\"2\":0,\"3\":0,\"5\":[1,3],\"6\":200100},"
    "{\"1\":1,\"2\":1,\"3\":150,\"4\":1,\"6\":200110},{\"1\":0,\"2\":0,\"6\":200120}]\n"
    "on message 887\n"
    "  expect Msg0887 groupId=200100 pieceIds=[200102] placeMode=0\n"
    "  reply Msg0890 0 entry={\"1\":0,\"2\":0,\"5\":[1,2,3],\"6\":200100}\n"
    "on message 888\n"
    "  expect Msg0888 optionValue=0 entryId=200110\n";

class Module47OnTheServer : public features::test::ModuleWindowTest {
protected:
    // The window's sprites load from the module's bundle.
    Module47OnTheServer() { tickLoader_ = true; }
    struct SkinAtlasDecoder : framework::IAtlasDecoder {
        engine::Handle<engine::Component> Decode(engine::AssetBundle& bundle, const std::string& address) override {
            return ui::SkinAtlas::FromAddress(bundle, address);
        }
    } decoder;
    engine::ScopedService<framework::IAtlasDecoder> decoderSlot{&decoder};
    std::vector<std::string> Tables() const override { return {n::kModule47ConfigTable, ui::ItemUtil::kItemTable}; }
    void Register() override {
        Module47Data::ResetForTests();
        ItemCatalog::ResetForTests();
        Module47Window::selectedId = 0;
        RegisterModule47();
        // The bag holds pieces 2 and 5 of the first entry.
        ItemCatalog::Instance().Init(25, ItemGroupList{});
        int32_t slot = 0;
        for (int32_t id : {200102, 200105}) {
            auto item = std::make_shared<framework::ItemData>();
            item->IdText = std::to_string(id);
            item->Container = ItemCatalog::kBagContainer;
            item->Index = slot++;
            item->count = 1;
            ItemCatalog::Instance().PutItem(item);
        }
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module47Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module47Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module47Mediator::NAME);
        Module47Data::ResetForTests();
        ItemCatalog::ResetForTests();
    }
};

}  // namespace

TEST_P(Module47OnTheServer, TheEntriesArriveAndPiecesAreSent) {
    // The window's pictures are the development sample's loose files; the
    // entry's piece slots appear once its picture has loaded.
    engine::Application::SetPersistentDataPath(DEVDATA_DIR);
    struct ResetData {
        ~ResetData() {
            framework::ResourceLoader::Instance().Reset();
            engine::Application::SetPersistentDataPath("");
        }
    } resetData;
    support::ModuleServer server(DEVSERVER_PATH, kScript);
    Connect(server);
    support::NotificationRecorder recorder({Module47Notes::EntryList.Name(), Module47Notes::EntryUpdated.Name()});
    Module47Window* window = OpenWindow<Module47Window>(n::kModule47WindowName);
    ASSERT_NE(window, nullptr);
    auto frame = server.WaitForFrame(n::kModule47EntriesCommand, [&] { Pump(); });
    ASSERT_TRUE(frame) << "no entry request";
    EXPECT_EQ(frame->payloadHex, "");
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); })) << "no entries";
    // The loader runs on the scene's ticker in the game; here the test ticks it.
    ASSERT_TRUE(RunUntil([&] {
        framework::ResourceLoader::Instance().Tick();
        return !window->pieceSlots.empty();
    })) << "the entry's picture never loaded";
    Pump(30);
    ASSERT_EQ(window->entries.size(), 3u);
    EXPECT_EQ(window->entries[0].placed, (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(Module47Data::markedIds, (std::vector<int32_t>{200120}));
    ASSERT_TRUE(window->selected);
    EXPECT_EQ(window->selected->id, 200100) << "the first entry without a remembered one";
    // Seven slots; pieces 1 and 3 placed, 2 and 5 held and pulsing.
    EXPECT_EQ(window->pieceSlots.size(), 7u);
    EXPECT_EQ(Module47Data::PieceSpriteCount(), 2u);
    EXPECT_TRUE(window->notCompletedLabel->gameObject()->activeSelf());
    // The slots are the module bundle's sprites named by their pieces; a
    // piece neither held nor placed is grey, a placed one takes no tap.
    for (auto& s : window->pieceSlots) {
        ASSERT_TRUE(s);
        EXPECT_EQ(s->GetSpriteName(), s->gameObject()->name());
        const bool tappable = s->gameObject()->GetComponent<engine::BoxCollider>() != nullptr;
        EXPECT_EQ(tappable, s->gameObject()->name() != "200101" && s->gameObject()->name() != "200103");
        if (s->gameObject()->name() == "200104") EXPECT_EQ(s->GetColor().r, 0.0f) << "missing piece greyed";
        if (tappable) EXPECT_GT(s->gameObject()->GetComponent<engine::BoxCollider>()->size().x, 1.0f);
    }
    EXPECT_EQ(window->detailPanel->icon->GetSpriteName(), "m47_entry_a") << "the row's picture";
    // The entry cells draw their background by the completed flag and grey
    // the icon and title of an entry not yet completed.
    auto cells = window->entryGrid->GetList()->GetComponentsInChildren<Module47EntryCell>();
    ASSERT_EQ(cells.size(), 3u);
    for (auto& cell : cells) {
        ASSERT_TRUE(cell->entry);
        const bool completed = cell->entry->completed == 1;
        EXPECT_EQ(cell->background->GetSpriteName(),
                  completed ? n::kModule47DoneBackground : n::kModule47OpenBackground);
        EXPECT_EQ(cell->iconSprite->GetSpriteName(), cell->titleSprite->GetSpriteName() + n::kModule47IconSuffix);
        EXPECT_EQ(cell->titleSprite->GetColor().r == 0.0f, !completed) << cell->entry->id;
    }
    support::CompareWithGolden(GoldenDir(), "module47_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // The held piece 2 from its slot.
    engine::GameObject* slot = nullptr;
    for (auto& s : window->pieceSlots)
        if (s && s->gameObject()->name() == "200102") slot = s->gameObject();
    ASSERT_TRUE(slot);
    window->OnHeldPieceClick(slot);
    net::Msg0887 place;
    place.groupId = 200100;
    place.pieceIds = {200102};
    place.placeMode = 0;
    auto placed = server.WaitForFrame(887, [&] { Pump(); });
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->payloadHex, features::test::HexOf(place));
    ASSERT_TRUE(RunUntil([&] { return recorder.entries.size() >= 2; })) << "no updated entry";
    // The reselected entry's picture loads again before its slots return.
    ASSERT_TRUE(RunUntil([&] {
        framework::ResourceLoader::Instance().Tick();
        return !window->pieceSlots.empty();
    })) << "the slots never came back";
    Pump(5);
    EXPECT_EQ(window->entries[0].placed, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(window->selected->id, 200100);
    EXPECT_EQ(Module47Data::PieceSpriteCount(), 1u) << "only piece 5 still pulses";

    // The option of the completed entry.
    window->SelectEntry(200110);
    ASSERT_TRUE(window->detailPanel->optionToggle->gameObject()->activeSelf());
    Pump(3);
    window->detailPanel->optionToggle->SetState(false);
    net::Msg0888 option;
    option.optionValue = 0;
    option.entryId = 200110;
    auto chosen = server.WaitForFrame(888, [&] { Pump(); });
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->payloadHex, features::test::HexOf(option));
    Pump(4);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0887 ok", "expect Msg0888 ok"}));

    // Closing gives the module's bundle back.
    const std::string bundle = framework::AssetPaths::BundlePath(n::kModule47ConfigTable, n::kModule47SpriteFolder);
    auto kept = framework::ResourceLoader::Instance().Loaded(bundle);
    ASSERT_TRUE(kept) << "the window's sprites came from " << bundle;
    const int32_t references = kept->referenceCount;
    window->Close();
    auto after = framework::ResourceLoader::Instance().Loaded(bundle);
    EXPECT_TRUE(!after || after->referenceCount == references - 1);
}

TEST_P(Module47OnTheServer, AFailedListChangesNothing) {
    support::ModuleServer server(DEVSERVER_PATH, "on message kModule47EntriesCommand\n  reply Msg0889 -1\n");
    Connect(server);
    support::NotificationRecorder recorder({Module47Notes::EntryList.Name()});
    Module47Window* window = OpenWindow<Module47Window>(n::kModule47WindowName);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(server.WaitForFrame(n::kModule47EntriesCommand, [&] { Pump(); }));
    Pump(20);
    EXPECT_TRUE(recorder.entries.empty());
    EXPECT_TRUE(window->entries.empty());
    EXPECT_FALSE(window->selected);
}

INSTANTIATE_TEST_SUITE_P(Backends, Module47OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
