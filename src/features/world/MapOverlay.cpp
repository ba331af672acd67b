/*
 * Shows a timed event's countdown, values and kind in a single panel. Open creates the object, but
 * its labels exist only after Start has run Build, so SetData stores the values as well as writing
 * them to whatever labels there are. Build ends by passing the stored values through SetData
 * again. Tick then counts the stored seconds down until Close.
 */
#include "features/world/MapOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/names/FeatureNames.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/window/UIRoots.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using framework::TextTable;

constexpr float kBackX = 190, kBackY = -145, kBackZ = 2;
constexpr float kBackScaleX = 300, kBackScaleY = 140;
constexpr float kLabelX = 74, kNoteX = 42;
constexpr float kCountdownY = -103, kValueAY = -130, kValueBY = -158, kKindY = -182, kNoteY = -203;
constexpr float kTickDelay = 1.0f, kTickPeriod = 1.0f;

// The cached object is preferred as parent; the UI root stands in when there is none.
engine::GameObject* UiRoot() {
    if (engine::GameObject* root = ui::GameObjectUtil::FindCached1()) return root;
    return ui::UIRoots::UIRoot();
}

std::string Clock(int32_t seconds) { return framework::DateTimeText::Instance().FormatMinSec(seconds); }

}  // namespace

engine::Handle<MapOverlay> MapOverlay::Instance;

MapOverlay* MapOverlay::Open() {
    if (!Instance) {
        Instance = ui::UIFactory::AddChildComponent<MapOverlay>(UiRoot(), kX, kY, 0);
        Instance->gameObject()->SetName(n::kMapOverlayName);
    }
    return Instance.get();
}

// The check keeps the index inside kKindTexts: kind 1 gives text 110254, while -1 or 3 gives an
// empty string and leaves the label with its prefix alone.
std::string MapOverlay::KindText(int32_t kind) {
    if (kind < 0 || kind > 2) return {};
    return TextTable::GetTextById(kKindTexts[kind]);
}

void MapOverlay::Start() { Build(); }

void MapOverlay::Build() {
    engine::GameObject* go = gameObject();
    transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    Background = ui::UIFactory::CreateButton(go, n::kMapOverlaySprite, 0, 0);
    // The background gets its size from the scale, 300 by 140, not from widget dimensions.
    Background->transform()->SetLocalScale(engine::Vector3(kBackScaleX, kBackScaleY, 0));
    Background->transform()->SetLocalPosition(engine::Vector3(kBackX, kBackY, kBackZ));
    auto label = [&](engine::Handle<uikit::UILabel>& field, const char* name, float x, float y, const std::string& text,
                     const engine::Color& colour) {
        // A label that already exists is kept as it is, so building again adds no second one.
        if (field) return;
        field = ui::UIFactory::CreateLabel(go, "-", 0, 0, 100, 30, 20);
        field->SetDepth(uikit::UITools::NextWidgetDepth(go));
        field->gameObject()->SetName(name);
        field->transform()->SetLocalPosition(engine::Vector3(x, y, 0));
        field->SetText(text);
        field->SetColor(colour);
    };
    label(CountdownLabel, "CountdownLabel", kLabelX, kCountdownY, "", engine::Color::white);
    label(ValueALabel, "ValueALabel", kLabelX, kValueAY, "", engine::Color::white);
    label(ValueBLabel, "ValueBLabel", kLabelX, kValueBY, "", engine::Color::white);
    label(NoteLabel, "NoteLabel", kNoteX, kNoteY, TextTable::GetText(n::kMapOverlayNoteText),
          engine::Color(1, 0, 0, 1));
    label(KindLabel, "KindLabel", kLabelX, kKindY, "", engine::Color::white);
    // Shows values that were set before the labels existed, and starts the countdown, which needs
    // CountdownLabel.
    SetData(Seconds, ValueA, ValueB, Kind);
}

void MapOverlay::SetData(int32_t seconds, const std::string& valueA, const std::string& valueB, int32_t kind) {
    // The panel counts as open from here and not from Open, and Close does nothing until then.
    IsOpen = true;
    Seconds = seconds;
    ValueA = valueA;
    ValueB = valueB;
    Kind = kind;
    if (KindLabel) KindLabel->SetText(TextTable::GetText(n::kMapOverlayKindText) + KindText(kind));
    if (CountdownLabel) {
        CountdownLabel->SetText(TextTable::GetText(n::kMapOverlayCountdownText) + Clock(seconds));
        // The old repeat is cancelled first; otherwise a second SetData would leave two running
        // and the clock would lose two seconds each second.
        CancelInvoke(n::kMapOverlayTickMethod);
        InvokeRepeating(n::kMapOverlayTickMethod, kTickDelay, kTickPeriod);
    }
    if (ValueALabel) ValueALabel->SetText(TextTable::GetText(n::kMapOverlayValueAText) + valueA);
    if (ValueBLabel) ValueBLabel->SetText(TextTable::GetText(n::kMapOverlayValueBText) + valueB);
}

void MapOverlay::Tick() {
    // Counts 2, 1, 0 and then stays at 0; a negative value also becomes 0. The repeat itself runs
    // on until Close or a new SetData.
    Seconds = Seconds > 1 ? Seconds - 1 : 0;
    if (CountdownLabel) CountdownLabel->SetText(TextTable::GetText(n::kMapOverlayCountdownText) + Clock(Seconds));
}

void MapOverlay::Close() {
    if (!IsOpen) return;
    CancelInvoke(n::kMapOverlayTickMethod);
    IsOpen = false;
    Background = {};
    // Cleared along with the destroy, so that the next Open makes a new panel and does not return
    // this one.
    Instance = {};
    engine::Object::Destroy(gameObject());
}

}  // namespace features
