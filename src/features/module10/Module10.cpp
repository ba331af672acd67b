/*
 * Lets the player pick one item from a list sent by the server, with a model preview beside it.
 * The window's start registers its mediator and, a frame later, sends a request note; the command
 * hands it to the proxy, which asks the server for the selected position. The reply goes into
 * Module10Data, and the mediator passes the list and item notes to the two views. A click on a
 * cell sends its item to Module10Data, while its action button leads through one or two questions
 * to the choice message. Module10Data holds the shared selected position, slot key and window
 * depth.
 */
#include "features/module10/Module10.h"

#include <charconv>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemRecords.h"
#include "features/items/WindowOpenHelper.h"
#include "features/models/ModelPreview.h"
#include "features/module10/Module10Names.h"
#include "features/names/FeatureNames.h"
#include "features/windows/MemberDialog.h"
#include "framework/connection/NetworkSession.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0894.h"
#include "net/messages/Msg0895.h"
#include "net/messages/Msg0896.h"
#include "ui/UIFactory.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/IconCell.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

namespace {
// ---- the views' layout (design units)
constexpr float kColliderX = 0, kColliderY = 110, kColliderZ = 0;
constexpr float kPreviewBackX = 223, kPreviewBackY = -331;
constexpr int32_t kPreviewBackW = 382, kPreviewBackH = 468;
constexpr float kPreviewGroundX = 230, kPreviewGroundY = -443;
constexpr float kClipX = 264, kClipY = -181, kClipW = 528, kClipH = 432;
// Three columns of 176 fill the clip width of 528 exactly, and the offset of 88 is half a cell. A
// change to the width or the column count has to be carried through to kClipW and kOffset.
constexpr int32_t kCellHeight = 185, kCellWidth = 176, kColumns = 3, kRows = 1, kGap = -60, kOffset = 88;
constexpr int32_t kGridX = 433, kGridY = -150, kGridZ = 0;
constexpr float kListBackX = 697, kListBackY = -331;
constexpr int32_t kListBackW = 544, kListBackH = 457;
// ---- a cell's layout
constexpr float kFrameX = 88, kFrameY = -55;
// The marker is 10 units taller than the frame (188 against 178) but shares its width and
// position, so both have to move together.
constexpr int32_t kFrameW = 170, kFrameH = 178, kMarkerH = 188;
constexpr int32_t kIconSize = 70;
constexpr float kIconX = 85, kIconY = -50, kIconZ = -1;
constexpr int32_t kNameW = 100, kNameH = 30, kNameFont = 20;
constexpr float kNameX = 85, kNameY = 10;
constexpr int32_t kActionX = 85, kActionY = -113, kActionW = 90, kActionH = 35, kActionDepth = 3;
constexpr float kBadgeX = 111, kBadgeY = -73;
constexpr int32_t kBadgeDepth = 10;
// ---- the questions' dialog
constexpr int32_t kDialogFont = 24, kDialogW = 400, kDialogH = 250;
constexpr int32_t kDetailKind = 12;
// The icon's own context kind (its tap shows the detail window above).
constexpr int32_t kIconKind = 7;
constexpr int32_t kIconShowMode = 2;

// Holds the open window for Module10Window::Instance(). Start fills it and OnDestroy empties it,
// so callers must expect null outside that span.
engine::Handle<Module10Window>& WindowSlot() {
    static engine::Handle<Module10Window> window;
    return window;
}

// Shows the text stored under textName, with ok as the callback for the answer. Without a dialog
// ok is dropped, not called, so a missing dialog counts as no consent.
void Ask(const char* textName, ui::DialogCallback ok) {
    ui::ConfirmDialog* dialog = ui::ConfirmDialog::Instance();
    if (!dialog) {
        engine::Debug::LogWarning("Module10: no confirm dialog");
        return;
    }
    dialog->Show(TextTable::GetText(textName), std::move(ok), "", {}, 0, false, kDialogFont, kDialogW, kDialogH);
}
}  // namespace

// ---------------------------------------------------------------- proxy

Module10Proxy::Module10Proxy() : framework::Proxy(std::string(NAME)) {
    // The proxy may be created before the main connection exists. Catching the exception lets
    // construction go on to the reply hook below; SendOn looks the connection up again when it is
    // first needed.
    try {
        connection_ = framework::ConnectionRegistry::Get(framework::ConnectionRegistry::DefaultName);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("Module10Proxy without the main connection yet: ") + e.what());
    }
    framework::OnReply(this, &Module10Proxy::OnList);
}

// The connection is kept once found. This lookup has no try block, unlike the one in the
// constructor, so an exception from the registry reaches the sender of the note.
void Module10Proxy::SendOn(net::MessageBase& message) {
    if (!connection_) connection_ = framework::ConnectionRegistry::Get(framework::ConnectionRegistry::DefaultName);
    connection_->Send(message);
}

// Selected must be set before the window opens: -1 stands for no position, and then nothing is
// sent and no list is asked for. Closing the window sets it back to -1.
void Module10Proxy::RequestList() {
    const int32_t selected = Module10Data::Instance().Selected;
    if (selected == -1) return;
    net::Msg0894 m;
    m.position = selected;
    SendOn(m);
}

// Selecting only changes the local data; the server hears of an item first through SendChoice.
void Module10Proxy::SelectItem(const std::shared_ptr<framework::ItemData>& item) {
    Module10Data::Instance().SetItem(item);
}

void Module10Proxy::SendChoice(int32_t itemId) {
    net::Msg0896 m;
    m.itemId = itemId;
    SendOn(m);
}

void Module10Proxy::OnList(const net::Msg0895& m) { Module10Data::Instance().OnList(m); }

// ---------------------------------------------------------------- command

void Module10Command::Execute(framework::INotification& notification) {
    // The proxy is looked up on first use and kept. While there is none, the note is dropped
    // without a message.
    if (!proxy) proxy = framework::RetrieveProxy<Module10Proxy>();
    if (!proxy) return;
    if (Module10Notes::RequestList.Matches(notification)) {
        proxy->RequestList();
    } else if (Module10Notes::SelectItem.Matches(notification)) {
        // BodyOf gives a pointer, so a note whose body can't be read is skipped. The item inside a
        // readable body may itself be null, since a cell sends whatever SetData left it.
        if (const auto* item = framework::BodyOf(Module10Notes::SelectItem, notification)) proxy->SelectItem(*item);
    } else if (Module10Notes::SendChoice.Matches(notification)) {
        if (const int32_t* id = framework::BodyOf(Module10Notes::SendChoice, notification)) proxy->SendChoice(*id);
    }
}

// ---------------------------------------------------------------- preview view

Module10PreviewView::~Module10PreviewView() = default;

// Each part is built only if it is missing, so running this again adds no second preview or
// sprite.
void Module10PreviewView::Start() {
    if (!preview) {
        const auto& own = framework::DataManager::Instance().LocalPlayer;
        preview = std::make_unique<ModelPreview>(gameObject(), "", nullptr, nullptr, nullptr);
        // The height depends on the local player's Field6; without a local player 0 is used, so
        // the preview is still placed.
        preview->Place(kPreviewX, PreviewY(own ? own->Field6 : 0), kPreviewZ);
        preview->SetColliderCenter(kColliderX, kColliderY, kColliderZ);
        preview->Refresh();
    }
    if (!background) {
        background = UIFactory::CreateButton(gameObject(), n::kModule10PreviewBackSprite, kPreviewBackX, kPreviewBackY);
        background->SetDimensions(kPreviewBackW, kPreviewBackH);
    }
    if (!ground) {
        ground =
            UIFactory::CreateButton(gameObject(), n::kModule10PreviewGroundSprite, kPreviewGroundX, kPreviewGroundY);
        ground->SetDepth(1);
    }
}

// The preview is told to tear down before its owner lets go of it. Afterwards the empty pointer
// makes SetItems return at once.
void Module10PreviewView::OnDestroy() {
    if (preview) preview->Destroy();
    preview.reset();
}

// A null set is turned into an empty one instead of being skipped, so the preview is still
// refreshed and doesn't keep the earlier items by omission.
void Module10PreviewView::SetItems(const std::shared_ptr<Module10Items>& items) {
    if (!preview) return;
    preview->ShowOwnWithItem(items ? *items : Module10Items{});
}

// ---------------------------------------------------------------- list view

Module10ListView::~Module10ListView() = default;

void Module10ListView::Start() {
    transform()->SetLocalScale(Vector3(1, 1, 1));
    if (!grid) {
        grid = std::make_unique<ui::ScrollGrid>(gameObject(), ui::ScrollGrid::VERTICAL, n::kModule10GridName, kClipX,
                                                kClipY, kClipW, kClipH);
        // SetupCells is given the height before the width; both are plain integers, so swapping
        // them would compile unnoticed.
        grid->SetupCells<Module10ListCell>(kCellHeight, kCellWidth, kColumns, kRows, kGap, kOffset);
        grid->SetLayout(kGridX, kGridY, kGridZ);
        // The grid stays hidden until SetList has rows to load into it.
        grid->SetRootActive(false);
        // WindowDepth is read once, here. StartRoutine stores it right after adding this component
        // and before its yield; a later change would not reach the grid.
        grid->SetDepth(Module10Data::Instance().WindowDepth + 2);
        grid->ResetList();
    }
    if (!background) {
        background = UIFactory::CreateButton(gameObject(), n::kModule10ListBackSprite, kListBackX, kListBackY);
        background->SetDimensions(kListBackW, kListBackH);
    }
}

// A list that arrives before Start has built the grid is dropped, not kept for later. Each row is
// wrapped as a Module10Pair, the type the cells unwrap in HookB and Build. An empty list still
// reloads the grid, which replaces the earlier rows.
void Module10ListView::SetList(const std::vector<Module10Pair>& list) {
    if (!grid) return;
    std::vector<engine::Value> rows;
    rows.reserve(list.size());
    for (const Module10Pair& pair : list) rows.emplace_back(pair);
    grid->SetRootActive(true);
    grid->Reload(std::move(rows));
}

// ---------------------------------------------------------------- cells

void Module10ItemIcon::OnTap() {
    // The icon holds no link to its cell, so it climbs from its parent to the nearest object with
    // a Module10ListCell. Without such an ancestor the tap does nothing.
    for (engine::Transform* t = transform()->parent(); t; t = t->parent())
        if (auto cell = t->gameObject()->GetComponent<Module10ListCell>()) {
            cell->ShowInfo();
            return;
        }
}

// The click handler is set before the base Build so that it is in place while that runs. The parts
// below are each created only when missing, which lets a cell be built again without doubling
// them.
void Module10ListCell::Build() {
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module10ListCell::Select);
    ListCell::Build();
    if (!frame) {
        frame = UIFactory::CreateButton(gameObject(), n::kModule10FrameSprite, kFrameX, kFrameY);
        frame->SetFillCenter(true);
        frame->SetDimensions(kFrameW, kFrameH);
    }
    if (!icon) {
        auto go = engine::GameObject::Create(std::string(n::kModule10ItemCellPrefix));
        go->SetLayer(gameObject()->layer());
        // The icon has to stay below the cell in the hierarchy, because OnTap finds the cell by
        // walking up the parents.
        go->transform()->SetParent(transform(), false);
        icon = go->AddComponent<Module10ItemIcon>();
        icon->SetSize(kIconSize, kIconSize);
        icon->SetShowMode(kIconShowMode);
        icon->SetPosition(kIconX, kIconY, kIconZ);
        icon->ShowCountLabel(false);
        icon->SetContextKind(kIconKind);
        icon->ShowStateMark(false);
    }
    if (!nameLabel) {
        nameLabel = UIFactory::CreateLabel(gameObject(), n::kModule10NamePlaceholder, 0, 0, kNameW, kNameH, kNameFont);
        nameLabel->SetDepth(uikit::UITools::NextWidgetDepth(gameObject()));
        nameLabel->gameObject()->SetName(n::kModule10NameLabelName);
        nameLabel->SetPivot(4);
        nameLabel->SetAlignment(2);
        nameLabel->SetEffectStyle(1);
        nameLabel->transform()->SetLocalPosition(Vector3(kNameX, kNameY, 0));
    }
    if (!actionButton) {
        const std::string look = n::kModule10ActionSprite;
        actionButton = UIFactory::CreateIconCell(
            gameObject(), n::kModule10ActionName, look, look, "", kActionX, kActionY,
            uikit::UIObjectEventHandler::Callback(this, &Module10ListCell::OnActionClick), "", false);
        actionButton->SetText(TextTable::GetText(n::kModule10TextCaption), true);
        actionButton->SetSize(kActionW, kActionH);
        actionButton->SetPartPosition(0, 0, 0);
        actionButton->SetPartColor(1, 1, 1, 1);
        actionButton->SetDepth(kActionDepth);
    }
    if (!badge) {
        badge = UIFactory::CreateButton(gameObject(), n::kModule10BadgeSprite, kBadgeX, kBadgeY);
        badge->MakePixelPerfect();
        // The position is set again after MakePixelPerfect, so the badge ends up at these values
        // whatever that call did to it.
        badge->transform()->SetLocalPosition(Vector3(kBadgeX, kBadgeY, 0));
        badge->SetDepth(kBadgeDepth);
        // Hidden at first; SetData shows it for a pair whose Flag is 1.
        badge->gameObject()->SetActive(false);
    }
    // HookB skips its data while there is no icon, so a pair that is already in data is applied
    // here, once the parts exist.
    if (const Module10Pair* p = data.TryAs<Module10Pair>()) SetData(*p);
}

void Module10ListCell::HookB(const engine::Value& element) {
    const Module10Pair* p = element.TryAs<Module10Pair>();
    if (!p) {
        engine::Debug::LogWarning("Module10: a list cell without a candidate");
        return;
    }
    if (icon) SetData(*p);
}

// Wraps the pair as a catalogue item: the id becomes text and the current SlotKey becomes the
// extra record. The key is read now, so a cell already filled doesn't follow a later change of it.
// Badge, icon and name are each set in both directions, because a reused cell would otherwise show
// leftovers of its previous pair.
void Module10ListCell::SetData(const Module10Pair& value) {
    pair = value;
    if (badge) badge->gameObject()->SetActive(pair.Flag == 1);
    auto entry = std::make_shared<ItemGroupEntry>();
    entry->id = std::to_string(pair.ItemId);
    entry->details = std::make_shared<ItemListPair>();
    entry->details->extraRecord = Module10SlotPart::Make(Module10Data::Instance().SlotKey);
    item = ItemCatalog::Instance().WrapItem(entry);
    // The catalog keeps the part as a general item's extra record; the
    // item's Extra carries it for every kind, wearable pieces (equipment)
    // being what the preview tries on.
    if (item && !item->Extra) item->Extra = entry->details->extraRecord;
    // When the catalogue yields no item, the icon is cleared and the name emptied, and OnConfirmed
    // later refuses to choose.
    if (icon) icon->SetOrClearData(item);
    if (nameLabel) nameLabel->SetText(item ? ui::ItemUtil::ColoredNameById(item->IdText) : "");
}

// Sends the item for the preview data and moves the shared marker here, which takes it off the
// cell marked before.
void Module10ListCell::Select(engine::GameObject*) {
    framework::Send(framework::AppFacade::Instance(), Module10Notes::SelectItem, item);
    Module10Marker::Instance().Show(gameObject(), true, 0);
}

void Module10ListCell::ShowInfo() { WindowOpenHelper::OpenForItem(kDetailKind, item); }

// A pair with Flag 1 gets an extra question first, and only its confirmation leads to
// StartConfirm. Other pairs go there directly, so they see just the second question.
void Module10ListCell::OnActionClick(engine::GameObject*) {
    if (pair.Flag == 1)
        Ask(n::kModule10TextFirstQuestion, Dialog(this, &Module10ListCell::StartConfirm));
    else
        StartConfirm();
}

void Module10ListCell::StartConfirm() { StartCoroutine(ConfirmRoutine()); }

engine::IEnumerator Module10ListCell::ConfirmRoutine() {
    // Both questions use the same dialog instance. The wait lets the first one's callback return
    // before the dialog is shown again.
    co_yield engine::WaitForSeconds(kConfirmDelay);
    Ask(n::kModule10TextSecondQuestion, Dialog(this, &Module10ListCell::OnConfirmed));
}

void Module10ListCell::OnConfirmed() {
    if (!item) return;
    int32_t id = 0;
    const std::string& text = item->IdText;
    // The whole text must be a number that fits int32_t. "12a" parses as 12 without an error but
    // stops before the end, so the second test rejects it; an empty or too large number fails on
    // the error code.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size()) {
        engine::Debug::LogWarning("Module10: the item id " + text + " is no number; nothing chosen");
        return;
    }
    // The window closes only after a valid id has been sent; the earlier returns leave it open.
    framework::Send(framework::AppFacade::Instance(), Module10Notes::SendChoice, id);
    if (Module10Window* window = Module10Window::Instance()) window->Close();
}

Module10Marker& Module10Marker::Instance() {
    static Module10Marker marker;
    return marker;
}

// One frame is moved from cell to cell instead of each cell having its own. Hiding needs no
// parent, so null is accepted then; showing with a null parent changes nothing.
void Module10Marker::Show(engine::GameObject* parent, bool visible, int32_t z) {
    if (!visible) {
        if (frame) frame->gameObject()->SetActive(false);
        return;
    }
    if (!parent) return;
    if (!frame) {
        frame = UIFactory::CreateButton(parent, n::kModule10MarkerSprite, kFrameX, kFrameY);
        frame->SetDimensions(kFrameW, kMarkerH);
    } else {
        frame->gameObject()->SetActive(true);
    }
    frame->transform()->SetParent(parent->transform(), false);
    // The position is local to the cell, so it is set after the move to the new parent.
    frame->transform()->SetLocalPosition(Vector3(kFrameX, kFrameY, float(z)));
    frame->SetDepth(1);
}

// ---------------------------------------------------------------- window

Module10Window* Module10Window::Instance() { return WindowSlot().get(); }

void Module10Window::Start() {
    WindowBase::Start();
    // The mediator is registered before StartRoutine asks for the list, so the note with the
    // answer finds a listener.
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<Module10Mediator>(this));
    WindowSlot() = engine::Handle<Module10Window>(this);
    Module10Data::Instance().LoadOwnItems();
    StartCoroutine(StartRoutine());
}

// The design size is set while the window base builds, so its frame and
// position are laid out for it; the views follow in the next frame.
void Module10Window::OnBuilt() { Init(kWidth, kHeight); }

engine::IEnumerator Module10Window::StartRoutine() {
    gameObject()->SetName(kWindowName);
    // The views stand on the window's own object (not under the header's
    // content root): their positions are measured from the window's top.
    auto previewRoot = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    previewRoot->SetName(n::kModule10PreviewName);
    previewView = previewRoot->AddComponent<Module10PreviewView>();
    auto listRoot = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    listRoot->SetName(n::kModule10ListName);
    listView = listRoot->AddComponent<Module10ListView>();
    Module10Data::Instance().WindowDepth = GetPanelDepth();
    // The pause gives the views a frame to build themselves. Without it the list could arrive
    // while the grid is missing, and SetList would drop it.
    co_yield nullptr;
    framework::Send(framework::AppFacade::Instance(), Module10Notes::RequestList);
}

void Module10Window::ShowList(const std::vector<Module10Pair>& list) {
    if (listView) listView->SetList(list);
}

// The view is created in StartRoutine, so items announced before that are ignored here.
void Module10Window::ShowItems(const std::shared_ptr<Module10Items>& items) {
    if (previewView) previewView->SetItems(items);
}

// The mediator is removed by name, which stops list and item notes from reaching a closed window.
// With Selected back at -1, the next opening must set a position first.
void Module10Window::Close() {
    WindowBase::Close();
    framework::AppFacade::Instance().RemoveMediator(Module10Mediator::NAME);
    Module10Data::Instance().Selected = -1;
}

void Module10Window::OnDestroy() {
    // Only the window that still holds the slot empties it; if a newer window has started
    // meanwhile, its entry must survive the old one's destruction.
    if (WindowSlot().get() == this) WindowSlot() = {};
    WindowBase::OnDestroy();
}

// ---------------------------------------------------------------- mediator

Module10Mediator::Module10Mediator(Module10Window* window) : WindowMediator(NAME, window) {}

Module10Window* Module10Mediator::GetWindow() const { return Window(); }

std::vector<std::string> Module10Mediator::ListNotificationInterests() {
    // Only notes named here are delivered, so a new branch in HandleNotification needs its name
    // added as well.
    return {Module10Notes::ListReceived.Name(), Module10Notes::ItemsChanged.Name()};
}

void Module10Mediator::HandleNotification(framework::INotification& notification) {
    Module10Window* window = GetWindow();
    if (!window) return;
    if (Module10Notes::ListReceived.Matches(notification)) {
        if (const auto* list = framework::BodyOf(Module10Notes::ListReceived, notification)) window->ShowList(*list);
    } else if (Module10Notes::ItemsChanged.Matches(notification)) {
        // The body is a shared pointer: an unreadable body is skipped, but a readable one holding
        // null goes on and gives the preview an empty set.
        if (const auto* items = framework::BodyOf(Module10Notes::ItemsChanged, notification)) window->ShowItems(*items);
    }
}

// ---------------------------------------------------------------- registration

void RegisterModule10() {
    // These names must cover each note that Module10Command::Execute tests for; one left out would
    // not reach the command.
    framework::AppFacade::SetCommandEntry<Module10Command>(
        framework::CommandSlot::Module10Command,
        {Module10Notes::RequestList.Name(), Module10Notes::SelectItem.Name(), Module10Notes::SendChoice.Name()});
    framework::AppFacade::SetProxyEntry<Module10Proxy>(framework::ProxySlot::Module10Proxy);
    framework::WindowNames::Provide(n::kModule10WindowName, "Module10");
    engine::Class<Module10Window>(Module10Window::kWindowName).Base<ui::WindowBase>();
    engine::Class<Module10PreviewView>("Module10PreviewView").Base<engine::MonoBehaviour>();
    engine::Class<Module10ListView>("Module10ListView").Base<engine::MonoBehaviour>();
    engine::Class<Module10ListCell>("Module10ListCell").Base<ui::ListCell>();
    engine::Class<Module10ItemIcon>("Module10ItemIcon").Base<ui::ItemIconCell>();
}

}  // namespace features
