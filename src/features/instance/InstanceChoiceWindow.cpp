/*
 * Runs the timed choice: it builds the window, sends the picked option, shows the reply's pictures
 * and badges, and counts down to the close. OnBuilt registers the mediator and asks for the atlas,
 * and OnAtlasLoaded then creates the widgets. A reply travels from the mediator into ApplyState,
 * which keeps it, so one that comes before the widgets exist is applied again once they do.
 * StartCountdown drives Tick once a second. Close ends the window from Tick or from a reply marked
 * as ended, and sends a random pick when none was made.
 */
#include "features/instance/InstanceChoiceWindow.h"

#include <algorithm>
#include <charconv>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/OutsideNumbers.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/instance/InstancePanelKit.h"
#include "features/instance/InstanceWindow.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/messages/MessageCopy.h"
#include "features/notes/SharedNotes.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/HubReplyNotes.h"
#include "features/requesthub/HubSceneViews.h"
#include "features/requesthub/MapResultWindow.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/FeatureNotice.h"
#include "features/windows/TextPopup.h"
#include "features/windows/WindowWidgets.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0228.h"
#include "net/messages/Msg0229.h"
#include "net/messages/Msg0241.h"
#include "net/messages/Msg0551.h"
#include "net/messages/Msg0984.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/SceneEntity.h"
#include "scene/state/SceneMapRecord.h"
#include "scene/state/SceneState.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/globals/GameGlobals.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/skin/LiteralTable.h"
#include "ui/skin/SkinSprites.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/SpriteNumber.h"
#include "ui/widgets/TextureView.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"
#include "uikit/text/UITextLayout.h"

namespace features {

namespace {

// The current choice window, set by its constructor and again in Awake, and emptied by Close. It
// is held as a plain Object, hence the cast in Instance.
engine::Handle<engine::Object> gChoice;
}  // namespace

// ---------------------------------------------------------------- choice window

Feature52MediatorB::Feature52MediatorB(InstanceChoiceWindow* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Feature52MediatorB::ListNotificationInterests() {
    return {HubReplyNote::Msg0984Arrived.Name()};
}

// A notification without a body reaches ApplyState as null, which drops the kept reply and leaves
// the widgets as they are.
void Feature52MediatorB::HandleNotification(framework::INotification& notification) {
    if (!HubReplyNote::Msg0984Arrived.Matches(notification)) return;
    InstanceChoiceWindow* window = View();
    if (!window) return;
    const auto* m = framework::BodyOf(HubReplyNote::Msg0984Arrived, notification);
    window->ApplyState(m ? *m : nullptr);
}

// Null before the first window and again as soon as Close has run, even if the object itself still
// exists, so callers must check the result.
InstanceChoiceWindow* InstanceChoiceWindow::Instance() { return dynamic_cast<InstanceChoiceWindow*>(gChoice.get()); }

InstanceChoiceWindow::InstanceChoiceWindow() { gChoice = engine::Handle<engine::Object>(this); }

// The engine knows the component from its Awake on.
void InstanceChoiceWindow::Awake() { gChoice = engine::Handle<engine::Object>(this); }

InstanceChoiceWindow::~InstanceChoiceWindow() = default;

std::string InstanceChoiceWindow::AtlasPath() { return OwnArtPath(n::kInstanceChoiceBundle); }

void InstanceChoiceWindow::OnBuilt() {
    // The player gets no close button: the window goes away through the countdown or an ended
    // reply, and a pick alone leaves it open.
    if (closeButton) closeButton->gameObject()->SetActive(false);
    Init(394, 549);
    if (background) {
        background->SetAtlas(ui::UIAssets::GetAtlasC());
        background->SetSpriteName(n::kInstanceChoiceBackgroundSprite);
    }
    // The build hook's own place; the base's start then centres the window,
    // its frame and background on the screen, as for every window of a size
    // of its own, so that all of its 549 units stand on the 640-unit screen.
    transform()->SetLocalPosition(Vector3(-258, 215, 0));
    // The mediator is registered before the atlas is asked for, so a reply that arrives during the
    // load is not lost: ApplyState keeps it and fills in no widget yet.
    mediator = std::make_shared<Feature52MediatorB>(this);
    AppFacade::Instance().RegisterMediator(mediator);
    framework::ResourceLoader::Instance().LoadAtlas(
        AtlasPath(), framework::LoadCallback(this, &InstanceChoiceWindow::OnAtlasLoaded), {}, {}, {}, 2);
}

// Creates all the widgets that need the atlas. The picture handle doubles as the mark that this
// has been done, so it must be set on every path that builds.
void InstanceChoiceWindow::OnAtlasLoaded(framework::LoadParam& loaded) {
    // One load, one build.
    if (picture || IsDestroyed()) return;
    atlas = AtlasOf(loaded, "InstanceChoiceWindow");
    // The panels, bars and texts stand on the window itself; the options and
    // the slots on the content root, below the window's header.
    engine::GameObject* win = gameObject();
    engine::GameObject* go = contentRoot.get();
    SizedSprite(win, n::kInstanceMenuSprite, 197, -217, 374, 346, 1);
    picture = UIFactory::CreateButton(win, n::kInstanceChoicePictureSprite, 199, -219, nullptr, atlas.get());
    picture->SetDimensions(298, 296);
    picture->SetDepth(2);
    SizedSprite(win, n::kInstanceMenuSprite, 197, -465, 378, 138, 1);
    // The two title bars lie under the three text bars.
    const float bars[5][5] = {{198, -24, 328, 33, 1},
                              {198, -421, 328, 33, 1},
                              {199, -161, 188, 26, 3},
                              {206, -234, 188, 26, 3},
                              {206, -283, 188, 26, 3}};
    std::array<engine::GameObject*, 5> bar{};
    // The columns are x, y, width, height and depth. The game objects are kept because five of the
    // texts below take a bar as their parent.
    for (size_t k = 0; k < bar.size(); ++k) {
        const auto& b = bars[k];
        bar[k] = SizedSprite(win, n::kInstanceStripSprite, b[0], b[1], int(b[2]), int(b[3]), int(b[4]))->gameObject();
    }
    // The titles and three texts stand on their bars, the others on the window.
    struct TextPlace {
        engine::GameObject* parent;
        float x, y;
        int32_t depth;
    };
    // The position in this list is also the number added to the text key, so reordering it would
    // change which text stands where. Places on a bar are relative to that bar, which is why they
    // are at or near 0, 0.
    const TextPlace textAt[10] = {{bar[0], 0, -2, 2},  {bar[1], 0, -2, 2}, {win, 197, -135, 4}, {bar[2], 0, 0, 4},
                                  {win, 94, -197, 4},  {bar[3], 0, 0, 4},  {win, 207, -258, 4}, {bar[4], 0, 0, 4},
                                  {win, 207, -306, 4}, {win, 288, -375, 4}};
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i] = Label(textAt[i].parent, Text(std::string(n::kInstanceTextChoice) + std::to_string(i)), textAt[i].x,
                         textAt[i].y, textAt[i].depth,
                         i == 4   ? Pivot::Left
                         : i == 9 ? Pivot::Right
                                  : Pivot::Center,
                         i < 2 ? 23 : 20);
    texts[4]->SetDimensions(211, 46);
    texts[4]->SetOverflowMethod(uikit::UILabel::Overflow::ClampContent);
    // The box reaches from the left rune to the right one: its lines stand
    // in its middle, clear of both.
    texts[4]->SetAlignment(uikit::UITextAlignment::Center);
    // Starts five units to the right of text 9: that text ends at 288 with its right pivot, this
    // one begins at 293 with a left pivot, and both stand at -375. They read as one line however
    // long the number is.
    countdownLabel = Label(win, "", 293, -375, 4, Pivot::Left);
    // The order is the meaning of a pick: the entry at index 0 shows option sprite 1 and is sent
    // as 1. Moving an entry moves the button, while swapping two also swaps what the player picks
    // there.
    const float optionAt[5][2] = {{199, -35}, {306, -262}, {339, -128}, {92, -262}, {60, -128}};
    for (size_t i = 0; i < options.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        options[i] = UIFactory::CreateButton(
            go, n::kInstanceChoiceOptionPrefix + number, optionAt[i][0], optionAt[i][1],
            uikit::UIObjectEventHandler::Callback(this, &InstanceChoiceWindow::OnOptionClicked), atlas.get());
        options[i]->SetDimensions(68, 68);
        options[i]->gameObject()->SetName("ChoiceOption" + number);
        options[i]->SetDepth(5);
    }
    const float slotAt[3][2] = {{66, -432}, {195, -432}, {334, -431}};
    for (size_t k = 0; k < slots.size(); ++k) {
        slots[k] = SizedSprite(go, n::kInstanceSlotSprite, slotAt[k][0], slotAt[k][1], 78, 78, 3);
        // The badge starts with number 0 and hidden. It and the slot's label stay out of sight
        // until ApplyState has a badge value for the slot.
        badges[k] = UIFactory::CreateButton(slots[k]->gameObject(), std::string(n::kInstanceChoiceBadgePrefix) + "0",
                                            26, -25, nullptr, atlas.get());
        badges[k]->SetDimensions(40, 40);
        badges[k]->SetDepth(4);
        badges[k]->gameObject()->SetActive(false);
        slotLabels[k] = Label(slots[k]->gameObject(), Text(n::kInstanceTextChoiceSlot), 0, 0, 4);
        slotLabels[k]->gameObject()->SetActive(false);
    }
    // The seconds may already come from an early reply rather than the default of 15. ApplyState
    // must be last: a kept reply marked as ended closes the window, and that Close cancels the
    // tick begun here.
    StartCountdown(secondsLeft);
    ApplyState(state);
}

void InstanceChoiceWindow::OnDestroy() {
    // The path and the callback are the pair that OnBuilt loaded with, so the two places must
    // change together. The art is released before the base tears the window down.
    ReleaseOwnArt(this, AtlasPath(), atlas, &InstanceChoiceWindow::OnAtlasLoaded, false);
    WindowBase::OnDestroy();
}

void InstanceChoiceWindow::StopInvokes() { CancelInvoke(); }

// All five options share this callback, so the index is found by comparing game objects. A button
// that is none of them picks nothing.
void InstanceChoiceWindow::OnOptionClicked(engine::GameObject* button) {
    for (size_t i = 0; i < options.size(); ++i)
        if (options[i] && options[i]->gameObject() == button) Pick(int32_t(i));
}

// Takes a zero-based index and sends it one-based, so index 2 goes out as 3. Anything outside 0 to
// 4 is dropped without clearing pickPending, and Close would then still choose.
void InstanceChoiceWindow::Pick(int32_t index) {
    if (index < 0 || index > 4) return;
    framework::Send(AppFacade::Instance(), HubNote::Msg0998, index + 1);
    // Tells Close that a choice has gone out, so it adds no random one.
    pickPending = false;
}

// Can run before the widgets exist: each handle is tested, and the values are kept in the members
// either way. The new seconds are not written to the label here; with 9 in the reply, the next
// tick shows 8.
void InstanceChoiceWindow::ApplyState(std::shared_ptr<const net::Msg0984> m) {
    state = m;
    if (!m) return;
    secondsLeft = m->secondsLeft;
    // The badge list decides how many slots change, up to three: five badges fill three slots, and
    // a single one leaves the second and third as they were.
    const size_t shown = std::min(m->badges.size(), slots.size());
    for (size_t i = 0; i < shown; ++i) {
        // A picture list shorter than the slots leaves that slot's picture.
        if (i < m->pictures.size()) {
            // Pictures are numbered from 1 in the reply and from 0 in the sprite names, so 4 shows
            // sprite 3. The subtraction is done in 64 bits so that it cannot wrap before
            // CheckedInt sees the value.
            slotPictures[i] = engine::CheckedInt<int32_t>(int64_t(m->pictures[i]) - 1, "Msg0984", "pictures");
            if (slots[i]) {
                slots[i]->SetAtlas(ui::UIAssets::GetAtlasC());
                slots[i]->SetSpriteName(n::kInstanceChoiceSlotPrefix + std::to_string(slotPictures[i]) +
                                        n::kInstanceChoiceSlotSuffix);
            }
        }
        slotBadges[i] = m->badges[i];
        if (badges[i]) {
            badges[i]->SetSpriteName(n::kInstanceChoiceBadgePrefix + std::to_string(m->badges[i]));
            badges[i]->gameObject()->SetActive(true);
        }
        // A badge value of 0 shows the slot's label along with the badge; any other value hides
        // the label.
        if (slotLabels[i]) slotLabels[i]->gameObject()->SetActive(m->badges[i] == 0);
    }
    // Last, because Close takes the mediator and the shared handle away. If no option was picked
    // yet, Close also sends the random one.
    if (m->ended == 1) Close();
}

// A value below 1 is stored but starts no tick and leaves the label alone.
void InstanceChoiceWindow::StartCountdown(int32_t seconds) {
    secondsLeft = seconds;
    if (seconds < 1) return;
    if (countdownLabel) countdownLabel->SetText(Text(n::kInstanceTextChoicePrefix) + std::to_string(seconds));
    // A running tick is left in step and only gets the new number. Restarting it with each call
    // would push the next second back every time.
    if (!IsInvoking(n::kInstanceChoiceTickMethod)) {
        CancelInvoke();
        InvokeRepeating(n::kInstanceChoiceTickMethod, 1, 1);
    }
}

// From 15, the first tick shows 14 and the fifteenth shows 0. The window closes on the sixteenth,
// so the 0 stays visible for a second.
void InstanceChoiceWindow::Tick() {
    if (closed) return;
    if (secondsLeft > 0) {
        --secondsLeft;
    } else {
        CancelInvoke();
        Close();
        return;
    }
    if (countdownLabel) countdownLabel->SetText(Text(n::kInstanceTextChoicePrefix) + std::to_string(secondsLeft));
}

void InstanceChoiceWindow::Close() {
    if (closed) return;
    // Set before anything else is called, so a Close reached again from the steps below returns at
    // once and no second pick is sent.
    closed = true;
    CancelInvoke();
    // An unpicked choice gets a random pick of the first four options.
    if (pickPending) {
        // The upper bound is exclusive, so this gives 1 to 4. The number is already one-based, as
        // Pick sends it, and needs no further step.
        const int32_t pick = engine::Random::Range(1, 5);
        framework::Send(AppFacade::Instance(), HubNote::Msg0998, pick);
        pickPending = false;
    }
    WindowBase::Close();
    AppFacade::Instance().RemoveMediator(Feature52MediatorB::NAME);
    mediator.reset();
    // From here Instance returns null, so other code no longer reaches the closed window.
    gChoice = {};
}

}  // namespace features
