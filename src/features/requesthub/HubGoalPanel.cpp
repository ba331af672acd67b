/*
 * Builds and runs the goal panel. Start requests the atlas, OnAtlasLoaded hands it to BuildParts,
 * and BuildParts creates the labels and buttons before replaying the last stored goals message
 * through SetGoals. SetGoals writes the goal text and restarts the countdown, which Tick then
 * lowers from the main timer channel until it reaches zero. Clicks on the walk label and the help
 * button lead to GoToTarget and ShowHelp. A shared slot makes the live panel reachable through
 * Instance, and OnDestroy removes the timer listener and clears the stored message.
 */
#include "features/requesthub/HubGoalPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/requesthub/HubCountdown.h"
#include "features/requesthub/HubPanels.h"
#include "features/requesthub/RequestHub.h"
#include "features/requesthub/RequestHubNames.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0856.h"
#include "net/messages/Msg1029.h"
#include "scene/state/SceneState.h"
#include "ui/UIFactory.h"
#include "ui/popup/PositionedPopup.h"
#include "ui/travel/AutoTravel.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/WidgetNames.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using framework::TextTable;

// Layout, in the panel's own coordinates.
constexpr float kBackgroundX = -6, kBackgroundY = 34;
constexpr int32_t kBackgroundW = 200, kBackgroundH = 304;
constexpr float kTitleX = -1, kTitleY = 158;
constexpr int32_t kTitleW = 216, kTitleH = 31;
constexpr int32_t kWalkX = -45, kWalkY = -31;
constexpr int32_t kCaptionX = -93, kCaptionY = 88;
constexpr float kGoalsX = -71, kGoalsY = 73;
constexpr int32_t kCountdownX = -93, kCountdownY = -58;
constexpr float kHelpX = -6, kHelpY = -91;
constexpr int32_t kHelpW = 75, kHelpH = 35;
constexpr int32_t kHelpPopupW = 425, kHelpPopupH = 300, kHelpPopupFont = 20;
constexpr size_t kGoals = 4;

const engine::Color kYellow{1, 0.92156863f, 0.015686275f, 1};

// Holds the panel that Instance returns. The constructor and Start both write it, so the latest
// panel to do either is the one found.
engine::Handle<HubGoalPanel>& Slot() {
    static engine::Handle<HubGoalPanel> slot;
    return slot;
}

std::shared_ptr<framework::TimerChannel> Timer() {
    return framework::EventChannels::GetTimer(framework::kMainChannelName);
}

engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, const std::string& text, int32_t x, int32_t y) {
    return ui::UIFactory::CreateLabel(parent, text, x, y, 100, 30, 20);
}

}  // namespace

HubGoalPanel* HubGoalPanel::Instance() { return Slot().get(); }

HubGoalPanel::HubGoalPanel() { Slot() = engine::Handle<HubGoalPanel>(this); }

HubGoalPanel::~HubGoalPanel() {
    // Cleared only while it still names this panel, so an older panel going away cannot wipe out a
    // newer one that has taken the slot.
    if (Slot().get() == this) Slot() = {};
}

// countdownLabel stands for the whole build: BuildParts tests it to refuse a second build, so the
// label must go on being created there.
bool HubGoalPanel::Built() const { return static_cast<bool>(countdownLabel); }

void HubGoalPanel::Start() {
    Slot() = engine::Handle<HubGoalPanel>(this);
    gameObject()->SetName(n::kHubGoalPanelName);
    framework::ResourceLoader::Instance().LoadAtlas(
        CountdownWidget::AtlasBundlePath(), framework::LoadCallback(this, &HubGoalPanel::OnAtlasLoaded), {}, {}, {}, 2);
}

void HubGoalPanel::OnAtlasLoaded(framework::LoadParam& loaded) {
    // The cast gives null when the load brought no atlas or another type of object; BuildParts
    // then returns and the panel stays without parts.
    BuildParts(dynamic_cast<uikit::UISpriteAtlas*>(loaded.atlas.get()));
}

void HubGoalPanel::BuildParts(uikit::UISpriteAtlas* loadedAtlas) {
    if (!loadedAtlas || Built()) return;
    atlas = engine::Handle<uikit::UISpriteAtlas>(loadedAtlas);
    engine::GameObject* go = gameObject();
    background =
        ui::UIFactory::CreateButton(go, n::kHubGoalBackgroundSprite, kBackgroundX, kBackgroundY, nullptr, loadedAtlas);
    background->SetDimensions(kBackgroundW, kBackgroundH);
    background->SetDepth(-1);
    titleBar = ui::UIFactory::CreateButton(go, n::kHubGoalTitleSprite, kTitleX, kTitleY);
    titleBar->SetDimensions(kTitleW, kTitleH);
    titleBar->SetSpriteType(1);
    walkLabel = Label(go, TextTable::GetText(n::kHubGoalWalkText), kWalkX, kWalkY);
    walkLabel->SetColor(engine::Color{0, 1, 0, 1});
    {
        const float w = float(walkLabel->GetWidth()), h = float(walkLabel->GetHeight());
        auto collider = walkLabel->gameObject()->AddComponent<engine::BoxCollider>();
        collider->SetSize(engine::Vector3(w, h, 0));
        // Moving the centre by half the width makes the click box run rightwards from the label's
        // origin: a width of 80 gives a centre of 40 and a box from x 0 to 80.
        collider->SetCenter(engine::Vector3(w / 2, 0, 0));
        uikit::UIEventRelay::Get(walkLabel->gameObject())->onClick =
            uikit::UIObjectEventHandler::Callback(this, &HubGoalPanel::GoToTarget);
    }
    titleLabel = Label(go, HubEventPanel::MapName(), 0, int32_t(kTitleY));
    titleLabel->SetPivot(4);
    // The position is written after the pivot, so the title ends at exactly (0, 158) whatever the
    // pivot change did to it. The goals label below follows the same order.
    titleLabel->transform()->SetLocalPosition(engine::Vector3(0, kTitleY, 0));
    captionLabel = Label(go, TextTable::GetText(n::kHubGoalCaption), kCaptionX, kCaptionY);
    captionLabel->SetColor(kYellow);
    goalsLabel = Label(go, "", int32_t(kGoalsX), int32_t(kGoalsY));
    goalsLabel->SetPivot(0);
    goalsLabel->SetSpacingY(2);
    goalsLabel->transform()->SetLocalPosition(engine::Vector3(kGoalsX, kGoalsY, 0));
    countdownLabel = Label(go, "", kCountdownX, kCountdownY);
    countdownLabel->SetColor(engine::Color{1, 0, 0, 1});
    helpButton = ui::UIFactory::CreateIconCell(
        go, n::kHubGoalHelpName, n::kHubGoalHelpSprite, n::kHubGoalHelpSprite, "", int32_t(kHelpX), int32_t(kHelpY),
        uikit::UIObjectEventHandler::Callback(this, &HubGoalPanel::ShowHelp), ui::widgets::kSharedAtlasKey, false);
    helpButton->SetSize(kHelpW, kHelpH);
    helpButton->SetDepth(5);
    helpButton->SetHitSize(float(kHelpW), float(kHelpH));
    // This must stay after the labels are made, because SetGoals skips the text without goalsLabel
    // and the countdown without countdownLabel.
    if (HubViewState::LastMsg0856) SetGoals(*HubViewState::LastMsg0856);
}

// Treats text and countdown separately: lists of the wrong size keep the old goal text, yet the
// countdown still restarts from the message. Before the build neither part does anything, so an
// early message has to wait in HubViewState.
void HubGoalPanel::SetGoals(const net::Msg0856& m) {
    // Four goals and at least four counts: the text is drawn from position
    // (the rows decode on first read). Other lists leave the text as it is.
    if (m.goals.size() == kGoals && m.counts.size() >= kGoals && goalsLabel) {
        std::vector<std::string> args;
        // Arguments alternate goal and count, so row i fills places 2i and 2i + 1 of the format.
        // Goals 10, 20 and counts 3, 5 begin the list as 10, 3, 20, 5. A null row is written as 0.
        for (size_t i = 0; i < kGoals; ++i) {
            const net::Msg1029* goal = m.goals[i].get();
            const net::Msg1029* count = m.counts[i].get();
            args.emplace_back(std::to_string(goal ? goal->second : 0));
            args.emplace_back(std::to_string(count ? count->second : 0));
        }
        goalsLabel->SetText(framework::FormatIndexedSafe(TextTable::GetText(n::kHubGoalFormat), args));
        goalsLabel->transform()->SetLocalPosition(engine::Vector3(kGoalsX, kGoalsY, 0));
    }
    if (countdownLabel) {
        countdown = m.countdown;
        auto timer = Timer();
        // Removing the listener before adding it keeps a single registration when messages follow
        // one another; a second one would make the countdown run too fast.
        timer->Remove(framework::ChannelListener(this, &HubGoalPanel::Tick));
        timer->Add(1, 0, framework::ChannelListener(this, &HubGoalPanel::Tick));
    }
}

// Shows the current value first and lowers it afterwards. From 2, the calls show 2, then 1, and
// the third finds 0 and removes the listener, so the label keeps the text for 1 and never shows 0.
// Counting goes on even when the label is gone.
void HubGoalPanel::Tick() {
    if (countdown > 0) {
        if (countdownLabel)
            countdownLabel->SetText(
                framework::FormatIndexedSafe(TextTable::GetText(n::kHubGoalCountdownFormat),
                                             {framework::DateTimeText::Instance().FormatMinSec(countdown)}));
        countdown -= 1;
        return;
    }
    Timer()->Remove(framework::ChannelListener(this, &HubGoalPanel::Tick));
}

void HubGoalPanel::ShowHelp(engine::GameObject*) {
    ui::PositionedPopup* popup = ui::PositionedPopup::Instance();
    if (!popup) return;
    popup->Show(TextTable::GetTextById(n::kHubGoalHelpTitleId), TextTable::GetTextById(n::kHubGoalHelpTextId),
                kHelpPopupW, kHelpPopupH, kHelpPopupFont, 0, 0, true);
}

// Reads the map at the moment of the click and combines it with the fixed target id and
// coordinates. The request is stored as pending before GoTo starts, so anything that reads it
// during that call finds this target and not an earlier one.
void HubGoalPanel::GoToTarget(engine::GameObject*) {
    framework::IndexPair request;
    request.First = scene::SceneState::CurrentMapId();
    request.Second = n::kHubGoalTargetId;
    request.X = kTargetX;
    request.Y = kTargetY;
    request.Last = ui::AutoTravel::kTravelMoveKind;
    ui::AutoTravel::pendingRequest = request;
    ui::AutoTravel::GoTo(request);
}

void HubGoalPanel::OnDestroy() {
    // The countdown ends with the panel.
    Timer()->Remove(framework::ChannelListener(this, &HubGoalPanel::Tick));
    if (Slot().get() == this) Slot() = {};
    // Drops the stored message, so a panel built later does not start with the goals of this one.
    HubViewState::LastMsg0856.reset();
}

}  // namespace features
