// The panel set drawn with the development skin and texts: the entries
// that come before the build, the kind routing, the window's size and place
// around each panel's height, the answer panel's request, the close, and
// the image of an item's full record.
#include <functional>

#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/config/ConfigCache.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemPanelNames.h"
#include "features/messages/MessageCopy.h"
#include "features/models/ModelPreview.h"
#include "features/module53/AnswerPanel.h"
#include "features/module53/ItemDetailPanel.h"
#include "features/module53/ItemInfoPanel.h"
#include "features/module53/Module53Data.h"
#include "features/module53/Module53Names.h"
#include "features/module53/Module53Panels.h"
#include "features/module53/PanelSetManager.h"
#include "features/names/FeatureNames.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/Json.h"
#include "net/messages/Msg0236.h"
#include "net/messages/Msg0237.h"
#include "net/messages/Msg0238.h"
#include "net/messages/Msg0845.h"
#include "net/messages/Msg1029.h"
#include "net/messages/Msg1031.h"
#include "net/messages/Msg1113.h"
#include "net/messages/Msg1114.h"
#include "net/messages/Msg1115.h"
#include "scene/player/PlayerLook.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// A small item table: a model item (kind 3002), a pack (3003) holding four
// items, a plain item with a detail text, and an equipment piece.
constexpr const char* kItems = R"({
  "100001": {"name": "玉佩", "quality": 2, "level": 12, "price": 30, "currency": 1, "desc": "一块温润的玉佩",
             "textB": "商城"},
  "100002": {"name": "坐骑", "quality": 3, "kindNumber": 3002, "desc": "可以骑乘", "extraText": "白马"},
  "100003": {"name": "礼包", "quality": 1, "kindNumber": 3003, "desc": "打开获得物品"},
  "200001": {"name": "青锋剑", "quality": 4, "level": 30, "price": 500, "desc": "锋利的剑"},
  "200002": {"name": "青衫", "quality": 2, "level": 10, "desc": "一件青衫", "type": 2},
  "200003": {"name": "玄铁剑", "quality": 3, "level": 20, "desc": "沉重的剑", "type": 11},
  "1810003": {"name": "玄铁盔", "quality": 3, "level": 20},
  "1810000": {"name": "玄铁符", "quality": 2, "level": 20}
})";
// The pack's four items.
constexpr const char* kPackContents = R"({
  "100003": {"contents": [{"id": 100001, "amount": 2, "state": 0}, {"id": 100001, "amount": 1, "state": 0},
                          {"id": 100001, "amount": 3, "state": 0}, {"id": 100001, "amount": 4, "state": 0}]}
})";

// Info, model and pack entries all take this payload. The routing reads the item's row, so the id
// alone decides which panel appears.
std::vector<uint8_t> InfoPayload(int32_t id) {
    net::Msg0237 m;
    m.itemId = id;
    return MessageBytes(m);
}

// The entry is shared, so a test can keep its pointer and read back the kind that ShowEntry may
// have rewritten. The payload defaults to empty for the kinds that are tried without one.
PanelSetEntryPtr PanelsetEntry(int32_t kind, std::vector<uint8_t> payload = {}) {
    auto e = std::make_shared<PanelSetEntry>();
    e->kind = kind;
    e->payload = std::move(payload);
    return e;
}

// A full item record that fills every optional section of the detail panel: one set piece
// (100001), two extra stats and three record rows. The height and section tests count on these
// amounts, so changing a list here shifts their expected numbers.
std::vector<uint8_t> DetailPayload(int32_t id, int32_t level) {
    net::Msg0236 record;
    record.itemId = id;
    record.enhanceLevel = level;
    auto pair = std::make_unique<net::Msg1029>();
    pair->first = 100001;
    record.setListA.push_back(std::move(pair));
    record.extraStats = std::make_unique<net::Msg1114>();
    // The temporary vector lives until the loop ends, because the range-for binds it to a
    // reference. The pairs can therefore be written in place.
    for (const auto& [stat, value] : std::vector<std::pair<int32_t, int32_t>>{{0, 35}, {2, 12}}) {
        auto row = std::make_unique<net::Msg1113>();
        row->statIndex = stat;
        row->value = value;
        // Each row is held by a unique_ptr, so it has to be moved into the record and is null here
        // afterwards.
        record.extraStats->entries.push_back(std::move(row));
    }
    record.recordLists = std::make_unique<net::Msg1115>();
    record.recordLists->firstList = std::make_unique<net::Msg1114>();
    // Three rows on purpose, one of them with the value 0. The detail case of PanelHeights takes
    // the full printed height of this section because there are three.
    for (const auto& [stat, value] : std::vector<std::pair<int32_t, int32_t>>{{1, 5}, {3, 0}, {4, 7}}) {
        auto row = std::make_unique<net::Msg1113>();
        row->statIndex = stat;
        row->value = value;
        row->colourIndex = 2;
        record.recordLists->firstList->entries.push_back(std::move(row));
    }
    return MessageBytes(record);
}

// Fixture for the panel set tests. It supplies the two tables the panels read, registers the panel
// set, and gives helpers to open the window, find its panels and measure printed text.
class PanelSetWindow : public features::test::ModuleWindowTest {
protected:
    // The tables are filled from the constants above, so names, kinds and pack contents in the
    // checks can be traced to kItems and kPackContents.
    void Register() override {
        framework::ConfigTables::Instance().SetTableForTests(ui::ItemUtil::kItemTable,
                                                             framework::Json::Deserialize(kItems));
        framework::ConfigTables::Instance().SetTableForTests(n::kPackContentsTable,
                                                             framework::Json::Deserialize(kPackContents));
        RegisterPanelSet();
    }
    void RegisterProxies() override {}
    // Several tests close the window themselves, and the mediator has already gone by the time
    // this runs.
    void Unregister() override { AppFacade::Instance().RemoveMediator(n::kPanelSetMediatorName); }

    // Opens the window and pumps two frames so that its build has run and entries show at once. A
    // test that needs the time before the build calls OpenWindow directly instead.
    PanelSetManager* Open() {
        auto* m = OpenWindow<PanelSetManager>(n::kPanelSetWindowName);
        Pump(2);
        return m;
    }
    // The panel objects under the window, oldest first.
    static std::vector<engine::GameObject*> PanelObjects(PanelSetManager& m) {
        std::vector<engine::GameObject*> out;
        // Children without a PanelSetPanel component are passed over, so the count covers panels
        // alone and not the window's other parts.
        for (int i = 0; i < m.transform()->childCount(); ++i) {
            engine::Transform* child = m.transform()->GetChild(i);
            if (child->gameObject()->GetComponent<PanelSetPanel>()) out.push_back(child->gameObject());
        }
        return out;
    }
    // Printed height of a label, under a short name so that the layout sums in PanelHeights stay
    // readable.
    static int32_t H(const engine::Handle<uikit::UILabel>& label) { return ItemPanelBase::Printed(label); }
};

}  // namespace

// The module's name on the shared fixture's tests.
using Module53PanelSetWindow = PanelSetWindow;

TEST_P(Module53PanelSetWindow, EntriesBeforeTheBuildShowOnlyTheLastOnce) {
    auto* m = OpenWindow<PanelSetManager>(n::kPanelSetWindowName);
    ASSERT_NE(m, nullptr);
    // Two entries arrive before any frame has been pumped. The later one, a preview, is the one
    // that must survive to the build.
    m->ShowEntry(PanelsetEntry(n::kPanelSetKindInfo, InfoPayload(200001)));
    // The lambda is called on the spot: it fills a preview message and hands over its bytes, which
    // keeps the message out of the test's scope.
    m->ShowEntry(PanelsetEntry(n::kPanelSetKindPreview, [] {
        net::Msg0238 p;
        p.itemId = 200001;
        return MessageBytes(p);
    }()));
    // Nothing is built yet, so neither entry has made a panel. The pump below runs the build.
    EXPECT_TRUE(PanelObjects(*m).empty());
    Pump(3);
    ASSERT_EQ(PanelObjects(*m).size(), 1u);
    EXPECT_TRUE(PanelObjects(*m)[0]->GetComponent<EquipPreviewPanel>());
    m->ShowEntry(nullptr);
    EXPECT_EQ(PanelObjects(*m).size(), 1u) << "a null entry changes nothing";
}

// The preview character wears the outfit in the second table's outfit slot
// and holds a held item in the first table's held slot, as the player
// looks are assembled; it is drawn as a player.
TEST_P(Module53PanelSetWindow, ThePreviewPutsTheItemWhereTheLookIsMadeFrom) {
    // The preview looks the item up through the catalog service, which is put in place for the
    // length of this test.
    engine::ScopedService<ui::IItemCatalog> catalog(&TheItemCatalogService());
    PanelSetManager* m = Open();
    ASSERT_NE(m, nullptr);
    // In kItems 200002 has type 2 and is worn as an outfit, while 200003 has type 11 and is held
    // in the hand.
    struct Case {
        int32_t id;
        bool outfit;
    } cases[] = {{200002, true}, {200003, false}};
    // Both cases go through the same window, so the second also shows that a preview panel already
    // in use takes a new item.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        m->ShowEntry(PanelsetEntry(n::kPanelSetKindPreview, [&] {
            net::Msg0238 p;
            p.itemId = c.id;
            return MessageBytes(p);
        }()));
        Pump(3);
        auto* panel = dynamic_cast<EquipPreviewPanel*>(m->panels[PanelSetManager::kPreview].get());
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->previewCharacter);
        EXPECT_EQ(panel->previewCharacter->Kind, ModelPreview::kPlayerKind);
        const auto& table = c.outfit ? panel->previewCharacter->ItemsB : panel->previewCharacter->ItemsA;
        // The slot must be picked together with the table: the outfit slot is looked up in ItemsB
        // and the held slot in ItemsA.
        const int32_t slot = c.outfit ? scene::PlayerLook::kOutfitSlot : scene::PlayerLook::kHeldSlot;
        // An assert, because the at() below would throw on a missing slot.
        ASSERT_TRUE(table.contains(slot));
        EXPECT_EQ(table.at(slot)->IdText, std::to_string(c.id));
        EXPECT_NE(panel->titleLabel->GetText().find(c.outfit ? "青衫" : "玄铁剑"), std::string::npos);
    }
}

TEST_P(Module53PanelSetWindow, KindsChooseThePanel) {
    PanelSetManager* m = Open();
    ASSERT_NE(m, nullptr);
    // A 10002 item of kind 3002 becomes a model entry, and stays one.
    auto model = PanelsetEntry(n::kPanelSetKindInfo, InfoPayload(100002));
    // ShowEntry changes the kind on the entry itself, which is why the test holds on to the
    // pointer.
    m->ShowEntry(model);
    EXPECT_EQ(model->kind, n::kPanelSetKindModel);
    ASSERT_TRUE(m->panels[PanelSetManager::kModel]);
    // The cast gives null for a panel of another type, so this checks the class in the group's
    // place and not merely that something is there.
    EXPECT_TRUE(dynamic_cast<ItemModelPanel*>(m->panels[PanelSetManager::kModel].get()));
    // The row of 100003 has kind number 3003, so the same info kind ends up as a pack entry.
    auto pack = PanelsetEntry(n::kPanelSetKindInfo, InfoPayload(100003));
    m->ShowEntry(pack);
    EXPECT_EQ(pack->kind, n::kPanelSetKindPack);
    // 100001 has no kind number in its row, so its entry stays an info entry.
    m->ShowEntry(PanelsetEntry(n::kPanelSetKindInfo, InfoPayload(100001)));
    EXPECT_TRUE(dynamic_cast<ItemInfoPanel*>(m->panels[PanelSetManager::kInfo].get()));
    m->ShowEntry(PanelsetEntry(n::kPanelSetKindDetail, DetailPayload(200001, 3)));
    EXPECT_TRUE(dynamic_cast<ItemDetailPanel*>(m->panels[PanelSetManager::kDetail].get()));
    // Model, pack, info and detail each have their own place in panels, so showing one does not
    // remove another: four entries, four panels.
    EXPECT_EQ(PanelObjects(*m).size(), 4u) << "earlier panels stay";
    // Kinds without a panel, and payloads that give no item, make none; the
    // backdrop shows all the same for the former.
    m->backgroundSprite->gameObject()->SetActive(false);
    // The backdrop was switched off just before, so finding it active afterwards proves that these
    // entries switched it on.
    for (int32_t kind : {70002, 9999}) m->ShowEntry(PanelsetEntry(kind));
    EXPECT_TRUE(m->backgroundSprite->gameObject()->activeSelf());
    // Two ways to end up without an item: bytes that yield no usable record, and the id 900, which
    // has no row in kItems. The count of four must not move for either.
    m->ShowEntry(PanelsetEntry(n::kPanelSetKindInfo, {0xff, 0xff}));
    m->ShowEntry(PanelsetEntry(n::kPanelSetKindInfo, InfoPayload(900)));
    EXPECT_EQ(PanelObjects(*m).size(), 4u);
}

// A marked id is an equipment piece: the last digit of the id names its
// slot, and its name carries its enhancement level.
TEST_P(Module53PanelSetWindow, AMarkedIdShowsTheEquipmentPanelWithItsSlot) {
    PanelSetManager* m = Open();
    ASSERT_NE(m, nullptr);
    using framework::TextTable;
    // The slot text is 110908 plus the last digit of the id: 1810003 gives 110908 + 3 = 110911,
    // and 1810000 gives 110908 itself.
    const struct { int32_t id, level, slotText; } cases[] = {{1810003, 5, 110911}, {1810000, 0, 110908}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The entry kind is the ordinary detail kind. It is the id in the payload that sends it to
        // the equipment panel.
        m->ShowEntry(PanelsetEntry(n::kPanelSetKindDetail, DetailPayload(c.id, c.level)));
        Pump(4);
        auto* equip = dynamic_cast<PanelSetEquipPanel*>(m->panels[PanelSetManager::kEquip].get());
        ASSERT_TRUE(equip);
        EXPECT_FALSE(m->panels[PanelSetManager::kDetail]) << "no item detail panel for a marked id";
        EXPECT_EQ(equip->caption1->GetText(), TextTable::GetTextById(110921));
        EXPECT_EQ(equip->caption2->GetText(),
                  TextTable::Concat({TextTable::GetTextById(100557), TextTable::GetTextById(c.slotText)}));
        const std::string title = equip->titleLabel->GetText();
        // Comparing two booleans covers both cases in one line: the level 5 piece must have the
        // suffix and the level 0 piece must not.
        EXPECT_EQ(title.find("+5") != std::string::npos, c.level == 5) << title;
        // The level is coloured with the name: "[code]name +5[-]".
        const std::string close = " +5[-]";
        // The suffix sits inside the colour code, so the closing tag comes after the level. The
        // check is skipped at level 0, where the name has no such ending.
        if (c.level) EXPECT_EQ(title.substr(title.size() - close.size()), close) << title;
    }
}

TEST_P(Module53PanelSetWindow, TheWindowFitsAroundTheContentHeight) {
    PanelSetManager* m = Open();
    ASSERT_NE(m, nullptr);
    // The x of -175 is half the 350-wide backdrop, moved left so that the window is centred. It
    // stays the same at every height below.
    EXPECT_EQ(m->transform()->localPosition(), engine::Vector3(-175, 50, -300)) << "where the build leaves it";
    // The backdrop is 20 higher than the content, 253 + 20 = 273. The window's y is half the
    // content height in whole numbers: 253 / 2 = 126.
    m->SetContentHeight(253);
    EXPECT_EQ(m->backgroundSprite->GetWidth(), 350);
    EXPECT_EQ(m->backgroundSprite->GetHeight(), 273);
    EXPECT_EQ(m->transform()->localPosition(), engine::Vector3(-175, 126, -300));
    // A negative height shows the rounding: -7 / 2 is cut towards zero and gives -3, where
    // rounding down would give -4.
    m->SetContentHeight(-7);
    EXPECT_EQ(m->transform()->localPosition(), engine::Vector3(-175, -3, -300));
}

// Each panel's height follows its layout steps from the printed heights of
// its texts; the window takes that height.
TEST_P(Module53PanelSetWindow, PanelHeights) {
    // One window serves all the cases, so each entry must set the height anew whatever panel was
    // shown before it.
    PanelSetManager* m = Open();
    ASSERT_NE(m, nullptr);
    struct Case {
        const char* name;
        PanelSetEntryPtr entry;
        PanelSetManager::Group group;
        // The expected height is a function and not a number, because label heights are known only
        // once the panel has printed its texts.
        std::function<int32_t(PanelSetPanel&)> expected;
    };
    const std::vector<Case> cases = {
        {"info, with a detail text", PanelsetEntry(n::kPanelSetKindInfo, InfoPayload(100001)), PanelSetManager::kInfo,
         [](PanelSetPanel& p) {
             auto& i = dynamic_cast<ItemInfoPanel&>(p);
             // The fixed steps add up to 193: 140 + 10 - 2 + 5 + 5 + 35. The rest is the printed
             // height of the three labels.
             return 140 + 10 + H(i.descriptionLabel) - 2 + H(i.stateLabel) + 5 + 5 + H(i.detailLabel) + 35;
         }},
        {"info, without a detail text", PanelsetEntry(n::kPanelSetKindInfo, InfoPayload(200001)),
         PanelSetManager::kInfo,
         [](PanelSetPanel& p) {
             auto& i = dynamic_cast<ItemInfoPanel&>(p);
             // The row of 200001 has no textB, so the step before the detail label is -25 instead
             // of +5. The fixed part drops by 30, from 193 to 163.
             return 140 + 10 + H(i.descriptionLabel) - 2 + H(i.stateLabel) + 5 - 25 + H(i.detailLabel) + 35;
         }},
        {"model", PanelsetEntry(n::kPanelSetKindModel, InfoPayload(100002)), PanelSetManager::kModel,
         [](PanelSetPanel& p) {
             auto& i = dynamic_cast<ItemModelPanel&>(p);
             // Here only the detail label varies. The fixed steps add up to 470, with the 180 and
             // 100 steps making up most of it.
             return 140 - 5 + 5 + 180 + 100 + 5 + H(i.detailLabel) + 10 + 35;
         }},
        {"pack of four", PanelsetEntry(n::kPanelSetKindPack, InfoPayload(100003)), PanelSetManager::kPack,
         [](PanelSetPanel& p) {
             auto& i = dynamic_cast<ItemPackPanel&>(p);
             // A plain expectation, since an assert cannot be used in a lambda that returns a
             // value. The asserted count after the loop guards the indexing there.
             EXPECT_EQ(i.contentsCells.size(), 4u);
             // The grid starts at the cursor; two rows drop it by 100.
             const int32_t gridY = int32_t(i.contentsCells[0]->transform()->localPosition().y);
             // Below the start of the grid the fixed part is 130, so a first cell at y = -200
             // would give a height of 330.
             return -gridY + 100 + 10 + 20;
         }},
        {"detail", PanelsetEntry(n::kPanelSetKindDetail, DetailPayload(200001, 23)), PanelSetManager::kDetail,
         [](PanelSetPanel& p) {
             auto& d = dynamic_cast<ItemDetailPanel&>(p);
             // The first two sections are present for every record shown here; their fixed steps
             // come to 161: 168 + 3 + 5 - 20 + 5.
             int32_t c = 168 + 3 + H(d.sections[0]) + 5 - 20 + H(d.sections[1]) + 5;
             // The extra stats bring a gap of 5 above and 5 below their text.
             c += 5 + H(d.sections[2]) + 5;
             c += H(d.sections[3]);  // three entries: the full printed height
             c += 5 + H(d.sections[4]);
             // The sections are cut off at the view height before the bottom steps are added, so
             // the window can be at most kViewHeight + 45 high for this panel.
             if (c > DetailSectionsPanel::kViewHeight) c = DetailSectionsPanel::kViewHeight;
             return c + 10 + 35;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The entries were made with the table of cases, but the panels come into being here, one
        // group after another, and stay in the window.
        m->ShowEntry(c.entry);
        Pump(2);
        PanelSetPanel* panel = m->panels[std::size_t(c.group)].get();
        ASSERT_TRUE(panel);
        EXPECT_EQ(m->GetHeight(), c.expected(*panel));
    }
    // The pack's grid: four items in two rows, 55 apart.
    auto& pack = dynamic_cast<ItemPackPanel&>(*m->panels[PanelSetManager::kPack]);
    // Asserted again because the indices 0, 2 and 3 are used below and a shorter list would be
    // read past its end.
    ASSERT_EQ(pack.contentsCells.size(), 4u);
    const float y0 = pack.contentsCells[0]->transform()->localPosition().y;
    // Three cells fill a row. Cell 3 is therefore the first of the second row: x back at 55, y one
    // step of 55 lower. Cell 2 ends the first row at 55 + 2 x 55 = 165.
    EXPECT_EQ(pack.contentsCells[3]->transform()->localPosition(), engine::Vector3(55, y0 - 55, 0));
    EXPECT_EQ(pack.contentsCells[2]->transform()->localPosition().x, 165);
}

TEST_P(Module53PanelSetWindow, TheAnswerGoesToModule53WithTheRecordAndTheTableId) {
    // The row's group 2 leads to answerGroup1, so the group text is numbered one lower. "青云" and
    // the suffix "之试" make the title, and "三" from args1 fills {0} in the format.
    framework::ConfigTables::Instance().SetTableForTests(
        ConfigCache::kNames[3],
        framework::Json::Deserialize(R"({"7": {"group": 2, "list": [1], "nameSuffix": "之试", "args1": ["三"],
                                            "args2": [], "format": "击败{0}个敌人"},
                                     "answerGroup1": "青云"})"));
    // Drops what the cache holds after the table has been swapped, so that the panel reads this
    // row and not an earlier one.
    ConfigCache::ResetForTests();
    PanelSetManager* m = Open();
    ASSERT_NE(m, nullptr);
    auto entry = std::make_shared<PanelSetAnswerEntry>();
    entry->kind = n::kPanelSetKindAnswer;
    // The selection and its record are both needed: the last part of this test shows what happens
    // when either is missing.
    entry->extra = std::make_shared<Module53Selection>();
    auto record = std::make_shared<net::Msg1031>();
    record->recordId = 7;
    entry->extra->record = record;
    // The record id and the answer id are both 7 here, and 7 is what the request must carry as
    // value3.
    entry->answerId = 7;
    m->ShowEntry(entry);
    Pump(2);
    auto* panel = dynamic_cast<AnswerPanel*>(m->panels[PanelSetManager::kAnswer].get());
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->titleLabel->GetText(), "青云之试");
    // Searched for and not compared whole, since the label may hold more than the filled-in
    // sentence.
    EXPECT_NE(panel->textLabel->GetText().find("击败三个敌人"), std::string::npos);
    EXPECT_EQ(panel->textLabel->GetWidth(), 320) << "the text wraps in its box, not in the width of its first text";
    EXPECT_LT(panel->textLabel->GetHeight(), 65) << "a short text takes one line";
    EXPECT_FALSE(panel->acceptButton) << "no buttons unless the entry asks";
    EXPECT_EQ(m->GetHeight(), panel->GetContentHeight());

    // The answer names the record the panel set was opened on, not the row
    // picked in a list.
    Module53Data::currentId = 5;
    Module53Data::detail = std::make_shared<Module53Detail>();
    // Larger than 32 bits can hold, so the check on value1 also shows that the id keeps its full
    // width on the way into the message.
    Module53Data::detail->id = 900000000001;
    support::NotificationRecorder sent({AnswerNote::Module53AnswerRequest.Name()});
    AnswerPanel::SendAnswer(entry, 0);
    // The kind says answer, but the object is a plain PanelSetEntry. It is the entry's type that
    // counts, so nothing is sent.
    AnswerPanel::SendAnswer(PanelsetEntry(n::kPanelSetKindAnswer), 1);
    ASSERT_EQ(sent.entries.size(), 1u) << "only an answer entry is answered";
    const auto& m0845 = *sent.Last<std::shared_ptr<net::Msg0845>>(AnswerNote::Module53AnswerRequest.Name());
    // The three values are the id of the open detail, the choice passed to SendAnswer and the
    // table id. Compared as one list, a mismatch prints them together.
    EXPECT_EQ(std::vector<int64_t>({m0845->value1, m0845->value2, m0845->value3}),
              std::vector<int64_t>({900000000001, 0, 7}));

    // An entry without its reference shows nothing and leaves the window
    // open; a reference without its record closes it.
    auto bare = std::make_shared<PanelSetAnswerEntry>();
    bare->kind = n::kPanelSetKindAnswer;
    // The extra pointer is null in this entry. The mediator still being registered is the sign
    // that the window stayed open.
    m->ShowEntry(bare);
    Pump(2);
    EXPECT_TRUE(AppFacade::Instance().HasMediator(n::kPanelSetMediatorName));
    auto empty = std::make_shared<PanelSetAnswerEntry>();
    empty->kind = n::kPanelSetKindAnswer;
    empty->extra = std::make_shared<Module53Selection>();
    // This entry has a selection whose record is null, and the window closes on it: its mediator
    // is gone two frames later.
    m->ShowEntry(empty);
    Pump(2);
    EXPECT_FALSE(AppFacade::Instance().HasMediator(n::kPanelSetMediatorName));
    // Module53Data and the config cache are static, so what this test put there is taken out again
    // before the next one runs.
    Module53Data::currentId = 0;
    Module53Data::detail = nullptr;
    ConfigCache::ResetForTests();
}

// The further buttons of a record of the slot panel's cells stay hidden;
// pressed, the first would give the record to the current member under the
// name of its cell kind, the second open the pick window on it with the
// other slots' records.
TEST_P(Module53PanelSetWindow, ASlotPanelRecordGoesToTheMemberOrToThePickWindow) {
    // Group 1 leads to answerGroup0, the same one-lower numbering as in the test before.
    framework::ConfigTables::Instance().SetTableForTests(
        ConfigCache::kNames[3],
        framework::Json::Deserialize(R"({"7": {"group": 1, "list": [1], "nameSuffix": "玄冰", "args1": ["三"],
                                            "args2": [], "format": "冰冻{0}回合"},
                                     "answerGroup0": "技能"})"));
    ConfigCache::ResetForTests();
    auto record = [](int32_t id, int32_t slot) {
        auto r = std::make_shared<net::Msg1031>();
        r->recordId = id;
        r->slot = slot;
        return r;
    };
    auto shown = record(7, 1);
    auto slotsObject = engine::GameObject::Create("slots");
    auto slots = slotsObject->AddComponent<Module53SlotPanel>();
    // Slots 1, 2 and 4 are filled and 3 is left empty, so the list offered later must cope with a
    // gap. The shown record is the very object in slot 1.
    slots->slotRecords = {{1, shown}, {2, record(8, 2)}, {4, record(9, 4)}};
    // The object carries the name the panel set looks for. The last part of the test expects it to
    // be found and switched off when the pick window opens.
    auto hidden = engine::GameObject::Create(n::kModule53PickHiddenObject);
    Module53Data::detail = std::make_shared<Module53Detail>();
    // Makes a fresh entry for each opening, all pointing to the same shown record. The cell kind
    // goes into the selection, while the entry kind stays the answer kind.
    auto entryOf = [&](int32_t kind, bool actions) {
        auto e = std::make_shared<PanelSetEntry>();
        e->kind = n::kPanelSetKindAnswer;
        e->showActions = actions;
        e->extra = std::make_shared<Module53Selection>();
        e->extra->kind = kind;
        e->extra->record = shown;
        return e;
    };
    // One recorder takes both choice notes and the window requests, so that their order can be
    // checked as well as their contents.
    support::NotificationRecorder sent(
        {AnswerNote::RecordChoiceSlot.Name(), AnswerNote::RecordChoiceOther.Name(), framework::kWindowOpen.Name()});
    struct Case {
        int32_t kind;
        bool actions;
        const char* note;
    };
    // A null note marks the cases where just the hidden buttons are checked: a cell kind without a
    // choice note, and an entry that asks for the action buttons.
    for (const Case& c :
         {Case{1, false, AnswerNote::RecordChoiceSlot.Name()}, Case{2, false, AnswerNote::RecordChoiceOther.Name()},
          Case{3, false, nullptr}, Case{1, true, nullptr}}) {
        SCOPED_TRACE(testing::Message() << "cell kind " << c.kind << (c.actions ? " with actions" : ""));
        PanelSetManager* m = Open();
        ASSERT_NE(m, nullptr);
        m->ShowEntry(entryOf(c.kind, c.actions));
        Pump(2);
        auto* panel = dynamic_cast<AnswerPanel*>(m->panels[PanelSetManager::kAnswer].get());
        ASSERT_TRUE(panel);
        // The further buttons are built hidden and the panel set never shows them.
        EXPECT_FALSE(panel->furtherButton1->gameObject()->activeSelf());
        EXPECT_FALSE(panel->furtherButton2->gameObject()->activeSelf());
        if (!c.note) {
            // Without a press nothing closes the window, so these cases close it by hand and the
            // next one opens its own.
            m->Close();
            Pump(2);
            continue;
        }
        // Emptied right before the press, so that requests recorded while the window opened do not
        // count.
        sent.entries.clear();
        // The handler is called directly because the button is hidden and could not be clicked.
        panel->OnFurther1(nullptr);
        // The choice goes out first and the panel set's own request second, so the receiver has
        // the record before the window goes.
        ASSERT_EQ(sent.Names(), (std::vector<std::string>{c.note, framework::kWindowOpen.Name()}));
        const auto* body = sent.Last<Module53ReplyC>(c.note);
        ASSERT_TRUE(body);
        // This is the record's slot and not the cell kind: in the second case the kind is 2 and
        // the index is still 1.
        EXPECT_EQ(body->slotIndex, 1);
        EXPECT_EQ(body->value, -1);
        EXPECT_EQ(body->memberRecord, Module53Data::detail);
        // The request that closes the panel set names its own window with -1, where opening the
        // pick window further down uses 0.
        EXPECT_EQ(*sent.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name()),
                  (framework::WindowOpenRequest{n::kPanelSetWindowName, -1, 0, {}}));
        Pump(2);
        EXPECT_FALSE(AppFacade::Instance().HasMediator(n::kPanelSetMediatorName)) << "the panel set closed";
    }

    PanelSetManager* m = Open();
    m->ShowEntry(entryOf(1, false));
    Pump(2);
    auto* panel = dynamic_cast<AnswerPanel*>(m->panels[PanelSetManager::kAnswer].get());
    ASSERT_TRUE(panel);
    sent.entries.clear();
    panel->OnFurther2(nullptr);
    ASSERT_TRUE(Module53RecordStore::Current);
    EXPECT_EQ(Module53RecordStore::Current->record, shown);
    std::vector<int32_t> offered;
    // Collected in the store's order, so the comparison checks the sequence 8, 9 as well as the
    // choice of records.
    for (const auto& r : Module53RecordStore::records) offered.push_back(r->recordId);
    EXPECT_EQ(offered, (std::vector<int32_t>{8, 9})) << "the other slots' records, the shown one left out";
    EXPECT_EQ(Module53RecordStore::HiddenObject.get(), hidden.get());
    EXPECT_FALSE(hidden->activeSelf());
    ASSERT_EQ(sent.entries.size(), 2u);
    // The pick window is requested before the panel set asks to close, and the two entries are
    // checked in that order.
    EXPECT_EQ(sent.entries[0].body.As<framework::WindowOpenRequest>(),
              (framework::WindowOpenRequest{n::kModule53PickWindowName, 0, 0, {}}));
    EXPECT_EQ(sent.entries[1].body.As<framework::WindowOpenRequest>(),
              (framework::WindowOpenRequest{n::kPanelSetWindowName, -1, 0, {}}));
    // These two objects were created outside the window, so closing it does not remove them and a
    // later test could come across them.
    engine::Object::DestroyImmediate(slotsObject.get());
    engine::Object::DestroyImmediate(hidden.get());
    // The store is static and still refers to the shown record and the hidden object, so it is
    // emptied along with the other shared state.
    Module53RecordStore::ResetForTests();
    Module53Data::detail = nullptr;
    ConfigCache::ResetForTests();
}

TEST_P(Module53PanelSetWindow, AClosedWindowTakesNoEntries) {
    PanelSetManager* m = Open();
    ASSERT_NE(m, nullptr);
    // Sent as a notification and not through ShowEntry, so this also covers the mediator's part in
    // passing entries to the window.
    framework::Send(AppFacade::Instance(), PanelSetNote::ShowPanelEntry,
                    PanelsetEntry(n::kPanelSetKindInfo, InfoPayload(100001)));
    Pump(2);
    EXPECT_TRUE(m->panels[PanelSetManager::kInfo]);
    EXPECT_TRUE(AppFacade::Instance().HasMediator(n::kPanelSetMediatorName));
    m->Close();
    // No frame is pumped after Close, so the panel, the mediator and the backdrop must all be
    // dealt with inside the call.
    EXPECT_FALSE(m->panels[PanelSetManager::kInfo]) << "the close forgets the info panel";
    EXPECT_FALSE(AppFacade::Instance().HasMediator(n::kPanelSetMediatorName)) << "no mediator hears later entries";
    EXPECT_FALSE(m->backgroundSprite->gameObject()->activeSelf());
}

TEST_P(Module53PanelSetWindow, AClickOnItsParentClosesIt) {
    PanelSetManager* m = Open();
    ASSERT_NE(m, nullptr);
    m->ShowEntry(PanelsetEntry(n::kPanelSetKindInfo, InfoPayload(100001)));
    Pump(3);
    // The parent is the window panel whose collider takes the presses over
    // the whole screen.
    engine::GameObject* parent = m->transform()->parent()->gameObject();
    EXPECT_TRUE(parent->GetComponent<engine::BoxCollider>());
    ASSERT_TRUE(m->clickRelay);
    EXPECT_EQ(m->clickRelay->gameObject(), parent);
    // The relay sits on the parent, and calling its OnClick stands in for a press anywhere on that
    // collider. The close is complete when the call returns.
    m->clickRelay->OnClick();
    EXPECT_FALSE(m->IsOpen());
    EXPECT_FALSE(AppFacade::Instance().HasMediator(n::kPanelSetMediatorName));
}

TEST_P(Module53PanelSetWindow, AnItemRecordWithItsSections) {
    PanelSetManager* m = Open();
    ASSERT_NE(m, nullptr);
    m->ShowEntry(PanelsetEntry(n::kPanelSetKindDetail, DetailPayload(200001, 23)));
    Pump(4);
    auto* panel = dynamic_cast<ItemDetailPanel*>(m->panels[PanelSetManager::kDetail].get());
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->sections[2]->gameObject()->activeSelf()) << "extra stats shown";
    EXPECT_TRUE(panel->sections[3]->gameObject()->activeSelf()) << "record entries shown";
    EXPECT_TRUE(panel->sections[4]->gameObject()->activeSelf()) << "the set shown";
    // The record holds just the id 100001 for its set. The name "玉佩" comes from that id's row in
    // kItems.
    EXPECT_NE(panel->sections[4]->GetText().find("玉佩"), std::string::npos);
    // Level 23 fits two full rounds of ten and three over: the third star has reached tier 3,
    // while the fourth is still at tier 2.
    EXPECT_EQ(panel->stars[2]->GetSpriteName(), std::string(n::kDetailStarTierPrefix) + "3");
    EXPECT_EQ(panel->stars[3]->GetSpriteName(), std::string(n::kDetailStarTierPrefix) + "2");
    // The image comes last, after the checks on single parts, and covers the layout and drawing
    // that those do not reach.
    support::CompareWithGolden(GoldenDir(), "panelset_item_detail", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
}

// Runs every TEST_P above once for each backend. Without this line none of them would run.
INSTANTIATE_TEST_SUITE_P(Backends, Module53PanelSetWindow, backendtest::BothBackends(), backendtest::BackendName);
