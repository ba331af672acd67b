/*
 * Turns stage notifications into configuration lookups, window requests and one network message,
 * and runs the countdown that leads on to the next map. The command passes each notification to
 * the proxy; a selected stage comes back as an entry notification, which the mediator hands to the
 * window. The countdown view stands apart from that path: it is created on demand, filled with
 * SetValues, started with Show and then driven by the timer channel until it closes itself. The
 * hooks at the end let the window register its mediator and reset the configuration.
 */
#include "features/module19/Module19Command.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/messages/MainConnection.h"
#include "features/module19/Module19Names.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0836.h"
#include "scene/main/MainScene.h"
#include "ui/UIFactory.h"
#include "ui/window/UIRoots.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {
namespace n = names;
using framework::TextTable;
using ui::UIFactory;

// Show turns the main scene's tap area off and Close turns it on again, so the two calls have to
// stay paired.
void SceneTouch(bool enabled) { scene::MainScene::SetTapAreaEnabled(enabled); }
}  // namespace

// ---------------------------------------------------------------- proxy

Module19Proxy::Module19Proxy() : framework::Proxy(std::string(NAME)) {
    connection_ = MainConnectionAtStart("Module19Proxy");
}

// BuildEntry also makes this stage the configuration's current one, and OpenEntryWindow later
// checks that stage.
void Module19Proxy::SelectEntry(int32_t stage) {
    framework::Send(framework::AppFacade::Instance(), Module19Notes::Entry,
                    Module19Config::Instance().BuildEntry(stage));
}

void Module19Proxy::OpenEntryWindow() {
    // CanEnter does more than test: on success it has filled the shared entry window's values, so
    // it must run before the open request. On failure it has already shown the notice.
    if (Module19Config::Instance().CanEnter())
        framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                        framework::WindowOpenRequest{n::kSharedEntryWindowName, 0, 0, {}});
}

void Module19Proxy::SendRequest(int64_t id) {
    net::Msg0836 m;
    m.id = id;
    SendOnMainConnection(connection_, m);
}

// ---------------------------------------------------------------- command

void Module19Command::Execute(framework::INotification& notification) {
    // The proxy is looked up on first use and then kept. While none is found the notification is
    // dropped, and the next one tries again.
    if (!proxy) proxy = framework::RetrieveProxy<Module19Proxy>();
    if (!proxy) return;
    if (Module19Notes::SelectEntry.Matches(notification)) {
        if (const int32_t* stage = framework::BodyOf(Module19Notes::SelectEntry, notification))
            proxy->SelectEntry(*stage);
    } else if (Module19Notes::Open.Matches(notification)) {
        proxy->OpenEntryWindow();
    } else if (notification.Name() == Module19Notes::Request) {
        // Any boxed integer.
        const engine::Value& body = notification.Body();
        // The body may hold either integer width, so both are tried; a 32-bit id is widened by the
        // call to SendRequest.
        if (const auto* v64 = body.TryAs<int64_t>())
            proxy->SendRequest(*v64);
        else if (const auto* v32 = body.TryAs<int32_t>())
            proxy->SendRequest(*v32);
        else
            engine::Debug::LogWarning("Module19: the request's body is no integer");
    }
}

// ---------------------------------------------------------------- mediator

Module19Mediator::Module19Mediator(IModule19EntryView* view) : framework::Mediator(std::string(NAME)), view_(view) {}

std::vector<std::string> Module19Mediator::ListNotificationInterests() { return {Module19Notes::Entry.Name()}; }

void Module19Mediator::HandleNotification(framework::INotification& notification) {
    // The view is a plain pointer the mediator does not own, so the window has to remove the
    // mediator before it goes away.
    if (!view_) throw std::logic_error("Module19Mediator without its window");
    // TryAs gives a pointer that is null for a body of another type, so ShowEntry has to cope with
    // null.
    view_->ShowEntry(notification.Body().TryAs<Module19Entry>());
}

// ---------------------------------------------------------------- countdown view

Module19CountdownView* Module19CountdownView::Instance() {
    // The view is built under the UI root on the first call and shared by later ones. Once Close
    // has cleared the handle, the next call builds a new view.
    if (!instance) {
        auto child = UIFactory::AddChildAt(ui::UIRoots::UIRoot(), 0, 0, 0);
        instance = child->AddComponent<Module19CountdownView>();
    }
    return instance.get();
}

void Module19CountdownView::Awake() { gameObject()->SetName(n::kModule19CountdownViewName); }

// Only stores the numbers. Call it before Show, which writes the labels from them.
void Module19CountdownView::SetValues(int32_t a, int32_t b, int32_t seconds) {
    valueA = a;
    valueB = b;
    countdown = seconds;
}

// Each call creates the background and labels and adds the timer listener anew, so it is meant to
// run once per view.
void Module19CountdownView::Show() {
    SceneTouch(false);
    background = UIFactory::CreateButton(gameObject(), n::kModule19FrameSprite, 0, 0);
    background->SetDimensions(355, 219);
    firstLabel = UIFactory::CreateLabel(gameObject(), "", 0, 0, 100, 30, 20);
    firstLabel->SetPivot(4);
    firstLabel->transform()->SetLocalPosition(engine::Vector3(0, 39, 0));
    firstLabel->SetDepth(2);
    secondLabel = UIFactory::CreateLabel(gameObject(), "", 0, 0, 100, 30, 20);
    secondLabel->SetPivot(4);
    secondLabel->transform()->SetLocalPosition(engine::Vector3(0, -38, 0));
    secondLabel->SetDepth(2);
    UpdateTexts();
    framework::EventChannels::GetTimer(n::kDefaultChannelName)
        ->Add(1, 11, framework::ChannelListener(this, &Module19CountdownView::Tick));
}

void Module19CountdownView::UpdateTexts() {
    firstLabel->SetText(framework::FormatIndexedSafe(TextTable::GetText(n::kModule19CountdownResultKey),
                                                     {std::to_string(valueA), std::to_string(valueB)}));
    secondLabel->SetText(
        framework::FormatIndexedSafe(TextTable::GetText(n::kModule19CountdownStartKey), {std::to_string(countdown)}));
}

// Stages lie 100 map ids apart: 28100 gives 28200 and 28640 gives 28740. From 28700 on there is no
// next stage, and an id of 0 falls below the range.
std::optional<int32_t> Module19CountdownView::NextMap(int32_t mapId) {
    if (mapId < kFirstMap || mapId > kLastMap || mapId >= kFinalFirstMap) return std::nullopt;
    return mapId + 100;
}

// Shows the number first and lowers it afterwards. From the default 10, ten ticks show 10 down to
// 1, and the eleventh sends the map request and starts the close.
void Module19CountdownView::Tick() {
    // A tick during the delay before Close would otherwise send the map request and schedule the
    // close a second time.
    if (closing) return;
    if (countdown >= 1) {
        secondLabel->SetText(framework::FormatIndexedSafe(TextTable::GetText(n::kModule19CountdownTickKey),
                                                          {std::to_string(countdown)}));
        countdown -= 1;
        return;
    }
    framework::EventChannels::GetTimer(n::kDefaultChannelName)
        ->Remove(framework::ChannelListener(this, &Module19CountdownView::Tick));
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    // Without a local player the map id counts as 0, so no request is sent, but the view still
    // closes.
    if (auto next = NextMap(own ? own->MapId : 0))
        framework::Send(framework::AppFacade::Instance(), Module19Notes::MapEnter, std::vector<int32_t>{*next, 0, 0});
    closing = true;
    Invoke("Close", 0.5f);
}

void Module19CountdownView::Close() {
    // The handle is cleared before the object is destroyed, so Instance cannot return a view on
    // its way out. The comparison keeps a newer view's handle intact.
    if (instance.get() == this) instance = {};
    SceneTouch(true);
    engine::Object::Destroy(gameObject());
}

void Module19CountdownView::OnDestroy() {
    // Covers a view destroyed before its countdown ran out; the timer would otherwise keep a
    // listener bound to a dead object.
    framework::EventChannels::GetTimer(n::kDefaultChannelName)
        ->Remove(framework::ChannelListener(this, &Module19CountdownView::Tick));
    if (instance.get() == this) instance = {};
}

// ---------------------------------------------------------------- window hooks

namespace {
class CommandWindowHooks : public IModule19WindowHooks {
public:
    void RegisterMediator(Module19Window* window) override {
        // The window is passed as the entry view, so it receives the stage entries through
        // ShowEntry.
        framework::AppFacade::Instance().RegisterMediator(std::make_shared<Module19Mediator>(window));
    }
    void RemoveMediator() override { framework::AppFacade::Instance().RemoveMediator(Module19Mediator::NAME); }
    // Drops the loaded table and the current stage together; the next use of the configuration
    // loads the table again and starts at stage 0.
    void ResetStore() override { Module19Config::Reset(); }
    void SetModule92OpenMode() override { Module92Start::SpecialOpen = true; }
};
}  // namespace

IModule19WindowHooks& Module19CommandHooks() {
    // Created on the first call and kept until the program ends, so the pointer given to the
    // service stays valid.
    static CommandWindowHooks hooks;
    return hooks;
}

void InstallModule19Services() { engine::Service<IModule19WindowHooks>::Install(&Module19CommandHooks()); }

// ---------------------------------------------------------------- registration

void RegisterModule19Command() {
    // These are the three names Execute tests for; a new one has to be added in both places.
    framework::AppFacade::SetCommandEntry<Module19Command>(
        framework::CommandSlot::Module19Command,
        {Module19Notes::SelectEntry.Name(), Module19Notes::Open.Name(), Module19Notes::Request});
    framework::AppFacade::SetProxyEntry<Module19Proxy>(framework::ProxySlot::Module19Proxy);
    // The Close entry is registered under the same text that Tick passes to Invoke, so the two
    // have to change together.
    engine::Class<Module19CountdownView>(n::kModule19CountdownViewName)
        .Base<engine::MonoBehaviour>()
        .Method("Close", &Module19CountdownView::Close);
}

}  // namespace features
