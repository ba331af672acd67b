/*
 * Shows one item with an action button, which can press itself after a countdown, and keeps the
 * list of panels that are open. CreateInstance lists a new panel, Show stores the request and
 * makes the item, and OnInit builds the widgets; Refresh draws the stored state and skips widgets
 * that do not exist yet, so Show may come before the build. A panel ends in Close, which takes
 * effect once and removes its traces from the shared lists and the guide session. OnAction uses
 * the item and runs the owner's action before closing, while a close by other ways runs
 * onDismissed instead.
 */
#include "features/itempanel/EntryDetailPanel.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/items/DetailPanels.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemRecords.h"
#include "features/module12/Module12Data.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/text/Texts.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/skin/LiteralTable.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {
namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

// Build positions; the layout moves three of them for items of the two kinds.
constexpr int32_t kLabelW = 100, kLabelH = 30, kLabelFont = 20;
constexpr float kTitleX = 25, kTitleY = 0;
constexpr float kNameX = 25, kNameY = -20;
constexpr float kDescriptionX = 25, kDescriptionY = -35;
constexpr int32_t kDescriptionW = 180, kDescriptionH = 40;
constexpr int32_t kButtonW = 125, kButtonH = 60, kButtonFont = 24;
constexpr int32_t kActionX = 35, kActionY = 0, kActionW = 100, kActionH = 40;
constexpr float kIconX = -115, kIconY = -35;
constexpr float kScoreX = 20, kScoreY = -50;
constexpr float kCloseX = 238, kCloseY = 4;
constexpr int32_t kCloseSize = 50;
constexpr int32_t kBackgroundW = 145, kBackgroundH = 0;
// The layout of equipment and general items.
constexpr float kKindBackgroundX = -145;
constexpr int32_t kKindBackgroundW = 380, kKindBackgroundH = 70;
constexpr int32_t kKindActionX = 165, kKindActionY = -35;
// Where the panel always ends.
constexpr float kPanelX = 0, kPanelY = -160, kPanelZ = -200;
constexpr int32_t kIconContextKind = 3;

// Null is neither kind, since a dynamic_cast of null gives null; a panel without an item therefore
// keeps the build positions.
bool IsKind(const framework::ItemData* item) {
    return dynamic_cast<const framework::EquipmentData*>(item) || dynamic_cast<const framework::GeneralItemData*>(item);
}

// Entries whose handle is empty leave the list along with the given panel.
void Drop(std::vector<engine::Handle<EntryDetailPanel>>& list, const EntryDetailPanel* panel) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [panel](const engine::Handle<EntryDetailPanel>& h) { return !h || h.get() == panel; }),
               list.end());
}

// The item's id text as an int; 0 for a text that is no number.
int32_t IdNumber(const std::string& text) {
    // A number too large for an int also throws and gives 0, while text that merely starts with
    // digits is accepted: "12a" gives 12.
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

// Makes a new panel on each call, so several can be open; Current follows the newest. The panel is
// empty until Show is called, and its own Close destroys it, so the returned pointer should not be
// kept beyond that.
EntryDetailPanel* EntryDetailPanel::CreateInstance() {
    engine::GameObject* root = ui::GameObjectUtil::FindCached5();
    auto panel = UIFactory::AddChildComponent<EntryDetailPanel>(root, 0, 0, 0);
    Current = panel;
    engine::GameObject* go = panel->gameObject();
    go->SetName(n::kEntryDetailPanelName);
    go->transform()->SetLocalScale(Vector3(1, 1, 1));
    go->transform()->SetLocalPosition(Vector3(0, 0, 0));
    go->AddComponent<uikit::UIRenderPanel>()->SetDepth(ui::WindowManager::NextDepth());
    OpenPanels.push_back(panel);
    return panel.get();
}

// The title argument is ignored and the title stays empty. The id is stored before the item is
// made, because Close needs it for its cleanup even when no item comes back.
void EntryDetailPanel::Show(const std::string& /*title*/, const std::string& id, const std::string& caption,
                            Callback action, bool close, bool autoRun, bool countIsOne) {
    titleText.clear();
    actionCaption = caption;
    itemId = id;
    showClose = close;
    autoAction = autoRun;
    onAction = std::move(action);
    item = ItemCatalog::Instance().CreateItem(itemId);
    if (!item) {
        // Not held (any more): nothing to show.
        Close();
        return;
    }
    // The bag slot's own count; an item without a slot keeps its row's total.
    if (auto entry = ItemCatalog::Instance().GetById(item->Index)) item->count = entry->count;
    // Applied after the slot's count so that it wins. For equipment this is also the count
    // OnAction sends, so the button then uses one.
    if (countIsOne) item->count = 1;
    // Before the build this draws nothing and starts no countdown; BuildWidgets ends with its own
    // Refresh and catches up.
    Refresh();
}

void EntryDetailPanel::Reload() {
    auto fresh = ItemCatalog::Instance().CreateItem(itemId);
    // An id the catalog no longer makes an item of keeps the item shown
    // (there is no count to read from nothing).
    if (!fresh) return;
    // A newly made item needs its slot's count put in again, just as in Show.
    if (auto entry = ItemCatalog::Instance().GetById(fresh->Index)) fresh->count = entry->count;
    item = fresh;
    Refresh();
}

void EntryDetailPanel::OnInit() {
    // Show may already have closed the panel for want of an item, and then no widgets are built.
    if (closed) return;
    BuildWidgets();
    // Has to follow BuildWidgets, since it moves widgets made there.
    Layout();
    SetPosition(kPanelX, kPanelY, kPanelZ);
    built = true;
}

void EntryDetailPanel::BuildWidgets() {
    engine::GameObject* go = gameObject();
    go->SetName(n::kEntryDetailPanelName);
    go->transform()->SetLocalScale(Vector3(1, 1, 1));

    background = UIFactory::CreateButton(go, n::kEntryDetailBackgroundSprite, 0, 0, nullptr, ui::UIAssets::GetAtlasA());
    if (background) {
        background->gameObject()->SetName(n::kEntryDetailBackgroundName);
        background->SetPivot(0);
        background->SetDimensions(kBackgroundW, kBackgroundH);
        background->SetDepth(0);
        background->transform()->SetLocalPosition(Vector3(0, 0, 0));
    }

    // The labels' pivots are set where they stand: each label's anchor is the
    // point it is placed at.
    titleLabel = UIFactory::CreateLabel(go, "", 25, 33, kLabelW, kLabelH, kLabelFont);
    titleLabel->gameObject()->SetName(n::kEntryDetailTitleName);
    titleLabel->transform()->SetLocalPosition(Vector3(kTitleX, kTitleY, 0));
    titleLabel->SetDepth(1);
    titleLabel->SetText(titleText);
    titleLabel->SetRawPivot(4);

    nameLabel = UIFactory::CreateLabel(go, "", 0, 0, kLabelW, kLabelH, kLabelFont);
    nameLabel->gameObject()->SetName(n::kEntryDetailNameLabel);
    nameLabel->transform()->SetLocalPosition(Vector3(kNameX, kNameY, 0));
    nameLabel->SetDepth(2);
    nameLabel->SetRawPivot(4);

    descriptionLabel = UIFactory::CreateLabel(go, "", 0, 0, kLabelW, kLabelH, kLabelFont);
    descriptionLabel->gameObject()->SetName(n::kEntryDetailDescriptionName);
    descriptionLabel->transform()->SetLocalPosition(Vector3(kDescriptionX, kDescriptionY, 0));
    descriptionLabel->SetDimensions(kDescriptionW, kDescriptionH);
    descriptionLabel->SetDepth(2);
    descriptionLabel->SetOverflowMethod(0);
    descriptionLabel->SetRawPivot(1);

    actionButton = UIFactory::CreateWidget(go, n::kEntryDetailPlaceholder, 0, 0, kButtonW, kButtonH, kButtonFont);
    actionButton->SetPosition(kActionX, kActionY, -10);
    actionButton->SetSize(kActionW, kActionH);
    actionButton->SetDepth(1);
    // Stands until the Refresh at the end of the build replaces it with actionCaption.
    actionButton->SetText(TextTable::GetTextById(kConfirmTextId));
    actionButton->clickSound = false;
    actionButton->spriteName = ui::SpriteButton::kDefaultStyle;
    actionButton->onClick = uikit::UIObjectEventHandler::Callback(this, &EntryDetailPanel::OnAction);

    auto iconObject = engine::GameObject::Create(n::kEntryDetailIconName);
    iconObject->SetLayer(go->layer());
    iconObject->transform()->SetParent(go->transform(), false);
    iconCell = iconObject->AddComponent<ui::ItemIconCell>();
    iconCell->SetPosition(kIconX, kIconY, 0);
    // Takes the cell size FeatureJumpDispatcher holds, so a change there also resizes this icon.
    iconCell->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
    iconCell->SetContextKind(kIconContextKind);
    iconCell->showCount = true;

    scoreLabel = UIFactory::CreateLabel(go, "", 0, 0, kLabelW, kLabelH, kLabelFont);
    scoreLabel->gameObject()->SetName(n::kEntryDetailScoreName);
    scoreLabel->transform()->SetLocalPosition(Vector3(kScoreX, kScoreY, 0));
    scoreLabel->SetDepth(3);
    scoreLabel->SetDepth(uikit::UITools::NextWidgetDepth(go));
    scoreLabel->SetEffectStyle(2);
    scoreLabel->SetEffectColor(engine::Color(0, 0, 0, 1));
    scoreLabel->SetRawPivot(4);
    scoreLabel->SetAlignment(2);
    // The green part is 248 / 255, which makes the text a full yellow.
    scoreLabel->SetColor(1, 0.972549f, 0, 1);
    scoreLabel->SetText("");

    closeButton = UIFactory::CreateWidget(go, "", 0, 0, kButtonW, kButtonH, kButtonFont);
    closeButton->gameObject()->SetName(n::kEntryDetailCloseName);
    closeButton->transform()->SetLocalPosition(Vector3(kCloseX, kCloseY, 0));
    closeButton->SetSize(kCloseSize, kCloseSize);
    closeButton->SetDepth(2);
    closeButton->clickSound = false;
    closeButton->spriteName = ui::LiteralTable::kCloseSkin;
    // Added with += so that a handler already on the button's relay is kept.
    uikit::UIEventRelay::Get(closeButton->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &EntryDetailPanel::OnCloseClick);

    Refresh();
}

void EntryDetailPanel::Layout() {
    // Equipment and general items get the wide background and the moved action button. The kind is
    // read from item, so Show has to have set it by the time OnInit runs.
    if (!IsKind(item.get())) return;
    if (background) {
        background->transform()->SetLocalPosition(Vector3(kKindBackgroundX, 0, 0));
        background->SetDimensions(kKindBackgroundW, kKindBackgroundH);
    }
    if (actionButton) actionButton->SetPosition(kKindActionX, kKindActionY, -10);
    if (closeButton) closeButton->transform()->SetLocalPosition(Vector3(kCloseX, kCloseY, 0));
}

std::string EntryDetailPanel::CountdownCaption() const {
    return actionCaption + n::kGuideCountdownOpen + std::to_string(secondsLeft) + n::kGuideCountdownClose;
}

// Called by Show, Reload and the build, so it may run before there are widgets and more than once
// after. That is why each widget is checked before use.
void EntryDetailPanel::Refresh() {
    if (titleLabel) titleLabel->SetText(titleText);
    if (iconCell) iconCell->SetOrClearData(item);
    if (actionButton) {
        actionButton->SetText(actionCaption);
        // The check for an empty guide id keeps an item without id text from matching when no item
        // is being guided.
        if (item && !GuideSession::guideItemId.empty() && GuideSession::guideItemId == item->IdText)
            GuideSession::Start(actionButton->gameObject(), &GuideSession::End, 1, 0.01f);
    }
    if (descriptionLabel) descriptionLabel->SetText(item ? item->description : std::string());
    // Comes after the plain caption is set, because the countdown's caption replaces it. With
    // autoAction on, a Refresh such as Reload's starts the count from the top again.
    if (autoAction && actionButton) StartCountdown();
    if (scoreLabel) {
        // Just general items have a score; the cast drops any fraction, so 12.9 would show as 12.
        // For other items the label is cleared.
        if (const auto* general = dynamic_cast<const framework::GeneralItemData*>(item.get()))
            scoreLabel->SetText(ui::GameObjectUtil::BuildTextListB(TextTable::GetTextById(kScoreTextId) +
                                                                   n::kEntryDetailScoreSeparator +
                                                                   std::to_string(int64_t(ScoreItem(general)))));
        else
            scoreLabel->SetText("");
    }
    if (nameLabel) {
        // Equipment shows its plain name, a general item its coloured name with the count. An item
        // of neither kind leaves the label's text alone.
        if (const auto* equipment = dynamic_cast<const framework::EquipmentData*>(item.get())) {
            nameLabel->SetText(equipment->itemName);
        } else if (const auto* general = dynamic_cast<const framework::GeneralItemData*>(item.get())) {
            ui::CatalogItem shown{general->IdText, general->itemName, general->quality, general->count,
                                  general->listedCount};
            nameLabel->SetText(ui::ItemUtil::ColoredNameWithCount(shown));
        }
    }
    if (closeButton) closeButton->gameObject()->SetActive(showClose);
}

void EntryDetailPanel::StartCountdown() {
    secondsLeft = countdownSeconds;
    if (actionButton) actionButton->SetText(CountdownCaption());
    // Cancelling first keeps one timer per panel; with two running, the count would drop by two a
    // second.
    CancelInvoke(n::kEntryDetailCountdownMethod);
    InvokeRepeating(n::kEntryDetailCountdownMethod, 1.0f, 1.0f);
}

// Runs once a second. Starting from 3, the ticks show 2, 1 and 0, and the action runs with the
// third, three seconds after the start. A start value of 0 still waits for the first tick.
void EntryDetailPanel::CountdownTick() {
    secondsLeft -= 1;
    if (actionButton) actionButton->SetText(CountdownCaption());
    if (secondsLeft >= 1) return;
    secondsLeft = 0;
    CancelInvoke(n::kEntryDetailCountdownMethod);
    OnAction(nullptr);
}

// Reached by a click or by the countdown, which passes null; the argument is not used. The closed
// check and the cancelled timer keep the two from both using the item.
void EntryDetailPanel::OnAction(engine::GameObject*) {
    if (closed) return;
    CancelInvoke(n::kEntryDetailCountdownMethod);
    if (item) {
        const auto* equipment = dynamic_cast<const framework::EquipmentData*>(item.get());
        // Whatever is not equipment is made anew from its id and handed to the dispatcher's jump.
        // If the catalog no longer makes an item of that id, nothing is sent, but the panel still
        // closes.
        if (!equipment) {
            if (auto fresh = ItemCatalog::Instance().CreateItem(item->IdText))
                FeatureJumpDispatcher::Instance().Jump(fresh);
        } else {
            int32_t group = 0;
            try {
                // Group 0 stands for no group, and a lookup that throws counts as that too, so
                // such equipment takes the ordinary request below.
                group = Module12Config::GroupIndexOf(IdNumber(item->IdText));
            } catch (const std::exception&) {
                group = 0;
            }
            if (group != 0) {
                // Module12's own items are used through Module12, by id and count.
                framework::Send(framework::AppFacade::Instance(), Module12Notes::UseItem,
                                Module12ItemUse{engine::Value(item->IdText), item->count});
            } else if (auto entry = ItemCatalog::Instance().GetById(item->Index);
                       entry && entry->IdText == item->IdText) {
                // Sent if the slot still holds the same id. The bag may have changed while the
                // panel was up, and the request would otherwise go out for a slot that now holds
                // something else.
                FeatureJumpDispatcher::Instance().SendUseRequest(item, item->count);
            }
        }
    }
    // Cleared before closing, so an owner hears of the action or of the dismissal, but not of
    // both.
    onDismissed = nullptr;
    if (onAction) {
        // Moved to a local and cleared first, so the callback cannot be run a second time if it
        // leads back into this panel. If it closes the panel itself, the Close below returns at
        // once.
        Callback run = std::move(onAction);
        onAction = nullptr;
        run();
    }
    Close();
}

void EntryDetailPanel::OnCloseClick(engine::GameObject*) { Close(); }

void EntryDetailPanel::Close() {
    if (closed) return;
    // Set before anything else, so that a Close reached again from the cleanup or from onDismissed
    // does nothing.
    closed = true;
    CancelInvoke(n::kEntryDetailCountdownMethod);
    if (iconCell) {
        iconCell->Release();
        iconCell = {};
    }
    // Works from itemId and not from item, which is null when Show found nothing to display.
    DetailItemIds.erase(itemId);
    // The guide's pending ids lose this panel's: a later gain of the item
    // raises a panel again.
    auto& pending = GuideSession::pendingItems;
    // Removes every copy of the id, should the guide have queued it more than once.
    pending.erase(std::remove(pending.begin(), pending.end(), itemId), pending.end());
    // This panel leaves the open list (not the newest one: an older panel's
    // close must not lose track of a newer panel that is still up).
    Drop(OpenPanels, this);
    GuideSession::currentItem = std::string();
    engine::Object::Destroy(gameObject());
    // Runs last, when the panel is off the shared lists, so the callback can open another panel
    // for the same id. These lines still read members after Destroy, so the panel has to outlive
    // this call.
    if (onDismissed) {
        Callback run = std::move(onDismissed);
        onDismissed = nullptr;
        run();
    }
}

void EntryDetailPanel::CloseAll() {
    // Each close takes its panel off the list, so walk a copy.
    const std::vector<engine::Handle<EntryDetailPanel>> open = OpenPanels;
    for (const auto& panel : open)
        if (panel) panel->Close();
    // Clears out entries whose handle was already empty, which the loop passes over.
    OpenPanels.clear();
}

void EntryDetailPanel::CloseUnheld() {
    const std::vector<engine::Handle<EntryDetailPanel>> open = OpenPanels;
    for (const auto& panel : open) {
        // Closing an earlier panel runs its onDismissed, which may have closed one further along
        // in this copy.
        if (!panel || panel->closed) continue;
        const std::optional<ItemRow> row = ItemCatalog::Instance().GetRow(panel->itemId);
        // A panel stays while its row exists with an amount other than 0; a missing row counts as
        // not held.
        if (row && row->amount != 0) continue;
        engine::Debug::Log("item panel: item " + panel->itemId + " is no longer in the bag; its panel closes");
        panel->Close();
    }
}

// An id that makes no item is not usable, and an item that is not a general one is usable at any
// level. For general items the last three digits of the player's level count, so 2045 compares as
// 45. Without a local player the level is 0.
bool EntryDetailPanel::CanUse(const std::string& id) {
    auto shown = ItemCatalog::Instance().CreateItem(id);
    if (!shown) return false;
    const auto* general = dynamic_cast<const framework::GeneralItemData*>(shown.get());
    if (!general) return true;
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    const int32_t level = own ? own->Level % 1000 : 0;
    return general->level <= level;
}

// Searches in the order of opening, so with two panels for the same id the older one is returned.
EntryDetailPanel* EntryDetailPanel::FindOpen(const std::string& id) {
    for (const auto& panel : OpenPanels)
        if (panel && !panel->closed && panel->itemId == id) return panel.get();
    return nullptr;
}

// InvokeRepeating and CancelInvoke find the tick by name, so the method has to be registered under
// the same constant they use, and before a countdown starts.
void EntryDetailPanel::RegisterType() {
    engine::Class<EntryDetailPanel>(n::kEntryDetailPanelName)
        .Base<SubView>()
        .Method(n::kEntryDetailCountdownMethod, &EntryDetailPanel::CountdownTick);
}

// Forgets the panels without closing them: their objects stay and no callback runs.
void EntryDetailPanel::ResetForTests() {
    Current = {};
    OpenPanels.clear();
    DetailItemIds.clear();
}

}  // namespace features
