/*
 * Connects the contest's server messages with its shared state, window and views. The command
 * turns request notifications into proxy calls, and the proxy sends them on the main connection.
 * Replies come back to the proxy's handlers, which store what must last in Module46Data and then
 * notify the window, or pass the message straight to a board or an installed service. The counter
 * board is a separate view that counts down and closes itself. Registration has to name the
 * commands, the proxy and the board's tick method, while the install function supplies the
 * services that the map entry and loading overlay use.
 */
#include "features/module46/Module46.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/messages/MainConnection.h"
#include "features/module01/Module01Data.h"
#include "features/module46/Module46Data.h"
#include "features/module46/Module46Names.h"
#include "features/module46/Module46Outcome.h"
#include "features/module46/Module46Window.h"
#include "features/module69/Module69Data.h"
#include "features/text/IndexedFormat.h"
#include "framework/connection/Replies.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0472.h"
#include "net/messages/Msg0473.h"
#include "net/messages/Msg0474.h"
#include "net/messages/Msg0475.h"
#include "net/messages/Msg0476.h"
#include "net/messages/Msg0479.h"
#include "net/messages/Msg0480.h"
#include "net/messages/Msg0481.h"
#include "net/messages/Msg0482.h"
#include "net/messages/Msg0483.h"
#include "net/messages/Msg1059.h"
#include "net/messages/Msg1085.h"
#include "net/messages/Msg1087.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entry/MapEntryHooks.h"
#include "scene/main/LocalPlayerSlot.h"
#include "scene/services/OwnCharacterPreview.h"
#include "scene/state/SceneState.h"
#include "ui/GameServices.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/ComponentRegistry.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UITools.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

// Colour channels run from 0 to 1, so the 0 to 255 values are divided by 255: 131 becomes about
// 0.514.
const engine::Color kTextColour(4.0f / 255, 77.0f / 255, 131.0f / 255, 1);

void SendFacade(const framework::NotificationDef<>& note) { framework::Send(framework::AppFacade::Instance(), note); }

// Makes a fresh item record from nothing but its id, which Fill takes as text.
std::shared_ptr<framework::ItemData> PartItem(int32_t id) {
    auto item = std::make_shared<framework::GeneralItemData>();
    item->Fill(std::to_string(id));
    return item;
}

}  // namespace

// ---------------------------------------------------------------- counter board

Module46CounterBoard* Module46CounterBoard::Instance() {
    // The board is made only while the handle is empty; later calls return the same component,
    // which is why Build must cope with widgets that already exist.
    if (!instance) {
        engine::Handle<engine::GameObject> go = engine::GameObject::Create(n::kModule46BoardName);
        UIFactory::PlaceUnderFifthCached(go.get());
        go->transform()->SetLocalScale(Vector3(1, 1, 1));
        go->transform()->SetLocalPosition(Vector3(0, 0, 0));
        instance = go->AddComponent<Module46CounterBoard>();
    }
    return instance.get();
}

// ShowView already refreshes once through Build, but with the numbers held before this call. The
// second Refresh, after the assignment, is what puts a, b and c on the labels.
void Module46CounterBoard::ShowValues(int32_t a, int32_t b, int32_t c) {
    ShowView();
    first = a;
    second = b;
    third = c;
    Refresh();
}

// The size is set before Layout runs, because Layout works out the position from width and height.
void Module46CounterBoard::ShowView() {
    Show();
    SetWidth(kWidth);
    SetHeight(kHeight);
    Build();
    Layout();
}

void Module46CounterBoard::Layout() {
    RegisteredView::Layout();
    // The children are placed from the board's top left corner, so moving that corner left by half
    // the width and up by half the height centres the board on its parent's origin. A width of 300
    // would give x = -150.
    transform()->SetLocalPosition(Vector3(-float(width / 2), float(height / 2), -250));
}

void Module46CounterBoard::Build() {
    engine::GameObject* go = gameObject();
    go->SetName(n::kModule46BoardName);
    transform()->SetLocalScale(Vector3(1, 1, 1));
    // A board shown again on the same object keeps its widgets and gives
    // them the new values: making them anew would stack a second set of
    // labels and buttons over the first, with the old numbers showing
    // through.
    if (!background) {
        background = UIFactory::CreateButton(go, n::kModule46BoardSprite, 0, 0);
        background->SetPivot(uikit::UIElementPivot::TopLeft);
        background->transform()->SetLocalPosition(Vector3(0, 0, 0));
        background->SetDimensions(kWidth, kHeight);
        background->SetDepth(0);
    }
    // Positions are label centres measured from the board's top left corner, with negative y going
    // down. The depth of 2 puts the labels above the background, which has depth 0.
    auto label = [&](float x, float y, const char* text) {
        auto l = UIFactory::CreateLabel(go, text, 0, 0, 100, 30, 20);
        l->SetPivot(uikit::UIElementPivot::Center);
        l->transform()->SetLocalPosition(Vector3(x, y, 0));
        l->SetDepth(2);
        return l;
    };
    if (!thirdLabel) {
        // Starts empty because its text comes from a format filled in by Refresh; the larger box
        // replaces the helper's 100 by 30.
        thirdLabel = label(155, -66, "");
        thirdLabel->SetDimensions(240, 100);
        thirdLabel->SetOverflowMethod(1);
        thirdLabel->SetEffectStyle(0);
        thirdLabel->SetColor(kTextColour);
    }
    if (!firstLabel) firstLabel = label(209, -115, n::kModule46BoardInitialA);
    if (!secondLabel) secondLabel = label(97, -115, n::kModule46BoardInitialB);
    if (!closeButton) {
        closeButton = UIFactory::CreateWidget(go, TextTable::GetTextById(101633), 157, -161, 125, 60, 24);
        closeButton->SetSize(100, 45);
        closeButton->SetDepth(2);
        closeButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module46CounterBoard::OnClose);
        closeButton->clickSound = false;
        closeButton->SetLabelEffect(0, 96.0f / 255, 36.0f / 255, 0, 1);
    }
    if (!leftIcon) {
        leftIcon = UIFactory::CreateButton(go, n::kModule46BoardLeftIcon, 48, -115);
        leftIcon->SetDepth(2);
    }
    if (!rightIcon) {
        rightIcon = UIFactory::CreateButton(go, n::kModule46BoardRightIcon, 161, -115);
        rightIcon->SetDepth(1);
    }
    // Runs on each Build, so showing a board again also restarts its countdown, even when no
    // widget had to be made.
    Refresh();
}

std::string Module46CounterBoard::CountdownText() const {
    // The text table supplies the wording and secondsLeft fills its placeholder, so the button's
    // caption doubles as the countdown display.
    return FormatIndexedSafe(TextTable::GetText(n::kModule46TextBoardCountdown), {std::to_string(secondsLeft)});
}

void Module46CounterBoard::Refresh() {
    if (closeButton) {
        // Each refresh puts the count back to its full length, so new values arriving on an open
        // board give the player the whole time again.
        secondsLeft = countdownStart;
        closeButton->SetText(CountdownText());
        // One tick at a time: a refresh while it runs only starts the count again.
        if (!ticking) {
            // The tick is found by name, so kTickMethod has to stay registered for this class in
            // RegisterModule46.
            InvokeRepeating(kTickMethod, 1.0f, 1.0f);
            ticking = true;
        }
    }
    if (firstLabel) firstLabel->SetText(std::to_string(first));
    if (secondLabel) secondLabel->SetText(std::to_string(second));
    if (thirdLabel)
        thirdLabel->SetText(FormatIndexedSafe(TextTable::GetText(n::kModule46TextBoardThird), {std::to_string(third)}));
}

// The new number is shown before the end is tested. With a start of 3 the button reads 3, then 2,
// 1 and 0, and the board closes on the third tick.
void Module46CounterBoard::Tick() {
    secondsLeft -= 1;
    if (closeButton) closeButton->SetText(CountdownText());
    if (secondsLeft < 1) {
        secondsLeft = 0;
        Close();
    }
}

void Module46CounterBoard::OnClose(engine::GameObject*) { Close(); }

// Both the button and the countdown's end come through here. Clearing ticking together with
// cancelling the tick matters: if it stayed true, Refresh would not start the timer for the next
// showing and the board would stay at its first number.
void Module46CounterBoard::Close() {
    CancelInvoke(kTickMethod);
    ticking = false;
    RegisteredView::Close();
}

// ---------------------------------------------------------------- player entry

std::shared_ptr<framework::PlayerData> Module46PlayerEntry::Record() const {
    // Builds a new record on each call, so a caller can change it without touching the entry. The
    // entry's value field is not carried over.
    auto p = std::make_shared<framework::PlayerData>();
    p->EntityId = entityId;
    p->ExtraText = name;
    // Shown as a preview (the display flag), with the player's three
    // numbers in the record's fields 14 to 16.
    p->Field13 = 1;
    p->Field14 = numberA;
    p->Field15 = numberB;
    p->Field16 = numberC;
    p->Field6 = modelKind;
    // The model name is the prefix followed by the kind's number, so a kind of 3 gives the prefix
    // with 3 at its end.
    p->ModelName = n::kModule46ModelPrefix + std::to_string(modelKind);
    p->KindText = n::kModule46PlayerKind;
    p->Kind = scene::OwnCharacterPreview::kPlayerKind;
    // The worn-item slots every preview reads: the outfit and the held item.
    const int32_t partKeyA = ui::ItemUtil::TypeConstants()[1];
    const int32_t partKeyB = ui::ItemUtil::TypeConstants()[10];
    // An id of 0 means nothing is worn there; the key is then left out of the map rather than
    // given an item with id 0.
    if (itemA1 != 0) p->ItemsA[partKeyA] = PartItem(itemA1);
    if (itemB1 != 0) p->ItemsA[partKeyB] = PartItem(itemB1);
    if (itemA2 != 0) p->ItemsB[partKeyA] = PartItem(itemA2);
    if (itemB2 != 0) p->ItemsB[partKeyB] = PartItem(itemB2);
    return p;
}

// ---------------------------------------------------------------- proxy

Module46Proxy::Module46Proxy() : framework::Proxy(std::string(NAME)) {
    // The connection is fetched once and kept for later sends. Replies registered with OnReply
    // reach their handler as a typed message, while the three registered by id with OnPacketReply
    // get the raw packet, which their handlers leave unread because the arrival itself is the
    // news.
    connection_ = MainConnectionAtStart(NAME);
    framework::OnReply(this, &Module46Proxy::HandleMsg0472);
    framework::OnReply(this, &Module46Proxy::HandleMsg0476);
    framework::OnReply(this, &Module46Proxy::HandleMsg0475);
    framework::OnPacketReply(this, n::kModule46CloseReplyId, &Module46Proxy::HandleCloseWindow);
    framework::OnReply(this, &Module46Proxy::HandleMsg0473);
    framework::OnReply(this, &Module46Proxy::HandleMsg0479);
    framework::OnReply(this, &Module46Proxy::HandleMsg0480);
    framework::OnReply(this, &Module46Proxy::HandleMsg0481);
    framework::OnReply(this, &Module46Proxy::HandleMsg0482);
    framework::OnReply(this, &Module46Proxy::HandleMsg0483);
    framework::OnPacketReply(this, n::kModule46CooldownReplyId, &Module46Proxy::HandleCooldownCleared);
    framework::OnPacketReply(this, n::kModule46ReopenReplyId, &Module46Proxy::HandleReopenArmed);
}

// Sends a request that consists of an id alone; the numbered requests below differ only in that
// id. A request with a value needs its own message, as in SendValue.
void Module46Proxy::Command(int32_t id) { SendOnMainConnection(connection_, framework::CommandRequest(id)); }
void Module46Proxy::Request01() { Command(n::kModule46Request01); }
void Module46Proxy::Request06() { Command(n::kModule46Request06); }
void Module46Proxy::Request04() { Command(n::kModule46Request04); }
void Module46Proxy::Request02() { Command(n::kModule46Request02); }
void Module46Proxy::Request07() { Command(n::kModule46Request07); }
void Module46Proxy::Request05() { Command(n::kModule46Request05); }

void Module46Proxy::SendValue(int32_t value) {
    net::Msg0474 m;
    m.value = value;
    SendOnMainConnection(connection_, m);
}

// Replaces the whole stored state. The notification goes out last, after the numbers and both
// lists are in place, so a listener that reads Module46Data on StateChanged sees one consistent
// reply.
void Module46Proxy::HandleMsg0472(const net::Msg0472& m) {
    Module46Data::headerNumber = m.headerNumber;
    Module46Data::stateNumber2 = m.stateNumber2;
    Module46Data::stateNumber3 = m.stateNumber3;
    Module46Data::remainingCount = m.remainingCount;
    Module46Data::cooldownSeconds = m.cooldownSeconds;
    Module46Data::stateNumber6 = m.stateNumber6;
    Module46Data::stateNumber7 = m.stateNumber7;
    Module46Data::refreshSeconds = m.refreshSeconds;
    // Only 1 counts as set; a 0 or a 2 both give false. The entries' flags below follow the same
    // rule.
    Module46Data::stateFlag = m.stateFlag == 1;
    // The two lists need nothing of the own character's record: a state
    // reply that comes before it (or after the scene dropped it) still
    // replaces them and tells the window, rather than leaving the last
    // state's players under the new numbers.
    std::vector<Module46PlayerEntry> players;
    players.reserve(m.players.size());
    for (const auto& e : m.players) {
        // Null elements are skipped, so the stored list can be shorter than the one in the message
        // and its indices need not match.
        if (!e) continue;
        Module46PlayerEntry& entry = players.emplace_back();
        entry.value = e->value;
        entry.entityId = e->entityId;
        entry.numberA = e->numberA;
        entry.numberB = e->numberB;
        entry.numberC = e->numberC;
        entry.modelKind = e->modelKind;
        entry.itemA1 = e->itemA1;
        entry.itemB1 = e->itemB1;
        entry.itemA2 = e->itemA2;
        entry.itemB2 = e->itemB2;
        entry.name = e->name;
    }
    std::vector<Module46ListEntry> entries;
    entries.reserve(m.entries.size());
    for (const auto& e : m.entries)
        if (e)
            entries.emplace_back(
                Module46ListEntry{e->number1, e->number2, e->flag1 == 1, e->text, e->number5, e->flag2 == 1});
    // The lists are built in locals and moved in whole, so nothing from the previous reply is left
    // mixed with the new rows.
    Module46Data::players = std::move(players);
    Module46Data::entries = std::move(entries);
    SendFacade(Module46Note::StateChanged);
}

void Module46Proxy::HandleMsg0476(const net::Msg0476& m) {
    // The value travels only in the notification's body and is not stored, so a listener that is
    // absent at this moment cannot read it later from Module46Data.
    framework::Send(framework::AppFacade::Instance(), Module46Note::ValueArrived, m.value);
}

void Module46Proxy::HandleMsg0475(const net::Msg0475& m) {
    // Updates the count alone; the other numbers and both lists stay as the last full state reply
    // left them.
    Module46Data::remainingCount = m.remainingCount;
    SendFacade(Module46Note::CountChanged);
}

void Module46Proxy::HandleCloseWindow(const framework::NetPacket&) {
    // The packet's content is not read. The window is addressed by name through the shared window
    // notification, so the proxy needs no pointer to it.
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModule46WindowName, 0, 2, {}});
}

void Module46Proxy::HandleMsg0473(const net::Msg0473& m) {
    // Instance makes the board when there is none, so this reply can open it as well as give new
    // numbers to one already showing.
    if (Module46CounterBoard* board = Module46CounterBoard::Instance())
        board->ShowValues(m.firstNumber, m.secondNumber, m.thirdNumber);
}

void Module46Proxy::HandleMsg0479(const net::Msg0479& m) {
    // The outcome is stored before any view is looked up, so it is kept even when no views are
    // installed.
    Module46Data::outcomeFlag = m.outcome == 1;
    Module46Data::outcomeValues = {m.valueA, m.valueB, m.valueC, m.valueD, m.valueE};
    IModule46OutcomeViews* views = engine::Service<IModule46OutcomeViews>::Find();
    // A player who joined gets the sound and the splash, and the result panel is not opened from
    // here; anyone else gets the panel at once, without the sound. The sound does not depend on
    // the views being installed.
    if (scene::SceneState::Module46Joined) {
        framework::SoundFacade::Play(Module46Data::outcomeFlag ? n::kModule46OutcomeSoundA : n::kModule46OutcomeSoundB,
                                     false);
        if (views) views->ShowSplash(Module46Data::outcomeFlag);
    } else if (views) {
        views->ShowResultPanel(Module46Data::outcomeFlag, Module46Data::outcomeValues, 50001);
    }
    if (!views) engine::Debug::Log("Module46: no outcome views; the outcome is kept");
}

void Module46Proxy::HandleMsg0480(const net::Msg0480& m) {
    Module46EventRecord record{m.firstText, m.secondText, m.number};
    // With no window registered under that name, nobody could show the event, so it is held back
    // instead of sent. There is one slot: a second event arriving before the first is taken
    // replaces it.
    if (!ui::ComponentRegistry::Instance().Get(n::kModule46WindowName, false)) {
        Module46Data::pendingEvent = std::move(record);
        return;
    }
    framework::Send(framework::AppFacade::Instance(), Module46Note::EventArrived, std::move(record));
}

void Module46Proxy::HandleMsg0481(const net::Msg0481& m) {
    // Uses the same notification as the previous handler with the number fixed at 1. It does not
    // look for the window, so this event is not held back in pendingEvent.
    framework::Send(framework::AppFacade::Instance(), Module46Note::EventArrived,
                    Module46EventRecord{m.firstText, m.secondText, 1});
}

void Module46Proxy::HandleMsg0482(const net::Msg0482& m) {
    // The bars are handed to the match result service and not stored here; without that service
    // the message has no effect.
    if (auto* result = engine::Service<IModule46MatchResult>::Get()) result->SetBars(m);
}

void Module46Proxy::HandleMsg0483(const net::Msg0483& m) {
    // Both sides have to be present. If one is missing, the reply is logged and dropped whole, so
    // the result view is not handed half a pair.
    if (!m.firstSide || !m.secondSide) {
        engine::Debug::LogError("Module46: a sides reply without both sides");
        return;
    }
    if (auto* result = engine::Service<IModule46MatchResult>::Get()) result->SetSides(m);
}

void Module46Proxy::HandleCooldownCleared(const framework::NetPacket&) {
    // The stored cooldown is zeroed before the notification, so a listener reading it finds 0.
    Module46Data::cooldownSeconds = 0;
    SendFacade(Module46Note::CooldownCleared);
}

void Module46Proxy::HandleReopenArmed(const framework::NetPacket&) {
    // The flag stays set until the map entry clears it through ClearModule46ReturnFlag, which lets
    // it survive a change of map.
    Module46Data::reopenOnReturn = true;
    SendFacade(Module46Note::ReopenArmed);
}

// ---------------------------------------------------------------- command

void Module46Command::Execute(framework::INotification& notification) {
    // Without a registered proxy there is nothing to send with, and the request is dropped
    // silently.
    auto proxy = framework::RetrieveProxy<Module46Proxy>();
    if (!proxy) return;
    if (Module46Note::Request01.Matches(notification)) {
        proxy->Request01();
    } else if (Module46Note::Request06.Matches(notification)) {
        proxy->Request06();
    } else if (Module46Note::Request04.Matches(notification)) {
        proxy->Request04();
    } else if (Module46Note::SendValue.Matches(notification)) {
        // The test is on the pointer, not the number: a missing body is logged and nothing is
        // sent, while a value of 0 is a valid request.
        const int32_t* value = framework::BodyOf(Module46Note::SendValue, notification);
        if (!value) {
            engine::Debug::LogError("Module46: a value request without a value");
            return;
        }
        proxy->SendValue(*value);
    } else if (Module46Note::Request02.Matches(notification)) {
        proxy->Request02();
    } else if (Module46Note::Request07.Matches(notification)) {
        proxy->Request07();
    } else if (Module46Note::Request05.Matches(notification)) {
        proxy->Request05();
    }
}

// ---------------------------------------------------------------- registration

namespace {

// What the loading overlay asks once a map of the contest has loaded: the
// own character's target cleared and the camera pan.
class LoadingSceneHooks final : public ui::ILoadingSceneHooks {
public:
    void ClearPlayerTarget() override {
        // Uses the existing own entity only, so nothing happens while there is none.
        if (auto own = scene::ExistingOwnEntity()) own->ClearTarget();
    }
    void StartMapView() override { Module46Data::BeginCameraPan(); }
};

// What the map entry reads of the features: Module46's reopen flags,
// Module01's stage maps and Module69's ranking page stepped on its map.
class MapEntryFeatures final : public scene::IMapEntryFeatures {
public:
    // These forward to live static state, so the map entry sees the current flags at each call and
    // its clears take effect for the proxy's later replies too.
    bool Module46ReturnFlag() const override { return Module46Data::reopenOnReturn; }
    void ClearModule46ReturnFlag() override { Module46Data::reopenOnReturn = false; }
    bool Module46SecondFlag() const override { return Module46Data::skipReopen; }
    void ClearModule46SecondFlag() override { Module46Data::skipReopen = false; }
    bool Module01ListContains(int32_t mapId) const override { return Module01IdList::Contains(mapId); }
    int32_t Module69Value(int32_t value) const override { return Module69Data::StepRankPage(value); }
};

}  // namespace

scene::IMapEntryFeatures& Module46MapEntryFeatures() {
    // A function-local static is built on the first call and lives until the program ends, so the
    // pointer handed to the service stays valid.
    static MapEntryFeatures features;
    return features;
}

void InstallModule46Services() {
    // Map entry and loading hooks are installed only when nothing is there yet, so an earlier
    // installation is kept. The outcome views are different: they are installed each time,
    // whatever was there before.
    if (!engine::Service<scene::IMapEntryFeatures>::Installed())
        engine::Service<scene::IMapEntryFeatures>::Install(&Module46MapEntryFeatures());
    static Module46OutcomeViews outcomeViews;
    engine::Service<IModule46OutcomeViews>::Install(&outcomeViews);
    static LoadingSceneHooks loadingHooks;
    if (!engine::Service<ui::ILoadingSceneHooks>::Installed())
        engine::Service<ui::ILoadingSceneHooks>::Install(&loadingHooks);
}

void RegisterModule46() {
    // These names have to cover the ones Execute tests. A new request needs its notification added
    // both here and there, or it never reaches its branch.
    framework::AppFacade::SetCommandEntry<Module46Command>(
        framework::CommandSlot::Module46Command,
        {Module46Note::Request01.Name(), Module46Note::Request06.Name(), Module46Note::Request04.Name(),
         Module46Note::SendValue.Name(), Module46Note::Request02.Name(), Module46Note::Request07.Name(),
         Module46Note::Request05.Name()});
    framework::AppFacade::SetProxyEntry<Module46Proxy>(framework::ProxySlot::Module46Proxy);
    framework::WindowNames::Provide(n::kModule46WindowName, "Module46");
    RegisterModule46Window();
    RegisterModule46Outcome();
    // Gives Tick the name that InvokeRepeating and CancelInvoke use, and names ui::RegisteredView
    // as the base class.
    engine::Class<Module46CounterBoard>(n::kModule46BoardName)
        .Base<ui::RegisteredView>()
        .Method(Module46CounterBoard::kTickMethod, &Module46CounterBoard::Tick);
}

}  // namespace features
