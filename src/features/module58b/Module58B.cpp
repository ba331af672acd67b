/*
 * Lets the player fill four slots with items, by tapping or with the fill button, sends them to
 * the server to be combined and shows the item the reply names. A tap reaches the window through
 * the mediator; a request goes out as a notification, through the command to the proxy, and its
 * reply returns through the mediator. The slot icons hold what is sent, while the selection keeps
 * chosen materials out of the list, so the two may differ. The list panel's mode and send switch
 * are static, so they outlast the window unless reset.
 */
#include "features/module58b/Module58B.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemFeatureLinks.h"
#include "features/items/ItemValues.h"
#include "features/items/PlayerLevels.h"
#include "features/items/StatKeys.h"
#include "features/messages/MainConnection.h"
#include "features/module58b/Module58BNames.h"
#include "features/names/FeatureNames.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/FeatureNotice.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0672.h"
#include "net/messages/Msg0673.h"
#include "net/messages/Msg1112.h"
#include "net/messages/Msg1113.h"
#include "net/messages/Msg1114.h"
#include "ui/UIFactory.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/PositionedPopup.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

constexpr int32_t kRefusedText = 107554, kLevelText = 107556, kNotEligibleText = 107557;
constexpr int32_t kInfoLinkText = 100582, kInfoTitle = 107406;
// Eligible levels run from 20 to 99: the span counts 80 levels starting with the lowest. The grade
// limit is inclusive.
constexpr int32_t kMinLevel = 20, kLevelSpan = 80, kMaxGrade = 5;

std::string Key(const char* key) { return TextTable::GetText(key); }

// The whole text has to be one int. Empty text, "12a", a leading space or a number too large for
// int32_t gives nullopt, not a partial value.
std::optional<int32_t> DecimalInt(const std::string& text) {
    int32_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// Null for a null item as well as for one of another type, so callers need only this one check.
const framework::GeneralItemData* General(const Module58BItem& item) {
    return dynamic_cast<const framework::GeneralItemData*>(item.get());
}

// Every call rebuilds the catalogue, so the list reflects the items held at that moment; Fill
// comes through here once itself and again for each material it places.
std::vector<Module58BItem> CatalogItems() {
    std::vector<Module58BItem> items;
    for (const auto& item : ItemCatalog::Instance().Rebuild()) items.push_back(item);
    return items;
}

}  // namespace

// ---------------------------------------------------------------- proxy

Module58BProxy::Module58BProxy() : framework::Proxy(std::string(NAME)) {
    connection_ = MainConnectionAtStart(NAME);
    framework::OnPacketReply(this, net::Msg0673::kMessageId, &Module58BProxy::OnReply);
}

// Copies the filled slots in slot order, one record each. The message owns its records, so nothing
// in it points back into the body.
void Module58BProxy::Request(const Module58BRequest& body) {
    net::Msg0672 m;
    m.grade = body.grade;
    m.level = body.level;
    for (const auto& slot : body.items) {
        auto record = std::make_unique<net::Msg1112>();
        record->itemId = slot.itemId;
        record->itemKey = slot.itemKey;
        record->itemClass = slot.itemClass;
        m.items.push_back(std::move(record));
    }
    SendOnMainConnection(connection_, m);
}

// A reply without an entry list stays distinct from one with an empty list: the first leaves
// reply.entries unset and the window keeps the item's own attributes, the second makes the window
// clear them.
void Module58BProxy::OnReply(const framework::NetPacket& packet) {
    std::shared_ptr<net::Msg0673> m = framework::MessageHub::Deserialize<net::Msg0673>(packet.Payload());
    if (!m) return;
    Module58BReply reply;
    reply.resultId = m->resultId;
    if (m->entries) {
        std::vector<ItemFamilyEntry> entries;
        for (const auto& row : m->entries->entries) {
            if (!row) continue;
            ItemFamilyEntry e;
            e.Key = row->statIndex;
            e.ValueA = row->entryValue3;
            e.ValueB = row->colourIndex;
            e.ValueC = row->value;
            // Needs Key, set above, since the key is part of the path looked up. Without a table
            // both configured values stay 0.
            e.LookUp(Module62Data::GetTable(), n::kModule58BConfigPrefix);
            entries.push_back(e);
        }
        reply.entries = std::move(entries);
    }
    framework::Send(framework::AppFacade::Instance(), Module58BNote::Reply, reply);
}

// ---------------------------------------------------------------- command

void Module58BCommand::Execute(framework::INotification& notification) {
    const auto* body = framework::BodyOf(Module58BNote::Request, notification);
    if (!body) return;
    // The window never touches the proxy; with none registered the request ends here.
    if (auto proxy = framework::RetrieveProxy<Module58BProxy>()) proxy->Request(*body);
}

// ---------------------------------------------------------------- mediator

Module58BMediator::Module58BMediator(Module58BWindow* window) : WindowMediator(NAME, window) {}

// Every notification that HandleNotification tests for has to be named here too, or it is not
// delivered to this mediator.
std::vector<std::string> Module58BMediator::ListNotificationInterests() {
    return {ui::ItemIconCell::ItemTapped.Name(), Module58BNote::Reply.Name()};
}

void Module58BMediator::HandleNotification(framework::INotification& notification) {
    Module58BWindow* window = Window();
    if (!window) return;
    if (ui::ItemIconCell::ItemTapped.Matches(notification)) {
        const auto* item = framework::BodyOf(ui::ItemIconCell::ItemTapped, notification);
        // The body is a pointer to an item that may itself be empty, so both are checked before
        // the window gets a reference.
        if (item && *item) window->OnItemChosen(*item);
    } else if (Module58BNote::Reply.Matches(notification)) {
        if (const auto* reply = framework::BodyOf(Module58BNote::Reply, notification)) window->OnReply(*reply);
    }
}

// ---------------------------------------------------------------- window

const std::array<std::array<int32_t, 2>, Module58BWindow::kSlots>& Module58BWindow::SlotPositions() {
    // The centres of a two by two square. The result icon sits at its middle: x (200 + 520) / 2 =
    // 360, y (-130 - 350) / 2 = -240. Moving the slots means moving the result icon and its label
    // in Build as well.
    static const std::array<std::array<int32_t, 2>, kSlots> positions{
        {{{200, -130}}, {{520, -130}}, {{200, -350}}, {{520, -350}}}};
    return positions;
}

// Also the null check for callers: an item that passes is a general item and can be dereferenced.
bool Module58BWindow::Eligible(const Module58BItem& item) {
    const auto* g = General(item);
    if (!g) return false;
    // One unsigned comparison tests both ends of the level range: 20 gives 0 and 99 gives 79,
    // which pass; 100 gives 80 and fails; 19 gives -1, which wraps to a huge number and fails. The
    // grade has no lower limit here.
    return ItemValues::Grade(*g) <= kMaxGrade && uint32_t(ItemValues::Level(*g) - kMinLevel) < uint32_t(kLevelSpan);
}

void Module58BWindow::OnBuilt() {
    Init(974, 535);
    mediator = std::make_shared<Module58BMediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
    // Build appends to both lists, and an index in them is the slot number, so they have to start
    // empty.
    slotIcons.clear();
    removeButtons.clear();
    Build();
}

void Module58BWindow::Build() {
    engine::GameObject* content = contentRoot.get();
    auto barObject = engine::GameObject::Create(n::kModule58BShortcutBarName);
    barObject->SetLayer(content->layer());
    barObject->transform()->SetParent(content->transform(), false);
    shortcutBar = barObject->AddComponent<ui::WindowShortcutBar>();
    shortcutBar->SetTarget(7, n::kModule58BWindowName);

    // On the window itself (the frame's panel draws above the window's), at
    // the frame's place rather than below the content's header offset.
    panel = UIFactory::CreateButton(gameObject(), n::kItemWindowBackSprite, 350, -335);
    panel->SetDimensions(615, 470);
    panel->SetDepth(0);
    panel->gameObject()->SetName(n::kModule58BPanelName);

    const std::string picture = framework::AssetPaths::BundlePathMapped(n::kModule58BBundleFolder, n::kModule58BPicture,
                                                                        n::kModule58BBundleFolder);
    backgroundLeft = UIFactory::CreateSprite(gameObject(), picture, 267, -288, 0, 155, 215);
    backgroundLeft->SetDepth(1);
    backgroundRight = UIFactory::CreateSprite(gameObject(), picture, 455, -288, 0, 155, 215);
    backgroundRight->SetDepth(1);
    // The negative x scale mirrors the picture, so one sprite serves for both halves.
    backgroundRight->transform()->SetLocalScale(Vector3(-1, 1, 1));

    for (size_t i = 0; i < kSlots; ++i) {
        const auto& at = SlotPositions()[i];
        auto icon = UIFactory::AddChildComponent<ui::ItemIconCell>(content, float(at[0]), float(at[1]), 0);
        icon->gameObject()->SetName(n::kModule58BSlotPrefix + std::to_string(i));
        icon->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
        icon->SetShowMode(3);
        icon->SetContextKind(12);
        icon->ShowCountLabel(false);
        slotIcons.push_back(icon);
        // The number at the end of the name is how OnRemove finds the slot again. It reads from
        // the first underscore on, so the prefix must end in an underscore and hold no other.
        auto remove = UIFactory::CreateIconCell(icon->gameObject(), n::kModule58BSlotPrefix + std::to_string(i),
                                                n::kModule58BRemoveSprite, n::kModule58BRemoveSprite, "", 40, 40,
                                                uikit::UIObjectEventHandler::Callback(this, &Module58BWindow::OnRemove),
                                                n::kModule58BBundleFolder, true);
        remove->SetSize(40, 40);
        remove->SetDepth(10);
        // Hidden until ShowInSlot puts an item into the slot.
        remove->gameObject()->SetActive(false);
        removeButtons.push_back(remove);
    }
    resultIcon = UIFactory::AddChildComponent<ui::ItemIconCell>(content, 360, -240, 0);
    resultIcon->gameObject()->SetName(n::kModule58BResultName);
    resultIcon->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
    resultIcon->SetShowMode(3);
    resultIcon->SetContextKind(12);
    resultIcon->ShowCountLabel(false);

    resultLabel = UIFactory::CreateLabel(content, "", 0, 0, 100, 30, 20);
    resultLabel->SetDepth(4);
    resultLabel->SetOverflowMethod(3);
    resultLabel->SetDimensions(80, 20);
    resultLabel->SetPivot(4);
    resultLabel->gameObject()->SetName(n::kModule58BResultLabelName);
    resultLabel->transform()->SetLocalPosition(Vector3(360, -240, 0));

    itemList = UIFactory::AddChildComponent<ItemListPanel>(content, 680, -55, 0);
    itemList->gameObject()->SetName(n::kModule58BListName);
    itemList->pageSet = 2;
    // Module58B's own mode value; the panel applies no host check for it.
    ItemListPanel::mode = static_cast<ItemListMode>(3);

    // Both buttons share OnButton, which tells them apart by the object name set here. The field
    // is taken by reference so that the window's own handle is filled.
    auto button = [&](engine::Handle<ui::SpriteButton>& field, const char* textKey, int x, const char* name) {
        field = UIFactory::CreateWidget(content, n::kModule55ButtonCaption, 0, 0, 125, 60, 24);
        field->SetText(Key(textKey));
        field->gameObject()->SetName(name);
        field->SetSize(125, 60);
        field->SetPosition(x, -440, -10);
        field->SetDepth(2);
        field->onClick = uikit::UIObjectEventHandler::Callback(this, &Module58BWindow::OnButton);
    };
    button(fillButton, n::kModule58BTextFill, 205, n::kModule58BFillName);
    button(combineButton, n::kModule58BTextCombine, 520, n::kModule58BCombineName);

    infoLabel = UIFactory::CreateLabel(content, TextTable::GetTextById(kInfoLinkText), 70, -490, 100, 30, 20);
    infoLabel->SetDepth(3);
    infoLabel->gameObject()->SetName(n::kModule58BInfoName);
    auto collider = infoLabel->gameObject()->AddComponent<engine::BoxCollider>();
    // The tap area copies the label's size once, here; a text set later would not resize it.
    collider->SetSize(Vector3(float(infoLabel->GetWidth()), float(infoLabel->GetHeight()), 0));
    uikit::UIEventRelay::Get(infoLabel->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &Module58BWindow::OnInfo);
    // Last, because the guide points at buttons that have to exist by now.
    GuideStep();
}

// Each call moves the guide on by one. The step before the increment decides: 0 points at the fill
// button and passes this method on as the callback, 1 points at the combine button, whose callback
// ends the session. Later steps only count up.
void Module58BWindow::GuideStep() {
    if (!GuideSession::IsActive()) return;
    const int32_t was = GuideSession::step++;
    if (was == 0 && fillButton) {
        // The callback may run after the window is gone, so it holds a handle and tests it instead
        // of capturing this.
        engine::Handle<Module58BWindow> self(this);
        GuideSession::Start(
            fillButton->gameObject(),
            [self] {
                if (self) self->GuideStep();
            },
            1, 0.8f);
    } else if (was == 1 && combineButton) {
        GuideSession::Start(
            combineButton->gameObject(), [] { GuideSession::End(); }, 1, 0.01f);
    }
}

// Sets the icon and its remove button together; they must always change as a pair. The selection
// is left to the caller, and the slot has to be below the number of icons built.
void Module58BWindow::ShowInSlot(size_t slot, const Module58BItem& item) {
    slotIcons[slot]->SetOrClearData(item);
    removeButtons[slot]->gameObject()->SetActive(true);
}

// Clears icons, remove buttons and selection in one go, so that no item stays hidden from the list
// after its slot is emptied.
void Module58BWindow::EmptySlots() {
    for (size_t i = 0; i < slotIcons.size(); ++i) {
        if (slotIcons[i]) slotIcons[i]->SetOrClearData(nullptr);
        if (removeButtons[i]) removeButtons[i]->gameObject()->SetActive(false);
    }
    selected.clear();
}

void Module58BWindow::OnItemChosen(const Module58BItem& item) {
    if (!Eligible(item)) {
        ShowNotice(TextTable::GetTextById(kNotEligibleText));
        return;
    }
    // Takes the first empty slot, not the next after the last filled one: with slots 0 and 2
    // taken, the item goes into 1.
    for (size_t i = 0; i < slotIcons.size(); ++i) {
        if (!slotIcons[i]->GetData()) {
            ShowInSlot(i, item);
            break;
        }
    }
    // Only an item whose third row value is 2 joins the selection and narrows the list; another
    // eligible item just takes up a slot.
    if (ItemValues::RowValue3(*item) == 2 && selected.size() <= 3) PutMaterial(item);
}

// Makes the item the reference for the result label and for the list. The latest call wins, so the
// required level is always that of the last material placed.
void Module58BWindow::PutMaterial(const Module58BItem& item) {
    resultLabel->gameObject()->SetActive(true);
    // The result stands ten levels above its material: level 30 asks for 40. Combine compares this
    // with the player's level.
    requiredLevel = ItemValues::Level(*item) + 10;
    const auto& codes = ui::ItemUtil::QualityColorCodes();
    const int32_t grade = ItemValues::Grade(*item);
    // A grade outside the colour table gives an empty code, so the label still gets its level.
    const std::string code = grade >= 0 && size_t(grade) < codes.size() ? codes[size_t(grade)] : "";
    resultLabel->SetText(FormatIndexedSafe(TextTable::GetTextById(kLevelText), {std::to_string(requiredLevel), code}));
    // Static, so it holds beyond this window; Close sets it back to true.
    ItemListPanel::sendEnabled = false;
    // Before the list is filled, since FillListSame leaves out what is already selected.
    if (selected.size() < kSlots) selected.push_back(item);
    FillListSame(CatalogItems(), item);
}

void Module58BWindow::FillListSame(const std::vector<Module58BItem>& items, const Module58BItem& reference) {
    listEntries.clear();
    for (const auto& item : items) {
        // Eligible has to come first: it turns away null items before the others dereference them.
        // What remains must match the reference in both grade and level.
        if (!Eligible(item) || ItemValues::Grade(*item) != ItemValues::Grade(*reference) ||
            ItemValues::Level(*item) != ItemValues::Level(*reference))
            continue;
        if (std::find(selected.begin(), selected.end(), item) != selected.end()) continue;
        listEntries.push_back({item, ItemListPanel::Mode()});
    }
    framework::Send(framework::AppFacade::Instance(), ItemListNote::FillSecondTab, listEntries);
}

// Unlike FillListSame, this ignores the selection and leaves listEntries alone, so it fits only
// when no slot is filled.
ItemListEntries Module58BWindow::FillListAll() const {
    ItemListEntries entries;
    for (const auto& item : CatalogItems())
        if (Eligible(item)) entries.push_back({item, ItemListPanel::Mode()});
    return entries;
}

// Returns true, sending nothing, while any slot still holds an item; false means that all are
// empty and the list was offered in full again.
bool Module58BWindow::RefillWhenEmpty() {
    for (const auto& icon : slotIcons)
        if (icon && icon->GetData()) return true;
    framework::Send(framework::AppFacade::Instance(), ItemListNote::FillSecondTab, FillListAll());
    return false;
}

void Module58BWindow::OnRemove(engine::GameObject* clicked) {
    if (!clicked) return;
    const std::string& name = clicked->name();
    const auto underscore = name.find('_');
    if (underscore == std::string::npos) return;
    // The text after the underscore must be a plain number: a name ending in "_2" gives slot 2.
    // Anything else, or a number past the last slot, is ignored.
    auto index = DecimalInt(name.substr(underscore + 1));
    if (!index || *index < 0 || size_t(*index) >= slotIcons.size()) return;
    Module58BItem item = slotIcons[size_t(*index)]->GetData();
    // Any filled slot empties, also one whose item never joined the
    // selection (an eligible item not of the material kind): keyed on the
    // selection, its remove button would do nothing and the slot would stay
    // taken until the window closes.
    if (item) {
        if (auto it = std::find(selected.begin(), selected.end(), item); it != selected.end()) selected.erase(it);
        slotIcons[size_t(*index)]->SetOrClearData(nullptr);
        removeButtons[size_t(*index)]->gameObject()->SetActive(false);
        // The item has left the selection by now, so it shows up in the list again, along with the
        // others of its grade and level.
        FillListSame(CatalogItems(), item);
    }
    // After the narrowed list on purpose: when the last slot has just been emptied, the full list
    // replaces it.
    RefillWhenEmpty();
}

// Finds the first group of equal grade and level that can fill all slots, from the lowest grade
// up. With three items of level 40 followed by five of level 30 in one grade, level 40 is passed
// over and all five of level 30 are returned. Empty when no group is large enough.
std::vector<Module58BItem> Module58BWindow::CandidateGroup(const std::vector<Module58BItem>& items) {
    // Per grade, the levels in the order they first appear.
    std::array<std::vector<std::pair<int32_t, std::vector<Module58BItem>>>, kGrades> buckets;
    for (const auto& item : items) {
        if (!Eligible(item)) continue;
        const int32_t grade = ItemValues::Grade(*item);
        // Eligible lets a negative grade through, which would index outside the buckets.
        if (grade < 0 || grade >= kGrades) continue;
        auto& levels = buckets[size_t(grade)];
        const int32_t level = ItemValues::Level(*item);
        auto it = std::find_if(levels.begin(), levels.end(), [&](const auto& e) { return e.first == level; });
        if (it == levels.end()) it = levels.insert(levels.end(), {level, {}});
        it->second.push_back(item);
    }
    for (const auto& levels : buckets)
        for (const auto& [level, group] : levels)
            if (group.size() >= kSlots) return group;
    return {};
}

void Module58BWindow::Fill() {
    // PutMaterial appends to the selection, so leftovers from earlier picks would count against
    // its four places.
    EmptySlots();
    const auto group = CandidateGroup(CatalogItems());
    // The group may hold more than four items; only the first four are used.
    for (size_t i = 0; i < kSlots && i < group.size(); ++i) {
        ShowInSlot(i, group[i]);
        PutMaterial(group[i]);
    }
}

// Refuses until every slot is filled, then asks at most one question before sending. The level
// comes first, then the slots in order, stopping at the first item that gives a reason.
void Module58BWindow::Combine() {
    size_t filled = 0;
    for (const auto& icon : slotIcons)
        if (icon && icon->GetData()) ++filled;
    if (filled < kSlots) {
        ShowNotice(TextTable::GetTextById(kRefusedText));
        return;
    }
    const char* question = nullptr;
    // With materials of level 60 the required level is 70, so a player at 65 is asked and one at
    // 70 is not.
    if (requiredLevel > PlayerLevels::EffectiveLevel()) {
        question = n::kModule58BTextLevelConfirm;
    } else {
        for (const auto& icon : slotIcons) {
            Module58BItem item = icon->GetData();
            if (!item) continue;
            // Within one item the order matters: an upgraded item that also has an attribute flag
            // gets the question about the upgrade.
            if (ItemValues::UpgradeLevel(*item) != 0)
                question = n::kModule58BTextUpgradedConfirm;
            else if (HasAttributeFlag(*item))
                question = n::kModule58BTextFlaggedConfirm;
            else if (ItemValues::RangeBias(*item) != 0)
                question = n::kModule58BTextMarkedConfirm;
            if (question) break;
        }
    }
    if (!question) {
        SendRequest();
        return;
    }
    ui::DialogCallback ok;
    // The dialog can outlive the window; the handle is then empty and confirming does nothing.
    engine::Handle<Module58BWindow> self(this);
    ok += engine::Callback<void()>([self] {
        if (self) self->SendRequest();
    });
    ui::ConfirmDialog::Instance()->Show(Key(question), std::move(ok), "", {}, 0, false, 24, 400, 250);
}

void Module58BWindow::OnButton(engine::GameObject* clicked) {
    if (!clicked) return;
    if (clicked->name() == n::kModule58BFillName)
        Fill();
    else if (clicked->name() == n::kModule58BCombineName)
        Combine();
}

// Grade and level come from slot 0 alone and stand for the whole group; with that slot empty they
// keep their defaults.
Module58BRequest Module58BWindow::BuildRequest() const {
    Module58BRequest body;
    if (!slotIcons.empty() && slotIcons[0]->GetData()) {
        body.grade = ItemValues::Grade(*slotIcons[0]->GetData());
        body.level = ItemValues::Level(*slotIcons[0]->GetData());
    }
    for (const auto& icon : slotIcons) {
        Module58BItem item = icon ? icon->GetData() : nullptr;
        if (!General(item)) continue;
        // An id text that is not a whole int is sent as 0.
        body.items.push_back(
            {DecimalInt(item->IdText).value_or(0), ItemValues::RowValue2(*item), ItemValues::RowValue3(*item)});
    }
    return body;
}

// The body is built only now, so after a confirmation the slots are sent as they stand at that
// moment.
void Module58BWindow::SendRequest() {
    framework::Send(framework::AppFacade::Instance(), Module58BNote::Request, BuildRequest());
}

void Module58BWindow::OnReply(const Module58BReply& reply) {
    // Before the full list goes out, so that slots, selection and list all start afresh for the
    // next combination.
    EmptySlots();
    if (resultLabel) resultLabel->gameObject()->SetActive(false);
    framework::Send(framework::AppFacade::Instance(), ItemListNote::FillSecondTab, FillListAll());
    const std::string id = std::to_string(reply.resultId);
    Module58BItem item = ItemCatalog::Instance().CreateItem(id);
    // When the catalogue cannot create the item, the item tables supply it. If neither has it, the
    // icon is cleared below.
    if (!item) item = ui::ItemUtil::GetItemData(id);
    if (auto* g = dynamic_cast<framework::GeneralItemData*>(item.get()); g && reply.entries) {
        // The reply's entries replace the item's own rows instead of adding to them, so an empty
        // list leaves no attributes.
        g->attributeList.clear();
        for (const auto& e : *reply.entries) {
            // The item's rows hold the entry's values in their order: the
            // detail panel shows Value5 as the value, Value7 to Value6 as
            // its configured range. The second value stays 0: the reply
            // gives none.
            framework::Module64Entry row;
            row.StatIndex = e.Key;
            row.Value3 = e.ValueA;
            row.Value4 = e.ValueB;
            row.Value5 = e.ValueC;
            row.Value6 = e.ConfigB;
            row.Value7 = e.ConfigA;
            g->attributeList.push_back(row);
        }
    }
    resultIcon->SetOrClearData(item);
    // The effects of an earlier result go first; overwriting the handles would leave those objects
    // on screen with nothing to destroy them by.
    ClearResult();
    resultEffectA = UIFactory::CreateScaledChild(
        contentRoot.get(), framework::AssetPaths::BundlePath(n::kModule58BEffectA, n::kModule58BBundleFolder), 370,
        -240, 0);
    resultEffectA->transform()->SetLocalScale(Vector3(1.15f, 1, 1));
    resultEffectB = UIFactory::CreateScaledChild(
        contentRoot.get(), framework::AssetPaths::BundlePath(n::kModule58BEffectB, n::kModule58BBundleFolder), 357,
        -240, 0);
}

void Module58BWindow::OnInfo(engine::GameObject*) {
    const framework::JsonValue* table = Module62Data::GetTable();
    // Without a table or the key the popup still opens, with its title and an empty text.
    const std::string text = table ? ui::ConfigPath::GetString(table, n::kModule58BInfoKey).value_or("") : "";
    ui::PositionedPopup::Instance()->Show(text, TextTable::GetTextById(kInfoTitle), 350, 230, 20, 0, 0, true);
}

// Resets the handles after destroying, so both OnReply and Close can call it, with or without
// effects present.
void Module58BWindow::ClearResult() {
    if (resultEffectA) engine::Object::Destroy(resultEffectA->gameObject());
    if (resultEffectB) engine::Object::Destroy(resultEffectB->gameObject());
    resultEffectA = {};
    resultEffectB = {};
}

void Module58BWindow::Close() {
    // The parts are let go while the window still exists: the list first, then the icons, buttons
    // and sprites. Each handle is tested because a part may be missing.
    if (itemList) itemList->OnClose();
    if (resultIcon) resultIcon->Release();
    for (auto& icon : slotIcons)
        if (icon) icon->Release();
    slotIcons.clear();
    for (auto& button : removeButtons)
        if (button) button->DestroyCell();
    removeButtons.clear();
    if (backgroundLeft) backgroundLeft->DestroySprite();
    if (backgroundRight) backgroundRight->DestroySprite();
    selected.clear();
    if (resultLabel) resultLabel->SetText("");
    ClearResult();
    ItemListPanel::sendEnabled = true;
    // After the sprites, buttons and effects from this bundle have been dismissed, as they draw
    // from it.
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule58BBundleFolder, n::kModule58BBundleFolder));
    // The mediator keeps a pointer to this window, so it leaves the facade before the base class
    // closes the window.
    framework::AppFacade::Instance().RemoveMediator(Module58BMediator::NAME);
    mediator.reset();
    ui::WindowBase::Close();
}

// Links the parts by name: the request notification to the command, the proxy to its slot and the
// window name to its class. Without the command entry, SendRequest's notification would never
// reach the proxy.
void RegisterModule58B() {
    framework::AppFacade::SetCommandEntry<Module58BCommand>(framework::CommandSlot::Module58BCommand,
                                                            {Module58BNote::Request.Name()});
    framework::AppFacade::SetProxyEntry<Module58BProxy>(framework::ProxySlot::Module58BProxy);
    framework::WindowNames::Provide(n::kModule58BWindowName, "Module58B");
    engine::Class<Module58BWindow>(n::kModule58BWindowName).Base<ui::WindowBase>();
}

}  // namespace features
