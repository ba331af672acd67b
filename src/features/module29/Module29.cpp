/*
 * Runs a feature with a two-tab window (a member info page and a list page with reward boxes), a
 * yes/no prompt and a claim popup. Server replies enter through the proxy, which either changes
 * the shared Module29State or sends a note that the mediator hands to the window and so to a page.
 * Clicks go the other way: a page sends a note, the command matches it and calls the proxy, which
 * writes to the connection. IdSet in the shared state decides which info layout is built and
 * whether the list page may stay open. Pages store a message that comes before their widgets exist
 * and apply it once they are built, so the order of reply and build does not matter. The
 * registration at the end must run before the window is opened.
 */
#include "features/module29/Module29.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/core/Text.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideWindowRequest.h"
#include "features/messages/MainConnection.h"
#include "features/module24/Module24Data.h"
#include "features/module29/ChainedFeatureSwitches.h"
#include "features/module29/Module29LevelWindow.h"
#include "features/module29/Module29Names.h"
#include "features/module29/Module29State.h"
#include "features/names/FeatureNames.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0808.h"
#include "net/messages/Msg0809.h"
#include "net/messages/Msg0810.h"
#include "net/messages/Msg0811.h"
#include "net/messages/Msg0812.h"
#include "net/messages/Msg0814.h"
#include "net/messages/Msg0815.h"
#include "net/messages/Msg0821.h"
#include "net/messages/Msg0826.h"
#include "net/messages/Msg0831.h"
#include "net/messages/Msg1130.h"
#include "net/messages/Msg1131.h"
#include "scene/entity/LocalPlayer.h"
#include "ui/UIFactory.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/globals/FeatureBadgeState.h"
#include "ui/notice/NoticeManager.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/PositionedPopup.h"
#include "ui/skin/LiteralTable.h"
#include "ui/skin/SkinSprites.h"
#include "ui/travel/AutoTravel.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/ValueBar.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/WindowManager.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/EventDelegate.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UIInput.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

std::string Dec(int64_t v) { return std::to_string(v); }
std::string T(int32_t id) { return TextTable::GetTextById(id); }
// Uses the text with this id as the pattern and fills it with args, so the number of arguments has
// to suit the text and not just the call.
std::string Fmt(int32_t id, std::vector<std::string> args) { return Module29UpgradeConfig::SafeFormat(T(id), args); }

constexpr int32_t kShortcutPage = 10;
// The width a condition label of a list entry may fill (from its place to
// the list panel's right edge).
constexpr int32_t kConditionWidth = 145, kConditionHeight = 26;

// Prefers the installed notice service and falls back to the manager's own instance when none is
// installed, so a notice can be raised at any stage.
void Notice(const std::string& text) {
    if (auto* notices = engine::Service<framework::INoticeService>::Find())
        notices->Show(text);
    else
        ui::NoticeManager::Instance().Show(text);
}

// Goes through the window command instead of creating a window directly. In this code mode 1 comes
// with the open reply, while mode 2 is sent when this window or the guide window is to go away.
void OpenWindow(const std::string& name, int32_t param, int32_t mode) {
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{name, param, mode, {}});
}

// The travel listener runs every third tick of the main channel, at most 30 times.
constexpr int32_t kTravelInterval = 3, kTravelCount = 30;

// Adding and removing the travel listener both look the channel up here by the same name; with two
// different names the removal would miss the listener.
std::shared_ptr<framework::EventChannel> TravelChannel() {
    return framework::EventChannels::Get(n::kDefaultChannelName);
}

// Reads a number whatever type the sender stored. A missing key or an unsupported type gives 0,
// and a bool gives 1 or 0. Callers therefore cannot tell an absent value from a real 0.
int64_t NumberOf(const Module29KeyTable& table, const char* key) {
    auto it = table.find(key);
    if (it == table.end()) return 0;
    const engine::Value& v = it->second;
    if (const auto* i = v.TryAs<int32_t>()) return *i;
    if (const auto* l = v.TryAs<int64_t>()) return *l;
    // The cast drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
    if (const auto* f = v.TryAs<float>()) return int64_t(*f);
    if (const auto* d = v.TryAs<double>()) return int64_t(*d);
    if (const auto* b = v.TryAs<bool>()) return *b ? 1 : 0;
    if (const auto* s = v.TryAs<std::string>()) {
        try {
            // stoll reads leading digits and ignores the rest, so "12ab" gives 12. Text without a
            // leading number, or one too big for 64 bits, throws and ends as 0.
            return std::stoll(*s);
        } catch (const std::exception&) {
            return 0;
        }
    }
    return 0;
}

engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, const std::string& text, float x, float y,
                                     int32_t depth) {
    // Coordinates are cut to whole units here. A caller that needs an exact place, or changes the
    // pivot afterwards, sets the local position itself.
    auto l = UIFactory::CreateLabel(parent, text, int(x), int(y), 100, 30, 20);
    l->SetEffectStyle(0);
    l->SetDepth(depth);
    return l;
}

engine::Handle<uikit::UIAtlasSprite> Button(engine::GameObject* parent, const char* sprite, float x, float y, int32_t w,
                                            int32_t h, int32_t depth) {
    auto s = UIFactory::CreateButton(parent, sprite, x, y);
    // A width of 0 or less keeps the size the factory gave, and the height is then ignored as
    // well.
    if (w > 0) s->SetDimensions(w, h);
    s->SetDepth(depth);
    return s;
}

void Clickable(engine::Component* c, uikit::UIObjectEventHandler::Callback cb, int32_t w, int32_t h) {
    // Adds a new collider on each call, so call this once per object; a later size change belongs
    // on the existing collider, as the info page's Update does.
    auto box = c->gameObject()->AddComponent<engine::BoxCollider>();
    box->SetSize(Vector3(float(w), float(h), 0));
    // Plain assignment replaces click handlers set earlier on this object. The text buttons of the
    // info page use += instead and keep them.
    uikit::UIEventRelay::Get(c->gameObject())->onClick = cb;
}

// A sprite of the module's bundle at its own size, appended to the list.
engine::Handle<ui::GameSprite> Own(std::vector<engine::Handle<ui::GameSprite>>& list, engine::GameObject* parent,
                                   const char* sprite, float x, float y, int32_t depth) {
    auto s = Module29BundleSprite(parent, sprite, x, y, depth);
    // The list is what Clean walks when the window closes; a bundle sprite created without being
    // appended would not have DestroySprite called on it there.
    list.push_back(s);
    return s;
}

// A clickable sprite of the module's bundle: its collider takes the
// sprite's size once the bundle has come.
void ClickableOwn(ui::GameSprite* s, uikit::UIObjectEventHandler::Callback cb) {
    Clickable(s, cb, s->GetWidth(), s->GetHeight());
    s->autoResizeBoxCollider = true;
}

// Skips handles whose sprite is already gone and empties the list, so a second call finds nothing
// to do.
void Clean(std::vector<engine::Handle<ui::GameSprite>>& list) {
    for (auto& s : list)
        if (s) s->DestroySprite();
    list.clear();
}

}  // namespace

// ================================================================ proxy

Module29Proxy::Module29Proxy() : framework::Proxy(std::string(NAME)) {
    // Replies bound with MessageHandler arrive as raw packets, and their handlers check the result
    // code themselves. Those bound with OnReply receive the message already typed, which is why
    // the handlers have two kinds of signature.
    connection_ = MainConnectionAtStart("Module29Proxy");
    framework::MessageHub::AddListener(framework::KeyOf(framework::MessageIdOf(net::Msg0808())),
                                       framework::MessageHandler(this, &Module29Proxy::OnInfoReply));
    framework::MessageHub::AddListener(framework::KeyOf(n::kModule29AckReplyId),
                                       framework::MessageHandler(this, &Module29Proxy::OnAck));
    framework::MessageHub::AddListener(framework::KeyOf(n::kModule29IdClearedReplyId),
                                       framework::MessageHandler(this, &Module29Proxy::OnIdClearedReply));
    framework::MessageHub::AddListener(framework::KeyOf(framework::MessageIdOf(net::Msg0815())),
                                       framework::MessageHandler(this, &Module29Proxy::OnListReply));
    framework::OnReply(this, &Module29Proxy::OnIdReply);
    framework::OnReply(this, &Module29Proxy::OnNoticeReply);
    framework::MessageHub::AddListener(framework::KeyOf(n::kModule29PromptReplyId),
                                       framework::MessageHandler(this, &Module29Proxy::OnPromptReply));
    framework::OnReply(this, &Module29Proxy::OnOpenReply);
    framework::OnReply(this, &Module29Proxy::OnCloseReply);
}

void Module29Proxy::SendOn(net::MessageBase& message) { SendOnMainConnection(connection_, message); }

void Module29Proxy::SendCommand(int32_t id) {
    // The connection may not have existed when the proxy was constructed, so it is looked up again
    // on first need. If there is still none, the command is dropped without a notice.
    if (!connection_) connection_ = framework::ConnectionRegistry::Get(framework::ConnectionRegistry::DefaultName);
    if (connection_) connection_->Send(framework::CommandRequest(id));
}

void Module29Proxy::SendAnswer(bool yes) {
    net::Msg0811 m;
    // The number sent runs against intuition: yes is 0 and no is 1.
    m.answer = yes ? 0 : 1;
    SendOn(m);
}
void Module29Proxy::RequestOp02() { SendCommand(n::kModule29RequestOp02); }
void Module29Proxy::SendText(const std::string& text) {
    net::Msg0809 m;
    m.text = text;
    SendOn(m);
}
// The table comes from a note, so its values may be of several types; NumberOf evens them out. The
// id keeps 64 bits, the value is narrowed to 32, and a missing key is sent as 0.
void Module29Proxy::SendPair(const Module29KeyTable& table) {
    net::Msg0826 m;
    m.memberId = NumberOf(table, n::kModule29KeyId);
    m.value = int32_t(NumberOf(table, n::kModule29KeyValue));
    SendOn(m);
}
void Module29Proxy::RequestOp05() { SendCommand(n::kModule29RequestOp05); }
void Module29Proxy::RequestOp06() { SendCommand(n::kModule29RequestOp06); }
void Module29Proxy::RequestOp07() { SendCommand(n::kModule29RequestOp07); }
void Module29Proxy::SendIndex(int32_t index) {
    net::Msg0814 m;
    m.boxIndex = index;
    SendOn(m);
}

void Module29Proxy::OnInfoReply(const engine::Value& packet) {
    // Anything that is not a packet, or that carries a non-zero result code, ends here, so a
    // failed request leaves the page showing what it had.
    const framework::NetPacket* p = framework::PacketOf(packet);
    if (!p || p->ResultCode() != 0) return;
    std::shared_ptr<net::Msg0808> m = framework::MessageHub::Deserialize<net::Msg0808>(p->Payload());
    // The message travels as a shared pointer, so the page keeps the very object built here, and
    // its Refresh later removes entries from it.
    if (m) framework::Send(framework::AppFacade::Instance(), Module29Note::Info, m);
}

void Module29Proxy::OnAck(const engine::Value&) {}

void Module29Proxy::OnIdClearedReply(const engine::Value& packet) {
    const framework::NetPacket* p = framework::PacketOf(packet);
    if (!p || p->ResultCode() != 0) return;
    // Changes the shared flag alone. The pages notice it the next time they are shown; an open
    // window is not rebuilt from here.
    Module29State::IdSet = false;
}

void Module29Proxy::OnListReply(const engine::Value& packet) {
    const framework::NetPacket* p = framework::PacketOf(packet);
    if (!p || p->ResultCode() != 0) return;
    // Takes the same way as the info reply, but through the List note to the list page, which
    // replaces its stored message and redraws.
    std::shared_ptr<net::Msg0815> m = framework::MessageHub::Deserialize<net::Msg0815>(p->Payload());
    if (m) framework::Send(framework::AppFacade::Instance(), Module29Note::List, m);
}

// An id of 0 means there is none; any other value, negative ones included, switches the feature to
// its layout with an id.
void Module29Proxy::OnIdReply(const net::Msg0810& m) { Module29State::IdSet = m.moduleId != 0; }

void Module29Proxy::OnNoticeReply(const net::Msg0812& m) { Notice(Fmt(110703, {m.noticeText})); }

void Module29Proxy::OnPromptReply(const engine::Value& packet) {
    const framework::NetPacket* p = framework::PacketOf(packet);
    if (!p || p->ResultCode() != 0) return;
    ui::WindowManager::Close();
    // The guide window is asked for before the prompt exists. The prompt's own Start asks for it
    // again and hooks into its close callback.
    GuideActions::OpenGuideWindow(n::kModule29GuideArgument);
    Module29Prompt::Create();
}

// Stops the periodic actions, then opens the window on its second tab.
void Module29Proxy::OnOpenReply(const net::Msg0821&) {
    ui::PeriodicActionService::Instance().Stop();
    // Must be set before the window opens, because OnBuilt reads it to select the tab. Close puts
    // it back to 0, so an ordinary opening starts on the first tab.
    Module29State::PageIndex = 1;
    OpenWindow(n::kModule29WindowName, 0, 1);
}

void Module29Proxy::OnCloseReply(const net::Msg0831& m) {
    Notice(Fmt(110740, {m.noticeText}));
    // EntryCount is taken from the last info message before the player's own entry is removed: the
    // player plus two others gives 3. In that case the window stays and asks for fresh info; with
    // fewer, or without an id, it is sent away.
    if (Module29State::IdSet && Module29State::EntryCount >= 3) {
        framework::Send(framework::AppFacade::Instance(), Module29Note::Request02);
        return;
    }
    OpenWindow(n::kModule29WindowName, 0, 2);
}

// ================================================================ command

void Module29Command::Execute(framework::INotification& notification) {
    // The proxy is looked up on the first note and kept. A note that comes while no proxy can be
    // found is dropped, and the next one tries again.
    if (!proxy) proxy = framework::RetrieveProxy<Module29Proxy>();
    if (!proxy) return;
    using N = Module29Note;
    if (N::SendAnswer.Matches(notification)) {
        // Notes with a body are passed on only when the body can be read as the expected type;
        // otherwise nothing is sent, not even a default.
        if (const bool* b = framework::BodyOf(N::SendAnswer, notification)) proxy->SendAnswer(*b);
    } else if (N::Request02.Matches(notification)) {
        proxy->RequestOp02();
    } else if (N::SendText.Matches(notification)) {
        if (const std::string* s = framework::BodyOf(N::SendText, notification)) proxy->SendText(*s);
    } else if (N::SendPair.Matches(notification)) {
        if (const auto* t = framework::BodyOf(N::SendPair, notification)) proxy->SendPair(*t);
    } else if (N::Request05.Matches(notification)) {
        proxy->RequestOp05();
    } else if (N::Request06.Matches(notification)) {
        proxy->RequestOp06();
    } else if (N::Request07.Matches(notification)) {
        proxy->RequestOp07();
    } else if (N::SendIndex.Matches(notification)) {
        if (const int32_t* i = framework::BodyOf(N::SendIndex, notification)) proxy->SendIndex(*i);
    }
}

// ================================================================ mediator

Module29Mediator::Module29Mediator(Module29Window* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module29Mediator::ListNotificationInterests() {
    // Keep these names in step with the branches of HandleNotification: a note handled there but
    // not listed here would not be delivered to the mediator.
    return {Module29Note::Info.Name(), Module29Note::FirstPage.Name(), Module29Note::List.Name(),
            Module29Note::Mark.Name()};
}

void Module29Mediator::HandleNotification(framework::INotification& notification) {
    Module29Window* w = Window();
    // A reply can arrive after the window has gone, so each note first checks that there is still
    // a window to receive it.
    if (!w) return;
    if (Module29Note::Info.Matches(notification)) {
        const auto* m = notification.Body().TryAs<std::shared_ptr<net::Msg0808>>();
        // A body of another type is passed on as null. The info page then counts zero entries and
        // its Refresh returns early, leaving the widgets unchanged.
        w->OnInfo(m ? *m : nullptr);
    } else if (Module29Note::FirstPage.Matches(notification)) {
        w->ShowFirstPage();
    } else if (Module29Note::List.Matches(notification)) {
        const auto* m = notification.Body().TryAs<std::shared_ptr<net::Msg0815>>();
        w->OnList(m ? *m : nullptr);
    } else if (Module29Note::Mark.Matches(notification)) {
        w->RefreshMark();
    }
}

// ================================================================ window

void Module29Window::OnBuilt() {
    // Builds the tab bar, the shortcut bar and the marker, then connects the window to the notes.
    // The pages build their own content when they are first shown.
    Init(974, 535);
    pages = UIFactory::CreateTabBar(contentRoot.get());
    pages->SetPosition(40, -47);
    pages->SetUnderlineSize(937, 429);
    // The order of these two calls fixes the page numbers: info is 0 and list is 1. InfoPage,
    // ListPage, PageIndex, ShowFirstPage and the highlight flags in CheckTabs rely on them.
    pages->AddPage<Module29InfoPage>();
    pages->AddPage<Module29ListPage>();
    pages->SetUnderlineEnabled(true);
    pages->SetSelectedIndex(Module29State::PageIndex);
    RefreshMark();
    // The method is found by its name, so the string must match the one registered for this class
    // in RegisterModule29. The delay of 0.1 s lets the tab bar settle before its highlights are
    // set.
    Invoke("CheckTabs", 0.1f);
    engine::Handle<engine::GameObject> bar = engine::GameObject::Create(n::kModule29ShortcutBarName);
    bar->SetLayer(contentRoot->layer());
    bar->transform()->SetParent(contentRoot->transform(), false);
    bar->transform()->SetLocalPosition(Vector3(-127, -7, 0));
    bar->AddComponent<ui::WindowShortcutBar>()->SetTarget(kShortcutPage, n::kModule29WindowName);
    // Comes last, when both pages have been added, so the handlers can look them up. Close removes
    // the mediator again by its NAME.
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<Module29Mediator>(this));
}

void Module29Window::CheckTabs() {
    // The second tab is flagged only while there is no id. With an id the bar keeps the highlights
    // it has.
    if (Module29State::IdSet || !pages) return;
    pages->SetTabHighlights({false, true});
}

Module29InfoPage* Module29Window::InfoPage() const {
    // Returns null when the tab bar, the page object or the component is missing, so callers test
    // the result before use.
    engine::GameObject* page = pages ? pages->GetPage(0) : nullptr;
    return page ? page->GetComponent<Module29InfoPage>().get() : nullptr;
}

Module29ListPage* Module29Window::ListPage() const {
    engine::GameObject* page = pages ? pages->GetPage(1) : nullptr;
    return page ? page->GetComponent<Module29ListPage>().get() : nullptr;
}

void Module29Window::OnInfo(const std::shared_ptr<net::Msg0808>& m) {
    if (Module29InfoPage* page = InfoPage()) page->OnInfo(m);
}

// Reached through the FirstPage note when the list page is shown without an id: it turns the user
// back to the info tab and says so with text 110704.
void Module29Window::ShowFirstPage() {
    if (pages) pages->SetSelectedIndex(0);
    Notice(T(110704));
}

void Module29Window::OnList(const std::shared_ptr<net::Msg0815>& m) {
    if (Module29ListPage* page = ListPage()) page->SetList(m);
}

void Module29Window::RefreshMark() {
    // The marker stands while the main screen's badge of the module's
    // feature id is on.
    if (ui::FeatureBadgeState::StateOf(n::kModule29TipId) == 0) {
        // Clearing the handle matters as much as destroying the object: the next call with the
        // badge on takes an empty handle as the sign to create a new marker.
        markerShown = false;
        if (marker) engine::Object::Destroy(marker->gameObject());
        marker = {};
        return;
    }
    // The Mark note can come many times while the badge is on; without this check each one would
    // put another marker on top of the last.
    if (marker) return;
    markerShown = true;
    marker = Button(contentRoot.get(), n::kModule29MarkerSprite, 282, -50, 15, 15, 3);
    marker->gameObject()->SetName(n::kModule29MarkerName);
}

// Takes the window down from the inside out: popup, page sprites, bundle, mediator, and the base
// class last.
void Module29Window::Close() {
    // The popup hangs under a parent of its own, not under this window, so closing the window
    // would not remove it.
    if (Module29BoxPopup::instance) Module29BoxPopup::instance->OnClose();
    Module29State::PageIndex = 0;
    // The sprites go before the bundle is released below, since their pictures come from it.
    if (Module29InfoPage* page = InfoPage()) Clean(page->objects);
    if (Module29ListPage* page = ListPage()) {
        Clean(page->objects);
        // Each row view keeps its own sprite list apart from the page's, so the rows need a pass
        // of their own.
        for (auto& row : page->rows)
            if (row) Clean(row->objects);
    }
    framework::ResourceLoader::Instance().Release(Module29BundlePath());
    framework::AppFacade::Instance().RemoveMediator(Module29Mediator::NAME);
    WindowBase::Close();
}

// ================================================================ info page

Module29InfoPage::Module29InfoPage() {
    // Runs parallel to the level list below, entry by entry. The eighth sprite stands twice on
    // purpose, serving the ranges that start at level 19 and at level 20.
    const char* sprites[] = {n::kModule29Badge1, n::kModule29Badge2, n::kModule29Badge3,
                             n::kModule29Badge4, n::kModule29Badge5, n::kModule29Badge6,
                             n::kModule29Badge7, n::kModule29Badge8, n::kModule29Badge8};
    // The first level of each badge range. The numbers must rise, because BadgeOf takes a range to
    // end just before the next number.
    const int32_t levels[] = {1, 3, 6, 9, 12, 15, 18, 19, 20};
    for (size_t i = 0; i < 9; ++i) badges.emplace_back(levels[i], sprites[i]);
}

std::string Module29InfoPage::GetTitle() const { return T(110700); }

void Module29InfoPage::OnShow() {
    // Sent on each showing, ahead of the built check, so returning to the tab refreshes the data
    // while the widgets are made only once.
    if (Module29State::IdSet) framework::Send(framework::AppFacade::Instance(), Module29Note::Request02);
    if (built) return;
    // The layout is chosen once, on the first showing. If the flag changes later, this page object
    // keeps the layout it has; a newly opened window chooses again.
    if (Module29State::IdSet)
        BuildWithId();
    else
        BuildWithoutId();
    built = true;
    // Applies a message that came before the widgets existed: OnInfo stores it, but its own
    // Refresh returns while built is false.
    Refresh();
}

void Module29InfoPage::OnHide() {
    if (Module29BoxPopup::instance) Module29BoxPopup::instance->OnClose();
}

void Module29InfoPage::OnInfo(const std::shared_ptr<net::Msg0808>& m) {
    message = m;
    // Counted before Refresh removes the player's own entry from the same message. Swapping the
    // two lines would lower the count that OnCloseReply compares with 3.
    Module29State::EntryCount = m ? int32_t(m->members.size()) : 0;
    Refresh();
}

std::string Module29InfoPage::LevelText(int32_t level) {
    // Above 1000 the level is split into thousands and remainder: 2345 gives 2 and 345, and 1001
    // gives 1 and 1. Exactly 1000 still takes the plain form below.
    if (level > 1000) return framework::FormatIndexedSafe(T(110215), {Dec(level / 1000), Dec(level % 1000)});
    return Dec(level) + T(105469);
}

std::string Module29InfoPage::MemberText(const std::string& name, int32_t level) {
    // Builds the name part and the level part with the separator text between them. The player's
    // row and the other members' rows share it, so they read alike.
    return T(101411) + n::kModule29NameSeparator + name + TextTable::GetText(n::kModule29TextLineSeparator) +
           T(100546) + LevelText(level);
}

// Creates the layout used with an id. Labels that depend on the server stay blank, and the rows of
// other members stay hidden, until Refresh has a message.
void Module29InfoPage::BuildWithId() {
    engine::GameObject* go = gameObject();
    auto textButton = [&](int32_t text, const char* name, engine::GameObject* parent, float x, float y) {
        auto b = UIFactory::CreateWidget(parent, T(text), int(x), int(y), 125, 60, 24);
        b->SetSize(105, 50);
        b->SetDepth(5);
        b->SetFontSize(20);
        b->gameObject()->SetName(name);
        // A click, not the press: the press callback is also what a held
        // button's repeat calls, and B0 and B1 start their repeat.
        uikit::UIEventRelay::Get(b->gameObject())->onClick +=
            uikit::UIObjectEventHandler::Callback(this, &Module29InfoPage::OnClick);
        return b;
    };
    // Everything made through Own is listed in objects, which Close cleans; the plain Button
    // sprites use skin pictures and are not listed.
    Own(objects, go, n::kModule29InfoDecorationA, 196, -102, 1);
    auto deco2 = Own(objects, go, n::kModule29InfoDecorationB, 191, -282, 2);
    auto help = Own(objects, go, n::kModule29HelpSprite, 879, -412, 1);
    help->gameObject()->SetName(n::kModule29HelpName);
    // A first collider size only, as the picture may not have come from its bundle yet. Update
    // sets it again once the sprite has a name.
    Clickable(help.get(), uikit::UIObjectEventHandler::Callback(this, &Module29InfoPage::OnClick),
              help->GetWidth() + kHelpMargin, help->GetHeight() + kHelpMargin);
    helpIcon = help;
    auto holder0 = Own(objects, go, n::kModule29BadgeHolderSprite, 738, -194, 4);
    n0 = Label(holder0->gameObject(), "", 2, -28, 5);
    n0->SetPivot(uikit::UIElementPivot::Center);
    // The position is written again after the pivot change, so the number is centred on exactly
    // this point whatever the pivot change did to it.
    n0->transform()->SetLocalPosition(engine::Vector3(2, -28, 0));
    Button(deco2->gameObject(), "dev_bar_bg", 0, 0, 350, 33, 1);
    auto captions = Label(go, T(110706), 207, -181, 1);
    captions->SetPivot(uikit::UIElementPivot::TopRight);
    // Captions and values share the point (207, -181): the captions end there with a right pivot
    // and the values start there with a left one. Both use a line spacing of 7, which keeps each
    // value level with its caption.
    captions->transform()->SetLocalPosition(Vector3(207, -181, 0));
    captions->SetSpacingY(7);
    valuesLabel = Label(go, "", 207, -181, 1);
    valuesLabel->SetPivot(uikit::UIElementPivot::TopLeft);
    valuesLabel->transform()->SetLocalPosition(Vector3(207, -181, 0));
    valuesLabel->SetSpacingY(7);
    valuesLabel->SetColor(engine::Color(37 / 255.0f, 41 / 255.0f, 34 / 255.0f, 1));
    textButton(110707, n::kModule29LevelButtonName, go, 337, -231);
    textButton(110708, n::kModule29TextButtonName, go, 192, -404);
    textButton(110709, n::kModule29LeaveButtonName, go, 850, -74);
    b0 = textButton(110710, n::kModule29MemberButton0, go, 850, -198);
    textButton(110711, n::kModule29RequestButtonName, go, 658, -403);
    Button(go, "dev_menu_bg", 657, -193, 530, 364, 1);
    Button(go, "dev_list_row", 657, -72, 506, 92, 2);
    Button(go, "dev_list_row", 657, -194, 506, 92, 2);
    // The row of the second other member. Its badge, button, text and portrait are its children,
    // so switching this one object shows or hides the whole row.
    r3 = Button(go, "dev_list_row", 657, -316, 506, 92, 2);
    auto holder1 = Own(objects, r3->gameObject(), n::kModule29BadgeHolderSprite, 81, 0, 4);
    b1 = textButton(110710, n::kModule29MemberButton1, r3->gameObject(), 193, -1);
    i1 = Label(r3->gameObject(), "", -144, -7, 4);
    i1->SetSpacingY(10);
    p1 = Button(r3->gameObject(), "face_00", -205, 0, 78, 78, 4);
    p1->gameObject()->SetName(n::kModule29Portrait1);
    Clickable(p1.get(), uikit::UIObjectEventHandler::Callback(this, &Module29InfoPage::OnMemberClick), 78, 78);
    n1 = Label(holder1->gameObject(), "", 2, -28, 5);
    n1->SetPivot(uikit::UIElementPivot::Center);
    n1->transform()->SetLocalPosition(engine::Vector3(2, -28, 0));
    // Refresh turns the row on once a second other member is known.
    r3->gameObject()->SetActive(false);
    Button(go, "dev_bar_bg", 657, -133, 506, 3, 2);
    Button(go, "dev_bar_bg", 657, -256, 506, 3, 2);
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    // Portrait sprites are numbered one below the stored kind: a kind of 3 uses number 2. Without
    // a player record the kind is taken as 1, which gives number 0.
    const std::string ownSprite =
        std::string(n::kModule29PortraitPrefix) + Dec((own ? own->Field6 : 1) - 1) + n::kModule29PortraitSuffix;
    ownPortrait = Button(go, ownSprite.c_str(), 452, -72, 78, 78, 4);
    ownPortrait->gameObject()->SetName(n::kModule29OwnPortrait);
    Clickable(ownPortrait.get(), uikit::UIObjectEventHandler::Callback(this, &Module29InfoPage::OnMemberClick), 78, 78);
    // Borrows the player's own portrait as a filler and stays hidden; Refresh sets the real sprite
    // before showing it.
    p0 = Button(go, ownSprite.c_str(), 452, -194, 78, 78, 4);
    p0->gameObject()->SetName(n::kModule29Portrait0);
    p0->gameObject()->SetActive(false);
    Clickable(p0.get(), uikit::UIObjectEventHandler::Callback(this, &Module29InfoPage::OnMemberClick), 78, 78);
    ownInfo = Label(go, MemberText(own && own->ExtraText ? *own->ExtraText : "", own ? own->Level : 0), 513, -78, 4);
    ownInfo->SetSpacingY(10);
    i0 = Label(go, "", 513, -199, 4);
    i0->SetSpacingY(10);
    textInput = UIFactory::CreateInputFieldB(go, 15, -300, 100, 30);
    textInput->SetPosition(15, -300, -1);
    textInput->SetSize(350, 75);
    // A long motto grows the label downwards.
    textInput->SetOverflow(3);
    // Runs OnInputChanged on an edit, which is where the weighted length limit is enforced.
    textInput->changeCallback =
        uikit::EventCallback(engine::Callback<void()>(this, &Module29InfoPage::OnInputChanged), "OnInputChanged");
}

void Module29InfoPage::Update() {
    ui::GameSprite* help = helpIcon.get();
    // Checked each frame until the help picture has come, then no more once helpSized is set. In
    // the layout without an id there is no help icon, and this returns at once.
    if (helpSized || !help || help->GetSpriteName().empty()) return;
    if (auto box = help->gameObject()->GetComponent<engine::BoxCollider>())
        box->SetSize(Vector3(float(help->GetWidth() + kHelpMargin), float(help->GetHeight() + kHelpMargin), 0));
    helpSized = true;
}

// Creates the layout used without an id: one panel and one text that closes the window when
// clicked. valuesLabel stays empty, which is why Refresh does nothing here.
void Module29InfoPage::BuildWithoutId() {
    Button(gameObject(), "dev_panel", 461, -221, 902, 406, 1);
    closeLabel = Label(gameObject(), Fmt(110702, {T(110724)}), 73, -149, 1);
    closeLabel->SetFontSize(24);
    closeLabel->SetSpacingY(10);
    closeLabel->gameObject()->SetName(n::kModule29CloseLabelName);
    // The whole text is the close area, from the label's left edge.
    closeLabel->ProcessText();
    // The width and height are read after the font size, the spacing and ProcessText, so the
    // collider fits the text as it is drawn.
    Clickable(closeLabel.get(), uikit::UIObjectEventHandler::Callback(this, &Module29InfoPage::CloseWindow),
              closeLabel->GetWidth(), closeLabel->GetHeight());
    // The label grows from its left edge while a collider grows from its centre, hence the shift
    // by half: a width of 300 moves the centre to 150 and covers 0 to 300.
    if (auto box = closeLabel->gameObject()->GetComponent<engine::BoxCollider>())
        box->SetCenter(Vector3(float(closeLabel->GetWidth()) * 0.5f, 0, 0));
}

// Finds the range that holds the level, its start included and its end not. Level 7 lies between 6
// and 9 and takes the third sprite; 19 takes the eighth entry, and 20 or more the last. Below 1
// the result is empty, and Refresh then leaves the badge alone.
std::string Module29InfoPage::BadgeOf(int32_t level) const {
    if (level > 19) return badges.back().second;
    for (size_t i = 0; i < badges.size(); ++i) {
        const int32_t next = i + 1 < badges.size() ? badges[i + 1].first : INT32_MAX;
        if (badges[i].first <= level && level < next) return badges[i].second;
    }
    return "";
}

// Needs the widgets, a message and the layout with an id; lacking one, it returns and a later call
// does the work. The steps below can also end early, and what follows then keeps its former
// content.
void Module29InfoPage::Refresh() {
    if (!built || !message || !valuesLabel) return;
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    auto& list = message->members;
    // Removes empty entries and the player's own from the stored message itself. The rows, the
    // portrait clicks and SendMember index this same list, so after this step index 0 is the first
    // other member for them all.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const auto& e) { return !e || (own && e->memberId == own->EntityId); }),
               list.end());
    const int32_t level = message->level;
    int32_t next = 0;
    // Level 20 has no next threshold, so the lookup is skipped and 0 is shown.
    if (level != 20) {
        // The threshold list is indexed by level - 1: a level outside it
        // (0, or beyond the list) shows no next threshold and ends here.
        const framework::JsonValue* thresholds =
            Module29UpgradeConfig::NodeAt(Module29State::GetTableA(), n::kModule29ThresholdKey);
        const size_t count = thresholds && thresholds->IsArray() ? thresholds->AsArray().size() : 0;
        if (level < 1 || size_t(level - 1) >= count) return;
        // The index is written as text because the lookup takes a path: level 5 reads element "4"
        // of the list.
        next = Module29UpgradeConfig::IntAt(thresholds, Dec(level - 1));
    }
    const std::string line = TextTable::GetText(n::kModule29TextLineSeparator);
    // Three values on three lines, in the order level, progress, next threshold; they stand beside
    // the caption text, whose lines must keep the same order.
    valuesLabel->SetText(Dec(level) + line + Dec(message->progress) + line + Dec(next));
    // Writes to the label of the input field, the same label OnClick reads when the text is sent.
    if (textInput && textInput->label) textInput->label->SetText(message->storedText);
    const std::string b = BadgeOf(level);
    if (!b.empty()) SetBadge(b);
    // Fills one row from entry k. It does not check k, so the callers test the list size first.
    auto fill = [&](size_t k, uikit::UILabel* number, uikit::UILabel* info, uikit::UIAtlasSprite* portrait) {
        const auto& e = list[k];
        number->SetText(Dec(e->badgeNumber));
        info->SetText(MemberText(e->name, e->level));
        portrait->SetSpriteName(std::string(n::kModule29PortraitPrefix) + Dec(e->portraitKind - 1) +
                                n::kModule29PortraitSuffix);
        portrait->gameObject()->SetActive(true);
        if (e->tinted != 0) portrait->SetColor(0, 1, 1, 1);
    };
    if (list.empty()) return;  // no other member: the rows stay as they are
    fill(0, n0.get(), i0.get(), p0.get());
    // With a single other member the first row is filled and the second is left as it was.
    if (list.size() < 2) return;
    fill(1, n1.get(), i1.get(), p1.get());
    r3->gameObject()->SetActive(true);
}

void Module29InfoPage::SetBadge(const std::string& sprite) {
    // The first call creates the badge and lists it for cleaning; later calls only swap its
    // picture, so a level change does not stack sprites.
    if (!badge) {
        badge = Own(objects, gameObject(), sprite.c_str(), 196, -131, 2);
        return;
    }
    badge->SetSpriteName(framework::AssetPaths::BundlePathMapped(n::kModule29Bundle, sprite, n::kModule29BundleFolder));
}

void Module29InfoPage::SendMember(size_t k) {
    // The member may have left the list between the question and the answer, as a new info message
    // can replace the stored one while the dialog is open. In that case nothing is sent.
    if (!message || k >= message->members.size() || !message->members[k]) return;
    Module29KeyTable table;
    table[n::kModule29KeyId] = engine::Value(message->members[k]->memberId);
    // The value sent for a member is a fixed 1; only the id varies.
    table[n::kModule29KeyValue] = engine::Value(int32_t(1));
    framework::Send(framework::AppFacade::Instance(), Module29Note::SendPair, table);
}

void Module29InfoPage::OnClick(engine::GameObject* clicked) {
    if (!clicked) return;
    // Buttons are told apart by the object names given in BuildWithId, so a name changed there has
    // to change here too.
    const std::string& name = clicked->name();
    if (name == n::kModule29HelpName) {
        if (auto* popup = ui::PositionedPopup::Instance()) popup->Show(T(110730), T(110732), 510, 350, 20, 0, 0, true);
    } else if (name == n::kModule29LevelButtonName) {
        // Without a stored message there is no level to show.
        if (!message) return;
        if (auto* window = Module29LevelWindow::Instance()) window->Open(message->level);
    } else if (name == n::kModule29TextButtonName) {
        // Sends an empty text when the input field is missing, not nothing at all.
        framework::Send(framework::AppFacade::Instance(), Module29Note::SendText,
                        textInput && textInput->label ? textInput->label->GetText() : std::string());
    } else if (name == n::kModule29LeaveButtonName) {
        // These are static settings of the shared dialog, so they are set before it is shown and
        // not left to what an earlier use put there.
        ui::ConfirmDialog::showSecondButton = true;
        ui::ConfirmDialog::messageAlignment = 1;
        ui::DialogCallback first;
        // Leaving takes two questions: this button leads to LeaveStep1, then the second dialog,
        // and only LeaveConfirmed sends the request.
        first += ui::DialogCallback::CallbackType(this, &Module29InfoPage::LeaveStep1);
        ui::ConfirmDialog::Instance()->Show(T(110725), first, T(110726), ui::DialogCallback(), 0, false, 24, 400, 250);
    } else if (name == n::kModule29MemberButton0 || name == n::kModule29MemberButton1) {
        const size_t k = name == n::kModule29MemberButton0 ? 0 : 1;
        // Set by the toggle in the confirm dialog. Once on, a click sends straight away without
        // showing the cost.
        if (Module29State::SkipCostConfirm)
            SendMember(k);
        else
            AskMemberConfirm(k);
    } else if (name == n::kModule29RequestButtonName) {
        framework::Send(framework::AppFacade::Instance(), Module29Note::Request06);
    }
}

void Module29InfoPage::AskMemberConfirm(size_t k) {
    // The held button's repeat listeners start before the dialog is asked for.
    if (auto* button = k == 0 ? b0.get() : b1.get()) button->StartRepeat();
    // A row without its member asks nothing: there is no one to send.
    if (!message || k >= message->members.size() || !message->members[k]) return;
    ui::DialogCallback confirm;
    // The dialog's callback carries no argument, so each row has a method of its own to say which
    // member is meant.
    confirm += ui::DialogCallback::CallbackType(
        this, k == 0 ? &Module29InfoPage::ConfirmMember0 : &Module29InfoPage::ConfirmMember1);
    ui::ConfirmDialog* dialog = ui::ConfirmDialog::Instance();
    dialog->Show("", confirm, T(110728), ui::DialogCallback(), 3400, false, 24, 400, 250);
    // The icon and the toggle are added as children of the shared dialog's object, on top of its
    // normal content, to show the cost item with the question.
    auto cell = UIFactory::AddChildComponent<ui::ItemIconCell>(dialog->gameObject(), 0, 0, 0);
    cell->gameObject()->SetName(n::kModule29CostIconName);
    cell->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
    cell->SetPosition(203, -109, 0);
    cell->SetDepth(5);
    cell->SetContextKind(12);
    cell->SetOrClearData(ui::ItemUtil::GetItemDataFor(n::kModule29CostItem));
    // Kept in a field because its state is read later, when the user confirms.
    confirmToggle = UIFactory::CreateGroupedToggle(dialog->gameObject(),
                                                   TextTable::GetText(n::kModule29ConfirmToggleKey), 33, -201);
}

void Module29InfoPage::ConfirmMember0() {
    SendMember(0);
    // Stored in the shared state, so the choice outlasts this page. Without a toggle it becomes
    // false, and the next click asks again.
    Module29State::SkipCostConfirm = confirmToggle && confirmToggle->GetState();
}

void Module29InfoPage::ConfirmMember1() {
    SendMember(1);
    Module29State::SkipCostConfirm = confirmToggle && confirmToggle->GetState();
}

// The second question uses the same shared dialog, so the first has to be closed before it can be
// shown again.
void Module29InfoPage::LeaveStep1() {
    if (ui::ConfirmDialog::instance) ui::ConfirmDialog::instance->Close();
    // The coroutine belongs to this page, so the page has to stay alive until the second question
    // appears.
    StartCoroutine(LeaveStep2());
}

engine::IEnumerator Module29InfoPage::LeaveStep2() {
    // Two frame ends pass, which gives the closed dialog time to go away before it is asked for
    // again.
    co_yield engine::WaitForEndOfFrame();
    co_yield engine::WaitForEndOfFrame();
    ui::ConfirmDialog::showSecondButton = true;
    ui::ConfirmDialog::firstButtonLeft = false;
    ui::DialogCallback confirmed;
    confirmed += ui::DialogCallback::CallbackType(this, &Module29InfoPage::LeaveConfirmed);
    ui::ConfirmDialog::Instance()->Show(T(110727), confirmed, "", ui::DialogCallback(), 0, false, 24, 400, 250);
}

void Module29InfoPage::LeaveConfirmed() {
    // The request is sent first and the window goes after it, without waiting for the answer.
    framework::Send(framework::AppFacade::Instance(), Module29Note::Request05);
    OpenWindow(n::kModule29WindowName, 0, 2);
}

void Module29InfoPage::OnMemberClick(engine::GameObject* clicked) {
    if (clicked) {
        const std::string& name = clicked->name();
        // Returns no value for a missing member, so that a member id of 0 is not mistaken for an
        // absent one.
        const auto member = [&](size_t k) -> std::optional<int64_t> {
            if (!message || k >= message->members.size() || !message->members[k]) return std::nullopt;
            return message->members[k]->memberId;
        };
        std::optional<int64_t> id;
        if (name == n::kModule29OwnPortrait) {
            if (const auto& own = framework::DataManager::Instance().LocalPlayer) id = own->EntityId;
        } else if (name == n::kModule29Portrait0) {
            id = member(0);
        } else if (name == n::kModule29Portrait1) {
            id = member(1);
        }
        // The target is handed over in shared fields that are set before the window opens; the
        // open request itself carries only 0 for its parameter.
        if (id) PlayerViewTarget::TargetId = *id;
    }
    PlayerViewTarget::ViewKind = 2;
    OpenWindow(n::kModule79WindowName, 0, 0);
}

void Module29InfoPage::CloseWindow(engine::GameObject*) { OpenWindow(n::kModule29WindowName, 0, 2); }

// Counts UTF-16 units, those from 19969 to 40890 as two and the rest as one. Four letters and
// three units from that range weigh 4 + 6 = 10. A character stored as a surrogate pair counts 2,
// one for each half.
int32_t Module29InfoPage::WeightedLength(const std::u16string& text) {
    int32_t length = 0;
    for (char16_t c : text) length += c >= 19969 && c <= 40890 ? 2 : 1;
    return length;
}

void Module29InfoPage::OnInputChanged() {
    if (!textInput || !textInput->label || !textInput->input) return;
    const std::u16string text = engine::Utf8ToUtf16(textInput->label->GetText());
    // Locks the field at its present length once the weight reaches the limit, and lifts the lock
    // when text is deleted. If 12 wide and 6 narrow characters reach it, the limit becomes 18,
    // because the field counts units and not weight.
    textInput->input->characterLimit = WeightedLength(text) >= kInputLimit ? int32_t(text.size()) : 0;
}

// ================================================================ answer prompt

Module29Prompt* Module29Prompt::Create() {
    if (instance) return instance.get();
    // Held at once, so a second reply in the same frame finds this one.
    engine::GameObject* root = ui::GameObjectUtil::FindCached1();
    // Hangs the prompt under the cached root when there is one, otherwise gives it an object of
    // its own.
    instance = root ? UIFactory::AddChildComponent<Module29Prompt>(root, 0, 0, 0)
                    : UIFactory::CreateWithComponent<Module29Prompt>();
    return instance.get();
}

void Module29Prompt::Start() {
    // Depth and open count are reset before the guide window is asked for below.
    ui::WindowManager::depth = 15;
    ui::WindowManager::openCount = 0;
    // Create has already set this handle; setting it here also covers a prompt that was started in
    // another way.
    instance = engine::Handle<Module29Prompt>(this);
    GuideActions::OpenGuideWindow(n::kModule29GuideArgument);
    if (GuideWindowArgs::Instance) GuideWindowArgs::Instance->OnClose = [this](engine::GameObject*) { Build(); };
    Build();
}

void Module29Prompt::Build() {
    // Build can run more than once, from Start and from the guide window's close callback, so the
    // panel is added only if it is not there yet.
    if (!gameObject()->GetComponent<uikit::UIRenderPanel>())
        gameObject()->AddComponent<uikit::UIRenderPanel>()->SetDepth(200);
    const float h = framework::SceneContext::HudHeight;
    // Works out to 105 - h / 2: a height of 720 gives -290 + 35 = -255. The prompt keeps the same
    // distance from the lower edge at other heights.
    transform()->SetLocalPosition(Vector3(0, (140 - h) * 0.5f + 35, 0));
    question =
        UIFactory::CreateLabel(gameObject(), Fmt(110701, {Module29State::MemberNamesText()}), -175, 0, 100, 30, 20);
    question->SetFontSize(20);
    auto answer = [&](int32_t text, float x, const char* name) {
        auto l = UIFactory::CreateLabel(gameObject(), T(text), int(x), -45, 100, 30, 20);
        l->transform()->SetLocalScale(Vector3(1.1f, 1.1f, 1));
        l->gameObject()->SetName(name);
        l->SetDepth(2);
        return l;
    };
    yesLabel = answer(110396, -115, n::kModule29YesName);
    noLabel = answer(110397, 52, n::kModule29NoName);
    for (auto* l : {yesLabel.get(), noLabel.get()}) {
        // The click area is a fixed 50 by 50, moved 10 to the right, so it reaches from -15 to 35
        // across whatever the answer text is.
        auto box = l->gameObject()->AddComponent<engine::BoxCollider>();
        box->SetCenter(Vector3(10, 0, 0));
        box->SetSize(Vector3(50, 50, 0));
        uikit::UIEventRelay::Get(l->gameObject())->onClick =
            uikit::UIObjectEventHandler::Callback(this, &Module29Prompt::OnLabelClick);
    }
}

void Module29Prompt::OnLabelClick(engine::GameObject* clicked) {
    // Only the exact yes name counts as yes; anything else, a null object included, is treated as
    // no.
    if (clicked && clicked->name() == n::kModule29YesName) {
        const auto& own = framework::DataManager::Instance().LocalPlayer;
        // A missing player record is treated like too low a level: the notice is shown and no
        // answer is sent, though the prompt still closes below.
        if (!own || own->Level < kMinimumLevel) {
            Notice(T(110737));
        } else if (own->TeamActive) {
            ui::ConfirmDialog::showSecondButton = true;
            // The handler is a static method, because the prompt is destroyed below before the
            // dialog is answered. The check keeps it from being added twice, which would send the
            // answer twice.
            if (!confirmCallback) confirmCallback += ui::DialogCallback::CallbackType(&Module29Prompt::OnConfirmYes);
            ui::ConfirmDialog::Instance()->Show(T(110741), confirmCallback, "", ui::DialogCallback(), 3400, false, 24,
                                                400, 250);
        } else {
            framework::Send(framework::AppFacade::Instance(), Module29Note::SendAnswer, true);
        }
    } else {
        framework::Send(framework::AppFacade::Instance(), Module29Note::SendAnswer, false);
    }
    // Cleared ahead of the destruction, so a new reply can create a fresh prompt without getting
    // the dying one back.
    ClearInstance();
    engine::Object::Destroy(gameObject());
    OpenWindow(n::kGuideWindowName, -1, 2);
}

void Module29Prompt::OnConfirmYes() {
    framework::Send(framework::AppFacade::Instance(), Module29Note::SendAnswer, true);
}

void Module29Prompt::ClearInstance() { instance = {}; }

void Module29Prompt::OnDestroy() {
    // A newer prompt may already be registered when the old one is finally destroyed; the
    // comparison keeps the old one from clearing the new one's handle.
    if (instance.get() == this) ClearInstance();
}

// ================================================================ list page

std::string Module29ListPage::GetTitle() const { return T(110705); }

void Module29ListPage::OnShow() {
    // With an id the list is asked for on each showing. Without one, the FirstPage note makes the
    // window switch back to the info tab.
    if (Module29State::IdSet)
        framework::Send(framework::AppFacade::Instance(), Module29Note::Request07);
    else
        framework::Send(framework::AppFacade::Instance(), Module29Note::FirstPage);
    if (built) return;
    Build();
    built = true;
    // Shows a list that arrived before the page was built, as SetList has stored it but could not
    // draw it.
    Refresh();
}

void Module29ListPage::SetList(const std::shared_ptr<net::Msg0815>& m) {
    message = m;
    Refresh();
}

// Creates one row in its empty state: blank texts, with the done mark and the three check marks
// hidden. SetRecord then only switches things on.
Module29EntryView::Module29EntryView(engine::GameObject* parent) {
    title = Label(parent, "", -248, -1, 3);
    title->gameObject()->SetName(n::kModule29EntryTitleName);
    title->SetPivot(uikit::UIElementPivot::Center);
    title->transform()->SetLocalPosition(Vector3(-248, -1, 0));
    travel = UIFactory::CreateWidget(parent, T(110722), 25, 0, 125, 60, 24);
    travel->SetDepth(3);
    travel->SetSize(102, 48);
    travel->onClick = uikit::UIObjectEventHandler::Callback(this, &Module29EntryView::OnTravelClick);
    doneMark = Own(objects, parent, n::kModule29DoneSprite, 187, 0, 3);
    doneMark->gameObject()->SetActive(false);
    for (int32_t j = 0; j < 3; ++j) {
        const float y = 26 - 27 * float(j);
        auto check = Own(objects, parent, n::kModule29CheckSprite, 290, y + 2, 3);
        check->gameObject()->SetActive(false);
        checks.push_back(check);
        auto condition = Label(parent, "", 306, y, 3);
        condition->gameObject()->SetName(n::kModule29ConditionName);
        // A long condition shrinks to the room left of the list panel's
        // right edge instead of running past it.
        condition->SetOverflowMethod(uikit::UILabel::Overflow::ShrinkContent);
        condition->SetMultiLine(false);
        condition->SetWidth(kConditionWidth);
        condition->SetHeight(kConditionHeight);
        conditions.push_back(condition);
    }
}

void Module29EntryView::SetRecord(const net::Msg1131& entry, const std::vector<std::string>& texts) {
    const framework::JsonValue* node = Module29UpgradeConfig::NodeAt(Module29State::GetTableB(), Dec(entry.entryId));
    // Points into the configuration table and does not own the node, so the table has to stay
    // loaded as long as the row can be clicked. It is null when the table has no object for this
    // entry.
    row = node && node->IsObject() ? node : nullptr;
    for (int32_t k : entry.metConditions) {
        // A met condition beyond the three rows is skipped.
        if (k < 0 || size_t(k) >= checks.size()) continue;
        // Met conditions are numbered from 0: a list of 0 and 2 marks the first and third lines
        // and turns their text black.
        checks[size_t(k)]->gameObject()->SetActive(true);
        conditions[size_t(k)]->SetColor(engine::Color(0, 0, 0, 1));
    }
    // Stops at the shorter of the two lists, so texts beyond the third line are not shown.
    for (size_t j = 0; j < texts.size() && j < conditions.size(); ++j)
        conditions[j]->SetText(std::string(n::kModule29ConditionPrefix) + texts[j] + n::kModule29ConditionSuffix);
    // Compares counts only: three met conditions against three texts show the mark, two against
    // three leave it hidden.
    if (entry.metConditions.size() == texts.size()) doneMark->gameObject()->SetActive(true);
    const std::string colour = entry.progressCount != 0 ? n::kModule29TitleColourA : n::kModule29TitleColourB;
    // The + 1 steps over the first character of the key constant, since the path here starts at
    // the row itself.
    const int32_t count = Module29UpgradeConfig::IntAt(row, n::kModule29CountKey + 1);
    const std::string name = Module29UpgradeConfig::TextAt(row, n::kModule29NameKey + 1);
    // progressCount is what remains, not what is done: with a count of 5 and 2 remaining, the
    // title shows 3 and 5.
    title->SetText(Fmt(110723, {colour, Dec(count - entry.progressCount), Dec(count), name}));
}

void Module29EntryView::OnTravelClick(engine::GameObject*) {
    ui::PeriodicActionService::Instance().Stop();
    // The place list is shared with the static tick method, so the former destination is cleared
    // before the new one is read. A value in it that is not a number becomes 0, and a fraction is
    // cut off.
    travelPlace.clear();
    if (const framework::JsonValue* place = Module29UpgradeConfig::NodeAt(row, n::kModule29PlaceKey + 1);
        place && place->IsArray())
        for (const framework::JsonValue& v : place->AsArray())
            travelPlace.push_back(v.IsInt() || v.IsDouble() ? int32_t(v.IsInt() ? v.AsInt() : v.AsDouble()) : 0);
    // The listener is a static method without a row behind it, because the next line sends the
    // window, and this row with it, away while the travel goes on.
    TravelChannel()->AddListener(kTravelInterval, kTravelCount, framework::ChannelListener(&OnTravelTick), nullptr, -1);
    OpenWindow(n::kModule29WindowName, 0, 2);
}

void Module29EntryView::OnTravelTick() {
    // A row without its three place values sends nobody anywhere.
    if (travelPlace.size() >= 3) {
        framework::IndexPair request;
        // The place holds three numbers: the first is the target index and the other two are
        // coordinates. A place of 7, 120, 85 gives First 7, X 120 and Y 85.
        request.First = travelPlace[0];
        request.Second = 0;
        request.X = float(travelPlace[1]);
        request.Y = float(travelPlace[2]);
        request.Last = scene::LocalPlayer::kModeAutoPlay;
        ui::AutoTravel::pendingRequest = request;
        ui::AutoTravel::GoTo(request);
    }
    const scene::LocalPlayer* player = scene::LocalPlayer::Instance();
    // While the player is in auto-play mode the listener stays and repeats the request on its next
    // run. In another mode, or without a player, it is removed now and its remaining runs are not
    // used.
    if (player && player->GetActionMode() == scene::LocalPlayer::kModeAutoPlay) return;
    TravelChannel()->RemoveListener(framework::ChannelListener(&OnTravelTick));
}

// Creates the three rows, the progress bar and the three boxes on it. The boxes and their
// threshold labels are children of the bar, so their coordinates are relative to it.
void Module29ListPage::Build() {
    engine::GameObject* go = gameObject();
    Button(go, "dev_panel", 461, -176, 924, 330, 0);
    Own(objects, go, n::kModule29ListDecoration, 123, -394, 0);
    auto help = Own(objects, go, n::kModule29HelpSprite, 879, -412, 1);
    help->gameObject()->SetName(n::kModule29HelpName);
    ClickableOwn(help.get(), uikit::UIObjectEventHandler::Callback(&Module29ListPage::ShowHelp));
    bar = UIFactory::AddChildComponent<ui::ValueBar>(go, 243, -396, 0);
    bar->gameObject()->SetName(n::kModule29ListBarName);
    bar->SetSize(478, 25);
    bar->SetDepth(2);
    // The bar's style: the skin's bar pictures.
    ui::LiteralTable::Add(n::kModule29ListBarStyle, ui::widgets::kValueBarBackPart, ui::skin::kBarBackground);
    ui::LiteralTable::Add(n::kModule29ListBarStyle, ui::widgets::kValueBarFillPart, ui::skin::kBarFill);
    // Given only after both pictures have been entered under this style name, so that the names
    // are there when the bar looks for them.
    bar->spritePrefix = n::kModule29ListBarStyle;
    bar->SetLabelPosition(n::kModule29ListBarCaptionX, 0, 0);
    // Parked at y -1000, out of sight, until Refresh knows the progress and places it.
    marker = Own(objects, bar->gameObject(), n::kModule29ListMarkerSprite, 0, -1000, 3);
    const float rowY[3] = {-68, -174, -280}, boxX[3] = {165, 316, 467}, labelX[3] = {162, 314, 466};
    // Rows, boxes, effects and threshold labels are appended in step, so one index from 0 to 2
    // means the same stage in each list. Refresh and OnBoxClick depend on that.
    for (int32_t i = 0; i < 3; ++i) {
        auto rowBack = Own(objects, go, n::kModule29RowSprite, 462, rowY[i], 1);
        rowBack->gameObject()->SetName(n::kModule29RowPrefix + Dec(i + 1));
        Button(rowBack->gameObject(), "dev_header_strip", -246, 0, 350, 33, 2);
        rows.push_back(std::make_unique<Module29EntryView>(rowBack->gameObject()));
        auto box = Own(objects, bar->gameObject(), n::kModule29BoxSprite, boxX[i], 3, 5);
        auto effect = UIFactory::CreateScaledChild(
            box->gameObject(), framework::AssetPaths::BundlePath(n::kModule29BoxEffect, n::kItemWindowEffectFolder), 0,
            0, 0);
        if (effect) effect->gameObject()->SetActive(false);
        // Appended even when the effect could not be created, to keep the indexes aligned; Refresh
        // tests each one before use.
        effects.push_back(effect);
        ClickableOwn(box.get(), uikit::UIObjectEventHandler::Callback(this, &Module29ListPage::OnBoxClick));
        boxes.push_back(box);
        auto label = Label(bar->gameObject(), "", labelX[i], 37, 4);
        label->gameObject()->SetName(n::kModule29ThresholdLabelName);
        label->SetEffectStyle(2);
        label->SetGradient(true);
        label->SetGradientTop(engine::Color(1, 1, 1, 1));
        label->SetGradientBottom(engine::Color(1, 195 / 255.0f, 0, 1));
        thresholds.push_back(label);
    }
}

void Module29ListPage::ShowHelp(engine::GameObject*) {
    if (auto* popup = ui::PositionedPopup::Instance()) popup->Show(T(110733), T(110731), 410, 280, 20, 0, 0, true);
}

// Places the marker along a bar 463 wide with an offset of 12, where n is the points per stage and
// 3 * n the full bar. With n 3 and progress 4 it is 1852 / 9 = 205, plus 12 = 217; full progress
// gives 475. The product is formed before the division to keep precision.
int32_t Module29ListPage::MarkerX(int32_t progress, int32_t n) {
    if (progress == 0) return 1;
    // Without conditions the full bar would be 0, so the division is skipped and the marker stands
    // at the start.
    return 3 * n == 0 ? 12 : progress * 463 / (3 * n) + 12;
}

void Module29ListPage::Refresh() {
    if (!built || !message) return;
    // The number of conditions is also the size of one stage: with 3 conditions the box thresholds
    // are 3, 6 and 9 and the bar's maximum is 9.
    const int32_t N = int32_t(message->conditions.size());
    // Fewer than three entries, or an empty one, leave the rows concerned as they were.
    for (size_t i = 0; i < 3 && i < message->entries.size(); ++i)
        if (message->entries[i]) rows[i]->SetRecord(*message->entries[i], message->conditions);
    for (int32_t i = 0; i < 3; ++i) thresholds[size_t(i)]->SetText(Dec(N * (i + 1)));
    bar->SetMax(3 * N);
    bar->SetValue(message->progress);
    bar->SetText(Dec(message->progress) + n::kModule29ListSeparator + Dec(3 * N));
    marker->transform()->SetLocalPosition(Vector3(float(MarkerX(message->progress, N)), -21, 0));
    const auto& opened = message->openedBoxes;
    for (int32_t i = 0; i < 3; ++i) {
        // Box numbers from the server start at 0, like the lists here. An opened box changes its
        // picture and loses its effect.
        if (std::find(opened.begin(), opened.end(), i) != opened.end()) {
            boxes[size_t(i)]->SetSpriteName(framework::AssetPaths::BundlePathMapped(
                n::kModule29Bundle, n::kModule29OpenedBoxSprite, n::kModule29BundleFolder));
            boxes[size_t(i)]->MakePixelPerfect();
            if (effects[size_t(i)]) effects[size_t(i)]->gameObject()->SetActive(false);
        } else {
            // Integer division gives the number of stages reached: progress 7 with N 3 gives 2, so
            // boxes 0 and 1 glow and box 2 does not. N is tested first to avoid dividing by 0.
            if (effects[size_t(i)]) effects[size_t(i)]->gameObject()->SetActive(N != 0 && i < message->progress / N);
        }
    }
}

void Module29ListPage::OnBoxClick(engine::GameObject* clicked) {
    if (!message) return;
    for (size_t i = 0; i < boxes.size(); ++i) {
        // Boxes are matched by object and not by name, and the position found is the box index
        // sent when claiming.
        if (!clicked || boxes[i]->gameObject() != clicked) continue;
        const int32_t N = int32_t(message->conditions.size());
        const auto& opened = message->openedBoxes;
        // True both for a box already opened and for one not yet reached, since neither can be
        // claimed. With N 3 and progress 7, box 2 needs 2 < 7 / 3 = 2, which fails, so it counts
        // as done.
        const bool done = std::find(opened.begin(), opened.end(), int32_t(i)) != opened.end() ||
                          int32_t(i) >= (N == 0 ? 0 : message->progress / N);
        Module29BoxPopup::Instance()->Show(N * int32_t(i + 1), int32_t(i), done);
        return;
    }
}

// ================================================================ box popup

Module29BoxPopup* Module29BoxPopup::Instance() {
    if (!instance) {
        // Created on first use under a shared parent instead of the window, with a panel depth
        // taken from the window manager so that it is drawn above what is open.
        engine::GameObject* parent = ui::GameObjectUtil::FindCached5();
        instance = UIFactory::AddChildComponent<Module29BoxPopup>(parent, 0, 0, 0);
        instance->gameObject()->SetName(n::kModule29BoxPopupName);
        instance->transform()->SetLocalPosition(Vector3(46, -2, 0));
        instance->gameObject()->AddComponent<uikit::UIRenderPanel>()->SetDepth(ui::WindowManager::NextDepth());
    }
    return instance.get();
}

void Module29BoxPopup::OnInit() {
    engine::GameObject* go = gameObject();
    auto frame = Button(go, "dev_dialog_frame", 0, 0, 431, 258, -1);
    frame->gameObject()->SetName(n::kModule29BoxFrameName);
    frame->SetPivot(uikit::UIElementPivot::Top);
    frame->transform()->SetLocalPosition(Vector3(0, 100, 0));
    label = Label(go, "", -54, 60, 2);
    label->gameObject()->SetName(n::kModule29BoxLabelName);
    Button(go, "dev_title_bar", 0, 60, 300, 33, 1);
    Button(go, "dev_panel", 0, 0, 406, 169, 0);
    claimButton = UIFactory::CreateWidget(go, T(102501), -7, -116, 125, 60, 24);
    claimButton->SetSize(105, 50);
    claimButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module29BoxPopup::OnClaimClick);
    // Show may have run before the widgets existed. The state it stored is applied here, and the
    // stored text by the last line of this method.
    if (done) claimButton->SetTintFlag(true);
    auto close = UIFactory::CreateWidget(go, "", 204, 95, 125, 60, 24);
    close->gameObject()->SetName(n::kModule29CloseSprite);
    close->spriteName = n::kModule29CloseSprite;
    close->SetSize(73, 72);
    close->clickSound = false;
    close->SetDepth(2);
    uikit::UIEventRelay::Get(close->gameObject())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &Module29BoxPopup::OnCloseClick);
    UpdateText();
}

// Stores its values first and touches widgets only where they exist, so it works before and after
// OnInit. The popup can also be shown again for another box without being closed.
void Module29BoxPopup::Show(int32_t thresholdValue, int32_t index, bool isDone) {
    threshold = thresholdValue;
    boxIndex = index;
    done = isDone;
    if (claimButton) claimButton->SetTintFlag(done);
    text = Fmt(108029, {Dec(threshold)});
    // Removes the cells of the box shown before; without this they would stay under the new ones.
    for (auto& c : cells)
        if (c) engine::Object::Destroy(c->gameObject());
    cells.clear();
    const framework::JsonValue* list =
        Module29UpgradeConfig::NodeAt(Module29State::GetTableB(), n::kModule29BoxPrefix + Dec(index));
    if (list && list->IsArray()) {
        size_t i = 0;
        for (const auto& r : list->AsArray()) {
            // A malformed row is skipped without leaving a gap, because the position counter only
            // moves on for rows that get a cell.
            if (!r.IsArray() || r.AsArray().empty()) continue;
            auto item = ui::ItemUtil::GetItemDataFor(ui::ConfigPath::TextOf(r.AsArray()[0]));
            // The row's amount and fourth value, as an item row gives them.
            auto value = [&](size_t k) {
                const auto& v = r.AsArray();
                return k < v.size() && v[k].IsInt() ? int32_t(v[k].AsInt()) : 0;
            };
            if (item) {
                // A row is read by position: item, count, state. A row with 5 and 1 after the item
                // gives count 5 and state 1; a value that is missing or not a whole number becomes
                // 0.
                item->count = value(1);
                item->State = value(2);
            }
            auto cell = UIFactory::AddChildComponent<ui::ItemIconCell>(gameObject(), 0, 0, 0);
            cell->gameObject()->SetName(n::kModule29CellPrefix + Dec(int64_t(i)));
            cell->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
            // Cells stand 100 apart from the left: x is -150, -50, 50 and so on.
            cell->transform()->SetLocalPosition(Vector3(-150 + 100 * float(i), -20, 0));
            cell->SetShowMode(3);
            cell->SetContextKind(12);
            // For an unknown item the cell still takes its place but stays empty.
            if (item) cell->SetOrClearData(item);
            cells.push_back(cell);
            ++i;
        }
    }
    UpdateText();
}

void Module29BoxPopup::OnClaimClick(engine::GameObject*) {
    if (done) return;
    // The claim goes out before the list request, so that the list that comes back can already
    // count this box as opened.
    framework::Send(framework::AppFacade::Instance(), Module29Note::SendIndex, boxIndex);
    framework::Send(framework::AppFacade::Instance(), Module29Note::Request07);
    OnClose();
}

void Module29BoxPopup::OnClose() {
    // Each step tolerates a part that is already gone. The handle is cleared after the object is
    // destroyed, so the next Instance call creates a new popup.
    for (auto& c : cells)
        if (c) engine::Object::Destroy(c->gameObject());
    cells.clear();
    if (gameObject()) engine::Object::Destroy(gameObject());
    instance = {};
    SubView::OnClose();
}

void Module29BoxPopup::UpdateText() {
    // The label does not exist until OnInit; until then the text simply waits in its field.
    if (label) label->SetText(text);
}

// ================================================================ registration

namespace {
// The own character's record: field 39 names the module's id.
class Module29Switches final : public ChainedFeatureSwitches {
public:
    using ChainedFeatureSwitches::ChainedFeatureSwitches;
    void SetFeatureFlag(bool flag) override {
        // Besides this switch call, OnIdReply and OnIdClearedReply write the same flag, and the
        // last to arrive wins. The call is then forwarded so that earlier links hear it too.
        Module29State::IdSet = flag;
        ChainedFeatureSwitches::SetFeatureFlag(flag);
    }
};
}  // namespace

// Run this after the base switches are installed, since the link forwards to whatever is installed
// at this moment.
void InstallModule29Services() { ChainedFeatureSwitches::InstallLink<Module29Switches>(); }

void RegisterModule29() {
    // The names listed here and the branches of the command's Execute belong together: a note
    // missing from this list would not reach the command.
    framework::AppFacade::SetCommandEntry<Module29Command>(
        framework::CommandSlot::Module29Command,
        {Module29Note::SendAnswer.Name(), Module29Note::Request02.Name(), Module29Note::SendText.Name(),
         Module29Note::SendPair.Name(), Module29Note::Request05.Name(), Module29Note::Request06.Name(),
         Module29Note::Request07.Name(), Module29Note::SendIndex.Name()});
    framework::AppFacade::SetProxyEntry<Module29Proxy>(framework::ProxySlot::Module29Proxy);
    framework::WindowNames::Provide(n::kModule29WindowName, "Module29");
    // The method entry is what lets OnBuilt start CheckTabs by name, so renaming the method means
    // changing both strings.
    engine::Class<Module29Window>(n::kModule29WindowName)
        .Base<ui::WindowBase>()
        .Method("CheckTabs", &Module29Window::CheckTabs);
    engine::Class<Module29Prompt>(n::kModule29PromptName).Base<engine::MonoBehaviour>();
    RegisterModule29LevelWindow();
    engine::Class<Module29InfoPage>(n::kModule29InfoPageName).Base<engine::MonoBehaviour>();
    engine::Class<Module29ListPage>(n::kModule29ListPageName).Base<engine::MonoBehaviour>();
    engine::Class<Module29BoxPopup>(n::kModule29BoxPopupName).Base<engine::MonoBehaviour>();
}

}  // namespace features
