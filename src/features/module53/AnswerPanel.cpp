#include "features/module53/AnswerPanel.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/config/ConfigCache.h"
#include "features/items/ItemCatalog.h"
#include "features/module53/Module53Names.h"
#include "features/module53/Module53Panels.h"
#include "features/text/IndexedFormat.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0845.h"
#include "net/messages/Msg1031.h"
#include "ui/UIFactory.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/util/ConfigPath.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;

constexpr int32_t kTopLeft = 0, kCentre = 4;
constexpr int32_t kTextWidth = 320, kTextHeight = 65;

std::string TextAt(const framework::JsonValue* config, const std::string& path) {
    return config ? ui::ConfigPath::GetString(config, path).value_or("") : "";
}

// Element 0 of a list node as text, empty for none.
std::string FirstOf(const framework::JsonValue* list) {
    if (!list || !list->IsArray() || list->AsArray().empty()) return "";
    return ui::ConfigPath::TextOf(list->AsArray()[0]);
}

}  // namespace

void AnswerPanel::BuildWidgets() {
    config = ConfigCache::Table4();
    titleLabel = ui::UIFactory::CreateLabel(gameObject(), "", 0, 0, 100, 30, 20);
    titleLabel->transform()->SetLocalPosition(Vector3(175, -22.5f, 0));
    titleLabel->SetPivot(kCentre);
    titleLabel->transform()->SetLocalPosition(Vector3(175, -22.5f, 0));
    textLabel = ui::UIFactory::CreateLabelC(gameObject(), TextTable::GetText(n::kAnswerTextKey), 0, 0, kTextWidth,
                                            kTextHeight, 20);
    textLabel->transform()->SetLocalPosition(Vector3(22, -66, 0));
    textLabel->SetPivot(kTopLeft);
    textLabel->transform()->SetLocalPosition(Vector3(22, -66, 0));
    textLabel->SetOverflowMethod(3);
    // The text wraps in the label's 320 units, whatever width its first text
    // gave it while it still sized itself freely.
    textLabel->SetDimensions(kTextWidth, kTextHeight);
    // Two further buttons, built hidden; the panel set never shows them. The
    // first is named after the manager, the second after the window it opens.
    auto further = [&](const char* key, int32_t x, const char* name, void (AnswerPanel::*click)(engine::GameObject*)) {
        auto b = ui::UIFactory::CreateWidget(gameObject(), TextTable::GetText(key), x, -224, 86, 52, 24);
        b->gameObject()->SetName(name);
        b->onClick = uikit::UIObjectEventHandler::Callback(this, click);
        b->gameObject()->SetActive(false);
        return b;
    };
    furtherButton1 = further(n::kAnswerFurtherKeyA, 70, n::kPanelSetWindowName, &AnswerPanel::OnFurther1);
    furtherButton2 = further(n::kAnswerFurtherKeyB, 170, n::kModule53PickWindowName, &AnswerPanel::OnFurther2);
    built = true;
    if (!pending) return;
    pending = false;
    Show(storedEntry, manager.get());
}

std::string AnswerPanel::RecordText(const framework::JsonValue* config, int32_t tableId) {
    const std::string t = std::to_string(tableId);
    const framework::JsonValue* second =
        config ? ui::ConfigPath::GetNode(config, t + n::kAnswerSecondListSuffix) : nullptr;
    const framework::JsonValue* first =
        config ? ui::ConfigPath::GetNode(config, t + n::kAnswerFirstListSuffix) : nullptr;
    const std::string format = TextAt(config, t + n::kAnswerFormatSuffix);
    if (second && second->IsArray() && !second->AsArray().empty())
        return FormatIndexedSafe(format, {FirstOf(first), FirstOf(second)});
    return FormatIndexedSafe(format, {FirstOf(first)});
}

void AnswerPanel::Show(const PanelSetEntryPtr& given, PanelSetManager* owner) {
    // By value: the build hands in the stored entry, which this clears.
    const PanelSetEntryPtr shown = given;
    manager = owner;
    if (!shown) {
        CloseManager();
        return;
    }
    storedEntry = shown;
    if (!built) {
        pending = true;
        return;
    }
    storedEntry = nullptr;
    entry = shown;
    // Without a reference nothing can be shown; only a reference without its
    // record closes the window.
    if (!entry->extra) return;
    const Module53Record record = entry->extra->record;
    if (!record) {
        CloseManager();
        return;
    }
    const int32_t t = record->recordId;
    const std::string key = std::to_string(t);
    int32_t g = 0;
    try {
        g = ui::ConfigPath::GetInt(config, key + n::kAnswerGroupSuffix) - 1;
    } catch (const std::exception&) {
        g = -1;
    }
    const std::string groupName = TextAt(config, n::kAnswerGroupPrefix + std::to_string(g));
    // A record without its list in the table shows nothing.
    const framework::JsonValue* list = config ? ui::ConfigPath::GetNode(config, key + n::kAnswerListSuffix) : nullptr;
    if (!list) return;
    titleLabel->SetText(groupName + TextAt(config, key + n::kAnswerNameSuffix));
    const framework::JsonValue* second = ui::ConfigPath::GetNode(config, key + n::kAnswerSecondListSuffix);
    if (!second) return;
    textLabel->SetText(TextTable::GetText(n::kAnswerLeadKey) + RecordText(config, t));
    const float y = textLabel->transform()->localPosition().y;
    contentHeight = int32_t(y - float(textLabel->GetHeight()) - 20.0f - 35.0f);
    if (PanelSetManager* m = manager.get()) m->SetContentHeight(GetContentHeight());
    manager = nullptr;
    IPanelSetHostViews& views = PanelSetHostViews();
    if (views.Exists(IPanelSetHostViews::View::A)) views.SetVisible(IPanelSetHostViews::View::A, false);
    if (views.Exists(IPanelSetHostViews::View::B)) views.SetVisible(IPanelSetHostViews::View::B, false);
    if (!entry->showActions) return;
    if (views.Exists(IPanelSetHostViews::View::C)) views.SetVisible(IPanelSetHostViews::View::C, false);
    manager = owner;
    if (!acceptButton) {
        acceptButton = ui::UIFactory::CreateWidget(gameObject(), TextTable::GetText(n::kAnswerAcceptSprite), 110,
                                                   contentHeight + 20, 83, 51, 24);
        acceptButton->onClick = uikit::UIObjectEventHandler::Callback(this, &AnswerPanel::OnAccept);
    }
    if (!declineButton) {
        declineButton = ui::UIFactory::CreateWidget(gameObject(), TextTable::GetText(n::kAnswerDeclineSprite), 247,
                                                    contentHeight + 20, 83, 51, 24);
        declineButton->onClick = uikit::UIObjectEventHandler::Callback(this, &AnswerPanel::OnDecline);
    }
}

void AnswerPanel::CloseManager() {
    if (PanelSetManager* m = manager.get()) m->Close();
}

void AnswerPanel::OnAccept(engine::GameObject*) {
    item = ItemCatalog::Instance().CreateItem(n::kAnswerItemKey);
    // The dialog outlives the window (closed right away) and this panel: its
    // callback keeps the entry and the item.
    const PanelSetEntryPtr answered = entry;
    const std::shared_ptr<framework::ItemData> checked = item;
    ui::DialogCallback confirm;
    confirm += engine::Callback<void()>([answered, checked] { ConfirmAccept(answered, checked); });
    ui::ConfirmDialog::Instance()->Show(TextTable::GetText(n::kAnswerAcceptText), std::move(confirm), "", {}, 0, false,
                                        24, 400, 250);
    CloseManager();
}

void AnswerPanel::ConfirmAccept(const PanelSetEntryPtr& answered, const std::shared_ptr<framework::ItemData>& checked) {
    if ((checked && checked->count != 0) || ui::KeyedTipPopup::Answered(n::kAnswerTipKey)) {
        SendAnswer(answered, 1);
        return;
    }
    ui::KeyedTipPopup::SetVisible(true);
    ui::TipCallback confirm;
    confirm += engine::Callback<void()>([answered] { SendAnswer(answered, 1); });
    ui::KeyedTipPopup::Show(n::kAnswerTipKey, TextTable::GetText(n::kAnswerTipText), std::move(confirm), {},
                            TextTable::GetTextById(100205), "");
}

void AnswerPanel::OnDecline(engine::GameObject*) {
    const PanelSetEntryPtr answered = entry;
    ui::DialogCallback confirm;
    confirm += engine::Callback<void()>([answered] { SendAnswer(answered, 0); });
    ui::ConfirmDialog::Instance()->Show(TextTable::GetText(n::kAnswerDeclineText), std::move(confirm), "", {}, 0, false,
                                        24, 400, 250);
    CloseManager();
}

void AnswerPanel::OnFurther1(engine::GameObject*) {
    if (!entry || !entry->extra || !entry->extra->record) return;
    Module53ReplyC body;
    body.slotIndex = entry->extra->record->slot;
    body.value = -1;
    body.memberRecord = Module53Data::detail;
    framework::Send(framework::AppFacade::Instance(),
                    entry->extra->kind == 1 ? AnswerNote::RecordChoiceSlot : AnswerNote::RecordChoiceOther, body);
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kPanelSetWindowName, -1, 0, {}});
}

void AnswerPanel::OnFurther2(engine::GameObject*) {
    if (!entry || !entry->extra || !entry->extra->record) return;
    // The pick window hands the slot panel's other records to the one shown
    // here.
    Module53RecordStore::Current = entry->extra;
    if (Module53SlotPanel* slots = Module53SlotPanel::instance.get()) slots->OfferOthers(entry->extra->record);
    Module53RecordStore::HiddenObject = engine::GameObject::Find(n::kModule53PickHiddenObject);
    if (Module53RecordStore::HiddenObject) Module53RecordStore::HiddenObject->SetActive(false);
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModule53PickWindowName, 0, 0, {}});
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kPanelSetWindowName, -1, 0, {}});
}

void AnswerPanel::SendAnswer(const PanelSetEntryPtr& answeredEntry, int32_t answer) {
    const auto* answered = dynamic_cast<const PanelSetAnswerEntry*>(answeredEntry.get());
    if (!answered) return;
    auto m = std::make_shared<net::Msg0845>();
    m->value2 = answer;
    // The record the panel set was opened on, not the row picked in a list.
    m->value1 = Module53Data::detail ? Module53Data::detail->id : 0;
    m->value3 = answered->answerId;
    framework::Send(framework::AppFacade::Instance(), AnswerNote::Module53AnswerRequest, m);
}

}  // namespace features
