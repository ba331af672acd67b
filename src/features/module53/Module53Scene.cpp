/*
 * Builds self-contained demo scenes that show feature windows with sample data in place of server
 * answers. A builder prepares the tables it needs, opens its window by name and, when data should
 * arrive after the opening, leaves a callback in FeatureSceneTicker::reply that plays the server's
 * part. Data reaches the windows in two ways: through notifications or direct calls from that
 * callback, or through static stores filled before the window opens. The sample ids are shared
 * between helpers and scenes, so the member rows, the current id and the details have to be
 * changed together. The builders are local to this file and reach the scene manager only through
 * the registration function at the end.
 */
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Scene.h"
#include "features/config/ConfigCache.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/messages/MessageCopy.h"
#include "features/module53/Module53.h"
#include "features/module53/Module53Names.h"
#include "features/module53/PanelSetManager.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Notifications.h"
#include "net/messages/Msg0236.h"
#include "net/messages/Msg0847.h"
#include "net/messages/Msg1029.h"
#include "net/messages/Msg1030.h"
#include "net/messages/Msg1031.h"
#include "net/messages/Msg1113.h"
#include "net/messages/Msg1114.h"
#include "net/messages/Msg1115.h"
#include "ui/globals/GameGlobals.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;
using scenes::UseDevBundles;

// The panel set with an item's full record (kind 10001): stars, extra
// stats, record entries and a set; the entry arrives on frame 3.
void BuildPanelSetScene() {
    Prepare({ui::ItemUtil::kItemTable});
    Open(n::kPanelSetWindowName);
    // The callback captures nothing and builds the whole record when it runs, so no local of this
    // function has to outlive the call.
    FeatureSceneTicker::reply = [] {
        net::Msg0236 record;
        record.itemId = 200001;
        record.enhanceLevel = 23;
        // The set list owns its entries through unique_ptr, which is why each one is moved in.
        // This entry's id differs from the record's own 200001, so the set has a second item.
        auto pair = std::make_unique<net::Msg1029>();
        pair->first = 200002;
        record.setListA.push_back(std::move(pair));
        record.extraStats = std::make_unique<net::Msg1114>();
        for (const auto& [stat, value] : std::vector<std::pair<int32_t, int32_t>>{{0, 35}, {2, 12}}) {
            auto row = std::make_unique<net::Msg1113>();
            row->statIndex = stat;
            row->value = value;
            record.extraStats->entries.push_back(std::move(row));
        }
        record.recordLists = std::make_unique<net::Msg1115>();
        record.recordLists->firstList = std::make_unique<net::Msg1114>();
        // The middle row, stat 3, has the value 0, so the sample also covers a record entry that
        // is present but empty.
        for (const auto& [stat, value] : std::vector<std::pair<int32_t, int32_t>>{{1, 5}, {3, 0}, {4, 7}}) {
            auto row = std::make_unique<net::Msg1113>();
            row->statIndex = stat;
            row->value = value;
            row->colourIndex = 2;
            record.recordLists->firstList->entries.push_back(std::move(row));
        }
        auto entry = std::make_shared<features::PanelSetEntry>();
        entry->kind = n::kPanelSetKindDetail;
        // The record travels as message bytes inside the entry, and the kind set above tells the
        // receiver which message to read from them. Kind and payload type must be changed
        // together.
        entry->payload = features::MessageBytes(record);
        // The explicit PanelSetEntryPtr fixes the type of the notification's body; the local is a
        // shared_ptr deduced by make_shared.
        framework::Send(features::PanelSetNote::ShowPanelEntry, features::PanelSetEntryPtr(entry));
    };
}

// The three development members of Module53's scenes, as the server's row
// list would bring them.
void SendModule53SampleRows() {
    std::vector<features::Module53Row> rows;
    const char* names[] = {"青云", "白露", "赤焰"};
    for (int32_t i = 0; i < 3; ++i) {
        auto r = std::make_shared<net::Msg1030>();
        // The three ids run in step: i = 0 gives row 11, template 501 and score 30; i = 2 gives
        // row 13, template 503 and score 50. The details sent elsewhere refer to rows 11 and 12 by
        // number.
        r->rowId = 11 + i;
        r->templateId = 501 + i;
        r->name = names[i];
        r->score = 30 + 10 * i;
        rows.push_back(r);
    }
    // The rows are stored before the note goes out, and the note carries the store's own list
    // instead of the local vector, so listeners and later readers of the store see the same rows.
    features::Module53Data::TakeRows(rows);
    framework::Send(features::Module53Notes::RowsReceived, features::Module53Data::rows);
}

// The window's pages as the server's list of opened features opens them.
void OpenModule53Pages() {
    // The order matches the tab numbers used by the scenes, counted from one: the upgrade page is
    // 1, the pair page 3 and the equipment page 5.
    for (const char* page : {n::kModule53PageUpgrade, n::kModule53PageTab2, n::kModule53PagePair,
                             n::kModule53PageDetail, n::kModule53PageEquip})
        ui::GameGlobals::SetFeatureOpen(page, true);
}

void BuildModule53Scene() {
    UseDevBundles();
    Prepare({features::ConfigCache::kNames[1], features::ConfigCache::kNames[4]});
    OpenModule53Pages();
    Open(n::kModule53WindowName);
    FeatureSceneTicker::reply = [] {
        SendModule53SampleRows();
        auto detail = std::make_shared<features::Module53Detail>();
        // The id and name repeat the first sample row, so the detail belongs to a member that is
        // already in the list.
        detail->id = 11;
        detail->name = "青云";
        framework::Send(features::Module53Notes::DetailReceived, detail);
    };
}

// Module53's window as the feature jump to the pair page opens it: the
// pair page stays in front when the member rows arrive.
void BuildModule53JumpScene() {
    UseDevBundles();
    Prepare({features::ConfigCache::kNames[1], features::ConfigCache::kNames[4]});
    OpenModule53Pages();
    // Both jump values are static and are set before Open, so they are already in place while the
    // window is being built. Set in the reply, they would come only after the opening.
    features::FeatureJumpDispatcher::openedByJump = true;
    features::FeatureJumpDispatcher::subPage = 3;
    Open(n::kModule53WindowName);
    FeatureSceneTicker::reply = [] { SendModule53SampleRows(); };
}

// Module53's upgrade page with the development level and kind tables: the
// rows arrive on frame 3 and select the upgrade tab; the member's detail (level
// 20, the third stage) follows ten ticks later, as the server's answer to the
// page's request would.
void SendModule53UpgradeDetail() {
    features::Module53ReplyA detail;
    detail.value1 = 20;
    detail.value2 = 150;
    // Id 12, the name and 502 are those of the second sample row (11 + 1, 501 + 1), which the
    // upgrade scene also makes the current member.
    detail.rowId = 12;
    detail.name = "白露";
    detail.rowField2 = 502;
    framework::Send(features::Module53Notes::Msg0108Received, detail);
}

void BuildModule53UpgradeScene() {
    UseDevBundles();
    Prepare({features::ConfigCache::kNames[1], features::ConfigCache::kNames[4], ui::ItemUtil::kItemTable});
    OpenModule53Pages();
    // A default-constructed player replaces whatever the data manager held, before the window
    // opens.
    framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
    Open(n::kModule53WindowName);
    FeatureSceneTicker::reply = [] {
        SendModule53SampleRows();
        // The current id is set after the rows are taken in and before the tab changes, so member
        // 12 is already current when the upgrade page comes to the front.
        features::Module53Data::currentId = 12;
        // Without a page host or a tab bar only the tab change is skipped; the listener below is
        // added in either case.
        if (auto* host = features::Module53PageHost::instance.get())
            if (host->tabBar) host->tabBar->SetSelectedIndex(1);
        framework::EventChannels::Get("main")->AddListener(10, 1,
                                                           framework::ChannelListener(&SendModule53UpgradeDetail));
    };
}

// The bag of the Module53 panel scenes: the items of the ids with the counts.
void HoldModule53Items(std::initializer_list<std::pair<const char*, int32_t>> items, bool equipment) {
    // The catalogue is initialised with no item groups before the first PutItem, so the bag is set
    // up by the time the loop fills it.
    features::ItemCatalog::Instance().Init(25, features::ItemGroupList{});
    int32_t slot = 0;
    for (auto [id, count] : items) {
        std::shared_ptr<framework::ItemData> item;
        // The flag holds for the whole call: a bag gets either equipment or plain items, never a
        // mix. Both kinds are held through the base pointer.
        if (equipment)
            item = std::make_shared<framework::EquipmentData>();
        else
            item = std::make_shared<framework::ItemData>();
        item->IdText = id;
        item->Container = features::ItemCatalog::kBagContainer;
        item->Index = slot++;
        item->count = count;
        // The slot has already moved on here, so the quality runs one ahead of the index, modulo
        // five: the first item has index 0 and quality 1, the third index 2 and quality 3, and a
        // fifth would have index 4 and quality 0.
        item->quality = slot % 5;
        features::ItemCatalog::Instance().PutItem(item);
    }
}

void BuildModule53ChoiceScene() {
    Prepare({n::kModule53PanelTable, ui::ItemUtil::kItemTable});
    HoldModule53Items({{n::kModule53TicketId, 12}}, false);
    Open(n::kModule53ChoiceWindow);
    FeatureSceneTicker::reply = [] {
        net::Msg0847 m;
        m.value1 = 35;
        m.listA = {200001, 200002, 200003, 200004, 200005, 200006, 200007};
        // The offer goes straight to the window's handler without a notification; if no window
        // instance exists it is dropped.
        if (auto* w = features::Module53ChoiceWindow::instance.get()) w->OnOffer(m);
    };
}

void BuildModule53CombineScene() {
    Prepare({n::kModule53PanelTable, ui::ItemUtil::kItemTable});
    // The bag holds both items chosen below, 200002 and 200003, and one more, 200005, that stays
    // unchosen. The target 200001 is not in the bag.
    HoldModule53Items({{"200002", 4}, {"200003", 3}, {"200005", 1}}, false);
    Open(n::kModule53CombineWindow);
    FeatureSceneTicker::reply = [] {
        auto& model = features::Module53CombineModel::Instance();
        model.SetTarget("200001");
        model.Choose("200002");
        model.Choose("200003");
    };
}

void BuildModule53EquipScene() {
    Prepare({n::kModule53PanelTable, ui::ItemUtil::kItemTable});
    OpenModule53Pages();
    HoldModule53Items({{"200001101", 1}, {"200001150", 1}, {"200001120", 1}}, true);
    auto detail = std::make_shared<features::Module53Detail>();
    detail->id = 11;
    detail->name = "青云";
    detail->value24 = 4;
    for (int32_t id : {418100051, 418100052}) {
        auto e = std::make_shared<net::Msg1031>();
        e->recordId = id;
        e->level = 2;
        detail->entries.push_back(e);
    }
    // The detail is put straight into the store before the window opens, with no notification and
    // no member rows, so the reply only has to change the tab.
    features::Module53Data::detail = detail;
    Open(n::kModule53WindowName);
    FeatureSceneTicker::reply = [] {
        if (auto* host = features::Module53PageHost::instance.get())
            if (host->tabBar) host->tabBar->SetSelectedIndex(5);
    };
}

void BuildModule53PickScene() {
    // The records' names, qualities and pick texts come from the development
    // data's table 4, as in the game.
    Prepare({features::ConfigCache::kNames[3]});
    features::ConfigCache::ResetForTests();
    // Three parameter names differ from the fields they fill: id goes to slot, inUse to value and
    // model to quality. The last record below thus gets slot 13, value 1 and quality 4.
    auto entry = [](int32_t recordId, int32_t level, int32_t amount, int32_t id, int32_t inUse, int32_t model) {
        auto e = std::make_shared<net::Msg1031>();
        e->recordId = recordId;  // records of the development catalogue, each a model of the sample
        e->level = level;
        e->amount = amount;
        e->slot = id;
        e->value = inUse;
        e->quality = model;
        return e;
    };
    // The selection must exist before its record is set on the next line. The current record is
    // kept here, apart from the list of candidates.
    features::Module53RecordStore::Current = std::make_shared<features::Module53Selection>();
    features::Module53RecordStore::Current->record = entry(418100051, 1, 12, 900, 0, 3);
    // The records are stored out of display order. By model descending, then level descending,
    // they would list as 418100052 (4, level 2), 418100055 (4, level 1) and 418100054 (3, level
    // 1).
    features::Module53RecordStore::records = {entry(418100054, 1, 5, 11, 0, 3), entry(418100052, 2, 0, 12, 0, 4),
                                              entry(418100055, 1, 0, 13, 1, 4)};
    Open(n::kModule53PickWindowName);
}

}  // namespace

// Hands the scene manager a key, a builder and a description for each scene. The builders are
// passed as functions and not called here, so registering opens no window and changes none of the
// shared stores.
void RegisterModule53Scenes() {
    engine::SceneManager::RegisterScene("Module53", BuildModule53Scene,
                                        "Module53's window with three members and the first one's detail");
    engine::SceneManager::RegisterScene("Module53Jump", BuildModule53JumpScene,
                                        "Module53's window opened by the feature jump to its pair page");
    engine::SceneManager::RegisterScene("Module53Upgrade", BuildModule53UpgradeScene,
                                        "Module53's upgrade page with a member at level 20");
    engine::SceneManager::RegisterScene("Module53Choice", BuildModule53ChoiceScene,
                                        "Module53's choice window with seven offers and the tickets in the bag");
    engine::SceneManager::RegisterScene("Module53Combine", BuildModule53CombineScene,
                                        "Module53's combine window with a target and two chosen items");
    engine::SceneManager::RegisterScene("Module53Equip", BuildModule53EquipScene,
                                        "Module53's window on its equipment page with three pieces in the bag");
    engine::SceneManager::RegisterScene(
        "PanelSet", BuildPanelSetScene,
        "the panel set with an item's full record: stars, extra stats, record entries and a set");
    engine::SceneManager::RegisterScene("Module53Pick", BuildModule53PickScene,
                                        "Module53's pick window with the current record and three more");
}

}  // namespace features
