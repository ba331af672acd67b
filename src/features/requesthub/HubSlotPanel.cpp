/*
 * Draws one card from server messages and keeps the live one reachable through a static handle.
 * Start asks for the art, and the load's callback builds frame, slots and labels once; slot flags
 * and progress text that arrive earlier wait in pending fields until then. Refresh starts a
 * one-second tick that counts the time down and fills the countdown ring. Suspend stops that tick
 * and starts a faster watch, which hides or repairs the card when its texture is missing. Release
 * gives back the bundle references and stops the timers when the card is destroyed.
 */
#include "features/requesthub/HubSlotPanel.h"

#include <charconv>

#include "engine/core/EraseEach.h"
#include "engine/core/Log.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/requesthub/HubCountdown.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/HubPanels.h"
#include "features/requesthub/RequestHubNames.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/WindowWidgets.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Notifications.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0228.h"
#include "net/messages/Msg0241.h"
#include "net/messages/Msg0347.h"
#include "net/messages/Msg0355.h"
#include "scene/combat/SkillCaster.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/SceneEntity.h"
#include "scene/state/SceneState.h"
#include "ui/UIFactory.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/ScalableView.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/text/UILabel.h"

namespace features {

using engine::Vector3;
using framework::TextTable;
using scene::SceneState;

namespace {

const engine::Color kGreen{0.1921569f, 0.8666667f, 0.3960784f, 1};
const engine::Color kGrey{0.5647059f, 0.5647059f, 0.5647059f, 1};
const engine::Color kWhite{1, 1, 1, 1};

engine::Handle<HubSlotPanel>& Slot() {
    static engine::Handle<HubSlotPanel> slot;
    return slot;
}

// With no current map this gives 0, which matches none of the short maps, so the stage total keeps
// its default.
int32_t CurrentMapOrZero() {
    int32_t map = 0;
    return SceneState::TryCurrentMapId(map) ? map : 0;
}

// The collider follows the slot's state: off while the slot is closed, on when it opens, so that
// only an open slot takes taps.
void SetCollider(const engine::Handle<uikit::UIAtlasSprite>& s, bool on) {
    if (!s) return;
    if (auto collider = s->gameObject()->GetComponent<engine::BoxCollider>()) collider->SetEnabled(on);
}

// An atlas object can outlive its texture, so having an atlas is not enough to draw; all three
// links are checked.
bool HasTexture(const engine::Handle<uikit::UIAtlasSprite>& s) {
    return s && s->GetAtlas() && s->GetAtlas()->GetTexture();
}

// Null while there is no countdown ring or the ring has no atlas; Tick and WatchAtlas then have
// nothing to borrow.
uikit::UISpriteAtlas* RingAtlas() {
    CountdownWidget* ring = CountdownWidget::Instance();
    return ring && ring->atlas ? ring->atlas.get() : nullptr;
}

}  // namespace

HubSlotPanel* HubSlotPanel::Instance() { return Slot().get(); }

// The card is reachable from construction on, before Start has run. The pending text starts with
// the initial progress, so the label has something to show if no message comes before the build.
HubSlotPanel::HubSlotPanel() : pendingProgressText(TextTable::GetText(names::kHubSlotInitialProgress)) {
    Slot() = engine::Handle<HubSlotPanel>(this);
}

HubSlotPanel::~HubSlotPanel() {
    // A newer card may have taken the handle over; only the card it still points to may clear it.
    if (Slot().get() == this) Slot() = {};
}

void HubSlotPanel::Start() {
    Slot() = engine::Handle<HubSlotPanel>(this);
    LoadArt();
}

// The slot card shares the hub event cards' art bundle.
std::string HubSlotPanel::ArtBundlePath() { return HubEventPanel::LoadPath(); }

std::string HubSlotPanel::EffectBundlePath() {
    return framework::AssetPaths::BundlePath(names::kHubSlotEffectAsset, names::kHubSlotEffectFolder);
}

void HubSlotPanel::LoadArt() {
    Invoke(names::kHubSlotStartedMethod, 0.5f);
    // Kept so that Release gives back exactly the path that was loaded.
    artPath = ArtBundlePath();
    framework::ResourceLoader::Instance().LoadAtlas(artPath, framework::LoadCallback(this, &HubSlotPanel::OnArtLoaded),
                                                    {}, {}, {}, 2);
    // The request is used up here even when no scene object is found, so one request makes at most
    // one guide mark.
    if (GuideWanted) {
        GuideWanted = false;
        if (engine::GameObject* scene = ui::GameObjectUtil::FindCached1()) {
            auto view = ui::UIFactory::CreateScaledChild(
                scene, framework::AssetPaths::BundlePath(names::kHubSlotGuideAsset, names::kHubSlotEffectFolder), 220,
                50, 0);
            if (view) {
                guide = engine::Handle<engine::GameObject>(view->gameObject());
                guide->transform()->Rotate(Vector3(45, 90, 270));
            }
        }
    }
}

void HubSlotPanel::OnArtLoaded(framework::LoadParam& loaded) {
    // The load can end after the card was destroyed; building then would hang widgets on a dead
    // object.
    if (IsDestroyed()) return;
    BuildOver(dynamic_cast<uikit::UISpriteAtlas*>(loaded.atlas.get()));
}

void HubSlotPanel::BuildOver(uikit::UISpriteAtlas* loadedAtlas) {
    if (frame) return;  // built already
    atlas = engine::Handle<uikit::UISpriteAtlas>(loadedAtlas);
    // Slots come before the labels; flags that arrived early are applied inside this call.
    BuildFrame();
    const int32_t map = CurrentMapOrZero();
    // On these two maps the total becomes 6 instead of 20. It has to be set before the stage label
    // below prints it.
    if (map == 20131 || map == 20531) stageTotal = kShortStageTotal;
    engine::GameObject* go = gameObject();
    titleLabel = ui::UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
    if (titleLabel) {
        titleLabel->SetPivot(4);
        titleLabel->transform()->SetLocalPosition(Vector3(0, 158, 0));
        titleLabel->SetText(HubEventPanel::MapName());
    }
    auto label = [&](const std::string& text, int32_t x, int32_t y) {
        auto l = ui::UIFactory::CreateLabel(go, text, x, y, 100, 30, 20);
        if (l) l->SetColor(kGreen);
        return l;
    };
    // Prints the stored stage, so a stage message that came before the build is not lost.
    stageLabel = label(TextTable::GetText(names::kHubSlotStartCaption) + std::to_string(stage) +
                           names::kHubSlotSeparator + std::to_string(stageTotal),
                       -81, 72);
    timeLabel = label(TextTable::GetText(names::kHubSlotTimeCaption), -81, 47);
    // Holds the latest progress that Refresh or ShowProgress could not show while the label was
    // missing.
    progressLabel = label(pendingProgressText, -81, 22);
}

void HubSlotPanel::BuildFrame() {
    engine::GameObject* go = gameObject();
    uikit::UISpriteAtlas* a = atlas.get();
    frame = ui::UIFactory::CreateButton(go, names::kHubSlotFrameSprite, -6, 48, nullptr, a);
    if (frame) frame->SetDimensions(200, 276);
    titleBar = ui::UIFactory::CreateButton(go, names::kHubSlotTitleSprite, -1, 158);
    if (titleBar) {
        titleBar->SetDimensions(216, 31);
        titleBar->SetSpriteType(1);
    }
    if (frame) frame->SetDepth(-1);
    for (int32_t i = 0; i < kSlots; ++i) {
        // The three slots stand at x -65, 0 and 65; their sprite names count from 1.
        slots[size_t(i)] =
            ui::UIFactory::CreateButton(go, names::kHubSlotSpritePrefix + std::to_string(i + 1), 65 * i - 65, -51,
                                        uikit::UIObjectEventHandler::Callback(this, &HubSlotPanel::OnSlotClicked), a);
        if (auto& s = slots[size_t(i)]) {
            s->SetDepth(1);
            s->SetColor(kGrey);
            // The object's name is the slot's index, "0" to "2". OnSlotClicked reads it back to
            // learn which slot was tapped, so renaming these objects breaks the taps.
            s->gameObject()->SetName(std::to_string(i));
            SetCollider(s, false);
        }
    }
    // Must be set before the queued list is applied, or SetSlots would only queue it again. The
    // list goes in with flag 0, so it opens slots without the effect.
    slotsBuilt = true;
    if (hasPendingSlots) SetSlots(pendingSlots, 0);
}

std::string HubSlotPanel::StageLine(int32_t shownStage, int32_t shownTotal) const {
    return TextTable::GetText(names::kHubSlotStageCaption) + std::to_string(shownStage) + names::kHubSlotSeparator +
           std::to_string(shownTotal);
}

void HubSlotPanel::Refresh(const net::Msg0228& m) {
    remaining = m.remainingSeconds;
    total = m.totalSeconds;
    // Despite the field's name in the message, this is the goal of the progress line; ShowProgress
    // prints and compares against it later.
    goalCount = m.stageState;
    stage = m.stage;
    const std::string progress = FormatIndexedSafe(TextTable::GetText(names::kHubSlotProgressFormat),
                                                   {std::to_string(m.statusValue), std::to_string(goalCount)});
    if (stageLabel) {
        stageLabel->SetText(StageLine(m.stage, stageTotal));
        if (progressLabel) progressLabel->SetText(progress);
    } else {
        // No stage label means the card is not built yet; BuildOver picks this text up.
        pendingProgressText = progress;
    }
    // A message without time left adds no subscription.
    if (remaining >= 1) framework::SecondTicker::Subscribe(framework::SecondTickCallback(this, &HubSlotPanel::Tick));
    SetSlots(m.slotFlags, m.effectFlag);
}

void HubSlotPanel::ShowStage(const net::Msg0241& m) {
    stage = m.stage;
    if (stageLabel) stageLabel->SetText(StageLine(m.stage, m.stageTotal));
}

void HubSlotPanel::ApplySlotMessage(const net::Msg0355& m) { SetSlots(m.slotFlags, m.effectFlag); }

// Openness is not stored anywhere: a slot is open while it has a child, its icon. Anything else
// parented to a slot would make it count as open.
bool HubSlotPanel::SlotOpen(int32_t i) const {
    if (i < 0 || i >= kSlots) return false;
    const auto& s = slots[size_t(i)];
    return s && s->transform()->childCount() > 0;
}

// Opens slots and closes none: flags 1, 0, 1 open the first and third and leave the second as it
// is. Before the slots exist the list is queued, and a later list replaces an earlier one.
void HubSlotPanel::SetSlots(const std::vector<int32_t>& list, int32_t flag) {
    if (!slotsBuilt) {
        pendingSlots = list;
        hasPendingSlots = true;
        return;
    }
    // The panel has three slots, so the flags' first three elements count;
    // a list shorter than three leaves the missing slots closed. The effect
    // bundle loads only while no effect is shown.
    const int32_t count = std::min<int32_t>(kSlots, int32_t(list.size()));
    for (int32_t i = 0; i < count; ++i) {
        auto& s = slots[size_t(i)];
        // Skipping a slot that is open already keeps a repeated message from stacking a second
        // icon on it.
        if (list[size_t(i)] != 1 || !s || SlotOpen(i)) continue;
        auto icon = ui::UIFactory::CreateButton(s->gameObject(), names::kHubSlotIconSprite, 1, 0, nullptr, atlas.get());
        if (icon) icon->SetDimensions(51, 51);
        SetCollider(s, true);
        s->SetColor(kWhite);
        // Several slots opening in one call share one hint. The timer's callback clears the
        // handle, after which a later opening can make a new hint.
        if (!hint) {
            hint =
                ui::UIFactory::CreateButton(gameObject(), names::kHubSlotHintSprite, 390, -225, nullptr, atlas.get());
            if (hint) hint->SetEnabled(false);
            framework::EventChannels::GetTimer(names::kHubSlotTimerChannel)
                ->Add(3, 1, framework::ChannelListener(this, &HubSlotPanel::DestroyHint));
        }
        if (flag == 1 && i == 0 && !effect) {
            // Every opening of slot 1 under the flag shows the effect again
            // (a tap took the last one away); the card holds one reference
            // of the bundle at a time.
            framework::ResourceLoader& loader = framework::ResourceLoader::Instance();
            const framework::LoadCallback onLoaded(this, &HubSlotPanel::OnEffectLoaded);
            if (!effectPath.empty()) loader.ReleasePath(effectPath, onLoaded);
            effectPath = EffectBundlePath();
            loader.LoadBundle(effectPath, onLoaded, {}, {}, {}, 2);
        }
    }
    // Must stay after the loop: when BuildFrame applies the queued flags, list is a reference to
    // pendingSlots itself, and clearing it earlier would empty the list being read.
    pendingSlots.clear();
    hasPendingSlots = false;
}

// The index is not checked here; the caller must pass 0 to 2, as OnSlotClicked does after its
// range test.
void HubSlotPanel::CloseSlot(int32_t i) {
    auto& s = slots[size_t(i)];
    if (!s) return;
    if (s->transform()->childCount() > 0) {
        // Taken off the slot at once (the object itself goes at the end of
        // the frame), so that the slot counts as closed when the server
        // opens it again in the same frame.
        engine::Transform* icon = s->transform()->GetChild(0);
        icon->SetParent(nullptr, false);
        engine::Object::Destroy(icon->gameObject());
    }
    s->SetColor(kGrey);
    SetCollider(s, false);
}

void HubSlotPanel::OnSlotClicked(engine::GameObject* sender) {
    framework::SoundFacade::PlayClick();
    if (!sender) return;
    const std::string& name = sender->name();
    int32_t i = -1;
    // A name that does not start with a number leaves i at -1, which the range test below rejects.
    std::from_chars(name.data(), name.data() + name.size(), i);
    // Only the card's own three slots carry these names.
    if (i < 0 || i >= kSlots) return;
    CloseSlot(i);
    // The server counts slots from 1: a tap on the object named "2" sends 3.
    framework::Send(HubNote::Msg0356, i + 1);
    DestroyEffect();
}

void HubSlotPanel::Tick() {
    // While the start countdown shows, or before the frame is built, the method returns before the
    // time is lowered, so the clock stands still.
    if (StartCountdownOverlay::Instance() || !frame) return;
    // Borrows the ring's atlas when the frame has lost its texture. The scale goes back to 1
    // because WatchAtlas may have shrunk the card.
    if ((!HasTexture(frame) || !slots[0]) && RingAtlas()) {
        frame->SetAtlas(RingAtlas());
        transform()->SetLocalScale(Vector3(1, 1, 1));
        for (auto& s : slots) {
            if (!frame->GetAtlas()) break;
            if (!s) continue;
            s->SetAtlas(atlas.get() ? atlas.get() : RingAtlas());
            s->SetDepth(1);
            s->SetColor(kGrey);
            SetCollider(s, false);
        }
    }
    remaining -= 1;
    if (!timeLabel) return;
    // With 125 seconds left this gives 2 minutes and 5 seconds; a value under 10 gets the pad text
    // in front.
    const int32_t mins = remaining / 60, secs = remaining % 60;
    std::string secText = std::to_string(secs);
    if (secs < 10) secText = names::kHubPadText + secText;
    timeLabel->SetText(TextTable::GetText(names::kHubSlotTimeCaption) +
                       framework::FormatIndexedSafe(names::kHubClockTextFormat, {std::to_string(mins), secText}));
    // Unsubscribes after the text was written, so the final zero is still shown.
    if (remaining < 1) framework::SecondTicker::Unsubscribe(framework::SecondTickCallback(this, &HubSlotPanel::Tick));
    // The ring shows the share of time left: 30 of 120 seconds gives 0.25. A total of 0 gives 0
    // instead of a division by zero.
    if (auto* ring = CountdownWidget::Instance()) ring->ResetFill(total != 0 ? float(remaining) / float(total) : 0.0f);
    if (!guide) return;
    // The guide mark goes when the distance to the map's point drops below 300 or the player's
    // animation is locked. This is tested once a tick, so a suspended card keeps its mark.
    bool near = false;
    if (scene::SkillCaster* route = scene::SkillCaster::Current())
        near = route->DistanceTo(kGuideX, kGuideY) < kGuideReach;
    scene::LocalPlayer* player = scene::LocalPlayer::Instance();
    if (near || (player && player->IsAnimationLocked())) {
        engine::Object::Destroy(guide.get());
        guide = {};
    }
}

// Stops the countdown where it is, since the remaining time falls only in Tick, and looks after
// the card's texture instead.
void HubSlotPanel::Suspend() {
    framework::SecondTicker::Unsubscribe(framework::SecondTickCallback(this, &HubSlotPanel::Tick));
    // One watch at a time: a second suspension restarts it rather than
    // adding another.
    CancelInvoke(names::kHubSlotWatchMethod);
    InvokeRepeating(names::kHubSlotWatchMethod, 1.0f, 0.5f);
}

// Goes on from the time left at suspension; with none left, nothing is subscribed.
void HubSlotPanel::Resume() {
    if (remaining >= 1) framework::SecondTicker::Subscribe(framework::SecondTickCallback(this, &HubSlotPanel::Tick));
}

// Has three outcomes: borrow the ring's atlas and stop watching, hide the card while neither
// texture is there, or show it at full size when its own texture is present.
void HubSlotPanel::WatchAtlas() {
    uikit::UISpriteAtlas* ring = RingAtlas();
    if (ring && frame && !HasTexture(frame)) {
        transform()->SetLocalScale(Vector3(1, 1, 1));
        frame->SetAtlas(ring);
        for (auto& s : slots) {
            if (!frame->GetAtlas()) break;
            if (!s) continue;
            s->SetAtlas(ring);
            s->SetColor(kGrey);
        }
        // Without a name this ends every pending invoke of the card, not only the watch.
        CancelInvoke();
        return;
    }
    if (!HasTexture(frame)) {
        // Also reached before the frame is built, since a missing frame counts as having no
        // texture. The watch goes on, so a later round can bring the card back.
        transform()->SetLocalScale(Vector3(0.01f, 0.01f, 0.01f));
        DestroyEffect();
    } else {
        transform()->SetLocalScale(Vector3(1, 1, 1));
    }
}

void HubSlotPanel::OnEffectLoaded(framework::LoadParam& loaded) {
    // The load can end after the card is gone, or when an effect is already showing; a second one
    // is not made.
    if (IsDestroyed() || effect || !loaded.bundle) return;
    engine::Handle<engine::GameObject> made = scene::InstantiateAsset(loaded.bundle, names::kHubSlotEffectAsset);
    if (!made) return;
    effect = made;
    // Parented first, so that the scale, position and angles set next are relative to the card.
    effect->transform()->SetParent(transform(), false);
    effect->transform()->SetLocalScale(Vector3(1, 1, 1));
    effect->transform()->SetLocalPosition(Vector3(180, -70, 0));
    effect->transform()->SetLocalEulerAngles(Vector3(0, 0, 0));
    // Only the first child's renderer gets the queue; an effect without a child, or whose first
    // child has no renderer, keeps its own.
    if (effect->transform()->childCount() > 0)
        if (auto renderer = effect->transform()->GetChild(0)->gameObject()->GetComponent<engine::Renderer>())
            if (auto material = renderer->material()) material->SetRenderQueue(kEffectQueue);
}

void HubSlotPanel::DestroyEffect() {
    if (!effect) return;
    engine::Object::Destroy(effect.get());
    // The empty handle is what allows SetSlots to load the effect again at the next opening of
    // slot 1.
    effect = {};
}

// Called by the timer that SetSlots starts; it does nothing when the hint is already gone.
void HubSlotPanel::DestroyHint() {
    if (!hint) return;
    engine::Object::Destroy(hint->gameObject());
    hint = {};
}

// Changes the colour only: open slots keep their icons and their colliders.
void HubSlotPanel::GreySlots() {
    for (auto& s : slots)
        if (s) s->SetColor(kGrey);
}

// Formats the count against the goal from the last Refresh: count 4 with goal 10 passes "4" and
// "10". Before the build the text waits in the pending field.
void HubSlotPanel::ShowProgress(const net::Msg0347& m) {
    const std::string text = FormatIndexedSafe(TextTable::GetText(names::kHubSlotProgressFormat),
                                               {std::to_string(m.count), std::to_string(goalCount)});
    if (progressLabel)
        progressLabel->SetText(text);
    else
        pendingProgressText = text;
    // The guide mark outlives this message only when the count equals the goal.
    if (m.count != goalCount && guide) {
        engine::Object::Destroy(guide.get());
        guide = {};
    }
}

void HubSlotPanel::Release() {
    if (Slot().get() == this) Slot() = {};
    // Without this the ticker would still hold a callback to a card that is going away.
    framework::SecondTicker::Unsubscribe(framework::SecondTickCallback(this, &HubSlotPanel::Tick));
    CancelInvoke();
    if (guide) engine::Object::Destroy(guide.get());
    guide = {};
    // The art is shared with the other hub cards: this card gives back its
    // own references only and leaves the texture to the loader (unloading
    // it here would blank the cards still showing; they repair themselves
    // from the countdown's atlas only while suspended).
    framework::ResourceLoader& loader = framework::ResourceLoader::Instance();
    if (!artPath.empty()) loader.ReleasePath(artPath, framework::LoadCallback(this, &HubSlotPanel::OnArtLoaded));
    if (!effectPath.empty())
        loader.ReleasePath(effectPath, framework::LoadCallback(this, &HubSlotPanel::OnEffectLoaded));
    // Empty paths keep a second Release from giving the same references back twice.
    artPath.clear();
    effectPath.clear();
}

}  // namespace features
