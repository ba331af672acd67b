/*
 * Answers the travel button by taking one of three ways: sending the travel off at once, asking
 * through a keyed popup, or skipping the popup for certain ranks. The target passes through the
 * shared state of ui::AutoTravel, which OfferTravel fills before RequestTravel can run. Without
 * own character data a tap does nothing.
 */
#include "features/world/TravelOffer.h"

#include <memory>

#include "engine/core/OutsideNumbers.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Notifications.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "scene/entity/LocalPlayer.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/travel/AutoTravel.h"

namespace features {

namespace {

// The own character's rank values that travel without the question.
bool TravelsWithoutAsking(const framework::LocalPlayerData& own) { return own.Field21 >= 100 && own.Field21 <= 109; }

// Where the own character stands now, on its map.
ui::TravelTarget Here(const framework::LocalPlayerData& own) {
    // Without a local player in the scene, x and y keep the defaults of TravelTarget, while the
    // map id is still filled in.
    ui::TravelTarget here;
    if (scene::LocalPlayer* player = scene::LocalPlayer::Instance()) {
        // The server's place, through float: its int32 ends lie past the range.
        here.x = engine::CheckedInt<int32_t>(player->GetPosition().x, "travel offer", "own x");
        here.y = engine::CheckedInt<int32_t>(player->GetPosition().y, "travel offer", "own y");
    }
    here.mapId = own.MapId;
    return here;
}

void StopAndClear() {
    if (scene::LocalPlayer* player = scene::LocalPlayer::Instance()) player->Stop();
    scene::ActionIndicator::Instance().SetState(scene::ActionIndicatorState::None, false);
}

}  // namespace

TravelOffer& TheTravelOffer() {
    static TravelOffer offer;
    return offer;
}

void TravelOffer::OfferTravel() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (!own) return;
    // Read before StopAndClear runs, so the choice rests on the state at the moment of the tap. A
    // target left over without a pending request does not count as a journey.
    const bool journey = ui::AutoTravel::pendingRequest && ui::AutoTravel::currentTarget;
    if (ui::KeyedTipPopup::Answered(names::kTravelPromptKey)) {
        if (journey) {
            StopAndClear();
            ui::AutoTravel::RequestTravel();
            return;
        }
        const ui::TravelTarget here = Here(*own);
        StopAndClear();
        framework::Send(ui::kModule83TravelRequest, *ui::AutoTravel::ApproachPoint(here));
        return;
    }
    // Picks the wording only and blocks nothing: a balance of 4 gives text A, 5 gives text B.
    const bool short_ = own->OwnBalances.value2 < 5;
    const std::string prompt = framework::FormatIndexedSafe(
        framework::TextTable::GetText(short_ ? names::kTravelPromptTextA : names::kTravelPromptTextB),
        {std::string(names::kTravelPromptArgument)});
    // RequestTravel takes no arguments, so the target must be stored before it is called below or
    // from the popup's confirm callback.
    if (!journey) ui::AutoTravel::currentTarget = std::make_shared<ui::TravelTarget>(Here(*own));
    StopAndClear();
    if (TravelsWithoutAsking(*own)) {
        ui::AutoTravel::RequestTravel();
        return;
    }
    ui::KeyedTipPopup::SetVisible(true);
    ui::TipCallback confirm;
    confirm += engine::Callback<void()>(&ui::AutoTravel::RequestTravel);
    ui::KeyedTipPopup::Show(names::kTravelPromptKey, prompt, std::move(confirm), {},
                            framework::TextTable::GetTextById(100205), "");
}

}  // namespace features
