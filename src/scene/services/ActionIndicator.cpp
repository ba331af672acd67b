/*
 * Keeps a state icon, a travel button and a scene marker in step with two separate inputs:
 * SetState chooses the icon's sprite and place, ShowAt places the marker. The constructor builds
 * the widgets under the HUD parent and starts the marker's bundle load. That load may finish after
 * the first ShowAt, so ShowAt also records its values in markerVisible and markerPosition, and
 * OnMarkerLoaded applies them. Icon, button and marker can each be empty, which is why their uses
 * are guarded.
 */
#include "scene/services/ActionIndicator.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/io/AssetBundle.h"
#include "engine/scene/Transform.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "scene/entity/SceneLookups.h"
#include "ui/UIFactory.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/popup/PopupServices.h"
#include "ui/util/GameObjectUtil.h"
#include "uikit/UIAtlasSprite.h"

namespace scene {

using engine::Vector3;

namespace {

// Instance fills this slot when it is empty and Reset empties it, so the first Instance call after
// a Reset builds new widgets and starts another marker load.
std::unique_ptr<ActionIndicator>& Slot() {
    static std::unique_ptr<ActionIndicator> slot;
    return slot;
}

// The local y of the HUD's first and sixth anchors (the main screen's top
// and bottom rows).
float TopY() {
    // A missing anchor counts as y 0, which puts the icon at y -140 when it is placed from the top
    // row.
    engine::GameObject* go = ui::HudScreenAnchors::TopLeftAnchor.get();
    return go ? go->transform()->localPosition().y : 0.0f;
}
float BottomY() {
    engine::GameObject* go = ui::HudScreenAnchors::BottomCentreAnchor.get();
    return go ? go->transform()->localPosition().y : 0.0f;
}

bool AutoPlayRunning() { return framework::SceneContext::PeriodicActionRunning; }

bool OnSmallMap() {
    // Without a local player the answer is false, which keeps the travel button hidden. Map 19999
    // passes, map 20000 does not.
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own && own->MapId < 20000;
}

}  // namespace

ActionIndicator& ActionIndicator::Instance() {
    if (!Slot()) Slot() = std::make_unique<ActionIndicator>();
    return *Slot();
}

void ActionIndicator::Reset() {
    // The old indicator's objects stay, and with them its travel button's
    // handler and its marker load's callback: it is kept (not answered to
    // again) so that neither calls into freed memory.
    static std::vector<std::unique_ptr<ActionIndicator>> retired;
    if (Slot()) retired.push_back(std::move(Slot()));
}

std::string ActionIndicator::MarkerPath() { return framework::AssetPaths::BundlePath(kMarkerFile, kPrefabFolder); }

ActionIndicator::ActionIndicator() {
    // Without this parent the constructor makes neither icon nor button, but the marker is still
    // loaded.
    if (engine::GameObject* parent = ui::GameObjectUtil::FindCached5()) {
        const float base = TopY() - 140;
        icon =
            ui::UIFactory::CreateButton(parent, ActionIndicatorState::kNames[ActionIndicatorState::Walking], 0, base);
        icon->gameObject()->SetActive(false);
        travelButton =
            ui::UIFactory::CreateButton(parent, kTravelSprite, 130, base,
                                        uikit::UIObjectEventHandler::Callback(this, &ActionIndicator::OnTravelClick));
        travelButton->SetDepth(1);
        travelButton->gameObject()->SetActive(false);
    }
    framework::ResourceLoader::Instance().LoadBundle(
        MarkerPath(), framework::LoadCallback(this, &ActionIndicator::OnMarkerLoaded), {}, {}, {}, 2);
}

void ActionIndicator::OnMarkerLoaded(framework::LoadParam& asset) {
    if (!asset.bundle) return;
    marker = asset.bundle->InstantiateGameObject(kMarkerAsset);
    if (!marker) return;
    marker->SetName(kMarkerObjectName);
    // Under the entities' container: its position is a map position.
    engine::Handle<engine::GameObject> entities = SceneLookups::FindEntityParent();
    // The parent comes first because the scale, angles and position that follow are local to it.
    marker->transform()->SetParent(entities ? entities->transform() : nullptr);
    marker->transform()->SetLocalScale(Vector3(1, 1, 1));
    marker->transform()->SetLocalEulerAngles(Vector3(0, 0, 180));
    // Position and visibility come from the last ShowAt made before the load finished, or stay at
    // the origin and hidden if there was none.
    marker->transform()->SetLocalPosition(markerPosition);
    marker->SetActive(markerVisible);
    framework::ResourceLoader::Instance().Release(asset.path);
}

void ActionIndicator::ShowAt(bool visible, float x, float z) {
    markerVisible = visible;
    markerPosition = Vector3(x, 0, z);
    if (marker) {
        marker->SetActive(visible);
        marker->transform()->SetLocalPosition(markerPosition);
    }
}

// A lower number replaces the stored state, a higher or equal one needs force: from None (3)
// Walking (2) is taken, from AutoPlay (0) it is not. None has its own branch. The placement and
// travel button steps at the end follow the requested state, not the stored one.
void ActionIndicator::SetState(int32_t next, bool force) {
    auto* guide = engine::Service<ui::IGuideSession>::Find();
    if (next == ActionIndicatorState::None) {
        // While automatic play runs, a request for None leaves icon and state as they are.
        if (!AutoPlayRunning()) {
            if (icon) icon->gameObject()->SetActive(false);
            state = ActionIndicatorState::None;
        }
        // The travel step is done once the character stops of its own.
        if (guide && guide->AtTravelStep() && !guide->TouchMaskClosed()) {
            guide->CloseTouchMask();
            guide->ClearStepKey();
        }
    } else if (state > next || force) {
        state = next;
        if (icon) {
            icon->gameObject()->SetActive(true);
            // next is used as an index, so it must lie in 0 to 4; None never gets here.
            icon->SetSpriteName(ActionIndicatorState::kNames[std::size_t(next)]);
            // The size fit follows the name change because it depends on the sprite now set.
            icon->MakePixelPerfect();
            icon->SetDepth(10);
        }
    }
    if (next == ActionIndicatorState::Walking && !AutoPlayRunning()) {
        if (icon) {
            // With the bottom row at y -300 the icon goes to (0, -160, 0) and the button to (130,
            // -160, -10).
            icon->transform()->SetLocalPosition(Vector3(0, BottomY() + 140, 0));
            if (travelButton)
                travelButton->transform()->SetLocalPosition(icon->transform()->localPosition() + Vector3(130, 0, -10));
        }
        // The mask check keeps repeated Walking calls from marking the button again while the mask
        // is up.
        if (guide && travelButton && guide->AtTravelStep() && !guide->TouchMaskShown())
            guide->MarkContinuing(travelButton->gameObject(), 0, 0.01f);
    } else if (next == ActionIndicatorState::AutoPlay && icon) {
        // AutoPlaySecond has no placement of its own: its icon stays where the last placement left
        // it.
        icon->transform()->SetLocalPosition(Vector3(0, TopY() - 140, 0));
    }
    // This runs on each call, so a request for any state but Walking hides the button.
    if (travelButton)
        travelButton->gameObject()->SetActive(next == ActionIndicatorState::Walking && OnSmallMap() &&
                                              !AutoPlayRunning());
}

void ActionIndicator::OnTravelClick(engine::GameObject*) {
    if (auto* offer = engine::Service<ITravelOffer>::Get()) offer->OfferTravel();
}

}  // namespace scene
