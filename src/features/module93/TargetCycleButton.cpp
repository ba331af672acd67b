/*
 * Picks the next target on a tap and hands it to the scene. Cycle reads the scene's candidates and
 * tries players first through FindPlayerTarget, then any candidate that Passes accepts; Select
 * moves the target mark, announces the choice and starts the cooldown that OnCooldownTick counts
 * down. Cursor is kept from tap to tap, so repeated taps walk through the list instead of starting
 * from its head again.
 */
#include "features/module93/TargetCycleButton.h"

#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/module93/Module93Names.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/ClientSettings.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "scene/combat/SkillRules.h"
#include "scene/entity/EntityNames.h"
#include "ui/UIFactory.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;

constexpr float kButtonX = -40, kButtonY = 293;
constexpr float kTouchGrowth = 1.5f;
constexpr int32_t kButtonDepth = 5, kOverlayDepth = 6;
const engine::Color kOverlayColour{0, 0, 0, 0.5882353f};
constexpr int32_t kQuietMapsFirst = 28600, kQuietMapsLast = 28699;

// Looks the service up on each call, so a scene installed later is picked up; until then the
// fallback's empty list makes Cycle return early.
ITargetCycleScene& Scene() {
    static ITargetCycleScene fallback;
    ITargetCycleScene* installed = engine::Service<ITargetCycleScene>::Find();
    return installed ? *installed : fallback;
}

std::shared_ptr<framework::EventChannel> TargetCycleButtonChannel() {
    return framework::EventChannels::Get(framework::kMainChannelName);
}

}  // namespace

void TargetCycleButton::RegisterType() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Class<TargetCycleButton>("TargetCycleButton").Base<engine::MonoBehaviour>();
}

void TargetCycleButton::Start() {
    engine::GameObject* self = gameObject();
    transform()->SetLocalScale(Vector3(1, 1, 1));
    transform()->SetLocalPosition(Vector3(kButtonX, kButtonY, 0));
    auto tap = ui::UIFactory::CreateButton(self, n::kTargetCycleSprite, 0, 0,
                                           uikit::UIObjectEventHandler::Callback(this, &TargetCycleButton::Cycle));
    tap->SetDepth(kButtonDepth);
    auto collider = uikit::UITools::AddBoxCollider(tap->gameObject());
    collider->SetSize(Vector3(kTouchGrowth * static_cast<float>(tap->GetWidth()),
                              kTouchGrowth * static_cast<float>(tap->GetHeight()), 0));
    // The overlay is the same sprite without a tap callback, one depth above the button. Its fill
    // starts at 0, so nothing dark shows before the first use.
    CooldownOverlay = ui::UIFactory::CreateButton(self, n::kTargetCycleSprite, 0, 0);
    CooldownOverlay->SetColor(kOverlayColour);
    CooldownOverlay->SetSpriteType(uikit::UISpriteType::Filled);
    CooldownOverlay->SetDepth(kOverlayDepth);
    CooldownOverlay->SetFillAmount(0);
}

void TargetCycleButton::OnDestroy() {
    // The listener holds this object, so it must leave the channel before the button is gone.
    if (auto channel = TargetCycleButtonChannel())
        channel->RemoveListener(framework::ChannelListener(this, &TargetCycleButton::OnCooldownTick));
}

bool TargetCycleButton::Passes(const TargetCycleCandidate& c, int32_t mapId) const {
    if (c.Kind == Scene().KindA()) return c.Distance <= kNearKindReach;
    return c.Distance <= kReach && !(scene::MapIdRules::IsMapBand200(mapId) && c.Kind == Scene().KindD());
}

bool TargetCycleButton::HasNearbyMarkedKind() const {
    for (const auto& c : Candidates)
        if (c.Distance <= kPlayerReach && c.Status == 0 && c.Kind == Scene().KindF()) return true;
    return false;
}

// Searches from Cursor to the end, then once more from 0 unless the search already began there.
// With Cursor 3 and five candidates it looks at 3, 4, then 0 to 4. While a marked kind is near, a
// player of status 0 counts only if a route reaches it. Moves Cursor even when it finds nobody.
std::optional<size_t> TargetCycleButton::FindPlayerTarget() {
    const bool near = HasNearbyMarkedKind();
    for (int pass = 0; pass < 2; ++pass) {
        const int32_t start = Cursor;
        for (; Cursor < static_cast<int32_t>(Candidates.size()); ++Cursor) {
            const TargetCycleCandidate& c = Candidates[static_cast<size_t>(Cursor)];
            if (!c.IsPlayer || c.Distance > kPlayerReach) continue;
            if (c.Status != 0 || !near || Scene().RouteTo(c.EntityKey)) return static_cast<size_t>(Cursor);
        }
        if (start == 0) return std::nullopt;
        Cursor = 0;
    }
    return std::nullopt;
}

void TargetCycleButton::Cycle(engine::GameObject*) {
    const float now = engine::Time::realtimeSinceStartup();
    if (!Scanned || now - LastScan > kRescanSeconds) {
        Scanned = true;
        LastScan = now;
        Scene().Scan();
    }
    Candidates = Scene().Candidates();
    const int32_t mapId = Scene().CurrentMapId();
    if (Candidates.empty() || Cooldown > 0 ||
        framework::ClientSettings::ModeText == framework::ClientSettings::kReviewMode ||
        (mapId >= kQuietMapsFirst && mapId <= kQuietMapsLast))
        return;
    const int32_t count = static_cast<int32_t>(Candidates.size());
    // The list may have shrunk since the last tap, and a player chosen at its end leaves Cursor
    // equal to the count.
    if (Cursor >= count) Cursor = 0;
    const int32_t start = Cursor;
    std::optional<size_t> chosen = FindPlayerTarget();
    if (chosen) {
        Cursor = static_cast<int32_t>(*chosen) + 1;
    } else {
        // The failed player search has moved Cursor, so the general search restarts from where
        // this tap began.
        Cursor = start;
        for (int32_t examined = 0; examined < kMaxExamined && !chosen; ++examined) {
            const size_t at = static_cast<size_t>(Cursor);
            Cursor = (Cursor + 1) % count;
            if (Passes(Candidates[at], mapId)) chosen = at;
        }
    }
    if (!chosen) return;
    const std::string key = Candidates[*chosen].EntityKey;
    // Cursor has already moved past this candidate, so a refusal here still lets the next tap go
    // on to another one.
    if (!Scene().Exists(key) || key == Scene().SelectedId() || !Scene().IsHostile(key)) return;
    Select(key);
}

void TargetCycleButton::Select(const std::string& key) {
    const std::string selected = Scene().SelectedId();
    if (LastTarget.empty()) {
        // On the first use a target picked elsewhere is remembered here, so that its mark is taken
        // off below. Later, with A remembered, B selected elsewhere and C chosen, B loses its mark
        // first, C gains one, then A loses its own.
        if (Scene().Exists(selected)) LastTarget = selected;
    } else if (LastTarget != selected && !selected.empty()) {
        Scene().SetTargeted(selected, false);
    }
    Scene().SetSelectedId(key);
    Scene().SetTargeted(key, true);
    // The target-changed notification is the scene's own target-selected
    // one, which the main screen's target frame takes.
    framework::AppFacade::Instance().SendNotification(scene::entity_names::kTargetSelected,
                                                      engine::Value(Scene().DataOf(key)));
    if (!LastTarget.empty() && LastTarget != key) Scene().SetTargeted(LastTarget, false);
    LastTarget = key;
    Cooldown = kCooldownTicks;
    if (auto channel = TargetCycleButtonChannel())
        channel->AddListener(1, -1, framework::ChannelListener(this, &TargetCycleButton::OnCooldownTick));
}

void TargetCycleButton::OnCooldownTick() {
    Cooldown -= 1;
    // The fill is the share of the rest still left: with 12 of 15 ticks to go it is 0.8.
    if (CooldownOverlay) CooldownOverlay->SetFillAmount(Cooldown / kCooldownTicks);
}

}  // namespace features
