/*
 * Builds and runs a panel of skill slots, with the attack button in the middle and the other slots
 * on an arc around it. Taps pass through checks on the slot's state and go as a skill id to the
 * auto-play navigator; skill use and cost changes come back as cooldown, dimming and greying. The
 * panel also slides off and on screen, carries the guide's hint over a slot, and shows a value
 * icon and a timed effect. Build must run first, since several loops index the slot list up to
 * kSlots without checking its size. The guide spans several calls: StartGuide waits for the panel
 * to be home, and EndGuideHint either hides the hint or finishes the guide.
 */
#include "features/module82/Module82Panel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "boot/StartupState.h"
#include "boot/UpdateFlow.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/core/SystemInfo.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Camera.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/externallink/ExternalLinkViews.h"
#include "features/guidance/GuideEntries.h"
#include "features/guidance/GuideSession.h"
#include "features/guide/GuideNames.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemNames.h"
#include "features/module01/Module01Data.h"
#include "features/module100/Module100Data.h"
#include "features/module16/Module16.h"
#include "features/module18/Module18.h"
#include "features/module24/Module24Data.h"
#include "features/module27/Module27Names.h"
#include "features/module42/Module42Data.h"
#include "features/module42/Module42Window.h"
#include "features/module43/Module43.h"
#include "features/module53/Module53Names.h"
#include "features/module65/Module65Data.h"
#include "features/module68/Module68.h"
#include "features/module77/Module77Data.h"
#include "features/module78/Module78Data.h"
#include "features/module78/Module78Names.h"
#include "features/module82/Module82Hud.h"
#include "features/module82/Module82HudKit.h"
#include "features/module82/Module82MapPanels.h"
#include "features/module82/Module82Names.h"
#include "features/module82/Module82Notes.h"
#include "features/module82/Module82Tracker.h"
#include "features/module83/Module83Names.h"
#include "features/module93/Module93Data.h"
#include "features/module93/Module93SlotView.h"
#include "features/module94/Module94Data.h"
#include "features/module94/QuestViews.h"
#include "features/module94/TargetListPanel.h"
#include "features/module97/Module97Data.h"
#include "features/module99/Module99.h"
#include "features/module99/Module99Names.h"
#include "features/names/FeatureNames.h"
#include "features/notes/ActivityRecords.h"
#include "features/requesthub/HubSignal.h"
#include "features/settings/EntityDisplayFilter.h"
#include "features/settings/GameSettings.h"
#include "features/windows/TextPopup.h"
#include "features/world/EntityStatusRegistry.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/DeviceInfo.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/UiScreen.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0373.h"
#include "scene/combat/PkModePanel.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/MapObjectSpawner.h"
#include "scene/main/LocalPlayerSlot.h"
#include "scene/main/MainScene.h"
#include "scene/main/MainSceneHost.h"
#include "scene/main/MainSceneNames.h"
#include "scene/main/SessionGlobals.h"
#include "scene/services/ValueChangePopup.h"
#include "scene/state/SceneState.h"
#include "scene/state/TextItem.h"
#include "tween/TweenEngine.h"
#include "tween/TweenTypes.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/autoplay/AutoPlayScene.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/globals/FeatureBadgeState.h"
#include "ui/globals/GameGlobals.h"
#include "ui/globals/GlobalsNames.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/notice/NamedPopup.h"
#include "ui/notice/NoticeManager.h"
#include "ui/overlays/LoadingOverlay.h"
#include "ui/popup/ObjectPairPopup.h"
#include "ui/popup/PlayerActionMenu.h"
#include "ui/popup/PlayerRef.h"
#include "ui/popup/PositionedPopup.h"
#include "ui/skin/LiteralTable.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ModelOverWidgets.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/SpriteNumber.h"
#include "ui/widgets/TextureCells.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UIPressEffects.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UISpriteFrameAnimation.h"
#include "uikit/text/UILabel.h"
#include "uikit/tween/UIPropertyTweens.h"

namespace features {

namespace {

// ---- the side panel: the main slot and its ring
constexpr int32_t kRingSlotSize = 65;
constexpr float kMainSlotPressSeconds = 0.3f;
// Offset from the home position to the hidden one: a panel at home on (0, 0) hides at (300, -250).
constexpr float kPanelSlideDx = 300, kPanelSlideDy = -250;
}  // namespace

// ---------------------------------------------------------------- side panel

Vector3 Module82Panel::SlotPosition(int32_t index) {
    // Index 0, or a negative one, is the centre. Ring slots count from 1, so slot 1 sits exactly
    // at kFirstAngle and slot 3 at kFirstAngle minus two steps. The factor turns degrees into
    // radians for cos and sin.
    if (index <= 0) return Vector3(0, 0, -10);
    const float angle = (kFirstAngle - kAngleStep * float(index - 1)) * 0.017453292f;
    return Vector3(std::cos(angle) * kRadius, std::sin(angle) * kRadius, -10);
}

void Module82Panel::Build() {
    // The panel built last is the current one; OnDestroy relies on this when it decides whether to
    // clear the pointer.
    current = this;
    for (int32_t i = 0; i < kSlots; ++i) {
        auto slot = UIFactory::AddChildComponent<Module93SlotView>(gameObject(), 0, 0, -10);
        slot->transform()->SetLocalPosition(SlotPosition(i));
        slot->SlotIndex = i;
        if (i == 0) {
            // The attack button: the basic attack of the own character's class.
            slot->SkillId = framework::DataManager::Instance().GetClassEntry();
            slot->FrameSpriteName = n::kModule82SidePanelMainSprite;
            slot->PressCallback = uikit::UIObjectEventHandler::Callback(this, &Module82Panel::OnAttackClick);
            // The main slot answers a press more slowly than the ring.
            slot->gameObject()->AddComponent<uikit::UIPressScale>()->duration = kMainSlotPressSeconds;
        } else {
            slot->FrameSpriteName = n::kModule82SidePanelRingSprite;
            slot->IconSize = kRingSlotSize;
            slot->PressCallback = uikit::UIObjectEventHandler::Callback(this, &Module82Panel::OnSkillClick);
        }
        // Pushed in index order, so a slot's place in the list equals its SlotIndex; FindSlot and
        // SkillAt depend on that.
        slots.push_back(slot);
    }
}

// Stores the home position as well as moving there. Slide computes both of its ends from it, and
// the guide compares the panel's x with it to tell whether the panel is home.
void Module82Panel::SetCoordinates(int32_t px, int32_t py, int32_t pz) {
    x = px;
    y = py;
    z = pz;
    transform()->SetLocalPosition(Vector3(float(x), float(y), float(z)));
}

void Module82Panel::Slide(bool shown) {
    // Goes out before the movement begins, so listeners learn the target state (1 shown, 2
    // hidden), not that the slide has finished.
    framework::AppFacade::Instance().SendNotification(kSlideStateNote, engine::Value(int32_t(shown ? 1 : 2)));
    // Both ends come from the stored home, not from where the panel is now, so a repeated or
    // interrupted slide does not add up offsets.
    SlideTo(gameObject(),
            shown ? Vector3(float(x), float(y), float(z)) : Vector3(x + kPanelSlideDx, y + kPanelSlideDy, float(z)),
            shown ? GameGlobals::SlideInTime : GameGlobals::SlideOutTime);
}

void Module82Panel::SetReadyAll(bool value) {
    // Starts at 1: the attack button keeps its own ready state.
    for (int32_t i = 1; i < kSlots; ++i)
        if (slots[i]) slots[i]->SetReady(value);
}

// List positions are slot indexes, so ids[0] is skipped and the attack button keeps the skill
// Build gave it. A short list empties the rest: {7, 11, 12} puts 11 in slot 1, 12 in slot 2 and 0
// in the slots after them.
void Module82Panel::FillSlots(const std::vector<int32_t>& ids) {
    for (int32_t i = 1; i < kSlots; ++i)
        if (slots[i]) slots[i]->SetData(i < int32_t(ids.size()) ? ids[i] : 0);
}

// Gives 0 for an index out of range or a missing slot, which also covers a call before Build. Ids
// below 1 count as no skill elsewhere in the panel.
int32_t Module82Panel::SkillAt(int32_t index) const {
    return index >= 0 && index < int32_t(slots.size()) && slots[index] ? slots[index]->SkillId : 0;
}

void Module82Panel::SetSlotsEnabled(bool enabled) {
    for (const auto& slot : slots)
        if (slot) slot->gameObject()->SetActive(enabled);
}

// Includes the attack button, and the lowest index wins when a skill sits in two slots. The result
// is -1 if none holds it, so callers must test it before indexing.
int32_t Module82Panel::FindSlot(int32_t skillId) const {
    for (int32_t i = 0; i < kSlots; ++i)
        if (slots[i] && slots[i]->SkillId == skillId) return i;
    return -1;
}

void Module82Panel::OnSkillUsed(int32_t skillId) {
    // The cooldown goes to the first ring slot that holds the skill. The attack button is not
    // searched, so using its skill starts no cooldown here and just dims the others below.
    for (int32_t i = 1; i < kSlots; ++i)
        if (slots[i] && slots[i]->SkillId == skillId) {
            // Stays 0 if the table is not there; StartCooldown is still called then.
            float seconds = 0;
            if (const framework::JsonValue* table = Module93Table::Get())
                seconds = ui::ConfigPath::GetFloat(table, std::to_string(skillId) + kCooldownSuffix);
            slots[i]->StartCooldown(seconds);
            break;
        }
    // Runs even when no ring slot held the skill, so the other filled slots, the attack button
    // among them, dim after any skill use reported here.
    SetSharedCooldown(skillId, true);
}

// Greys the skills whose cost exceeds the given value. With a value of 30, a cost of 30 stays
// usable and 31 is greyed. Empty slots are passed over, and a skill without an entry in
// Module93Data keeps the look it had.
void Module82Panel::RefreshUsable(bool allUsable, int32_t value) {
    for (const auto& slot : slots) {
        if (!slot || slot->SkillId < 1) continue;
        if (allUsable) {
            slot->SetGreyed(false);
            continue;
        }
        auto skill = Module93Data::Skills.find(slot->SkillId);
        if (skill != Module93Data::Skills.end()) slot->SetGreyed(skill->second.Cost > value);
    }
}

// Null for a null object and for one without a slot view; both click handlers count on this and
// drop such clicks.
Module93SlotView* Module82Panel::SlotViewOf(engine::GameObject* clicked) {
    return clicked ? clicked->GetComponent<Module93SlotView>().get() : nullptr;
}

namespace {

ui::IAutoPlayScene* Navigator() {
    ui::IAutoPlayScene* scene = engine::Service<ui::IAutoPlayScene>::Find();
    if (!scene) engine::Debug::Log("main screen: no path navigator for the skill button");
    return scene;
}
}  // namespace

void Module82Panel::OnSkillClick(engine::GameObject* clicked) {
    auto* host = engine::Service<scene::IMainSceneHost>::Find();
    // A missing host does not block the tap; a missing own entity does.
    if (!scene::ExistingOwnEntity() || (host && host->ActionBlocked())) return;
    Module93SlotView* slot = SlotViewOf(clicked);
    if (!slot || !slot->IsReady()) return;
    // Greyed is tested before dimmed, so a skill that is both still tells the player why it can't
    // be used. A slot that is just dimmed ignores the tap silently.
    if (slot->IsGreyed()) {
        ui::NoticeManager::Instance().Show(framework::TextTable::GetText(names::kModule82SkillUnusableText));
        return;
    }
    if (slot->IsDimmed()) return;
    // Comes before the navigator and interval checks, so the tap answers the hint even if the
    // request itself is then dropped.
    HideHintIfShown();
    ui::IAutoPlayScene* navigator = Navigator();
    if (!navigator) return;
    // Keeps requests at least MinActionInterval apart, measured from the navigator's last request.
    // Real time is used, so the clock is that of the device and not a scaled game time.
    if (engine::Time::realtimeSinceStartup() - navigator->LastActionRequestTime() < navigator->MinActionInterval())
        return;
    // The argument is the slot's skill id.
    navigator->NavigateToEntity(slot->SkillId);
}

// Unlike a ring slot, the attack button is not held back by greying, dimming, the request interval
// or the host's block; readiness is the one state tested. The clicked slot serves for that test,
// while the skill sent is that of slot 0.
void Module82Panel::OnAttackClick(engine::GameObject* clicked) {
    Module93SlotView* slot = SlotViewOf(clicked);
    if (!slot || !slot->IsReady()) return;
    if (ui::IAutoPlayScene* navigator = Navigator()) navigator->NavigateToEntity(SkillAt(0));
    HideHintIfShown();
}

void Module82Panel::ShowGuideHint(int32_t index, std::function<void()> done) {
    // On a bad index the callback is dropped without being run, and a hint already shown stays as
    // it is.
    if (index < 0 || index >= int32_t(slots.size()) || !slots[index]) {
        engine::Debug::Log("main screen: no skill slot " + std::to_string(index) + " for the guide's hint");
        return;
    }
    // Kept until EndGuideHint finds no target item left, which is when it runs. A second call
    // before that replaces the first callback.
    guideDone = std::move(done);
    CreateHint(index, n::kModule82GuideHintAsset);
    if (hint) hint->transform()->SetLocalPosition(kHintAt);
}

void Module82Panel::CreateHint(int32_t index, const char* asset) {
    // The slot and asset count just when a hint is created. One that was hidden is switched on
    // again where it stands, which is how the attack button's repeated guide reuses its hint.
    if (!hint) {
        hint = UIFactory::CreateScaledChild(
            slots[index]->gameObject(), framework::AssetPaths::BundlePath(asset, n::kModule82GuideHintFolder), 0, 0, 0);
    } else {
        hint->gameObject()->SetActive(true);
    }
}

void Module82Panel::StartGuide() {
    // The marker needs the slot in its final place, so a panel away from home puts the start off.
    // WaitForHome then looks again every 15 ticks, half a second at 30 ticks a second, until it
    // removes itself.
    if (transform()->localPosition().x != float(x)) {
        framework::EventChannels::Get(framework::kMainChannelName)
            ->AddListener(15, 0, framework::ChannelListener(this, &Module82Panel::WaitForHome));
        return;
    }
    // Without a target item the guide is over: this removes the hint and runs the stored callback.
    if (!GuideSession::targetItem) {
        EndGuideHint();
        return;
    }
    int32_t skillId = 0;
    try {
        // stoi throws on text that does not start with a number and on one too large for an int;
        // the guide then does not start.
        skillId = std::stoi(*GuideSession::targetItem);
    } catch (const std::exception&) {
        return;
    }
    const int32_t index = FindSlot(skillId);
    if (index < 0 || !slots[index]) return;
    // The attack button has a hint of its own.
    CreateHint(index, index == 0 ? n::kModule82GuideHintAsset : n::kModule82GuideHintSecondAsset);
    // The marker's tap may come after the panel went.
    engine::Handle<Module82Panel> self(this);
    // A tap on the marker leads to EndGuideHint, where the target item decides between hiding the
    // hint and finishing.
    GuideSession::Start(
        slots[index]->gameObject(),
        [self] {
            if (self) self->EndGuideHint();
        },
        0, 0.01f);
}

void Module82Panel::WaitForHome() {
    // Comparing x alone is enough, because the hidden position differs from home by 300 in x.
    if (transform()->localPosition().x != float(x)) return;
    framework::EventChannels::Get(framework::kMainChannelName)
        ->RemoveListener(framework::ChannelListener(this, &Module82Panel::WaitForHome));
    StartGuide();
}

void Module82Panel::OnDestroy() {
    // A newer panel may have taken over the pointer already; it must not be cleared by the older
    // one going away.
    if (current == this) current = nullptr;
    // The guide's waiting check and its delayed restart are bound to this object, so they are
    // taken off before it goes.
    framework::EventChannels::Get(framework::kMainChannelName)
        ->RemoveListener(framework::ChannelListener(this, &Module82Panel::WaitForHome));
    framework::EventChannels::GetTimer(framework::kMainChannelName)
        ->Remove(framework::ChannelListener(this, &Module82Panel::StartGuide));
}

// Has two outcomes. While a target item is set, the hint is merely hidden and the callback kept,
// because the guide is still running. Once the item is gone, the hint is destroyed and the
// callback runs once.
void Module82Panel::EndGuideHint() {
    if (GuideSession::targetItem) {
        if (hint) hint->gameObject()->SetActive(false);
        // The attack button's guide starts again.
        if (*GuideSession::targetItem == std::to_string(SkillAt(0)))
            framework::EventChannels::GetTimer(framework::kMainChannelName)
                ->Add(2, 1, framework::ChannelListener(this, &Module82Panel::StartGuide));
        return;
    }
    if (hint) engine::Object::Destroy(hint->gameObject());
    hint = {};
    // Cleared before it runs, so that a callback that points the guide
    // again keeps its own.
    if (auto done = std::exchange(guideDone, nullptr)) done();
}

void Module82Panel::HideHintIfShown() {
    // A hidden hint still counts, as hiding keeps the handle. A tap made after the target item was
    // cleared therefore destroys the hint and runs the callback.
    if (hint) EndGuideHint();
}

// The slot holding skipId and the empty slots are left untouched in both directions. A skipId of 0
// reaches every filled slot.
void Module82Panel::SetSharedCooldown(int32_t skipId, bool on) {
    for (const auto& slot : slots)
        if (slot && slot->SkillId != skipId && slot->SkillId >= 1) slot->SetDimmed(on);
}

void Module82Panel::ShowValueIcon(int32_t value) {
    // The first value wins: while the icon stands, a later call changes neither the picture nor
    // shownValue.
    if (valueIcon) return;
    ApplyValue(value);
    valueIcon = UIFactory::CreateSprite(
        gameObject(),
        framework::AssetPaths::BundlePathMapped(n::kModule82SidePanelValueBundle, std::to_string(value),
                                                n::kModule82SidePanelValueKind),
        -250, -15, 0, 60, 60);
    if (!valueIcon) return;
    valueIcon->SetDepth(2);
    framework::ResourceLoader::Instance().LoadBundle(
        framework::AssetPaths::BundlePath(n::kModule82SidePanelAtlasName, n::kModule82SidePanelAtlasFolder),
        framework::LoadCallback(this, &Module82Panel::OnAtlasLoaded), {}, {}, {}, 2);
}

void Module82Panel::ApplyValue(int32_t value) { shownValue = value; }

void Module82Panel::ShowTimedEffect(int32_t effectId) {
    // One effect at a time; RemoveEffect clears this handle and so lets the next one in.
    if (effectIcon) return;
    // Must come before the load, since the load's callback reads effectSeconds to set the removal
    // time.
    ComputeEffectDuration(effectId);
    effectIcon = UIFactory::CreateSprite(
        gameObject(),
        framework::AssetPaths::BundlePathMapped(n::kModule82SidePanelValueBundle, std::to_string(effectId),
                                                n::kModule82SidePanelValueKind),
        -250, -15, 0, 60, 60);
    framework::ResourceLoader::Instance().LoadBundle(
        framework::AssetPaths::BundlePath(n::kModule82TimedEffect, n::kModule82EffectFolder),
        framework::LoadCallback(this, &Module82Panel::OnEffectPrefabLoaded));
}

int32_t Module82Panel::ComputeEffectDuration(int32_t effectId) {
    // The last decimal digit picks the table's group: effect 1203 uses group 3.
    const int32_t d = effectId % 10;
    int32_t level = 0;
    if (auto own = framework::DataManager::Instance().LocalPlayer) {
        const auto it = own->Values.Values.find(n::kModule82EffectLevelKey);
        if (it != own->Values.Values.end()) level = int32_t(it->second);
    }
    const framework::JsonValue* table = Module100Table::Get();
    const framework::JsonValue* levels =
        ui::ConfigPath::GetNode(table, std::to_string(d) + n::kModule82EffectLevelsSuffix);
    int32_t row = 0;
    if (levels && levels->IsArray()) {
        const int32_t count = int32_t(levels->AsArray().size());
        auto at = [&](int32_t i) { return ui::ConfigPath::GetInt(levels, std::to_string(i)); };
        // Finds the band the level falls in; entry 0 is never compared. With levels [0, 10, 20,
        // 30], level 25 reaches 20 but not 30, so i is 2 and the row is 1. Level 35 stops at the
        // last entry with row 2. A level below entry 1 matches nothing and keeps row 0, the same
        // row as the first band.
        for (int32_t i = 1; i < count; ++i) {
            if (level < at(i)) continue;
            if (i + 1 == count || level < at(i + 1)) {
                row = i - 1;
                break;
            }
        }
    }
    effectSeconds =
        ui::ConfigPath::GetInt(table, std::to_string(d) + n::kModule82EffectSecondsMiddle + std::to_string(row));
    return effectSeconds;
}

void Module82Panel::OnEffectPrefabLoaded(framework::LoadParam& loaded) {
    // A copy left from an earlier load is destroyed first, so two effects never stand on the panel
    // together.
    if (effectObject) engine::Object::Destroy(effectObject.get());
    effectObject = {};
    if (loaded.bundle) {
        if (auto copy = loaded.bundle->InstantiateGameObject(n::kModule82TimedEffect)) {
            effectObject = copy;
            copy->SetName(n::kModule82TimedEffectObject);
            engine::Transform* t = copy->transform();
            t->SetParent(transform(), false);
            // A bundle's copy comes on the default layer, which the UI's camera does
            // not draw: it takes the layer of the UI object it stands on.
            uikit::UITools::SetLayer(copy.get(), gameObject()->layer());
            // The same spot as the effect's icon, at z -10.
            t->SetLocalPosition(Vector3(-250, -15, -10));
            t->SetLocalScale(Vector3(1, 1, 1));
            ui::GameObjectUtil::RefreshShaders(t, false);
            // Over the panel's widgets, under the windows opened over the main screen.
            ui::ModelOverWidget::AttachOverWindow(copy.get(), gameObject());
        }
    }
    // Done whether or not the bundle came, as is the removal set up below. Without a bundle the
    // icon alone stays for the effect's time and is then cleared. An effect of 8 seconds waits 240
    // ticks.
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule82TimedEffect, n::kModule82EffectFolder));
    // The main loop runs 30 ticks a second.
    MainChannel()->AddListener(effectSeconds * 30, 1, framework::ChannelListener(this, &Module82Panel::RemoveEffect));
}

void Module82Panel::RemoveEffect() {
    if (effectObject) engine::Object::Destroy(effectObject.get());
    effectObject = {};
    if (effectIcon) engine::Object::Destroy(effectIcon->gameObject());
    effectIcon = {};
}

void Module82Panel::OnAtlasLoaded(framework::LoadParam& request) {
    atlasLoaded = request.bundle != nullptr;
    if (!atlasLoaded) engine::Debug::LogError(std::string("Module82Panel: no atlas ") + n::kModule82SidePanelAtlasName);
}

}  // namespace features
