/*
 * Runs a swipe contest in a single window: it lists the entries, counts down, tracks the pointer
 * over a rectangle and reports how many swipes were made. Outside calls such as StartCountdown,
 * StartSwiping, ShowScores and ShowResult find the window through one shared handle, which Open
 * fills and Close empties. While the area is pressed, a tick on the main channel samples the
 * pointer; touching two opposite edges makes one swipe, which raises the count and plays a model.
 * Counts leave as notifications, while the scores shown come in through ShowScores and decide the
 * result images. Listeners hold the window itself, so Close takes them off before it destroys any
 * parts.
 */
#include "features/module65/Module65Swipe.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/input/Input.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/module65/Module65Names.h"
#include "features/names/FeatureNames.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "scene/entity/SceneEntity.h"
#include "scene/util/GameObjectUtil.h"
#include "ui/UIFactory.h"
#include "ui/notice/NoticeManager.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"
#include "uikit/text/UITextLayout.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::AppFacade;
using framework::TextTable;
using ui::UIFactory;

// The effect distance the game's outlined labels share.
const engine::Vector2 kLabelEffectDistance(1, 1);

// The handle to the one window. Open creates a window only when this is empty, and Close empties
// it only if it still holds the window being closed.
engine::Handle<Module65SwipeWindow>& Slot() {
    static engine::Handle<Module65SwipeWindow> slot;
    return slot;
}

// Carries the swipe tick and the delayed close. The countdown runs on SwipeTimer instead, so each
// listener must be removed from the channel it was added to.
std::shared_ptr<framework::EventChannel> MainChannel() {
    return framework::EventChannels::Get(framework::kMainChannelName);
}
std::shared_ptr<framework::TimerChannel> SwipeTimer() {
    return framework::EventChannels::GetTimer(n::kDefaultChannelName);
}

std::string SpritePath(const char* name) {
    return framework::AssetPaths::BundlePathMapped(n::kModule65SwipeFolder, name, n::kModule65SwipeFolder);
}

std::string SwipeText(int32_t id) { return TextTable::GetTextById(id); }

// False while there is no local player or the player has no ExtraText, so no entry is marked as
// the player's own then.
bool IsOwnName(const std::string& name) {
    auto& own = framework::DataManager::Instance().LocalPlayer;
    return own && own->ExtraText && *own->ExtraText == name;
}

}  // namespace

// ================================================================ slot cell

void Module65SwipeSlotCell::Build() {
    // The frame and labels are made only if their handles are empty, so a second Build reuses
    // them. The empty callback makes a click on a slot do nothing.
    clickHandler = uikit::UIObjectEventHandler::Callback([](engine::GameObject*) {});
    engine::GameObject* go = gameObject();
    if (!frame) {
        frame = UIFactory::CreateSprite(go, "", 100, 22, 0, 198, 80);
        frame->SetDepth(1);
    }
    auto label = [&](const char* name, float x, float y) {
        auto l = UIFactory::CreateLabel(go, "", int(x), int(y), 100, 30, 20);
        l->gameObject()->SetName(name);
        l->transform()->SetLocalPosition(Vector3(x, y, 0));
        l->SetDepth(2);
        return l;
    };
    // These places are only starting values: SetLook, at the end of Build, moves both labels to x
    // 85 or 30.
    if (!nameLabel) nameLabel = label("Name", 11, 45);
    if (!scoreLabel) scoreLabel = label("Score", 42, 21);
    ListCell::Build();
    // The stored entry and look are applied again here, because SetEntry and SetLook may have been
    // called before the labels and the frame existed.
    SetEntry(data);
    SetLook(isLeft, style);
}

// A value that holds no Module69Entry is ignored and the slot keeps what it showed. The value is
// stored even without labels, so that Build can write it later.
void Module65SwipeSlotCell::SetEntry(const engine::Value& value) {
    const auto* e = value.TryAs<Module69Entry>();
    if (!e) return;
    data = value;
    // A name is free text, so its symbols are escaped; otherwise the label could read them as
    // markup.
    if (nameLabel) nameLabel->SetText(uikit::UITextLayout::EscapeSymbols(e->Name));
    if (scoreLabel) scoreLabel->SetText(std::to_string(e->Score) + SwipeText(100660));
    // White is set explicitly for the other names because slots are reused: one that showed the
    // player's own entry would otherwise stay green for the next.
    const engine::Color c = IsOwnName(e->Name) ? engine::Color(0, 1, 0, 1) : engine::Color(1, 1, 1, 1);
    if (nameLabel) nameLabel->SetColor(c);
    if (scoreLabel) scoreLabel->SetColor(c);
}

// The side and style are remembered before the frame is tested, so a call made ahead of Build
// still takes effect there. A style other than 1 or 2 leaves the sprite name empty.
void Module65SwipeSlotCell::SetLook(bool left, int32_t lookStyle) {
    isLeft = left;
    style = lookStyle;
    if (!frame) return;
    const char* sprite = "";
    if (lookStyle == 1) sprite = left ? n::kModule65SwipeLeftSprite1 : n::kModule65SwipeRightSprite1;
    if (lookStyle == 2) sprite = left ? n::kModule65SwipeLeftSprite2 : n::kModule65SwipeRightSprite2;
    // The first character tells whether a sprite was chosen; with none, the name is cleared rather
    // than built from the folder alone.
    frame->SetSpriteName(*sprite ? SpritePath(sprite) : "");
    const float x = left ? 85 : 30;
    if (nameLabel) nameLabel->transform()->SetLocalPosition(Vector3(x, 30, 0));
    if (scoreLabel) scoreLabel->transform()->SetLocalPosition(Vector3(x, 10, 0));
}

// Emptying the handle after the destroy lets a later Build make a new frame. The labels are left
// to the slot's own object.
void Module65SwipeSlotCell::Release() {
    if (frame) engine::Object::Destroy(frame->gameObject());
    frame = {};
}

// ================================================================ window and phases

Module65SwipeWindow* Module65SwipeWindow::Instance() { return Slot().get(); }

// An existing window is shown again rather than made twice. The handle and IsOpen are set before
// Show, so code that Show runs can already find the window; Close does nothing unless IsOpen is
// set.
void Module65SwipeWindow::Open() {
    if (!Slot()) {
        auto go = engine::GameObject::Create(n::kModule65SwipeWindowName);
        go->transform()->SetLocalPosition(Vector3(0, 0, -100));
        Slot() = go->AddComponent<Module65SwipeWindow>();
    }
    Module65SwipeWindow* w = Slot().get();
    w->gameObject()->SetActive(true);
    IsOpen = true;
    w->Show();
    if (ui::ConfirmDialog::isShowing)
        if (ui::ConfirmDialog* dialog = ui::ConfirmDialog::Instance()) dialog->Close();
}

void Module65SwipeWindow::Layout() {
    WindowBase::Layout();
    // The frame stands beside the window in its holder: its offset counts
    // from the window's place there.
    if (frameObject) {
        // With the window at (100, 50) the frame goes to (107, 38). Its z is read back and kept,
        // so only the place in the plane changes.
        const Vector3 at = transform()->localPosition();
        const float z = frameObject->transform()->localPosition().z;
        frameObject->transform()->SetLocalPosition(Vector3(at.x + 7, at.y - 12, z));
    }
    if (contentRoot) contentRoot->transform()->SetLocalPosition(Vector3(7, -60, 0));
}

void Module65SwipeWindow::OnBuilt() {
    // The holder's z offset in front of the other windows.
    zOffset = -100;
    BuildParts();
}

void Module65SwipeWindow::BuildParts() {
    Init(974, 535);
    // Both parents fall back to the window's own object when the base class made no content root
    // or frame.
    engine::GameObject* root = contentRoot ? contentRoot.get() : gameObject();
    engine::GameObject* frameParent = frameObject ? frameObject.get() : gameObject();
    auto sprite = [&](engine::GameObject* parent, const char* name, int w, int h, float x, float y) {
        // The helper takes the size before the place, while CreateSprite takes the place first:
        // 115, 22, 403, -96 means a sprite of 115 by 22 at (403, -96).
        return UIFactory::CreateSprite(parent, SpritePath(name), x, y, 0, w, h);
    };
    versusSprite = sprite(root, n::kModule65SwipeVersusSprite, 115, 22, 403, -96);
    versusSprite->SetDepth(1);
    modelArea = sprite(frameParent, n::kModule65SwipeAreaSprite, 760, 440, 405, -279);
    resultImageA = sprite(frameParent, n::kModule65SwipeResultSpriteA, 258, 128, 152, -317);
    // Both result images are built hidden. ShowResult turns them on and chooses which of the two
    // sides, x 152 or 682, each one takes.
    resultImageA->SetDepth(3);
    resultImageA->gameObject()->SetActive(false);
    resultImageB = sprite(frameParent, n::kModule65SwipeResultSpriteB, 268, 120, 682, -317);
    resultImageB->SetDepth(3);
    resultImageB->gameObject()->SetActive(false);
    // Slots are found by index, so the list must start empty: slot i shows entry i.
    slots.clear();
    auto label = [&](const std::string& text, const char* name, float x, float y) {
        auto l = UIFactory::CreateLabel(root, text, int(x), int(y), 100, 30, 20);
        l->SetDepth(uikit::UITools::NextWidgetDepth(root));
        l->gameObject()->SetName(name);
        l->transform()->SetLocalPosition(Vector3(x, y, 0));
        return l;
    };
    timeLabel = label(n::kModule65SwipeStartText, "Time", 381, -67);
    leftScoreLabel = label(n::kModule65SwipeStartText, "LeftScore", 235, -79);
    leftScoreLabel->SetEffectStyle(2);
    leftScoreLabel->SetEffectColor(engine::Color::white);
    leftScoreLabel->SetEffectDistance(kLabelEffectDistance);
    leftScoreLabel->SetColor(0.10980392f, 0.52156866f, 0.7058824f, 1);
    leftScoreLabel->MakePixelPerfect();
    leftScoreLabel->SetFontSize(28);
    rightScoreLabel = label(n::kModule65SwipeStartText, "RightScore", 670, -79);
    rightScoreLabel->SetEffectStyle(2);
    rightScoreLabel->SetEffectColor(engine::Color::white);
    rightScoreLabel->SetEffectDistance(kLabelEffectDistance);
    rightScoreLabel->SetColor(0.9764706f, 0.3372549f, 0.2f, 1);
    rightScoreLabel->MakePixelPerfect();
    rightScoreLabel->SetPivot(5);
    // The place is set again after the pivot, so that the new pivot point stands at (670, -79).
    // The title and hint below follow the same order.
    rightScoreLabel->transform()->SetLocalPosition(Vector3(670, -79, 0));
    rightScoreLabel->SetFontSize(28);
    // AreaOf measures the swipe rectangle around this point, not around the sprite's centre.
    modelAnchor = UIFactory::AddChildAt(modelArea->gameObject(), 420, -255, 0);
    modelAnchor->SetName("ModelAnchor");
    areaCollider = modelArea->gameObject()->AddComponent<engine::SphereCollider>();
    areaCollider->SetTrigger(true);
    areaCollider->SetCenter(Vector3(0, 0, 0));
    areaCollider->SetRadius(330);
    // The collider stays off until StartSwiping, so the area takes no presses through it before
    // the contest begins.
    areaCollider->SetEnabled(false);
    // The first three places form the left column and the last three the right. ShowEntries relies
    // on this order when it treats indexes below 3 as left.
    const float positions[kSlots][2] = {{33, -182}, {33, -294}, {33, -413}, {578, -182}, {578, -294}, {578, -413}};
    for (int32_t i = 0; i < kSlots; ++i) {
        auto go = UIFactory::AddChildAt(root, positions[i][0], positions[i][1], 0);
        go->SetName(n::kModule65SwipeSlotPrefix + std::to_string(i));
        slots.push_back(go->AddComponent<Module65SwipeSlotCell>());
    }
    titleLabel = label(TextTable::GetText(n::kModule65TextSwipeTitle), "Title", 407, -210);
    titleLabel->SetPivot(4);
    titleLabel->transform()->SetLocalPosition(Vector3(407, -210, 0));
    titleLabel->SetWidth(180);
    titleLabel->SetColor(0.43137255f, 1, 0.36862746f, 1);
    hintLabel = label(TextTable::GetText(n::kModule65TextSwipeHint), "Hint", 405, -335);
    hintLabel->SetPivot(4);
    hintLabel->transform()->SetLocalPosition(Vector3(405, -335, 0));
    hintLabel->SetAlignment(2);
    hintLabel->SetOverflowMethod(1);
    hintLabel->SetDimensions(230, 50);
    timeLabel->SetFontSize(22);
    quitButton = UIFactory::CreateWidget(root, TextTable::GetText(n::kModule65TextSwipeQuit), 410, -274, 125, 60, 24);
    quitButton->SetSize(100, 40);
    quitButton->gameObject()->SetName("Quit");
    quitButton->transform()->SetLocalPosition(Vector3(410, -274, 0));
    quitButton->SetDepth(uikit::UITools::NextWidgetDepth(root));
    quitButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module65SwipeWindow::OnQuitClicked);
    quitButton->SetEnabled(true);
    quitButton->SetLabelEffect(2, 0.3764706f, 0.14117648f, 0, 1);
    ShowEntries(entries);
}

void Module65SwipeWindow::ShowEntries(const std::vector<Module69Entry>& list) {
    Module65SwipeWindow* w = Instance();
    if (!w) return;
    // BuildParts passes in the window's own list; assigning a vector to itself leaves it
    // unchanged, so the reads of list below still hold.
    w->entries = list;
    // Slots past the end of a short list stay empty (hidden).
    for (size_t i = 0; i < w->slots.size(); ++i) {
        Module65SwipeSlotCell* slot = w->slots[i].get();
        if (!slot) continue;
        // An entry without a name hides its slot too, and the later ones don't move up. Four named
        // entries fill slots 0 to 2 on the left and 3 on the right, and hide 4 and 5.
        if (i >= list.size() || list[i].Name.empty()) {
            slot->gameObject()->SetActive(false);
            continue;
        }
        slot->gameObject()->SetActive(true);
        slot->SetData(engine::Value(list[i]));
        slot->SetEntry(engine::Value(list[i]));
        slot->SetLook(i < 3, list[i].ExtraValue);
    }
}

void Module65SwipeWindow::StartCountdown(int32_t seconds) {
    Module65SwipeWindow* w = Instance();
    if (seconds < 1 || !w) return;
    // The new banner already shows the full number, so the first tick must show one less. From 3,
    // the banner starts at 3, the first tick writes 2, and the second writes 1 and hides the
    // banner at once.
    w->countdownValue = seconds - 1;
    if (!w->countdownHolder) {
        // The banner: a screen-wide outlined label over its background.
        w->countdownHolder = UIFactory::AddChildAt(w->gameObject(), 410, -453, 0);
        w->countdownLabel = ui::NoticeManager::BuildNotice(
            w->countdownHolder.get(), framework::FormatIndexedSafe(SwipeText(104844), {std::to_string(seconds)}), true);
    } else {
        // Shown again, it keeps its text until the next tick.
        w->countdownHolder->SetActive(true);
    }
    // One Add has to give repeated ticks: the listener stays until CountdownTick removes it at the
    // end or Close does so earlier.
    SwipeTimer()->Add(1, 0, framework::ChannelListener(w, &Module65SwipeWindow::CountdownTick));
}

void Module65SwipeWindow::CountdownTick() {
    const int32_t shown = countdownValue;
    if (countdownLabel)
        countdownLabel->SetText(framework::FormatIndexedSafe(SwipeText(104844), {std::to_string(shown)}));
    --countdownValue;
    // The test uses the number just written, not the lowered one. A count started from 1 arrives
    // here with 0 and ends on its first tick.
    if (shown < 2) {
        if (countdownHolder) countdownHolder->SetActive(false);
        SwipeTimer()->Remove(framework::ChannelListener(this, &Module65SwipeWindow::CountdownTick));
    }
}

// When the time is up the swipe tick stops, yet the last scores are still stored and written.
// ShowResult compares these stored scores, so the final call here must come before it.
void Module65SwipeWindow::ShowScores(int32_t secondsLeft, int32_t left, int32_t right) {
    Module65SwipeWindow* w = Instance();
    if (secondsLeft < 1 && w) w->RemoveSwipeTick();
    if (!w) return;
    w->leftScore = left;
    w->rightScore = right;
    if (w->leftScoreLabel) w->leftScoreLabel->SetText(std::to_string(left));
    if (w->rightScoreLabel) w->rightScoreLabel->SetText(std::to_string(right));
    if (w->timeLabel) w->timeLabel->SetText(framework::DateTimeText::Instance().FormatMinSec(secondsLeft));
}

void Module65SwipeWindow::ShowResult() {
    Module65SwipeWindow* w = Instance();
    // With no window, CloseLater only drops a waiting close listener and finds nothing to close.
    if (!w) return CloseLater();
    // The comparison is strict, so equal scores place the images as a win for the right does: A at
    // 682 and B at 152.
    const bool leftWins = w->leftScore > w->rightScore;
    if (w->resultImageA) {
        w->resultImageA->gameObject()->SetActive(true);
        w->resultImageA->transform()->SetLocalPosition(Vector3(leftWins ? 152.0f : 682.0f, -317, 0));
    }
    if (w->resultImageB) {
        w->resultImageB->gameObject()->SetActive(true);
        w->resultImageB->transform()->SetLocalPosition(Vector3(leftWins ? 682.0f : 152.0f, -317, 0));
    }
    // The collider and the tick both go off, so neither a new press nor a held pointer adds swipes
    // once the result shows.
    if (w->areaCollider) w->areaCollider->SetEnabled(false);
    w->RemoveSwipeTick();
    ui::NoticeManager::Instance().Show(TextTable::GetText(n::kModule65TextSwipeNotice));
    if (w->timeLabel) w->timeLabel->SetText(n::kModule65SwipeEndText);
    // From here on OnCloseClicked closes the window directly instead of sending the quit request.
    w->resultShown = true;
    MainChannel()->AddListener(kCloseFrames, 1, framework::ChannelListener(&Module65SwipeWindow::CloseLater));
}

// It is registered without an object and looks the window up when it runs, so a window closed by
// hand in the meantime isn't reached through an old pointer.
void Module65SwipeWindow::CloseLater() {
    MainChannel()->RemoveListener(framework::ChannelListener(&Module65SwipeWindow::CloseLater));
    if (Module65SwipeWindow* w = Instance()) w->Close();
}

void Module65SwipeWindow::OnQuitClicked(engine::GameObject*) {
    AppFacade::Instance().SendNotification(Module65Notes::RequestCommand10400304);
}

// Before the result, the close button sends the same request as the quit button and leaves the
// window open.
void Module65SwipeWindow::OnCloseClicked(engine::GameObject*) {
    if (resultShown)
        Close();
    else
        AppFacade::Instance().SendNotification(Module65Notes::RequestCommand10400304);
}

// Clearing tracking as well makes Sample ignore the pointer until the next press, even if it is
// called without the tick.
void Module65SwipeWindow::RemoveSwipeTick() {
    MainChannel()->RemoveListener(framework::ChannelListener(this, &Module65SwipeWindow::SwipeTick));
    tracking = false;
}

// The IsOpen test makes a second call do nothing. The tick and countdown listeners go first, since
// both use parts destroyed further down.
void Module65SwipeWindow::Close() {
    if (!IsOpen) return;
    IsOpen = false;
    RemoveSwipeTick();
    SwipeTimer()->Remove(framework::ChannelListener(this, &Module65SwipeWindow::CountdownTick));
    resultShown = false;
    for (auto* l : {leftScoreLabel.get(), timeLabel.get(), rightScoreLabel.get()})
        if (l) l->SetText("");
    if (model) engine::Object::Destroy(model.get());
    model = {};
    modelAnimator = {};
    for (auto* s : {&versusSprite, &modelArea, &resultImageA, &resultImageB}) {
        if (*s) engine::Object::Destroy((*s)->gameObject());
        *s = {};
    }
    for (auto& slot : slots)
        if (slot) slot->Release();
    slots.clear();
    // The handle is cleared only if it still refers to this window, so another window held there
    // keeps its place.
    if (Slot().get() == this) Slot() = {};
    // The folder's bundle is released only after the sprites and slot frames drawn from it were
    // destroyed.
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule65SwipeFolder, n::kModule65SwipeFolder));
    WindowBase::Close();
}

// ================================================================ swipe tracking

Module65SwipeArea Module65SwipeWindow::AreaOf(engine::GameObject* anchor, int32_t width, int32_t height) {
    // Without an anchor the area keeps its default values.
    Module65SwipeArea a;
    if (!anchor) return a;
    engine::Transform* t = anchor->transform();
    // The corners are taken in the anchor's own space, so its scale counts: 400 by 200 gives
    // (-200, -100) and (200, 100). The camera then turns them into screen points, the space in
    // which the pointer is read; if no camera is found, they stay in world space.
    Vector3 low = t->TransformPoint(Vector3(-width / 2.0f, -height / 2.0f, 0));
    Vector3 high = t->TransformPoint(Vector3(width / 2.0f, height / 2.0f, 0));
    if (engine::Camera* camera = uikit::UITools::FindCameraForLayer(anchor->layer())) {
        low = camera->WorldToScreenPoint(low);
        high = camera->WorldToScreenPoint(high);
    }
    // Sorting the corners keeps Left below Right and Bottom below Top even if a turned or mirrored
    // transform swaps them.
    a.Left = std::min(low.x, high.x);
    a.Right = std::max(low.x, high.x);
    a.Bottom = std::min(low.y, high.y);
    a.Top = std::max(low.y, high.y);
    return a;
}

void Module65SwipeWindow::StartSwiping() {
    Module65SwipeWindow* w = Instance();
    if (!w) return;
    ui::NoticeManager::Instance().Show(TextTable::GetText(n::kModule65TextSwipeNotice));
    if (w->areaCollider) w->areaCollider->SetEnabled(true);
    for (engine::Component* c :
         {static_cast<engine::Component*>(w->hintLabel.get()), static_cast<engine::Component*>(w->titleLabel.get()),
          static_cast<engine::Component*>(w->quitButton.get())})
        if (c) c->gameObject()->SetActive(false);
    // The counts start from zero for each contest, as ResetSwipe clears only the swipe in
    // progress.
    w->tickCount = 0;
    w->swipeCount = 0;
    w->ResetSwipe();
    // The tick goes on until RemoveSwipeTick, but does nothing until a press sets tracking.
    MainChannel()->AddListener(1, 0, framework::ChannelListener(w, &Module65SwipeWindow::SwipeTick));
    if (w->modelArea) {
        uikit::UIEventRelay* relay = uikit::UIEventRelay::Get(w->modelArea->gameObject());
        relay->onPress = uikit::UIBoolEventHandler::Callback(w, &Module65SwipeWindow::OnAreaPress);
        relay->onClick = uikit::UIObjectEventHandler::Callback(w, &Module65SwipeWindow::OnAreaClick);
    }
}

void Module65SwipeWindow::OnAreaPress(engine::GameObject*, bool pressed) {
    tracking = pressed;
    // The rectangle is measured anew on each press, so it follows a window or screen that changed
    // since the last one.
    area = AreaOf(modelAnchor.get(), areaWidth, areaHeight);
    if (pressed) return;
    // Letting go drops a half-made swipe: its edges don't carry over to the next press. Then the
    // count so far is sent.
    ResetSwipe();
    ReportCount();
}

// A click comes with the release: tracking stays off until the next press.
void Module65SwipeWindow::OnAreaClick(engine::GameObject*) {}

// The running total is sent, not the swipes since the last report: after 5, three more swipes send
// 8. Zero is not sent.
void Module65SwipeWindow::ReportCount() {
    if (swipeCount != 0)
        AppFacade::Instance().SendNotification(Module65Notes::RequestMsg0205, engine::Value(swipeCount));
}

void Module65SwipeWindow::SwipeTick() {
    if (!tracking || busy) return;
    // The button let go without a release reaching the area also ends the swipe.
    if (!engine::Input::GetMouseButton(0) && engine::Input::touchCount() == 0) {
        // The release handler doesn't use its object argument, so null serves here. It clears
        // tracking, so this runs once for each lost release.
        OnAreaPress(nullptr, false);
        return;
    }
    const Vector3 p = engine::Input::mousePosition();
    Sample(engine::Vector2(p.x, p.y));
}

void Module65SwipeWindow::Sample(const engine::Vector2& pointer) {
    if (!tracking || busy) return;
    // Only the number of samples matters later: CheckSwipe wants at least three before it counts a
    // swipe.
    samples.push_back(pointer.x);
    // An edge once reached stays reached until ResetSwipe, in either order and by any path. With
    // Left 100 and Right 500, the x values 90, 300, 510 complete a swipe on the third sample.
    if (!reachedLeft && pointer.x <= area.Left) reachedLeft = true;
    if (!reachedRight && pointer.x >= area.Right) reachedRight = true;
    if (!reachedTop && pointer.y >= area.Top) reachedTop = true;
    if (!reachedBottom && pointer.y <= area.Bottom) reachedBottom = true;
    CheckSwipe();
    ++tickCount;
    // The ticks counted are samples taken while pressed, and they run on across presses. Long
    // holds thus report at intervals, not only on release.
    if (tickCount % kReportTicks == 0 && swipeCount >= 1) ReportCount();
}

void Module65SwipeWindow::CheckSwipe() {
    auto complete = [&](bool horizontal) {
        busy = true;
        // With too few samples the reached edges are kept. A jump from 90 to 510 in two samples
        // isn't counted yet, but the next sample, wherever it falls, completes it.
        if (samples.size() < 3) {
            busy = false;
            return;
        }
        // The reset comes first, so the next swipe needs both edges again. A pointer still beyond
        // the right edge marks that edge on the next sample, so swinging back to the left counts
        // as another swipe.
        ResetSwipe();
        ++swipeCount;
        PlayModel(true, horizontal);
        busy = false;
    };
    // The horizontal pair is tested first and the reset clears all four edges, so a sample that
    // completes both pairs counts as one horizontal swipe.
    if (reachedLeft && reachedRight && !busy)
        complete(true);
    else if (reachedTop && reachedBottom && !busy)
        complete(false);
}

void Module65SwipeWindow::ResetSwipe() {
    reachedLeft = reachedRight = reachedTop = reachedBottom = false;
    busy = false;
    samples.clear();
}

// The model is loaded on the first swipe, and modelLoading keeps swipes made meanwhile from asking
// again. Those swipes are still counted, since CheckSwipe raises the count before calling this.
void Module65SwipeWindow::PlayModel(bool show, bool horizontal) {
    if (!show) {
        if (model) model->SetActive(false);
        return;
    }
    if (!model) {
        if (modelLoading) return;
        modelLoading = true;
        framework::ResourceLoader::Instance().LoadBundle(
            framework::AssetPaths::BundlePath(n::kModule65SwipeModelName, n::kModule65SwipeModelFolder),
            framework::LoadCallback(this, &Module65SwipeWindow::OnModelLoaded), {}, {}, {}, 2);
        return;
    }
    model->SetActive(true);
    if (modelAnimator) modelAnimator->Play(0, -1, -std::numeric_limits<float>::infinity());
    // The tilt tells the directions apart: -34 degrees for a horizontal swipe, 34 for a vertical
    // one.
    model->transform()->SetLocalEulerAngles(Vector3(0, 0, horizontal ? -34.0f : 34.0f));
}

void Module65SwipeWindow::OnModelLoaded(framework::LoadParam& loaded) {
    // Cleared before the checks, so that after a failed load the next swipe can ask again.
    modelLoading = false;
    if (!loaded.bundle) return;
    model = scene::InstantiateAsset(loaded.bundle, n::kModule65SwipeModelName);
    if (!model) return;
    model->SetName(n::kModule65SwipeModelObject);
    // The parent is set first, so the scale and place that follow count from the window.
    model->transform()->SetParent(transform(), false);
    model->transform()->SetLocalScale(Vector3(333, 333, 333));
    model->transform()->SetLocalPosition(Vector3(412, -319, -200));
    scene::GameObjectUtil::RefreshShaders(model->transform(), false);
    modelAnimator = model->GetComponent<engine::Animator>();
    // The direction of the swipe that started the load isn't kept, so the first showing uses the
    // horizontal tilt.
    PlayModel(true, true);
}

// The window's class is registered under the same constant that Open uses to name its object.
void RegisterModule65Swipe() {
    engine::Class<Module65SwipeWindow>(n::kModule65SwipeWindowName).Base<ui::WindowBase>();
    engine::Class<Module65SwipeSlotCell>("Module65SwipeSlotCell").Base<ui::ListCell>();
}

}  // namespace features
