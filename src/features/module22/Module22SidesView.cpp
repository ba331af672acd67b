/*
 * Runs the strip at the top of the screen that shows two sides of up to three players with their
 * bars, a countdown between them, and the camera's target. A pushed record enters through
 * ShowPushed, which creates the single view if needed and passes the record to Show, which deals
 * the entries out to six slots. Start builds the slots and moves parts of the main screen away.
 * From then on each slot's Tick refreshes its bars from the scene, while the view's Tick counts
 * down, steers the camera and, once the map is no longer one of the two sides maps, puts
 * everything back and destroys the view.
 */
#include "features/module22/Module22SidesView.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <stdexcept>

#include "boot/start/CameraRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/module22/Module22.h"
#include "features/module22/Module22Data.h"
#include "features/module22/Module22Names.h"
#include "features/module22/Module22WindowKit.h"
#include "features/module22/Module22Windows.h"
#include "features/module46/Module46.h"
#include "features/module79/Module79Pages.h"
#include "features/module79/PlayerViewTarget.h"
#include "features/module82/Module82Controller.h"
#include "features/names/FeatureNames.h"
#include "features/windows/MemberDialog.h"
#include "features/windows/PageDots.h"
#include "features/windows/TextPopup.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0327.h"
#include "net/messages/Msg0794.h"
#include "net/messages/Msg0797.h"
#include "net/messages/Msg0800.h"
#include "net/messages/Msg0805.h"
#include "net/messages/Msg0807.h"
#include "net/messages/Msg0866.h"
#include "net/messages/Msg0867.h"
#include "net/messages/Msg0868.h"
#include "net/messages/Msg0869.h"
#include "net/messages/Msg0870.h"
#include "net/messages/Msg0872.h"
#include "net/messages/Msg0874.h"
#include "net/messages/Msg0875.h"
#include "net/messages/Msg0876.h"
#include "net/messages/Msg0878.h"
#include "net/messages/Msg0884.h"
#include "net/messages/Msg1045.h"
#include "net/messages/Msg1059.h"
#include "net/messages/Msg1129.h"
#include "net/messages/Msg1134.h"
#include "net/messages/Msg1135.h"
#include "net/messages/Msg1136.h"
#include "net/messages/Msg1137.h"
#include "net/messages/Msg1138.h"
#include "scene/combat/HitComboCounter.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/main/MainScene.h"
#include "scene/player/PlayerEntity.h"
#include "scene/player/PlayerLook.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/notice/NoticeManager.h"
#include "ui/overlays/LoadingOverlay.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/ObjectPairPopup.h"
#include "ui/popup/PlayerRef.h"
#include "ui/skin/LiteralTable.h"
#include "ui/util/EntityRegistry.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextSlot.h"
#include "ui/widgets/TextureView.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

// May be null while there is no anchor; ShowPushed checks for that before it adds the view.
GameObject* StripRoot() { return ui::HudScreenAnchors::TopCentreAnchor.get(); }

// The cast gives null when the entity under this id is not a player, so callers test the result
// before using it.
std::shared_ptr<scene::PlayerEntity> PlayerOf(int64_t id) {
    return std::dynamic_pointer_cast<scene::PlayerEntity>(ui::EntityRegistry::Get(id));
}

// Does nothing when there is no camera, so callers need not check for one.
void FollowWithCamera(engine::GameObject* object) {
    if (boot::CameraFollow* camera = boot::CameraFollow::Instance()) camera->SetTarget(object->transform());
}

// The camera follows the own character (whose walk keeps the map view on it).
void FollowLocalPlayer() {
    scene::LocalPlayer* player = scene::LocalPlayer::Instance();
    if (player && player->GetRootObject()) FollowWithCamera(player->GetRootObject().get());
}

// An actor that is down counts as out.
bool IsOut(const scene::ActorEntity& actor) { return actor.IsDead(); }

// ---------------------------------------------------------------- sides view

// A picture of the sides view's own bundle, in its own size unless one is
// given.
engine::Handle<ui::GameSprite> SidesSprite(GameObject* parent, const std::string& sprite, float x, float y,
                                           int32_t w = 0, int32_t h = 0, int32_t depth = 0) {
    // One missing dimension is enough to drop both: w 70 with h 0 counts as own size, and 1 by 1
    // is passed on.
    const bool own = w <= 0 || h <= 0;
    auto s = UIFactory::CreateSprite(parent, SidesSpritePath(sprite), x, y, 0, own ? 1 : w, own ? 1 : h);
    s->SetDepth(depth);
    return s;
}

}  // namespace

float Module22SidesSlot::BarScale(int32_t value, int32_t max, bool clamp) {
    // A maximum of 0 shows an empty bar.
    if (max == 0) return 0;
    // Converted to float before dividing, since 30 / 120 in integers would be 0 instead of 0.25.
    // With clamp, 150 of 100 gives 1; without it, 1.5. Only the upper end is limited.
    const float s = float(value) / float(max);
    return clamp ? std::min(s, 1.0f) : s;
}

std::string Module22SidesSlot::Percent(int32_t value, int32_t max) {
    // Multiplied in 64 bits, because a value of 30 million times 100 no longer fits int32_t. The
    // division drops the remainder, so 2 of 3 gives 66, and a maximum of 0 gives 0 instead of a
    // division by zero.
    return D(max == 0 ? 0 : int64_t(value) * 100 / max) + n::kModule22PercentSuffix;
}

void Module22SidesSlot::Show(net::Msg1134* e, std::shared_ptr<net::Msg0866> from) {
    gameObject()->SetActive(true);
    // A raw pointer into the message that owner holds. The two must be set together: without the
    // shared owner the entry could be freed while Tick or OnClick still uses it.
    entry = e;
    owner = std::move(from);
    // Comes after entry is set, because Build reads its first values from there.
    if (!built) Build();
}

void Module22SidesSlot::Build() {
    built = true;
    GameObject* go = gameObject();
    SidesSprite(go, n::kModule22SlotFrame, 0, 0);
    portrait =
        SidesSprite(go, std::string(n::kModule22PortraitPrefix) + D(entry ? entry->portrait : 0), -33, 0, 0, 0, 5);
    auto box = portrait->gameObject()->AddComponent<engine::BoxCollider>();
    box->SetSize(Vector3(75, 75, 1));
    // Only the portrait has a click handler; the frame, bars and labels do not react.
    uikit::UIEventRelay::Get(portrait->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &Module22SidesSlot::OnClick);
    barA = SidesSprite(go, n::kModule22SlotBarA, 38, -1, 70, 8, 1);
    barA->SetPivot(3);
    barB = SidesSprite(go, n::kModule22SlotBarB, 35, -12, 70, 8, 1);
    barB->SetPivot(3);
    // Without an entry all four values are 0, which BarScale and Percent turn into empty bars and
    // 0 percent.
    const int32_t v[4] = {entry ? entry->valueA : 0, entry ? entry->maxA : 0, entry ? entry->valueB : 0,
                          entry ? entry->maxB : 0};
    barA->transform()->SetLocalScale(Vector3(BarScale(v[0], v[1], true), 1, 1));
    barB->transform()->SetLocalScale(Vector3(BarScale(v[2], v[3], false), 1, 1));
    nameLabel = MakeLabel(go, entry ? entry->name : "", 2, 24, 150, 20, 18, 2);
    // The view sets color right after creating the slot and before showing it, so the side's
    // colour is known by now.
    nameLabel->SetColor(color);
    percentLabelA = MakeLabel(go, Percent(v[0], v[1]), 23, 7, 100, 20, 17, 2);
    percentLabelB = MakeLabel(go, Percent(v[2], v[3]), 24, -6, 100, 20, 17, 2);
    // The first refresh comes after one second; until then the bars show the values sent with the
    // message.
    InvokeRepeating(n::kModule22TickMethod, 1, 1);
}

void Module22SidesSlot::Tick() {
    if (!entry) return;
    auto player = PlayerOf(entry->entityId);
    // A player the scene does not have at the moment leaves the bars and texts at their last
    // values.
    if (!player) return;
    // Both bars follow the player as the scene keeps it: its health against
    // its maximum, and its second bar value, which the attribute changes
    // write, against the second maximum of its player record (the value its
    // stat record raises).
    const scene::ActorData& values = player->Values();
    const framework::PlayerData* record = player->GetPlayerData();
    // Without a player record the second maximum falls back to the one sent in the message.
    const int32_t v[4] = {values.hp, values.maxHp, values.secondStat, record ? record->Field16 : entry->maxB};
    barA->transform()->SetLocalScale(Vector3(BarScale(v[0], v[1], true), 1, 1));
    barB->transform()->SetLocalScale(Vector3(BarScale(v[2], v[3], false), 1, 1));
    percentLabelA->SetText(Percent(v[0], v[1]));
    percentLabelB->SetText(Percent(v[2], v[3]));
}

void Module22SidesSlot::OnClick(GameObject*) {
    if (!entry) return;
    auto player = PlayerOf(entry->entityId);
    if (player && player->IsLocalPlayer()) return;
    // Squared distance of the slot's colour from pure red (1, 0, 0, 1). Only a red slot, one of
    // the second side, passes the limit below; pure green (0, 1, 0, 1) gives 1 + 1 = 2 and the
    // click is ignored. Changing the slot colours therefore also changes which portraits can be
    // clicked.
    const float d =
        (color.r - 1) * (color.r - 1) + color.g * color.g + color.b * color.b + (color.a - 1) * (color.a - 1);
    scene::LocalPlayer* own = scene::LocalPlayer::Instance();
    if (!player || !own || d >= 1e-10f) return;
    // The clicked player becomes the selected target before the walk starts. MoveTo gets only a
    // weak pointer, so the walk's argument does not keep a player alive that leaves the scene.
    scene::TargetSelection::selectedId = entry->entityId;
    own->MoveTo(std::weak_ptr<scene::SceneEntity>(player), scene::LocalPlayer::kModeGo);
}

Module22SidesView::Module22SidesView() = default;

void Module22SidesView::ShowPushed(std::shared_ptr<net::Msg0866> r) {
    // One view serves all pushes: a later record goes to the existing strip instead of creating a
    // second one.
    if (!Instance) {
        GameObject* root = StripRoot();
        if (!root) {
            // Without the anchor the record is dropped with a log line and not kept for later.
            engine::Debug::Log("Module22: no main screen for the sides view");
            return;
        }
        Instance = UIFactory::AddChildComponent<Module22SidesView>(root, 0, -45, 0);
    }
    Instance->Show(std::move(r));
}

void Module22SidesView::Start() {
    Instance = engine::Handle<Module22SidesView>(this);
    GameObject* go = gameObject();
    SidesSprite(go, n::kModule22SidesBackground, 0, -3);
    // Both digits start as 0 and get their real pictures from the first Tick that has a record.
    tensDigit = SidesSprite(go, std::string(n::kModule22DigitPrefix) + "0", -21, -3, 0, 0, 1);
    onesDigit = SidesSprite(go, std::string(n::kModule22DigitPrefix) + "0", 21, -3, 0, 0, 1);
    // Three places on each side of the countdown, left to right. Show relies on this order: slots
    // 0 to 2 belong to the first side, 3 to 5 to the second.
    const float xs[6] = {-480, -311, -141, 141, 311, 480};
    for (int i = 0; i < 6; ++i) {
        auto slot = UIFactory::AddChildComponent<Module22SidesSlot>(go, xs[i], 0, 0);
        slot->color = i < 3 ? kGreen : kRed;
        slots.push_back(slot);
    }
    InvokeRepeating(n::kModule22TickMethod, 1, 1);
    // The main screen's tab panel goes and its target frame moves out of the strip's way.
    if (Module82Controller* hud = Module82Controller::Current()) {
        if (hud->ui) hud->ui->gameObject()->SetActive(false);
        if (hud->targetFrame) {
            // Saved before the move, as Tick needs it to put the frame back. A frame at x 120 goes
            // to -880.
            savedPosition = hud->targetFrame->transform()->localPosition();
            hud->targetFrame->SetCoordinates(int32_t(savedPosition.x) - 1000, 0, 0);
        }
        // Tells Tick that there is something to undo; without a controller here, the main screen
        // is left alone at the end.
        hudMoved = true;
    }
    // Picks up a record that Show stored before the slots existed.
    if (record) Show(record);
}

void Module22SidesView::Show(std::shared_ptr<net::Msg0866> r) {
    record = std::move(r);
    // Before Start has run, the record is only kept and Start calls Show again, so the push and
    // Start may come in either order.
    if (slots.empty() || !record) return;
    net::Msg0866& m = *record;
    // An empty first side is refused, while an empty second side is allowed and simply hides its
    // three slots.
    if (m.firstSide.size() == 0) throw std::out_of_range("Module22: a sides record without a first side");
    // With two entries on the first side and one on the second, slots 0, 1 and 3 are shown and 2,
    // 4 and 5 hidden. Entries after the third on a side are not shown.
    for (size_t k = 0; k < 3; ++k) {
        if (k < m.firstSide.size())
            slots[k]->Show(m.firstSide[k].get(), record);
        else
            slots[k]->gameObject()->SetActive(false);
        if (k < m.secondSide.size())
            slots[3 + k]->Show(m.secondSide[k].get(), record);
        else
            slots[3 + k]->gameObject()->SetActive(false);
    }
}

void Module22SidesView::Tick() {
    const int32_t map = CurrentMapId();
    if (map == n::kModule22SidesMapA || map == n::kModule22SidesMapB) {
        if (!record) return;
        net::Msg0866& m = *record;
        // The count lives in the record itself and drops by one per Tick. 42 shows 4 and 2; at 0
        // the digits are hidden, then the count goes to -1 and this block is skipped until a new
        // record arrives. Two digits serve counts up to 99.
        if (m.seconds >= 0) {
            // A new picture shows its sprite: the digits' state comes after.
            tensDigit->SetSpriteName(SidesSpritePath(n::kModule22DigitPrefix + D(m.seconds / 10)));
            onesDigit->SetSpriteName(SidesSpritePath(n::kModule22DigitPrefix + D(m.seconds % 10)));
            tensDigit->gameObject()->SetActive(m.seconds != 0);
            onesDigit->gameObject()->SetActive(m.seconds != 0);
            // Tested before the decrement, so the sound and the splash come once, together with
            // the last visible digit, and only when the record's flag is 1.
            if (m.seconds == 1 && m.effectFlag == 1) {
                framework::SoundFacade::Play(n::kModule22SidesSound, false);
                ShowModule46StartSplash();
            }
            --m.seconds;
        }
        scene::LocalPlayer* player = scene::LocalPlayer::Instance();
        // Checked on every Tick, so the camera changes to a team member when the own character
        // goes down and returns once it is up again. A missing own character is treated like one
        // that is down.
        if (player && !IsOut(*player))
            FollowLocalPlayer();
        else
            FollowTeammate();
        return;
    }
    // Cleared first, so that the next push creates a new view instead of using the one being
    // destroyed. The lines after Destroy still read this view's fields and rely on the object
    // outliving the call.
    Instance = {};
    engine::Object::Destroy(gameObject());
    // The hit count over the strip's anchor stops with it: cleared and hidden.
    scene::HitComboCounter::Instance().Reset(true);
    // The controller is fetched again rather than remembered from Start, as it may be gone by now.
    // The saved coordinates are cut to whole numbers, so 120.7 comes back as 120.
    if (Module82Controller* hud = Module82Controller::Current(); hud && hudMoved) {
        if (hud->ui) hud->ui->gameObject()->SetActive(true);
        if (hud->targetFrame) hud->targetFrame->SetCoordinates(int32_t(savedPosition.x), int32_t(savedPosition.y), 0);
    }
    hudMoved = false;
    // The camera may still be on a team member when the map changes, so it is handed back here.
    FollowLocalPlayer();
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule22SidesBundle, n::kModule22AtlasKind));
}

void Module22SidesView::FollowTeammate() {
    if (!record) return;
    // The first member still in; when all are out, the last one looked at.
    std::shared_ptr<scene::PlayerEntity> member;
    // Only the first side is searched. With the first entry out and the second still in, the loop
    // stops at the second.
    for (const auto& entry : record->firstSide) {
        member = entry ? PlayerOf(entry->entityId) : nullptr;
        if (member && !IsOut(*member)) break;
    }
    // If nobody is in and the last entry has no player in the scene, member is null and the camera
    // stays where it was.
    if (!member || !member->GetRootObject()) return;
    // The camera follows the member and the map view keeps its place in view.
    FollowWithCamera(member->GetRootObject().get());
    if (scene::LocalPlayer* player = scene::LocalPlayer::Instance()) player->UpdateCamera(member->GetPosition());
}

}  // namespace features
