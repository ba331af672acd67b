/*
 * Runs a window of ten tiles that are rolled, rerolled and collected into two counters, and a
 * dialog that turns points of the first counter into units. A click sends a request note, the
 * command hands it to the proxy, and the proxy writes it to the game connection. Replies come back
 * through the proxy as decoded messages inside update notes, and the mediator passes them to the
 * window. Counters, costs and used draws change only with these replies; a click by itself just
 * starts effects and panel changes. RegisterModule35 has to run before the window is used.
 */
#include "features/module35/Module35.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/io/AssetBundle.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/messages/MainConnection.h"
#include "features/module35/Module35Names.h"
#include "features/names/FeatureNames.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0689.h"
#include "net/messages/Msg0690.h"
#include "net/messages/Msg0691.h"
#include "net/messages/Msg0692.h"
#include "net/messages/Msg0693.h"
#include "net/messages/Msg0694.h"
#include "net/messages/Msg0695.h"
#include "tween/TweenEngine.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/notice/NoticeManager.h"
#include "ui/popup/PositionedPopup.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/NumberEntry.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::AppFacade;
using framework::TextTable;
using ui::UIFactory;

// A picture of the module's art at its own size.
engine::Handle<ui::GameSprite> ArtSprite(engine::GameObject* parent, const char* asset, float x, float y,
                                         std::optional<int> depth) {
    auto s = UIFactory::CreateSprite(
        parent, framework::AssetPaths::BundlePathMapped(n::kModule35ArtBundle, asset, n::kModule35ArtFolder), x, y, 0,
        1, 1);
    // Without a depth the sprite keeps the one the factory gave it, as the middle decoration does.
    if (depth) s->SetDepth(*depth);
    return s;
}

std::string Dec(int64_t v) { return std::to_string(v); }
std::string Text(int32_t id) { return TextTable::GetTextById(id); }

// The number a label's text holds; none when the text is no number.
std::optional<int32_t> NumberIn(const uikit::UILabel* label) {
    // The whole text has to be a number: "120" gives 120, while an empty text, "12 x" or a value
    // beyond int32_t gives none. Parsing stops at the first character that does not fit, so end is
    // compared with the end of the text.
    if (!label) return std::nullopt;
    const std::string& t = label->GetText();
    int32_t v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || end != t.data() + t.size() || t.empty()) return std::nullopt;
    return v;
}

// Points into the local player's data and is null while there is no player, so the callers fetch
// it anew each time instead of keeping it.
const framework::OwnBalances* Balances() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? &own->OwnBalances : nullptr;
}
// Kind 0 counts two balances together: 30 in value3 and 20 in value4 make 50. Without a player the
// result is 0, so a cost above 0 is not covered.
int32_t WalletKind0() {
    const auto* w = Balances();
    return w ? w->value3 + w->value4 : 0;
}
// Kind 1 has a single balance behind it. OnButton compares it with the cost of the roll and the
// reroll that send kind 1.
int32_t WalletKind1() {
    const auto* w = Balances();
    return w ? w->value1 : 0;
}

engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, const std::string& text, float x, float y,
                                     const char* name) {
    // The label is created at 0, 0 and then placed through its transform, so its local position is
    // exactly x, y.
    auto l = UIFactory::CreateLabel(parent, text, 0, 0, 100, 30, 20);
    l->transform()->SetLocalPosition(Vector3(x, y, 0));
    l->SetEffectStyle(0);
    l->gameObject()->SetName(name);
    return l;
}

// A box collider over the label and a click relay to the handler.
void MakeLink(uikit::UILabel* label, uikit::UIObjectEventHandler::Callback handler) {
    // The box is measured from the label as it is now, so the text has to be set first; a text set
    // later would keep the old click area. The centre lies half the width to the right of the
    // label's origin: a width of 80 gives a box from 0 to 80.
    auto* go = label->gameObject();
    auto box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(Vector3(float(label->GetWidth()), float(label->GetHeight()), 0));
    box->SetCenter(Vector3(float(label->GetWidth()) / 2, 0, 0));
    uikit::UIEventRelay::Get(go)->onClick = handler;
}

// ---- texts
constexpr int32_t kTextRulesBody = 108000, kTextRules = 108001, kTextSwitch = 108002, kTextExchange = 108003,
                  kTextCaption = 108004, kTextRoll0 = 108005, kTextRoll1 = 108006, kTextCollect = 108007,
                  kTextReroll0 = 108008, kTextReroll1 = 108009, kTextCounterA = 108010, kTextCounterB = 108011,
                  kTextRemaining = 108012, kTextCaption1 = 108013, kTextCaption2 = 108014, kTextCaption3 = 108015,
                  kTextConfirm = 108016, kTextNone = 108017;
constexpr engine::Color kCostColour{36 / 255.0f, 48 / 255.0f, 36 / 255.0f, 1};
// The point the flying effects start from, in the tile area's coordinates, because Fly puts them
// under the tile area before placing them.
constexpr float kFlyStartX = 416, kFlyStartY = -200;

}  // namespace

// ================================================================ proxy

Module35Proxy::Module35Proxy() : framework::Proxy(std::string(NAME)) {
    // There may be no connection yet when the proxy is made; SendCommand looks for one again when
    // it has something to send.
    connection_ = MainConnectionAtStart(NAME);
    // Each reply id gets its own handler, which decodes the packet and sends the message on as a
    // note. The proxy keeps no copy of what it received.
    framework::OnPacketReply(this, net::Msg0692::kMessageId, &Module35Proxy::OnTiles);
    framework::OnPacketReply(this, net::Msg0693::kMessageId, &Module35Proxy::OnCollect);
    framework::OnPacketReply(this, net::Msg0694::kMessageId, &Module35Proxy::OnCounters);
    framework::OnPacketReply(this, net::Msg0695::kMessageId, &Module35Proxy::OnState);
}

// The way out for messages with a field, used by the roll, the reroll and the exchange. Requests
// that are only a command id go through SendCommand.
void Module35Proxy::SendOn(net::MessageBase& message) { SendOnMainConnection(connection_, message); }

void Module35Proxy::SendCommand(int32_t commandId) {
    // A proxy made before the connection existed picks it up at the first command sent after that.
    // If there is still none, the command is logged and dropped; it is not kept for later.
    if (!connection_) connection_ = MainConnectionIfAny();
    if (!connection_) {
        engine::Debug::Log("Module35: no game connection; command " + Dec(commandId) + " dropped");
        return;
    }
    connection_->Send(framework::CommandRequest(commandId));
}

// The kind tells which balance is meant: OnButton sends 0 next to a check of WalletKind0 and 1
// next to a check of WalletKind1. The proxy itself checks neither the kind nor the balance.
void Module35Proxy::SendRoll(int32_t kind) {
    net::Msg0689 m;
    m.payKind = kind;
    SendOn(m);
}

void Module35Proxy::SendReroll(int32_t kind) {
    net::Msg0690 m;
    m.payKind = kind;
    SendOn(m);
}

void Module35Proxy::SendCollect() { SendCommand(n::kModule35CollectCommand); }

// The count is in units, not in counter points; the dialog shows the points as kUnit times this
// number. A count of 0 is held back in OnConfirm, not here.
void Module35Proxy::SendExchange(int32_t count) {
    net::Msg0691 m;
    m.units = count;
    engine::Debug::Log(n::kModule35ExchangeLog + Dec(count));
    SendOn(m);
}

// Asks for the counters, costs, used draws and tiles in one reply. BuildLayout sends the note for
// it at its end, and the answer arrives in OnState.
void Module35Proxy::SendStateRequest() { SendCommand(n::kModule35StateCommand); }

namespace {
// Takes over the message the hub decoded and makes it read-only and shared, so that the receivers
// of a note can look at the same object. The result is null when nothing was decoded, which the
// handlers below test for.
template <class M>
std::shared_ptr<const M> Decoded(const framework::NetPacket& packet) {
    return std::shared_ptr<const M>(framework::MessageHub::Deserialize<M>(packet.Payload()));
}
}  // namespace

// A packet that does not decode sends no note, so the window keeps what it shows. The three
// handlers after this one work the same way, each with its own message and note.
void Module35Proxy::OnTiles(const framework::NetPacket& packet) {
    if (auto m = Decoded<net::Msg0692>(packet)) framework::Send(AppFacade::Instance(), Module35Note::TilesUpdated, m);
}
void Module35Proxy::OnCollect(const framework::NetPacket& packet) {
    if (auto m = Decoded<net::Msg0693>(packet)) framework::Send(AppFacade::Instance(), Module35Note::CollectUpdated, m);
}
void Module35Proxy::OnCounters(const framework::NetPacket& packet) {
    if (auto m = Decoded<net::Msg0694>(packet))
        framework::Send(AppFacade::Instance(), Module35Note::CountersUpdated, m);
}
void Module35Proxy::OnState(const framework::NetPacket& packet) {
    if (auto m = Decoded<net::Msg0695>(packet)) framework::Send(AppFacade::Instance(), Module35Note::StateUpdated, m);
}

// ================================================================ command

std::vector<std::string> Module35Command::Names() {
    // RegisterModule35 ties the command to this list, and Execute has one branch for each name in
    // it. A new request needs both.
    return {Module35Note::RequestReroll.Name(), Module35Note::RequestRoll.Name(), Module35Note::RequestCollect.Name(),
            Module35Note::RequestExchange.Name(), Module35Note::RequestState.Name()};
}

void Module35Command::Execute(framework::INotification& notification) {
    // The proxy is looked up at the first note and then kept. While none can be found the note is
    // dropped, and the next one tries again.
    if (!proxy) proxy = framework::RetrieveProxy<Module35Proxy>();
    if (!proxy) return;
    // Reads the number a note carries. A note without an int body is logged and gives null, so its
    // branch sends nothing. The pointer reaches into the notification and is only used before
    // Execute returns.
    auto number = [&](const framework::NotificationDef<int32_t>& def) -> const int32_t* {
        const int32_t* v = framework::BodyOf(def, notification);
        if (!v) engine::Debug::LogError("Module35Command: " + notification.Name() + " needs an int body");
        return v;
    };
    if (Module35Note::RequestReroll.Matches(notification)) {
        if (const int32_t* v = number(Module35Note::RequestReroll)) proxy->SendReroll(*v);
    } else if (Module35Note::RequestRoll.Matches(notification)) {
        if (const int32_t* v = number(Module35Note::RequestRoll)) proxy->SendRoll(*v);
    } else if (Module35Note::RequestCollect.Matches(notification)) {
        proxy->SendCollect();
    } else if (Module35Note::RequestExchange.Matches(notification)) {
        if (const int32_t* v = number(Module35Note::RequestExchange)) proxy->SendExchange(*v);
    } else if (Module35Note::RequestState.Matches(notification)) {
        proxy->SendStateRequest();
    }
}

// ================================================================ mediator

Module35Mediator::Module35Mediator(Module35Window* window) : WindowMediator(NAME, window) {}

// The notes sent by the proxy's four reply handlers. A new one needs a name here and a branch in
// HandleNotification.
std::vector<std::string> Module35Mediator::ListNotificationInterests() {
    return {Module35Note::TilesUpdated.Name(), Module35Note::CollectUpdated.Name(), Module35Note::StateUpdated.Name(),
            Module35Note::CountersUpdated.Name()};
}

void Module35Mediator::HandleNotification(framework::INotification& notification) {
    Module35Window* window = Window();
    if (!window) return;
    if (Module35Note::TilesUpdated.Matches(notification)) {
        const auto* m = framework::BodyOf(Module35Note::TilesUpdated, notification);
        // The body is itself a shared pointer, so two things are tested: that the note has a body
        // of this type, and that the pointer inside it is set. The other branches do the same.
        if (m && *m) window->ShowTiles(**m);
    } else if (Module35Note::CollectUpdated.Matches(notification)) {
        const auto* m = framework::BodyOf(Module35Note::CollectUpdated, notification);
        if (m && *m) window->ShowCollect(**m);
    } else if (Module35Note::CountersUpdated.Matches(notification)) {
        const auto* m = framework::BodyOf(Module35Note::CountersUpdated, notification);
        if (m && *m) window->ShowCounters(**m);
    } else if (Module35Note::StateUpdated.Matches(notification)) {
        const auto* m = framework::BodyOf(Module35Note::StateUpdated, notification);
        if (m && *m) window->ShowState(**m);
    }
}

// ================================================================ tile view

std::string Module35TileView::SymbolName(int32_t counter, int32_t tier) {
    // Counter 1 takes prefix B and every other value prefix A; a tier of 0 or below takes the zero
    // symbol instead of a number. So counter 1 with tier 3 gives prefix B followed by "3". Window
    // Close builds the same form by hand for the bundles it releases.
    const std::string body = tier <= 0 ? std::string(n::kModule35SymbolZero) : Dec(tier);
    return (counter == 1 ? n::kModule35SymbolPrefixB : n::kModule35SymbolPrefixA) + body;
}

void Module35TileView::RegisterType() {
    engine::Class<Module35TileView>("Module35TileView")
        .Base<engine::MonoBehaviour>()
        .Method("OnFlyDone", &Module35TileView::OnFlyDone);
}

void Module35TileView::Build() {
    // The number in the name is more than a label: PlayUpdate reads it back as the frames to wait.
    // The counter wraps at 9, so the numbers run from 0 to 8 and then start at 0 again.
    gameObject()->SetName(n::kModule35TilePrefix + Dec(tileNameCounter));
    tileNameCounter = (tileNameCounter + 1) % 9;
    valueLabel = UIFactory::CreateLabel(gameObject(), Dec(value), 0, 0, 100, 30, 20);
    valueLabel->SetPivot(uikit::UIElementPivot::Center);
    if (auto* font = ui::UIAssets::GetFont()) valueLabel->SetBitmapFont(font);
    valueLabel->transform()->SetLocalPosition(Vector3(0, -20, 0));
    valueLabel->SetGradient(true);
    valueLabel->SetGradientBottom(engine::Color(221 / 255.0f, 169 / 255.0f, 0, 1));
    valueLabel->SetEffectStyle(2);
    valueLabel->SetEffectColor(engine::Color(0, 0, 0, 1));
    valueLabel->gameObject()->SetName(n::kModule35ValueLabelName);
    valueLabel->SetDepth(3);
    // Hidden until PlayUpdate has a value other than 0 to show.
    valueLabel->gameObject()->SetActive(false);
    // DropLabel counts from this resting place and not from where the label happens to be, so
    // several drops in a row do not add up.
    labelRest = valueLabel->transform()->localPosition();
}

void Module35TileView::Show(int32_t newValue, int32_t newCounter) {
    // Takes back the mark of an earlier Collect, so that the model loaded for this value stays on
    // its tile.
    collected = false;
    // The old value is saved before the new one replaces it, because PlayUpdate and OnSymbolLoaded
    // both compare the two. The counter is set before the coroutine starts, since it picks the
    // symbol's prefix.
    oldValue = value;
    value = newValue;
    counter = newCounter;
    StartCoroutine(PlayUpdate());
}

// Works in three parts: it settles the symbol's name and the label from the old and new value,
// waits some frames if a symbol is on show, then writes the number and loads the bundle. Except on
// a tile that stays at 0, the old model remains until OnSymbolLoaded replaces it.
engine::IEnumerator Module35TileView::PlayUpdate() {
    if (oldValue == 0 && value == 0) {
        if (symbol) engine::Object::Destroy(symbol.get());
        symbol = {};
    } else if (value == 0) {
        symbolName = n::kModule35SymbolZero;
        // A tile that falls to 0 keeps its label for another 0.4 seconds before it is hidden.
        co_yield engine::WaitForSeconds(0.4f);
        if (valueLabel) valueLabel->gameObject()->SetActive(false);
    } else if (value <= Module35Window::kMaxValue) {
        const int32_t tier = TierOf(value);
        symbolName = Dec(tier);
        // The label moves only when the tier changes; a higher value within the same tier leaves
        // it in place. Tier 1 becomes step 0.
        if (TierOf(oldValue) != tier) StartCoroutine(DropLabel(tier - 1));
        if (valueLabel) valueLabel->gameObject()->SetActive(true);
    }
    if (counter == 1)
        symbolName = n::kModule35SymbolPrefixB + symbolName;
    else if (counter == 0)
        symbolName = n::kModule35SymbolPrefixA + symbolName;
    if (symbol) {
        // The digits Build put into the name are read from the sixth character on, which needs a
        // prefix of five characters. Number 4 waits four frames and number 0 none, so the tiles
        // change one after another. If no digits are found, frames stays 0 and there is no wait.
        const std::string& name = gameObject()->name();
        int32_t frames = 0;
        if (name.size() > 5) std::from_chars(name.data() + 5, name.data() + name.size(), frames);
        for (int32_t i = 0; i < frames; ++i) co_yield nullptr;
    }
    if (valueLabel) valueLabel->SetText(Dec(value));
    // The name travels along as user data, because a later Show may have changed symbolName by the
    // time the bundle arrives.
    framework::ResourceLoader::Instance().LoadBundle(
        framework::AssetPaths::BundlePath(symbolName, n::kModule35SymbolFolder),
        framework::LoadCallback(this, &Module35TileView::OnSymbolLoaded), engine::Value(symbolName));
}

// Sets the label to the place of its step and lets it sink 4 more units, 0.2 in each of 20 frames.
// With the resting y at -20, step 0 runs from -24 to -28 and step 2 from -32 to -36, so each step
// starts where the one before it ended.
engine::IEnumerator Module35TileView::DropLabel(int32_t step) {
    lastDropStep = step;
    if (!valueLabel) co_return;
    float y = labelRest.y - 4.0f * float(step) - 4.0f;
    valueLabel->transform()->SetLocalPosition(Vector3(labelRest.x, y, 0));
    for (int32_t i = 0; i < 20; ++i) {
        co_yield nullptr;
        // The label can go away between two frames, so it is tested again after each yield.
        if (!valueLabel) co_return;
        y -= 0.2f;
        valueLabel->transform()->SetLocalPosition(Vector3(labelRest.x, y, 0));
    }
}

void Module35TileView::OnSymbolLoaded(framework::LoadParam& loaded) {
    // The old model goes at once when the value fell to 0 without a collect. Otherwise it stays a
    // little: 0.3 seconds while the new one appears, or 1.2 seconds when it is flying to the
    // counters. The flag is read here and reset below, so the order matters.
    if (symbol) {
        if (value == 0 && oldValue != 0 && !collectFlight)
            engine::Object::Destroy(symbol.get());
        else
            engine::Object::Destroy(symbol.get(), collectFlight ? 1.2f : 0.3f);
    }
    symbol = {};
    collectFlight = false;
    // The old holder may still be carrying a model in flight, so it too gets 1.2 seconds. The new
    // holder is made before the bundle is tested and is therefore there even when the load failed.
    if (holder) engine::Object::Destroy(holder.get(), 1.2f);
    holder = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    holder->SetName(n::kModule35HolderPrefix + Dec(value));
    if (!loaded.bundle) return;
    const std::string* name = loaded.userData.TryAs<std::string>();
    symbol = loaded.bundle->InstantiateGameObject(name ? *name : symbolName);
    if (!symbol) return;
    symbol->SetName(n::kModule35SymbolName);
    // The model takes the tile's layer, so that the window's camera draws it.
    uikit::UITools::SetLayer(symbol.get(), gameObject()->layer());
    symbol->transform()->SetParent(transform(), false);
    symbol->transform()->SetLocalScale(Vector3(1, 1, 1));
    symbol->transform()->SetLocalPosition(Vector3(0, 0, 0));
    ui::GameObjectUtil::RefreshShaders(symbol->transform(), false);
    // Set when Collect came after the last Show but before this bundle arrived. The tile is
    // already collected then, so the new model leaves for the counters at once.
    if (collected) {
        holder->transform()->SetParent(transform()->parent(), true);
        symbol->transform()->SetParent(holder->transform(), true);
        tween::TweenEngine::StartMove(
            holder, tween::TweenEngine::BuildArgs({"position", Vector3(63, -313 - 28.0f * float(counter), 0), "speed",
                                                   kFlySpeed, "local", true, "easing", tween::EasingKind::QuadIn}));
    }
}

// Empties the tile and sends its model to the counter it belongs to. Only a tile with both a
// holder and a model flies; the values are reset either way.
void Module35TileView::Collect() {
    collectFlight = true;
    collected = true;
    if (valueLabel) valueLabel->SetText(Dec(value));
    // From here the tile counts as empty: a reroll effect skips it, and the next Show starts from
    // 0. The label has to take its text before this.
    oldValue = value;
    value = 0;
    if (holder && symbol) {
        // Under the tile's parent the target is measured from the tile area and not from this
        // tile. The model hangs below the holder, so one move carries both.
        holder->transform()->SetParent(transform()->parent(), true);
        symbol->transform()->SetParent(holder->transform(), true);
        // The counter's icon beside the window's counters, in the tile area.
        tween::TweenEngine::StartMove(
            holder, tween::TweenEngine::BuildArgs({"position", Vector3(-31, -317 - 33.0f * float(counter), 0), "speed",
                                                   kFlySpeed, "local", true, "easing", tween::EasingKind::QuadIn,
                                                   "onend", tween::TweenCallback(this, &Module35TileView::OnFlyEnd)}));
        flyObjects = {holder, symbol};
    }
    // Reset only after the target above has used it: counter 0 flies to y -317 and counter 1 to
    // -350.
    counter = 0;
    if (valueLabel) valueLabel->gameObject()->SetActive(false);
}

// Gives the objects recorded by Collect another half second before they are destroyed. Handles
// that are already empty are skipped.
void Module35TileView::OnFlyDone() {
    for (auto& o : flyObjects)
        if (o) engine::Object::Destroy(o.get(), 0.5f);
}

// ================================================================ window

// The rows stand in the bands the board's gold rules mark (the tile area
// sits at y -65, the rules at -182 and -327): the first above the upper
// rule, the second between the two, its values clear of the lower one.
const std::array<std::array<float, 2>, Module35Window::kTiles> Module35Window::kTilePositions{{{{30, -40}},
                                                                                               {{190, -40}},
                                                                                               {{350, -40}},
                                                                                               {{510, -40}},
                                                                                               {{670, -40}},
                                                                                               {{30, -190}},
                                                                                               {{190, -190}},
                                                                                               {{350, -190}},
                                                                                               {{510, -190}},
                                                                                               {{670, -190}}}};

// Invoke finds these three methods by name, so each one used with it has to be entered here.
// Should ClearBusy not run, busy would stay set and the roll, reroll and collect buttons would no
// longer react.
void Module35Window::RegisterType() {
    engine::Class<Module35Window>(n::kModule35WindowName)
        .Base<ui::WindowBase>()
        .Method(kClearBusyMethod, &Module35Window::ClearBusy)
        .Method(kDisableRerollMethod, &Module35Window::DisableReroll)
        .Method(kStartCountUpMethod, &Module35Window::StartCountUp);
}

void Module35Window::OnBuilt() {
    Init(974, 535);
    SetBackgroundSprite(n::kModule35BackgroundSprite);
    BuildLayout();
    // Registered after the layout, when the labels, tiles and panels that the replies fill are in
    // place. BuildLayout ends with the request for the state, and its answer is shown through this
    // mediator.
    AppFacade::Instance().RegisterMediator(std::make_shared<Module35Mediator>(this));
}

void Module35Window::Layout() {
    WindowBase::Layout();
    // Every layout of the window, its first and a re-shown one's, puts its
    // holder back at scale one.
    if (transform()->parent()) transform()->parent()->SetLocalScale(Vector3(1, 1, 1));
}

void Module35Window::BuildLayout() {
    engine::GameObject* c = contentRoot.get();
    tileArea = UIFactory::AddChildAt(c, 92, -65, 0);
    // A tile's index is also its index in the server's value and counter lists, so the order of
    // kTilePositions is the order of those lists: 0 to 4 in the upper row, 5 to 9 in the lower.
    for (int32_t i = 0; i < kTiles; ++i) {
        tiles.push_back(UIFactory::AddChildComponent<Module35TileView>(tileArea.get(), kTilePositions[i][0],
                                                                       kTilePositions[i][1], 0));
    }
    labelA = Label(c, "", 76, -381, "CounterA");
    labelB = Label(c, "", 76, -409, "CounterB");
    ArtSprite(c, n::kModule35ArtCounterA, 63, -379, 2);
    ArtSprite(c, n::kModule35ArtCounterB, 63, -409, 2);
    rulesLink = Label(c, Text(kTextRules), 52, -512, "RulesLink");
    // The rules handler is bound without an object because it uses nothing of the window; the
    // switch handler closes the window and needs it.
    MakeLink(rulesLink.get(), uikit::UIObjectEventHandler::Callback(&Module35Window::OnRules));
    switchLink = Label(c, Text(kTextSwitch), 870, -513, "SwitchLink");
    MakeLink(switchLink.get(), uikit::UIObjectEventHandler::Callback(this, &Module35Window::OnSwitch));
    auto button = [&](engine::GameObject* parent, int32_t textId, int x, int y, const char* name) {
        auto b = UIFactory::CreateWidget(parent, Text(textId), x, y, 125, 60, 24);
        b->SetFontSize(22);
        b->SetSize(110, 50);
        b->gameObject()->SetName(name);
        // All these buttons share one handler, which tells them apart by object name. The names
        // given here and the comparisons in OnButton have to agree, or a click does nothing.
        uikit::UIEventRelay::Get(b->gameObject())->onClick =
            uikit::UIObjectEventHandler::Callback(this, &Module35Window::OnButton);
        return b;
    };
    exchangeButton = button(c, kTextExchange, 145, -449, n::kModule35ExchangeName);
    exchangeButton->SetDepth(2);
    // Panel A holds the two rolls with their costs, panel B the collect and the two rerolls. Both
    // end up hidden here, and ShowState brings up the one that fits the state.
    panelA = UIFactory::AddChildAt(c, 0, 0, 0);
    panelA->SetName("PanelA");
    // The shared numbered sprites beside the costs: 0 before the first, 3
    // before the second.
    auto frame = [&](engine::GameObject* parent, int32_t kind, float x, float y) {
        UIFactory::CreateAtlasSprite(parent, x, y, -0.01f, kind, 0);
    };
    frame(panelA.get(), 0, 327, -481);
    frame(panelA.get(), 3, 614, -481);
    costLabel1 = Label(panelA.get(), "", 348, -483, "Cost1");
    costLabel1->SetColor(kCostColour);
    costLabel2 = Label(panelA.get(), "", 638, -483, "Cost2");
    costLabel2->SetColor(kCostColour);
    remainingLabel = Label(panelA.get(), "", 310, -505, "Remaining");
    captionLabel = Label(panelA.get(), Text(kTextCaption), 598, -505, "Caption");
    rollButton0 = button(panelA.get(), kTextRoll0, 359, -440, n::kModule35RollName0);
    rollButton1 = button(panelA.get(), kTextRoll1, 638, -439, n::kModule35RollName1);
    panelA->SetActive(false);
    panelB = UIFactory::AddChildAt(c, 0, 0, 0);
    panelB->SetName("PanelB");
    frame(panelB.get(), 0, 862, -355);
    frame(panelB.get(), 3, 865, -456);
    costLabel3 = Label(panelB.get(), "", 882, -354, "Cost3");
    costLabel3->SetColor(kCostColour);
    costLabel4 = Label(panelB.get(), "", 885, -456, "Cost4");
    costLabel4->SetColor(kCostColour);
    collectButton = button(panelB.get(), kTextCollect, 501, -459, n::kModule35CollectName);
    rerollButton0 = button(panelB.get(), kTextReroll0, 892, -315, n::kModule35RerollName0);
    rerollButton1 = button(panelB.get(), kTextReroll1, 891, -416, n::kModule35RerollName1);
    panelB->SetActive(false);
    decor1 = ArtSprite(c, n::kModule35ArtDecor1, 505, -182, 2);
    // The middle decoration lies above the content, placed from the window's origin.
    decor2 = ArtSprite(prefabChild ? prefabChild.get() : c, n::kModule35ArtDecor2, 458, -239, std::nullopt);
    decor3 = ArtSprite(c, n::kModule35ArtDecor3, 505, -327, 1);
    blocker = UIFactory::CreateButton(c, n::kModule35BlockerSprite, 141, -415);
    blocker->SetDimensions(218, 148);
    blocker->SetAlpha(0.7f);
    framework::Send(AppFacade::Instance(), Module35Note::RequestState);
}

void Module35Window::OnButton(engine::GameObject* clicked) {
    if (!clicked) return;
    const std::string name = clicked->name();
    // These five buttons share the busy lock, so a second click on one of them is ignored while it
    // holds. The exchange button is left out, as it only opens the dialog.
    const bool panelButton = name == n::kModule35RollName0 || name == n::kModule35RollName1 ||
                             name == n::kModule35CollectName || name == n::kModule35RerollName0 ||
                             name == n::kModule35RerollName1;
    if (panelButton) {
        if (busy) return;
        busy = true;
        const bool reroll = name == n::kModule35RerollName0 || name == n::kModule35RerollName1;
        // The lock opens by itself after a fixed time, 0.5 seconds for a reroll and 0.2 for the
        // others, whether or not a reply has come.
        Invoke(kClearBusyMethod, reroll ? 0.5f : 0.2f);
    }
    if (name == n::kModule35RollName0) {
        framework::Send(AppFacade::Instance(), Module35Note::RequestRoll, 0);
        // The request has already gone out; this test only decides whether the effect and the
        // panel change start without waiting for the reply. With 9 draws used one is left, with 10
        // none. The cost comes from the last state reply.
        if (drawsUsed <= 9 && WalletKind0() >= drawCost) {
            StartEffect(true);
            StartCoroutine(SwapPanels());
        }
    } else if (name == n::kModule35RollName1) {
        framework::Send(AppFacade::Instance(), Module35Note::RequestRoll, 1);
        // This cost is read back from its label, which ShowState and ShowCollect fill. Until then
        // the text is empty, NumberIn gives none, and only the request is sent.
        const auto cost = NumberIn(costLabel2.get());
        if (cost && WalletKind1() >= *cost) {
            StartEffect(true);
            StartCoroutine(SwapPanels());
        }
    } else if (name == n::kModule35CollectName) {
        // The rerolls may have been switched off for the tiles now being collected, so they are
        // made ready for the next round before panel B is hidden.
        SetRerollEnabled(true);
        framework::Send(AppFacade::Instance(), Module35Note::RequestCollect);
        StartCoroutine(SwapPanels());
    } else if (name == n::kModule35RerollName0) {
        framework::Send(AppFacade::Instance(), Module35Note::RequestReroll, 0);
        const auto cost = NumberIn(costLabel3.get());
        // A reroll stays on panel B, so only the effect starts, and it flies only to tiles with a
        // value.
        if (cost && WalletKind0() >= *cost) StartEffect(false);
    } else if (name == n::kModule35RerollName1) {
        framework::Send(AppFacade::Instance(), Module35Note::RequestReroll, 1);
        const auto cost = NumberIn(costLabel4.get());
        if (cost && WalletKind1() >= *cost) StartEffect(false);
    } else if (name == n::kModule35ExchangeName) {
        // The dialog takes its own copy of the counters as they stand at this click.
        Module35ExchangeDialog::Instance()->ShowWith(counterA, counterB);
    }
}

void Module35Window::StartEffect(bool allTiles) {
    // The choice of tiles is made by the callback: all ten after a roll, those with a value after
    // a reroll. Nothing flies until the bundle has arrived.
    ++effectsStarted;
    framework::ResourceLoader::Instance().LoadBundle(
        framework::AssetPaths::BundlePath(n::kModule35EffectBundle, n::kModule35SymbolFolder),
        allTiles ? framework::LoadCallback(this, &Module35Window::FlyToAllTiles)
                 : framework::LoadCallback(this, &Module35Window::FlyToScoringTiles),
        engine::Value(std::string(n::kModule35EffectBundle)));
}

void Module35Window::FlyToAllTiles(framework::LoadParam& loaded) { Fly(loaded, false); }
void Module35Window::FlyToScoringTiles(framework::LoadParam& loaded) { Fly(loaded, true); }

// Creates one effect for each chosen tile at the common start point and moves it to the tile's
// place. It does nothing if the bundle failed or the tile area is gone.
void Module35Window::Fly(framework::LoadParam& loaded, bool scoringOnly) {
    if (!loaded.bundle || !tileArea) return;
    for (int32_t i = 0; i < kTiles; ++i) {
        // The value is read now, when the bundle has arrived, and not at the click. A tile that
        // turned 0 in between gets no effect.
        if (scoringOnly && (i >= int32_t(tiles.size()) || !tiles[i] || tiles[i]->value == 0)) continue;
        auto effect = loaded.bundle->InstantiateGameObject(n::kModule35EffectBundle);
        // Every round asks the bundle for the same object, so a failure ends the loop instead of
        // moving on to the next tile.
        if (!effect) return;
        effect->transform()->SetParent(tileArea->transform(), false);
        effect->transform()->SetLocalPosition(Vector3(kFlyStartX, kFlyStartY, 0));
        tween::TweenEngine::StartMove(
            effect, tween::TweenEngine::BuildArgs({"position", Vector3(kTilePositions[i][0], kTilePositions[i][1], 0),
                                                   "duration", 0.5f, "local", true, "easing", tween::EasingKind(12)}));
        // The move takes 0.5 seconds, so the effect stays on its tile for another 0.1 before it
        // goes.
        engine::Object::Destroy(effect.get(), 0.6f);
    }
}

// Changes between panel A and panel B: the visible one goes after 0.2 seconds and the other comes
// 0.3 seconds later, so for that time neither is shown. Which way to go is settled before the
// first wait, so a panel change during the wait does not turn it round.
engine::IEnumerator Module35Window::SwapPanels() {
    const bool aWasActive = panelA && panelA->activeSelf();
    co_yield engine::WaitForSeconds(0.2f);
    if (aWasActive) {
        if (panelA) panelA->SetActive(false);
        co_yield engine::WaitForSeconds(0.3f);
        if (panelB) panelB->SetActive(true);
    } else {
        if (panelB) panelB->SetActive(false);
        co_yield engine::WaitForSeconds(0.3f);
        if (panelA) panelA->SetActive(true);
    }
}

void Module35Window::ShowCounterTexts() {
    if (labelA) labelA->SetText(framework::FormatIndexedSafe(Text(kTextCounterA), {Dec(counterA)}));
    if (labelB) labelB->SetText(framework::FormatIndexedSafe(Text(kTextCounterB), {Dec(counterB)}));
}

// Passes the lists to the tiles and returns whether there is a value other than 0. allAtMaximum is
// cleared only by a value that is neither 0 nor kMaxValue, so it also stays true for ten zeros.
// ShowTiles tells the two cases apart by the return value; ShowState treats them alike and
// switches the rerolls off in both.
bool Module35Window::ShowTileLists(const std::vector<int32_t>& values, const std::vector<int32_t>& counters) {
    allAtMaximum = true;
    bool anyValue = false;
    // The server sends ten entries; a shorter list leaves the rest at 0.
    for (int32_t i = 0; i < kTiles; ++i) {
        const int32_t v = i < int32_t(values.size()) ? values[i] : 0;
        const int32_t k = i < int32_t(counters.size()) ? counters[i] : 0;
        if (v != 0) anyValue = true;
        if (v != 0 && v != kMaxValue) allAtMaximum = false;
        // Show also runs for a tile whose value did not change, which starts its update and loads
        // its symbol again.
        if (i < int32_t(tiles.size()) && tiles[i]) tiles[i]->Show(v, k);
    }
    return anyValue;
}

void Module35Window::ShowState(const net::Msg0695& m) {
    counterA = m.counterA;
    counterB = m.counterB;
    ShowCounterTexts();
    // Kept as a number besides the label, for the test in OnButton before the first roll button's
    // effect.
    drawCost = m.firstCost;
    if (costLabel1) costLabel1->SetText(Dec(m.firstCost));
    if (costLabel2) costLabel2->SetText(Dec(m.secondCost));
    if (costLabel3) costLabel3->SetText(Dec(m.thirdCost));
    if (costLabel4) costLabel4->SetText(Dec(m.fourthCost));
    // Ten draws are counted, so 3 used leave 7 in the label.
    drawsUsed = m.drawsUsed;
    if (remainingLabel)
        remainingLabel->SetText(framework::FormatIndexedSafe(Text(kTextRemaining), {Dec(10 - m.drawsUsed)}));
    // An empty list means that no tiles are waiting to be collected, so the rolls are offered;
    // otherwise panel B comes up with the tiles. Neither way hides the other panel: this relies on
    // both being hidden since BuildLayout.
    if (m.tileCounters.empty()) {
        if (panelA) panelA->SetActive(true);
        return;
    }
    if (panelB) panelB->SetActive(true);
    ShowTileLists(m.tileValues, m.tileCounters);
    if (allAtMaximum) SetRerollEnabled(false);
}

// Handles new tiles without touching the panels, since SwapPanels has changed them from the click.
// A reply without counters is ignored and leaves the tiles as they are.
void Module35Window::ShowTiles(const net::Msg0692& m) {
    if (m.tileCounters.empty()) return;
    if (ShowTileLists(m.tileValues, m.tileCounters)) {
        if (allAtMaximum) SetRerollEnabled(false);
    } else {
        // With ten zeros there is nothing to reroll. The buttons go off now and once more after
        // 0.2 seconds, so that an enable in between does not last.
        Invoke(kDisableRerollMethod, 0.2f);
        SetRerollEnabled(false);
    }
}

void Module35Window::ShowCollect(const net::Msg0693& m) {
    // The old totals are saved before the reply overwrites them; the count-up runs from these to
    // the new ones.
    oldCounterA = counterA;
    oldCounterB = counterB;
    counterA = m.counterA;
    counterB = m.counterB;
    ShowCounterTexts();
    if (costLabel2) costLabel2->SetText(Dec(m.secondCost));
    drawsUsed = m.drawsUsed;
    if (remainingLabel)
        remainingLabel->SetText(framework::FormatIndexedSafe(Text(kTextRemaining), {Dec(10 - m.drawsUsed)}));
    // Puts the labels back to the old total and passes the gain as a second value: 40 growing to
    // 100 gives 40 and 60. This has to follow ShowCounterTexts, which has just written the new
    // totals. If neither counter changed, those totals stay and no count-up starts.
    if (counterA != oldCounterA || counterB != oldCounterB) {
        if (labelA)
            labelA->SetText(
                framework::FormatIndexedSafe(Text(kTextCounterA), {Dec(oldCounterA), Dec(counterA - oldCounterA)}));
        if (labelB)
            labelB->SetText(
                framework::FormatIndexedSafe(Text(kTextCounterB), {Dec(oldCounterB), Dec(counterB - oldCounterB)}));
        // Leaves the old total and the gain to be read for a second before the numbers start to
        // run.
        Invoke(kStartCountUpMethod, 1.0f);
    }
    // All tiles are collected, also those at 0; a tile decides by its holder and model whether
    // something flies.
    for (auto& tile : tiles)
        if (tile) tile->Collect();
}

// Sets both totals at once, without a count-up. One that is already running reads counterA and
// counterB at each tick, so it heads for the new totals from then on.
void Module35Window::ShowCounters(const net::Msg0694& m) {
    counterA = m.counterA;
    counterB = m.counterB;
    ShowCounterTexts();
}

// Switched on by a click on collect, and off by ShowState and ShowTiles when a reroll could change
// nothing.
void Module35Window::SetRerollEnabled(bool enabled) {
    if (rerollButton0) rerollButton0->SetEnabled(enabled);
    if (rerollButton1) rerollButton1->SetEnabled(enabled);
}

void Module35Window::StartCountUp() {
    // The count starts over at 0, and CountUpTick does the rest from the main channel. Without
    // that channel no count-up runs.
    countUpTicks = 0;
    if (auto main = framework::EventChannels::Get(framework::kMainChannelName))
        main->AddListener(1, 0, framework::ChannelListener(this, &Module35Window::CountUpTick));
}

// Moves the gain into the total step by step. After kCountUpTicks steps the next call removes the
// listener and writes the exact totals.
void Module35Window::CountUpTick() {
    if (countUpTicks >= kCountUpTicks) {
        if (auto main = framework::EventChannels::Get(framework::kMainChannelName))
            main->RemoveListener(framework::ChannelListener(this, &Module35Window::CountUpTick));
        ShowCounterTexts();
        return;
    }
    // Taken before the tick is added, so p starts at 0 and stays below 1; the full total comes
    // from ShowCounterTexts in the closing call.
    const float p = float(countUpTicks) / float(kCountUpTicks);
    ++countUpTicks;
    countUpProgress = p;
    auto line = [&](int32_t textId, int32_t from, int32_t to) {
        // Half way from 40 to 100 this gives 70 and 30 left. Both parts are cut to whole numbers,
        // so they can miss one point: from 40 to 50 at a quarter it is 42 and 7.
        const int32_t delta = to - from;
        return framework::FormatIndexedSafe(
            Text(textId) + n::kModule35CountUpSuffix,
            {Dec(from + int32_t(p * float(delta))), Dec(int32_t((1 - p) * float(delta)))});
    };
    if (labelA) labelA->SetText(line(kTextCounterA, oldCounterA, counterA));
    if (labelB) labelB->SetText(line(kTextCounterB, oldCounterB, counterB));
}

void Module35Window::OnRules(engine::GameObject*) {
    if (ui::PositionedPopup* popup = ui::PositionedPopup::Instance())
        popup->Show(Text(kTextRulesBody), Text(kTextRules), 550, 450, 18, 0, 0, true);
}

void Module35Window::OnSwitch(engine::GameObject*) {
    // The window closes before the other one is asked for. Nothing after this line uses a member,
    // so it does not matter whether the window still exists.
    Close();
    framework::Send(AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModule35Module74WindowName, 1, 1, {}});
}

void Module35Window::Close() {
    // Taken out first, so that no reply reaches the window while its parts are being removed.
    AppFacade::Instance().RemoveMediator(Module35Mediator::NAME);
    for (auto* decor : {&decor1, &decor3, &decor2}) {
        if (*decor) (*decor)->DestroySprite();
        *decor = {};
    }
    // A count-up may still be running; its listener would go on calling the closed window. The
    // call is also made when none was started.
    if (auto main = framework::EventChannels::Get(framework::kMainChannelName))
        main->RemoveListener(framework::ChannelListener(this, &Module35Window::CountUpTick));
    WindowBase::Close();
    auto& loader = framework::ResourceLoader::Instance();
    // Gives back the symbol bundles of tiers 1 to 5 for both counters, after the base class has
    // closed the window. The names have to match those that PlayUpdate loaded.
    for (int32_t tier = 1; tier <= 5; ++tier) {
        loader.Release(
            framework::AssetPaths::BundlePath(n::kModule35SymbolPrefixA + Dec(tier), n::kModule35SymbolFolder));
        loader.Release(
            framework::AssetPaths::BundlePath(n::kModule35SymbolPrefixB + Dec(tier), n::kModule35SymbolFolder));
    }
    loader.Release(framework::AssetPaths::BundlePath(n::kModule35ArtBundle, n::kModule35ArtFolder));
    loader.Release(framework::AssetPaths::BundlePath(n::kModule35ExtraBundleB, n::kModule35SymbolFolder));
    loader.Release(framework::AssetPaths::BundlePath(n::kModule35EffectBundle, n::kModule35SymbolFolder));
}

// ================================================================ exchange dialog

namespace {
// Holds the single dialog. The slot is made at its first use, so it does not depend on the order
// in which other statics are set up.
engine::Handle<Module35ExchangeDialog>& DialogSlot() {
    static engine::Handle<Module35ExchangeDialog> slot;
    return slot;
}
}  // namespace

// Returns the one dialog and makes it when the slot is empty. destroyOnClose is switched off, so
// that a closed dialog keeps its layout and can be shown again.
Module35ExchangeDialog* Module35ExchangeDialog::Instance() {
    if (!DialogSlot()) {
        auto go = engine::GameObject::Create(n::kModule35DialogName);
        DialogSlot() = go->AddComponent<Module35ExchangeDialog>();
        DialogSlot()->destroyOnClose = false;
    }
    return DialogSlot().get();
}

void Module35ExchangeDialog::RegisterType() {
    engine::Class<Module35ExchangeDialog>(n::kModule35DialogName).Base<ui::WindowBase>();
}

// The counters are stored before Show, because the first layout reads them for its labels and for
// the stepper's starting number.
void Module35ExchangeDialog::ShowWith(int32_t a, int32_t b) {
    counterA = a;
    counterB = b;
    Show();
}

void Module35ExchangeDialog::Show() {
    WindowBase::Show();
    // Before the layout exists there is nothing to refresh; OnBuilt will read the counters itself.
    if (!built_) return;
    // A later showing tells the counters as they are now and gets back the
    // icons the last close gave up.
    if (labelA) labelA->SetText(framework::FormatIndexedSafe(Text(kTextCounterA), {Dec(counterA)}));
    if (labelB) labelB->SetText(framework::FormatIndexedSafe(Text(kTextCounterB), {Dec(counterB)}));
    if (icons.empty()) BuildIcons();
}

void Module35ExchangeDialog::BuildIcons() {
    if (!contentRoot) return;
    // Even places take the picture of counter A and odd ones that of counter B, so the order of
    // kIconPositions decides which picture stands where.
    for (int32_t k = 0; k < int32_t(kIconPositions.size()); ++k) {
        icons.push_back(ArtSprite(contentRoot.get(), k % 2 == 0 ? n::kModule35ArtCounterA : n::kModule35ArtCounterB,
                                  float(kIconPositions[k][0]), float(kIconPositions[k][1]), 1));
    }
}

void Module35ExchangeDialog::OnBuilt() {
    // The layout must be made only once: a second run would add every label, button and icon
    // again.
    if (built_) return;
    built_ = true;
    Init(323, 332);
    SetBackgroundSprite(n::kModule35PanelSprite);
    if (background) background->SetDepth(-2);
    engine::GameObject* c = contentRoot.get();
    auto label = [&](const std::string& text, float x, float y, const char* name) {
        auto l = Label(c, text, x, y, name);
        l->SetDepth(1);
        return l;
    };
    labelA = label(framework::FormatIndexedSafe(Text(kTextCounterA), {Dec(counterA)}), 52, 2, "DialogCounterA");
    labelB = label(framework::FormatIndexedSafe(Text(kTextCounterB), {Dec(counterB)}), 52, -29, "DialogCounterB");
    caption1 = label(Text(kTextCaption1), 45, -56, "DialogCaption1");
    caption2 = label(Text(kTextCaption2), 122, -109, "DialogCaption2");
    // Starts at one unit if counter A can pay for it and at 0 if not, so the first cost shown is
    // never more than the counter holds.
    const int32_t start = counterA < kUnit ? 0 : 1;
    costLabel = label(framework::FormatIndexedSafe(Text(kTextCounterA), {Dec(kUnit * start)}), 81, -138, "DialogCost");
    caption3 = label(Text(kTextCaption3), 80, -169, "DialogCaption3");
    stepper = ui::UIFactory::CreateNumberLabelView(
        c, ui::NumberLabelView::kObjectName, 120, 25, 127, -169,
        ui::NumberLabelView::GameDelegate(this, &Module35ExchangeDialog::OnCountChanged));
    stepper->gameObject()->SetName(n::kModule35StepperName);
    stepper->SetValue(start);
    stepper->SetInt(kMaxUnits);
    panel1 = UIFactory::CreateButton(c, n::kModule35PanelSprite, 161, -138);
    panel1->SetSpriteType(uikit::UISpriteType::Sliced);
    panel1->SetDimensions(284, 102);
    // The larger panel lies above the content, placed from the dialog's origin.
    panel2 = UIFactory::CreateButton(prefabChild ? prefabChild.get() : c, n::kModule35BlockerSprite, 160, -134);
    panel2->SetDepth(-1);
    panel2->SetDimensions(300, 226);
    confirmButton = UIFactory::CreateWidget(c, Text(kTextConfirm), 161, -235, 125, 60, 24);
    confirmButton->SetFontSize(22);
    uikit::UIEventRelay::Get(confirmButton->gameObject())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &Module35ExchangeDialog::OnConfirm);
    BuildIcons();
    ApplyPanelDepth(3410);
}

void Module35ExchangeDialog::OnCountChanged() {
    // The stepper is still empty while CreateNumberLabelView is at work, so a call from there is
    // ignored.
    if (!stepper) return;
    // Holds the number down to what counter A can pay, rounded down to whole units. If kUnit were
    // 100, a counter of 250 would turn 3 into 2, and the cost below would read 200.
    if (stepper->GetValue() * kUnit > counterA) stepper->SetValue(counterA / kUnit);
    if (costLabel)
        costLabel->SetText(framework::FormatIndexedSafe(Text(kTextCounterA), {Dec(kUnit * stepper->GetValue())}));
}

void Module35ExchangeDialog::OnConfirm(engine::GameObject*) {
    // Without a stepper the number counts as 0, which leads to the notice and sends nothing. With
    // 0 units the dialog also stays open, so another number can be chosen.
    const int32_t units = stepper ? stepper->GetValue() : 0;
    if (units != 0) {
        framework::Send(AppFacade::Instance(), Module35Note::RequestExchange, units);
        Close();
    } else {
        const std::string text = TextTable::GetText(Text(kTextNone));
        // A registered notice service goes first; the notice manager is used only when there is
        // none.
        if (auto* notices = engine::Service<framework::INoticeService>::Find())
            notices->Show(text);
        else
            ui::NoticeManager::Instance().Show(text);
    }
}

// The layout is built once; the icons give their pictures back at every
// close and are made again at the next showing.
void Module35ExchangeDialog::Close() {
    WindowBase::Close();
    for (auto& icon : icons)
        if (icon) icon->DestroySprite();
    // The empty list is what makes Show call BuildIcons again.
    icons.clear();
}

// ================================================================ registration

void RegisterModule35() {
    // Enters the command with its note names and the proxy in the facade's tables. The three
    // component types are registered below, which gives Invoke the method names it looks up.
    framework::AppFacade::SetCommandEntry<Module35Command>(framework::CommandSlot::Module35Command,
                                                           Module35Command::Names());
    framework::AppFacade::SetProxyEntry<Module35Proxy>(framework::ProxySlot::Module35Proxy);
    framework::WindowNames::Provide(n::kModule35WindowName, "Module35");
    Module35Window::RegisterType();
    Module35TileView::RegisterType();
    Module35ExchangeDialog::RegisterType();
}

}  // namespace features
