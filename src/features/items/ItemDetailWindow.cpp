/*
 * Shows one item record in a popup, with action buttons chosen by the context kind and a detail
 * panel chosen by the record's type. Show stores the record and the kind and runs Refresh a moment
 * later, which builds the buttons, then the panel, and then makes the window visible. The panel
 * reports its height back through SetContentHeight, which resizes the window, lines up the buttons
 * and starts a guide step. A click goes from OnButton to OnSlot, which sends a request, opens
 * another window or asks for confirmation, and mostly closes this one. Turning a model by touch
 * runs beside this through a channel listener that Close removes.
 */
#include "features/items/ItemDetailWindow.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/items/DetailPanels.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemDetailBodies.h"
#include "features/items/ItemDetailView.h"
#include "features/items/ItemNames.h"
#include "features/items/ItemUseWindow.h"
#include "features/items/ModelItemDetailPanel.h"
#include "features/items/PreviewItemDetailPanel.h"
#include "features/items/WindowOpenHelper.h"
#include "features/names/FeatureNames.h"
#include "features/notes/OwnCharacterNotes.h"
#include "features/notes/SharedNotes.h"
#include "features/windows/MemberDialog.h"
#include "features/windows/WindowRequests.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "scene/services/CostCheck.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/notice/NoticeManager.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/WindowManager.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"

namespace features {

namespace {

namespace dn = detail_names;
using framework::TextTable;

// Indexed by slot number, so the order must match the slot enum. A name does double duty: it is
// the button's object name and, for slots without a case in KeyOf, the tail of the caption key. An
// entry out of step would give a button another one's name and caption.
constexpr const char* kSlotNames[ItemDetailWindow::SlotCount] = {
    "GuardedJumpButton",  "FeatureAButton",     "FeatureBButton",       "JumpButton",          "NotifyTableButton",
    "ConfirmUseButton",   "FeatureCButton",     "ChatLinkButton",       "NotifyBButton",       "NotifyCButton",
    "Module91Button",     "NotifyDButton",      "Module48SecondButton", "Module48ThirdButton", "NotifyEButton",
    "Module48ItemButton", "Module20Button",     "Module20WindowButton", "UseByIdButton",       "WindowAButton",
    "CloseButton",        "GuidedWindowButton", "Module42Button",       "NotifyAButton",       "WindowBButton",
    "Module58Button",     "QuantityAButton",    "QuantityBButton",      "Module91FlagButton",  "QuantityBButton",
    "Module53Button",     "Module88Button",     "CostConfirmButton"};
// The Module58 slot is one button with two meanings. BuildButtons renames it to one of these two,
// and OnSlot reads the sender's name to decide between removing (A) and inserting (B).
constexpr const char* kModule58NameA = "Module58ButtonA";
constexpr const char* kModule58NameB = "Module58ButtonB";

std::string Caption(const char* key) { return TextTable::GetText(key); }
// A button's caption key. QuantityC shares QuantityB's object name, not its
// caption; the K and L captions are shared by three buttons each.
std::string KeyOf(int32_t slot) {
    using W = ItemDetailWindow;
    switch (slot) {
        case W::QuantityC:
            return dn::CaptionQuantityC;
        case W::Module91:
        case W::Module91Flag:
        case W::CostConfirm:
            return dn::CaptionK;
        case W::Module48Third:
        case W::CloseSlot:
        case W::NotifyA:
            return dn::CaptionL;
        default:
            return std::string(dn::CaptionPrefix) + W::SlotName(slot);
    }
}

// The record's id as an int; a text that is no number gives 0.
int32_t IdAsInt(const framework::ItemData& r) {
    // stoi reads leading digits, so "12ab" gives 12. A number too large for an int throws as well
    // and also ends up as 0.
    try {
        return std::stoi(r.IdText);
    } catch (const std::exception&) {
        return 0;
    }
}
// Strict: a text that is no number throws.
int32_t IdParsed(const framework::ItemData& r) { return std::stoi(r.IdText); }

// One comparison covers 103000000 to 103999999. An id below the range gives a negative difference,
// which becomes a huge unsigned number and fails the test: 102999999 gives -1, the largest 64-bit
// value.
bool IsPreviewId(int64_t id) { return static_cast<uint64_t>(id - 103000000) <= 999999u; }

void OpenWindow(const std::string& name, int32_t argument, int32_t mode) { SendWindowRequest(name, argument, mode); }

void Notice(int32_t id) { ui::NoticeManager::Instance().Show(TextTable::GetTextById(id)); }

template <class T>
void Post(const framework::NotificationDef<T>& def, const T& body) {
    framework::Send(framework::AppFacade::Instance(), def, body);
}

void Post(const framework::NotificationDef<>& def) { framework::Send(framework::AppFacade::Instance(), def); }

}  // namespace

// Throws when no targets are installed, so callers can use the result without a check. Close looks
// the service up itself with Find instead, because closing has to work without the targets too.
IItemDetailTargets& DetailTargets() {
    IItemDetailTargets* installed = engine::Service<IItemDetailTargets>::Get();
    if (!installed) throw std::logic_error("the item detail window's targets are not installed");
    return *installed;
}

ItemDetailMediator::ItemDetailMediator(ItemDetailWindow* window)
    : framework::Mediator(NAME, engine::Value(engine::Handle<ItemDetailWindow>(window))) {}

std::vector<std::string> ItemDetailMediator::ListNotificationInterests() {
    namespace n = item_names;
    // Eleven of the item module, then Module48's four answers to the
    // requests that the window's buttons send or open.
    return {n::ItemListKind1.Name(),
            n::ItemListKind2Done.Name(),
            n::ItemTableKind6Ready.Name(),
            n::SlotInfoReply.Name(),
            n::SlotCountReply.Name(),
            n::SelectionSentReply.Name(),
            n::EntriesCleared.Name(),
            ui::ItemIconCell::SelectionChanged.Name(),
            n::ItemChangeKind1.Name(),
            n::ItemChangeKind5or6.Name(),
            OwnCharacterNote::OwnBalancesChanged.Name(),
            names::kModule48AckANote,
            names::kModule48AckBNote,
            names::kModule48AckCNote,
            names::kModule48AckDNote};
}

void ItemDetailMediator::HandleNotification(framework::INotification& notification) {
    if (notification.Name().empty()) return;
    // The list is made at the first delivery and then shared by later mediators, so it must not
    // depend on the state of a single window.
    static const std::vector<std::string> names = ListNotificationInterests();
    // Every interest maps to the one case, which has no action.
    if (std::find(names.begin(), names.end(), notification.Name()) != names.end()) ++delivered;
}

// A slot outside the table gives an empty name instead of reading past the end; the -1 that SlotOf
// returns for a stranger is covered by this too.
const char* ItemDetailWindow::SlotName(int32_t slot) { return slot >= 0 && slot < SlotCount ? kSlotNames[slot] : ""; }

// Refresh is registered under a name because Show starts it by that name through Invoke. The
// static flag makes repeated calls harmless, and the detail panels' types are registered in the
// same go.
void ItemDetailWindow::RegisterType() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Class<ItemDetailWindow>(kRegistryName)
        .Base<ui::WindowBase>()
        .Method(kRefreshMethod, &ItemDetailWindow::Refresh);
    RegisterDetailPanelTypes();
}

void ItemDetailWindow::OnBuilt() {
    zOffset = -600;
    gameObject()->SetName(kRegistryName);
    // The frame's close button, at its right edge: the backdrop closes.
    if (closeButton) closeButton->gameObject()->SetActive(false);
    InitFrame();
    // The depth has to be applied before the content root's panel is made, because that panel
    // takes its own depth from GetPanelDepth, three above the window.
    ApplyPanelDepth(ui::WindowManager::NextDepth());
    if (contentRoot) {
        contentRoot->SetName(kRegistryName);
        auto panel = contentRoot->AddComponent<uikit::UIRenderPanel>();
        panel->SetDepth(GetPanelDepth() + 3);
    }
    // The parent object acts as the backdrop: a click on it reaches OnBackdropClick. This handler
    // sits on an object the window does not own, so it has to be taken off again there.
    if (engine::Transform* parent = transform()->parent()) {
        uikit::UIEventRelay* relay = uikit::UIEventRelay::Get(parent->gameObject());
        relay->onClick = uikit::UIObjectEventHandler::Callback(this, &ItemDetailWindow::OnBackdropClick);
    }
    mediator = std::make_shared<ItemDetailMediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
    SetRenderQueue(kHolderDepth);
}

void ItemDetailWindow::InitFrame() {
    // Hidden from the start; Refresh activates the object once buttons and panel are in place, so
    // no empty frame is seen during the delay.
    gameObject()->SetActive(false);
    Init(kWidth, contentHeight);
    SetBackgroundSprite(kFrameSprite);
    gameObject()->SetName(kRegistryName);
}

void ItemDetailWindow::Layout() {
    // The base layout goes first, so that the parent position set here is the one that stays.
    ui::WindowBase::Layout();
    SetParentPosition(0, 0, -150);
}

void ItemDetailWindow::SetSubPanelDepth(int32_t depth) {
    // The depth is kept even while there is no sub panel to apply it to.
    subPanelDepth = depth;
    if (subPanelPanel) subPanelPanel->SetDepth(depth);
}

// A null item is ignored and the earlier record stays. Refresh reads record and kind when it runs,
// not when it is requested, so two calls within the 0.1 seconds both end up drawing the later
// item.
void ItemDetailWindow::Show(int32_t contextKind, const ItemRefD& item) {
    if (!item) return;
    record = item;
    kind = contextKind;
    Invoke(kRefreshMethod, 0.1f);
}

// The buttons must exist before the panel. A panel may call SetContentHeight while it is being
// filled, as ItemDetailView does, and that call places the entries of buttons and looks in slots
// for the guide's target. In the other order the new buttons would stay at the position they were
// created at.
void ItemDetailWindow::Refresh() {
    BuildButtons();
    ShowDetailPanel();
    gameObject()->SetActive(true);
}

// ---------------------------------------------------------------- buttons

void ItemDetailWindow::AddButton(int32_t slot, const std::string& caption, int32_t width) {
    engine::GameObject* root = contentRoot ? contentRoot.get() : gameObject();
    auto button = ui::UIFactory::CreateWidget(root, caption, 0, 0, width, buttonSize[1], 24);
    button->gameObject()->SetName(SlotName(slot));
    button->SetText(caption);
    button->SetSize(width, buttonSize[1]);
    button->onClick = uikit::UIObjectEventHandler::Callback(this, &ItemDetailWindow::OnButton);
    button->SetDepth(1);
    // A starting place near the lower edge: with a window of 350 by 500 and a button height of 50
    // it is (175, -430). It holds until LayoutButtons runs, which lines this button up with the
    // others.
    if (slot == GuardedJump) {
        const int32_t w = GetWidth(), h = GetHeight();
        button->SetPosition(w / 2, 20 - h + buttonSize[1], -10);
    }
    if (slot == ChatLink) button->SetColliderCenterZ(-2);
    // Two views of the same button: slots answers which action a click belongs to, and buttons
    // keeps the order of adding, which LayoutButtons turns into the order from top to bottom.
    slots[std::size_t(slot)] = button;
    buttons.push_back(button);
}

// Records that are not general items need an id that reads as a number; otherwise they get no
// buttons at all. A group other than 0 gives the plain jump. Group 0 is accepted for equipment
// alone, with the guarded jump when equipNumber is 0. General items get the plain jump, and the
// config entry and the marker decide about the rest.
void ItemDetailWindow::AddKinds0And14() {
    const framework::ItemData& r = *record;
    const bool general = dynamic_cast<const framework::GeneralItemData*>(&r) != nullptr;
    const bool hasEntry = ui::ItemUtil::HasConfigEntry(r.IdText);
    if (!general) {
        int32_t group = 0;
        try {
            group = DetailTargets().Module12GroupOf(IdParsed(r));
        } catch (const std::exception&) {
            return;
        }
        if (group != 0) {
            AddButton(Jump, Caption(KeyOf(Jump).c_str()));
        } else {
            const auto* equipment = dynamic_cast<const framework::EquipmentData*>(&r);
            // This return also skips the chat link below, so a record of group 0 that is no
            // equipment has no buttons.
            if (equipment == nullptr) return;
            if (equipment->equipNumber == 0) AddButton(GuardedJump, Caption(KeyOf(GuardedJump).c_str()));
        }
        if (r.number3 != 1) AddButton(ConfirmUse, Caption(KeyOf(ConfirmUse).c_str()));
    } else {
        AddButton(Jump, Caption(KeyOf(Jump).c_str()));
        const bool marker = ui::ItemUtil::HasMarker(r.IdText);
        if (!hasEntry && !marker) AddButton(FeatureC, Caption(KeyOf(FeatureC).c_str()));
        if (marker) {
            // FeatureB is one slot with two actions, and the variant tells OnSlot which one was
            // meant. Value 1 leads to the Module20 and Module88 windows; kind 24 sets 2 for the
            // Module04 window.
            featureBVariant = 1;
            AddButton(FeatureB, Caption(KeyOf(FeatureB).c_str()));
        }
    }
    AddButton(ChatLink, Caption(KeyOf(ChatLink).c_str()));
    if (hasEntry) AddButton(ConfirmUse, Caption(KeyOf(ConfirmUse).c_str()));
}

// Starts from nothing each time: old button objects are destroyed and both containers emptied
// before the new set is chosen. Without a record, or for a kind that has no case such as 7 or 12,
// the window has no buttons. The order of the add calls is the order on screen.
void ItemDetailWindow::BuildButtons() {
    for (auto& b : buttons)
        if (b) engine::Object::Destroy(b->gameObject());
    buttons.clear();
    slots = {};
    if (!record) return;
    const framework::ItemData& r = *record;
    auto add = [this](int32_t slot) { AddButton(slot, Caption(KeyOf(slot).c_str())); };
    switch (kind) {
        case 0:
        case 14:
            AddKinds0And14();
            break;
        case 1:
            if (r.number2 != 0) add(Module48Second);
            break;
        case 2:
            add(Module48Third);
            break;
        case 3: {
            // The cast is not checked at run time, so a kind 3 record must carry a PackRecord in
            // ref3. With no pack, or a count of 0 or less, the item button comes before the
            // NotifyE button.
            const auto* pack = static_cast<const PackRecord*>(r.ref3.get());
            if (!pack || pack->count <= 0) add(Module48Item);
            add(NotifyE);
            break;
        }
        case 4:
            add(Module91);
            break;
        case 5:
            add(NotifyC);
            break;
        case 6:
            add(NotifyD);
            break;
        case 8:
            if (ui::GameGlobals::IsFeatureOpen("Module62Window", false)) add(FeatureA);
            // Has to be set along with the button: the click on this shared slot sends the
            // Module78 request for 1 and the marked slot note for 2, which kind 32 sets.
            notifyTableVariant = 1;
            add(NotifyTable);
            add(ChatLink);
            break;
        case 9: {
            // Here and for kinds 16 and 17, ref2 must hold an IntRecord when it is set. A missing
            // one counts like a value below 1 and gives no Module20 button.
            const auto* ref2 = static_cast<const IntRecord*>(r.ref2.get());
            if (ref2 && ref2->value >= 1) add(Module20);
            if (ui::GameGlobals::FeatureSwitchS) add(Module20Window);
            break;
        }
        case 10:
            // Looked up twice: the text with this id is itself a key, and the text under that key
            // is the caption.
            AddButton(UseById, TextTable::GetText(TextTable::GetTextById(100654)));
            break;
        case 11:
            AddButton(NotifyB, TextTable::GetTextById(110457));
            break;
        case 13:
            add(ChatLink);
            break;
        case 15:
            // This one id gets no button. An id that is no number reads as 0, differs from it and
            // so does get one.
            if (IdAsInt(r) != 204000001) add(NotifyA);
            break;
        case 16: {
            const auto* ref2 = static_cast<const IntRecord*>(r.ref2.get());
            if (ref2 && ref2->value >= 1) add(Module20);
            AddButton(WindowA, TextTable::GetTextById(100919));
            break;
        }
        case 17: {
            const auto* ref2 = static_cast<const IntRecord*>(r.ref2.get());
            if (ref2 && ref2->value >= 1) add(Module20);
            break;
        }
        case 18:
            AddButton(WindowB, TextTable::GetTextById(100922));
            break;
        case 19:
            add(CloseSlot);
            break;
        case 20:
            add(GuidedWindow);
            break;
        case 21:
            add(Module42);
            break;
        case 22:
        case 26:
        case 30:
            add(QuantityB);
            break;
        case 23:
        case 28:
        case 29:
            add(QuantityA);
            break;
        case 24: {
            // Container picks the caption here and the object name below. With a value other than
            // 1 or 2 the caption is empty and the button keeps its slot name, so a click closes
            // the window without posting either request.
            const std::string caption = r.Container == 1
                                            ? Caption("item.button.module58.1")
                                            : (r.Container == 2 ? Caption("item.button.module58.2") : std::string());
            AddButton(Module58, caption, 120);
            if (auto& b = slots[Module58]) {
                if (r.Container == 1) b->gameObject()->SetName(kModule58NameA);
                if (r.Container == 2) b->gameObject()->SetName(kModule58NameB);
            }
            if (r.Container == 2) {
                // Makes the extra button open the Module04 window instead of the windows that
                // marked items lead to.
                featureBVariant = 2;
                AddButton(FeatureB, Caption("item.button.featureB.2"));
            }
            break;
        }
        case 25:
        // The three kinds share one button; the click looks at kind again and passes true for 35
        // alone.
        case 33:
        case 35:
            add(Module91Flag);
            break;
        case 27:
            // The mode is asked for here for the caption and once more at the click for
            // OpenQuantity, so the click follows the mode as it is then.
            AddButton(QuantityC, DetailTargets().Module08Mode() != 0 ? TextTable::GetTextById(108034)
                                                                     : Caption(KeyOf(QuantityC).c_str()));
            break;
        case 31:
            add(Module53);
            break;
        case 32:
            notifyTableVariant = 2;
            add(NotifyTable);
            add(ChatLink);
            break;
        case 34:
            add(Module88);
            break;
        case 36:
            add(CostConfirm);
            break;
        default:
            break;
    }
}

// Returns -1 for an object that is not one of the current buttons, for example one left from an
// earlier set; OnButton then does nothing.
int32_t ItemDetailWindow::SlotOf(engine::GameObject* go) const {
    for (int32_t i = 0; i < SlotCount; ++i)
        if (slots[std::size_t(i)] && slots[std::size_t(i)]->gameObject() == go) return i;
    return -1;
}

// Everything OnSlot throws as a std::exception ends here, including a missing targets service and
// an id that IdParsed refuses. OnSlot itself can therefore use the record without a null check.
void ItemDetailWindow::OnButton(engine::GameObject* sender) {
    const int32_t slot = SlotOf(sender);
    if (slot < 0 || !record) return;
    try {
        OnSlot(slot, sender);
    } catch (const std::exception& e) {
        // A record that does not fit the button (an id that is no number):
        // the handler stops here; what it did stays done.
        engine::Debug::LogWarning(std::string("item detail: ") + SlotName(slot) + ": " + e.what());
    }
}

void ItemDetailWindow::OnSlot(int32_t slot, engine::GameObject* sender) {
    // A copy of the shared pointer keeps this item alive and unchanged for the whole branch, even
    // if something called on the way gives the window another record.
    const ItemRefD r = record;
    FeatureJumpDispatcher& dispatcher = FeatureJumpDispatcher::Instance();
    auto table = [&](std::initializer_list<std::pair<const char*, engine::Value>> entries) {
        BodyTable body;
        for (const auto& [k, v] : entries) body[k] = v;
        return body;
    };
    switch (slot) {
        case GuardedJump: {
            // Made at the first guarded jump. The value says which rule applies: an id with 1 asks
            // for confirmation if state B is present, an id with 0 is refused with a notice if
            // state A is present. Any other id, or a guarded id without its state, jumps straight
            // away.
            if (!guardIds) guardIds = std::map<std::string, int32_t>{{dn::GuardIdA, 0}, {dn::GuardIdB, 1}};
            const auto guard = guardIds->find(r->IdText);
            if (guard != guardIds->end() && guard->second == 1 && DetailTargets().OwnHasStateEntry(dn::GuardStateB)) {
                ui::ConfirmDialog::showSecondButton = true;
                ui::ConfirmDialog::Instance()->Show(TextTable::GetTextById(101734),
                                                    Dialog(this, &ItemDetailWindow::OnGuardedJumpConfirmed), "", {}, 0,
                                                    false, 24, 400, 250);
                return;
            }
            if (guard != guardIds->end() && guard->second == 0 && DetailTargets().OwnHasStateEntry(dn::GuardStateA)) {
                Notice(101733);
                return;
            }
            dispatcher.Jump(r);
            Close();
            return;
        }
        case FeatureA:
            // OpenWindow carries just a name and two numbers, so the item's index travels in
            // shared state and has to be there before the request goes out.
            Module61Shared::Key = r->Index;
            OpenWindow("Module62Window", 0, 0);
            Close();
            return;
        case FeatureB:
            // The two variants also differ when their feature is not open: this one leaves the
            // item window up, the other closes it.
            if (featureBVariant == 2) {
                if (!ui::GameGlobals::IsFeatureOpen("Module04Window", true)) return;
                Close();
                // Set before the request, so that the window finds its tab when it opens.
                Module04Start::InitialTabIndex = 1;
                OpenWindow("Module04Window", 0, 0);
                return;
            }
            if (!ui::GameGlobals::IsFeatureOpen("Module20SecondWindow", true)) {
                Close();
                return;
            }
            if (!ui::GameGlobals::FeatureSwitchT) {
                Notice(110963);
            } else {
                OpenWindow("Module88Window", 0, 2);
                OpenWindow("Module20Window", 0, 1);
            }
            Close();
            return;
        case Jump:
            dispatcher.Jump(r);
            Close();
            return;
        case NotifyTable:
            if (notifyTableVariant == 2) {
                Post(item_names::MarkedItemSlotNote, r->Index);
            } else {
                // Only variant 1 records the item's id for the guide session, before its request
                // is sent.
                GuideSession::jumpItem = r->IdText;
                Post(ItemDetailRequests::Module78Send117,
                     BodyTable{{keys::Kind, r->Container}, {keys::Index, r->Index}, {keys::A, r->IdText}});
            }
            Close();
            return;
        case ConfirmUse: {
            // The name comes from the catalog's item with this index and falls back on the
            // record's own id when the catalog has none. The window stays open behind the dialog;
            // OnConfirmUseConfirmed sends the request and closes it.
            ItemPtr item = ItemCatalog::Instance().GetById(r->Index);
            const std::string name = ui::ItemUtil::ColoredNameById(item ? item->IdText : r->IdText);
            const std::string text = framework::FormatIndexedSafe(TextTable::GetTextById(110018), {name});
            ui::ConfirmDialog::Instance()->Show(text, Dialog(this, &ItemDetailWindow::OnConfirmUseConfirmed),
                                                TextTable::GetTextById(110019), {}, 0, false, 24, 400, 250);
            return;
        }
        case FeatureC:
            if (!ui::GameGlobals::IsFeatureOpen("Module59Window", true)) return;
            Close();
            OpenWindow("Module59Window", 0, 0);
            return;
        case ChatLink:
            OnChatLink();
            return;
        case NotifyB:
            // State 2 replaces the request with a notice; the window closes either way.
            if (r->State == 2)
                Notice(110020);
            else
                Post(dn::A4, table({{dn::KeyId, r->IdText}, {dn::KeyKey, r->Index}, {dn::KeyCount, r->count}}));
            Close();
            return;
        case NotifyC:
            Post(item_names::RequestMsg0033,
                 BodyTable{{keys::Kind, r->Container}, {keys::Index, r->Index}, {keys::Amount, r->count}});
            Close();
            return;
        case Module91:
            // The plain Module91 slot passes true for its kind, while the flag slot below works
            // the value out from kind.
            DetailTargets().ShowInModule91Window(r, true);
            Close();
            return;
        case Module91Flag:
            DetailTargets().ShowInModule91Window(r, kind == 35);
            Close();
            return;
        case NotifyD: {
            const auto* ref1 = static_cast<const IntRecord*>(r->ref1.get());
            // Without a ref1 there is nothing to ask for: no request is sent and the window stays
            // open.
            if (!ref1) return;
            Post(ItemDetailRequests::Module92DetailRequest, ref1->value);
            Close();
            return;
        }
        case Module48Second: {
            const auto* g = dynamic_cast<const framework::GeneralItemData*>(r.get());
            // A general item that has something in either extra list is not handed to posting and
            // gets a notice instead. Records of other types go straight to posting.
            if (g && (!g->extraListA.empty() || !g->extraListB.empty()))
                ui::NoticeManager::Instance().Show(TextTable::GetText("item.parts.notice"));
            else
                DetailTargets().OpenPosting(r);
            Close();
            return;
        }
        case Module48Third:
            DetailTargets().ShowInModule48ThirdWindow(r);
            Close();
            return;
        case NotifyE: {
            const auto* pack = static_cast<const PackRecord*>(r->ref3.get());
            // Kind 3 shows this button even when the pack is missing, so the check belongs here;
            // the click then has no effect.
            if (!pack) return;
            Post(ItemDetailRequests::Module48Withdraw, pack->id);
            Close();
            return;
        }
        case Module48Item:
            DetailTargets().ShowInModule48ItemView(r);
            Close();
            return;
        case Module20Window:
            DetailTargets().ShowInModule20ItemView(r);
            Close();
            return;
        case Module20:
            DetailTargets().ShowInCountWindow(r);
            Close();
            return;
        case UseById:
            DetailTargets().UseById(r->IdText);
            Close();
            return;
        case WindowA:
            OpenWindow(names::kModule73ItemWindowName, 0, 0);
            Close();
            return;
        case CloseSlot:
            Close();
            return;
        case GuidedWindow:
            // Close comes first on purpose: it can end a running guide session and clears the
            // target item, which would undo what BeforeOpen prepares. The Module42 branch keeps
            // the same order.
            Close();
            GuideSession::BeforeOpen();
            OpenWindow("Module40SecondWindow", 0, 0);
            return;
        case Module42:
            Close();
            GuideSession::BeforeOpen();
            // The start id has to be set before the window is requested, since the request does
            // not carry it.
            DetailTargets().SetModule42StartId(100000030);
            OpenWindow("Module42Window", 0, 0);
            return;
        case NotifyA:
            Post(dn::A8, IdAsInt(*r));
            Close();
            return;
        case WindowB:
            // Level 0 stands for "none given" and becomes 103; another value, say 120, is passed
            // on as it is.
            DetailTargets().SetModule98Level(r->number4 == 0 ? 103 : r->number4);
            OpenWindow("Module98View", 0, 0);
            OpenWindow("Module73Window", -1, 2);
            Close();
            return;
        case Module58: {
            // The window closes even if nothing can be sent. Without a current item the branch
            // ends before TakeModule58Value, so that value is not taken for an action that does
            // not happen.
            Close();
            ItemRefD current = DetailTargets().Module58CurrentItem();
            if (!current) return;
            const std::string name = sender ? sender->name() : std::string();
            const int32_t extra = DetailTargets().TakeModule58Value();
            namespace n = names;
            if (name == kModule58NameB) {
                // Operation 1 puts the shown item in: the "in" fields describe the record and the
                // "out" id is 0. Operation 2 below is the mirror image. Both name the current item
                // by id, Container and Index, and an id that is no number throws before anything
                // is posted.
                Post(ItemDetailRequests::Module58Insert, table({{n::kModule58OperationKey, int32_t{1}},
                                                                {n::kModule58OutGemIdKey, int32_t{0}},
                                                                {n::kModule58InGemIdKey, IdParsed(*r)},
                                                                {n::kModule58InGemValueKey, r->State},
                                                                {n::kModule58ItemIdKey, IdParsed(*current)},
                                                                {n::kModule58ItemAKey, current->Container},
                                                                {n::kModule58ItemBKey, current->Index},
                                                                {n::kModule58SpecialSocketKey, extra}}));
            } else if (name == kModule58NameA) {
                Post(ItemDetailRequests::Module58Remove, table({{n::kModule58OperationKey, int32_t{2}},
                                                                {n::kModule58OutGemIdKey, IdParsed(*r)},
                                                                {n::kModule58OutGemValueKey, r->State},
                                                                {n::kModule58InGemIdKey, int32_t{0}},
                                                                {n::kModule58ItemIdKey, IdParsed(*current)},
                                                                {n::kModule58ItemAKey, current->Container},
                                                                {n::kModule58ItemBKey, current->Index},
                                                                {n::kModule58SpecialSocketKey, extra}}));
            }
            return;
        }
        case QuantityA:
            // The quantity buttons close the window on every path, after a
            // notice and after opening the quantity window too: only the
            // guarded jump's notice and dialog keep it open.
            if (kind == 29) {
                // Kind 29 tries the direct send before it looks at State, whereas kind 28 below
                // checks State and the config flag first. A true result means no quantity has to
                // be asked for.
                if (DetailTargets().SendIfSingle(r, dn::Q1)) {
                    Close();
                    return;
                }
                if (r->State == 2)
                    Notice(110448);
                else
                    DetailTargets().OpenQuantity(r, dn::Q1, 1, true);
                Close();
                return;
            }
            if (kind == 28) {
                // State 2, State 4 or a missing config flag each lead to the same notice, and
                // neither a direct send nor the quantity window is tried.
                if (r->State == 2 || r->State == 4 || !ui::ItemUtil::ConfigFlag(r->IdText)) {
                    Notice(110057);
                } else if (DetailTargets().SendIfSingle(r, names::kModule09ItemRequestANote)) {
                    Close();
                    return;
                } else {
                    DetailTargets().OpenQuantity(r, names::kModule09ItemRequestANote, 1, false);
                }
                Close();
                return;
            }
            if (kind == 23) Post(ItemDetailRequests::Module38Send0676, r->Index);
            Close();
            return;
        case QuantityB:
            // Cleared for each kind that uses this button, so an id from an earlier click cannot
            // linger; kind 22 alone fills it again, before its request.
            Module36Shared::SelectedId.clear();
            if (kind == 30) {
                // Without an exchange service the offer counts as not locked. The lock is tested
                // first, then the direct send, then State 2, and the quantity window comes last.
                if (auto* exchange = engine::Service<IExchangeState>::Get(); exchange && exchange->OfferLocked()) {
                    Notice(110109);
                } else if (DetailTargets().SendIfSingle(r, dn::Q3)) {
                    Close();
                    return;
                } else if (r->State == 2) {
                    Notice(110448);
                } else {
                    DetailTargets().OpenQuantity(r, dn::Q3, 2, true);
                }
            } else if (kind == 26) {
                // Kind 26 sends two requests, the arranging first and then the one for the
                // storage, so that the second follows the new order.
                const dn::KeyTable body{{names::kRequestKeyFirst, 0}, {names::kRequestKeySecond, r->Index}};
                Post(ItemDetailRequests::Module36RequestArrange, body);
                Post(ItemDetailRequests::Module36RequestStorage);
            } else if (kind == 22) {
                Module36Shared::SelectedId = r->IdText;
                Post(ItemDetailRequests::Module38Send0682, r->Index);
            }
            Close();
            return;
        case QuantityC:
            // The quantity window opens just when the item was not sent directly; its number
            // argument is 2 in a Module08 mode other than 0, and otherwise 0.
            if (!DetailTargets().SendIfSingle(r, names::kModule09ItemRequestBNote))
                DetailTargets().OpenQuantity(r, names::kModule09ItemRequestBNote,
                                             DetailTargets().Module08Mode() != 0 ? 2 : 0, false);
            Close();
            return;
        case Module53:
            DetailTargets().SetModule53ItemId(r->IdText);
            DetailTargets().CloseModule53Picker();
            Close();
            return;
        case Module88:
            // The record is shared, so the flag is visible to whoever else holds the item, and it
            // is set before the use window sees it. If there is no use window, the flag is still
            // set and this window closes.
            r->handedOver = true;
            if (ItemUseWindow* window = ItemUseWindow::Instance()) window->Show(r);
            Close();
            return;
        case CostConfirm: {
            // Qualities 0 to 6 take their colour from the table and others get an empty code.
            // ItemDetailView differs here: it falls back on colour 1.
            const std::string code =
                r->quality >= 0 && r->quality < 7 ? ui::ItemUtil::QualityColorCodes()[std::size_t(r->quality)] : "";
            const std::string text = framework::FormatIndexedSafe(
                TextTable::GetText("item.cost.confirm"),
                {std::to_string(r->number1), TextTable::GetText(scene::CostCheck::kNameKeys[3]), "",
                 ui::ItemUtil::Colored(r->itemName, code), ui::ItemUtil::Colored(std::to_string(r->count), code)});
            ui::ConfirmDialog::Instance()->Show(text, Dialog(this, &ItemDetailWindow::OnCostConfirmed),
                                                TextTable::GetText("item.cost.title"), {}, 0, true, 24, 400, 250);
            // The window closes while the dialog is still waiting for an answer. OnCostConfirmed
            // reads the record after that, so Close must not reset it.
            Close();
            return;
        }
        default:
            return;
    }
}

void ItemDetailWindow::OnChatLink() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    // Both a missing local player and a level below 2 end in the notice; level 2 is the first that
    // can send a link.
    if (!own || own->Level < 2) {
        Notice(105120);
        Close();
        return;
    }
    ChatLinkRequest link;
    int32_t channel = DetailTargets().ChatChannel();
    // Turns the chat's channel number into the one the link uses: 0 becomes 1, 2 and 3 change
    // places, and others stay, so 5 remains 5. The second test has to be an else: as a separate if
    // it would turn the fresh 3 back into 2.
    if (channel == 0) channel = 1;
    if (channel == 2)
        channel = 3;
    else if (channel == 3)
        channel = 2;
    link.channel = channel;
    link.targetId = DetailTargets().ChatTarget();
    const framework::ItemData& r = *record;
    // The link kind depends on the record's type: 10003 for general items in the preview range,
    // 10001 for other general items, 10002 for equipment. A record of another type keeps the
    // default. These kinds and kind 8 are the ones for which BuildButtons can add the chat button.
    if (kind == 0 || kind == 13 || kind == 14 || kind == 32) {
        link.itemId = IdAsInt(r);
        link.valueA = r.Container;
        link.valueC = r.Index;
        if (dynamic_cast<const framework::GeneralItemData*>(&r))
            link.linkKind = IsPreviewId(link.itemId) ? 10003 : 10001;
        else if (dynamic_cast<const framework::EquipmentData*>(&r))
            link.linkKind = 10002;
    } else if (kind == 8) {
        // Kind 8 sends a fixed 1 in place of the record's Container and does not look at the
        // record's type.
        link.valueA = 1;
        link.itemId = IdAsInt(r);
        link.valueC = r.Index;
        link.linkKind = 10001;
    }
    // The link already holds all it needs, so the window can go before the message is sent.
    Close();
    Post(ChatSendLink, link);
}

void ItemDetailWindow::OnGuardedJumpConfirmed() {
    if (record) FeatureJumpDispatcher::Instance().Jump(record);
    Close();
}

void ItemDetailWindow::OnConfirmUseConfirmed() {
    if (!record) return;
    // The amount is the record's whole count; the dialog asks for no number.
    BodyTable body{{keys::Kind, record->Container}, {keys::Index, record->Index}, {keys::Amount, record->count}};
    Post(item_names::RequestMsg0032, body);
    Close();
}

// Does not close anything, because the CostConfirm branch has already closed the window. The id is
// parsed while the body is built, so a text that is no number leads to a warning and no request.
void ItemDetailWindow::OnCostConfirmed() {
    if (!record) return;
    try {
        const dn::KeyTable body{{names::kRequestKeyFirst, 1},
                                {names::kRequestKeySecond, record->Index},
                                {names::kRequestKeyThird, IdParsed(*record)}};
        Post(ItemDetailRequests::Module37RequestClaim, body);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("item detail: cost confirmation: ") + e.what());
    }
}

// ---------------------------------------------------------------- panels

void ItemDetailWindow::ClearDetailPanels() {
    // Goes together with the panels: a name left over could let PickModel start a drag for the
    // next record.
    pickName.clear();
    // Clears the handle as well as destroying the object, since other methods take a set handle to
    // mean that the panel is there.
    auto drop = [](auto& panel) {
        if (panel) engine::Object::Destroy(panel->gameObject());
        panel = nullptr;
    };
    drop(equipmentPanel);
    drop(comparePanel);
    drop(packPanel);
    // The model panel and the character preview give back what they loaded
    // as they go; the preview goes here too, so that it never stays under
    // the panel of the next record. The item detail view and Module21's
    // body go as well: each would stay visible under the next record's
    // panel.
    if (modelPanel) modelPanel->Close();
    modelPanel = nullptr;
    if (previewPanel) previewPanel->Close();
    previewPanel = nullptr;
    drop(kind3004Panel);
    drop(markerPanel);
}

void ItemDetailWindow::AddPickCollider(engine::GameObject* panelObject) {
    // The box covers x 20 to 220 and y -360 to -180 in the panel's own space. PickModel finds it
    // with its ray and recognises it by the name of the object it sits on.
    pickCollider = uikit::UITools::AddBoxCollider(panelObject);
    pickCollider->SetCenter(engine::Vector3(120, -270, -10));
    pickCollider->SetTrigger(true);
    pickCollider->SetSize(engine::Vector3(200, 180, 0));
}

// The record's type goes before its kind number. A general item is sorted by id, first the preview
// range, then the marker, and otherwise gets the compare panel, so a general item with kind number
// 3002 never reaches the model panel. The switch below serves the other records.
void ItemDetailWindow::ShowDetailPanel() {
    ClearDetailPanels();
    if (!record) return;
    // Makes an empty child in the window's own space. It takes over the window's layer, so that it
    // is drawn with the window, and its position and scale are set afresh after the parent is.
    auto place = [this](const char* name, float z) {
        auto go = engine::GameObject::Create(name);
        go->transform()->SetParent(transform(), false);
        go->SetLayer(gameObject()->layer());
        go->transform()->SetLocalPosition(engine::Vector3(0, 0, z));
        go->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        return go;
    };
    // The tag carries the panel type into the lambda. Show runs before the caller stores the
    // handle, so code that Show calls back into, such as SetContentHeight, must not count on the
    // panel member being set.
    auto make = [this, &place](auto tag, float z, const char* name) {
        using Panel = typename decltype(tag)::type;
        auto panel = place(name, z)->template AddComponent<Panel>();
        panel->Show(record, this);
        return panel;
    };
    if (const auto* general = dynamic_cast<const framework::GeneralItemData*>(record.get())) {
        const int64_t id = IdAsInt(*general);
        if (IsPreviewId(id)) {
            previewPanel = make(std::type_identity<PreviewItemDetailPanel>{}, 0, kPreviewObjectName);
            AddPickCollider(previewPanel->gameObject());
            return;
        }
        if (ui::ItemUtil::HasMarker(general->IdText)) {
            // Module21's panel for its marked items, with the pick box the
            // model drag uses.
            const ItemDetailBodies::Body* body = ItemDetailBodies::Find(ItemDetailBodies::Owner::Detail, *record);
            // No body registered for the detail window matches this item. The window then opens
            // with its buttons alone, and the log names the item.
            if (!body) {
                engine::Debug::LogWarning("item detail: no panel for the marked item " + general->IdText);
                return;
            }
            // The object and pickName both get the body's name; PickModel compares the two, so
            // they have to stay equal.
            auto go = place(body->name.c_str(), -100);
            markerPanel = body->create(*go, record, *this);
            AddPickCollider(go.get());
            pickName = body->name;
            return;
        }
        comparePanel = make(std::type_identity<EquipCompareDetailPanel>{}, -0.1f, kCompareObjectName);
        return;
    }
    switch (record->kindNumber) {
        case names::kItemDetailViewCategory: {
            // Not made with the helper above, because this view is filled through SetData. It may
            // not have built itself yet, in which case it keeps the record and the window and
            // calls SetContentHeight later.
            kind3004Panel = place(kKind3004ObjectName, -0.1f)->AddComponent<ItemDetailView>();
            kind3004Panel->SetData(record, this);
            return;
        }
        case 3003:
            packPanel = make(std::type_identity<PackDetailPanel>{}, -0.1f, kPackObjectName);
            return;
        case 3002: {
            modelPanel = make(std::type_identity<ModelItemDetailPanel>{}, -50, kModelObjectName);
            // Moves the window left by half its width and up by half its height plus 10: a size of
            // 350 by 400 gives (-175, 210).
            SetPosition(float(-(GetWidth() / 2)), float(GetHeight() / 2 + 10), -10);
            AddPickCollider(modelPanel->gameObject());
            pickName = kModelObjectName;
            // A press on the model's pick box starts the touch listener and a click removes it.
            uikit::UIEventRelay* relay = uikit::UIEventRelay::Get(modelPanel->gameObject());
            relay->onPress = uikit::UIBoolEventHandler::Callback(this, &ItemDetailWindow::OnModelPress);
            relay->onClick = uikit::UIObjectEventHandler::Callback(this, &ItemDetailWindow::OnModelClick);
            return;
        }
        default:
            // Equipment records and extended copies get the stat panel; any
            // other record none, and the buttons stay where they were built.
            if (dynamic_cast<const framework::EquipmentData*>(record.get()) ||
                dynamic_cast<const framework::ExtendedItemData*>(record.get()))
                equipmentPanel = make(std::type_identity<StatItemDetailPanel>{}, -0.1f, kStatObjectName);
            return;
    }
}

void ItemDetailWindow::ShowPairItem(const engine::Value&, const ui::OpenPairContext& context) {
    // The payload must be a shared PendingItemOpen with an item in it; a different type, a null
    // pointer or a missing item is ignored. Its mode becomes the context kind.
    const auto* pending = context.payload.TryAs<std::shared_ptr<PendingItemOpen>>();
    if (pending && *pending && (*pending)->item) Show((*pending)->mode, (*pending)->item);
}

// A height of 210 makes the window 220 high and puts it at y 110, half its height, while x stays
// where it was. The buttons are placed before the guide step starts, because the step points at
// one of them.
void ItemDetailWindow::SetContentHeight(int32_t height) {
    contentHeight = height + 10;
    Init(kWidth, height + 10);
    LayoutButtons();
    SetPosition(transform()->localPosition().x, float(GetHeight() / 2), -10);
    StartGuideStep();
}

// Puts the buttons in a column past the window's right edge. With a height of 50 the steps are 60,
// so they sit at y 0, -60 and -120. A destroyed button is skipped, but its place stays empty
// because the index still counts.
void ItemDetailWindow::LayoutButtons() {
    const int32_t w = GetWidth();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto& b = buttons[i];
        if (!b) continue;
        const int32_t bw = b->GetWidth(), bh = b->GetHeight();
        b->SetPosition(w + bw / 2, -(bh + 10) * int32_t(i), -10);
    }
}

// Does nothing unless the guide session has a target item. The first of the three slots that was
// built gets the step, so the order is one of preference; if none was built, this is logged.
void ItemDetailWindow::StartGuideStep() {
    if (!GuideSession::targetItem) return;
    for (int32_t slot : {GuardedJump, Jump, QuantityB}) {
        if (slots[std::size_t(slot)]) {
            GuideSession::Start(slots[std::size_t(slot)]->gameObject(), nullptr, 1, 0.01f);
            return;
        }
    }
    engine::Debug::Log(kNoGuideButtonLog);
}

void ItemDetailWindow::OnBackdropClick(engine::GameObject*) {
    // Takes the handler off the parent, so that later clicks there no longer reach this window.
    if (engine::Transform* parent = transform()->parent())
        uikit::UIEventRelay::Get(parent->gameObject())->onClick = nullptr;
    // A button may have closed the window before without removing the backdrop's handler; this
    // check prevents a second Close.
    if (isOpen) Close();
}

// The touch listener goes first, so that no tick reaches a window that is closing. The open count
// is read after the base class has closed this window, so a 1 refers to what is left open. A guide
// session with a saved callback is marked again in that case and otherwise left alone; one without
// a callback ends. The target item is cleared in all cases.
void ItemDetailWindow::Close() {
    framework::EventChannels::Get(framework::kMainChannelName)
        ->RemoveListener(framework::ChannelListener(this, &ItemDetailWindow::TouchTick));
    ui::WindowBase::Close();
    framework::AppFacade::Instance().RemoveMediator(ItemDetailMediator::NAME);
    if (auto* targets = engine::Service<IItemDetailTargets>::Find()) targets->CloseModule88Tip();
    if (GuideSession::IsActive()) {
        if (GuideSession::savedCallback) {
            if (ui::WindowManager::openCount == 1) GuideSession::RemarkSaved();
        } else {
            GuideSession::End();
        }
    }
    GuideSession::targetItem.reset();
}

// ---------------------------------------------------------------- model drag

void ItemDetailWindow::OnModelPress(engine::GameObject*, bool) {
    framework::EventChannels::Get(framework::kMainChannelName)
        ->AddListener(0, -1, framework::ChannelListener(this, &ItemDetailWindow::TouchTick));
    // Run at once as well, so that the touch which caused the press can still be seen in its Began
    // phase, where the model is picked.
    TouchTick();
}

void ItemDetailWindow::OnModelClick(engine::GameObject*) {
    framework::EventChannels::Get(framework::kMainChannelName)
        ->RemoveListener(framework::ChannelListener(this, &ItemDetailWindow::TouchTick));
}

void ItemDetailWindow::TouchTick() {
    // Just the first touch counts. Began decides whether this touch drags the model at all; later
    // moves have an effect only if that pick succeeded, and Ended finishes the drag.
    if (engine::Input::touchCount() < 1) return;
    touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) {
        PickModel();
        return;
    }
    if (!dragging) return;
    if (touch.phase == engine::TouchPhase::Moved) {
        ApplyDrag(touch.deltaPosition.x);
        return;
    }
    if (touch.phase == engine::TouchPhase::Ended) dragging = false;
}

// Each move turns the model by a fixed 10 degrees, however far the finger went; just the sign of
// deltaX matters. The angle stays within 0 to 360: 360 + 10 passes 361 and becomes 0, and 0 - 10
// becomes 360.
void ItemDetailWindow::ApplyDrag(float deltaX) {
    dragDeltaX = deltaX;
    if (deltaX < 0) {
        modelAngle += 10;
        if (modelAngle >= 361) modelAngle = 0;
    } else if (deltaX > 0) {
        modelAngle -= 10;
        if (modelAngle < 0) modelAngle = 360;
    }
    // For a drag on another panel, such as the marked item's body, the method ends here with just
    // dragDeltaX and the angle updated.
    if (!modelPanel) return;
    if (engine::Handle<engine::GameObject> model = modelPanel->GetModel())
        model->transform()->SetLocalEulerAngles(engine::Vector3(0, float(modelAngle), 0));
}

void ItemDetailWindow::PickModel() {
    engine::Camera* camera = uikit::UICamera::GetMainCamera();
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    if (!engine::Physics::Raycast(ray, hit, kPickDistance)) return;
    if (!hit.collider) {
        dragging = false;
        return;
    }
    // The object the ray hit must bear the name that ShowDetailPanel stored, so something else in
    // front of the pick box means no drag.
    dragging = hit.collider->gameObject()->name() == pickName;
}

}  // namespace features
