/*
 * Presents one skill in a popup and decides when a pushed bar list is stored. OnSlotsPushed and
 * ShowLearned get an instance through CreateOrReuse and fill in its fields, which Start then reads
 * to draw it. A press on the icon enters OnIconClick, which either closes the popup or starts a
 * flight; PollArrival watches the flight, and Arrived stores the list, redraws the bar and leads
 * to Close. The two static handles, the slots in Module93Data and SceneState::InputBlocked outlive
 * a single popup.
 */
#include "features/module93/Module93NewSkillPopup.h"

#include <algorithm>
#include <memory>

#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/config/LenientConfig.h"
#include "features/module93/Module93Data.h"
#include "features/module93/Module93Names.h"
#include "features/module93/Module93SlotView.h"
#include "framework/data/ClientSettings.h"
#include "framework/resources/AssetPaths.h"
#include "framework/text/Texts.h"
#include "scene/combat/SkillRules.h"
#include "scene/state/SceneState.h"
#include "tween/TweenEngine.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/ScalableView.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;

constexpr int32_t kTitleText = 110370;
constexpr float kFrameY = 15;
constexpr int kFrameWidth = 406, kFrameHeight = 291;
constexpr float kHolderY = 88;
constexpr float kIconScale = 0.9f;
constexpr int32_t kIconDepth = 12;
constexpr int32_t kFrameDepth = 11;
constexpr float kHiddenY = 2000;
constexpr float kPopupZ = -300;
constexpr float kWideColliderY = -78;
constexpr float kWideColliderWidth = 1500, kWideColliderHeight = 1000;

// Looks the hooks up on each call, so hooks installed late still take effect; with none installed
// the plain fallback object answers.
IModule93Hooks& NewSkillPopupHooks() {
    static IModule93Hooks fallback;
    IModule93Hooks* installed = engine::Service<IModule93Hooks>::Find();
    return installed ? *installed : fallback;
}

// Entry i of a list, 0 past its end.
int32_t EntryAt(const std::vector<int32_t>& list, int32_t i) {
    return i >= 0 && i < static_cast<int32_t>(list.size()) ? list[static_cast<size_t>(i)] : 0;
}

std::string RowText(int32_t skillId, const char* suffix) {
    const framework::JsonValue* node = config::NodeAt(Module93Table::Get(), std::to_string(skillId) + suffix);
    return node ? ui::ConfigPath::TextOf(*node) : std::string();
}

}  // namespace

void Module93NewSkillPopup::RegisterType() {
    static bool done = false;
    if (done) return;
    done = true;
    // Invoke and InvokeRepeating below name their targets this way, so a method that is to run
    // after a delay has to be listed here.
    engine::Class<Module93NewSkillPopup>(n::kModule93PopupName)
        .Base<engine::MonoBehaviour>()
        .Method(n::kModule93WidenMethod, &Module93NewSkillPopup::WidenTouch)
        .Method(n::kModule93PollMethod, &Module93NewSkillPopup::PollArrival)
        .Method(n::kModule93RefreshBarMethod, &Module93NewSkillPopup::RefreshMainBar)
        .Method(n::kModule93CloseMethod, &Module93NewSkillPopup::Close);
}

void Module93NewSkillPopup::ResetForTests() {
    for (auto* instance : {&BarInstance, &LearnedInstance}) {
        if (*instance) engine::Object::DestroyImmediate((*instance)->gameObject());
        *instance = nullptr;
    }
    scene::SceneState::InputBlocked = false;
}

// Keeps one popup per handle by returning a live one as it is. Null means no host object was
// found, so callers test the result before filling fields.
Module93NewSkillPopup* Module93NewSkillPopup::CreateOrReuse(engine::Handle<Module93NewSkillPopup>& instance) {
    if (instance) return instance.get();
    engine::GameObject* host = ui::GameObjectUtil::FindCached1();
    if (!host) return nullptr;
    instance = ui::UIFactory::AddChildComponent<Module93NewSkillPopup>(host, 0, 0, 0);
    return instance.get();
}

void Module93NewSkillPopup::OnSlotsPushed(const std::vector<int32_t>& pushed) {
    const std::vector<int32_t>& current = *Module93Data::Slots;
    // Slot 0 holds the default skill and is skipped. The break stops at the first id the current
    // bar lacks, so a list with two new skills presents just the earlier one.
    for (int32_t i = 1; i < kBarSlots; ++i) {
        const int32_t id = EntryAt(pushed, i);
        if (id == 0 || std::find(current.begin(), current.end(), id) != current.end()) continue;
        if (Module93NewSkillPopup* popup = CreateOrReuse(BarInstance)) {
            popup->SkillId = id;
            popup->PreviousId = EntryAt(current, i);
        }
        break;
    }
    // Only a slot the bar really has can take the skill.
    const int32_t barSize = std::min<int32_t>(kBarSlots, static_cast<int32_t>(current.size()));
    // Picks the first empty slot as the landing place, which may differ from the pushed position.
    // With a bar of {0, 11, 0, 0, 0} and a push of {0, 12, 0, 0, 0}, skill 12 has SourceSlot 1,
    // PreviousId 11 and TargetSlot 2, so NeedsFixUp is set. The list is kept in Pushed for now, so
    // that the bar's data does not change before the icon lands.
    for (int32_t j = 1; j < barSize && BarInstance; ++j) {
        if (current[static_cast<size_t>(j)] != 0) continue;
        Module93NewSkillPopup& popup = *BarInstance;
        popup.TargetSlot = j;
        auto at = std::find(pushed.begin(), pushed.end(), popup.SkillId);
        popup.SourceSlot = at == pushed.end() ? -1 : static_cast<int32_t>(at - pushed.begin());
        popup.NeedsFixUp = popup.TargetSlot != popup.SourceSlot;
        popup.Pushed = pushed;
        return;
    }
    // Reached when no popup is up or the bar has no empty slot; the list then takes effect at
    // once.
    auto list = std::make_shared<std::vector<int32_t>>(pushed);
    Module93Data::SetSlots(list);
    NewSkillPopupHooks().FillMainBar(*list);
}

void Module93NewSkillPopup::ShowLearned(int32_t skillId) {
    const framework::JsonValue* description =
        config::NodeAt(Module93Table::Get(), std::to_string(skillId) + n::kModule93DescSuffix);
    if (!description || framework::ClientSettings::ModeText == framework::ClientSettings::kReviewMode) return;
    if (Module93NewSkillPopup* popup = CreateOrReuse(LearnedInstance)) popup->SkillId = skillId;
}

void Module93NewSkillPopup::Start() {
    engine::GameObject* self = gameObject();
    transform()->SetLocalScale(Vector3(1, 1, 1));
    transform()->SetLocalPosition(Vector3(0, 0, kPopupZ));
    auto blocker = uikit::UITools::AddBoxCollider(self);
    blocker->SetCenter(Vector3(0, 0, 0));
    blocker->SetSize(Vector3(ui::GameGlobals::CoverWidth, ui::GameGlobals::CoverHeight, 0));

    auto panel = self->AddComponent<uikit::UIRenderPanel>();
    // With both handles set, the second half-transparent cover is left out and the panel goes to
    // depth 60 instead of 50.
    HasBackdrop = !BarInstance || !LearnedInstance;
    if (HasBackdrop) {
        auto back = ui::UIFactory::CreateButton(self, n::kModule93PopupBackSprite, 0, 0);
        back->SetDimensions(static_cast<int>(ui::GameGlobals::CoverWidth),
                            static_cast<int>(ui::GameGlobals::CoverHeight));
        back->SetAlpha(0.5f);
    }
    PanelDepth = HasBackdrop ? kAloneDepth : kSecondDepth;
    panel->SetDepth(PanelDepth);

    auto frame = ui::UIFactory::CreateButton(self, n::kModule93PopupFrameSprite, 0, kFrameY);
    frame->SetDepth(kFrameDepth);
    frame->SetDimensions(kFrameWidth, kFrameHeight);

    // Icon and effect share a holder of their own, so OnIconClick can send them to the bar without
    // the rest of the popup.
    IconHolder = ui::UIFactory::AddChildAt(self, 0, kHolderY, 0);
    IconSlot = ui::UIFactory::AddChildComponent<Module93SlotView>(IconHolder.get(), 0, 0, 0);
    IconSlot->SetDepth(kIconDepth);
    IconSlot->SkillId = SkillId;
    IconSlot->PressCallback = uikit::UIObjectEventHandler::Callback(this, &Module93NewSkillPopup::OnIconClick);
    IconSlot->transform()->SetLocalScale(Vector3(kIconScale, kIconScale, 1));
    auto iconPanel = IconSlot->gameObject()->AddComponent<uikit::UIRenderPanel>();
    iconPanel->SetDepth(PanelDepth + 1);
    iconPanel->renderQueueAssignment = uikit::RenderQueueAssignment::FromStart;
    // Ten queue steps per depth: 4500 for depth 50 and 4600 for depth 60, so a second popup's icon
    // is drawn after the first one's.
    iconPanel->startingRenderQueue = 4000 + 10 * PanelDepth;
    // The learned effect's holder: the icon holder's second child.
    auto effect = ui::UIFactory::CreateScaledChild(
        IconHolder.get(), framework::AssetPaths::BundlePath(n::kModule93PopupEffect, n::kModule93PopupEffectFolder), 0,
        0, 0);
    Effect = effect->gameObject();
    Effect->SetName(n::kModule93PopupEffect);

    auto title = ui::UIFactory::CreateLabelB(self, framework::TextTable::GetTextById(kTitleText), -51, 28, 200, 30, 20);
    title->SetDepth(12);
    title->SetFontSize(23);
    auto name = ui::UIFactory::CreateLabelB(self, RowText(SkillId, n::kModule93NameSuffix), 0, 0, 100, 30, 20);
    name->SetFontSize(25);
    name->SetDepth(12);
    name->SetPivot(4);
    name->transform()->SetLocalPosition(Vector3(0, -12, 0));
    name->SetEffectStyle(2);
    name->SetGradient(true);
    name->SetGradientBottom(engine::Color(1, 0.92156863f, 0.015686275f, 1));
    auto description =
        ui::UIFactory::CreateLabelB(self, RowText(SkillId, n::kModule93DescSuffix), -162, -40, 350, 100, 20);
    description->SetSpacingY(3);
    description->SetDepth(12);

    scene::SceneState::InputBlocked = true;
    Invoke(n::kModule93WidenMethod, kWidenDelay);
}

// Grows the icon's collider so that a tap almost anywhere counts as a tap on the icon. Under the
// icon's 0.9 scale the box measures 1350 by 900, and its centre drops by 70.2 from the holder's 88
// to 17.8, close to the frame's y of 15.
void Module93NewSkillPopup::WidenTouch() {
    if (!IconSlot || !IconSlot->Collider) return;
    IconSlot->Collider->SetCenter(Vector3(0, kWideColliderY, 0));
    IconSlot->Collider->SetSize(Vector3(kWideColliderWidth, kWideColliderHeight, 0));
}

void Module93NewSkillPopup::OnIconClick(engine::GameObject*) {
    if (scene::MapIdRules::IsIn20MillionBand(SkillId)) {
        Close();
        return;
    }
    engine::GameObject* slot = NewSkillPopupHooks().MainBarSlot(TargetSlot);
    if (!slot || !IconHolder) {
        // No bar to fly to: the bar's data is shown as it is.
        Arrived();
        return;
    }
    // Reparenting keeps the world position, so the icon starts where it was seen and its goal is
    // the slot's local zero. This has to come before the popup is moved away, or the icon would go
    // with it.
    IconHolder->transform()->SetParent(slot->transform(), true);
    tween::TweenEngine::StartMove(IconHolder, tween::TweenEngine::BuildArgs({"position", Vector3(0, 0, 0), "duration",
                                                                             kFlightSeconds, "local", true}));
    // Moved out of view rather than destroyed, because the polling and the delayed calls still run
    // on this object.
    transform()->SetLocalPosition(Vector3(0, kHiddenY, 0));
    polls_ = 0;
    InvokeRepeating(n::kModule93PollMethod, kPollStart, kPollEvery);
}

void Module93NewSkillPopup::PollArrival() {
    if (!IconHolder) {
        CancelInvoke(n::kModule93PollMethod);
        Arrived();
        return;
    }
    const Vector3 at = IconHolder->transform()->localPosition();
    // The distance is squared, so 1e-10 means within 0.00001 units of the slot's origin. Polls
    // start after 1 second and follow 0.1 apart, so a flight that never gets there is ended by the
    // 30th poll, at about 3.9 seconds.
    const bool there = at.x * at.x + at.y * at.y + at.z * at.z < 1e-10f;
    if (!there && ++polls_ < kPollLimit) return;
    CancelInvoke(n::kModule93PollMethod);
    Arrived();
}

void Module93NewSkillPopup::Arrived() {
    if (Effect) Effect->SetActive(false);
    // The bar takes the pushed list now, so that the landed skill is in its
    // slots (and the fix-up below moves it where it landed).
    if (!Pushed.empty()) Module93Data::SetSlots(std::make_shared<std::vector<int32_t>>(Pushed));
    if (NeedsFixUp) {
        // Puts the displaced skill into the landing slot, then swaps the two. In the example from
        // OnSlotsPushed, {0, 12, 0, 0, 0} becomes {0, 12, 11, 0, 0} and then {0, 11, 12, 0, 0}.
        Module93Data::SetSlot(TargetSlot, PreviousId);
        Module93Data::SwapSlots(TargetSlot, SourceSlot);
        // The refresh has to fire before Close, which destroys the object both calls are pending
        // on; 0.5 and 0.6 seconds keep that order.
        Invoke(n::kModule93RefreshBarMethod, kFixUpRefreshDelay);
        Invoke(n::kModule93CloseMethod, kFixUpCloseDelay);
        return;
    }
    RefreshMainBar();
    Close();
}

void Module93NewSkillPopup::RefreshMainBar() { NewSkillPopupHooks().FillMainBar(*Module93Data::Slots); }

void Module93NewSkillPopup::Close() {
    scene::SceneState::InputBlocked = false;
    // The holder may sit under the main screen's bar after a flight.
    if (IconHolder) engine::Object::Destroy(IconHolder.get());
    BarInstance = nullptr;
    LearnedInstance = nullptr;
    engine::Object::Destroy(gameObject());
}

void Module93NewSkillPopup::OnDestroy() {
    // Destroyed by anything else (a scene change): the scene takes touches again.
    scene::SceneState::InputBlocked = false;
    if (IconHolder) engine::Object::Destroy(IconHolder.get());
}

}  // namespace features
