/*
 * Lays out captioned text lines in a clipped area, fills them from a message and writes a
 * countdown into one of them. Construction has two stages: Build makes the background and the
 * placer, and the placer's callback then makes the labels. Whether lines[0] is set tells the other
 * methods if the labels exist; until then SetData parks the message in pending. The countdown
 * listens on the main timer channel from OnEnable until the count runs out or the panel is
 * destroyed.
 */
#include "features/requesthub/HubStatsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/requesthub/RequestHubNames.h"
#include "features/text/TextFormat.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/Services.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0773.h"
#include "ui/UIFactory.h"
#include "ui/widgets/ScrollBox.h"
#include "ui/window/UIRoots.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using framework::TextTable;
using ui::UIFactory;

constexpr int32_t kBackgroundW = 200, kBackgroundH = 224;
constexpr float kBackgroundY = -12;
constexpr int32_t kPlacerDepth = 11;
const engine::Vector4 kClip(41, -12.5f, 286, 222);
constexpr int32_t kPivotLeft = 3;

const engine::Color kHubStatsPanelGreen(0, 1, 0, 1);
const engine::Color kHubStatsPanelRed(1, 0, 0, 1);
const engine::Color kOrange(1, 185.0f / 255, 34.0f / 255, 1);
const engine::Color kBlue(0, 223.0f / 255, 1, 1);

// Local position and text colour of a line's label.
struct Line {
    float x, y;
    engine::Color colour;
};
// The entries here, the captions below and the results of LineTexts share one index, so a line
// moved or added in one must be changed in the others too.
const Line kLineLayout[HubStatsPanel::kLines] = {{-31, 74, kHubStatsPanelGreen},
                                                 {-94, 51, kHubStatsPanelRed},
                                                 {-94, 31, kOrange},
                                                 {-94, 11, kOrange},
                                                 {-94, -11, kOrange},
                                                 {-94, -31, kOrange},
                                                 {-94, -51, kOrange},
                                                 {-94, -73, kHubStatsPanelGreen},
                                                 {-94, -144, kBlue}};
constexpr int32_t kFirstLineFont = 22;
constexpr int32_t kLastLineW = 265, kLastLineH = 100;

constexpr const char* kCaptions[HubStatsPanel::kLines] = {
    n::kHubStatsCaption1, n::kHubStatsCaption2, n::kHubStatsCaption3, n::kHubStatsCaption4, n::kHubStatsCaption5,
    n::kHubStatsCaption6, n::kHubStatsCaption7, n::kHubStatsCaption8, n::kHubStatsCaption9};

// Puts the values into the line's caption; lines without values pass an empty list.
std::string Caption(int32_t line, const std::vector<std::string>& args) {
    return TextFormat(TextTable::GetText(kCaptions[line]), args);
}

// Adding and removing both build a fresh listener here, so the channel has to match them by panel
// and method. Keep the two calls on this helper, or Remove will not find what Add registered.
framework::ChannelListener TickListener(HubStatsPanel* panel) {
    return framework::ChannelListener(panel, &HubStatsPanel::TimerTick);
}

}  // namespace

std::array<std::string, HubStatsPanel::kLines> HubStatsPanel::LineTexts(const net::Msg0773& m) {
    const auto s = [](int32_t v) { return std::to_string(v); };
    return {Caption(0, {}),
            Caption(1, {framework::DateTimeText::Instance().FormatHourMinSec(m.seconds)}),
            Caption(2, {s(m.valueA)}),
            Caption(3, {s(m.valueB), s(m.valueC)}),
            Caption(4, {s(m.valueD)}),
            Caption(5, {s(m.valueE)}),
            Caption(6, {}),
            Caption(7, {}),
            Caption(8, {})};
}

// The labels cannot be made yet, because they hang under the placer's clip panel; BuildLabels
// makes them once the placer reports that it is built.
void HubStatsPanel::Build() {
    engine::GameObject* go = gameObject();
    go->SetName(n::kHubStatsPanelName);
    background = UIFactory::CreateButton(go, n::kHubSideBackgroundSprite, 0, 0);
    background->SetDimensions(kBackgroundW, kBackgroundH);
    background->gameObject()->SetName(n::kHubStatsBackgroundName);
    background->transform()->SetLocalPosition(engine::Vector3(0, kBackgroundY, 0));
    placer = UIFactory::CreatePartPlacer(go);
    placer->SetPosition(0, 0, 0);
    placer->colliderEnabled = true;
    placer->onBuilt = uikit::UIObjectEventHandler::Callback(this, &HubStatsPanel::BuildLabels);
    placer->SetDepth(kPlacerDepth);
}

void HubStatsPanel::BuildLabels(engine::GameObject*) {
    if (!placer || !placer->clipPanel) return;
    placer->clipPanel->SetBaseClipRegion(kClip);
    // One parent for the labels inside the clip panel, so they are clipped together.
    content = UIFactory::AddChildAt(placer->clipPanel->gameObject(), 0, 0, 0);
    for (int32_t i = 0; i < kLines; ++i) {
        auto label = UIFactory::CreateLabel(content.get(), "", 0, 0, 100, 30, 20);
        label->SetPivot(kPivotLeft);
        // Object names count from 1 while the array counts from 0: lines[0] is named with 1.
        label->gameObject()->SetName(n::kHubStatsLinePrefix + std::to_string(i + 1));
        label->transform()->SetLocalPosition(engine::Vector3(kLineLayout[i].x, kLineLayout[i].y, 0));
        label->SetColor(kLineLayout[i].colour);
        lines[size_t(i)] = label;
    }
    // The first and last lines differ from the common 100 by 30 label at font size 20. The indexes
    // 0 and 8 are fixed, so they must follow any change of the line order.
    lines[0]->SetFontSize(kFirstLineFont);
    lines[8]->SetOverflowMethod(3);
    lines[8]->SetDimensions(kLastLineW, kLastLineH);
    if (pending) {
        // Moving the message out empties pending. lines[0] is set by now, so SetData writes the
        // texts instead of storing the message again.
        const std::shared_ptr<const net::Msg0773> m = std::move(pending);
        SetData(*m);
    }
}

void HubStatsPanel::SetData(const net::Msg0773& m) {
    // A message that comes before the labels (the panel made in the same
    // frame) is kept and shown once they are built, not lost: the server
    // sends it once per change.
    if (!lines[0]) {
        // The message is passed by reference and may not outlive the call, so its fields are
        // copied. A second early message replaces the first, and the latest one is shown.
        auto copy = std::make_shared<net::Msg0773>();
        copy->seconds = m.seconds;
        copy->valueA = m.valueA;
        copy->valueB = m.valueB;
        copy->valueC = m.valueC;
        copy->valueD = m.valueD;
        copy->valueE = m.valueE;
        pending = std::move(copy);
    } else {
        const auto texts = LineTexts(m);
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i]) lines[i]->SetText(texts[i]);
    }
}

void HubStatsPanel::StartTimer() {
    framework::EventChannels::GetTimer(framework::kMainChannelName)->Add(1, 0, TickListener(this));
}

// With remaining at 2, the ticks show 1 and then 0; the next one reaches -1, is set back to 0 and
// takes the listener off the channel.
void HubStatsPanel::TimerTick() {
    remaining -= 1;
    if (remaining < 0) {
        remaining = 0;
        framework::EventChannels::GetTimer(framework::kMainChannelName)->Remove(TickListener(this));
    }
    // The timer starts with OnEnable and may tick before the labels are built, so the line is
    // checked first.
    if (lines[1])
        lines[1]->SetText(TextFormat(TextTable::GetText(n::kHubStatsTimerCaption), {std::to_string(remaining)}));
}

// The channel outlives the panel and must not keep a listener to it. Instance is cleared if it
// still names this panel, so a successor already stored there is kept.
void HubStatsPanel::OnDestroy() {
    framework::EventChannels::GetTimer(framework::kMainChannelName)->Remove(TickListener(this));
    if (Instance.get() == this) Instance = {};
}

// Hiding clears Instance at once and does not wait for OnDestroy, so showing again right after it
// makes a new panel. Showing while one is alive changes nothing.
void SetHubStatsPanelShown(bool shown) {
    if (!shown) {
        if (HubStatsPanel::Instance) engine::Object::Destroy(HubStatsPanel::Instance->gameObject());
        HubStatsPanel::Instance = {};
        return;
    }
    if (HubStatsPanel::Instance) return;
    HubStatsPanel::Instance = UIFactory::AddChildComponent<HubStatsPanel>(ui::UIRoots::UIRoot(), 0, 0, 0);
}

}  // namespace features
