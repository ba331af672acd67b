/*
 * Lets the player choose an equipment item, previews the item whose id is one higher, prices the
 * step and asks for the upgrade. Build creates the widgets and opens the item list; a chosen item
 * goes to OnItemChosen, which fills both sides and has RefreshCost read the cost row and set
 * UpgradeState. A click goes through OnUpgradeClick to SendUpgrade, which only sends a
 * notification. OnUpgradeDone later swaps in the new item and, below the top level, chooses it
 * again. These steps share selected, Config and UpgradeState, and Close withdraws what the window
 * has registered.
 */
#include "features/module63/Module63Window.h"

#include <algorithm>
#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemListPanel.h"
#include "features/items/StatKeys.h"
#include "features/module63/Module63Names.h"
#include "features/names/FeatureNames.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "scene/services/CostCheck.h"
#include "ui/UIFactory.h"
#include "ui/notice/NoticeManager.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/PositionedPopup.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/RebuildWidget.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::ConfigPath;
using ui::UIFactory;

namespace {
constexpr int32_t kWidth = 974, kHeight = 535;
constexpr int32_t kLabelW = 100, kLabelH = 30, kFont = 20;
constexpr int32_t kTextLeftCaption = 100571, kTextRightCaption = 100572, kTextMaterialTip = 100574;
constexpr int32_t kTextCost = 100505;
constexpr int32_t kEffectInterval = 110;
constexpr int32_t kGuideLevel = 21;
// ---- the display pieces of the stat lists
constexpr const char* kStatName = "：";
constexpr const char* kStatLine = "\n";
// [00ff00] opens green text and the [-] in kRightLine closes it, so the two constants work as a
// pair around each value of the right list. Changing one alone would let the colour run on into
// the next stat.
constexpr const char* kRightPrefix = "：[00ff00]";
constexpr const char* kRightLine = "[-]\n";
constexpr const char* kRange = "-";
// Material text positions: one or two materials, and the first two with three.
constexpr float kMat1X = 220, kMat1Y = -315, kMat2X = 315, kMat2Y = -345, kRaise = 30;

std::string Dec(int64_t v) { return std::to_string(v); }

// Reads the leading digits and does not throw: "100101" gives 100101, while text without a leading
// number, or with one too large for 32 bits, leaves the initial 0.
int32_t ParseId(const std::string& text) {
    int32_t v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

// Accepts null, so callers can pass a widget that Build never created.
void SetActive(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

// The number of entries of a list node, 0 for anything else.
int32_t ListCount(const framework::JsonValue* node) {
    const auto* a = node ? node->TryArray() : nullptr;
    return a ? int32_t(a->size()) : 0;
}

// A node and an int of the cost rows; a grade or part step past the end
// of its list names no cost (nothing, 0) instead of ending the handler.
const framework::JsonValue* CostNode(const framework::JsonValue* root, const std::string& path) {
    // Turns only the range error into "no cost"; other exceptions still reach the caller. In a row
    // with two grade lists, grade 7 asks for index 3 and ends here as null, which CostOf counts as
    // zero materials.
    try {
        return ConfigPath::GetNode(root, path);
    } catch (const ui::ConfigRangeError&) {
        return nullptr;
    }
}
int32_t CostInt(const framework::JsonValue* root, const std::string& path) {
    try {
        return ConfigPath::GetInt(root, path);
    } catch (const ui::ConfigRangeError&) {
        return 0;
    }
}

// An item's configured value of a key (the item table row), 0 when missing.
int32_t ItemValue(const std::string& itemId, const std::string& key) {
    // The table stays in a local variable while its raw pointer is read below. Id 100101 with key
    // statC gives the path "100101.statC".
    auto items = framework::ConfigTables::Instance().Get(ui::ItemUtil::kItemTable);
    if (!items) return 0;
    return ConfigPath::GetInt(items.get(), itemId + "." + key);
}

// The general item of an id with its level and part from its configuration
// row (the item helpers leave them to the caller; the part is the row's type,
// as the item helpers read it, -1 when the row has none); none for another
// kind.
std::shared_ptr<framework::GeneralItemData> GeneralItemOf(const std::string& id) {
    auto item = std::dynamic_pointer_cast<framework::GeneralItemData>(ui::ItemUtil::GetItemData(id));
    if (!item) return nullptr;
    // Fills in only zeros, so a value the helper has already set wins. CostOf matches the level
    // exactly and indexes by part, so an upgraded item needs both before it can be priced for its
    // next step.
    if (item->level == 0) item->level = ItemValue(id, ui::ItemUtil::Keys::Level);
    if (item->part == 0) item->part = ui::ItemUtil::ItemConfig(id);
    return item;
}

}  // namespace

// Instance is what the item list's open check looks at, so it is set as soon as the window object
// exists, before any widget does.
Module63Window::Module63Window() { Instance = engine::Handle<Module63Window>(this); }

void Module63Window::Start() {
    MaterialIds.clear();
    WindowBase::Start();
}

void Module63Window::OnBuilt() {
    // Build runs first so that the mediator and whoever answers WindowOpened meet a window whose
    // widgets exist. When Build stops early for lack of a table, both steps still happen, which is
    // why the handlers test their widgets before use.
    Build();
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<Module63Mediator>(this));
    framework::Send(framework::AppFacade::Instance(), Module63Note::WindowOpened);
}

void Module63Window::InstallListHooks() {
    // The panel's list keeps the items this window can upgrade and marks
    // those whose materials are held while it is open.
    ItemListHosts::module63CanUpgrade = [](const ItemListItem& item) {
        // Neither hook captures a window: this one relies on the static CanUpgrade and the other
        // asks Instance at each call. They can therefore stay installed from one window to the
        // next, and installing them again changes nothing.
        auto general = std::dynamic_pointer_cast<framework::GeneralItemData>(item);
        return general && CanUpgrade(*general);
    };
    ItemListHosts::module63Open = [] { return bool(Module63Window::Instance); };
}

bool Module63Window::CanUpgrade(const framework::GeneralItemData& item) {
    const int32_t level = item.level, grade = item.quality;
    // Grade 6 has its own floor on top of the configured minimum: level 49 is refused here, while
    // level 50 goes on to the checks below.
    if (grade == 6 && level < 50) return false;
    if (level < ConfigPath::GetInt(Config, n::kModule63MinLevel)) return false;
    if (grade < ConfigPath::GetInt(Config, n::kModule63MinGrade)) return false;
    // The top level is excluded, so 99 can still be upgraded and 100 cannot. OnUpgradeDone tests
    // the same limit before it chooses an item again.
    return level < kMaxLevel;
}

int32_t Module63Window::InitialTab() {
    // Parts are numbered from 1 to 12. One worn item that qualifies is enough for tab 0; an empty
    // part or an item of another kind is passed over by the cast.
    for (int32_t part = 1; part <= 12; ++part) {
        auto worn = std::dynamic_pointer_cast<framework::GeneralItemData>(ItemWindowHooks().WornItem(part));
        if (worn && CanUpgrade(*worn)) return 0;
    }
    return 1;
}

Module63Cost Module63Window::CostOf(const framework::JsonValue* config, int32_t level, int32_t grade, int32_t part) {
    Module63Cost cost;
    const framework::JsonValue* rows = ConfigPath::GetNode(config, n::kModule63Rows);
    const int32_t count = ListCount(rows);
    for (int32_t i = 0; i < count; ++i) {
        // The level must match exactly, with no fallback to a nearby row, and the first matching
        // row ends the search.
        if (ConfigPath::GetInt(rows, Dec(i) + n::kModule63RowLevel) != level) continue;
        // Set before the lists are read, so a row that has no entry for this grade or part still
        // counts as found, with no materials and money 0. UpgradeStateOf and RefreshCost treat
        // that differently from a missing row.
        cost.rowFound = true;
        // Grades start at 4 and parts at 1 in the settings, while the lists start at 0. Grade 5
        // and part 1 give steps 1 and 0, the second grade list and its first part.
        const std::string step = Dec(grade - 4) + n::kModule62PathSep + Dec(part - 1);
        const framework::JsonValue* list = CostNode(rows, Dec(i) + n::kModule63RowMaterial + step);
        // The window has three material labels and RefreshCost indexes them by material, so
        // further entries are dropped here.
        const int32_t materials = std::min(ListCount(list), 3);
        for (int32_t m = 0; m < materials; ++m) {
            const framework::JsonValue* entry = ConfigPath::GetNode(list, Dec(m));
            cost.materials.emplace_back(Dec(ConfigPath::GetInt(entry, n::kModule63ItemId)),
                                        ConfigPath::GetInt(entry, n::kModule63ItemCount));
        }
        cost.money = CostInt(rows, Dec(i) + n::kModule63RowMoney + step);
        break;
    }
    return cost;
}

int32_t Module63Window::UpgradeStateOf(const Module63Cost& cost, int32_t rowValue4) {
    int32_t state = 2;
    if (cost.rowFound) {
        // Unused slots hold 2 so that they do not clear that bit in the AND. With rowValue4 2, one
        // held material gives 0 & 2 & 2 = 0 and one missing gives 2 & 2 & 2 = 2. With two
        // materials, one held is enough for 0, and the required count plays no part.
        std::array<int32_t, 3> states{2, 2, 2};
        for (size_t m = 0; m < cost.materials.size() && m < 3; ++m)
            states[m] = ui::ItemUtil::HasAny(cost.materials[m].first) ? 0 : rowValue4;
        state = states[0] & states[1] & states[2];
    }
    // Comes last because 4 has to win over any material result, including the 2 of a missing row.
    if (rowValue4 == 4) state = 4;
    return state;
}

std::pair<std::string, std::string> Module63Window::StatLists(const std::string& itemId, const std::string& nextId,
                                                              bool hasNext) {
    struct Row {
        const char* key;
        const char* first;
        const char* second;  // a range row's second bound
    };
    // Row keeps raw character pointers, so the joined keys need storage that outlives the table;
    // as statics they are also built only once.
    static const std::string a1 = std::string(n::kStatA) + "1", a2 = std::string(n::kStatA) + "2";
    static const std::string b1 = std::string(n::kStatB) + "1", b2 = std::string(n::kStatB) + "2";
    const Row rows[] = {
        {n::kStatA, n::kStatA, nullptr}, {n::kStatB, n::kStatB, nullptr},     {n::kStatC, n::kStatC, nullptr},
        {n::kStatF, n::kStatF, nullptr}, {n::kStatG, n::kStatG, nullptr},     {n::kStatD, n::kStatD, nullptr},
        {n::kStatE, n::kStatE, nullptr}, {n::kStatA, a1.c_str(), a2.c_str()}, {n::kStatB, b1.c_str(), b2.c_str()}};
    std::string left, right;
    auto value = [](const std::string& id, const Row& r) {
        std::string v = Dec(ItemValue(id, r.first));
        if (r.second) v += kRange + Dec(ItemValue(id, r.second));
        return v;
    };
    for (const Row& r : rows) {
        // The chosen item alone decides which rows appear, so both lists stay aligned line by
        // line. A stat that only the next tier has is not shown, and a range row is judged by its
        // first bound: 100 and 140 print as "100-140", while a first bound of 0 hides the row.
        if (ItemValue(itemId, r.first) < 1) continue;
        const std::string name = StatKeys::NameOf(r.key);
        left += name + kStatName + value(itemId, r) + kStatLine;
        if (hasNext) right += name + kRightPrefix + value(nextId, r) + kRightLine;
    }
    return {left, right};
}

void Module63Window::Build() {
    Init(kWidth, kHeight);
    gameObject()->SetName(n::kModule63WindowName);
    const framework::JsonValue* table = Module62Data::GetTable();
    // Without the table the window keeps only its size and name. The widget handles stay empty and
    // materialTexts has no entries, which OnItemChosen, RefreshCost and OnUpgradeDone check for.
    if (!table) return;
    // Config is a plain pointer into the table and owns nothing. It is static because CanUpgrade
    // is called from the list hooks without a window.
    Config = ConfigPath::GetNode(table, n::kModule63Config);
    if (Config && !Config->IsObject()) Config = nullptr;
    engine::GameObject* c = contentRoot.get();
    auto label = [&](const std::string& text, int x, int y, int depth, const char* name) {
        auto l = UIFactory::CreateLabel(c, text, x, y, kLabelW, kLabelH, kFont);
        if (depth >= 0) l->SetDepth(depth);
        l->gameObject()->SetName(name);
        return l;
    };
    // The background and the mark stand on the window itself, above the
    // content's header offset.
    auto back = UIFactory::CreateButton(gameObject(), n::kItemWindowBackSprite, 350, -335);
    back->SetDimensions(615, 470);
    back->SetDepth(0);
    auto mark = UIFactory::CreateButton(gameObject(), n::kItemWindowMarkSprite, 360, -185);
    mark->SetDimensions(105, 60);
    mark->SetDepth(1);
    auto cell = [&](float x, const char* name) {
        auto cl = UIFactory::AddChildComponent<ui::ItemIconCell>(c, x, -137, 0);
        cl->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
        cl->SetContextKind(12);
        cl->SetShowMode(3);
        cl->ShowCountLabel(false);
        cl->gameObject()->SetName(name);
        return cl;
    };
    leftCell = cell(190, "LeftCell");
    label(TextTable::GetTextById(kTextLeftCaption), 150, -190, 3, "LeftHeader");
    leftText = label("", 150, -210, 2, "LeftText");
    leftText->SetPivot(uikit::UIElementPivot::TopLeft);
    // Set again after the pivot so that this point is the list's top left corner and added stat
    // lines grow downwards from it. The right list is placed the same way.
    leftText->transform()->SetLocalPosition(Vector3(150, -210, 0));
    leftText->SetSpacingY(5);
    label(TextTable::GetTextById(kTextRightCaption), 460, -190, 3, "RightHeader");
    rightText = label("", 460, -210, 2, "RightText");
    rightText->SetPivot(uikit::UIElementPivot::TopLeft);
    rightText->transform()->SetLocalPosition(Vector3(460, -210, 0));
    rightText->SetAlignment(1);
    rightText->SetSpacingY(5);
    rightCell = cell(500, "RightCell");
    // The second and third labels start at the same place; RefreshCost moves the second one up
    // when all three are in use.
    const std::pair<float, float> matPos[3] = {{kMat1X, kMat1Y}, {kMat2X, kMat2Y}, {kMat2X, kMat2Y}};
    for (int32_t m = 0; m < 3; ++m) {
        auto t = label("", int(matPos[m].first), int(matPos[m].second), -1, ("Material" + Dec(m + 1)).c_str());
        // The cost labels, the money, the tip and the upgrade button start hidden, as they mean
        // nothing until an item is chosen.
        t->SetFontSize(22);
        t->gameObject()->SetActive(false);
        materialTexts.push_back(t);
    }
    tipLabel = label(TextTable::GetTextById(kTextMaterialTip), 550, -490, 3, n::kItemWindowTipObject);
    // Gives the label an area that can receive the click wired up on the next line.
    tipLabel->gameObject()->AddComponent<engine::BoxCollider>()->SetSize(Vector3(kLabelW, kLabelH, 0));
    uikit::UIEventRelay::Get(tipLabel->gameObject())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &Module63Window::OnMaterialTip);
    tipLabel->gameObject()->SetActive(false);
    moneyCost = UIFactory::AddChildComponent<ui::RebuildWidget>(c, 286, -375, -0.01f);
    moneyCost->SetKind(0);
    moneyCost->SetDepth(1);
    moneyCost->gameObject()->SetName("MoneyCost");
    moneyCost->gameObject()->SetActive(false);
    upgradeButton = UIFactory::CreateWidget(c, TextTable::GetText(n::kModule63TextUpgrade), 355, -430, 125, 60, 24);
    upgradeButton->SetPosition(355, -430, -10);
    upgradeButton->SetSize(125, 60);
    upgradeButton->SetDepth(2);
    upgradeButton->gameObject()->SetName("UpgradeButton");
    upgradeButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module63Window::OnUpgradeClick);
    upgradeButton->gameObject()->SetActive(false);
    coverToggle = UIFactory::CreateGroupedToggle(c, TextTable::GetText(n::kModule63TextCover), 85, -490);
    coverToggle->gameObject()->SetName("CoverToggle");
    coverToggle->stateHandler = engine::Callback<void(bool)>(this, &Module63Window::OnCoverToggle);
    exchangeCost = UIFactory::AddChildComponent<ui::RebuildWidget>(c, 380, -490, -0.01f);
    exchangeCost->SetKind(3);
    exchangeCost->SetDepth(1);
    exchangeCost->gameObject()->SetName("ExchangeCost");
    exchangeCost->gameObject()->SetActive(false);
    {
        auto go = engine::GameObject::Create(n::kItemFeatureShortcutBarName);
        go->transform()->SetParent(c->transform(), false);
        go->SetLayer(c->layer());
        shortcutBar = go->AddComponent<ui::WindowShortcutBar>();
        shortcutBar->SetTarget(n::kItemFeatureShortcutGroup, n::kModule63WindowName);
    }
    // The hooks go in before the list panel is opened, so that the panel can already use them for
    // its first fill.
    InstallListHooks();
    listPanel = ItemWindowHooks().OpenItemList(c, 680, -55, ItemWindowListMode::Module63, 3, InitialTab());
    // The method is named by text here and again in CancelInvoke, so renaming GuideStep means
    // changing the constant too.
    Invoke(n::kModule63GuideStepMethod, 0.5f);
}

void Module63Window::OnItemChosen(const ItemDataPtr& body) {
    auto item = std::dynamic_pointer_cast<framework::GeneralItemData>(body);
    if (!item || !upgradeButton) return;  // another kind of item, or a window built without its table
    // Checked before anything is stored: a refused item brings up a notice and leaves the earlier
    // choice and its display untouched.
    if (!CanUpgrade(*item)) {
        ui::NoticeManager::Instance().Show(TextTable::GetText(n::kModule63TextNotEligible));
        return;
    }
    selected = item;
    upgradeButton->gameObject()->SetActive(true);
    // The next tier is found by number alone: 100101 leads to 100102. Widening to 64 bits before
    // adding keeps the largest 32-bit id from overflowing. An id without a general item leaves
    // next empty and the right side blank.
    const std::string nextId = Dec(int64_t(ParseId(selected->IdText)) + 1);
    next = GeneralItemOf(nextId);
    rightText->SetText("");
    const auto [left, right] = StatLists(selected->IdText, nextId, next != nullptr);
    // Has to run before next is filled in, because it computes the UpgradeState that next->State
    // takes over below.
    RefreshCost();
    if (next) {
        rightText->SetText(right);
        // The preview comes from configuration alone, so the chosen item's own data is carried
        // over to show what the upgraded item would look like.
        next->general3 = selected->general3;
        next->State = UpgradeState;
        next->general4 = selected->general4;
        next->attributeLists = selected->attributeLists;
        next->extraListA = selected->extraListA;
        next->extraListB = selected->extraListB;
        next->attributeList = selected->attributeList;
        rightCell->SetOrClearData(next);
    } else {
        rightCell->SetOrClearData(nullptr);
    }
    leftText->SetText(left);
    leftCell->SetOrClearData(selected);
}

void Module63Window::RefreshCost() {
    if (!selected || materialTexts.size() < 3) return;
    // Clears what an earlier item left behind: its texts, its material ids and the raised
    // positions of a three-material cost.
    for (auto& t : materialTexts) {
        t->SetText("");
        t->gameObject()->SetActive(true);
    }
    materialTexts[0]->transform()->SetLocalPosition(Vector3(kMat1X, kMat1Y, 0));
    materialTexts[1]->transform()->SetLocalPosition(Vector3(kMat2X, kMat2Y, 0));
    SetActive(moneyCost.get(), true);
    SetActive(tipLabel.get(), true);
    MaterialIds.clear();
    // The cost caption shares the first label with the first material, so the loop below appends
    // to that label and overwrites the other two.
    materialTexts[0]->SetText(TextTable::GetTextById(kTextCost));
    const Module63Cost cost = CostOf(Config, selected->level, selected->quality, selected->part);
    for (size_t m = 0; m < cost.materials.size(); ++m) {
        const auto& [id, count] = cost.materials[m];
        // Added before the text is built, so a material whose description fails is still covered
        // by the material tip. The failure is logged, its text stays empty and the remaining
        // materials are still shown.
        MaterialIds.push_back(id);
        std::string text;
        try {
            text = ui::ItemUtil::BuildDescription(id, count, materialTexts[m].get(), 2, true);
        } catch (const std::exception& e) {
            engine::Debug::Log("Module63: material " + id + ": " + e.what());
        }
        materialTexts[m]->SetText(m == 0 ? materialTexts[m]->GetText() + text : text);
    }
    if (cost.materials.size() == 3) {
        // Three materials need three lines, so the first two move up by 30, from -315 to -285 and
        // from -345 to -315, and the third keeps -345.
        materialTexts[0]->transform()->SetLocalPosition(Vector3(kMat1X, kMat1Y + kRaise, 0));
        materialTexts[1]->transform()->SetLocalPosition(Vector3(kMat2X, kMat2Y + kRaise, 0));
    }
    UpgradeState = UpgradeStateOf(cost, selected->State);
    if (cost.rowFound) moneyCost->SetObject(scene::CostCheck::Check(cost.money, 4, true));
    // Filled in even while hidden, so the cover switch only has to show or hide it.
    exchangeCost->SetObject(scene::CostCheck::Check(ItemCatalog::Instance().CheckAmount(cost.money), 3, true));
}

void Module63Window::OnUpgradeDone(int32_t newItemId) {
    if (!selected || !leftCell) return;
    // Both cells are emptied first, so the old item is no longer on display even if the new id
    // turns out to have no item data. In that case selected still holds the old item.
    leftCell->SetOrClearData(nullptr);
    rightCell->SetOrClearData(nullptr);
    auto upgraded = GeneralItemOf(Dec(newItemId));
    if (!upgraded) {
        engine::Debug::LogWarning("Module63: no item data for the upgraded item " + Dec(newItemId));
        return;
    }
    ui::NoticeManager::Instance().Show(TextTable::GetText(n::kModule63TextUpgraded) + upgraded->itemName);
    // The new item takes the old one's place, so a further upgrade request names the same
    // Container and Index.
    upgraded->Container = selected->Container;
    upgraded->Index = selected->Index;
    upgraded->State = UpgradeState;
    upgraded->general3 = selected->general3;
    upgraded->general4 = selected->general4;
    upgraded->attributeLists = selected->attributeLists;
    upgraded->extraListA = selected->extraListA;
    upgraded->extraListB = selected->extraListB;
    upgraded->count = selected->count;
    // Container tells where Index points: 2 looks it up in the item catalog, 1 among the worn
    // items. The attribute list comes from the item found there and not from the old selection; if
    // none is found, the new item keeps its own.
    if (upgraded->Container == 2) {
        if (auto carried =
                std::dynamic_pointer_cast<framework::GeneralItemData>(ItemCatalog::Instance().GetById(upgraded->Index)))
            upgraded->attributeList = carried->attributeList;
    } else if (upgraded->Container == 1) {
        if (auto worn =
                std::dynamic_pointer_cast<framework::GeneralItemData>(ItemWindowHooks().WornItem(upgraded->Index)))
            upgraded->attributeList = worn->attributeList;
    }
    next = upgraded;
    selected = upgraded;
    // At level 100 OnItemChosen would refuse the item with a notice, so the display is cleared
    // here instead. Below that, choosing the item again works out the next tier, its cost and
    // UpgradeState.
    if (selected->level >= kMaxLevel) {
        ItemWindowHooks().ClearSelectedCell();
        leftText->SetText("");
        rightText->SetText("");
        for (auto& t : materialTexts) t->gameObject()->SetActive(false);
        SetActive(moneyCost.get(), false);
        SetActive(upgradeButton.get(), false);
    } else {
        OnItemChosen(selected);
    }
    ItemWindowHooks().RefreshItemList(listPanel.get());
    // Removes the effects of a previous upgrade before their handles are overwritten, since
    // afterwards nothing here could destroy them.
    ClearEffect();
    engine::GameObject* c = contentRoot.get();
    effectA = UIFactory::CreateScaledChild(
        c, framework::AssetPaths::BundlePath(n::kModule61UpgradeEffect, n::kItemWindowEffectFolder), 345, -140, 0);
    if (effectA) effectA->transform()->SetLocalScale(Vector3(0.9f, 1, 1));
    effectB = UIFactory::CreateScaledChild(
        c, framework::AssetPaths::BundlePath(n::kModule63UpgradeEffect, n::kItemWindowEffectFolder), 357, -240, 0);
    // Lets the channel call ClearEffect later, so the effects do not stay until the next upgrade.
    // Close removes the listener by the same object and method.
    framework::EventChannels::Get(n::kDefaultChannelName)
        ->AddListener(kEffectInterval, 1, framework::ChannelListener(this, &Module63Window::ClearEffect), nullptr, -1);
}

void Module63Window::OnUpgradeClick(engine::GameObject*) {
    if (!selected) return;
    // Asks first when the item's State is 2 and at least one material is held, which is how
    // UpgradeStateOf gets from 2 to 0. In other cases the request goes out at once.
    if (selected->State == 2 && UpgradeState == 0) {
        ui::DialogCallback ok;
        ok += engine::Callback<void()>(this, &Module63Window::SendUpgrade);
        ui::ConfirmDialog::Instance()->Show(TextTable::GetText(n::kModule63TextConfirm), std::move(ok), "", {}, 0,
                                            false, 24, 400, 250);
        return;
    }
    SendUpgrade();
}

void Module63Window::SendUpgrade() {
    // Checked again because the confirm dialog calls this method later, apart from the click that
    // opened it.
    if (!selected) return;
    // The body is filled by position: Container goes into rowValue3 and Index into itemB, so
    // reordering the struct's fields would silently swap them. A missing cover switch counts as
    // off.
    framework::Send(framework::AppFacade::Instance(), Module63Note::Upgrade,
                    Module63UpgradeBody{selected->IdText, selected->Container, selected->Index,
                                        coverToggle && coverToggle->GetState() ? 1 : 0});
}

void Module63Window::OnCoverToggle(bool state) { SetActive(exchangeCost.get(), state); }

void Module63Window::OnMaterialTip(engine::GameObject*) {
    std::vector<std::string> seen;
    std::string text;
    for (const std::string& id : MaterialIds) {
        // Describes each material once: ids 200004, 200004 and 200008 give two descriptions, in
        // the order of the cost row.
        if (std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
        seen.push_back(id);
        auto item = ui::ItemUtil::GetItemDataFor(id);
        if (!text.empty()) text += kStatLine;
        text += item ? item->description : std::string();
    }
    if (ui::PositionedPopup* popup = ui::PositionedPopup::Instance())
        popup->Show(text, "", 170, 150, 22, 20, -40, true);
}

void Module63Window::ClearEffect() {
    if (effectB) engine::Object::Destroy(effectB->gameObject());
    if (effectA) engine::Object::Destroy(effectA->gameObject());
    // Emptying the handles makes a second call harmless, which matters because the listener, the
    // next upgrade and Close can each run this.
    effectA = {};
    effectB = {};
}

void Module63Window::GuideStep() {
    if (!GuideSession::IsActive()) return;
    // Points the guide at the upgrade button only for a chosen item below level 21; without one,
    // or from level 21 on, the running guide session ends.
    if (selected && selected->level < kGuideLevel && upgradeButton) {
        GuideSession::Start(
            upgradeButton->gameObject(), [] { GuideSession::End(); }, 1, 0.01f);
        return;
    }
    GuideSession::End();
}

void Module63Window::Close() {
    // The panel is a separate object opened through the hooks, so it is closed explicitly, and
    // only if Build got far enough to open it.
    if (listPanel) ItemWindowHooks().CloseItemList(listPanel.get());
    listPanel = {};
    // The delayed GuideStep and the effect listener both call back into this window, so they are
    // withdrawn before it closes.
    CancelInvoke(n::kModule63GuideStepMethod);
    ClearEffect();
    framework::EventChannels::Get(n::kDefaultChannelName)
        ->RemoveListener(framework::ChannelListener(this, &Module63Window::ClearEffect));
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule63Atlas, n::kItemWindowAtlasFolder));
    framework::ResourceLoader::Instance().UnloadUnused();
    // The mediator was given a plain pointer to this window, so it is removed before the base
    // class closes the window.
    framework::AppFacade::Instance().RemoveMediator(Module63Mediator::NAME);
    WindowBase::Close();
}

}  // namespace features
