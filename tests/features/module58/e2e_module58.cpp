// Module58 end to end against the development game server: the worn item's
// sockets are filled from its gem lists and its socket settings, a gem
// dropped onto a free socket sends the put-in request byte for byte, the
// reply naming the worn item refills its sockets, a failed reply refills
// the current item's and replies the server marks dropped change nothing.
// The drop table pins which request a drop makes at which place; the
// development world answers with the item's new sockets.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../../support/RecordingItemTaps.h"
#include "../support/FeaturesTestSupport.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemFeatureLinks.h"
#include "features/items/ItemNames.h"
#include "features/items/ItemRecords.h"
#include "features/items/StatKeys.h"
#include "features/module58/Module58.h"
#include "features/module58/Module58Names.h"
#include "features/notes/SharedNotes.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/resources/ResourceLoader.h"
#include "net/messages/Msg0040.h"
#include "net/messages/Msg0670.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Twelve sockets: 0-3 open from the start, 4 needs upgrade 5, 5 grade 3,
// 6 level 40, the rest open; 9-11 are the special ones.
constexpr const char* kTable =
    R"({"socketing":{"help":"help","levels":[{},{},{},{},{"upgrade":5},{"grade":3},{"level":40},{},{},{},{},{}]}})";

struct Module58FakeLinks : IItemFeatureLinks {
    std::shared_ptr<framework::GeneralItemData> worn;
    engine::Handle<engine::Component> CreatePanel(engine::GameObject*, float, float, int32_t, int32_t,
                                                  int32_t) override {
        return {};
    }
    void RefreshPanel(engine::Component*) override { ++refreshes; }
    void ClosePanel(engine::Component*) override {}
    int32_t PanelMode() override { return kItemPanelModeModule58; }
    std::shared_ptr<framework::GeneralItemData> WornItem(int32_t part) override { return part == 2 ? worn : nullptr; }
    std::vector<ItemFeatureItem> OwnItems() override { return {}; }
    int32_t refreshes = 0;
};

// What the bag module does with a worn item's update before the window
// hears the reply: the item arrives again with its new sockets.
Module58FakeLinks* gModule58Links = nullptr;
void StoreWornUpdate(const engine::Value& argument) {
    const framework::NetPacket* p = framework::PacketOf(argument);
    if (!p || p->ResultCode() != 0 || !gModule58Links || !gModule58Links->worn) return;
    auto m = framework::MessageHub::Deserialize<net::Msg0040>(p->Payload());
    if (!m || m->container != 1) return;
    for (const auto& e : m->entries) {
        if (!e || std::to_string(e->itemId) != gModule58Links->worn->IdText) continue;
        auto item = std::make_shared<framework::GeneralItemData>(*gModule58Links->worn);
        item->extraListA.clear();
        item->extraListB.clear();
        if (e->details)
            for (const auto& r : e->details->extraListA)
                if (r) item->extraListA.emplace_back(r->first, r->second);
        gModule58Links->worn = item;
    }
}

void Tap(engine::Component* c) {
    engine::GameObject* go = c->gameObject();
    uikit::UIEventRelay* relay = uikit::UIEventRelay::Get(go);
    ASSERT_TRUE(relay->onClick);
    relay->onClick(go);
}

ItemFeatureItem Gem(const std::string& id, int32_t value) {
    auto gem = std::make_shared<framework::EquipmentData>();
    gem->IdText = id;
    gem->State = value;
    gem->count = 1;
    return gem;
}

class Module58OnTheServer : public features::test::ModuleWindowTest {
protected:
    void Register() override {
        Module62Data::ResetForTests();
        Module62Data::Table = std::make_shared<framework::JsonValue>(framework::Json::Deserialize(kTable));
        Module58Window::currentItem.reset();
        Module58Window::specialSocket = 0;
        Module58Window::addPending = false;
        links.worn = std::make_shared<framework::GeneralItemData>();
        links.worn->IdText = "200501";
        links.worn->Index = 2;
        links.worn->Container = 1;
        links.worn->level = 30;
        links.worn->quality = 1;
        // Two gems in the normal sockets (an id 0 record stops the list), one special.
        links.worn->extraListA = {{260100101, 7}, {260100201, 8}};
        links.worn->extraListB = {{260100301, 9}};
        // The socket frames' atlases, as built.
        tickLoader_ = true;
        engine::Application::SetPersistentDataPath(DEVDATA_DIR);
        framework::ResourceLoader::Instance().Reset();
        engine::Service<framework::IAtlasDecoder>::Install(&decoder_);
        RegisterModule58();
    }
    void TearDown() override {
        ModuleWindowTest::TearDown();
        engine::Application::SetPersistentDataPath("");
    }
    features::test::SkinAtlasDecoder decoder_;
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module58Proxy>()); }
    void Unregister() override {
        engine::Service<framework::IAtlasDecoder>::Uninstall(&decoder_);
        AppFacade::Instance().RemoveProxy(Module58Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module58Mediator::NAME);
        Module62Data::ResetForTests();
        Module58Window::currentItem.reset();
    }
    Module58Window* Open() {
        auto* window = OpenWindow<Module58Window>(n::kModule58WindowName);
        Pump(4);
        return window;
    }
    static std::shared_ptr<Module58Entry> EntryOf(const Module58Cell* cell) {
        const auto* e = cell->GetData().TryAs<std::shared_ptr<Module58Entry>>();
        return e ? *e : nullptr;
    }
    // A dragged icon at (x, y) under the front layer, from a socket (kind 1) or the list (2).
    engine::Handle<Module58GemIcon> Dragged(Module58Window* w, int32_t kind, const ItemFeatureItem& gem, float x,
                                            float y) {
        auto go = engine::GameObject::Create(n::kModule58GemIconName);
        go->transform()->SetParent(w->contentRoot->transform(), false);
        auto icon = go->AddComponent<Module58GemIcon>();
        icon->kind = kind;
        icon->SetOrClearData(gem);
        go->transform()->SetLocalPosition(engine::Vector3(x, y, 0));
        return icon;
    }
    void Drop(const engine::Handle<Module58GemIcon>& icon) {
        BodyTable body{{DraggableItemCell::kSourceKey, engine::Value(engine::Handle<engine::Component>(icon))}};
        framework::Send(AppFacade::Instance(), DraggableItemCell::DropNote, body);
    }

    Module58FakeLinks links;
    engine::ScopedService<IItemFeatureLinks> linksSlot{&links};
};

}  // namespace

TEST_P(Module58OnTheServer, SocketsFillAndAGemDropGoesOutAndComesBack) {
    support::ModuleServer server(DEVSERVER_PATH, "on message 670\n  reply Msg0671 0 itemId=200501\n");
    Connect(server);
    Module58Window* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->socketCells.size(), 12u);
    std::vector<std::string> shown;
    for (const auto& cell : window->socketCells) {
        auto e = EntryOf(cell.get());
        ASSERT_TRUE(e);
        shown.push_back(std::string(e->unlocked ? "o" : "x") + (e->item ? e->item->IdText : "-"));
    }
    // Locked sockets take no record; special socket 9 takes the second list's gem.
    EXPECT_EQ(shown, (std::vector<std::string>{"o260100101", "o260100201", "o-", "o-", "x-", "x-", "x-", "o-", "o-",
                                               "o260100301", "o-", "o-"}));
    // The locked texts: socket 5 by rank name, socket 6 by level, socket 4 by upgrade level.
    EXPECT_EQ(window->socketCells[5]->lockLabel->GetText(), Module58Cell::LockText(5, 3));
    EXPECT_TRUE(window->socketCells[4]->lockLabel->gameObject()->activeSelf());
    // Its text has the socket's 70 x 70 to wrap in.
    EXPECT_EQ(window->socketCells[4]->lockLabel->GetWidth(), 70);
    EXPECT_EQ(window->socketCells[4]->lockLabel->GetHeight(), 70);
    // Centred on their places in the socket: the lock text over the socket
    // itself, the name and the special mark under it.
    for (const auto& [label, at] : {std::pair{window->socketCells[4]->lockLabel, engine::Vector3(0, 0, 0)},
                                    std::pair{window->socketCells[4]->nameLabel, engine::Vector3(0, -55, 0)},
                                    std::pair{window->socketCells[9]->specialLabel, engine::Vector3(0, -65, 0)}}) {
        EXPECT_EQ(label->GetPivot(), uikit::UIElementPivot::Center) << label->gameObject()->name();
        EXPECT_EQ(label->transform()->localPosition(), at) << label->gameObject()->name();
    }
    EXPECT_TRUE(window->socketCells[2]->addMark->gameObject()->activeSelf());
    // The frames come from their atlases: the plain one, and a special
    // socket's (the last three).
    ASSERT_TRUE(RunUntilLoadsEnd()) << "a bundle never came";
    Pump(5);
    for (size_t i : {size_t(0), size_t(9)}) {
        const ui::GameSprite* frame = window->socketCells[i]->frame.get();
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(frame->GetAtlas(), nullptr) << i;
        const bool special = i == 9;
        EXPECT_EQ(frame->GetAtlas()->name(),
                  std::string(special ? n::kItemFeatureAtlas : n::kModule58FrameAtlas) + "_atlas");
        EXPECT_EQ(frame->GetSpriteName(), special ? n::kModule58SpecialFrameSprite : n::kModule58FrameSprite);
        EXPECT_EQ(frame->GetWidth(), special ? 85 : 78);
    }
    support::CompareWithGolden(GoldenDir(), "module58_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // A gem from the list dropped on free socket 2; the server's item will hold it
    // (the sockets show it only once the reply refills them).
    links.worn->extraListA.push_back({260100401, 11});
    Drop(Dragged(window, 2, Gem("260100401", 11), 415, -130));
    net::Msg0670 expected;
    expected.operation = kModule58Insert;
    expected.inGemId = 260100401;
    expected.inGemValue = 11;
    expected.itemId = 200501;
    expected.itemClass = 1;
    expected.itemKey = 2;
    auto frame = server.WaitForFrame(670, [&] { Pump(); });
    ASSERT_TRUE(frame) << "no socket request";
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(expected));
    ASSERT_TRUE(RunUntil([&] {
        auto e = EntryOf(window->socketCells[2].get());
        return e && e->item && e->item->IdText == "260100401";
    })) << "the reply did not refill the sockets";
}

TEST_P(Module58OnTheServer, ADroppedReplyChangesNothingAndAFailedOneRefillsTheCurrentItem) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 670\n  reply Msg0671 0 itemId=200501 dropCode=3\n  reply Msg0671 -2\n");
    Connect(server);
    support::NotificationRecorder results({Module58Note::Result.Name()});
    Module58Window* window = Open();
    links.worn->extraListA.clear();
    framework::Send(AppFacade::Instance(), ItemDetailRequests::Module58Insert,
                    BodyTable{{n::kModule58OperationKey, int32_t{1}}, {n::kModule58ItemIdKey, int32_t{200501}}});
    ASSERT_TRUE(server.WaitForFrame(670, [&] { Pump(); }));
    // The dropped reply reports nothing; the failed one reports 0, which
    // stands for the current item: its sockets show what its data holds now.
    ASSERT_TRUE(RunUntil([&] { return !results.entries.empty(); }));
    Pump(10);
    ASSERT_EQ(results.entries.size(), 1u);
    EXPECT_EQ(results.entries[0].body.As<int32_t>(), 0);
    auto e = EntryOf(window->socketCells[0].get());
    ASSERT_TRUE(e);
    EXPECT_EQ(e->item, nullptr);
}

// Which request a drop makes: the place (socket area from -290 up, the gem
// list below), the icon's origin and the nearest socket where it shows while
// its own page is shown (cells stand 540 apart per page, a page shows 515
// further left), whichever page is shown; a locked socket without a gem
// counts as free, and the gem that leaves is the nearest socket's.
TEST_P(Module58OnTheServer, DropTable) {
    Module58Window* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->socketCells.size(), 12u);
    support::NotificationRecorder sent({ItemDetailRequests::Module58Insert.Name(), Module58Note::Replace.Name(),
                                        ItemDetailRequests::Module58Remove.Name()});
    struct Case {
        const char* what;
        int32_t page, kind;
        float x, y;
        const char* note;  // none: nothing sent
        int32_t outGem, special;
        bool fromSpecialSocket;
    };
    const Case cases[] = {
        {"list gem on free socket 2", 0, 2, 415, -130, "Insert", 0, 0, false},
        {"list gem between filled socket 0 and locked 4: the lower index", 0, 2, 145, -190, "Replace", 260100101, 0,
         false},
        {"list gem on filled socket 0", 0, 2, 145, -130, "Replace", 260100101, 0, false},
        {"list gem on locked socket 4: free", 0, 2, 145, -250, "Insert", 0, 0, false},
        {"list gem exactly on the line (locked socket 6 nearest)", 0, 2, 415, -290, "Insert", 0, 0, false},
        {"list gem just below the line", 0, 2, 415, -290.5f, nullptr, 0, 0, false},
        {"page 1 shown: nearer to socket 9 (305) than to socket 1 (280)", 0, 2, 300, -130, "Replace", 260100301, 1,
         false},
        {"page 2 shown: the same drop", 1, 2, 300, -130, "Replace", 260100301, 1, false},
        {"page 2: list gem on free special socket 10", 1, 2, 440, -130, "Insert", 0, 1, false},
        {"page 2: list gem on free socket 8", 1, 2, 170, -130, "Insert", 0, 0, false},
        {"socket gem kept in the socket area", 0, 1, 300, -130, nullptr, 0, 0, false},
        {"socket gem into the list", 0, 1, 300, -400, "Remove", 260100101, 0, false},
        {"gem of special socket 9 into the list", 1, 1, 300, -400, "Remove", 260100101, 1, true},
    };
    for (const Case& c : cases) {
        sent.entries.clear();
        window->socketPage = c.page;
        if (c.fromSpecialSocket)  // its icon is the one being dragged
            window->socketCells[9]->icon->transform()->SetParent(window->contentRoot->transform(), false);
        Drop(Dragged(window, c.kind, c.kind == 1 ? Gem("260100101", 7) : Gem("260100401", 11), c.x, c.y));
        if (!c.note) {
            EXPECT_TRUE(sent.entries.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(sent.entries.size(), 1u) << c.what;
        EXPECT_EQ(sent.entries[0].name, std::string("Module58Note.") + c.note) << c.what;
        const auto& body = sent.entries[0].body.As<BodyTable>();
        EXPECT_EQ(body.at(n::kModule58OutGemIdKey).As<int32_t>(), c.outGem) << c.what;
        EXPECT_EQ(body.at(n::kModule58SpecialSocketKey).As<int32_t>(), c.special) << c.what;
        EXPECT_EQ(body.at(n::kModule58ItemIdKey).As<int32_t>(), 200501) << c.what;
    }
}

// The development world answers each operation with the worn item's new
// sockets, so what the player does shows once the reply refills them.
TEST_P(Module58OnTheServer, TheWorldAnswersAPutInAndATakeOutWithTheItemsNewSockets) {
    support::ModuleServer server(DEVSERVER_PATH, support::WorldScript(WORLD_DIR, "module58"));
    gModule58Links = &links;
    framework::MessageHub::AddListener(framework::KeyOf(framework::MessageIdOf(net::Msg0040())),
                                       framework::MessageHandler(&StoreWornUpdate));
    Connect(server);
    Module58Window* window = Open();
    ASSERT_NE(window, nullptr);
    auto gemIn = [&](size_t socket) {
        auto e = EntryOf(window->socketCells[socket].get());
        return e && e->item ? e->item->IdText : std::string("-");
    };
    Drop(Dragged(window, 2, Gem("260100401", 11), 415, -130));
    ASSERT_TRUE(RunUntil([&] { return gemIn(0) == "260100401"; })) << "the put-in never showed";
    EXPECT_EQ(gemIn(1), "-");
    EXPECT_EQ(links.worn->extraListA, (std::vector<std::pair<int32_t, int32_t>>{{260100401, 11}}));
    Drop(Dragged(window, 1, Gem("260100401", 11), 300, -400));
    ASSERT_TRUE(RunUntil([&] { return gemIn(0) == "-"; })) << "the take-out never showed";
    EXPECT_TRUE(links.worn->extraListA.empty());
    gModule58Links = nullptr;
}

// A tap on a gem icon runs the icon's own tap (the item's detail window,
// context 24) while the list's taps are on; after a socket's add mark the
// next gem tap only puts the gem in.
TEST_P(Module58OnTheServer, AGemsOwnTapOpensItsDetailUnlessAnAddMarkWaits) {
    support::RecordingItemTaps taps;
    engine::ScopedService<ui::IItemCellHooks> hooks{&taps};
    support::NotificationRecorder sent({ItemDetailRequests::Module58Insert.Name(), Module58Note::ListTapEnable.Name()});
    Module58Window* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !window->socketCells.empty() && window->socketCells[0]->icon; }));
    Pump(2);
    // A socket's gem: its detail.
    Tap(window->socketCells[0]->icon.get());
    EXPECT_EQ(taps.kinds, std::vector<int32_t>{24});
    // Free socket 2's add mark waits for a gem and turns the list's own taps
    // off; a tap on an icon whose own taps are off only ends the wait (a
    // socket's gem puts nothing in).
    Tap(window->socketCells[2]->addMark.get());
    EXPECT_TRUE(Module58Window::addPending);
    ASSERT_EQ(sent.Names(), std::vector<std::string>{Module58Note::ListTapEnable.Name()});
    EXPECT_FALSE(sent.entries[0].body.As<bool>());
    auto* gemIcon = window->socketCells[1]->icon.get();
    gemIcon->tapEnabled = false;
    Tap(gemIcon);
    EXPECT_EQ(taps.kinds, std::vector<int32_t>{24});
    EXPECT_FALSE(Module58Window::addPending);
    EXPECT_EQ(sent.entries.size(), 1u) << "no put-in";
}

TEST_P(Module58OnTheServer, TheOpenWindowHandleClearsOnClose) {
    Module58Window* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Module58Window::Instance.get(), window);
    window->Close();
    Pump(2);
    EXPECT_FALSE(Module58Window::Instance);
    // The item stays for the item detail view.
    EXPECT_EQ(Module58Window::currentItem, links.worn);
    // The item list's socket check no longer asks the closed window.
    ASSERT_TRUE(ItemListHosts::module58HasFreeSocket);
    auto full = std::make_shared<framework::GeneralItemData>();
    EXPECT_TRUE(ItemListHosts::module58HasFreeSocket(full));
}

// The item module's bag change refreshes the gem list (back to its first page).
TEST_P(Module58OnTheServer, ABagChangeRefreshesTheGemList) {
    Module58Window* window = Open();
    ASSERT_NE(window, nullptr);
    Pump(20);
    window->gemPage = 3;
    framework::Send(AppFacade::Instance(), item_names::ItemChangeKind1, ItemChangeSet{});
    Pump(2);
    EXPECT_EQ(window->gemPage, 0);
    window->Close();
    Pump(2);
}

// With the item table, so the bag's gems are gems.
class Module58WithTheBag : public Module58OnTheServer {
protected:
    std::vector<std::string> Tables() const override { return {ui::ItemUtil::kItemTable}; }
    void Unregister() override {
        Module58OnTheServer::Unregister();
        ItemCatalog::ResetForTests();
    }
};

// The gem list shows the bag's gems as they lie in their slots: each cell
// writes the count it shows back into its own slot, and none asks for a
// slot outside the bag.
TEST_P(Module58WithTheBag, TheGemListsCellsWriteTheirCountsIntoTheGemsOwnSlots) {
    ItemCatalog::Instance().Init(
        60, ItemGroupList{std::make_shared<ItemGroupEntry>(ItemCatalog::kBagContainer, 32, "260100101", 1, 0),
                          std::make_shared<ItemGroupEntry>(ItemCatalog::kBagContainer, 33, "260100102", 2, 0)});
    std::vector<std::string> warnings;
    const int listener = engine::Debug::AddListener([&](std::string_view message, std::string_view, engine::LogType t) {
        if (t == engine::LogType::Warning) warnings.emplace_back(message);
    });
    Module58Window* window = Open();
    ASSERT_NE(window, nullptr);
    window->RefreshGemList();
    Pump(2);
    engine::Debug::RemoveListener(listener);
    std::vector<std::pair<std::string, int32_t>> shown;
    for (const auto& c : window->gemGrid->GetList()->cells)
        if (auto* cell = dynamic_cast<Module58Cell*>(c.get()))
            if (auto e = EntryOf(cell); e && e->item) shown.emplace_back(e->item->IdText, e->item->Index);
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, int32_t>>{{"260100101", 32}, {"260100102", 33}}));
    ASSERT_TRUE(ItemCatalog::Instance().GetById(32));
    ASSERT_TRUE(ItemCatalog::Instance().GetById(33));
    EXPECT_EQ(ItemCatalog::Instance().GetById(32)->count, 1);
    EXPECT_EQ(ItemCatalog::Instance().GetById(33)->count, 2);
    for (const std::string& w : warnings) EXPECT_EQ(w.find("bag slot"), std::string::npos) << w;
    window->Close();
    Pump(2);
}

INSTANTIATE_TEST_SUITE_P(Backends, Module58OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
INSTANTIATE_TEST_SUITE_P(Backends, Module58WithTheBag, backendtest::BothBackends(), backendtest::BackendName);
