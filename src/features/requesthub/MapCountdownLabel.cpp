/*
 * Shows a prefixed number that a repeating tick lowers once a second, checking the current map
 * each time. The maker supplies seconds and maps through SetData before the first tick, which
 * comes 0.1 seconds after Build. Both the tick and destruction from outside stop the repetition
 * and release the shared handle.
 */
#include "features/requesthub/MapCountdownLabel.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/requesthub/RequestHubNames.h"
#include "framework/text/Texts.h"
#include "scene/state/SceneState.h"
#include "ui/UIFactory.h"
#include "ui/globals/HudScreenAnchors.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

engine::Handle<MapCountdownLabel> MapCountdownLabel::Instance;

void MapCountdownLabel::SetData(int32_t seconds, const std::vector<int32_t>& mapIds) {
    count = seconds;
    maps = mapIds;
}

void MapCountdownLabel::Build() {
    engine::GameObject* go = gameObject();
    go->AddComponent<uikit::UIRenderPanel>()->SetDepth(5);
    if (auto* anchor = ui::HudScreenAnchors::TopRightAnchor.get())
        go->transform()->SetLocalPosition(anchor->transform()->localPosition() + engine::Vector3(570, 105, 0));
    label = ui::UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
    if (label) {
        label->SetPivot(4);
        label->SetEffectStyle(2);
        label->SetFontSize(24);
        label->SetEffectDistance(engine::Vector2(1, 1));
        label->SetEffectColor(engine::Color(0, 0, 0, 1));
        label->SetColor(engine::Color(1.0f, 155.0f / 255, 0, 1));
    }
    InvokeRepeating(kTickMethod, 0.1f, 1.0f);
}

void MapCountdownLabel::Tick() {
    if (label) label->SetText(framework::TextTable::GetText(names::kMapCountdownPrefixText) + std::to_string(count));
    // The text is set before the decrement, so a count of 3 shows 3, 2, 1 and 0; the tick that
    // writes 0 makes the count -1 and removes the label.
    --count;
    const int32_t map = scene::SceneState::CurrentMapId();
    // An empty map list matches no map, so the label goes on its first tick.
    if (count >= 0 && std::find(maps.begin(), maps.end(), map) != maps.end()) return;
    CancelInvoke();
    if (Instance.get() == this) Instance = {};
    engine::Object::Destroy(gameObject());
}

void MapCountdownLabel::OnDestroy() {
    // Destroyed with its parent: the tick ends with it.
    CancelInvoke();
    if (Instance.get() == this) Instance = {};
}

}  // namespace features
