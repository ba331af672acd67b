/*
 * Runs a window that moves gems between a list of owned gems and the sockets of one worn item. A
 * tap or a drop becomes a notification whose body describes the change; the command hands it to
 * the proxy, which sends Msg0670. The reply, Msg0671, comes back as a Result notification through
 * the mediator, and only then are the sockets filled again from the worn item. Cells and window
 * share the static currentItem, addPending and specialSocket, so these must be set before a
 * request body is built from them.
 */
#include "features/module58/Module58.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemValues.h"
#include "features/items/StatKeys.h"
#include "features/messages/MainConnection.h"
#include "features/module58/Module58Names.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "features/windows/WindowWidgets.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0670.h"
#include "net/messages/Msg0671.h"
#include "ui/UIFactory.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/notice/NoticeManager.h"
#include "ui/popup/PositionedPopup.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/window/WindowManager.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIElement.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::ConfigPath;
using ui::UIFactory;

// ---- the window's layout (design units)
constexpr int32_t kWidth = 974, kHeight = 535;
constexpr float kBackX = 350, kBackY = -335;
constexpr int32_t kBackW = 615, kBackH = 470;
constexpr float kPanelX = 680, kPanelY = -55;
// The equipped tab alone, shown first (a second tab's index would show none).
constexpr int32_t kPanelPageSet = 1, kPanelFirstTab = 0;
constexpr float kSocketClipX = 345, kSocketClipY = -210, kSocketClipW = 515, kSocketClipH = 260;
constexpr float kArrowLeftX = 70, kArrowRightX = 631, kArrowUpperY = -190, kArrowLowerY = -400, kArrowZ = -10;
constexpr int32_t kArrowW = 33, kArrowH = 56;
constexpr float kSocketX = 145, kSocketColumn = 135, kSocketY = -130, kSocketRow = 120;
constexpr int32_t kSocketSize = 80;
constexpr float kLowerX = 350, kLowerY = -453;
constexpr int32_t kLowerW = 598, kLowerH = 138;
constexpr float kGemClipX = 208, kGemClipY = -19, kGemClipW = 528, kGemClipH = 116;
constexpr int32_t kGemCellH = 115, kGemCellW = 105, kGemGap = -10;
constexpr int32_t kGemListX = 140, kGemListY = -390, kGemListZ = -1;
constexpr int32_t kPageLabelX = 350, kPageLabelY = -490;
constexpr int32_t kHelpText = 100582, kHelpX = 65, kTipText = 100574, kTipX = 545, kTipsY = -490;
constexpr int32_t kCaptionX = 85, kCaptionY = -70;
constexpr int32_t kHelpTitle = 107406;
constexpr float kSpringStrength = 15, kGemListDelay = 0.5f;
constexpr int32_t kNoItemNotice = 107655;
// ---- the cell's layout
constexpr int32_t kIconSize = 70, kIconShowMode = 3, kIconTapContext = 24;
constexpr int32_t kFrameSize = 78, kSpecialFrameSize = 85;
constexpr int32_t kAddSize = 40;
constexpr int32_t kLockTextGrade = 107657, kLockTextLevel = 107658, kLockTextUpgrade = 107651;
// Socket indexes, not counts: the lock text of socket 5 names a grade and that of socket 6 a
// level, while the other sockets name an upgrade level. LockText and Requirement both choose by
// these two.
constexpr int32_t kGradeSocket = 5, kLevelSocket = 6;
constexpr const char* kRefreshGemList = "RefreshGemList";

std::string TextId(int32_t id) { return TextTable::GetTextById(id); }

// Reads a number from a notification body whichever of three types the sender stored. A missing
// key or another type gives 0, a bool gives 1 or 0, and a 64-bit value is cut to 32 bits.
int32_t IntOr0(const BodyTable& body, const char* key) {
    auto it = body.find(key);
    if (it == body.end()) return 0;
    if (const int32_t* v = it->second.TryAs<int32_t>()) return *v;
    if (const int64_t* v = it->second.TryAs<int64_t>()) return int32_t(*v);
    if (const bool* v = it->second.TryAs<bool>()) return *v ? 1 : 0;
    return 0;
}

// Gives 0 both for no item and for an id that is not a number, the same value the requests use for
// "no gem".
int32_t IdOf(const ItemFeatureItem& item) {
    if (!item) return 0;
    return ItemIdNumber(*item).value_or(0);
}

// The digit at a position of an id text; 0 past its end.
int32_t DigitAt(const std::string& text, size_t pos) {
    // Positions count from 0: in "100301" position 5 gives 1, while position 8 lies past the end
    // and gives 0. A character that is not a digit gives 0 too.
    if (pos >= text.size() || text[pos] < '0' || text[pos] > '9') return 0;
    return text[pos] - '0';
}

// The item of a gem id; a gem the item configuration does not know keeps
// its id (shown without a name, one of it as the configuration's items)
// rather than vanishing from its socket.
ItemFeatureItem GemItem(const std::string& id) {
    if (ItemFeatureItem known = ui::ItemUtil::GetItemDataFor(id)) return known;
    auto gem = std::make_shared<framework::EquipmentData>();
    gem->IdText = id;
    gem->count = 1;
    return gem;
}

bool StartsWithGemPrefix(const std::string& id) {
    const std::string prefix = n::kModule58GemIdPrefix;
    // The size test comes first, so an id shorter than the prefix is turned down without
    // comparing.
    return id.size() >= prefix.size() && id.compare(0, prefix.size(), prefix) == 0;
}

// Accepts null because some widgets, such as the add mark, may not have been created.
void Shown(engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

// Looks at direct children only. IconAway depends on that: an icon moved under another parent is
// no longer found here, even if it is still somewhere in the window.
engine::GameObject* ChildNamed(engine::GameObject* go, const std::string& name) {
    if (!go) return nullptr;
    engine::Transform* t = go->transform();
    for (int32_t i = 0; i < t->childCount(); ++i)
        if (t->GetChild(i)->gameObject()->name() == name) return t->GetChild(i)->gameObject();
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- proxy

Module58Proxy::Module58Proxy() : framework::Proxy(std::string(NAME)) {
    connection_ = MainConnectionAtStart(NAME);
    // Registered for any result code, so that a refused request also reaches OnReply and can be
    // reported instead of being dropped on the way.
    framework::OnPacketReply(this, net::Msg0671::kMessageId, &Module58Proxy::OnReply, framework::ReplyCodes::Any);
}

// Copies the body key by key into the message. A key the sender left out goes as 0, so an insert
// needs no outgoing gem value and a removal no incoming one.
void Module58Proxy::SendRequest(const BodyTable& body) {
    net::Msg0670 m;
    m.operation = IntOr0(body, n::kModule58OperationKey);
    m.outGemId = IntOr0(body, n::kModule58OutGemIdKey);
    m.outGemValue = IntOr0(body, n::kModule58OutGemValueKey);
    m.inGemId = IntOr0(body, n::kModule58InGemIdKey);
    m.inGemValue = IntOr0(body, n::kModule58InGemValueKey);
    m.itemId = IntOr0(body, n::kModule58ItemIdKey);
    m.itemClass = IntOr0(body, n::kModule58ItemAKey);
    m.itemKey = IntOr0(body, n::kModule58ItemBKey);
    m.specialSocket = IntOr0(body, n::kModule58SpecialSocketKey);
    SendOnMainConnection(connection_, m);
}

void Module58Proxy::OnReply(const framework::NetPacket& packet) {
    if (packet.ResultCode() != 0) {
        // A failed request is reported as item 0. The window still runs OnResult for it, which
        // ends by refreshing the item panel.
        framework::Send(framework::AppFacade::Instance(), Module58Note::Result, int32_t{0});
        return;
    }
    auto m = framework::MessageHub::Deserialize<net::Msg0671>(packet.Payload());
    // An unreadable payload or a non-zero dropCode ends here without a Result, so the window keeps
    // showing what it had.
    if (!m || m->dropCode != 0) return;
    framework::Send(framework::AppFacade::Instance(), Module58Note::Result, int32_t{m->itemId});
}

// ---------------------------------------------------------------- command

void Module58Command::Execute(framework::INotification& notification) {
    // Looked up on first use and kept. If the proxy is not there yet, the request is dropped and
    // the lookup is tried again with the next notification.
    if (!proxy) proxy = framework::RetrieveProxy<Module58Proxy>();
    if (!proxy) return;
    // The three notifications differ only in name here; what the server is asked to do comes from
    // the operation number in the body. The names must match those given in RegisterModule58.
    for (const auto* note :
         {&ItemDetailRequests::Module58Insert, &Module58Note::Replace, &ItemDetailRequests::Module58Remove})
        if (note->Matches(notification)) {
            if (const BodyTable* body = framework::BodyOf(*note, notification)) proxy->SendRequest(*body);
            return;
        }
}

// ---------------------------------------------------------------- cell

void Module58Cell::Build() {
    // The window builds its socket cells itself, while Refresh builds a cell that has not been
    // built yet. The flag lets both call this and still create the widgets once.
    if (built) return;
    built = true;
    ListCell::Build();
    engine::GameObject* go = gameObject();
    {
        // The object's name matters: IconAway searches for it among the cell's children to tell
        // whether the icon is at home.
        auto iconObject = engine::GameObject::Create(n::kModule58GemIconName);
        iconObject->transform()->SetParent(go->transform(), false);
        iconObject->SetLayer(go->layer());
        icon = iconObject->AddComponent<Module58GemIcon>();
        icon->SetPosition(0, 0, 0);
        icon->SetSize(kIconSize, kIconSize);
        icon->SetShowMode(kIconShowMode);
        icon->SetContextKind(kIconTapContext);
        icon->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module58Cell::OnIconTap);
    }
    frame = UIFactory::CreateSprite(go, FramePath(false), 0, 0, 0, kFrameSize, kFrameSize);
    frame->SetDepth(2);
    addMark = UIFactory::CreateIconCell(go, n::kModule58AddMarkName, n::kModule58AddSprite, n::kModule58AddSprite, "",
                                        0, 0, uikit::UIObjectEventHandler::Callback(this, &Module58Cell::OnAddClick),
                                        n::kItemFeatureIconAtlas, true);
    if (addMark) {
        addMark->SetPosition(0, 0, -10);
        addMark->SetSize(kAddSize, kAddSize);
        addMark->SetDepth(4);
        Shown(addMark.get(), false);
    }
    nameLabel = UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
    nameLabel->transform()->SetLocalPosition(Vector3(0, -55, 0));
    nameLabel->SetDepth(3);
    nameLabel->SetPivot(4);
    // Placed a second time because SetPivot keeps the corners where they are and so shifts the
    // label's own position.
    nameLabel->transform()->SetLocalPosition(Vector3(0, -55, 0));
    // Clamped and centred before it is sized: a label that resizes freely
    // takes the size of its (empty) text, and a new pivot keeps the corners.
    lockLabel = UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
    lockLabel->SetOverflowMethod(1);
    lockLabel->SetPivot(4);
    lockLabel->transform()->SetLocalPosition(Vector3(0, 0, 0));
    lockLabel->SetDimensions(70, 70);
    lockLabel->SetDepth(3);
    Shown(lockLabel.get(), false);
    specialLabel = UIFactory::CreateLabel(go, TextTable::GetText(n::kModule58TextSpecial), 0, 0, 100, 30, 20);
    specialLabel->transform()->SetLocalPosition(Vector3(0, -65, 0));
    specialLabel->SetOverflowMethod(1);
    specialLabel->SetPivot(4);
    specialLabel->transform()->SetLocalPosition(Vector3(0, -65, 0));
    specialLabel->SetDimensions(100, 40);
    specialLabel->SetDepth(3);
    specialLabel->SetFontSize(18);
    specialLabel->SetColor(engine::Color(0, 1, 0, 1));
    // Hidden until SetSpecial(true) shows it, as an ordinary socket or a list cell carries no such
    // caption.
    Shown(specialLabel.get(), false);
}

// Words the condition of a locked socket. Index 5 with requirement 2 shows the third rank name,
// since ranks count from 0; index 6 with 30 puts "30" into the level text; index 1 with 4 puts "4"
// into the upgrade text.
std::string Module58Cell::LockText(int32_t index, int32_t requirement) {
    if (index == kGradeSocket) {
        // A requirement outside the rank names shows the number itself.
        const std::vector<std::string>& ranks = ui::ItemUtil::TextListD();
        const std::string rank = requirement >= 0 && size_t(requirement) < ranks.size() ? ranks[size_t(requirement)]
                                                                                        : std::to_string(requirement);
        return framework::FormatIndexedSafe(TextId(kLockTextGrade), {rank});
    }
    return framework::FormatIndexedSafe(TextId(index == kLevelSocket ? kLockTextLevel : kLockTextUpgrade),
                                        {std::to_string(requirement)});
}

// Takes over a new entry and sets each widget from it. Data that holds no entry clears the entry
// and stops there, after which a tap does no more than the icon's own tap.
void Module58Cell::Refresh(const engine::Value& data) {
    if (!built) Build();
    const std::shared_ptr<Module58Entry>* e = data.TryAs<std::shared_ptr<Module58Entry>>();
    entry = e ? *e : nullptr;
    if (!entry || !icon) return;
    // Both marks are switched off first because the cell may have shown another entry before; the
    // branches below only ever switch them on.
    Shown(addMark.get(), false);
    Shown(lockLabel.get(), false);
    icon->kind = entry->kind;
    icon->SetOrClearData(entry->item);
    // Kind 1 is a socket, kind 2 a gem of the list. List cells show how many there are; their
    // entries are always made with an item, so the add mark stays off for them.
    if (entry->kind != 1) {
        icon->ShowCountLabel(true);
        Shown(addMark.get(), entry->unlocked && !entry->item);
    } else {
        icon->ShowCountLabel(false);
        // An empty socket shows its condition while locked and the add mark once unlocked. A
        // filled socket shows neither.
        if (!entry->unlocked && !entry->item) {
            if (lockLabel) {
                Shown(lockLabel.get(), true);
                lockLabel->SetText(LockText(index, entry->requirement));
            }
        } else if (entry->unlocked && !entry->item) {
            Shown(addMark.get(), true);
        }
    }
    if (entry->item) {
        // The shown item's Container is overwritten with the cell's kind, so it reads 1 for a gem
        // in a socket and 2 for one in the list.
        entry->item->Container = entry->kind;
        icon->SetCount(entry->item->count);
        if (nameLabel) nameLabel->SetText(entry->item->itemName);
        icon->dragRoot = entry->dragParent;
        // Hidden here for a filled cell; FillSockets calls SetSpecial after SetData, which shows
        // the caption again on a special socket.
        Shown(specialLabel.get(), false);
    } else {
        icon->SetCount(0);
        if (nameLabel) nameLabel->SetText("");
    }
}

// Switches the cell between the ordinary frame of 78 units and the larger special one of 85. It
// needs the widgets of Build and does nothing before that or after Release.
void Module58Cell::SetSpecial(bool special) {
    if (!icon || !frame) return;
    icon->SetLargeBackground(special);
    frame->SetSpriteName(FramePath(special));
    if (special) {
        frame->SetSize(kSpecialFrameSize, kSpecialFrameSize);
        Shown(specialLabel.get(), true);
    } else {
        frame->SetSize(kFrameSize, kFrameSize);
    }
}

// Handles a tap in two ways. With an add pending, the tap picks the gem to insert; otherwise it
// only notes in specialSocket whether the socket concerned is a special one.
void Module58Cell::OnIconTap(engine::GameObject*) {
    // The icon's own tap first (the item's detail window, while its taps are on).
    if (icon) icon->HandleTap();
    if (!entry) return;
    Module58Window* window = Module58Window::Instance.get();
    if (Module58Window::addPending) {
        // Cleared before the checks, so the next tap uses up the pending add whatever it hits.
        // Only a gem of the list, with an item chosen, goes on to send the insert.
        Module58Window::addPending = false;
        if (entry->kind != 2 || !entry->item || !Module58Window::currentItem) return;
        const auto& current = Module58Window::currentItem;
        // The target socket itself is not named. The server gets the item, its Container and
        // Index, the incoming gem and the special flag that OnAddClick stored; outgoing gem 0
        // means nothing leaves.
        BodyTable body{{n::kModule58OperationKey, int32_t{kModule58Insert}},
                       {n::kModule58OutGemIdKey, int32_t{0}},
                       {n::kModule58InGemIdKey, IdOf(entry->item)},
                       {n::kModule58ItemIdKey, IdOf(current)},
                       {n::kModule58InGemValueKey, int32_t{entry->item->State}},
                       {n::kModule58ItemAKey, int32_t{current->Container}},
                       {n::kModule58ItemBKey, int32_t{current->Index}},
                       {n::kModule58SpecialSocketKey, int32_t{Module58Window::specialSocket}}};
        framework::Send(framework::AppFacade::Instance(), ItemDetailRequests::Module58Insert, body);
        // Gives the list icons back the taps that OnAddClick switched off. The flag below is reset
        // only now, when the body already holds its value.
        framework::Send(framework::AppFacade::Instance(), Module58Note::ListTapEnable, true);
        Module58Window::specialSocket = 0;
    } else if (entry->kind != 1) {
        // A list gem has no socket of its own yet, so the first free socket decides; a gem already
        // in a socket goes by its own index in the branch below.
        Module58Window::specialSocket = window && window->FirstFreeSocketIsSpecial() ? 1 : 0;
    } else {
        Module58Window::specialSocket = window && window->IsSpecial(index) ? 1 : 0;
    }
}

// Starts the two-step insert: it remembers the kind of socket and switches off the list icons' own
// taps, so that the next tap on a gem chooses it instead of opening its details.
void Module58Cell::OnAddClick(engine::GameObject*) {
    Module58Window::addPending = true;
    Module58Window* window = Module58Window::Instance.get();
    Module58Window::specialSocket = window && window->IsSpecial(index) ? 1 : 0;
    framework::Send(framework::AppFacade::Instance(), Module58Note::ListTapEnable, false);
}

// True while the icon is not a direct child of this cell, as during a drag. ReturnIcon uses it to
// find the cell an icon came from.
bool Module58Cell::IconAway() const { return ChildNamed(gameObject(), n::kModule58GemIconName) == nullptr; }

// Each handle is emptied once its widget is released, so a later Refresh or SetSpecial finds no
// icon and returns early.
void Module58Cell::Release() {
    if (icon) icon->Release();
    icon = {};
    if (addMark) addMark->DestroyCell();
    addMark = {};
    if (frame) frame->DestroySprite();
    frame = {};
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kItemFeatureAtlas, n::kItemFeatureAtlasFolder));
    ui::ListCell::HookC();
}

std::string Module58Cell::FramePath(bool special) {
    return special ? framework::AssetPaths::BundlePathMapped(n::kItemFeatureAtlas, n::kModule58SpecialFrameSprite,
                                                             n::kItemFeatureAtlasFolder)
                   : framework::AssetPaths::BundlePathMapped(n::kModule58FrameAtlas, n::kModule58FrameSprite,
                                                             n::kItemFeatureAtlasFolder);
}

// ---------------------------------------------------------------- window: build and fill

Module58Window::~Module58Window() {
    // Cleared only if it still points here, since another window may have taken the place in its
    // own Start.
    if (Instance.get() == this) Instance = {};
}

// Lays sockets out four to a row in two rows, with the pages side by side. Index 5 is column 1 of
// the second row: x is 145 + 135 = 280 before the page's share, and y is -130 - 120 = -250.
Vector3 Module58Window::SocketPlace(int32_t i) {
    return Vector3(kSocketX + kSocketColumn * float(i % 4) + kSocketPageStep * float(i / kSocketsPerPage),
                   kSocketY - kSocketRow * float((i / 4) % 2), 0);
}

// Takes off the distance by which ShowPage moves the panel, giving the place where a socket stands
// when its own page is shown. Dropped icons are measured against this, not against SocketPlace.
Vector3 Module58Window::SocketPoint(int32_t i) {
    Vector3 p = SocketPlace(i);
    p.x -= kSocketPageOffset * float(i / kSocketsPerPage);
    return p;
}

// Instance is set first, so that whatever runs during the base Start and the mediator's
// registration can already find the window. Close removes the mediator again by its name.
void Module58Window::Start() {
    Instance = engine::Handle<Module58Window>(this);
    WindowBase::Start();
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<Module58Mediator>(this));
}

void Module58Window::OnBuilt() {
    socketCells.clear();
    Init(kWidth, kHeight);
    Build();
}

// Creates all children and then fills the sockets. Without the Module62 table it returns before
// creating anything.
void Module58Window::Build() {
    const framework::JsonValue* table = Module62Data::GetTable();
    if (!table) return;
    const framework::JsonValue* node = ConfigPath::GetNode(table, n::kModule58SocketingNode);
    // Points at a node of the Module62 table and is not a copy, as is socketLevels below, so that
    // table must stay in place while the window is open.
    socketConfig = node && node->IsObject() ? node : nullptr;
    const framework::JsonValue* levels = ConfigPath::GetNode(socketConfig, n::kModule58SocketLevels);
    // Anything but an array counts as no sockets: the loop below then creates no cells.
    socketLevels = levels && levels->IsArray() ? levels : nullptr;
    engine::GameObject* front = contentRoot.get();
    // The panel's socket check while its mode is this window's: the open
    // window's answer, and yes once it closed.
    ItemListHosts::module58HasFreeSocket = [](const ItemListItem& item) {
        auto general = std::dynamic_pointer_cast<framework::GeneralItemData>(item);
        // Looks Instance up at each call instead of capturing this, because the callback stays set
        // after Close.
        if (!Module58Window::Instance) return true;
        return general && Module58Window::Instance->HasFreeSocket(general);
    };
    // The background stands on the window itself, above the content's header
    // offset, inside the frame.
    background = SizedSprite(gameObject(), n::kItemFeatureBackSprite, kBackX, kBackY, kBackW, kBackH, 0);
    background->gameObject()->SetName("Background");
    itemPanel =
        ItemFeatureLinks().CreatePanel(front, kPanelX, kPanelY, kItemPanelModeModule58, kPanelPageSet, kPanelFirstTab);
    {
        auto go = UIFactory::AddChildAt(front, 0, 0, 0);
        go->SetName(n::kModule58SocketPanelName);
        // The sockets get a clipping panel of their own, so ShowPage can slide them as a whole
        // while only the clip region stays visible.
        socketPanel = go->AddComponent<uikit::UIRenderPanel>();
        socketPanel->SetDepth(GetPanelDepth() + 2);
        socketPanel->SetClipping(3);
        socketPanel->SetBaseClipRegion(engine::Vector4(kSocketClipX, kSocketClipY, kSocketClipW, kSocketClipH));
    }
    // The object name given here decides what an arrow does, as OnArrowClick compares names. The
    // two lower arrows are named after their sprites; the upper two have names of their own.
    auto arrow = [&](const char* name, const char* sprite, float x, float y) {
        auto a = UIFactory::CreateIconCell(front, name, sprite, sprite, "", 0, 0,
                                           uikit::UIObjectEventHandler::Callback(this, &Module58Window::OnArrowClick),
                                           n::kItemFeatureIconAtlas, true);
        if (a) {
            a->SetPosition(x, y, kArrowZ);
            a->SetSize(kArrowW, kArrowH);
            a->SetDepth(2);
        }
        // Also keeps an arrow that could not be created, so readers of this list must check for
        // null as Close does.
        arrows.push_back(a);
    };
    arrow(n::kModule58UpperLeftArrow, n::kModule58ArrowLeftSprite, kArrowLeftX, kArrowUpperY);
    // The configuration sets the number of sockets: one cell is made for each entry of the level
    // array.
    const int32_t count = socketLevels ? int32_t(socketLevels->AsArray().size()) : 0;
    for (int32_t i = 0; i < count; ++i) {
        auto cell = UIFactory::AddChildComponent<Module58Cell>(socketPanel->gameObject(), 0, 0, 0);
        cell->transform()->SetLocalPosition(SocketPlace(i));
        cell->width = float(kSocketSize);
        cell->height = float(kSocketSize);
        // Must be set before the first data arrives: Refresh picks the lock text by it, and the
        // tap handlers use it to tell special sockets.
        cell->index = i;
        cell->gameObject()->SetName(n::kModule58SocketCellPrefix + std::to_string(i));
        cell->Build();
        socketCells.push_back(cell);
    }
    arrow(n::kModule58UpperRightArrow, n::kItemWindowMarkSprite, kArrowRightX, kArrowUpperY);
    // Behind the gem list, on the back layer as the window's background.
    lowerBackground = SizedSprite(gameObject(), n::kItemFeatureCellBackSprite, kLowerX, kLowerY, kLowerW, kLowerH, 1);
    lowerBackground->gameObject()->SetName("LowerBackground");
    arrow(n::kModule58ArrowLeftSprite, n::kModule58ArrowLeftSprite, kArrowLeftX, kArrowLowerY);
    gemGrid = std::make_unique<ui::ScrollGrid>(front, ui::ScrollGrid::HORIZONTAL, n::kModule58GemGridName, kGemClipX,
                                               kGemClipY, kGemClipW, kGemClipH);
    gemGrid->SetDepth(ui::WindowManager::NextDepth());
    // The same kGemsPerPage divides the gem count in RefreshGemList, so the grid and the page
    // label have to keep using one value.
    gemGrid->SetupCells<Module58Cell>(kGemCellH, kGemCellW, 1, kGemsPerPage, kGemGap, 0);
    gemGrid->SetLayout(kGemListX, kGemListY, kGemListZ);
    gemGrid->SetScrollBarVisible(false);
    arrow(n::kItemWindowMarkSprite, n::kItemWindowMarkSprite, kArrowRightX, kArrowLowerY);
    pageLabel = UIFactory::CreateLabel(front, "", 0, 0, 100, 30, 20);
    pageLabel->transform()->SetLocalPosition(Vector3(kPageLabelX, kPageLabelY, 0));
    pageLabel->SetDepth(3);
    pageLabel->SetPivot(4);
    pageLabel->transform()->SetLocalPosition(Vector3(kPageLabelX, kPageLabelY, 0));
    {
        auto go = engine::GameObject::Create(n::kItemFeatureShortcutBarName);
        go->transform()->SetParent(front->transform(), false);
        go->SetLayer(front->layer());
        shortcutBar = go->AddComponent<ui::WindowShortcutBar>();
        shortcutBar->SetTarget(n::kItemFeatureShortcutGroup, n::kModule58WindowName);
    }
    // Both labels share one click handler, which tells them apart by the name given here.
    auto tipLabelAt = [&](int32_t text, int32_t x, const char* name) {
        auto label = UIFactory::CreateLabelWithCollider(
            front, TextId(text), x, kTipsY, uikit::UIObjectEventHandler::Callback(this, &Module58Window::OnTipClick),
            100, 30, 20);
        label->gameObject()->SetName(name);
        return label;
    };
    helpLabel = tipLabelAt(kHelpText, kHelpX, n::kModule58HelpLabelName);
    tipLabel = tipLabelAt(kTipText, kTipX, n::kModule58TipLabelName);
    captionLabel = UIFactory::CreateLabelStyled(front, TextTable::GetText(n::kModule58TextCaption), kCaptionX,
                                                kCaptionY, 100, 30, 20);
    captionLabel->SetDepth(3);
    // Starts with the first worn item in part order. If parts 1 and 2 are empty and 3 is worn,
    // part 3 is shown; with nothing worn, the sockets get no entries until an item is tapped.
    for (int32_t part = 1; part <= 12; ++part)
        if (auto worn = ItemFeatureLinks().WornItem(part)) {
            FillSockets(worn, false);
            break;
        }
    // Called by name after the delay, which works because RegisterModule58 registers the method
    // under that name. Close cancels a call still waiting.
    Invoke(kRefreshGemList, kGemListDelay);
}

// All three conditions must hold, and meeting one exactly is enough. If a socket asks for upgrade
// 3, grade 2 and level 20, an item with 3, 2 and 19 leaves it locked.
bool Module58Window::Unlocked(const framework::GeneralItemData& item, int32_t i) const {
    const std::string at = std::to_string(i);
    if (ItemValues::UpgradeLevel(item) < ConfigPath::GetInt(socketLevels, at + n::kModule58SuffixUpgrade)) return false;
    if (item.quality < ConfigPath::GetInt(socketLevels, at + n::kModule58SuffixGrade)) return false;
    return item.level >= ConfigPath::GetInt(socketLevels, at + n::kModule58SuffixLevel);
}

// Gives the one number the lock text shows, although Unlocked tests three. The choice by index has
// to stay the same as in LockText, or the number would land in the wrong sentence.
int32_t Module58Window::Requirement(int32_t i) const {
    const char* suffix = i == kLevelSocket   ? n::kModule58SuffixLevel
                         : i == kGradeSocket ? n::kModule58SuffixGrade
                                             : n::kModule58SuffixUpgrade;
    return ConfigPath::GetInt(socketLevels, std::to_string(i) + suffix);
}

// Works in two modes. With check set, it changes neither currentItem nor the cells and returns
// true at the first unlocked socket without a gem. Otherwise it makes the item current, fills
// every cell and returns false. A null item changes nothing.
bool Module58Window::FillSockets(const std::shared_ptr<framework::GeneralItemData>& item, bool check) {
    if (!item) return false;
    const int32_t count = SocketCount();
    // Positions in extraListA and extraListB. They move on only when a gem is placed, so a locked
    // socket uses up no record: with sockets 0 and 2 open and 1 locked, two gems go to 0 and 2.
    size_t a = 0, b = 0;
    if (!check) currentItem = item;
    auto gemOf = [](const std::pair<int32_t, int32_t>& record) -> ItemFeatureItem {
        auto gem = GemItem(std::to_string(record.first));
        gem->State = record.second;
        return gem;
    };
    for (int32_t i = 0; i < count; ++i) {
        auto entry = std::make_shared<Module58Entry>();
        entry->kind = 1;
        entry->unlocked = Unlocked(*item, i);
        entry->requirement = Requirement(i);
        entry->dragParent = engine::Handle<engine::Transform>(contentRoot ? contentRoot->transform() : nullptr);
        if (entry->unlocked && a < item->extraListA.size()) {
            // An id of 0 places nothing and leaves the position where it is, so the first 0 acts
            // as the end of the list. The same holds for extraListB.
            if (item->extraListA[a].first != 0) {
                entry->item = gemOf(item->extraListA[a]);
                ++a;
            }
        }
        // In a special socket the gem from extraListB takes the place of whatever the first list
        // gave. Once that list is used up, or while the socket is locked, the socket ends empty.
        if (IsSpecial(i)) {
            if (b < item->extraListB.size() && entry->unlocked) {
                if (item->extraListB[b].first != 0) {
                    entry->item = gemOf(item->extraListB[b]);
                    ++b;
                }
            } else {
                entry->item = nullptr;
            }
        }
        if (check) {
            if (entry->unlocked && !entry->item) return true;
            continue;
        }
        socketCells[size_t(i)]->SetData(engine::Value(entry));
        // Has to follow SetData, because Refresh hides the special caption when the socket holds a
        // gem.
        socketCells[size_t(i)]->SetSpecial(IsSpecial(i));
    }
    return false;
}

// Reads the entries back from the cells, so it answers for what the window shows. Cells without an
// entry are skipped; with no free socket the answer is false.
bool Module58Window::FirstFreeSocketIsSpecial() const {
    for (size_t i = 0; i < socketCells.size(); ++i) {
        const auto* e = socketCells[i] ? socketCells[i]->GetData().TryAs<std::shared_ptr<Module58Entry>>() : nullptr;
        if (!e || !*e) continue;
        if ((*e)->unlocked && !(*e)->item) return IsSpecial(int32_t(i));
    }
    return false;
}

// Fetches the worn item anew instead of reusing currentItem, so the sockets show its present gems,
// and FillSockets makes it current. If no worn item has the id, the sockets stay as they are; the
// panel is refreshed either way.
void Module58Window::OnResult(int32_t value) {
    std::string text = std::to_string(value);
    // For this one reply value the current item's own id is searched for in place of the number.
    if (text == n::kModule58ReplyItemText && currentItem) text = currentItem->IdText;
    for (int32_t part = 1; part <= 12; ++part) {
        auto worn = ItemFeatureLinks().WornItem(part);
        // Compares ids, not places: if two worn items shared an id, the lower part would be taken.
        if (worn && worn->IdText == text) {
            FillSockets(worn, false);
            break;
        }
    }
    if (itemPanel) ItemFeatureLinks().RefreshPanel(itemPanel.get());
}

// Orders by the digit at position 8 descending, then the one at position 5 ascending, then State
// descending. With ids 100304002 and 100301002 the last digits are equal, so the second comes
// first because 1 is less than 4. Equal gems give false both ways, as the sort requires.
bool Module58Window::CompareGems(const framework::ItemData& a, const framework::ItemData& b) {
    const int32_t a8 = DigitAt(a.IdText, 8), b8 = DigitAt(b.IdText, 8);
    if (a8 != b8) return a8 > b8;
    const int32_t a5 = DigitAt(a.IdText, 5), b5 = DigitAt(b.IdText, 5);
    if (a5 != b5) return a5 < b5;
    return a.State > b.State;
}

// Rebuilds the list from the item catalog, after the opening delay and again on each
// ItemChangeKind1 notification, and returns to the first page.
void Module58Window::RefreshGemList() {
    if (!gemGrid) return;
    gemGrid->EnableDragArea(true);
    std::vector<ItemFeatureItem> gems;
    if (std::optional<ItemTable> all = ItemCatalog::Instance().SelectId(0))
        for (const auto& [key, item] : *all)
            if (std::dynamic_pointer_cast<framework::EquipmentData>(item) && StartsWithGemPrefix(item->IdText))
                gems.push_back(item);
    // Rounded up, so one gem more than a full page makes two pages, and no gems make 0. It must be
    // worked out before the list is moved into FillGemList, which also writes the label from it.
    gemPageCount = int32_t(std::ceil(double(gems.size()) / double(kGemsPerPage)));
    gemPage = 0;
    FillGemList(std::move(gems));
    // When the guide is at this window, its first step points at the add mark of socket 0, the
    // next at the first gem of the list, and then it ends.
    if (GuideSession::IsCurrent(n::kModule58WindowName) && !socketCells.empty() && socketCells[0] &&
        socketCells[0]->addMark) {
        if (currentItem) {
            // A handle is captured rather than this, because the window may be gone by the time
            // the step is done.
            engine::Handle<Module58Window> self(this);
            GuideSession::Start(
                socketCells[0]->addMark->gameObject(),
                [self] {
                    if (self) self->GuideToGemList();
                },
                1, 0.01f);
        } else {
            // Without a chosen item there is nothing to add a gem to, so the player gets a notice
            // and the guide stops.
            ui::NoticeManager::Instance().Show(TextId(kNoItemNotice));
            GuideSession::End();
        }
    }
}

void Module58Window::GuideToGemList() {
    // The guide may have ended between the two steps; starting another step would then bring it
    // back.
    if (!GuideSession::IsActive()) return;
    std::vector<Module58Cell*> cells = GemCells();
    if (cells.empty() || !cells.front()->icon) return;
    GuideSession::Start(
        cells.front()->icon->gameObject(), [] { GuideSession::End(); }, 1, 0.01f);
}

void Module58Window::FillGemList(std::vector<ItemFeatureItem> gems) {
    // Stable, so gems that compare as equal keep the order in which the catalog gave them and do
    // not change places between refreshes.
    std::stable_sort(gems.begin(), gems.end(),
                     [](const ItemFeatureItem& x, const ItemFeatureItem& y) { return CompareGems(*x, *y); });
    std::vector<engine::Value> entries;
    for (const ItemFeatureItem& gem : gems) {
        auto entry = std::make_shared<Module58Entry>();
        entry->kind = 2;
        // The shown item is looked up by id, which carries no amount or state of the owned gem, so
        // count, State and Index are copied over from the bag's item.
        entry->item = GemItem(gem->IdText);
        entry->item->count = gem->count;
        entry->item->State = gem->State;
        // The entry is the bag's gem: its cell writes the count it shows
        // back into the bag, into the gem's own slot.
        entry->item->Index = gem->Index;
        entry->dragParent = engine::Handle<engine::Transform>(contentRoot ? contentRoot->transform() : nullptr);
        entries.emplace_back(entry);
    }
    // The label comes after the reload and relies on gemPage and gemPageCount having been set by
    // RefreshGemList.
    if (gemGrid) gemGrid->Reload(std::move(entries));
    WritePageLabel();
}

// Pages count from 0 inside and from 1 on the label: gemPage 0 of 3 shows 1, the separator and 3.
void Module58Window::WritePageLabel() {
    if (pageLabel)
        pageLabel->SetText(std::to_string(gemPage + 1) + n::kModule58PageSeparator + std::to_string(gemPageCount));
}

// Collects the cells the grid holds at this moment, and none before the grid exists or after
// Close. The pointers are not owned, so use them at once and do not keep them.
std::vector<Module58Cell*> Module58Window::GemCells() const {
    std::vector<Module58Cell*> out;
    if (!gemGrid || !gemGrid->GetList()) return out;
    for (const auto& cell : gemGrid->GetList()->cells)
        if (auto* c = dynamic_cast<Module58Cell*>(cell.get())) out.push_back(c);
    return out;
}

void Module58Window::SetListTapEnabled(bool flag) {
    for (Module58Cell* cell : GemCells())
        if (cell->icon) cell->icon->tapEnabled = flag;
}

// ---------------------------------------------------------------- window: drops, pages, tips

void Module58Window::SendBody(const framework::NotificationDef<BodyTable>& note, BodyTable body) {
    body[n::kModule58ItemIdKey] = IdOf(currentItem);
    body[n::kModule58ItemAKey] = int32_t{currentItem->Container};
    body[n::kModule58ItemBKey] = int32_t{currentItem->Index};
    body[n::kModule58SpecialSocketKey] = int32_t{specialSocket};
    framework::Send(framework::AppFacade::Instance(), note, body);
}

// Finds the socket closest to the icon and tells whether it holds no gem. It also sets
// specialSocket for that socket, which the caller's SendBody then reads.
bool Module58Window::NearestSocketIsFree(const Module58GemIcon& icon) {
    bool result = false;
    float min = 99999;
    const Vector3 at = icon.transform()->localPosition();
    for (int32_t i = 0; i < SocketCount(); ++i) {
        const float d = (SocketPoint(i) - at).magnitude();
        // Only a strictly smaller distance replaces the best so far. With distances 200, 80 and
        // 130, sockets 0 and 1 each set the result and socket 2 is skipped, so the answer is that
        // of socket 1.
        if (d >= min) continue;
        min = d;
        const auto* e = socketCells[size_t(i)]->GetData().TryAs<std::shared_ptr<Module58Entry>>();
        // A locked socket without a gem counts as free: the server decides.
        const bool free = e && *e && !(*e)->item;
        result = free;
        specialSocket = free && IsSpecial(i) ? 1 : 0;
    }
    return result;
}

// Turns the end of a drag into a request. A list gem dropped at or above the drop line is inserted
// or replaces another, a socket gem dropped below it is removed, and any other drop only sends the
// icon home.
void Module58Window::OnIconDropped(const BodyTable& body) {
    Module58GemIcon* icon = nullptr;
    auto it = body.find(DraggableItemCell::kSourceKey);
    if (it != body.end())
        if (const auto* h = it->second.TryAs<engine::Handle<engine::Component>>())
            icon = dynamic_cast<Module58GemIcon*>(h->get());
    if (!icon) return;
    if (!currentItem) {
        ReturnIcon(icon);
        return;
    }
    // Read before ReturnIcon, which sets the icon's position back to zero.
    const float y = icon->transform()->localPosition().y;
    ui::ItemRef gem = icon->GetData();
    specialSocket = 0;
    if (y >= kDropLine && icon->kind == 2 && gem) {
        if (NearestSocketIsFree(*icon)) {
            SendBody(ItemDetailRequests::Module58Insert, {{n::kModule58OperationKey, int32_t{kModule58Insert}},
                                                          {n::kModule58OutGemIdKey, int32_t{0}},
                                                          {n::kModule58InGemIdKey, IdOf(gem)},
                                                          {n::kModule58InGemValueKey, int32_t{gem->State}}});
        } else {
            // The nearest socket is not free, so the search runs again to learn which gem has to
            // leave. Id, value and special flag are overwritten together at each closer socket, so
            // they always describe the same one.
            int32_t outId = 0, outValue = 0;
            float min = 99999;
            const Vector3 at = icon->transform()->localPosition();
            for (int32_t i = 0; i < SocketCount(); ++i) {
                const float d = (SocketPoint(i) - at).magnitude();
                if (d >= min) continue;
                min = d;
                // The gem that leaves is the nearest socket's (none when it is empty).
                const auto* e = socketCells[size_t(i)]->GetData().TryAs<std::shared_ptr<Module58Entry>>();
                const bool filled = e && *e && (*e)->item;
                outId = filled ? IdOf((*e)->item) : 0;
                outValue = filled ? (*e)->item->State : 0;
                specialSocket = filled && IsSpecial(i) ? 1 : 0;
            }
            SendBody(Module58Note::Replace, {{n::kModule58OperationKey, int32_t{kModule58Replace}},
                                             {n::kModule58OutGemIdKey, outId},
                                             {n::kModule58OutGemValueKey, outValue},
                                             {n::kModule58InGemIdKey, IdOf(gem)},
                                             {n::kModule58InGemValueKey, int32_t{gem->State}}});
        }
    } else if (y < kDropLine && icon->kind == 1 && gem) {
        // The removed gem's socket is known only by its missing icon. If one of the last three
        // cells lacks it, the request is marked special: of 12 sockets these are 9, 10 and 11, and
        // max keeps the start at 0 when there are fewer than three.
        for (int32_t k = std::max(0, SocketCount() - 3); k < SocketCount(); ++k)
            if (socketCells[size_t(k)]->IconAway()) {
                specialSocket = 1;
                break;
            }
        SendBody(ItemDetailRequests::Module58Remove, {{n::kModule58OperationKey, int32_t{kModule58Remove}},
                                                      {n::kModule58OutGemIdKey, IdOf(gem)},
                                                      {n::kModule58OutGemValueKey, int32_t{gem->State}},
                                                      {n::kModule58InGemIdKey, int32_t{0}}});
    }
    // The icon goes back whatever was sent, and only now, since the check above needs it out of
    // its cell. A change becomes visible when the reply fills the sockets.
    ReturnIcon(icon);
}

// Puts the icon into the first cell of its own kind that has lost one. This finds the right cell
// as long as a single icon is away at a time.
void Module58Window::ReturnIcon(Module58GemIcon* icon) {
    if (!icon) return;
    std::vector<Module58Cell*> cells;
    if (icon->kind == 1) {
        for (const auto& c : socketCells)
            if (c) cells.push_back(c.get());
    } else {
        cells = GemCells();
    }
    for (Module58Cell* cell : cells) {
        if (!cell->IconAway()) continue;
        icon->transform()->SetParent(cell->transform(), false);
        icon->SetPosition(0, 0, 0);
        // The icon's own panel is removed and its elements are told of the new parent, so that
        // they are drawn with the cell's panel again.
        if (auto panel = icon->gameObject()->GetComponent<uikit::UIRenderPanel>()) engine::Object::Destroy(panel.get());
        for (const auto& element : icon->gameObject()->GetComponentsInChildren<uikit::UIElement>())
            element->ParentHasChanged();
        return;
    }
}

// Moves one page by the clicked arrow's name. At either end the number stays the same, and
// ShowPage just springs to the place already shown.
void Module58Window::OnArrowClick(engine::GameObject* clicked) {
    if (!clicked) return;
    const std::string& name = clicked->name();
    if (name == n::kModule58ArrowLeftSprite) {
        if (gemPage - 1 >= 0) --gemPage;
        ShowPage(false);
    } else if (name == n::kItemWindowMarkSprite) {
        if (gemPage < gemPageCount - 1) ++gemPage;
        ShowPage(false);
    } else if (name == n::kModule58UpperLeftArrow) {
        if (socketPage - 1 >= 0) --socketPage;
        ShowPage(true);
    } else if (name == n::kModule58UpperRightArrow) {
        // Allows socket pages 0 and 1 only.
        if (socketPage <= 0) ++socketPage;
        ShowPage(true);
    }
}

// Slides a panel left by one step for each page, so page 0 is at x 0. The socket branch returns
// early because the page label counts gem pages only.
void Module58Window::ShowPage(bool sockets) {
    if (sockets) {
        if (socketPanel)
            uikit::UIPanelSpring::Begin(socketPanel->gameObject(),
                                        Vector3(-kSocketPageOffset * float(socketPage), 0, 0), kSpringStrength);
        return;
    }
    if (gemGrid && gemGrid->PanelObject())
        uikit::UIPanelSpring::Begin(gemGrid->PanelObject(), Vector3(-kGemPageStep * float(gemPage), 0, 0),
                                    kSpringStrength);
    WritePageLabel();
}

void Module58Window::OnTipClick(engine::GameObject* clicked) {
    if (clicked && clicked->name() == n::kModule58HelpLabelName) {
        // The help text comes from the socket configuration; without one, the popup opens with an
        // empty text.
        ui::PositionedPopup::Instance()->Show(ConfigPath::GetString(socketConfig, n::kItemFeatureHelpKey).value_or(""),
                                              TextId(kHelpTitle), 360, 280, 20, 0, 0, true);
        return;
    }
    // Any other label shows the description of one fixed item, or an empty text if that item is
    // not known.
    auto tip = ui::ItemUtil::GetItemDataFor(n::kModule58TipItem);
    ui::PositionedPopup::Instance()->Show(tip ? tip->description : "", "", 185, 150, 22, 20, -40, true);
}

// Takes the window apart in an order that matters: the mediator goes first, so that no
// notification reaches the cells, arrows and grid while they are being released.
void Module58Window::Close() {
    framework::AppFacade::Instance().RemoveMediator(Module58Mediator::NAME);
    if (itemPanel) ItemFeatureLinks().ClosePanel(itemPanel.get());
    itemPanel = {};
    for (auto& cell : socketCells)
        if (cell) cell->Release();
    socketCells.clear();
    for (auto& a : arrows)
        if (a) a->DestroyCell();
    arrows.clear();
    if (gemGrid) gemGrid->Destroy();
    gemGrid.reset();
    // A refresh still waiting from Build would otherwise run on a closed window.
    CancelInvoke(kRefreshGemList);
    // Static, so it outlives the window: left set, it would turn the first tap in the next window
    // into an insert.
    addPending = false;
    if (Instance.get() == this) Instance = {};
    WindowBase::Close();
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kItemFeatureAtlas, n::kItemFeatureAtlasFolder));
}

// ---------------------------------------------------------------- mediator

Module58Mediator::Module58Mediator(Module58Window* window) : WindowMediator(NAME, window) {}

// Has to name every notification that HandleNotification tests for; one left out here would never
// be delivered.
std::vector<std::string> Module58Mediator::ListNotificationInterests() {
    return {Module58Note::Result.Name(), DraggableItemCell::DropNote.Name(), ui::ItemIconCell::ItemTapped.Name(),
            Module58Note::ListTapEnable.Name(), item_names::ItemChangeKind1.Name()};
}

void Module58Mediator::HandleNotification(framework::INotification& notification) {
    Module58Window* window = Window();
    // A notification that arrives when the window is gone is dropped.
    if (!window) return;
    if (Module58Note::Result.Matches(notification)) {
        if (const int32_t* value = framework::BodyOf(Module58Note::Result, notification)) window->OnResult(*value);
    } else if (DraggableItemCell::DropNote.Matches(notification)) {
        if (const BodyTable* body = framework::BodyOf(DraggableItemCell::DropNote, notification))
            window->OnIconDropped(*body);
    } else if (ui::ItemIconCell::ItemTapped.Matches(notification)) {
        const ItemFeatureItem* item = framework::BodyOf(ui::ItemIconCell::ItemTapped, notification);
        // Only an item of type GeneralItemData becomes the one whose sockets are shown; a tap on
        // anything else, or one without an item, leaves the window as it is.
        if (auto general = item ? std::dynamic_pointer_cast<framework::GeneralItemData>(*item) : nullptr)
            window->FillSockets(general, false);
    } else if (Module58Note::ListTapEnable.Matches(notification)) {
        if (const bool* flag = framework::BodyOf(Module58Note::ListTapEnable, notification))
            window->SetListTapEnabled(*flag);
    } else if (item_names::ItemChangeKind1.Matches(notification)) {
        window->RefreshGemList();
    }
}

// ---------------------------------------------------------------- registration

void RegisterModule58() {
    // Ties the command to the three request notifications. Execute tests for the same three, so a
    // new request has to be added in both places.
    framework::AppFacade::SetCommandEntry<Module58Command>(
        framework::CommandSlot::Module58Command,
        {ItemDetailRequests::Module58Insert.Name(), Module58Note::Replace.Name(),
         ItemDetailRequests::Module58Remove.Name()});
    framework::AppFacade::SetProxyEntry<Module58Proxy>(framework::ProxySlot::Module58Proxy);
    framework::WindowNames::Provide(n::kModule58WindowName, "Module58");
    // Registering the method under kRefreshGemList is what lets Build's delayed Invoke find it by
    // name.
    engine::Class<Module58Window>(n::kModule58WindowName)
        .Base<ui::WindowBase>()
        .Method(kRefreshGemList, &Module58Window::RefreshGemList);
    engine::Class<Module58GemIcon>("Module58GemIcon").Base<DraggableItemCell>();
    engine::Class<Module58Cell>("Module58Cell").Base<ui::ListCell>();
}

}  // namespace features
