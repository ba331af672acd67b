/*
 * Runs the hand-in window and the popup that shows what came back. Items enter the slots one at a
 * time through PlaceItem or all at once through AutoFill, and after such a change the bag list is
 * sent again without the placed ones. The submit button may ask for confirmation first, then
 * Submit splits the slots into two lists and sends them as a notification; ShowResult empties the
 * slots and opens the popup. Slot data, remove marks and placedKeys describe the same state and
 * have to change together. The guide runs across both classes through the static members of
 * GuideSession.
 */
#include "features/module59/Module59Window.h"

#include <algorithm>
#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemValues.h"
#include "features/items/StatKeys.h"
#include "features/module59/Module59.h"
#include "features/module59/Module59Names.h"
#include "features/names/FeatureNames.h"
#include "features/windows/FeatureNotice.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0769.h"
#include "net/messages/Msg1014.h"
#include "ui/UIFactory.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/PositionedPopup.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/WindowManager.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

// A double loses its fraction, so 2.9 reads as 2. A text, a bool or any other kind of value reads
// as 0 rather than failing.
int32_t JsonInt(const framework::JsonValue& v) {
    if (v.IsInt()) return int32_t(v.AsInt());
    if (v.IsDouble()) return int32_t(v.AsDouble());
    return 0;
}

namespace n = names;
// A slot's remove mark stands off its top right corner.
constexpr int kRemoveMarkX = 40, kRemoveMarkY = 40;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

constexpr int32_t kHelpLinkText = 100582, kHelpTitle = 107406, kHintText = 107409, kEmptyNotice = 107554;
constexpr int32_t kSpecialText = 107566;
constexpr float kGuideDelay = 0.7f;

std::string Key(const char* key) { return TextTable::GetText(key); }

// The label is created at the origin and then moved through its transform, which takes float
// coordinates. A null name leaves the object's name as the factory set it.
engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, const std::string& text, float x, float y, int depth,
                                     const char* name) {
    auto label = UIFactory::CreateLabel(parent, text, 0, 0, 100, 30, 20);
    label->SetDepth(depth);
    if (name) label->gameObject()->SetName(name);
    label->transform()->SetLocalPosition(Vector3(x, y, 0));
    return label;
}

// The collider copies the widget's width and height at this moment and does not follow later
// changes, so a caller has to set the dimensions first.
void Clickable(uikit::UIElement* widget, uikit::UIObjectEventHandler::Callback handler) {
    auto collider = widget->gameObject()->AddComponent<engine::BoxCollider>();
    collider->SetSize(Vector3(float(widget->GetWidth()), float(widget->GetHeight()), 0));
    uikit::UIEventRelay::Get(widget->gameObject())->onClick += handler;
}

// A list of int rows (rows that are no list, or values that are no number,
// read as empty or 0).
std::vector<std::vector<int32_t>> Rows(const framework::JsonValue* list) {
    std::vector<std::vector<int32_t>> rows;
    if (!list || !list->IsArray()) return rows;
    for (const auto& row : list->AsArray()) {
        std::vector<int32_t> values;
        if (row.IsArray())
            for (const auto& v : row.AsArray()) values.push_back(JsonInt(v));
        // A row that is no list is still pushed, as an empty one, so row numbers match the
        // settings. Readers must therefore check a row's size before they index it, as YieldText
        // does.
        rows.push_back(std::move(values));
    }
    return rows;
}

// Reads the amount from the raw item table by the item's id text. A missing table, row or key
// gives 0, which adds nothing to the preview.
int32_t RewardAmount(const framework::ItemData& item) {
    auto items = framework::ConfigTables::Instance().Get(ui::ItemUtil::kItemTable);
    const framework::JsonValue* row = items && items->IsObject() ? items->Find(item.IdText) : nullptr;
    const framework::JsonValue* v = row && row->IsObject() ? row->Find(n::kModule59RewardAmountKey) : nullptr;
    return v ? JsonInt(*v) : 0;
}

// Parts 2 and 11 form group 1, every other part group 2.
int32_t PartGroup(int32_t part) { return part == 2 || part == 11 ? 1 : 2; }

}  // namespace

// Copies the settings into plain int lists, so the preview need not walk JSON again. Without
// settings the rules stay empty; hasYieldItems tells a list that is present but empty from one
// that is absent.
Module59YieldRules Module59YieldRules::From(const framework::JsonValue* config) {
    Module59YieldRules r;
    if (!config) return r;
    const framework::JsonValue* items = ui::ConfigPath::GetNode(config, n::kModule59YieldItems);
    if (items && items->IsArray()) {
        r.hasYieldItems = true;
        for (const auto& v : items->AsArray()) r.yieldItems.push_back(JsonInt(v));
    }
    r.upgradeRows = Rows(ui::ConfigPath::GetNode(config, n::kModule59UpgradeYields));
    r.biasRows = Rows(ui::ConfigPath::GetNode(config, n::kModule59BiasYields));
    r.gradeRows = Rows(ui::ConfigPath::GetNode(config, n::kModule59GradeYields));
    return r;
}

// ---------------------------------------------------------------- window

void Module59Window::OnBuilt() {
    Init(974, 535);
    mediator = std::make_shared<Module59Mediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
    // Build appends to both lists and names the marks by position, so they must start empty for
    // index i to mean the same slot in each.
    slots.clear();
    marks.clear();
    Build();
}

void Module59Window::Build() {
    const framework::JsonValue* table = Module62Data::GetTable();
    const framework::JsonValue* node = table ? ui::ConfigPath::GetNode(table, n::kModule59Config) : nullptr;
    // The pointer refers into the table that Module62Data hands out and is not owned here. A node
    // that is no object counts as absent: the rules stay empty, and the help and tip texts are
    // empty too.
    config = node && node->IsObject() ? node : nullptr;
    rules = Module59YieldRules::From(config);

    engine::GameObject* content = contentRoot.get();
    auto barObject = engine::GameObject::Create(n::kModule59ShortcutBarName);
    barObject->SetLayer(content->layer());
    barObject->transform()->SetParent(content->transform(), false);
    shortcutBar = barObject->AddComponent<ui::WindowShortcutBar>();
    shortcutBar->SetTarget(6, n::kModule59WindowName);

    // On the window itself (the frame's panel draws above the window's), at
    // the frame's place rather than below the content's header offset.
    backgroundSprite = UIFactory::CreateButton(gameObject(), n::kItemWindowBackSprite, 350, -335);
    backgroundSprite->SetDimensions(615, 470);
    backgroundSprite->SetDepth(0);
    backgroundSprite->gameObject()->SetName(n::kModule59BackgroundName);

    for (size_t i = 0; i < kSlotCount; ++i) {
        auto slotObject = engine::GameObject::Create(n::kModule59SlotPrefix + std::to_string(i));
        slotObject->SetLayer(content->layer());
        slotObject->transform()->SetParent(content->transform(), false);
        auto slot = slotObject->AddComponent<ItemSlotCell>();
        // Five slots to a row, 110 apart across and 100 apart down. Slot 7 has column 2 and row 1,
        // so it stands at x = 130 + 220 = 350 and y = -120 - 100 = -220.
        slot->SetPosition(float(130 + 110 * int32_t(i % 5)), float(-120 - 100 * int32_t(i / 5)), 0);
        slot->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
        // Above the window's background (depth 0), which an empty slot's
        // own background would otherwise tie with.
        slot->SetDepth(1);
        slot->SetShowMode(3);
        slot->SetContextKind(12);
        slot->ShowCountLabel(false);
        slots.push_back(slot);
        // The slot's number goes in as text because OnSlotRemove gets just the clicked object and
        // reads the slot index back from its name.
        auto mark = UIFactory::CreateIconCell(
            slotObject.get(), std::to_string(i), n::kModule59RemoveSprite, n::kModule59RemoveSprite, "", kRemoveMarkX,
            kRemoveMarkY, uikit::UIObjectEventHandler::Callback(this, &Module59Window::OnSlotRemove),
            ui::widgets::kSharedAtlasKey, true);
        mark->SetSize(40, 40);
        mark->SetDepth(10);
        mark->gameObject()->SetActive(false);
        marks.push_back(mark);
    }

    arrow = UIFactory::CreateButton(content, n::kItemWindowMarkSprite, 360, -305);
    arrow->transform()->SetLocalEulerAngles(Vector3(0, 0, -90));
    arrow->SetDimensions(70, 60);
    arrow->SetDepth(1);
    tipLabel = Label(content, Key(n::kModule59TextLabel), 85, -335, 3, n::kModule59TipLabelName);

    // The preview picture of the module's own bundle.
    previewIcon =
        UIFactory::CreateSprite(content,
                                framework::AssetPaths::BundlePathMapped(
                                    n::kModule59PreviewAtlas, n::kModule59PreviewAsset, n::kModule59PreviewFolder),
                                360, -390, 0, 78, 78);
    previewIcon->SetDepth(2);
    Clickable(previewIcon.get(), uikit::UIObjectEventHandler::Callback(this, &Module59Window::ShowYieldPreview));
    previewLabel = Label(previewIcon->gameObject(), Key(n::kModule59TextYieldIcon), -22, -3, 3, nullptr);
    previewLabel->SetDimensions(50, 50);
    previewLabel->SetOverflowMethod(3);
    previewLabel->SetSpacingX(5);
    previewLabel->SetSpacingY(5);

    // The mode is a static of the panel class, so it is set before the panel is created.
    // PostBagList later reads it back through Mode() for the entries it sends.
    ItemListPanel::mode = ItemListMode::Gated;
    listPanel = UIFactory::AddChildComponent<ItemListPanel>(content, 680, -55, 0);
    listPanel->gameObject()->SetName(n::kModule59ListPanelName);
    listPanel->pageSet = 2;

    // Both buttons share one handler, which tells them apart by object name, so the name given
    // here decides what a click does.
    auto button = [&](engine::Handle<ui::SpriteButton>& field, const char* textKey, int x, const char* name) {
        field = UIFactory::CreateWidget(content, Key(n::kModule59TextButtonInitial), 0, 0, 125, 60, 24);
        field->SetPosition(x, -440, -10);
        field->SetSize(125, 60);
        field->SetDepth(2);
        field->SetText(Key(textKey));
        field->gameObject()->SetName(name);
        field->onClick = uikit::UIObjectEventHandler::Callback(this, &Module59Window::OnButton);
    };
    button(autoFillButton, n::kModule59TextAutoFill, 205, n::kModule59AutoFillButton);
    button(submitButton, n::kModule59TextSubmit, 520, n::kModule59SubmitButton);

    helpLabel = UIFactory::CreateLabelWithCollider(
        content, TextTable::GetTextById(kHelpLinkText), 65, -495,
        uikit::UIObjectEventHandler::Callback(this, &Module59Window::ShowHelp), 100, 30, 20);
    helpLabel->gameObject()->SetName(n::kModule59HelpLabel);
    hintLabel = Label(content, TextTable::GetTextById(kHintText), 0, 0, 3, nullptr);
    hintLabel->SetPivot(4);
    hintLabel->transform()->SetLocalPosition(Vector3(590, -495, 0));
    hintLabel->SetEffectStyle(2);

    // The panel's cells mark the one the guide points at while it runs here.
    ItemListHosts::module59GuideRunning = [] { return GuideSession::IsCurrent(std::string(n::kModule59WindowName)); };
    // The first guide step is delayed because it needs the cell published in ItemListHosts and
    // ends the guide if there is none. Close cancels the pending call by the same method name.
    Invoke(n::kModule59GuideStepMethod, kGuideDelay);
}

// Fills one slot and keeps the three parts of its state in step: data, remove mark and placed key.
// The caller must pass a slot number within range and an item that is not null.
void Module59Window::Put(size_t slot, const Module59Item& item) {
    slots[slot]->SetOrClearData(item);
    marks[slot]->gameObject()->SetActive(true);
    placedKeys.insert(item->Index);
}

// Clears slots, marks and keys but sends no list, so the caller has to refresh the bag list
// afterwards: AutoFill does it with PostBagList, ShowResult through the panel.
void Module59Window::EmptySlots() {
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i]) slots[i]->SetOrClearData(nullptr);
        if (marks[i]) marks[i]->gameObject()->SetActive(false);
    }
    placedKeys.clear();
}

// Takes the first empty slot, so a gap left by a removal is filled before later slots. With no
// slot free the item is not placed, and the bag list is still sent again.
void Module59Window::PlaceItem(const Module59Item& item) {
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i] && !slots[i]->GetData()) {
            Put(i, item);
            break;
        }
    }
    // The flag is static and outlasts this call. OnSlotRemove turns it back on when the last
    // filled slot is emptied, and Close does so in any case.
    ItemListPanel::sendEnabled = false;
    PostBagList();
}

void Module59Window::OnSlotRemove(engine::GameObject* clicked) {
    if (!clicked) return;
    const std::string& name = clicked->name();
    size_t index = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), index);
    // The whole name must be a number below the slot count: "3" clears slot 3, while "3x", an
    // empty name or a number past the last slot is ignored.
    if (ec != std::errc() || end != name.data() + name.size() || index >= slots.size()) return;
    // The key has to go before the slot is cleared, since it is read from the slot's item. A key
    // left behind would keep the item out of the bag list.
    if (auto item = slots[index]->GetData()) placedKeys.erase(item->Index);
    slots[index]->SetOrClearData(nullptr);
    marks[index]->gameObject()->SetActive(false);
    ItemListPanel::sendEnabled = !AnyFilled();
    PostBagList();
}

bool Module59Window::AnyFilled() const {
    return std::any_of(slots.begin(), slots.end(), [](const auto& s) { return s && s->GetData(); });
}

void Module59Window::PostBagList() {
    ItemListEntries entries;
    for (const auto& item : ItemCatalog::Instance().Rebuild()) {
        // Placed items are matched by index, not by id, so another item with the same id stays in
        // the list while one of them is in a slot.
        if (!item || placedKeys.count(item->Index) || ui::ItemUtil::HasMarker(item->IdText)) continue;
        entries.push_back({item, ItemListPanel::Mode()});
    }
    framework::Send(framework::AppFacade::Instance(), ItemListNote::FillSecondTab, entries);
}

// Sorts ascending by grade, then level, then part. Grade 2, level 10, part 5 comes before grade 2,
// level 20, part 1, because level decides before part is looked at. Both items are dereferenced
// and must not be null.
bool Module59Window::ComesBefore(const Module59Item& a, const Module59Item& b) {
    const int32_t ka[] = {ItemValues::Grade(*a), ItemValues::Level(*a), ItemValues::Part(*a)};
    const int32_t kb[] = {ItemValues::Grade(*b), ItemValues::Level(*b), ItemValues::Part(*b)};
    return std::lexicographical_compare(std::begin(ka), std::end(ka), std::begin(kb), std::end(kb));
}

std::vector<Module59Item> Module59Window::BagItems() const {
    std::vector<Module59Item> bag;
    for (const auto& item : ItemCatalog::Instance().Rebuild())
        if (item) bag.push_back(item);
    // Nulls were dropped above because the comparison dereferences its arguments. The stable sort
    // keeps the catalog's order among items equal in all three values.
    std::stable_sort(bag.begin(), bag.end(), &Module59Window::ComesBefore);
    return bag;
}

// Starts over rather than topping up: items placed by hand are taken out first. The slots then
// fill from the lowest grade upwards until they or the bag run out.
void Module59Window::AutoFill() {
    EmptySlots();
    size_t j = 0;
    for (const auto& item : BagItems()) {
        if (j >= slots.size()) break;
        // Marked items are passed over as in PostBagList. They use up no slot, since j moves on
        // just when an item is put in.
        if (ui::ItemUtil::HasMarker(item->IdText)) continue;
        Put(j++, item);
    }
    PostBagList();
}

void Module59Window::OnButton(engine::GameObject* clicked) {
    if (!clicked) return;
    if (clicked->name() == n::kModule59AutoFillButton)
        AutoFill();
    else if (clicked->name() == n::kModule59SubmitButton)
        SubmitPressed();
}

// Looks for the first filled slot whose item needs a warning and shows that one dialog for the
// whole submit. If slot 0 holds a biased item and slot 1 an upgraded one, the biased text appears.
// Within a single item, upgraded goes before flagged and flagged before biased.
void Module59Window::SubmitPressed() {
    if (!AnyFilled()) {
        ShowNotice(TextTable::GetTextById(kEmptyNotice));
        return;
    }
    for (const auto& slot : slots) {
        Module59Item item = slot ? slot->GetData() : nullptr;
        if (!item) continue;
        const char* text = nullptr;
        if (ItemValues::UpgradeLevel(*item) >= 1)
            text = n::kModule59TextConfirmUpgraded;
        else if (item->flagA)
            text = n::kModule59TextConfirmFlagged;
        else if (ItemValues::RangeBias(*item) >= 1)
            text = n::kModule59TextConfirmBiased;
        if (!text) continue;
        ui::DialogCallback ok;
        // The dialog can still be open after this window is gone, so the callback holds a handle
        // and tests it instead of capturing the bare pointer.
        engine::Handle<Module59Window> self(this);
        ok += engine::Callback<void()>([self] {
            if (self) self->Submit();
        });
        ui::ConfirmDialog::Instance()->Show(Key(text), std::move(ok), "", {}, 0, false, 24, 400, 250);
        GuideSession::End();
        return;
    }
    Submit();
}

void Module59Window::Submit() {
    // Both lists are members and keep their contents between submits; without the clearing, items
    // of an earlier submit would be sent again.
    generalList.clear();
    equipList.clear();
    for (const auto& slot : slots) {
        Module59Item item = slot ? slot->GetData() : nullptr;
        if (!item) continue;
        // Row value 3 picks the list, and an item with a value other than 1 or 2 goes into
        // neither. The slots keep their items here; ShowResult is what empties them.
        if (ItemValues::RowValue3(*item) == 1)
            generalList.push_back(item);
        else if (ItemValues::RowValue3(*item) == 2)
            equipList.push_back(item);
    }
    framework::Send(framework::AppFacade::Instance(), Module59Note::Submit, Module59SubmitBody{generalList, equipList});
}

// Empties the slots before the panel refreshes, then turns the reply's records into items for the
// popup. Null records are skipped.
void Module59Window::ShowResult(const net::Msg0769& reply) {
    EmptySlots();
    if (listPanel) listPanel->Refresh();
    std::vector<Module59Item> received;
    for (const auto& record : reply.items) {
        if (!record) continue;
        auto item = ui::ItemUtil::GetItemDataFor(std::to_string(record->itemId));
        // An id without item data gets a blank item, so the record still takes a cell in the popup
        // and the writes below have an object to go to.
        if (!item) item = std::make_shared<framework::ItemData>();
        item->count = record->amount;
        item->State = record->state;
        item->Index = record->index;
        received.push_back(item);
    }
    Module59ResultPopup::Instance()->ShowItems(std::move(received), 470, 270);
}

void Module59Window::ShowHelp(engine::GameObject*) {
    const std::string text = config ? ui::ConfigPath::GetString(config, n::kModule59HelpText).value_or("") : "";
    if (text.empty()) return;
    ui::PositionedPopup::Instance()->Show(text, TextTable::GetTextById(kHelpTitle), 380, 300, 20, 0, 0, true);
}

// Totals what the placed items would give and returns it as text, one line per item with a count
// above 0. It works from the slots on each call, so it needs no update when a slot changes.
std::string Module59Window::YieldText() {
    yieldTable.clear();
    auto add = [&](int32_t id, int32_t count) {
        for (auto& [key, value] : yieldTable)
            if (key == id) {
                value += count;
                return true;
            }
        return false;
    };
    // Enters the listed items with 0, which fixes the order of the lines and the set of ids that
    // can be counted. An id listed twice gets one entry, because add finds it the second time.
    for (int32_t id : rules.yieldItems)
        if (!add(id, 0)) yieldTable.emplace_back(id, 0);
    std::string text = Key(n::kModule59TextYieldHeader);
    int32_t placed = 0;
    bool special = false;
    // The eighth listed item has a role of its own in the grade rows below; a shorter list leaves
    // 0 here.
    const int32_t specialItem = rules.yieldItems.size() > 7 ? rules.yieldItems[7] : 0;
    for (const auto& slot : slots) {
        Module59Item item = slot ? slot->GetData() : nullptr;
        if (!item) continue;
        // An id the settings do not list is added to nothing.
        add(n::kModule59RewardItemId, RewardAmount(*item));
        ++placed;
        for (const auto& row : rules.upgradeRows)
            if (row.size() > 2 && ItemValues::UpgradeLevel(*item) == row[0]) add(row[1], row[2]);
        for (const auto& row : rules.biasRows)
            if (row.size() > 2 && ItemValues::RangeBias(*item) == row[0]) add(row[1], row[2]);
        const int32_t group = PartGroup(ItemValues::Part(*item));
        // A row holds group, grade, level, item id, count and a sixth value that must reach 100
        // for the count to be added. For a grade 3, level 40 item of part 11, which is group 1,
        // the row {1, 3, 40, id, 2, 100} adds 2 of that id. A row that adds no count can still set
        // the special mark.
        for (const auto& row : rules.gradeRows) {
            if (row.size() <= 5 || row[1] != ItemValues::Grade(*item) || row[2] != ItemValues::Level(*item)) continue;
            if (row[5] >= 100 && row[0] == group)
                add(row[3], row[4]);
            else if (row[3] == specialItem || row[1] == 4)
                special = true;
        }
    }
    // With nothing placed the settings' tip replaces the whole text, header included. It is empty
    // if there are no settings or no tip.
    if (placed == 0) return config ? ui::ConfigPath::GetString(config, n::kModule59Tip).value_or("") : "";
    const std::string sep = n::kModule59SepYieldLine;
    for (size_t i = 0; i < yieldTable.size(); ++i) {
        const auto [id, count] = yieldTable[i];
        // The special text can stand just in the place of the last listed item, and only while
        // that item's total is 0. Once it has a count, it gets an ordinary line.
        if (i + 1 == yieldTable.size() && count <= 0 && special) {
            text += TextTable::GetTextById(kSpecialText) + sep;
        } else if (count > 0) {
            auto item = ui::ItemUtil::GetItemDataFor(std::to_string(id));
            text +=
                (item ? item->itemName : std::to_string(id)) + n::kModule59SepNameCount + std::to_string(count) + sep;
        }
    }
    // Each line added above ends in the separator, so the last one leaves a line break at the end
    // to cut off.
    if (auto cut = text.rfind(sep); cut != std::string::npos) text.erase(cut);
    return text;
}

void Module59Window::ShowYieldPreview(engine::GameObject*) {
    lastPreview = YieldText();
    ui::PositionedPopup::Instance()->Show(lastPreview, "", 340, 220, 20, 0, 0, true);
}

// Does one guide step per call: the item cell, then the submit button, then the close button. It
// returns at once if the current guide is not this window's.
void Module59Window::GuideStep() {
    if (!GuideSession::IsCurrent(std::string(n::kModule59WindowName))) return;
    // The cell is published by the item list through ItemListHosts and kept here after the first
    // find. Without a cell the guide has nothing to point at and ends.
    if (!GuideItemCell) GuideItemCell = ItemListHosts::module59GuideCell;
    if (!GuideItemCell) {
        GuideSession::End();
        return;
    }
    // The counter moves on before the step is carried out, so the callback handed over below
    // enters at the following step.
    const int32_t step = GuideSession::step++;
    engine::Handle<Module59Window> self(this);
    auto again = [self] {
        if (self) self->GuideStep();
    };
    if (step == 0) {
        if (auto marker = GuideSession::Start(GuideItemCell->gameObject(), again, 1, 0.01f)) marker->X += 82;
    } else if (step == 1) {
        // The submit button gets no callback, because the next step has to wait for the result.
        // The callback is saved instead, and the result popup attaches it to its closing label.
        GuideSession::savedCallback = again;
        if (submitButton) GuideSession::Start(submitButton->gameObject(), nullptr, 1, 0.01f);
    } else if (step == 2) {
        // The close hands the guide on to the upgrade window's, from its
        // first step (the main entry part).
        GuideSession::step = 0;
        if (closeButton) GuideSession::Start(closeButton->gameObject(), &GuideSession::RunModule63Guide, 0, 0.01f);
    }
}

// Lets go of children and lists first, then resets the shared state, and closes the base window
// last.
void Module59Window::Close() {
    if (listPanel) listPanel->OnClose();
    listPanel = {};
    for (auto& slot : slots)
        if (slot) slot->Release();
    slots.clear();
    for (auto& mark : marks)
        if (mark) mark->DestroyCell();
    marks.clear();
    arrow = {};
    // The preview picture gives its bundle back.
    if (previewIcon) previewIcon->DestroySprite();
    previewIcon = {};
    placedKeys.clear();
    // The published cell is static and would outlast this window, so it is cleared along with the
    // window's own handle. The next opening then cannot pick up the old cell.
    GuideItemCell = {};
    ItemListHosts::module59GuideCell = {};
    CancelInvoke(n::kModule59GuideStepMethod);
    // Restored for other users of the item list panel, since closing with filled slots would
    // otherwise leave the static flag off.
    ItemListPanel::sendEnabled = true;
    // The mediator was built with a bare pointer to this window, so it is unregistered before the
    // window closes and receives no more notifications for it.
    framework::AppFacade::Instance().RemoveMediator(Module59Mediator::NAME);
    mediator.reset();
    ui::WindowBase::Close();
}

// ---------------------------------------------------------------- result popup

void Module59ResultCell::OnBuild() {
    ListCell::Build();
    icon = UIFactory::AddChildComponent<ui::ItemIconCell>(gameObject(), 0, 0, 0);
    icon->SetSize(70, 70);
    icon->SetPosition(0, 0, 0);
    icon->SetShowMode(3);
    icon->SetContextKind(12);
    nameLabel = UIFactory::CreateLabel(gameObject(), n::kModule59CellTitle, 0, 0, 100, 30, 20);
    nameLabel->SetFontSize(18);
    nameLabel->SetPivot(4);
    nameLabel->transform()->SetLocalPosition(Vector3(0, -55, -3.1f));
    nameLabel->SetDepth(2);
}

// Fills the cell from a value that must hold a Module59Item. Any other content, or a null item,
// clears the icon and the name, so nothing of an earlier item remains.
void Module59ResultCell::HookB(const engine::Value& data) {
    const Module59Item* p = data.TryAs<Module59Item>();
    item = p ? *p : nullptr;
    if (icon) icon->SetOrClearData(item);
    if (nameLabel) nameLabel->SetText(item ? item->itemName : "");
}

// The handle is emptied after the release, so a later HookB skips the icon instead of using it.
void Module59ResultCell::HookC() {
    if (icon) icon->Release();
    icon = {};
}

// The static is a handle and does not keep the popup alive. If the popup has been destroyed, the
// handle gives null, the cast fails and a new popup is created.
Module59ResultPopup* Module59ResultPopup::Instance() {
    static engine::Handle<engine::Object> slot;
    if (auto* p = dynamic_cast<Module59ResultPopup*>(slot.get())) return p;
    auto popup = engine::GameObject::Create(n::kModule59ResultPopupName)->AddComponent<Module59ResultPopup>();
    slot = engine::Handle<engine::Object>(popup.get());
    return popup.get();
}

Module59ResultPopup::~Module59ResultPopup() = default;

void Module59ResultPopup::ShowItems(std::vector<Module59Item> received, int32_t w, int32_t h) {
    RefreshDepth();
    // Items and size are stored before the built check, because on the first showing OnBuilt reads
    // them later for Init and Build.
    items = std::move(received);
    width = w;
    height = h;
    if (!built) return;  // the build shows them
    // Close removes the grid while built stays true, so a popup shown again comes through here and
    // builds a new grid. With a grid still in place, the reload below is enough.
    if (!grid) {
        Build();
        return;
    }
    std::vector<engine::Value> list;
    for (const auto& item : items) list.emplace_back(item);
    grid->Reload(std::move(list));
}

void Module59ResultPopup::OnBuilt() {
    // The frame's own close button is hidden; the popup is closed by its closing label or by a
    // click on the parent object.
    if (closeButton) closeButton->gameObject()->SetActive(false);
    SetBackgroundSprite(n::kModule59PopupFrame);
    Init(width, height);
    ApplyPanelDepth(3410);
    Build();
    // The handler is assigned, not added, so it replaces whatever the parent's relay held.
    // OnBackdropClick clears it again before closing.
    if (engine::Transform* parent = transform()->parent())
        uikit::UIEventRelay::Get(parent->gameObject())->onClick =
            uikit::UIObjectEventHandler::Callback(this, &Module59ResultPopup::OnBackdropClick);
}

void Module59ResultPopup::Build() {
    // Set before the grid exists; from now on ShowItems looks at the grid itself to choose between
    // building and reloading.
    built = true;
    engine::GameObject* content = contentRoot.get();
    if (!label) {
        label = UIFactory::CreateLabelC(content, Key(n::kModule59TextResultTitle), 30, 10, 100, 30, 20);
        label->SetDepth(1);
    }
    if (!stripBackground) {
        stripBackground = UIFactory::CreateButton(content, n::kModule59ResultBack, 235, -80);
        stripBackground->SetDimensions(440, 145);
        stripBackground->SetDepth(1);
    }
    grid = std::make_unique<ui::ScrollGrid>(content, ui::ScrollGrid::HORIZONTAL, n::kModule59ResultGridName, 151, -24,
                                            426, 128);
    grid->SetDepth(ui::WindowManager::NextDepth());
    grid->SetupCells<Module59ResultCell>(115, 105, 4, 1, -10, 0);
    grid->SetLayout(80, -58, -1);
    grid->SetScrollBarVisible(false);
    std::vector<engine::Value> list;
    for (const auto& item : items) list.emplace_back(item);
    grid->Reload(std::move(list));
    auto closing = UIFactory::CreateLabelC(content, Key(n::kModule59TextResultClose), 0, 0, 100, 30, 20);
    closing->SetPivot(4);
    closing->transform()->SetLocalPosition(Vector3(240, -180, 0));
    // The size has to be set before Clickable, which takes the collider's area from it: here 130
    // by 45.
    closing->SetDimensions(130, 45);
    closing->SetOverflowMethod(0);
    closing->SetDepth(1);
    Clickable(closing.get(), uikit::UIObjectEventHandler::Callback(this, &Module59ResultPopup::OnCloseLabel));
    // From here on label means the closing label and no longer the title, and it is the object the
    // guide points at below.
    label = closing;
    // The saved callback comes from the window's submit step, so using this label takes the guide
    // on to the window's close button.
    if (GuideSession::IsCurrent(std::string(n::kModule59WindowName)))
        GuideSession::Start(label->gameObject(), GuideSession::savedCallback, 1, 0);
}

void Module59ResultPopup::OnBackdropClick(engine::GameObject*) {
    if (engine::Transform* parent = transform()->parent()) uikit::UIEventRelay::Get(parent->gameObject())->onClick = {};
    Close();
}

void Module59ResultPopup::OnCloseLabel(engine::GameObject*) { Close(); }

void Module59ResultPopup::Close() {
    ui::WindowBase::Close();
    // The grid is destroyed explicitly before its pointer is reset, and the empty pointer is what
    // tells ShowItems to build again.
    if (grid) grid->Destroy();
    grid.reset();
}

}  // namespace features
