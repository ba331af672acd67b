/*
 * Draws a choice of options from a JSON table, sends the picked index on as a notification, and
 * turns four server replies into a log line or notifications. Both windows read the options
 * through Module23Config, which caches the table and holds the picked index as static state. A
 * toggle reports through its row to Select, which stores the index; the confirm button checks that
 * a toggle is on, asks in a dialog unless the Module42 flag is set, and Submit then sends the
 * index and closes the window. The remaining count comes back through the mediator, registered
 * from OnBuilt until Close.
 */
#include "features/module23/Module23.h"

#include <stdexcept>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/messages/MainConnection.h"
#include "features/module23/Module23Names.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "features/windows/MemberDialog.h"
#include "features/windows/WindowRequests.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1004.h"
#include "net/messages/Msg1005.h"
#include "net/messages/Msg1006.h"
#include "net/messages/Msg1007.h"
#include "net/messages/Msg1008.h"
#include "net/messages/Msg1009.h"
#include "ui/UIFactory.h"
#include "ui/notice/NoticeManager.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using framework::AppFacade;
using framework::TextTable;
using ui::ConfigPath;
using ui::UIFactory;

std::string Id(int32_t id) { return TextTable::GetTextById(id); }
std::string Fmt(const std::string& pattern, const std::vector<std::string>& args) {
    return framework::FormatIndexedSafe(pattern, args);
}
std::string D(int64_t v) { return std::to_string(v); }
// The kind's number is appended to the key prefix: kind 2 reads the text "module23.kind2".
std::string KindName(int32_t kind) { return TextTable::GetText(n::kModule23KindNamePrefix + D(kind)); }

// An installed notice service takes the text; without one it goes to the NoticeManager.
void Notice(const std::string& text) {
    if (auto* notices = engine::Service<framework::INoticeService>::Find())
        notices->Show(text);
    else
        ui::NoticeManager::Instance().Show(text);
}

// A value below 100 names a kind, any other an item.
std::string ContentName(int32_t value) {
    // Negative values count as kinds too: 99 looks up "module23.kind99", while 100 is already
    // looked up as an item.
    if (value < 100) return KindName(value);
    auto item = ui::ItemUtil::GetItemDataFor(D(value));
    // An item that isn't found shows as its bare number, so the sentence around it still has
    // something to print.
    return item ? item->itemName : D(value);
}

// A picture of the module's atlas.
std::string AtlasPath(const std::string& sprite) {
    return framework::AssetPaths::BundlePathMapped(n::kModule23UiFolder, sprite, n::kModule23AtlasKind);
}

// Folder and kind must stay the same as in AtlasPath, or the bundle released is not the one the
// sprites came from.
void ReleaseAtlas() {
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule23UiFolder, n::kModule23AtlasKind));
}

}  // namespace

// ---------------------------------------------------------------- proxy

Module23Proxy::Module23Proxy() : framework::Proxy(std::string(NAME)) {
    // The connection is fetched once and kept for SendOn. The query in Module23Command doesn't use
    // it but looks up the main connection at the time of sending.
    connection_ = MainConnectionAtStart("Module23Proxy");
    // Nothing but the handler is passed, so its parameter type decides which reply it gets.
    // Changing a handler's signature changes what it listens to.
    framework::OnReply(this, &Module23Proxy::OnOutcome);
    framework::OnReply(this, &Module23Proxy::OnList);
    framework::OnReply(this, &Module23Proxy::OnSubmitDone);
    framework::OnReply(this, &Module23Proxy::OnDetail);
}

void Module23Proxy::SendOn(net::MessageBase& message) { SendOnMainConnection(connection_, message); }

void Module23Proxy::OnOutcome(const net::Msg1009& m) {
    // Outcome 1 picks the first text, every other value the second. The outcome goes no further
    // than the log.
    engine::Debug::Log(m.outcome == 1 ? n::kModule23LogTextOk : n::kModule23LogTextOther);
}

// The records go on as the decoded message; the listeners keep a copy made
// from its bytes.
namespace {
// The handlers get a const reference, while the notifications carry a shared_ptr that a listener
// can hold after the handler has returned. Going through bytes means that a field the serializer
// leaves out doesn't reach the copy.
template <class M>
std::shared_ptr<M> Copy(const M& m) {
    M& source = const_cast<M&>(m);
    auto bytes = framework::MessageEncoder::Serialize(source);
    return std::shared_ptr<M>(framework::MessageHub::Deserialize<M>(bytes));
}
}  // namespace

void Module23Proxy::OnList(const net::Msg1004& m) {
    framework::Send(AppFacade::Instance(), Module23Note::ListUpdated, Copy(m));
}
void Module23Proxy::OnSubmitDone(const net::Msg1008& m) {
    framework::Send(AppFacade::Instance(), Module23Note::SubmitDone, Copy(m));
}
void Module23Proxy::OnDetail(const net::Msg1005& m) {
    framework::Send(AppFacade::Instance(), Module23Note::DetailUpdated, Copy(m));
}

// ---------------------------------------------------------------- command

void Module23Command::Execute(framework::INotification& notification) {
    // The proxy is looked up on the first notification and kept. A missing one throws before the
    // kind of request is examined, so even the query, which doesn't send through the proxy, needs
    // it registered.
    if (!proxy) proxy = framework::RetrieveProxy<Module23Proxy>();
    if (!proxy) throw std::logic_error("Module23: no proxy is registered");
    if (Module23Note::Submit.Matches(notification)) {
        // Two things can be absent here: the body, and the message inside its shared_ptr. In
        // either case nothing is sent.
        if (const auto* m = framework::TryBodyOf(Module23Note::Submit, notification); m && *m) proxy->SendOn(**m);
    } else if (const int64_t* id = framework::TryBodyOf(Module23Note::Select, notification)) {
        // The select notification carries just an id, so the message is built here; the submit
        // branch above gets its message ready made.
        net::Msg1006 m;
        m.optionId = *id;
        proxy->SendOn(m);
    } else if (Module23Note::Query.Matches(notification)) {
        // The query is a bare command number without a message body. It is dropped when there is
        // no main connection.
        if (auto connection = MainConnectionIfAny())
            connection->Send(framework::CommandRequest(n::kModule23QueryCommand));
    }
}

// ---------------------------------------------------------------- config

std::shared_ptr<const framework::JsonValue> Module23Config::GetTable() {
    // Only a table that is a JSON object is cached. After a failed lookup table_ stays empty, so
    // the next call tries again.
    if (!table_) {
        auto t = framework::ConfigTables::Instance().Get(n::kModule23ConfigTable);
        if (t && t->IsObject()) table_ = t;
    }
    return table_;
}

// The pointer leads into the table that table_ keeps alive, so it outlives the local t but must
// not be used after ResetForTests.
const framework::JsonValue* Module23Config::Options() {
    auto t = GetTable();
    const framework::JsonValue* node = t ? t->Find(n::kModule23ConfigNode) : nullptr;
    return node && node->IsObject() ? node : nullptr;
}

// A missing node counts no options.
size_t Module23Config::OptionCount() {
    // The windows count from 0 up to this size and use each number as a key, so the keys must run
    // "0", "1", "2" without gaps. With "0", "1" and "3" the size is 3, and the windows would read
    // "2" and never "3".
    const framework::JsonValue* node = Options();
    return node ? node->AsObject().size() : 0;
}

void Module23Config::ResetForTests() {
    table_.reset();
    SelectedIndex = 0;
}

IModule23Hooks& IModule23Hooks::Get() {
    // Without an installed service the base class answers, its flag is false and the confirm
    // dialog is shown. The service is looked up on each call, so one installed later takes effect.
    static IModule23Hooks fallback;
    IModule23Hooks* installed = engine::Service<IModule23Hooks>::Find();
    return installed ? *installed : fallback;
}

// ---------------------------------------------------------------- row

void Module23ChoiceRow::Build() {
    // The background lies at depth 5 and everything on it at 6. Texts and icon are placeholders
    // until SetOption, which uses the handles made here and so must come after Build.
    engine::GameObject* go = gameObject();
    background = UIFactory::CreateButton(go, n::kModule23PanelSprite, 0, 0);
    background->SetDimensions(287, 363);
    background->SetDepth(5);
    icon = UIFactory::CreateSprite(go, AtlasPath(n::kModule23IconSprite0), 3, 49, 0, 1, 1);
    icon->SetDepth(6);
    nameLabel = UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
    nameLabel->SetPivot(4);
    nameLabel->transform()->SetLocalPosition(engine::Vector3(0, -74, 0));
    nameLabel->SetDepth(6);
    amountLabel = UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
    amountLabel->SetPivot(4);
    amountLabel->transform()->SetLocalPosition(engine::Vector3(0, -105, 0));
    amountLabel->SetDepth(6);
    toggle = UIFactory::CreateGroupedToggle(go, "", -80, -138);
    toggle->stateHandler = engine::Callback<void(bool)>(this, &Module23ChoiceRow::OnToggled);
    toggle->SetDepth(6);
    // BuildRows sets the callback only after Build, so this call finds it empty and reports no
    // choice.
    OnToggled(true);
}

void Module23ChoiceRow::SetOption(const Module23Option& o) {
    option = o;
    // Index 1 and 2 have their own colours; 0 and anything from 3 up share kModule23Color0. The
    // colour code opens the text and kModule23ColorEnd closes it.
    const char* colour = o.index == 1 ? n::kModule23Color1 : o.index == 2 ? n::kModule23Color2 : n::kModule23Color0;
    nameLabel->SetText(colour + o.name + n::kModule23ColorEnd);
    amountLabel->SetText(colour + Id(107307) + D(o.amount) + n::kModule23ColorEnd);
    const char* icons[3] = {n::kModule23IconSprite0, n::kModule23IconSprite1, n::kModule23IconSprite2};
    // There are three icons, so an option with index 3 or more keeps the icon from Build, which is
    // that of option 0.
    if (o.index >= 0 && o.index < 3) icon->SetSpriteName(AtlasPath(icons[o.index]));
    // A cost of 0 has a text of its own. Otherwise a cost of 50 with kind 1 fills the pattern with
    // "50" and the text of "module23.kind1"; costKind is always taken as a kind, never as an item.
    toggle->SetText(o.cost == 0 ? Id(107308) : Fmt(Id(107309), {D(o.cost), KindName(o.costKind)}));
}

void Module23ChoiceRow::OnToggled(bool on) {
    // Switching off is not reported. Select switches the other rows off, and those changes must
    // not count as choices.
    if (callback && on) callback.Invoke(option.index, true);
}

// Leaves the icon and label handles empty, so SetOption can't be used again before another Build.
void Module23ChoiceRow::Clear() {
    background = {};
    if (icon) icon->DestroySprite();
    icon = {};
    if (nameLabel) nameLabel->SetText("");
    if (amountLabel) amountLabel->SetText("");
    nameLabel = {};
    amountLabel = {};
}

// ---------------------------------------------------------------- mediator

Module23Mediator::Module23Mediator(Module23ChoiceWindow* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module23Mediator::ListNotificationInterests() { return {Module24Shared::CountUpdated.Name()}; }

void Module23Mediator::HandleNotification(framework::INotification& notification) {
    // The interest list names only this notification; the check keeps the body from being read as
    // a count if the list grows.
    if (!Module24Shared::CountUpdated.Matches(notification)) return;
    const int32_t* count = framework::BodyOf(Module24Shared::CountUpdated, notification);
    if (!count) throw std::invalid_argument("Module23: the count is no int32");
    // A count that arrives when there is no window is dropped.
    if (auto* window = Window()) window->SetCount(*count);
}

// ---------------------------------------------------------------- choice window

void Module23ChoiceWindow::OnBuilt() {
    // The mediator is registered and the labels are built before the count is requested, so an
    // answer that comes during the Send already finds both.
    mediator = std::make_shared<Module23Mediator>(this);
    AppFacade::Instance().RegisterMediator(mediator);
    Init(974, 535);
    gameObject()->SetName(n::kModule23ChoiceWindowName);
    Build();
    framework::Send(AppFacade::Instance(), Module24Shared::RequestCount);
}

void Module23ChoiceWindow::Build() {
    engine::GameObject* content = contentRoot ? contentRoot.get() : gameObject();
    auto header = UIFactory::CreateButton(content, n::kModule23HeaderBarSprite, 505, -59);
    header->SetDimensions(317, 33);
    titleLabel2 = UIFactory::CreateLabel(content, Id(102422), 0, 0, 100, 30, 20);
    titleLabel2->SetPivot(4);
    titleLabel2->transform()->SetLocalPosition(engine::Vector3(501, -60, 0));
    titleLabel2->SetFontSize(24);
    titleLabel2->SetDepth(1);
    // BuildRows hangs the rows under rowRoot, so it has to exist first.
    rowRoot = UIFactory::AddChildAt(content, 497, -290, 0);
    BuildRows();
    infoLabel = UIFactory::CreateLabelB(content, Fmt(Id(107300), {"0"}), 354, -456, 100, 30, 20);
    infoLabel->SetDepth(2);
    infoLabel->SetDimensions(300, 26);
    confirmButton = UIFactory::CreateWidget(content, Id(102410), 891, -487, 125, 60, 24);
    // OnButtonClick serves both buttons and tells them apart by object name, so the name set here
    // must be the one in its map.
    confirmButton->gameObject()->SetName(n::kModule23ConfirmButton);
    confirmButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module23ChoiceWindow::OnButtonClick);
    confirmButton->SetDepth(2);
    // The 3 is shown only until the mediator delivers the real count to SetCount.
    countLabel = UIFactory::CreateLabelB(content, Fmt(Id(102413), {"3"}), 640, -497, 100, 30, 20);
    countLabel->SetDepth(2);
    countLabel->SetDimensions(200, 26);
    infoButton = UIFactory::CreateWidget(content, Id(107306), 103, -487, 125, 60, 24);
    infoButton->gameObject()->SetName(n::kModule23InfoButton);
    infoButton->SetDepth(2);
    infoButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module23ChoiceWindow::OnButtonClick);
    // Comes last because Select walks the finished rows. It also resets SelectedIndex, which is
    // static and would otherwise keep the pick of an earlier window.
    Select(0, true);
}

void Module23ChoiceWindow::BuildRows() {
    const framework::JsonValue* node = Module23Config::Options();
    // Without the option node the count is 0, so the loop never reads from a null node.
    const size_t count = Module23Config::OptionCount();
    for (size_t i = 0; i < count; ++i) {
        // Rows stand 312 apart: indexes 0, 1 and 2 land at x = -312, 0 and 312, and a fourth would
        // go to 624.
        auto row = UIFactory::AddChildComponent<Module23ChoiceRow>(rowRoot.get(), -312.0f + 312.0f * float(i), 25, 0);
        row->Build();
        row->gameObject()->SetName(n::kModule23RowNamePrefix + D(int64_t(i)));
        const std::string k = D(int64_t(i));
        Module23Option o;
        // The path joins index and suffix, "1.name" for the second option. A missing name becomes
        // an empty text.
        o.name = ConfigPath::GetString(node, k + n::kModule23NameSuffix).value_or("");
        o.index = int32_t(i);
        o.amount = ConfigPath::GetInt(node, k + n::kModule23AmountSuffix);
        o.cost = ConfigPath::GetInt(node, k + n::kModule23CostSuffix);
        o.costKind = ConfigPath::GetInt(node, k + n::kModule23CostKindSuffix);
        row->SetOption(o);
        row->callback = framework::GameCallbackC<int32_t>(this, &Module23ChoiceWindow::Select);
        rows.push_back(row);
    }
}

void Module23ChoiceWindow::Select(int32_t index, bool on) {
    Module23Config::SelectedIndex = index;
    // With on true the picked row goes on and the others off. For Select(1, true), row 1 gives
    // (false != true), which is on, and row 0 gives (true != true), which is off. With on false
    // the result is reversed.
    for (auto& row : rows)
        if (row && row->toggle) row->toggle->SetState((row->option.index != index) != on);
}

void Module23ChoiceWindow::SetCount(int32_t n) {
    // The mediator is registered before Build makes the label, so a count may come too early to be
    // shown.
    if (!countLabel) return;
    // Zero and negative counts show a text of their own without a number.
    countLabel->SetText(n < 1 ? Fmt(Id(107310), {}) : Fmt(Id(102413), {D(n)}));
}

void Module23ChoiceWindow::OnButtonClick(engine::GameObject* clicked) {
    if (!clicked) return;
    static const std::unordered_map<std::string, int32_t> cases = {{n::kModule23ConfirmButton, 0},
                                                                   {n::kModule23InfoButton, 1}};
    auto it = cases.find(clicked->name());
    if (it == cases.end()) return;
    if (it->second == 1) {
        SendWindowRequest(n::kModule23InfoWindowName, 0, 0);
        return;
    }
    // SelectedIndex always holds some number, so it can't tell whether anything is picked; the
    // toggles are asked instead. With an empty option table there are no rows, and confirming ends
    // at the notice.
    bool anyOn = false;
    for (auto& row : rows)
        if (row && row->toggle && row->toggle->GetState()) anyOn = true;
    if (!anyOn) {
        Notice(Id(102421));
        return;
    }
    if (IModule23Hooks::Get().Module42Flag()) {
        Submit();
        return;
    }
    // Submit is handed to the dialog as its callback, so nothing has been sent when this call
    // returns.
    ui::ConfirmDialog::Instance()->Show(TextTable::GetText(n::kModule23ConfirmTextKey),
                                        Dialog(this, &Module23ChoiceWindow::Submit), "", {}, 0, false, 24, 400, 250);
}

void Module23ChoiceWindow::Submit() {
    // Only the index into the option table goes out, not the option's name or cost.
    framework::Send(AppFacade::Instance(), Module24Shared::Choose, Module23Config::SelectedIndex);
    Close();
}

void Module23ChoiceWindow::Close() {
    WindowBase::Close();
    // The rows give up their icons before ReleaseAtlas lets go of the bundle those sprites come
    // from.
    for (auto& row : rows)
        if (row) row->Clear();
    rows.clear();
    AppFacade::Instance().RemoveMediator(Module23Mediator::NAME);
    ReleaseAtlas();
}

// ---------------------------------------------------------------- info window

Module23InfoWindow::Module23InfoWindow()
    : prefixes{TextTable::GetText(n::kModule23InfoPrefix0), TextTable::GetText(n::kModule23InfoPrefix1),
               TextTable::GetText(n::kModule23InfoPrefix2)} {}

void Module23InfoWindow::OnBuilt() {
    Init(461, 300);
    Build();
}

void Module23InfoWindow::Build() {
    engine::GameObject* content = contentRoot ? contentRoot.get() : gameObject();
    auto header = UIFactory::CreateButton(gameObject(), n::kModule23HeaderBarSprite, 231, -37);
    header->SetDimensions(442, 33);
    header->SetDepth(1);
    UIFactory::CreateLabelB(gameObject(), Id(107301), 204, -28, 200, 30, 20)->SetDepth(2);
    root = UIFactory::AddChildAt(content, 0, 0, 0);
    auto panel = UIFactory::CreateButton(root.get(), n::kModule23PanelSprite, 230, -96);
    panel->SetDimensions(441, 180);
    panel->SetDepth(2);
    const framework::JsonValue* node = Module23Config::Options();
    const size_t count = Module23Config::OptionCount();
    for (size_t i = 0; i < count; ++i) {
        const std::string k = D(int64_t(i));
        // Each option moves everything down by 53: the icons of the first three stand at y = -45,
        // -98 and -151, their texts 10 lower.
        const float y = -53.0f * float(i);
        // Lines go between options only, so three options get two, at y = -70 and -123.
        if (i + 1 < count) {
            auto line = UIFactory::CreateButton(root.get(), n::kModule23SeparatorSprite, 230, y - 70);
            line->SetDimensions(423, 3);
            line->SetDepth(3);
            ++separators;
        }
        // The sprite is named by the bare index, "0", "1" and so on, unlike the icons of the
        // choice rows.
        auto icon = UIFactory::CreateSprite(root.get(), AtlasPath(k), 50, y - 45, 0, 50, 52);
        icon->SetDepth(3);
        icons.push_back(icon);
        const framework::JsonValue* r = ConfigPath::GetNode(node, k + n::kModule23InfoRowSuffix);
        // Builds one sentence from the name and two contents, each followed by its own text. A
        // kindA of 2 gives the text of "module23.kind2"; a kindB of 1200 gives that item's name,
        // or "1200" if there is no such item.
        const std::string text = ConfigPath::GetString(node, k + n::kModule23NameSuffix).value_or("") +
                                 n::kModule23InfoSeparator + ContentName(ConfigPath::GetInt(r, n::kModule23InfoKindA)) +
                                 ConfigPath::GetString(r, n::kModule23InfoTextA).value_or("") + n::kModule23InfoJoin +
                                 ContentName(ConfigPath::GetInt(r, n::kModule23InfoKindB)) +
                                 ConfigPath::GetString(r, n::kModule23InfoTextB).value_or("") + n::kModule23InfoEnd;
        // Three prefixes: a fourth option and on show none.
        const std::string prefix = i < prefixes.size() ? prefixes[i] : "";
        auto label = UIFactory::CreateLabel(root.get(), prefix + text, 76, int(y - 55), 100, 30, 20);
        label->SetDepth(3);
        label->gameObject()->SetName(n::kModule23InfoLabelPrefix + k);
        lines.push_back(label);
    }
    // The footer's place is fixed and doesn't move with the number of options.
    auto footer = UIFactory::CreateLabelC(content, Id(107302), 25, -218, 100, 30, 20);
    footer->SetSpacingY(8);
    footer->SetDepth(3);
}

void Module23InfoWindow::Close() {
    WindowBase::Close();
    ReleaseAtlas();
}

// ---------------------------------------------------------------- registration

void RegisterModule23() {
    // The command has no start-up slot: Module24 serves the window. So the
    // three requests stay unsent (the list pick Msg1006, the submission
    // Msg1007 and the list query): no window of the client offers them, and
    // the list, detail and submission replies are posted for no listener.
    framework::AppFacade::SetProxyEntry<Module23Proxy>(framework::ProxySlot::Module23Proxy);
    // SendWindowRequest asks for the info window by the same constant that is provided here and
    // given to its class below, so the three uses must agree.
    framework::WindowNames::Provide(n::kModule23ChoiceWindowName, "Module23");
    framework::WindowNames::Provide(n::kModule23InfoWindowName, "Module23");
    engine::Class<Module23ChoiceWindow>(n::kModule23ChoiceWindowName).Base<ui::WindowBase>();
    engine::Class<Module23InfoWindow>(n::kModule23InfoWindowName).Base<ui::WindowBase>();
}

}  // namespace features
