/*
 * Runs two reward-wheel windows that share one implementation and differ by a kind, 0 for
 * WindowNameA and 1 for WindowNameB. A built window sends Query, which the command passes to the
 * proxy and the proxy to the connection. The info, result and log replies come back through
 * GetWindow to the live window of their kind, which spreads them over its panels. An action button
 * takes the shared Module18Data::Ready flag; the result gives it back, at once or when the spin
 * ends. The reply handlers use the panels unchecked, so these must be built before a reply is
 * applied.
 */
#include "features/module18/Module18.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/messages/MainConnection.h"
#include "features/module18/Module18Names.h"
#include "features/module36/Module36Data.h"
#include "features/names/FeatureNames.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0898.h"
#include "net/messages/Msg0899.h"
#include "net/messages/Msg0900.h"
#include "net/messages/Msg0901.h"
#include "net/messages/Msg0902.h"
#include "net/messages/Msg0903.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1047.h"
#include "scene/entity/SceneEntity.h"
#include "tween/TweenEngine.h"
#include "ui/UIFactory.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureView.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;

// A sprite of the module's own atlas.
std::string ArtPath(const char* name) {
    return framework::AssetPaths::BundlePathMapped(n::kModule18Atlas, name, n::kModule18AtlasFolder);
}
using framework::TextTable;
using ui::UIFactory;

constexpr int32_t kWidth = 974, kHeight = 583;
// Where the window stands once laid out.
constexpr float kPlaceX = -444, kPlaceY = 336, kPlaceZ = -10;
constexpr float kRingRadius = 150, kSector = 45, kSpinSpeed = 500;
// Count and sector belong together, 8 x 45 = 360 degrees, and kMaxCell is the last index. A change
// of the count also touches the 22.5 in PointedCell, which is half a sector, and the four inward
// offsets in Build.
constexpr int32_t kCellCount = 8, kMaxCell = 7;
// This array, kActionTexts and kActionX run in parallel: position i gives one button's object
// name, caption and x. The position is also sent as buttonIndex, so reordering the entries changes
// what a tap requests.
constexpr std::array<const char*, 3> kActionKeys{n::kModule18ActionKey0, n::kModule18ActionKey1,
                                                 n::kModule18ActionKey2};
constexpr std::array<const char*, 3> kActionTexts{n::kModule18ActionText0, n::kModule18ActionText1,
                                                  n::kModule18ActionText2};
constexpr std::array<int32_t, 3> kActionX{136, 356, 575};

std::string Key(const char* key) { return TextTable::GetText(key); }

}  // namespace

// ---------------------------------------------------------------- data

std::string Module18Data::GetOpenWindowName() { return Flag(0) == 1 ? WindowNameA : WindowNameB; }

// The first flag decides first: unless it is 1 the state is 2, whatever the second says. Flags {1,
// 1} give 0 and {1, 0} give 1.
int32_t Module18Data::GetShortcutState() {
    if (Flag(0) != 1) return 2;
    return Flag(1) == 1 ? 0 : 1;
}

void Module18Data::Reset() {
    Flags.clear();
    // An action still waiting for its result would otherwise keep the buttons locked after the
    // reset.
    Ready = true;
}

// ---------------------------------------------------------------- proxy

Module18Proxy::Module18Proxy() : framework::Proxy(std::string(NAME)) {
    connection_ = MainConnectionAtStart("Module18Proxy");
    framework::OnReply(this, &Module18Proxy::OnInfo);
    // OnResult also has to see replies with a non-zero result code, because it releases Ready for
    // them. Without Any a refused action could leave the buttons locked.
    framework::OnReply(this, &Module18Proxy::OnResult, framework::ReplyCodes::Any);
    framework::OnReply(this, &Module18Proxy::OnLog);
    framework::OnReply(this, &Module18Proxy::OnFlags);
}

void Module18Proxy::RequestPlain() {
    // The connection may not have existed when the proxy was built, so it is looked up again here.
    // If there is still none, the request is dropped without an error.
    if (!connection_) connection_ = MainConnectionIfAny();
    if (connection_) connection_->Send(framework::CommandRequest(n::kModule18PlainCommand));
}

void Module18Proxy::SendQuery(int32_t kind) {
    net::Msg0902 m;
    m.windowKind = kind;
    SendOnMainConnection(connection_, m);
}

// Kind and index travel together because both windows have the same three buttons: the last button
// of window A sends windowKind 0 and buttonIndex 2.
void Module18Proxy::SendAction(const Module18Action& action) {
    net::Msg0899 m;
    m.windowKind = action.kind;
    m.buttonIndex = action.index;
    SendOnMainConnection(connection_, m);
}

// Returns null for a kind other than 0 or 1 and for a window that is not alive. The reply handlers
// then drop the message, so a late reply after closing does nothing.
Module18Window* Module18Proxy::GetWindow(int32_t kind) {
    if (kind == 1) return Module18WindowB::InstanceAlive() ? Module18WindowB::Instance.get() : nullptr;
    if (kind == 0) return Module18WindowA::InstanceAlive() ? Module18WindowA::Instance.get() : nullptr;
    return nullptr;
}

void Module18Proxy::OnInfo(const net::Msg0900& m) {
    if (Module18Window* w = GetWindow(m.windowKind)) w->ApplyInfo(m);
}

void Module18Proxy::OnResult(const net::Msg0901& m, const framework::NetPacket& packet) {
    if (packet.ResultCode() != 0) {
        // A refused action starts no spin, so nothing later would release the lock that
        // OnActionClick took.
        Module18Data::Ready = true;
        return;
    }
    if (Module18Window* w = GetWindow(m.windowKind)) w->ApplyResult(m);
}

void Module18Proxy::OnLog(const net::Msg0898& m) {
    if (Module18Window* w = GetWindow(m.windowKind)) w->ApplyLog(m);
}

void Module18Proxy::OnFlags(const net::Msg0903& m) {
    // Stored before the notification goes out, so a receiver that reads Module18Data::Flag already
    // gets the new values.
    Module18Data::Flags = m.flags;
    framework::Send(*this, Module18Notes::FlagsUpdated, m.flags);
}

// ---------------------------------------------------------------- command

void Module18Command::Execute(framework::INotification& notification) {
    // The proxy is looked up on the first notification and kept. While none can be found,
    // notifications are ignored and the next one tries again.
    if (!proxy) proxy = framework::RetrieveProxy<Module18Proxy>();
    if (!proxy) return;
    if (Module18Notes::Query.Matches(notification)) {
        // A notification without a body yields a null pointer here and sends nothing.
        if (const int32_t* kind = framework::BodyOf(Module18Notes::Query, notification)) proxy->SendQuery(*kind);
    } else if (Module18Notes::Action.Matches(notification)) {
        if (const auto* a = framework::BodyOf(Module18Notes::Action, notification)) proxy->SendAction(*a);
    } else if (Module18Notes::PlainRequest.Matches(notification)) {
        proxy->RequestPlain();
    }
}

// ---------------------------------------------------------------- reward cell

void Module18RewardCell::Build() {
    itemCell = UIFactory::AddChildComponent<ui::ItemIconCell>(gameObject(), 0, 0, 0);
    itemCell->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
    itemCell->ShowStateMark(true);
    itemCell->SetContextKind(12);
    itemCell->SetColliderBox(0, 0, 0, 100, 100, 1);
    // A tap on a reward does nothing: one shared handler that ignores it.
    static const uikit::UIObjectEventHandler ignoreTap =
        uikit::UIObjectEventHandler::Callback([](engine::GameObject*) {});
    itemCell->clickHandler = ignoreTap;
    // The highlight effect comes through a load callback, so a cell can be filled and switched
    // before it has one. SetHighlight allows for the empty handle.
    framework::ResourceLoader::Instance().LoadBundle(
        framework::AssetPaths::BundlePath(n::kModule18HighlightEffect, n::kModule18EffectFolder),
        framework::LoadCallback(this, &Module18RewardCell::OnEffectLoaded), {}, {}, {}, 2);
}

void Module18RewardCell::OnEffectLoaded(framework::LoadParam& loaded) {
    // By the time the bundle arrives the cell's object may be gone, or an earlier load may have
    // set the highlight already; a second effect would lie on top of the first.
    if (!gameObject() || highlight) return;
    engine::Handle<engine::GameObject> effect = scene::InstantiateAsset(loaded.bundle, n::kModule18HighlightEffect);
    if (!effect) return;
    effect->transform()->SetParent(transform(), false);
    effect->transform()->SetLocalScale(Vector3(1, 1, 1));
    effect->transform()->SetLocalPosition(Vector3(0, 0, 0));
    effect->SetActive(false);
    highlight = effect;
}

// The item data is looked up by the id as text, then count and State are overwritten with the
// server's values. For an id without data the null reference goes on to SetOrClearData.
void Module18RewardCell::SetData(int32_t itemId, int32_t first, int32_t second) {
    idText = std::to_string(itemId);
    ui::ItemRef data = ui::ItemUtil::GetItemData(idText);
    if (data) {
        data->count = first;
        data->State = second;
    }
    if (itemCell) itemCell->SetOrClearData(data);
}

// The wish is recorded in lit even when no effect object exists, and IsHighlighted answers from
// lit, not from what is on screen.
void Module18RewardCell::SetHighlight(bool on) {
    lit = on;
    if (highlight) highlight->SetActive(on);
}

bool Module18RewardCell::IsHighlighted() const { return lit; }

// ---------------------------------------------------------------- main panel

int32_t Module18MainPanel::SpinSteps(int32_t from, int32_t target, int32_t turns) {
    // Steps only run forward, so a target behind the start goes round through cell 0: from 6 to 2
    // is 2 + 8 - 6 = 4 steps. With 5 extra turns that makes 4 + 40 = 44. Equal cells give 0 steps
    // plus the full turns.
    const int32_t steps = target >= from ? target - from : target + kCellCount - from;
    return steps + kCellCount * turns;
}

// Turns an angle in degrees into the cell whose sector holds it, each sector reaching 22.5 degrees
// to both sides of its cell. 100 lies between 67.5 and 112.5 and gives cell 2; -30 becomes 330 and
// gives cell 7. Only one turn is added, so the angle should lie between -360 and 360.
int32_t Module18MainPanel::PointedCell(float z) {
    if (z <= 0) z += 360;
    for (int32_t i = 0; i < kCellCount; ++i)
        if (z >= kSector * float(i) - 22.5f && z < kSector * float(i) + 22.5f) return i;
    // Cell 0's sector straddles the wrap. The loop finds its lower half, up to 22.5, while angles
    // from 337.5 to 360 match no sector and end here: 350 gives cell 0.
    return 0;
}

void Module18MainPanel::Build() {
    engine::GameObject* go = gameObject();
    skipToggle = UIFactory::CreateGroupedToggle(go, "", 549, -488);
    skipToggle->SetOption(0);
    skipToggle->gameObject()->SetName("Module18Skip");
    skipToggle->stateHandler = engine::Callback<void(bool)>(this, &Module18MainPanel::OnSkipToggled);
    infoLabel = UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
    infoLabel->SetDepth(6);
    infoLabel->SetEffectStyle(0);
    infoLabel->transform()->SetLocalPosition(Vector3(65, -497, 0));
    for (size_t i = 0; i < kActionKeys.size(); ++i) {
        auto b = UIFactory::CreateWidget(go, Key(kActionTexts[i]), kActionX[i], -548, 154, 60, 24);
        b->onClick = uikit::UIObjectEventHandler::Callback(this, &Module18MainPanel::OnActionClick);
        // The object name is how OnActionClick tells the buttons apart, so it has to stay equal to
        // the key.
        b->gameObject()->SetName(kActionKeys[i]);
        b->SetFontSize(20);
        buttons.push_back(b);
    }
    auto caption = UIFactory::CreateSprite(go, ArtPath(n::kModule18CaptionSprite), 609, -488, 0, 1, 1);
    caption->SetDepth(3);
    auto ring = UIFactory::CreateTextureView(go, framework::AssetPaths::SimplePath(n::kModule18RingTexture), 356, -327,
                                             0, 0, 0);
    ring->SetDepth(-1);
    ringRoot = UIFactory::AddChildAt(go, 390, -327, 0);
    ringRoot->SetName("RingRoot");
    rotor = UIFactory::AddChildAt(ringRoot.get(), 0, 0, 0);
    rotor->SetName("Rotor");
    auto pointer = UIFactory::CreateSprite(rotor.get(), ArtPath(n::kModule18PointerSprite), 14, 0, 0, 1, 1);
    pointer->transform()->SetLocalEulerAngles(Vector3(0, 0, -90));
    // The pointer's own -90 cancels this 90, so at the start its sprite stands unrotated above the
    // centre. PointedCell reads the angle as 90 / 45 = cell 2, and SpinSteps counts from current,
    // so current has to name that same cell.
    rotor->transform()->SetLocalEulerAngles(Vector3(0, 0, 90));
    cellRoot = UIFactory::AddChildAt(ringRoot.get(), 0, 0, 0);
    cellRoot->SetName("CellRoot");
    const std::array<Vector3, 4> inward{Vector3(-15, 0, 0), Vector3(0, -15, 0), Vector3(15, 0, 0), Vector3(0, 15, 0)};
    for (int32_t i = 0; i < kCellCount; ++i) {
        // Cell i sits at i x 45 degrees, counted counter-clockwise from the right, the same angle
        // at which PointedCell looks for it. Moving cells to other angles would make the pointer
        // and the highlight disagree.
        const float a = kSector * float(i) * 3.14159265f / 180.0f;
        Vector3 p(kRingRadius * std::cos(a), kRingRadius * std::sin(a), 0);
        // The four cells on the axes are pulled 15 towards the centre: cell 0 moves from (150, 0)
        // to (135, 0), cell 2 from (0, 150) to (0, 135). The diagonal cells, such as 1 at about
        // (106, 106), keep the full radius.
        if (i % 2 == 0) p = p + inward[size_t(i / 2)];
        auto child = UIFactory::AddChildAt(cellRoot.get(), p.x, p.y, 0);
        child->SetName("Cell" + std::to_string(i));
        auto cell = child->AddComponent<Module18RewardCell>();
        cell->Build();
        cells.push_back(cell);
    }
}

// Any name other than WindowNameA counts as kind 1. The kind picks the info text and goes out with
// each action.
void Module18MainPanel::SetWindowName(const std::string& name) { kind = name == Module18Data::WindowNameA ? 0 : 1; }

// The toggle means skip, so a checked box turns the animation off.
void Module18MainPanel::OnSkipToggled(bool checked) { animate = !checked; }

void Module18MainPanel::OnActionClick(engine::GameObject* sender) {
    if (!Module18Data::Ready) return;
    // Taken before the action is sent, so a second tap is ignored until the result is in and
    // shown. The flag is static and therefore shared by both windows.
    Module18Data::Ready = false;
    int32_t index = 0;
    // The index is the position of the sender's name in kActionKeys; without a match it stays 0.
    for (size_t i = 0; i < kActionKeys.size(); ++i)
        if (sender && sender->name() == kActionKeys[i]) index = int32_t(i);
    framework::Send(framework::AppFacade::Instance(), Module18Notes::Action, Module18Action{kind, index});
}

void Module18MainPanel::SetItems(const std::vector<std::array<int32_t, 3>>& entries, const std::vector<int32_t>& values,
                                 int32_t number) {
    // Stops at the shorter of the two lists, so surplus entries are ignored.
    for (size_t i = 0; i < cells.size() && i < entries.size(); ++i)
        cells[i]->SetData(entries[i][0], entries[i][1], entries[i][2]);
    infoLabel->SetText(framework::FormatIndexedSafe(Key(kind == 0 ? n::kModule18InfoFormatA : n::kModule18InfoFormatB),
                                                    {std::to_string(number)}));
    ApplyButtonValues(values);
    // Fresh ring contents drop the highlights of an earlier result.
    for (auto& c : cells) c->SetHighlight(false);
}

// Values belong to the buttons by position. With {0, 5, 3} the first button stays as it is, while
// the others get caption, gap and number, and a badge a frame later.
void Module18MainPanel::ApplyButtonValues(const std::vector<int32_t>& values) {
    for (size_t i = 0; i < values.size() && i < buttons.size(); ++i) {
        if (values[i] == 0) continue;
        buttons[i]->SetText(Key(kActionTexts[i]) + n::kModule18GapText + std::to_string(values[i]));
        buttons[i]->SetFontSize(20);
        if (!buttons[i]->label) continue;
        buttons[i]->label->transform()->SetLocalPosition(Vector3(-12, 0, 0));
        StartCoroutine(BadgeRoutine(buttons[i]->label));
    }
}

engine::IEnumerator Module18MainPanel::BadgeRoutine(engine::Handle<uikit::UILabel> label) {
    // The label has its new width a frame later.
    co_yield nullptr;
    // The label can be destroyed during the frame of waiting.
    if (!label) co_return;
    auto badge = UIFactory::CreateButton(label->gameObject(), n::kModule18BadgeSprite, 47, 0);
    badge->SetDepth(5);
    badge->SetDimensions(30, 23);
    badge->gameObject()->SetName(n::kModule18BadgeSprite);
    badge->SetPivot(3);
    // Half the label's width to the right of its origin: a label 80 wide puts the badge at x 40.
    // This is why the routine has to wait for the final width.
    badge->transform()->SetLocalPosition(Vector3(float(label->GetWidth() / 2), 0, 0));
}

// Shows a result and gives Ready back on each of its paths: at once for an empty list or with the
// animation off, else in OnSpinDone. A new early return must release it too, or the buttons stay
// locked.
void Module18MainPanel::PlayResult(const std::vector<int32_t>& indices) {
    if (indices.empty()) {
        Module18Data::Ready = true;
        return;
    }
    // OnSpinDone has no parameter for the cells, so the list is kept here until the wheel stops.
    pendingResult = indices;
    if (!animate) {
        // The rotor does not move on this path, so current is left alone and still names the cell
        // the pointer stands on.
        HighlightResults(indices);
        Module18Data::Ready = true;
        return;
    }
    // With several cells won, the pointer stops at the last one; HighlightResults lights them all
    // afterwards. Indices above 7 are capped here.
    const int32_t target = std::min(indices.back(), kMaxCell);
    const int32_t steps = SpinSteps(current, target, engine::Random::Range(5, 10));
    // Set after the steps are computed from the old cell, and ready as the starting point of the
    // next spin.
    current = target;
    // The angle is relative, not a final position: 44 steps make 44 x 45 = 1980 degrees added to
    // the rotor. Whole sectors keep the pointer on the middle of a cell.
    spinAngle = float(steps) * kSector;
    // The tween's callbacks may come after the panel is gone, so they hold a handle and test it
    // rather than keep a bare this.
    engine::Handle<Module18MainPanel> self(this);
    tween::TweenEngine::StartRotateAdd(
        rotor, tween::TweenEngine::BuildArgs(
                   {"speed", kSpinSpeed, "easing", tween::EasingKind::CubicOut, "z", spinAngle, "onstep",
                    tween::TweenCallback([self](tween::TweenEngine&, const engine::Value&) {
                        if (self) self->OnSpinStep();
                    }),
                    "onend", tween::TweenCallback([self](tween::TweenEngine&, const engine::Value&) {
                        if (self) self->OnSpinDone();
                    })}));
}

void Module18MainPanel::OnSpinStep() {
    // Reads the rotor's real angle at each step, so the lit cell follows the pointer through the
    // easing, and just one cell is lit at a time.
    const int32_t k = PointedCell(rotor->transform()->localEulerAngles().z);
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->SetHighlight(int32_t(i) == k);
}

void Module18MainPanel::OnSpinDone() {
    // The running light leaves one cell lit, so the true result is put in its place before the
    // buttons are released.
    HighlightResults(pendingResult);
    Module18Data::Ready = true;
}

void Module18MainPanel::HighlightResults(const std::vector<int32_t>& indices) {
    for (auto& c : cells) c->SetHighlight(false);
    // Indices outside the ring are skipped, and a cell named twice is simply lit twice.
    for (int32_t i : indices)
        if (i >= 0 && size_t(i) < cells.size()) cells[size_t(i)]->SetHighlight(true);
}

// ---------------------------------------------------------------- time panel

void Module18TimePanel::Build() {
    engine::GameObject* go = gameObject();
    auto background = UIFactory::CreateTextureView(go, framework::AssetPaths::SimplePath(n::kModule18TimePanelTexture),
                                                   500, -87, 0, 942, 106);
    background->SetDepth(1);
    dateLabel = UIFactory::CreateLabel(go, "", 36, -51, 100, 30, 20);
    dateLabel->SetDepth(6);
    dateLabel->SetEffectStyle(0);
    countdownLabel = UIFactory::CreateLabel(go, "", 36, -73, 100, 30, 20);
    countdownLabel->SetDepth(6);
    countdownLabel->SetEffectStyle(0);
}

// The sprite depends on the window's name, which Build does not get, so this is a separate call.
// Each call creates a new sprite.
void Module18TimePanel::SetHeader(const std::string& windowName) {
    auto header = UIFactory::CreateSprite(
        gameObject(),
        ArtPath(windowName == Module18Data::WindowNameA ? n::kModule18HeaderSpriteA : n::kModule18HeaderSpriteB), 0,
        -10, 0, 1, 1);
    header->transform()->SetLocalPosition(Vector3(289, -78, 0));
    header->SetDepth(4);
}

void Module18TimePanel::SetTimes(int64_t start, int64_t end, int64_t remainingSeconds) {
    remaining = int32_t(remainingSeconds);
    const auto& dt = framework::DateTimeText::Instance();
    dateLabel->SetText(
        framework::FormatIndexedSafe(Key(n::kModule18DateFormat), {dt.FromEpoch(start), dt.FromEpoch(end)}));
    countdownLabel->SetText(framework::FormatIndexedSafe(Key(n::kModule18CountdownFormat),
                                                         {dt.FormatDayHourMinSec(std::max(remaining, 0))}));
    // The countdown is kept locally from here on: OnTick takes one off remaining per call, and the
    // server's seconds are only the starting value.
    framework::EventChannels::GetTimer(n::kDefaultChannelName)
        ->Add(1, 0, framework::ChannelListener(this, &Module18TimePanel::OnTick));
}

void Module18TimePanel::OnTick() {
    remaining -= 1;
    // At zero the panel takes itself off the timer, then still writes the label once more, so the
    // text ends on zero. The listener is built from the same object and method as in SetTimes,
    // which is how Remove finds it.
    if (remaining <= 0)
        framework::EventChannels::GetTimer(n::kDefaultChannelName)
            ->Remove(framework::ChannelListener(this, &Module18TimePanel::OnTick));
    countdownLabel->SetText(framework::FormatIndexedSafe(
        Key(n::kModule18CountdownFormat),
        {framework::DateTimeText::Instance().FormatDayHourMinSec(std::max(remaining, 0))}));
}

void Module18TimePanel::OnDestroy() {
    // The panel can go while time is left. The timer channel is not the panel's own, so without
    // this it could go on calling a destroyed panel.
    framework::EventChannels::GetTimer(n::kDefaultChannelName)
        ->Remove(framework::ChannelListener(this, &Module18TimePanel::OnTick));
}

// ---------------------------------------------------------------- record panel

void Module18RecordPanel::Build() {
    engine::GameObject* go = gameObject();
    UIFactory::CreateSprite(go, ArtPath(n::kModule18RecordSprite), 827, -327, 0, 284, 374);
    UIFactory::CreateSprite(go, ArtPath(n::kModule18HeadingSprite), 827, -173, 0, 1, 1)->SetDepth(4);
    countLabel = UIFactory::CreateLabel(go, framework::FormatIndexedSafe(Key(n::kModule18CountFormat), {"0"}), 666,
                                        -550, 100, 30, 20);
    countLabel->SetColor(engine::Color(0, 0, 0, 1));
    countLabel->SetEffectStyle(0);
    openButton = UIFactory::CreateWidget(go, Key(n::kModule18OpenText), 902, -548, 112, 60, 24);
    openButton->onClick = uikit::UIObjectEventHandler::Callback(&Module18RecordPanel::OnOpenClick);
    logLabel = UIFactory::CreateLabel(go, "", 710, -213, 100, 30, 20);
    logLabel->SetPivot(0);
    logLabel->SetOverflowMethod(1);
    logLabel->SetDimensions(231, 306);
    logLabel->SetEffectStyle(0);
    logLabel->SetDepth(5);
    logLabel->SetFontSize(18);
    auto logCollider = logLabel->gameObject()->AddComponent<engine::BoxCollider>();
    const float w = float(logLabel->GetWidth()), h = float(logLabel->GetHeight());
    logCollider->SetSize(Vector3(w, h, 0));
    // The centre lies half the width to the right and half the height down, so the box runs right
    // and down from the label's origin. For 231 x 306 that is (115.5, -153).
    logCollider->SetCenter(Vector3(w / 2, -h / 2, 0));
}

void Module18RecordPanel::SetCount(int32_t count) {
    countLabel->SetText(framework::FormatIndexedSafe(Key(n::kModule18CountFormat), {std::to_string(count)}));
}

// The list is taken by value because it is reversed here. Its pointers still belong to the
// message, so they are used during the call and not kept.
void Module18RecordPanel::SetLog(std::vector<const net::Msg1047*> entries) {
    logLabel->SetText("");
    std::reverse(entries.begin(), entries.end());
    std::string text;
    // Numbering starts after the reversal: of entries A, B, C the last, C, comes first with index
    // 0 and A last with index 2. Lines are joined without a separator.
    for (size_t i = 0; i < entries.size(); ++i) text += Module36Data::FormatRecordLineB(*entries[i], int32_t(i));
    logLabel->SetText(text);
}

// Needs nothing from the panel, so it is static; the window is opened by name through a
// notification.
void Module18RecordPanel::OnOpenClick(engine::GameObject*) {
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModule21PayWindowName, 0, 0, {}});
}

// ---------------------------------------------------------------- windows

void Module18Window::Layout() {
    WindowBase::Layout();
    // Placed after the base layout, so this position is the one that stands.
    SetPosition(kPlaceX, kPlaceY, kPlaceZ);
}

void Module18Window::OnBuilt() {
    Init(kWidth, kHeight);
    // An earlier window may have closed while its action was unanswered or its wheel was turning.
    // Ready is static, so a new window has to start by freeing it.
    Module18Data::Ready = true;
    // The registry name is all that tells the two windows apart here: it selects the panel's kind,
    // the header sprite, the shortcut target and the kind in the query.
    const std::string name = RegistryName();
    auto main = UIFactory::AddChildAt(contentRoot.get(), 0, 0, 0);
    main->SetName("MainPanel");
    mainPanel = main->AddComponent<Module18MainPanel>();
    mainPanel->Build();
    mainPanel->SetWindowName(name);
    recordPanel = UIFactory::AddChildAt(contentRoot.get(), 0, 0, 0)->AddComponent<Module18RecordPanel>();
    recordPanel->gameObject()->SetName("RecordPanel");
    recordPanel->Build();
    timePanel = UIFactory::AddChildAt(contentRoot.get(), 0, 0, 0)->AddComponent<Module18TimePanel>();
    timePanel->gameObject()->SetName("TimePanel");
    timePanel->Build();
    timePanel->SetHeader(name);
    auto bar = engine::GameObject::Create(n::kModule18ShortcutBarName);
    bar->SetLayer(contentRoot->layer());
    bar->transform()->SetParent(contentRoot->transform(), false);
    bar->transform()->SetLocalPosition(engine::Vector3(-127, -7, 0));
    shortcutBar = bar->AddComponent<ui::WindowShortcutBar>();
    shortcutBar->SetTarget(Module18Data::GetShortcutState(), name);
    // The bar reports when its entries exist, and only then can RefreshShortcuts switch them.
    shortcutBar->onBuilt = ui::WindowShortcutBar::GameDelegate(this, &Module18Window::RefreshShortcuts);
    titlePicture = UIFactory::AddChildComponent<ui::TextureView>(gameObject(), 500, -60, 0);
    titlePicture->SetSize(0, 0);
    titlePicture->SetTextureName(framework::AssetPaths::SimplePath(n::kModule18TitlePicture));
    titlePicture->SetDepth(1);
    // The window's own close button in place of the frame's.
    if (closeButton) closeButton->gameObject()->SetActive(false);
    closeCell = UIFactory::CreateIconCell(
        contentRoot.get(), n::kModule18CloseName, n::kModule18CloseSprite, n::kModule18CloseSprite, "", 981, -4,
        uikit::UIObjectEventHandler::Callback(this, &Module18Window::OnCloseClick), ui::widgets::kSharedAtlasKey, true);
    if (closeCell) closeCell->SetDepth(10);
    // Sent last, because the reply writes to the three panels without testing them.
    framework::Send(framework::AppFacade::Instance(), Module18Notes::Query, name == Module18Data::WindowNameA ? 0 : 1);
}

void Module18Window::OnCloseClick(engine::GameObject*) { WindowBase::Close(); }

void Module18Window::RefreshShortcuts() {
    static const std::unordered_map<std::string, size_t> kinds{{Module18Data::WindowNameA, 0},
                                                               {Module18Data::WindowNameB, 1}};
    if (!shortcutBar) return;
    for (const auto& entry : shortcutBar->entries) {
        if (!entry) continue;
        const auto kind = kinds.find(entry->gameObject()->name());
        // An entry is matched by its object's name, window A to flag 0 and window B to flag 1. It
        // is enabled only if that flag is 1; a name not in the table is disabled and tinted.
        const bool enabled = kind != kinds.end() && Module18Data::Flag(kind->second) == 1;
        entry->SetTintFlag(!enabled);
        entry->SetEnabled(enabled);
    }
}

void Module18Window::ApplyInfo(const net::Msg0900& m) {
    recordPanel->SetCount(m.actionCount);
    timePanel->SetTimes(m.startTime, m.endTime, m.remainingSeconds);
    std::vector<std::array<int32_t, 3>> entries;
    // Null entries are left out and later ones move up, so a list of eight with one null yields
    // seven.
    for (size_t i = 0; i < m.rewards.size(); ++i)
        if (const auto& e = m.rewards[i]) entries.push_back({e->itemId, e->amount, e->state});
    // The ring needs its eight entries.
    if (entries.size() < size_t(kCellCount)) {
        // Count and times are already shown at this point; only the ring, the button values and
        // the info text keep their former state.
        engine::Debug::LogWarning("Module18: " + std::to_string(entries.size()) + " ring entries, not 8");
        return;
    }
    mainPanel->SetItems(entries, m.buttonValues, m.infoNumber);
}

void Module18Window::ApplyResult(const net::Msg0901& m) {
    // The new count appears at once, while the won cells may wait for the end of the spin.
    recordPanel->SetCount(m.actionCount);
    mainPanel->PlayResult(m.winningCells);
}

void Module18Window::ApplyLog(const net::Msg0898& m) {
    std::vector<const net::Msg1047*> entries;
    // Null entries are skipped here, since SetLog dereferences each pointer. The pointers stay
    // valid because the message outlives this call.
    for (size_t i = 0; i < m.log.size(); ++i)
        if (const auto& e = m.log[i]) entries.push_back(e.get());
    recordPanel->SetLog(std::move(entries));
}

void Module18WindowA::Awake() {
    Module18Window::Awake();
    // From here on GetWindow can find the window for kind 0; window B does the same for kind 1.
    Instance = engine::Handle<Module18WindowA>(this);
}
void Module18WindowA::Close() {
    WindowBase::Close();
    // With the handle cleared, later replies for this kind find no window and are dropped.
    Instance = {};
}
void Module18WindowB::Awake() {
    Module18Window::Awake();
    Instance = engine::Handle<Module18WindowB>(this);
}
void Module18WindowB::Close() {
    WindowBase::Close();
    Instance = {};
}

// ---------------------------------------------------------------- registration

void RegisterModule18() {
    // Module18Command gets only the names listed here, so a new branch in Execute also needs its
    // notification in this list.
    framework::AppFacade::SetCommandEntry<Module18Command>(
        framework::CommandSlot::Module18Command,
        {Module18Notes::Query.Name(), Module18Notes::Action.Name(), Module18Notes::PlainRequest.Name()});
    framework::AppFacade::SetProxyEntry<Module18Proxy>(framework::ProxySlot::Module18Proxy);
    framework::WindowNames::Provide(n::kModule18WindowAName, "Module18");
    framework::WindowNames::Provide(n::kModule18WindowBName, "Module18");
    engine::Class<Module18WindowA>(n::kModule18WindowAName).Base<ui::WindowBase>();
    engine::Class<Module18WindowB>(n::kModule18WindowBName).Base<ui::WindowBase>();
}

}  // namespace features
