/*
 * Runs a staged map event as a component: it builds a small panel, counts down on the shared
 * second ticker and places one scene marker per stage. Apply takes the server message, starts the
 * ticker and hands the stage to Step, which loads assets, places the marker and schedules the walk
 * and the marker clean-up. SetTarget supplies the entity that Tick later hangs speech bubbles on.
 * The countdown, the current stage and the weak target reference are shared by these paths.
 * Delayed steps are started by method name and read the fields as they stand when they run.
 */
#include "features/requesthub/HubSceneController.h"

#include <random>

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "features/requesthub/HubPanels.h"
#include "features/requesthub/RequestHubNames.h"
#include "features/windows/FeatureNotice.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0228.h"
#include "scene/entity/MapObjectSpawner.h"
#include "scene/entity/SceneEntity.h"
#include "scene/state/SceneState.h"
#include "ui/GameServices.h"
#include "ui/UIFactory.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/EntityRegistry.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

using engine::Vector3;
using framework::TextTable;
using scene::SceneState;

namespace {

const engine::Color kHubSceneControllerGreen{0.19215687f, 0.8666667f, 0.39607844f, 1};

// Function-local static, so the slot is built on first use whatever the order of static
// initialisation between source files.
engine::Handle<HubSceneController>& Slot() {
    static engine::Handle<HubSceneController> slot;
    return slot;
}

int32_t HubSceneControllerCurrentMapOrZero() {
    int32_t map = 0;
    return SceneState::TryCurrentMapId(map) ? map : 0;
}

// Empty pieces are kept: "a,,b" gives "a", "" and "b", and empty text gives one empty piece, so
// the result never has zero entries.
std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> out;
    size_t from = 0;
    for (size_t at = text.find(','); at != std::string::npos; at = text.find(',', from)) {
        out.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    out.push_back(text.substr(from));
    return out;
}

int32_t WholeNumber(const std::string& text) {
    return int32_t(ui::ConfigPath::ParseInteger(text, INT32_MIN, INT32_MAX));
}

// A missing key reads as empty text, the same as a key whose value is empty.
std::string TextAt(const framework::JsonValue& entry, const char* key) {
    const framework::JsonValue* v = entry.Find(key);
    return v ? v->ToText() : std::string();
}

}  // namespace

HubSceneController* HubSceneController::Instance() { return Slot().get(); }

HubSceneController::HubSceneController() : bubbleLines(SplitAtCommas(TextTable::GetText(names::kHubSceneBubbleLines))) {
    Slot() = engine::Handle<HubSceneController>(this);
}

// Clears the slot only if it still points here, so destroying an older controller leaves a newer
// one registered.
HubSceneController::~HubSceneController() {
    if (Slot().get() == this) Slot() = {};
}

void HubSceneController::Start() {
    Slot() = engine::Handle<HubSceneController>(this);
    Build();
}

// Fills the label fields, which are null until this has run from Start; other methods test them
// before writing text.
void HubSceneController::Build() {
    engine::GameObject* go = gameObject();
    auto back = ui::UIFactory::CreateButton(go, names::kHubSceneBackgroundSprite, -6, 48);
    if (back) {
        back->SetDimensions(200, 276);
        back->SetDepth(-1);
    }
    if (auto title = ui::UIFactory::CreateButton(go, names::kHubSceneTitleSprite, -1, 158))
        title->SetDimensions(216, 31);
    mapNameLabel = ui::UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
    if (mapNameLabel) {
        mapNameLabel->SetPivot(4);
        mapNameLabel->transform()->SetLocalPosition(Vector3(0, 158, 0));
        mapNameLabel->SetText(HubEventPanel::MapName());
    }
    countdownLabel =
        ui::UIFactory::CreateLabel(go, TextTable::GetText(names::kHubSceneCountdownCaption), -81, 80, 100, 30, 20);
    if (countdownLabel) countdownLabel->SetColor(kHubSceneControllerGreen);
    targetLabel = ui::UIFactory::CreateLabel(go, "", -81, 35, 100, 30, 20);
    if (auto goal =
            ui::UIFactory::CreateLabel(go, TextTable::GetText(names::kHubSceneGoalCaption), -81, -18, 100, 30, 20))
        goal->SetColor(kHubSceneControllerGreen);
}

void HubSceneController::Apply(const net::Msg0228& m) {
    // The bubble mark starts level with the countdown, so the first bubble is due kBubbleEvery
    // seconds in: from 100, when 84 remain.
    remaining = bubbleMark = m.remainingSeconds;
    // With nothing left to count, the ticker is not joined, but the notice and the stage step
    // below still happen.
    if (remaining >= 1)
        framework::SecondTicker::Subscribe(framework::SecondTickCallback(this, &HubSceneController::Tick));
    ShowNotice(TextTable::GetText(names::kHubSceneStartNotice));
    Step(m.stage);
}

void HubSceneController::SetTarget(int64_t entityId, int32_t mapId, int32_t seconds) {
    targetSeconds = seconds;
    // A negative time leaves a negative remainder in C++, hence the lower bound in the padding
    // test. 125 seconds gives minutes 2 and seconds 5 with the pad text in front.
    const int32_t s = seconds % 60;
    const std::string minutes = std::to_string(seconds / 60);
    const std::string sec = s >= 0 && s < 10 ? names::kHubPadText + std::to_string(s) : std::to_string(s);
    auto table = framework::ConfigTables::Instance().Get(names::kHubMapTable);
    const std::string mapName =
        ui::ConfigPath::GetString(table.get(), std::to_string(mapId) + names::kHubNameSuffix).value_or("");
    if (targetLabel)
        targetLabel->SetText(
            framework::FormatIndexedSafe(TextTable::GetText(names::kHubSceneTargetFormat), {mapName, minutes, sec}));
    if (seconds == 0) ShowNotice(TextTable::GetText(names::kHubSceneTargetNotice) + mapName);
    auto entity = std::dynamic_pointer_cast<scene::SceneEntity>(ui::EntityRegistry::Get(entityId));
    // Assigned even when the lookup or cast yields null, so an unknown id drops the former target
    // and bubbles stop. The reference is weak: this controller does not keep the entity alive.
    targetEntity = entity;
    // The target itself carries its time left after its name.
    if (entity) {
        const framework::EntityData* data = entity->GetData();
        const std::string extra = data ? data->ExtraText.value_or("") : std::string();
        entity->SetNameText(extra + names::kHubSceneTargetTimeOpen +
                            framework::FormatIndexedSafe(names::kHubClockTextFormat, {minutes, sec}) +
                            names::kHubSceneTargetTimeClose);
    }
}

std::string HubSceneController::CountdownText(int32_t seconds) {
    const int32_t s = seconds % 60;
    const std::string sec = s < 10 ? names::kHubPadText + std::to_string(s) : std::to_string(s);
    return TextTable::GetText(names::kHubSceneCountdownCaption) +
           framework::FormatIndexedSafe(names::kHubClockTextFormat, {std::to_string(seconds / 60), sec});
}

void HubSceneController::Tick() {
    remaining -= 1;
    if (!countdownLabel) return;
    countdownLabel->SetText(CountdownText(remaining));
    if (remaining < 1)
        framework::SecondTicker::Unsubscribe(framework::SecondTickCallback(this, &HubSceneController::Tick));
    // ShowBubble moves the mark only when the target is there; without one the test stays true and
    // is tried again on each tick.
    if (bubbleMark - remaining >= kBubbleEvery) ShowBubble();
}

std::string HubSceneController::RandomLine() const {
    // Guards the subtraction below: with an empty list the unsigned size minus one would wrap to a
    // huge upper bound.
    if (bubbleLines.empty()) return {};
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, bubbleLines.size() - 1);
    return framework::FormatIndexedSafe(TextTable::GetText(names::kHubSceneBubbleFormat), {bubbleLines[pick(random)]});
}

void HubSceneController::ShowBubble() {
    auto entity = targetEntity.lock();
    if (!entity || !entity->GetGameObject()) return;
    bubbleMark = remaining;
    if (!bubble) {
        engine::Transform* anchor = entity->GetGameObject()->transform()->Find(names::kHubSceneBubbleAnchor);
        engine::GameObject* parent = anchor ? anchor->gameObject() : entity->GetGameObject().get();
        bubble = ui::UIFactory::AddChildAt(parent, 50, -222, 0);
        if (bubble) {
            bubble->AddComponent<uikit::UIRenderPanel>()->SetDepth(2);
            if (auto sprite = ui::UIFactory::CreateButton(bubble.get(), names::kHubSceneBubbleSprite, 50, 280)) {
                // The negative y scale mirrors the sprite vertically.
                sprite->transform()->SetLocalScale(Vector3(1, -1, 1));
                sprite->SetDimensions(260, 75);
            }
            if (auto label = ui::UIFactory::CreateLabelB(bubble.get(), RandomLine(), -70, 295, 250, 50, 20))
                label->SetDepth(3);
        }
    } else if (bubble->transform()->childCount() > 1) {
        if (auto label = bubble->transform()->GetChild(1)->gameObject()->GetComponent<uikit::UILabel>())
            label->SetText(RandomLine());
    }
    Invoke(names::kHubSceneHideBubbleMethod, kBubbleSeconds);
}

void HubSceneController::HideBubble() {
    if (bubble) engine::Object::Destroy(bubble.get());
    bubble = {};
}

void HubSceneController::Step(int32_t s) {
    if (s == 0) return;
    const int32_t map = HubSceneControllerCurrentMapOrZero();
    // The stored stage only rises here. A repeated or lower number skips the assets and the notice
    // but still goes through the marker and walk code below.
    if (s > stage) {
        bubbleMark = remaining;
        stage = s;
        SceneState::LoadMapAssets(map, s);
        auto entity = targetEntity.lock();
        if (targetSeconds >= 1 && entity) {
            // Zeroed so the stage notice appears once per SetTarget call, however many stages
            // follow.
            targetSeconds = 0;
            const std::string extra = entity->GetData() ? entity->GetData()->ExtraText.value_or("") : std::string();
            ShowNotice(framework::FormatIndexedSafe(TextTable::GetText(names::kHubSceneStageNotice), {extra}));
        }
    }
    const framework::JsonValue* node = ui::ConfigLookup::NodeByKey(map);
    const framework::JsonArray* stages = node ? node->TryArray() : nullptr;
    // Stage 2 maps to point 0 and stage 5 to point 3. Stage 1 gives -1, which WalkToPoint rejects,
    // so it has no walk.
    pointIndex = s - 2;
    if (framework::SceneContext::PeriodicActionRunning) Invoke(names::kHubSceneWalkMethod, kWalkDelay);
    // Past the end of the list, nothing new is placed and the last marker goes: with three stages,
    // step 4 removes entity 102, which stage 3 placed.
    if (!stages || s < 1 || int32_t(stages->size()) < s) {
        ui::EntityRegistry::Remove(int64_t(s) + 98);
        return;
    }
    const framework::JsonValue& entry = (*stages)[size_t(s - 1)];
    auto data = std::make_shared<scene::PlacedObjectData>();
    data->EntityId = int64_t(s) + 99;
    data->Kind = framework::EntityKind::Kind2049;
    data->KindText = names::kHubSceneMarkerKindText;
    data->ModelName = TextAt(entry, names::kHubSceneMarkerModelKey);
    try {
        data->MapX = WholeNumber(TextAt(entry, names::kHubSceneMarkerXKey));
        data->MapY = WholeNumber(TextAt(entry, names::kHubSceneMarkerYKey));
        // A missing scale key keeps depth 1, while text that is no number makes std::stof throw
        // into the handler below.
        float depth = 1;
        if (const framework::JsonValue* v = entry.Find(names::kHubSceneMarkerScaleKey)) depth = std::stof(v->ToText());
        data->Scale = Vector3(1, 1, depth);
        const std::vector<std::string> triple = SplitAtCommas(TextAt(entry, names::kHubSceneMarkerTripleKey));
        if (triple.size() == 3)
            data->Offset =
                Vector3(float(WholeNumber(triple[0])), float(WholeNumber(triple[1])), float(WholeNumber(triple[2])));
    } catch (const std::exception&) {
        // A stage entry that does not read places nothing.
        engine::Debug::LogError("HubSceneController: stage " + std::to_string(s) + " of map " + std::to_string(map) +
                                " has a coordinate that is not a whole number");
        // Returning before the removal leaves the previous stage's marker standing.
        return;
    }
    ui::EntityRegistry::CreatePlacedModel(data);
    RemovePreviousMarker();
    Invoke(names::kHubSceneRemoveMarkerMethod, kMarkerDelay);
}

// Works from the stored stage, not from Step's argument: at stage 3 the current marker is 102 and
// this removes 101. A second run finds nothing and returns.
void HubSceneController::RemovePreviousMarker() {
    auto previous = ui::EntityRegistry::Get(int64_t(stage) + 98);
    if (!previous) return;
    const framework::EntityData* data = previous->GetData();
    ui::EntityRegistry::Remove(data ? data->EntityId : int64_t(stage) + 98);
}

void HubSceneController::WalkToPoint() {
    if (pointIndex < 0 || pointIndex >= int32_t(kStagePoints.size())) return;
    if (auto* mover = engine::Service<ui::ITravelMover>::Find())
        mover->MoveToPoint(kStagePoints[size_t(pointIndex)], kWalkMode);
}

// The countdown stands still while suspended, since only Tick lowers it; Resume continues from the
// same value.
void HubSceneController::Suspend() {
    framework::SecondTicker::Unsubscribe(framework::SecondTickCallback(this, &HubSceneController::Tick));
}

void HubSceneController::Resume() {
    if (remaining >= 1)
        framework::SecondTicker::Subscribe(framework::SecondTickCallback(this, &HubSceneController::Tick));
}

// Leaves the ticker and cancels pending calls by name, so neither reaches a destroyed component.
void HubSceneController::OnDestroy() {
    if (Slot().get() == this) Slot() = {};
    Suspend();
    CancelInvoke();
}

}  // namespace features
