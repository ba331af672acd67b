/*
 * Shows a short list of entries received from the server as two cells, each with a counter and a
 * button. Opening the window sends RequestInfo; the command passes it to the proxy, which sends
 * the request. When Msg0597 arrives, the proxy rebuilds the shared Module77Data::entries and sends
 * Updated, on which the mediator has the panel refill its cells. A click on a cell in state 1 goes
 * the same way out as SendB, and the reply to it asks for the info again, so the cells change by
 * what the server reports rather than by the click.
 */
#include "features/module77/Module77.h"

#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/messages/MainConnection.h"
#include "features/module77/Module77Names.h"
#include "features/module77/Module77Popup.h"
#include "features/names/FeatureNames.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/WindowWidgets.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0595.h"
#include "net/messages/Msg0596.h"
#include "net/messages/Msg0597.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using framework::AppFacade;
using framework::TextTable;
using ui::UIFactory;

std::string T(int32_t id) { return TextTable::GetTextById(id); }
std::string F(int32_t id, const std::vector<std::string>& args) { return FormatIndexedSafe(T(id), args); }
std::string D(int64_t v) { return std::to_string(v); }

constexpr int32_t kCentre = 4;
// ---- the panel
constexpr float kPanelX = 260, kPanelY = -200;
constexpr float kBackgroundX = -1, kBackgroundY = -42;
constexpr int32_t kBackgroundW = 494, kBackgroundH = 470;
constexpr float kHeaderX = -3, kHeaderY = 220;
constexpr int32_t kHeaderW = 488, kHeaderH = 55;
constexpr float kLowerX = 0, kLowerY = -169;
constexpr int32_t kLowerW = 474, kLowerH = 202;
constexpr int kTitleX = -80, kTitleY = -91, kTitleFont = 24;
constexpr int kInfoX = -230, kInfoY = -194, kInfoW = 452, kInfoH = 166, kInfoSpacing = 10;
constexpr float kBarX = -3, kBarY = -90;
constexpr int32_t kBarW = 202, kBarH = 32;
constexpr float kCellX = 121, kCellY = 116;
// ---- a cell
constexpr int kTotalY = -85, kRemainingY = -112, kCellFont = 18;
constexpr int kButtonY = -153, kButtonW = 125, kButtonH = 60, kButtonFont = 24;
// The button's final size: Build creates it at 125 by 60 and then sets it to 110 by 50.
constexpr int32_t kButtonSizeW = 110, kButtonSizeH = 50;

constexpr int32_t kRemainingText = 102503, kTotalText = 102504, kTotalStartText = 102505, kTitleText = 102506,
                  kExtraText = 102519, kGoText = 110059, kClaimText = 102501, kDoneText = 102502;

// Taken after each widget is created, so the order of creation decides what lies on top.
int32_t NextDepth(engine::GameObject* go) { return uikit::UITools::NextWidgetDepth(go); }

// A picture of the module's atlas.
std::string AtlasPath(const std::string& picture) {
    // These pictures share one bundle, which the window releases when it closes.
    return framework::AssetPaths::BundlePathMapped(n::kModule77AtlasBundle, picture, n::kModule77AtlasFolder);
}

}  // namespace

// ---------------------------------------------------------------- proxy

Module77Proxy::Module77Proxy() : framework::Proxy(std::string(NAME)) { connection_ = MainConnectionAtStart(NAME); }

void Module77Proxy::OnRegister() {
    // A repeated registration must not subscribe again, or each reply would be handled twice.
    if (listening_) return;
    listening_ = true;
    framework::OnPacketReply(this, n::kModule77ReplyAId, &Module77Proxy::OnReplyA);
    framework::OnPacketReply(this, n::kModule77ReplyBId, &Module77Proxy::OnReplyB);
    framework::OnReply(this, &Module77Proxy::OnMsg0597);
}

// The index is the entry's position counted from 0, sent as it is.
void Module77Proxy::SendMsg0595(int32_t index) {
    net::Msg0595 m;
    m.entryIndex = index;
    SendOnMainConnection(connection_, m);
}

void Module77Proxy::SendMsg0596(int32_t index) {
    net::Msg0596 m;
    m.entryIndex = index;
    SendOnMainConnection(connection_, m);
}

void Module77Proxy::RequestInfo() {
    // The request carries a command id and no fields; the entries change when a Msg0597 comes in.
    SendOnMainConnection(connection_, framework::CommandRequest(n::kModule77InfoCommand));
}

void Module77Proxy::OnReplyA(const framework::NetPacket&) {
    // The reply's content is not read. It serves as a signal to fetch the entries again, by way of
    // the command.
    framework::Send(AppFacade::Instance(), Module77Note::RequestInfo);
}

void Module77Proxy::OnReplyB(const framework::NetPacket&) {
    // Turns the claimable mark off without waiting for the new entries. OnMsg0597 then sends the
    // real value, which may turn it on again when another entry can be claimed.
    framework::Send(AppFacade::Instance(), Module77Note::Claimable, false);
    framework::Send(AppFacade::Instance(), Module77Note::RequestInfo);
}

void Module77Proxy::OnMsg0597(const net::Msg0597& m) {
    // Each message replaces the whole list, so no entry of an earlier one remains.
    Module77Data::entries.clear();
    // The counter lists are read by the states' positions; a shorter list
    // gives 0 for the entries it lacks.
    auto at = [](const std::vector<int32_t>& list, std::size_t i) { return i < list.size() ? list[i] : 0; };
    // The states decide the number of entries, and extra is the same for them all. States {1, 0},
    // remaining {3}, totals {5, 5} and extra 7 give the entries {1, 3, 5, 7} and {0, 0, 5, 7}.
    for (std::size_t i = 0; i < m.states.size(); ++i)
        Module77Data::entries.push_back(Module77Entry{m.states[i], at(m.remaining, i), at(m.totals, i), m.extra});
    // Must run after the entries are filled and before the notes go out, since Claimable carries
    // the count's result.
    Module77Data::CountClaimable();
    framework::Send(AppFacade::Instance(), Module77Note::Claimable, Module77Data::claimable > 0);
    framework::Send(AppFacade::Instance(), Module77Note::Updated);
}

// ---------------------------------------------------------------- command

void Module77Command::Execute(framework::INotification& notification) {
    // The proxy is looked up when first needed; while none is registered the notification is
    // dropped.
    if (!proxy) proxy = framework::RetrieveProxy<Module77Proxy>();
    if (!proxy) return;
    if (Module77Note::SendA.Matches(notification)) {
        // A note without an index in its body sends nothing.
        if (const int32_t* index = framework::BodyOf(Module77Note::SendA, notification)) proxy->SendMsg0595(*index);
    } else if (Module77Note::SendB.Matches(notification)) {
        if (const int32_t* index = framework::BodyOf(Module77Note::SendB, notification)) proxy->SendMsg0596(*index);
    } else if (Module77Note::RequestInfo.Matches(notification)) {
        proxy->RequestInfo();
    }
}

// ---------------------------------------------------------------- mediator

Module77Mediator::Module77Mediator(Module77Window* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module77Mediator::ListNotificationInterests() { return {Module77Note::Updated.Name()}; }

void Module77Mediator::HandleNotification(framework::INotification& notification) {
    Module77Window* window = Window();
    // Updated can arrive when there is no panel to fill; the data stays in Module77Data for a
    // later Refresh.
    if (!window || !window->panel || !Module77Note::Updated.Matches(notification)) return;
    window->panel->Refresh();
}

// ---------------------------------------------------------------- cell

void Module77Cell::Build() {
    engine::GameObject* go = gameObject();
    icon = UIFactory::CreateSprite(go, AtlasPath(Module77Data::IconName(index)), 0, 0, 0, 1, 1);
    // baseDepth lifts the cell over what the panel held when the cell was added.
    icon->SetDepth(baseDepth + NextDepth(go));
    totalLabel = UIFactory::CreateLabel(go, T(kTotalStartText), 0, kTotalY, 100, 30, kCellFont);
    totalLabel->SetPivot(kCentre);
    // Set again after the pivot, so that it is the label's centre that ends up at x 0, y -85.
    totalLabel->transform()->SetLocalPosition(engine::Vector3(0, float(kTotalY), 0));
    totalLabel->SetDepth(baseDepth + NextDepth(go));
    button = UIFactory::CreateWidget(go, T(kGoText), 0, kButtonY, kButtonW, kButtonH, kButtonFont);
    button->SetSize(kButtonSizeW, kButtonSizeH);
    button->onClick = uikit::UIObjectEventHandler::Callback(this, &Module77Cell::OnClick);
    button->SetDepth(baseDepth + NextDepth(go));
    remainingLabel = UIFactory::CreateLabel(go, F(kRemainingText, {"0"}), 0, kRemainingY, 100, 30, kCellFont);
    remainingLabel->SetPivot(kCentre);
    remainingLabel->transform()->SetLocalPosition(engine::Vector3(0, float(kRemainingY), 0));
    remainingLabel->SetDepth(baseDepth + NextDepth(go));
}

// Each widget is tested, so an entry can be stored before Build or after Clear. The picture
// follows the cell's index, not the entry.
void Module77Cell::SetEntry(const Module77Entry& e) {
    entry = e;
    if (icon) icon->SetSpriteName(AtlasPath(Module77Data::IconName(index)));
    if (totalLabel) {
        totalLabel->SetText(F(kTotalText, {D(e.total)}));
        totalLabel->SetEffectStyle(uikit::UILabel::Effect::None);
    }
    SetState(e.state);
    // Zero remaining switches to another text. Remaining 3 fills text 102503 with 3; remaining 0
    // with extra 2 and total 5 fills text 102519 with 2 and 5.
    if (remainingLabel)
        remainingLabel->SetText(e.remaining != 0 ? F(kRemainingText, {D(e.remaining)})
                                                 : F(kExtraText, {D(e.extra), D(e.total)}));
}

// State 0 offers to go to another window, 1 to claim, and 2 shows done with the button disabled.
// For other values the state is stored but the button keeps its look, and OnClick ignores it.
void Module77Cell::SetState(int32_t state) {
    entry.state = state;
    int32_t text = 0;
    if (state == 2)
        text = kDoneText;
    else if (state == 1)
        text = kClaimText;
    else if (state == 0)
        text = kGoText;
    else
        return;
    if (!button) return;
    button->SetText(T(text));
    button->SetEnabled(state != 2);
}

void Module77Cell::SetIndex(int32_t i) {
    index = i;
    // State 2 keeps the button disabled until a real entry arrives. A cell for which the server
    // sends no entry stays this way.
    SetEntry(Module77Entry{2, 0, kPlaceholderTotal, 0});
}

void Module77Cell::OnClick(engine::GameObject*) {
    if (entry.state == 1) {
        // At exactly one remaining the popup is shown as well, before the claim is sent. Without
        // an installed popup service the claim still goes out.
        if (entry.remaining == 1)
            if (auto* popup = engine::Service<IModule77Popup>::Find()) popup->ShowPopup(index);
        framework::Send(AppFacade::Instance(), Module77Note::SendB, index);
    } else if (entry.state == 0) {
        framework::Send(AppFacade::Instance(), framework::kWindowOpen,
                        framework::WindowOpenRequest{n::kModule77OtherWindow, 0, 0, {}});
    }
}

void Module77Cell::RequestA() { framework::Send(AppFacade::Instance(), Module77Note::SendA, index); }

// Destroys the icon's sprite and lets go of the other widgets without destroying them. Later calls
// of SetEntry then store the entry and touch no widget.
void Module77Cell::Clear() {
    if (icon) icon->DestroySprite();
    icon = {};
    totalLabel = {};
    remainingLabel = {};
    button = {};
}

// ---------------------------------------------------------------- panel

void Module77Panel::Build() {
    engine::GameObject* go = gameObject();
    // A rebuild must start empty, because a cell's position in this list is the position of its
    // entry.
    cells.clear();
    background = UIFactory::CreateButton(go, n::kModule78PanelSprite, kBackgroundX, kBackgroundY);
    background->SetDimensions(kBackgroundW, kBackgroundH);
    background->SetDepth(NextDepth(go));
    header =
        UIFactory::CreateSprite(go, AtlasPath(n::kModule77HeaderPicture), kHeaderX, kHeaderY, 0, kHeaderW, kHeaderH);
    header->SetDepth(NextDepth(go));
    lowerArea = UIFactory::CreateButton(go, n::kModule78SlotFrameSprite, kLowerX, kLowerY);
    lowerArea->SetDimensions(kLowerW, kLowerH);
    lowerArea->SetDepth(NextDepth(go));
    title = UIFactory::CreateLabel(go, T(kTitleText), kTitleX, kTitleY, 100, 30, 20);
    title->SetFontSize(kTitleFont);
    title->SetEffectStyle(uikit::UILabel::Effect::None);
    title->SetDepth(5);
    information = UIFactory::CreateLabel(
        go, FormatIndexedSafe(TextTable::GetText(n::kModule77InfoFormat), {T(102507), T(102508), T(102509)}), kInfoX,
        kInfoY, kInfoW, kInfoH, 20);
    // The factory's label takes its text's own size; the rules keep the
    // pane's box, so they shrink only when they do not fit in it.
    information->SetOverflowMethod(uikit::UILabel::Overflow::ShrinkContent);
    information->SetDimensions(kInfoW, kInfoH);
    information->SetSpacingY(kInfoSpacing);
    information->SetDepth(NextDepth(go));
    bar = UIFactory::CreateSprite(go, AtlasPath(n::kModule77BarPicture), kBarX, kBarY, 0, kBarW, kBarH);
    // The fixed depths 4 here and 5 for the title keep the title over the bar, although the bar is
    // created later.
    bar->SetDepth(4);
    for (int32_t i = 0; i < 2; ++i) {
        // Cell 0 stands at x -121 and cell 1 at x 121.
        auto cell = UIFactory::AddChildComponent<Module77Cell>(go, i == 0 ? -kCellX : kCellX, kCellY, 0);
        cell->gameObject()->SetName(std::string(n::kModule77WindowName) + "Cell" + D(i));
        // Both fields have to be set before Build, which reads them.
        cell->baseDepth = NextDepth(go);
        cell->index = i;
        cell->Build();
        // Follows Build because it writes the placeholder entry into the widgets made there.
        cell->SetIndex(i);
        cells.push_back(cell);
    }
}

void Module77Panel::Refresh() {
    // Stops at the shorter of the two lists: of three entries the third is not shown, and with one
    // entry the second cell keeps what it had.
    for (std::size_t i = 0; i < Module77Data::entries.size() && i < cells.size(); ++i)
        if (cells[i]) cells[i]->SetEntry(Module77Data::entries[i]);
}

void Module77Panel::ClearCells() {
    for (auto& cell : cells)
        if (cell) cell->Clear();
    cells.clear();
}

void Module77Panel::Clear() {
    ClearCells();
    // The header and the bar are drawn from the module's atlas like the cells' icons, so their
    // sprites are destroyed here, before the window releases that bundle.
    if (header) header->DestroySprite();
    header = {};
    if (bar) bar->DestroySprite();
    bar = {};
    background = {};
    information = {};
}

// ---------------------------------------------------------------- window

void Module77Window::OnBuilt() {
    WindowBase::OnBuilt();
    Build();
    mediator = std::make_shared<Module77Mediator>(this);
    AppFacade::Instance().RegisterMediator(mediator);
    // Sent last, when the panel is built and the mediator listens, so the answer finds both.
    framework::Send(AppFacade::Instance(), Module77Note::RequestInfo);
}

void Module77Window::Build() {
    Init(kWidth, kHeight);
    if (background) {
        background->SetAtlas(ui::UIAssets::GetAtlasC());
        background->SetSpriteName(n::kModule77FrameSprite);
    }
    gameObject()->SetName(n::kModule77WindowName);
    panel = UIFactory::AddChildComponent<Module77Panel>(contentRoot.get(), kPanelX, kPanelY, 0);
    panel->gameObject()->SetName(std::string(n::kModule77WindowName) + "Panel");
    panel->Build();
}

void Module77Window::Close() {
    // Has to come before the bundle is released below, since the sprites it destroys use that
    // bundle's pictures.
    if (panel) panel->Clear();
    AppFacade::Instance().RemoveMediator(Module77Mediator::NAME);
    mediator.reset();
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule77AtlasBundle, n::kModule77AtlasFolder));
    WindowBase::Close();
}

// ---------------------------------------------------------------- registration

void RegisterModule77() {
    // The names listed here are the ones Execute tells apart; a new note needs an entry here and a
    // branch there.
    AppFacade::SetCommandEntry<Module77Command>(
        framework::CommandSlot::Module77Command,
        {Module77Note::SendA.Name(), Module77Note::SendB.Name(), Module77Note::RequestInfo.Name()});
    AppFacade::SetProxyEntry<Module77Proxy>(framework::ProxySlot::Module77Proxy);
    framework::WindowNames::Provide(n::kModule77WindowName, "Module77");
    engine::Class<Module77Window>(n::kModule77WindowName).Base<ui::WindowBase>();
    engine::Class<Module77Popup>(n::kModule77PopupObjectName).Base<ui::WindowBase>();
}

}  // namespace features
