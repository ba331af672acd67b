/*
 * Shows a fill sprite in a frame, widens it on each channel tick and reports how the action ended.
 * Start builds the bar and subscribes Tick, Tick calls End(true, false) once elapsed reaches
 * total, and a direct End with completed false cancels. Start and End switch `running` together
 * with the subscription, so the flag also tells whether Tick is being called.
 */
#include "scene/services/ActionProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Services.h"
#include "scene/entity/SceneLookups.h"
#include "ui/UIFactory.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/panel/UIRenderPanel.h"

namespace scene {

using engine::Vector3;

namespace {

std::shared_ptr<framework::EventChannel> Channel() {
    return framework::EventChannels::Get(framework::kMainChannelName);
}

// The scene object unattached bars stand under: the entities' container,
// whose local space is the map's.
engine::GameObject* SceneParent() { return SceneLookups::FindEntityParent().get(); }

}  // namespace

ActionProgressBar& ActionProgressBar::Instance() {
    static ActionProgressBar instance;
    return instance;
}

bool ActionProgressBar::Build(const ActionBarTarget& entity, bool attach) {
    engine::GameObject* parent = attach ? entity.attachAnchor : SceneParent();
    if (attach && parent == nullptr) return false;
    bar = ui::UIFactory::CreateButton(parent, kFillSprite, 0, 0);
    bar->SetPivot(3);
    bar->SetDimensions(1, 10);
    // The collider gives the entity's height for the unattached placement; one added here stays on
    // the entity after the bar ends. With size 100, scale 1.5 and mapY 400 the height is 150 and
    // the bar's z is 400 - 150 - 30 = 220.
    engine::Handle<engine::BoxCollider> box = entity.root->GetComponent<engine::BoxCollider>();
    if (!box) box = entity.root->AddComponent<engine::BoxCollider>();
    const float height = box->size().y * box->transform()->localScale().y;
    engine::Transform* t = bar->transform();
    if (attach) {
        t->SetLocalPosition(Vector3(-77, -25, 0));
        t->SetLocalEulerAngles(Vector3(0, 0, 0));
        t->SetLocalScale(Vector3(1, 1, 1));
    } else {
        t->SetLocalPosition(Vector3(entity.mapX - 63, -45, entity.mapY - height - 30));
        t->SetLocalEulerAngles(Vector3(180, 0, 0));
    }
    // The frame is a child of the fill, so End removes both by destroying the fill's object and no
    // handle to the frame is kept.
    engine::Handle<uikit::UIAtlasSprite> frame = ui::UIFactory::CreateButton(bar->gameObject(), kFrameSprite, 0, 0);
    frame->SetPivot(3);
    frame->gameObject()->SetName(kFrameObjectName);
    frame->SetDimensions(162, 20);
    frame->transform()->SetLocalPosition(Vector3(-19, 0, 0));
    bar->gameObject()->AddComponent<uikit::UIRenderPanel>()->SetDepth(20);
    return true;
}

void ActionProgressBar::Start(const ActionBarTarget& entity, int32_t seconds, ActionBarCallback callback,
                              const std::string& /*labelText: not shown*/, bool attach) {
    if (entity.root == nullptr || entity.root->IsDestroyed()) return;
    // A running bar is reused with its subscription; only callback, elapsed and total are
    // replaced, and the earlier callback is dropped uncalled. A failed Build returns before
    // anything is stored.
    if (!running && !Build(entity, attach)) return;
    onComplete = std::move(callback);
    elapsed = 0;
    // 3 seconds give a total of 60 ticks.
    total = float(seconds) * kStepsPerSecond;
    if (bar) {
        bar->SetSpriteType(0);
        bar->SetWidth(1);
    }
    if (!running) {
        Channel()->AddListener(1, 0, framework::ChannelListener(this, &ActionProgressBar::Tick));
        running = true;
    }
}

void ActionProgressBar::Tick() {
    elapsed += 1;
    if (bar) {
        // With total 60, tick 18 gives 37.8, cut to 37 and sprite type 0; tick 19 gives 39 and
        // type 1. A total of 0 or less skips the division and shows the full width, and the same
        // tick ends the bar.
        const int32_t width = total > 0 ? int32_t(elapsed / total * kFullWidth) : kFullWidth;
        bar->SetDimensions(width, 10);
        bar->SetSpriteType(width >= kSlicedFrom ? 1 : 0);
    }
    if (elapsed >= total) End(true, false);
}

void ActionProgressBar::End(bool completed, bool endGathering) {
    // A second End does nothing, so no cancel request is sent for a bar that is already over.
    if (!running) return;
    auto* host = engine::Service<IActionBarHost>::Get();
    // Taken first: the callback may start the next bar.
    ActionBarCallback callback = std::move(onComplete);
    onComplete = nullptr;
    engine::Handle<uikit::UIAtlasSprite> shown = bar;
    // Handle and `running` are cleared before the callback, so a Start made inside it builds and
    // subscribes afresh, while `shown` still names the old sprite to destroy.
    bar = {};
    Channel()->RemoveListener(framework::ChannelListener(this, &ActionProgressBar::Tick));
    running = false;
    if (callback && completed) {
        if (host) host->EnsureBasicAttack();
        callback();
    }
    if (host) host->ResetPlayerAnimation();
    if (!completed && host) host->SendActionCancel();
    if (shown) engine::Object::Destroy(shown->gameObject());
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    // This part runs for completed bars too: Tick passes endGathering false, so a full bar on this
    // map schedules the next gathering.
    if (own && own->MapId == kAutoPlayMap) {
        auto& service = ui::PeriodicActionService::Instance();
        if (endGathering)
            Channel()->RemoveListener(framework::ChannelListener(&service, &ui::PeriodicActionService::ContinueGather));
        else
            service.ScheduleGather(kAutoPlayGatherInterval);
    }
}

}  // namespace scene
