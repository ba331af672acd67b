/*
 * Shows a running event's remaining time and text lines in one panel at a time, and counts the
 * time down on a shared timer channel. A reply enters through the static update, which hands it to
 * the current instance; the refresh keeps the record before it touches a label, so a reply may
 * arrive ahead of the build and is shown when the build ends. The tick works on that kept record
 * and lowers its seconds in place, so the record is both the data shown and the clock's state.
 * Teardown takes the tick off the timer and frees the instance slot.
 */
#include "features/module65/Module65EventPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/module65/Module65Names.h"
#include "features/names/FeatureNames.h"
#include "features/windows/WindowRequests.h"
#include "framework/channels/EventChannel.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0615.h"
#include "scene/entry/MapEntryHooks.h"
#include "ui/UIFactory.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"
#include "uikit/text/UITextLayout.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

// One slot for the whole class, made on first use. Awake fills it, DestroyInstance empties it, and
// OnDestroy empties it only while it still holds the panel being destroyed.
engine::Handle<Module65EventPanel>& Slot() {
    static engine::Handle<Module65EventPanel> slot;
    return slot;
}

std::string Text(int32_t id) { return TextTable::GetTextById(id); }
std::string Formatted(int32_t id, const std::vector<std::string>& args) {
    return framework::FormatIndexedSafe(Text(id), args);
}
std::shared_ptr<framework::TimerChannel> Timer() { return framework::EventChannels::GetTimer(n::kDefaultChannelName); }

std::string TimeText(int32_t seconds) {
    return Text(101854) + framework::DateTimeText::Instance().FormatHourMinSec(seconds);
}

}  // namespace

Module65EventPanel* Module65EventPanel::Instance() { return Slot().get(); }

Module65EventPanel::Module65EventPanel() = default;

// The panel is the instance from the moment it is added: a reply that comes
// before its parts are built is kept and shown once they are.
void Module65EventPanel::Awake() { Slot() = engine::Handle<Module65EventPanel>(this); }

void Module65EventPanel::Start() {
    engine::GameObject* go = gameObject();
    go->AddComponent<uikit::UIRenderPanel>()->depth = 4;
    background = UIFactory::CreateButton(go, n::kModule65EventPanelSprite, 0, 0);
    background->SetPivot(0);
    background->SetDimensions(248, 262);
    background->transform()->SetLocalPosition(Vector3(0, 0, 0));
    timeLabel = UIFactory::CreateLabel(go, Text(101850), 100, -25, 100, 30, 20);
    timeLabel->SetPivot(4);
    timeLabel->transform()->SetLocalPosition(Vector3(100, -25, 0));
    timeLabel->SetColor(1, 0.47843137f, 0.24313726f, 1);
    lineA = UIFactory::CreateLabel(go, "", 18, -66, 100, 30, 20);
    lineB = UIFactory::CreateLabel(go, "", 18, -96, 100, 30, 20);
    lineD = UIFactory::CreateLabel(go, "", 18, -154, 100, 30, 20);
    // Starts at 0 because a record with a detailFlag other than 0 leaves this line alone; lineA
    // and lineB stay blank in that case.
    lineC = UIFactory::CreateLabel(go, Formatted(110260, {"0"}), 18, -126, 100, 30, 20);
    openButton = UIFactory::CreateWidget(go, Text(110257), 112, -195, 100, 50, 20);
    openButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module65EventPanel::OnOpenClicked);
    openButton->SetDepth(2);
    openButton->SetLabelEffect(0, 1, 1, 1, 1);
    // Last step of the build: it shows the record that came between Awake and now, and returns
    // without effect when none did.
    Refresh(record);
}

// Keeps the value even when it can't be shown yet. Start builds the labels in one go, so testing
// lineA covers the others. A null value replaces the record too: the labels keep their text, and
// the next tick finds no record and takes itself off the timer.
void Module65EventPanel::Refresh(std::shared_ptr<net::Msg0615> value) {
    record = std::move(value);
    if (!lineA || !record) return;
    const net::Msg0615& m = *record;
    lineD->SetText(Formatted(110258, {uikit::UITextLayout::EscapeSymbols(m.currentText)}));
    if (firstShow) {
        // The first record folds Module82's feature menu back.
        if (auto* hud = engine::Service<scene::IModule82Hooks>::Find()) hud->CollapseRefsPanel();
        // Cleared whether or not the hooks service was found, so the fold is tried once per panel
        // and later records leave the menu as the player set it.
        firstShow = false;
    }
    // Only a detailFlag of 0 updates the three value lines; with another value they keep what they
    // showed, while the text line and the time still follow the record.
    if (m.detailFlag == 0) {
        lineA->SetText(Formatted(101852, {std::to_string(m.participants)}));
        lineB->SetText(Formatted(110259, {std::to_string(m.progress), std::to_string(m.progressTotal)}));
        lineC->SetText(Formatted(110260, {std::to_string(m.infoValue)}));
    }
    timeLabel->SetText(m.remainingSeconds >= 2 ? TimeText(m.remainingSeconds) : Text(2));
    // A record without time left starts no ticks, so its label stays at the final text.
    if (m.remainingSeconds >= 1) Timer()->Add(1, 0, framework::ChannelListener(this, &Module65EventPanel::Tick));
}

void Module65EventPanel::Update(std::shared_ptr<net::Msg0615> value) {
    if (Module65EventPanel* panel = Instance()) panel->Refresh(std::move(value));
}

void Module65EventPanel::DestroyInstance() {
    if (Module65EventPanel* panel = Instance()) engine::Object::Destroy(panel->gameObject());
    // Emptied at once, so Instance() gives no panel from here on, whenever the object's own
    // OnDestroy runs.
    Slot() = {};
}

void Module65EventPanel::OnOpenClicked(engine::GameObject*) { SendWindowRequest(n::kModule65EventWindowName, 0, 0); }

// Shows the seconds first and lowers them after: a record with 2 left shows 2, 1 and 0 on three
// ticks, and the tick that showed 0 removes the listener.
void Module65EventPanel::Tick() {
    if (!record) {
        Timer()->Remove(framework::ChannelListener(this, &Module65EventPanel::Tick));
        return;
    }
    const int32_t before = record->remainingSeconds;
    if (timeLabel) timeLabel->SetText(TimeText(before));
    --record->remainingSeconds;
    // The last second shown is 0.
    if (before <= 0) Timer()->Remove(framework::ChannelListener(this, &Module65EventPanel::Tick));
}

void Module65EventPanel::OnDestroy() {
    // The timer channel outlives the panel, so the listener bound to this object has to go before
    // the object does.
    Timer()->Remove(framework::ChannelListener(this, &Module65EventPanel::Tick));
    // The record is shared: whoever else holds it also sees no time left.
    if (record) record->remainingSeconds = 0;
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule65EventPanelBundle, n::kModule65EventPanelBundle));
    // A newer panel may have taken the slot already; its entry must survive the end of this one.
    if (Slot().get() == this) Slot() = {};
}

void RegisterModule65EventPanel() {
    engine::Class<Module65EventPanel>(n::kModule65EventPanelClass).Base<engine::MonoBehaviour>();
}

}  // namespace features
