/*
 * Shows progress towards a target with up to five reward items, and a button that claims once the
 * target is reached and opens the pay window before that. The window sends RequestState, the
 * command passes it to the proxy, and the proxy sends it to the server. The reply comes back as
 * StateUpdated through the mediator into SetState, which redraws the window. A changed level
 * record takes the same round trip, so what is displayed comes from a server reply and is not
 * worked out locally. The mediator holds a plain window pointer and lives from Start to Close.
 */
#include "features/module17/Module17.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/messages/MainConnection.h"
#include "features/module17/Module17Names.h"
#include "features/module21/Module21Names.h"
#include "features/module21/Module21PayNotes.h"
#include "features/names/FeatureNames.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0914.h"
#include "net/messages/Msg0915.h"
#include "net/messages/Msg1080.h"
#include "ui/UIFactory.h"
#include "ui/popup/PositionedPopup.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureView.h"
#include "ui/widgets/WidgetNames.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

constexpr int32_t kWidth = 974, kHeight = 535;
constexpr int32_t kClaimCaption = 100105, kPayCaption = 100905, kHelpCaption = 107512;
constexpr int32_t kItemCount = 5, kItemContext = 12, kItemMode = 2;
constexpr float kItemX = 414, kItemStep = 84.75f, kItemY = -335;
const engine::Color kTargetTop{0.98039216f, 0.9764706f, 0.8666667f, 1};
const engine::Color kTargetBottom{0.7607843f, 0.92156863f, 0.47058824f, 1};

std::string Key(const char* key) { return TextTable::GetText(key); }

}  // namespace

// ---------------------------------------------------------------- proxy

Module17Proxy::Module17Proxy() : framework::Proxy(std::string(NAME)) {
    // The connection may not exist yet at this point; SendCommand looks for it again when it is
    // needed.
    connection_ = MainConnectionAtStart("Module17Proxy");
    framework::OnReply(this, &Module17Proxy::OnState);
    framework::OnReply(this, &Module17Proxy::OnFlag);
}

// Both requests are a bare command id without a body. With no connection even after the second
// lookup the request is dropped: it is neither queued nor reported to the caller.
void Module17Proxy::SendCommand(int32_t id) {
    if (!connection_) connection_ = MainConnectionIfAny();
    if (connection_) connection_->Send(framework::CommandRequest(id));
}
void Module17Proxy::RequestState() { SendCommand(n::kModule17StateCommand); }
void Module17Proxy::Claim() { SendCommand(n::kModule17ClaimCommand); }

// Copies the reply into the module's own state, so that the window doesn't depend on the message
// type. The braces fill the fields by position and must follow the order in which the structs
// declare them.
void Module17Proxy::OnState(const net::Msg0915& m) {
    Module17State s{m.target, m.current, {}};
    // Empty entries are skipped and the later ones move up: a reply of A, empty, B gives two
    // rewards, and B lands in the second cell.
    for (size_t i = 0; i < m.rewards.size(); ++i)
        if (const auto& e = m.rewards[i]) s.rewards.push_back({e->value, e->amount, e->state, e->extra, e->marker});
    framework::Send(framework::AppFacade::Instance(), Module17Notes::StateUpdated, std::move(s));
}

// Only the value 1 is sent on as true. This window's mediator doesn't subscribe to the note.
void Module17Proxy::OnFlag(const net::Msg0914& m) {
    framework::Send(framework::AppFacade::Instance(), Module17Notes::Flag, m.flag == 1);
}

// ---------------------------------------------------------------- command

void Module17Command::Execute(framework::INotification& notification) {
    framework::Command::Execute(notification);
    // The proxy is looked up on the first notification and kept; while there is none, the
    // notification is ignored and the next one tries again.
    if (!proxy) proxy = framework::RetrieveProxy<Module17Proxy>();
    if (!proxy) return;
    if (Module17Notes::RequestState.Matches(notification))
        proxy->RequestState();
    else if (Module17Notes::Claim.Matches(notification))
        proxy->Claim();
}

// ---------------------------------------------------------------- window

Module17Window::Module17Window() = default;
Module17Window::~Module17Window() = default;

// The mediator is registered before the base Start, so whatever that sets off can already reach
// this window through notifications.
void Module17Window::Start() {
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<Module17Mediator>(this));
    WindowBase::Start();
}

void Module17Window::OnBuilt() {
    Init(kWidth, kHeight);
    engine::GameObject* root = contentRoot.get();
    // The window's own close button in place of the frame's; no title bar.
    if (titleBar) titleBar->gameObject()->SetActive(false);
    if (closeButton) closeButton->gameObject()->SetActive(false);
    closeCell = UIFactory::CreateIconCell(
        root, n::kModule17CloseName, n::kModule17CloseSprite, n::kModule17CloseSprite, "", 769, -145,
        uikit::UIObjectEventHandler::Callback(this, &Module17Window::OnCloseClick), ui::widgets::kSharedAtlasKey, true);
    closeCell->SetDepth(10);
    // The picture is a child of the window's own object, while the labels, buttons and item cells
    // are children of the content root.
    picture = UIFactory::AddChildComponent<ui::TextureView>(gameObject(), 507, -316, 0);
    picture->SetSize(0, 0);
    picture->SetTextureName(framework::AssetPaths::SimplePath(n::kModule17Picture));
    targetLabel = UIFactory::CreateLabel(root, "", 417, -255, 100, 30, 20);
    targetLabel->SetPivot(5);
    // Set after the pivot, this position replaces the one given at creation, so (591, -266) is the
    // one to change when moving the label. The progress label below works the same way.
    targetLabel->transform()->SetLocalPosition(Vector3(591, -266, 0));
    targetLabel->SetDimensions(47, 24);
    targetLabel->SetOverflowMethod(0);
    targetLabel->SetDepth(1);
    targetLabel->SetGradient(true);
    targetLabel->SetGradientTop(kTargetTop);
    targetLabel->SetGradientBottom(kTargetBottom);
    targetLabel->SetEffectStyle(0);
    progressLabel = UIFactory::CreateLabel(root, Key(n::kModule17ProgressPrefix), 268, -417, 100, 30, 20);
    progressLabel->SetPivot(5);
    progressLabel->transform()->SetLocalPosition(Vector3(500, -417, 0));
    progressLabel->SetDepth(2);
    helpLabel = UIFactory::CreateLabel(root, TextTable::GetTextById(kHelpCaption), 680, -417, 100, 30, 20);
    helpLabel->SetColor(1, 0.92156863f, 0.015686275f, 1);
    helpLabel->SetDepth(2);
    {
        // A label takes no clicks without a collider. The box is 150 by 40 around x 50, so it
        // reaches from -25 to 125 sideways and 20 up and down from the label's origin.
        auto box = helpLabel->gameObject()->AddComponent<engine::BoxCollider>();
        box->SetSize(Vector3(150, 40, 0));
        box->SetCenter(Vector3(50, 0, 0));
    }
    uikit::UIEventRelay::Get(helpLabel->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &Module17Window::ShowHelp);
    claimButton = UIFactory::CreateIconCell(root, n::kModule17ClaimSprite, n::kModule17ClaimSprite,
                                            n::kModule17ClaimPressedSprite, n::kModule17ClaimGreySprite, 583, -417,
                                            uikit::UIObjectEventHandler::Callback(this, &Module17Window::OnClaimClick),
                                            n::kModule21PayAtlasA, false);
    claimButton->SetSize(153, 55);
    claimButton->SetDepth(1);
    // Starting caption only; each state that arrives sets it again to match whether the target is
    // reached.
    claimButton->SetText(TextTable::GetTextById(kPayCaption), false);
    if (claimButton->textLabel) claimButton->textLabel->SetFontSize(24);
    claimButton->SetPartColor(1, 1, 1, 1);
    claimButton->SetPartPosition(0, 0, 0);
    for (int32_t i = 0; i < kItemCount; ++i) {
        auto cell = UIFactory::AddChildComponent<ui::ItemIconCell>(root, 0, 0, 0);
        cell->gameObject()->SetName(std::string(n::kModule17ItemPrefix) + std::to_string(i));
        cell->SetContextKind(kItemContext);
        // The decoration is the cell's background.
        cell->SetBuildBackground(false);
        cell->SetShowMode(kItemMode);
        cell->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
        cell->SetPosition(kItemX + kItemStep * float(i), kItemY, 0);
        auto decoration =
            UIFactory::CreateSprite(cell->gameObject(),
                                    framework::AssetPaths::BundlePathMapped(
                                        n::kModule17ArtBundle, n::kModule17DecorationSprite, n::kModule17ArtFolder),
                                    0, 0, 0, 1, 1);
        decoration->SetDepth(1);
        decorations.push_back(decoration);
        // Cells stay hidden until a state brings a reward for them. A cell's place in itemCells is
        // the index of the reward it shows.
        cell->gameObject()->SetActive(false);
        itemCells.push_back(cell);
    }
    // Sent last, because SetState uses the labels, the button and the cells built above without
    // checking that they exist.
    framework::Send(framework::AppFacade::Instance(), Module17Notes::RequestState);
}

// Redraws the window from one state and may run many times while it is open, so it has to undo
// what an earlier state left behind.
void Module17Window::SetState(const Module17State& m) {
    reached = m.current >= m.target;
    // The colour code opens before the numbers and [-] ends it, so the prefix keeps the label's
    // own colour. With current 3 and target 5 the text is the prefix followed by 3/5 in the
    // not-reached colour.
    progressLabel->SetText(Key(n::kModule17ProgressPrefix) +
                           (reached ? n::kModule17ColorReached : n::kModule17ColorNotReached) +
                           std::to_string(m.current) + "/" + std::to_string(m.target) + "[-]");
    targetLabel->SetText(std::to_string(m.target));
    claimButton->SetText(TextTable::GetTextById(reached ? kClaimCaption : kPayCaption), false);
    // A target of 0 means there is nothing left to reach. It has to be tested apart from reached,
    // which is also true for 0 of 0 and would otherwise offer a claim.
    hidden = m.target == 0;
    claimButton->gameObject()->SetActive(!hidden);
    // Brings back the full size, which an earlier state with target 0 set to nothing.
    if (!hidden) claimButton->SetSize(153, 55);
    if (hidden) {
        claimButton->SetText(Key(n::kModule17FinishedCaption), false);
        claimButton->SetSize(0, 0);
    }
    // Markers are created anew for each state, so the old ones are destroyed first; otherwise they
    // would pile up on the cells. The check skips handles whose object is already gone.
    for (auto& marker : markers)
        if (marker) engine::Object::Destroy(marker->gameObject());
    markers.clear();
    // Stops at the shorter of the two lists: of seven rewards the first five are shown.
    for (size_t i = 0; i < m.rewards.size() && i < itemCells.size(); ++i) {
        const auto& e = m.rewards[i];
        // The lookup takes the id as decimal text and may find nothing. The amounts are then
        // skipped, and the empty reference still goes to the cell, which is shown either way.
        ui::ItemRef data = ui::ItemUtil::GetItemDataFor(std::to_string(e.id));
        if (data) {
            data->count = e.first;
            data->State = e.second;
            data->number1 = e.extra;
        }
        // The marker is a child of the cell's object, so it moves and hides with the cell.
        if (e.marker == 1)
            markers.push_back(UIFactory::CreateScaledChild(
                itemCells[i]->gameObject(),
                framework::AssetPaths::BundlePath(n::kModule17MarkerAsset, n::kModule17MarkerFolder), 0, 0, 0));
        itemCells[i]->SetOrClearData(data);
        itemCells[i]->gameObject()->SetActive(true);
    }
}

// Only asks for a new state; the display changes when the reply arrives as StateUpdated. It needs
// no window instance, and the mediator calls it through the class.
void Module17Window::RequestRefresh() {
    framework::Send(framework::AppFacade::Instance(), Module17Notes::RequestState);
}

// Goes by the last state received. Sending the claim changes neither reached nor the caption; both
// wait for the next SetState.
void Module17Window::OnClaimClick(engine::GameObject*) {
    if (reached) {
        framework::Send(framework::AppFacade::Instance(), Module17Notes::Claim);
        return;
    }
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModule21PayWindowName, 0, 0, {}});
}

// Without a popup instance the click does nothing.
void Module17Window::ShowHelp(engine::GameObject*) {
    if (ui::PositionedPopup* popup = ui::PositionedPopup::Instance())
        popup->Show(Key(n::kModule17HelpKey), "", 350, 230, 20, 0, 0, true);
}

void Module17Window::OnCloseClick(engine::GameObject*) { Close(); }

// The mediator goes first, since it points at this window and a notification arriving later would
// otherwise still be handed to it.
void Module17Window::Close() {
    framework::AppFacade::Instance().RemoveMediator(Module17Mediator::NAME);
    WindowBase::Close();
}

// ---------------------------------------------------------------- mediator

Module17Mediator::Module17Mediator(Module17Window* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module17Mediator::ListNotificationInterests() {
    return {Module17Notes::StateUpdated.Name(), PayNotes::LevelRecordChanged.Name()};
}

void Module17Mediator::HandleNotification(framework::INotification& notification) {
    auto* window = Window();
    if (!window) return;
    if (Module17Notes::StateUpdated.Matches(notification)) {
        // A notification without a body of the expected type leaves the display as it was.
        if (const auto* s = framework::BodyOf(Module17Notes::StateUpdated, notification)) window->SetState(*s);
    } else if (PayNotes::LevelRecordChanged.Matches(notification)) {
        Module17Window::RequestRefresh();
    }
}

// ---------------------------------------------------------------- registration

void RegisterModule17() {
    // Both notifications lead to the same command class, which tells them apart in Execute. A new
    // one has to be added in both places.
    framework::AppFacade::SetCommandEntry<Module17Command>(
        framework::CommandSlot::Module17Command, {Module17Notes::RequestState.Name(), Module17Notes::Claim.Name()});
    framework::AppFacade::SetProxyEntry<Module17Proxy>(framework::ProxySlot::Module17Proxy);
    // The window is registered under the same name constant here and in the class entry below; the
    // two must stay equal.
    framework::WindowNames::Provide(n::kModule17WindowName, "Module17");
    engine::Class<Module17Window>(n::kModule17WindowName).Base<ui::WindowBase>();
}

}  // namespace features
