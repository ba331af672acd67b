#include "features/debug/PacketLogConsole.h"

#include <sstream>

#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/debug/DebugNames.h"
#include "framework/connection/Packet.h"
#include "framework/connection/SocketClient.h"
#include "net/Message.h"
#include "ui/UIFactory.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIScreenAnchor.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UIInput.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;

// ---- the page's layout
constexpr int32_t kOpenW = 370, kOpenH = 330;
constexpr float kOpenX = 8, kOpenY = -6;
constexpr int32_t kFilterX = 4, kFilterY = -340, kFilterW = 380, kFilterH = 30;
constexpr int32_t kClearX = 155, kClearY = -388, kClearW = 104, kClearH = 50, kClearFont = 24;
constexpr int32_t kToggleX = 36, kToggleY = -388;
constexpr int32_t kClipDepth = 50;
constexpr float kClipX = 182, kClipY = -172, kClipW = 380, kClipH = 330;
constexpr float kLabelX = 7, kLabelY = -335;
constexpr float kContentsX = 192, kContentsY = -172;
constexpr int32_t kContentsDepth = 4;

// The message id and result code of what the packet log was handed.
std::pair<int32_t, int32_t> IdAndCode(const engine::Value& packet) {
    if (const auto* p = packet.TryAs<framework::NetPacket>()) return {p->MessageId(), p->ResultCode()};
    if (const auto* c = packet.TryAs<framework::CommandRequest>()) return {c->CommandId(), 0};
    if (const auto* w = packet.TryAs<framework::WithheldMessage>()) return {w->messageId, 0};
    if (const auto* m = packet.TryAs<const net::MessageBase*>()) return {(*m)->Type().messageId, 0};
    return {0, 0};
}

std::string Without(std::string text, const std::string& part) {
    if (part.empty()) return text;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
    return text;
}

}  // namespace

void PacketLogConsole::Start() {
    Build();
    framework::PacketLog::Handler = [handle = engine::Handle<PacketLogConsole>(this)](
                                        const engine::Value& packet, const std::string& label, const std::string& hex) {
        if (handle) handle->OnPacket(packet, label, hex);
    };
}

void PacketLogConsole::OnDestroy() {
    // The switch keeps no handler of a page that is gone.
    framework::PacketLog::Handler = nullptr;
}

void PacketLogConsole::Build() {
    engine::GameObject* self = gameObject();
    transform()->SetLocalScale(Vector3(1, 1, 1));
    openArea = ui::UIFactory::AddChildAt(self, kOpenX, kOpenY, 0);
    openArea->SetName(n::kPacketLogOpenAreaName);
    auto collider = uikit::UITools::AddBoxCollider(openArea.get());
    collider->SetSize(Vector3(kOpenW, kOpenH, 0));
    uikit::UIEventRelay::Get(openArea.get())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &PacketLogConsole::ShowLog);
    filterInput = ui::UIFactory::CreateInputField(self, kFilterX, kFilterY, kFilterW, kFilterH);
    engine::Handle<ui::SpriteButton> clear =
        ui::UIFactory::CreateWidget(self, n::kPacketLogClearCaption, kClearX, kClearY, kClearW, kClearH, kClearFont);
    clear->onClick = uikit::UIObjectEventHandler::Callback(this, &PacketLogConsole::Clear);
    toggle = ui::UIFactory::CreateGroupedToggle(self, n::kPacketLogToggleName, kToggleX, kToggleY);
    toggle->stateHandler = engine::Callback<void(bool)>(this, &PacketLogConsole::OnToggle);
    toggle->SetState(loggingOn);
    auto clip = ui::UIFactory::AddChildAt(self, 0, 0, 0);
    clip->SetName(n::kPacketLogClipName);
    clipPanel = clip->AddComponent<uikit::UIRenderPanel>();
    clipPanel->SetClipping(uikit::PanelClipping::SoftEdge);
    clipPanel->SetBaseClipRegion(engine::Vector4(kClipX, kClipY, kClipW, kClipH));
    clipPanel->SetDepth(kClipDepth);
    scrollView = clip->AddComponent<uikit::UILegacyDragPanel>();
}

void PacketLogConsole::ShowLog(engine::GameObject*) {
    if (openArea) engine::Object::Destroy(openArea.get());
    openArea = {};
    if (logLabel || !clipPanel) return;
    logLabel = ui::UIFactory::CreateLabel(clipPanel->gameObject(), "", 0, 0, 100, 30, 20);
    logLabel->SetPivot(6);
    logLabel->transform()->SetLocalPosition(Vector3(kLabelX, kLabelY, 0));
    logLabel->SetDimensions(kOpenW, kOpenH);
    logLabel->SetOverflowMethod(uikit::UILabel::Overflow::ResizeHeight);
    // Its width follows the console's: both side anchors on the console,
    // the right one the label's width away.
    logLabel->leftAnchor.target = transform();
    logLabel->leftAnchor.Set(0, 0);
    logLabel->rightAnchor.target = transform();
    logLabel->rightAnchor.Set(0, 0);
    logLabel->rightAnchor.SetVertical(clipPanel->transform(), float(kOpenW));
    logLabel->ResetAnchors();
    // What a drag on the log moves: the contents of the clipped panel.
    engine::Handle<engine::GameObject> contents = ui::UIFactory::AddChildAt(clipPanel->gameObject(), 0, 0, 0);
    contents->transform()->SetLocalPosition(Vector3(kContentsX, kContentsY, 0));
    auto drag = contents->AddComponent<uikit::UILegacyDragContents>();
    logInput = contents->AddComponent<uikit::UIInput>();
    logInput->label = logLabel;
    contents->AddComponent<uikit::UIAtlasSprite>()->SetDepth(kContentsDepth);
    contents->AddComponent<uikit::UIScreenAnchor>()->runOnlyOnce = false;
    contents->SetName(n::kPacketLogContentsName);
    uikit::UITools::AddBoxCollider(contents.get())->SetSize(Vector3(kOpenW, kOpenH, 1));
    drag->dragPanel = scrollView;
}

bool PacketLogConsole::LeftOut(int32_t id) const {
    if (!filterInput) return false;
    std::istringstream parts(filterInput->GetText());
    const std::string wanted = std::to_string(id);
    for (std::string part; std::getline(parts, part, ',');)
        if (part == wanted) return true;
    return false;
}

void PacketLogConsole::OnPacket(const engine::Value& packet, const std::string& label, const std::string& hex) {
    const auto [id, code] = IdAndCode(packet);
    if (LeftOut(id)) return;
    logText += label + n::kPacketLogIdText + std::to_string(id) + n::kPacketLogCodeText + std::to_string(code) +
               n::kPacketLogLineSeparator + Without(hex, n::kPacketLogHexSeparator) + n::kPacketLogLineSeparator;
    if (logText.size() > kMaxLogLength) {
        size_t cut = logText.size() - kMaxLogLength;
        // Never in the middle of a character.
        while (cut < logText.size() && (static_cast<unsigned char>(logText[cut]) & 0xC0) == 0x80) ++cut;
        logText.erase(0, cut);
    }
    if (logLabel) logLabel->SetText(logText);
    if (logInput) logInput->SetValue(logText);
}

void PacketLogConsole::Clear(engine::GameObject*) {
    if (logLabel) logLabel->SetText("");
    logText.clear();
}

void PacketLogConsole::OnToggle(bool on) {
    framework::PacketLog::Enabled = on;
    loggingOn = on;
}

void PacketLogConsole::OnShow() {
    if (focusDone) return;
    if (filterInput)
        filterInput->gameObject()->SendMessage("OnSelect", engine::Value(true),
                                               engine::SendMessageOptions::DontRequireReceiver);
    if (filterInput) filterInput->SetInitialText(n::kPacketLogFilterOption);
    focusDone = true;
}

std::string PacketLogConsole::GetTitle() const { return n::kPacketLogTitle; }
std::string PacketLogConsole::GetName() const { return n::kPacketLogKey; }

}  // namespace features
