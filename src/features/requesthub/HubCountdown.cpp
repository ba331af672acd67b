/*
 * Runs two timers through repeating calls by method name. The start overlay waits for loading to
 * end, counts its digits down, then adds the ring widget, sends a command (both skipped on map
 * 30102) and destroys itself. The widget reads two stage lengths from a config table, loads its
 * atlas, builds its sprites, and lets Tick lead it through both stages to a stop. They meet
 * through their live slots: the widget's Tick does nothing while an overlay is registered, and
 * neither is added while one of its kind exists.
 */
#include "features/requesthub/HubCountdown.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/notes/SharedNotes.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/HubSceneViews.h"
#include "features/requesthub/RequestHub.h"
#include "features/requesthub/RequestHubNames.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "scene/state/SceneState.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/overlays/LoadingOverlay.h"
#include "ui/util/ConfigPath.h"
#include "ui/widgets/CountdownNoticeWindow.h"
#include "ui/window/UIRoots.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using framework::TextTable;
using scene::SceneState;

engine::Handle<StartCountdownOverlay>& OverlaySlot() {
    static engine::Handle<StartCountdownOverlay> slot;
    return slot;
}
engine::Handle<CountdownWidget>& WidgetSlot() {
    static engine::Handle<CountdownWidget> slot;
    return slot;
}

// Integer division groups the maps by hundreds: 20017 and 20099 both give 200, while 20101 gives
// 201.
int32_t Band(int32_t mapId) { return mapId / 100; }

// A stage length as the label shows it: whole seconds without a fraction.
std::string LengthText(float seconds) {
    // The bound keeps the cast within int64_t; 90.0 becomes "90".
    if (std::floor(seconds) == seconds && std::fabs(seconds) < 1e9f) return std::to_string(int64_t(seconds));
    // std::to_string writes six decimals, so 12.5 arrives as "12.500000" and loses its trailing
    // zeros.
    std::string t = std::to_string(seconds);
    while (!t.empty() && t.back() == '0') t.pop_back();
    // The point stops the stripping, so the zeros of a large whole number survive:
    // "2000000000.000000" shrinks to "2000000000." and loses only the point here.
    if (!t.empty() && t.back() == '.') t.pop_back();
    return t;
}

// A null table and a failed read both give 0. For the first stage that keeps Start from loading
// the atlas and from ticking.
int32_t ConfigIntOr0(const framework::JsonValue* table, const std::string& path) {
    if (!table) return 0;
    try {
        return ui::ConfigPath::GetInt(table, path);
    } catch (const std::exception&) {
        return 0;  // a path that does not read counts as no stage
    }
}

}  // namespace

// ---------------------------------------------------------------- start overlay

StartCountdownOverlay* StartCountdownOverlay::Instance() { return OverlaySlot().get(); }

StartCountdownOverlay::StartCountdownOverlay() = default;

StartCountdownOverlay::~StartCountdownOverlay() {
    if (OverlaySlot().get() == this) OverlaySlot() = {};
}

void StartCountdownOverlay::Awake() { OverlaySlot() = engine::Handle<StartCountdownOverlay>(this); }

void StartCountdownOverlay::Start() {
    // A view waiting to be opened takes the screen instead of the countdown.
    if (!SceneState::PendingViewName.empty()) {
        engine::Object::Destroy(gameObject());
        return;
    }
    // The first check comes after two seconds, then one every tenth of a second until
    // ShowCountdown cancels them.
    InvokeRepeating(kWaitMethod, 2.0f, 0.1f);
}

void StartCountdownOverlay::WaitForLoading() {
    if (!ui::LoadingOverlay::showing) ShowCountdown();
    // This test does not depend on the loading overlay, so on these maps the first check already
    // hands over to the notice window.
    if (SceneState::IsMap24000to24041()) {
        // The zone maps count their start in the notice window instead; its
        // confirmation sends the ready request.
        ui::CountdownNoticeWindow::Instance()->Show();
        engine::Object::Destroy(gameObject());
    }
}

void StartCountdownOverlay::ShowCountdown() {
    // The polling must end first, or each further check would build another digit. The tick is
    // started below, after this cancel, so it is not caught by it.
    CancelInvoke();
    digit = ui::UIFactory::CreateButton(gameObject(), n::kHubStartDigitPrefix + std::to_string(count), 0, 0, nullptr,
                                        ui::UIAssets::GetSlot8());
    if (digit) {
        auto panel = digit->gameObject()->AddComponent<uikit::UIRenderPanel>();
        panel->SetDepth(1);
        // It catches every touch while the digits count down.
        auto blocker = digit->gameObject()->AddComponent<engine::BoxCollider>();
        blocker->SetSize(engine::Vector3(framework::SceneContext::HudWidth, framework::SceneContext::HudHeight, 1));
    }
    InvokeRepeating(kTickMethod, 1.0f, 1.0f);
}

// With count at 3, the first tick shows 2, the second shows 1, and the third finds c at 1 and
// finishes, so each digit stands for one second.
void StartCountdownOverlay::Tick() {
    const int32_t c = count;
    count = c - 1;
    if (c >= 2) {
        if (digit) digit->SetSpriteName(n::kHubStartDigitPrefix + std::to_string(c - 1));
    } else {
        if (!SceneState::IsMap30102()) {
            // The widget goes up before the command is sent, so whatever answers the command can
            // find it.
            AddCountdownWidget();
            framework::Send(HubNote::Command10400915);
        }
        engine::Object::Destroy(gameObject());
    }
    // Away from these maps one tick is enough to remove the overlay, even with digits left; the
    // player has moved on and the count no longer applies.
    if (!SceneState::IsMapBand200() && !SceneState::IsMap50001() && !SceneState::IsMap30102()) {
        CancelInvoke();
        engine::Object::Destroy(gameObject());
    }
}

void StartCountdownOverlay::OnDestroy() {
    // Emptying the slot here lets the ring's Tick run again without waiting for the destructor.
    if (OverlaySlot().get() == this) OverlaySlot() = {};
}

void AddStartCountdownOverlay() {
    if (StartCountdownOverlay::Instance()) return;
    engine::GameObject* root = ui::UIRoots::UIRoot();
    if (!root) return;
    ui::UIFactory::AddChildComponent<StartCountdownOverlay>(root, 0, 0, 0);
}

// ---------------------------------------------------------------- countdown ring

CountdownWidget* CountdownWidget::Instance() { return WidgetSlot().get(); }

CountdownWidget::CountdownWidget() = default;

CountdownWidget::~CountdownWidget() {
    if (WidgetSlot().get() == this) WidgetSlot() = {};
}

std::string HubAtlasBundlePath(const char* atlas, const char* suffix, const char* cut) {
    std::string path = framework::AssetPaths::BundlePathMapped(atlas, "", suffix);
    const std::string piece = cut;
    // An empty piece has to be skipped: find would match it at once and erase nothing, so the loop
    // would never end. With "ab" as the piece, "xababy" becomes "xy".
    if (!piece.empty())
        for (size_t at = path.find(piece); at != std::string::npos; at = path.find(piece, at))
            path.erase(at, piece.size());
    // The mapped path ends in the asset separator of its empty asset name.
    const std::string separator = framework::AssetPaths::AssetSeparator;
    // The size test comes first because the subtraction below is unsigned and would wrap around
    // for a path shorter than the separator.
    if (path.size() >= separator.size() &&
        path.compare(path.size() - separator.size(), separator.size(), separator) == 0)
        path.erase(path.size() - separator.size());
    return path;
}

std::string CountdownWidget::AtlasBundlePath() {
    return HubAtlasBundlePath(n::kHubCountdownAtlas, n::kHubCountdownBundleSuffix, n::kHubCountdownPathCut);
}

void CountdownWidget::Awake() { WidgetSlot() = engine::Handle<CountdownWidget>(this); }

void CountdownWidget::Start() {
    if (auto panel = gameObject()->GetComponent<uikit::UIRenderPanel>()) panel->SetDepth(5);
    // Remembered so that WatchMap can tell when the player has left this group of maps.
    startMapId = SceneState::CurrentMapId();
    auto table = framework::ConfigTables::Instance().Get(n::kHubCountdownTable);
    const framework::JsonValue* root = table && table->IsObject() ? table.get() : nullptr;
    // Map 20017 gives the prefix "20000", so all maps of one hundred share the same stage lengths.
    const std::string prefix = std::to_string(Band(startMapId) * 100);
    remaining = stageLength = firstStageLength = float(ConfigIntOr0(root, prefix + n::kHubCountdownFirstSuffix));
    secondStageLength = float(ConfigIntOr0(root, prefix + n::kHubCountdownSecondSuffix));
    // Without a first stage no atlas is loaded and no tick starts here, but the map watch below
    // still runs, so the widget is removed on leaving.
    if (stageLength != 0) {
        framework::ResourceLoader::Instance().LoadAtlas(
            AtlasBundlePath(), framework::LoadCallback(this, &CountdownWidget::OnAtlasLoaded), {}, {}, {}, 2);
        InvokeRepeating(kTickMethod, 1.0f, 1.0f);
    }
    // The side list makes way for the ring; OnDestroy brings it back.
    if (SideListPanel::Instance) SideListPanel::Instance->SetActive(false);
    InvokeRepeating(kWatchMethod, 1.0f, 1.0f);
}

void CountdownWidget::OnAtlasLoaded(framework::LoadParam& loaded) {
    // A failed load or another kind of atlas gives null here, and BuildParts then leaves the
    // widget without parts.
    BuildParts(dynamic_cast<uikit::UISpriteAtlas*>(loaded.atlas.get()));
}

void CountdownWidget::BuildParts(uikit::UISpriteAtlas* loadedAtlas) {
    if (!loadedAtlas || atlas) return;  // no atlas, or the parts stand already
    // Set before the parts: it marks them as built and lets the SetElapsed call at the end get
    // past its atlas check.
    atlas = engine::Handle<uikit::UISpriteAtlas>(loadedAtlas);
    engine::GameObject* go = gameObject();
    auto sprite = [&](const char* name, float x, float y) {
        return ui::UIFactory::CreateButton(go, name, x, y, nullptr, loadedAtlas);
    };
    sprite(n::kHubCountdownBackSprite, -10, 0);
    sprite(n::kHubCountdownRingSprite, -74, 0);
    ringFill = sprite(n::kHubCountdownFillSprite, -74, 0);
    if (ringFill) {
        ringFill->SetSpriteType(uikit::UISpriteType::Filled);
        ringFill->SetInvertFill(true);
    }
    auto marker = [&](float x, float y) {
        auto m = sprite(n::kHubCountdownPendingSprite, x, y);
        if (m) m->SetDimensions(22, 22);
        return m;
    };
    marker1 = marker(-74, 13);
    marker2 = marker(-86, -10);
    marker3 = marker(-61, -10);
    stageLabel = ui::UIFactory::CreateLabel(go, "", -18, -5, 100, 30, 20);
    if (stageLabel) {
        stageLabel->SetSpacingY(5);
        stageLabel->SetColor(engine::Color(1, 1, 0, 1));
    }
    ShowStage(stageLength, 3);
    // A time passed in before the atlas arrived was only stored; it is applied now that the parts
    // exist.
    SetElapsed(elapsed);
}

void CountdownWidget::ShowStage(float length, int32_t open) {
    if (stageLabel)
        stageLabel->SetText(framework::FormatIndexedSafe(TextTable::GetText(n::kHubCountdownStageText),
                                                         {LengthText(length), std::to_string(open)}));
}

// With stages of 60 and 30 seconds, 25 leaves 35 of the first stage. 70 closes the first stage
// through Tick and then sets 60 + 30 - 70 = 20 for the second. Exactly 60 stays in the first stage
// with 0 left, and the next tick switches.
void CountdownWidget::SetElapsed(int32_t seconds) {
    elapsed = seconds;
    if (!atlas) return;
    if (float(seconds) > firstStageLength) {
        // A first stage still open is closed at once by one tick.
        if (firstStageOpen) {
            remaining = 0;
            Tick();
        }
        remaining = firstStageLength + secondStageLength - float(seconds);
    } else {
        remaining = stageLength - float(seconds);
    }
}

void CountdownWidget::RestartTick() {
    // Cancelled by name, so two repeats never run side by side and the map watch keeps going.
    CancelInvoke(kTickMethod);
    InvokeRepeating(kTickMethod, 1.0f, 1.0f);
}

void CountdownWidget::StopTick() { CancelInvoke(kTickMethod); }

void CountdownWidget::ResetFill(float fraction) {
    // Until both stages are over the ring belongs to Tick, which would overwrite any fraction set
    // here.
    if (running || !ringFill) return;
    ringFill->SetFillAmount(fraction);
}

// Draws first and counts afterwards, so a stage starts with a full ring and is seen empty before
// it ends; 45 of 60 seconds left fills 0.75.
void CountdownWidget::Tick() {
    if (StartCountdownOverlay::Instance()) return;
    // A stage of no length shows an empty ring rather than a division by 0.
    if (ringFill) ringFill->SetFillAmount(stageLength > 0 ? remaining / stageLength : 0.0f);
    if (remaining > 0) {
        remaining -= 1;
        return;
    }
    // Without the ring the stages hold at this point, so none passes before the parts are built.
    if (!ringFill) return;
    if (firstStageOpen) {
        firstStageOpen = false;
        if (marker1) marker1->SetSpriteName(n::kHubCountdownDoneSprite);
        stageLength = secondStageLength;
        // This tick counts as the first second of the new stage: a length of 30 goes on from 29.
        remaining = secondStageLength - 1;
        ShowStage(stageLength, 2);
        return;
    }
    // The remaining time is not refilled here, so unless SetElapsed changes it the next tick
    // passes both stage tests and ends the run.
    if (secondStageOpen) {
        secondStageOpen = false;
        if (marker2) marker2->SetSpriteName(n::kHubCountdownDoneSprite);
        if (stageLabel) stageLabel->SetText(TextTable::GetText(n::kHubCountdownFinalText));
        return;
    }
    running = false;
    StopTick();
}

void CountdownWidget::WatchMap() {
    // Moving from 20017 to 20042 keeps the widget; moving to 20101 destroys it within about a
    // second.
    if (Band(startMapId) != Band(SceneState::CurrentMapId()) && Instance())
        engine::Object::Destroy(Instance()->gameObject());
}

void CountdownWidget::OnDestroy() {
    if (WidgetSlot().get() == this) WidgetSlot() = {};
    // The side list returns only outside the 200 band; on those maps it stays hidden even after
    // the ring is gone.
    if (SideListPanel::Instance && !SceneState::IsMapBand200()) SideListPanel::Instance->SetActive(true);
}

void AddCountdownWidget() {
    if (CountdownWidget::Instance()) return;
    engine::GameObject* anchor = ui::HudScreenAnchors::TopRightAnchor.get();
    if (!anchor) return;
    ui::UIFactory::AddChildComponent<CountdownWidget>(anchor, -160, -58, 0);
}

}  // namespace features
