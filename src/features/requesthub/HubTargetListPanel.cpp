/*
 * Shows the hub's targets as a scrolling list with running counts, starts a walk to a target when
 * its row is clicked, and pops up the reward of a finished one. Refresh takes a target list, finds
 * rows by target id, updates them in place and calls AddRow for new ids; a list with status 1
 * closes the list for good. ShowReward looks its target up in HubViewState::LastTargetList, so
 * that list must be stored before the reward is shown. HubTargetRewardPopup takes its texts and
 * cells from Setup, draws the texts in Build and counts down to closing in Update.
 */
#include "features/requesthub/HubTargetListPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/messages/MessageCopy.h"
#include "features/requesthub/HubTargetWalk.h"
#include "features/requesthub/RequestHub.h"
#include "features/requesthub/RequestHubNames.h"
#include "framework/data/EntityData.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0628.h"
#include "net/messages/Msg0629.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1107.h"
#include "scene/combat/SkillRules.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/state/SceneState.h"
#include "ui/UIFactory.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UIScrollArea.h"
#include "uikit/interact/UIScrollHelpers.h"
#include "uikit/interaction/UIGridLayout.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using framework::TextTable;

const engine::Color kHubTargetListPanelGreen(0, 1, 0, 1);
const engine::Color kYellow(1.0f, 0.9607843f, 0.2901961f, 1);
const engine::Color kTitleBlue(0.3254902f, 0.7921569f, 0.9019608f, 1);

// The constructor and Build fill the slot; the destructor empties it if it still holds that panel.
engine::Handle<HubTargetListPanel>& PanelSlot() {
    static engine::Handle<HubTargetListPanel> slot;
    return slot;
}

// The common label of the list: 100 by 30, font size 20, effect style 2. Callers check the result
// before styling it further.
engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, const std::string& text, int x, int y) {
    auto label = ui::UIFactory::CreateLabel(parent, text, x, y, 100, 30, 20);
    if (label) label->SetEffectStyle(2);
    return label;
}

// Attaching without keeping the world position leaves the local values to be set here. The layer
// is copied from the parent so that the child is treated like the rest of the panel.
engine::Handle<engine::GameObject> EmptyChild(engine::GameObject* parent, const char* name, float y) {
    engine::Handle<engine::GameObject> go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    go->SetLayer(parent->layer());
    go->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    go->transform()->SetLocalPosition(engine::Vector3(0, y, 0));
    return go;
}

// Characters as the labels count them (one per code point).
int32_t TextLength(const std::string& text) {
    // In UTF-8 the bytes after the first one of a character have the form 10xxxxxx and are
    // skipped. A three-byte character followed by a digit is four bytes and counts 2.
    int32_t count = 0;
    for (const unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

// ---------------------------------------------------------------- shared rules

std::string HubTargetListPanel::ProgressText(int32_t current, int32_t required) {
    // The current count comes first: 3 of 5 gives 3, the separator and 5 between the opening and
    // closing marks.
    return std::string(n::kHubTargetCountOpen) + std::to_string(current) + n::kHubTargetCountSeparator +
           std::to_string(required) + n::kHubTargetCountClose;
}

// The key is the id in decimal followed by the name suffix. A missing table or entry gives an
// empty name, and the row is still made.
std::string HubTargetListPanel::NameOf(int32_t targetId) {
    auto table = framework::ConfigTables::Instance().Get(n::kHubTargetTable);
    if (!table || !table->IsObject()) return "";
    return ui::ConfigPath::GetString(table.get(), std::to_string(targetId) + n::kHubNameSuffix).value_or("");
}

// The kind is read from the leading digits of the id's decimal text, not from a field of the
// record. It picks the kind label in the rows and the reward popup, and the action in GoToTarget.
bool HubTargetListPanel::IsFixedKind(int32_t targetId) {
    return scene::TextRules::HasFixedPrefix(std::string_view(std::to_string(targetId)));
}

// ---------------------------------------------------------------- row click

void HubTargetRowClick::Invoke(engine::GameObject*) {
    // A click that arrives after the panel is gone does nothing. The record dates from when the
    // row was made, which is enough because its target id is the one field used here.
    if (!panel || !record) return;
    HubTargetListPanel::GoToTarget(record->targetId);
}

// ---------------------------------------------------------------- the panel

HubTargetListPanel* HubTargetListPanel::Instance() { return PanelSlot().get(); }

HubTargetListPanel::HubTargetListPanel() { PanelSlot() = engine::Handle<HubTargetListPanel>(this); }

HubTargetListPanel::~HubTargetListPanel() {
    if (PanelSlot().get() == this) PanelSlot() = {};
}

// Makes the title, the hidden finished text and a clipped, vertically scrolling grid with no rows
// in it.
void HubTargetListPanel::Build() {
    PanelSlot() = engine::Handle<HubTargetListPanel>(this);
    engine::GameObject* go = gameObject();
    go->transform()->SetLocalPosition(engine::Vector3(30, -70, 0));
    if (auto back = ui::UIFactory::CreateButton(go, n::kHubTargetPanelSprite, 0, 0)) {
        back->SetDimensions(250, 197);
        back->SetDepth(-1);
    }
    if (auto title = Label(go, TextTable::GetText(n::kHubTargetTitleText), -33, 73)) {
        title->SetColor(kTitleBlue);
        title->SetDepth(2);
    }
    finishedLabel = Label(go, TextTable::GetText(n::kHubTargetFinishedText), -105, -10);
    if (finishedLabel) {
        finishedLabel->SetColor(kYellow);
        // Built now but hidden; Refresh shows it when the list is finished.
        finishedLabel->gameObject()->SetActive(false);
    }
    auto clip = EmptyChild(go, n::kHubTargetClipName, 0);
    auto panel = clip->AddComponent<uikit::UIRenderPanel>();
    panel->SetClipping(uikit::PanelClipping::SoftEdge);
    panel->SetClipSoftness(2, 2);
    panel->SetBaseClipRegion(engine::Vector4(0, -20, 250, 140));
    panel->SetDepth(2);
    auto scroll = clip->AddComponent<uikit::UIScrollArea>();
    scroll->moveKind = uikit::ScrollMoveKind::Vertical;
    auto gridObject = EmptyChild(clip.get(), n::kHubTargetGridName, 30);
    grid = gridObject->AddComponent<uikit::UIGridLayout>();
    grid->arrangement = uikit::UIGridLayout::Arrangement::Vertical;
    grid->cellWidth = 100;
    grid->cellHeight = 25;
    // The grid object forwards drags to the scroll area, and its 300 by 300 collider lets a drag
    // start between the rows as well as on them.
    gridObject->AddComponent<uikit::UIScrollDragForwarder>()->scrollArea = scroll;
    gridObject->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(300, 300, 1));
    // A list may have come before the panel did. This must stay last, because AddRow needs the
    // grid made above.
    if (HubViewState::LastTargetList) Refresh(*HubViewState::LastTargetList);
}

void HubTargetListPanel::Refresh(const net::Msg0628& m) {
    // Once finished, later lists are ignored: the grid is gone and new rows would have no place.
    if (completed) {
        if (finishedLabel) finishedLabel->gameObject()->SetActive(true);
        return;
    }
    // Read by position: the records decode as they are reached.
    for (size_t i = 0; i < m.targets.size(); ++i) {
        const auto& entry = m.targets[i];
        if (!entry) continue;
        // The row's click object holds on to this record after the message itself is gone.
        auto record = CopyMessage(*entry);
        auto found = rows.find(record->targetId);
        if (found == rows.end()) {
            AddRow(record);
            continue;
        }
        HubTargetRow& row = found->second;
        if (row.progressLabel) row.progressLabel->SetText(ProgressText(record->current, record->required));
        // A target is done when both counts are equal, so 4 of 5 is open and 5 of 5 is done. The
        // mark's alpha is touched only when this changes, and it can change back.
        const bool done = record->current == record->required;
        if (!row.completeShown && done) {
            if (row.completionLabel) row.completionLabel->SetAlpha(1);
            row.completeShown = true;
        } else if (row.completeShown && !done) {
            if (row.completionLabel) row.completionLabel->SetAlpha(0);
            row.completeShown = false;
        }
    }
    // Checked after the rows, so the final list still updates its counts before the grid is
    // removed.
    if (m.status != 1) return;
    completed = true;
    if (grid) {
        engine::GameObject* gridObject = grid->gameObject();
        // Taken out of the panel first, so the rows leave it at once whenever the destruction
        // takes effect. The handle is cleared as well, which keeps AddRow from using the old grid.
        gridObject->transform()->SetParent(nullptr);
        grid = {};
        engine::Object::Destroy(gridObject);
    }
    if (finishedLabel) finishedLabel->gameObject()->SetActive(true);
}

// Makes the widgets of one row and stores it under its target id. Without a grid the row is stored
// with empty labels, which is why Refresh checks the labels before using them.
void HubTargetListPanel::AddRow(const std::shared_ptr<const net::Msg1107>& record) {
    HubTargetRow row;
    if (grid) {
        auto rowObject = EmptyChild(grid->gameObject(), n::kHubTargetRowPrefix, 0);
        // The row is not in the map yet, so the names count from 0.
        rowObject->SetName(std::string(n::kHubTargetRowPrefix) + std::to_string(rows.size()));
        engine::GameObject* go = rowObject.get();
        if (auto back = ui::UIFactory::CreateButton(go, n::kHubTargetPanelSprite, -42, 0)) {
            back->SetSpriteType(uikit::UISpriteType::Simple);
            back->SetDimensions(155, 20);
            back->SetDepth(1);
            back->SetAlpha(0.1f);
            back->gameObject()->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(155, 20, 1));
            auto click = std::make_shared<HubTargetRowClick>();
            click->record = record;
            click->panel = engine::Handle<HubTargetListPanel>(this);
            // The callback below gets a bare pointer, so the panel must keep the click object
            // alive for as long as the row can be clicked.
            clicks_.push_back(click);
            if (auto* relay = uikit::UIEventRelay::Get(back->gameObject()))
                relay->onClick = uikit::UIObjectEventHandler::Callback(click.get(), &HubTargetRowClick::Invoke);
        }
        const std::string name = NameOf(record->targetId);
        ui::UIFactory::CreateButton(go, n::kHubTargetIconSprite, -110, 0);
        const bool fixed = IsFixedKind(record->targetId);
        if (auto kind = Label(go, TextTable::GetText(fixed ? n::kHubTargetFixedKindText : n::kHubTargetOtherKindText),
                              -100, 0)) {
            kind->SetEffectDistance(engine::Vector2(0.6f, 0.6f));
            kind->SetColor(kHubTargetListPanelGreen);
        }
        if (auto label = Label(go, std::string(n::kHubTargetNameOpen) + name + n::kHubTargetNameClose, -63, 0))
            label->SetEffectDistance(engine::Vector2(0.6f, 0.6f));
        row.progressLabel = Label(go, ProgressText(record->current, record->required), -7, 0);
        if (row.progressLabel) {
            row.progressLabel->SetEffectDistance(engine::Vector2(0.6f, 0.6f));
            row.progressLabel->SetColor(kHubTargetListPanelGreen);
        }
        row.completionLabel = Label(go, TextTable::GetText(n::kHubTargetDoneText), 60, 0);
        if (row.completionLabel) {
            row.completionLabel->SetColor(kYellow);
            row.completionLabel->SetEffectDistance(engine::Vector2(0.6f, 0.6f));
            row.completionLabel->SetFontSize(16);
        }
        // The row was made at height 0; the grid moves it to its place in steps of 25.
        grid->RequestReposition(true);
    }
    row.completeShown = record->current == record->required;
    // The done text exists in each row that has widgets and is shown or hidden by its alpha, so
    // Refresh can switch it without making a label.
    if (row.completionLabel) row.completionLabel->SetAlpha(row.completeShown ? 1.0f : 0.0f);
    rows[record->targetId] = row;
}

// The reward message names a record id, while names and kinds go by target id, so the target is
// first looked up in the last list. The first entry with a matching record id is used.
void HubTargetListPanel::ShowReward(const net::Msg0629& m) {
    const auto& list = HubViewState::LastTargetList;
    if (!list) return;
    std::shared_ptr<const net::Msg1107> record;
    for (size_t i = 0; i < list->targets.size() && !record; ++i) {
        const auto& entry = list->targets[i];
        if (entry && entry->recordId == m.recordId) record = CopyMessage(*entry);
    }
    // A finished target the last list does not hold has nothing to show.
    if (!record) return;
    engine::Transform* parent = transform()->parent();
    if (!parent) return;
    auto popup = ui::UIFactory::AddChildComponent<HubTargetRewardPopup>(parent->gameObject(), 100, -70, 0);
    const bool fixed = IsFixedKind(record->targetId);
    // The required count is passed twice because the target is finished: with 5 required the popup
    // shows 5 of 5, even if the stored list still has an older count. Setup must run before the
    // popup's Build, which reads the texts.
    popup->Setup(TextTable::GetText(fixed ? n::kHubTargetFixedKindText : n::kHubTargetOtherKindText),
                 NameOf(record->targetId), record->required, record->required, &m);
}

// Finds an actor whose config key equals the id's decimal text and asks the walk service to move
// to it, with action 3 for the fixed kind and 1 otherwise. The first match in the registry's order
// is taken. With no such actor or no walk service nothing happens.
void HubTargetListPanel::GoToTarget(int32_t targetId) {
    const std::string key = std::to_string(targetId);
    for (const auto& [id, entity] : ui::EntityRegistry::All()) {
        auto* actor = dynamic_cast<scene::ActorEntity*>(entity.get());
        if (!actor || !actor->GetData() || !actor->GetData()->ConfigKey || *actor->GetData()->ConfigKey != key)
            continue;
        const int32_t action = IsFixedKind(targetId) ? 3 : 1;
        if (auto* walk = engine::Service<IHubTargetWalk>::Get()) walk->MoveTo(actor->GetData()->EntityId, action);
        return;
    }
}

// ---------------------------------------------------------------- reward popup

engine::Vector3 HubTargetRewardPopup::CellPosition(int32_t index) {
    const int32_t c = index % kColumns, r = index / kColumns;
    return engine::Vector3(float(73 * c - 110), float(-73 * r + 37), 0);
}

// Allows 18 units for each character of the name: a name of 4 characters puts the count at 72 -
// 100 = -28.
int32_t HubTargetRewardPopup::CountLabelX(int32_t nameLength) { return 18 * nameLength - 100; }

// Starts where the count does and adds 9 units per count character: a 4-character name and a
// 5-character count give 45 + 72 - 100 = 17.
int32_t HubTargetRewardPopup::ClosingLabelX(int32_t nameLength, int32_t countLength) {
    return 9 * countLength + 18 * nameLength - 100;
}

// Stores the texts for Build and adds the reward cells directly. In the count text secondCount
// comes first and firstCount follows the separator. Without a reward the texts are set and no
// cells are made.
void HubTargetRewardPopup::Setup(const std::string& title, const std::string& name, int32_t firstCount,
                                 int32_t secondCount, const net::Msg0629* reward) {
    titleText = title;
    nameText = name;
    countText = std::string(n::kHubTargetCountOpen) + std::to_string(secondCount) + n::kHubTargetCountSeparator +
                std::to_string(firstCount) + n::kHubTargetCountClose;
    if (!reward) return;
    engine::GameObject* go = gameObject();
    for (size_t i = 0; i < reward->rewards.size(); ++i) {
        const auto& entry = reward->rewards[i];
        if (!entry) continue;
        const int32_t id = entry->itemId, value = entry->amount, count = entry->state;
        auto cellObject = ui::UIFactory::AddChildAt(go, 0, 0, 0);
        auto cell = cellObject->AddComponent<ui::ItemIconCell>();
        cell->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
        cell->SetContextKind(12);
        if (auto item = ui::ItemUtil::GetItemData(std::to_string(id))) {
            item->valueA = value;
            item->count = count;
            cell->SetData(item);
            cell->SetShowMode(2);
        } else {
            // Not an item (a currency): the fixed icon with the value and
            // the fixed mark over it, both from the popup's own bundle.
            cell->SetText(framework::AssetPaths::BundlePathMapped(
                n::kHubTargetRewardIconBundle, n::kHubTargetRewardIconSprite, n::kHubTargetRewardBundleFolder));
            cell->SetCount(value);
            cell->ShowCountLabel(true);
            auto markObject = ui::UIFactory::AddChildAt(cellObject.get(), 0, 0, 0);
            auto mark = markObject->AddComponent<ui::GameSprite>();
            mark->SetSpriteName(framework::AssetPaths::BundlePathMapped(
                n::kHubTargetRewardIconBundle, n::kHubTargetRewardMarkSprite, n::kHubTargetRewardBundleFolder));
            mark->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
            mark->SetDepth(2);
            markObject->SetActive(true);
        }
        // The place comes from the index in the message, so a missing entry leaves a gap and does
        // not shift the later cells.
        cellObject->transform()->SetLocalPosition(CellPosition(int32_t(i)));
        cell->SetDepth(2);
    }
}

void HubTargetRewardPopup::Build() {
    engine::GameObject* go = gameObject();
    go->AddComponent<uikit::UIRenderPanel>()->SetDepth(5);
    // When this root is found the popup moves under it and is centred, which replaces the position
    // it was created with. Otherwise it stays where it was made.
    if (engine::GameObject* root = ui::GameObjectUtil::FindCached1()) {
        go->transform()->SetParent(root->transform(), false);
        go->SetLayer(root->layer());
        go->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    }
    if (auto back = ui::UIFactory::CreateButton(go, n::kHubTargetRewardBackSprite, 0, 0)) {
        back->SetDimensions(408, 285);
        back->SetDepth(1);
        back->gameObject()->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(408, 285, 1));
    }
    if (auto frame = ui::UIFactory::CreateButton(go, n::kHubTargetRewardFrameSprite, 0, 0)) {
        frame->SetDimensions(307, 157);
        frame->SetDepth(2);
    }
    // The four texts sit side by side at height 115; only their x and colour differ.
    auto line = [&](const std::string& text, int x, bool green) {
        auto label = ui::UIFactory::CreateLabel(go, text, x, 115, 100, 30, 20);
        if (!label) return;
        label->SetEffectStyle(2);
        label->SetEffectDistance(engine::Vector2(0.6f, 0.6f));
        if (green) label->SetColor(kHubTargetListPanelGreen);
        label->SetDepth(2);
    };
    // Lengths are counted in characters, not bytes, or names with multi-byte characters would push
    // the following texts too far right. The name's length leaves out the marks added around it.
    const int32_t nameLength = TextLength(nameText), countLength = TextLength(countText);
    line(titleText, -150, true);
    line(std::string(n::kHubTargetNameOpen) + nameText + n::kHubTargetNameClose, -105, false);
    line(countText, CountLabelX(nameLength), true);
    line(TextTable::GetText(n::kHubTargetRewardClosingText), ClosingLabelX(nameLength, countLength), true);
    countdownButton =
        ui::UIFactory::CreateWidget(go, TextTable::GetText(n::kHubTargetRewardButtonText) + "10", 0, -110, 125, 60, 24);
    if (countdownButton) {
        countdownButton->SetLabelEffect(2, 96.0f / 255, 36.0f / 255, 0, 1);
        countdownButton->onClick = uikit::UIObjectEventHandler::Callback(this, &HubTargetRewardPopup::OnButton);
        countdownButton->SetDepth(2);
    }
    built = true;
}

// The seconds are cut to whole numbers, so 9.4 left shows 9, and the button text is set again only
// when that number changes. The popup closes when the time is used up or the scene is no longer
// map 50101, even if the button could not be made.
void HubTargetRewardPopup::Update() {
    remaining -= engine::Time::deltaTime();
    if (countdownButton && int32_t(remaining) != shownSeconds) {
        shownSeconds = int32_t(remaining);
        countdownButton->SetText(TextTable::GetText(n::kHubTargetRewardButtonText) + std::to_string(shownSeconds));
    }
    if (remaining <= 0 || !scene::SceneState::IsMap50101()) Close();
}

// Detaching first takes the popup off the screen's hierarchy at once, whenever the destruction
// takes effect.
void HubTargetRewardPopup::Close() {
    if (!gameObject()) return;
    transform()->SetParent(nullptr);
    engine::Object::Destroy(gameObject());
}

}  // namespace features
