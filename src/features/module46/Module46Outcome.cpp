/*
 * Shows the contest's start and its outcome. The result splash plays timed pictures and, on
 * closing, opens the result panel with the values kept in Module46Data; the start splash swaps two
 * pictures and then hands the camera back through Module46Data. The panel shows either two rows of
 * values or one map text, depending on the map id, and counts down to its own closing. The timed
 * steps are invoked by name, through the names bound in RegisterModule46Outcome.
 */
#include "features/module46/Module46Outcome.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/module26/Module26Page.h"
#include "features/module46/Module46.h"
#include "features/module46/Module46Data.h"
#include "features/module46/Module46Names.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "scene/entry/MapEntryHooks.h"
#include "scene/state/SceneState.h"
#include "tween/TweenEngine.h"
#include "ui/UIFactory.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/SpriteNumber.h"
#include "ui/widgets/TextureView.h"
#include "ui/window/ComponentRegistry.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

const engine::Color kOutcomeTextColour(4.0f / 255, 77.0f / 255, 131.0f / 255, 1);

// Gives 0 while there is no local player. The closing code below then treats the map as an
// ordinary one: 0 lies outside the start splash's excluded range and is not 50001.
int32_t OwnMapId() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->MapId : 0;
}

// A new object under the UI root for a view of its own.
template <class T>
T* MakeView(engine::Handle<T>& instance, const char* name) {
    // The handle is the view's own static instance, so repeated Instance() calls reach the same
    // view until that handle is empty. The start splash empties it in Close to get a new object
    // next time.
    if (!instance) {
        engine::Handle<engine::GameObject> go = engine::GameObject::Create(name);
        UIFactory::PlaceUnderFifthCached(go.get());
        go->transform()->SetLocalScale(Vector3(1, 1, 1));
        go->transform()->SetLocalPosition(Vector3(0, 0, 0));
        instance = go->AddComponent<T>();
    }
    return instance.get();
}

// Takes a plain asset name, unlike Sprite below, which looks in the module's bundle. The position
// given at creation is replaced by x and y.
engine::Handle<ui::TextureView> Picture(engine::GameObject* parent, const char* name, int32_t w, int32_t h, float x,
                                        float y, int32_t depth) {
    auto picture = UIFactory::AddChildComponent<ui::TextureView>(parent, 397, -255, 0);
    picture->SetTextureName(framework::AssetPaths::SimplePath(name));
    picture->SetSize(w, h);
    picture->SetPosition(x, y, 0);
    picture->SetDepth(depth);
    return picture;
}

void SetShown(const engine::Handle<ui::TextureView>& picture, bool shown) {
    if (picture) picture->gameObject()->SetActive(shown);
}

// Takes the member by reference so that the handle ends up empty; later steps that test the
// picture, such as SetShown, then skip it.
void ClearPicture(engine::Handle<ui::TextureView>& picture) {
    if (!picture) return;
    picture->Clear();
    picture = {};
}

engine::Handle<engine::GameObject> ObjectOf(const engine::Handle<ui::TextureView>& picture) {
    return picture ? engine::Handle<engine::GameObject>(picture->gameObject()) : engine::Handle<engine::GameObject>();
}

// The picture must be set, since it is used without a test. The scale is put to the start value
// before the tween begins, so the animation runs from there to 1 even if the picture was scaled
// before.
void ShrinkFromStart(const engine::Handle<ui::TextureView>& picture, const Vector3& start, float seconds) {
    picture->gameObject()->SetActive(true);
    picture->transform()->SetLocalScale(start);
    tween::TweenEngine::StartScale(
        ObjectOf(picture),
        tween::TweenEngine::BuildArgs({"scale", Vector3(1, 1, 1), "duration", seconds, "local", true}));
}

std::string ModulePicture(const char* name) {
    return framework::AssetPaths::BundlePathMapped(n::kModule46PictureBundle, name, n::kModule46PictureFolder);
}

// A pixel-perfect picture of the module's bundle.
engine::Handle<ui::GameSprite> Sprite(engine::GameObject* parent, const char* name, float x, float y, int32_t depth) {
    auto sprite = UIFactory::CreateSprite(parent, ModulePicture(name), x, y, 0, 1, 1);
    sprite->SetDepth(depth);
    return sprite;
}

// Destroys the whole object the sprite sits on, with any collider or click relay added to it, and
// empties the handle. An empty handle is accepted, so a second call does nothing.
void DestroySprite(engine::Handle<ui::GameSprite>& sprite) {
    if (sprite) engine::Object::Destroy(sprite->gameObject());
    sprite = {};
}

engine::Handle<uikit::UILabel> RowLabel(engine::GameObject* parent, const std::string& text, float x, float y,
                                        int32_t size, int32_t depth) {
    auto label = UIFactory::CreateLabel(parent, text, 0, 0, 100, 30, 20);
    label->transform()->SetLocalPosition(Vector3(x, y, 0));
    label->SetFontSize(size);
    label->SetEffectStyle(0);
    label->SetDepth(depth);
    return label;
}

}  // namespace

// ---------------------------------------------------------------- result splash

Module46ResultSplash* Module46ResultSplash::Instance() { return MakeView(instance, n::kModule46ResultSplashName); }

// The flag has to be stored before Show: Build ends in Play, which already chooses its branch by
// it.
void Module46ResultSplash::ShowOutcome(bool outcome) {
    outcomeFlag = outcome;
    Show();
}

void Module46ResultSplash::Show() {
    RegisteredView::Show();
    SetWidth(251);
    SetHeight(219);
    Build();
    Layout();
}

// Moves the view left and up by half its size, so Show must set width and height first. At 251 by
// 219 that is about 125 left and 109 up.
void Module46ResultSplash::Layout() {
    RegisteredView::Layout();
    transform()->SetLocalPosition(Vector3(-float(width / 2), float(height / 2), 0));
}

void Module46ResultSplash::Build() {
    engine::GameObject* go = gameObject();
    go->SetName(n::kModule46ResultSplashName);
    transform()->SetLocalScale(Vector3(1, 1, 1));
    frame = Picture(go, n::kModule46SplashFrame, 394, 343, 102, -105, 1);
    flaggedFirst = Picture(go, n::kModule46SplashFlaggedFirst, 227, 274, 63, -114, 2);
    flaggedSecond = Picture(go, n::kModule46SplashFlaggedSecond, 185, 185, 220, -114, 2);
    plainFirst = Picture(go, n::kModule46SplashPlainFirst, 324, 212, 63, -114, 2);
    plainSecond = Picture(go, n::kModule46SplashPlainSecond, 306, 150, 83, -114, 2);
    for (auto* p : {&flaggedFirst, &flaggedSecond}) (*p)->transform()->SetLocalScale(startScale);
    // Only the frame stays visible here; Play and the steps after it reveal the pictures of one
    // branch, and the other branch's stay hidden.
    for (auto* p : {&flaggedFirst, &flaggedSecond, &plainFirst, &plainSecond}) SetShown(*p, false);
    Play();
}

// Two timelines lead to Finish. The flagged one shrinks the first picture, then adds the second
// beside it; the plain one shows the first picture for one step and replaces it with the second
// for another, so it closes after twice kStepSeconds.
void Module46ResultSplash::Play() {
    if (outcomeFlag) {
        ShrinkFromStart(flaggedFirst, startScale, kFlaggedFirstSeconds);
        Invoke(kContinueFlagged, kFlaggedFirstSeconds);
    } else {
        SetShown(plainFirst, true);
        Invoke(kContinuePlain, kStepSeconds);
    }
}

void Module46ResultSplash::ContinueFlagged() {
    if (flaggedSecond) ShrinkFromStart(flaggedSecond, startScale, kFlaggedSecondSeconds);
    // Counted from the start of the second shrink, not from its end.
    Invoke(kFinish, kStepSeconds);
}

void Module46ResultSplash::ContinuePlain() {
    SetShown(plainFirst, false);
    SetShown(plainSecond, true);
    Invoke(kFinish, kStepSeconds);
}

void Module46ResultSplash::Finish() { Close(); }

// Can run at any step of the sequence, so it stops both tweens and cancels all three timed calls,
// whichever branch was playing. The tweens go first because ObjectOf needs the picture handles
// that ClearPicture empties.
void Module46ResultSplash::Close() {
    if (flaggedFirst) tween::TweenEngine::StopAll(ObjectOf(flaggedFirst));
    if (flaggedSecond) tween::TweenEngine::StopAll(ObjectOf(flaggedSecond));
    CancelInvoke(kContinueFlagged);
    CancelInvoke(kFinish);
    CancelInvoke(kContinuePlain);
    for (auto* p : {&frame, &flaggedFirst, &flaggedSecond, &plainFirst, &plainSecond}) ClearPicture(*p);
    RegisteredView::Close();
    // The panel gets the outcome from Module46Data, not from this view's own flag, so the data
    // must be in place before the splash ends. The map id is likewise read now, not when the
    // splash began.
    const auto& v = Module46Data::outcomeValues;
    Module46ResultPanel::Instance()->Show(Module46Data::outcomeFlag, v[0], v[1], v[2], v[3], v[4], OwnMapId());
}

// ---------------------------------------------------------------- start splash

Module46StartSplash* Module46StartSplash::Instance() { return MakeView(instance, n::kModule46StartSplashName); }

void ShowModule46StartSplash() { Module46StartSplash::Instance()->Display(); }

void Module46StartSplash::Show() {
    RegisteredView::Show();
    SetWidth(251);
    SetHeight(219);
    Build();
    Layout();
}

void Module46StartSplash::Layout() {
    RegisteredView::Layout();
    transform()->SetLocalPosition(Vector3(-float(width / 2), float(height / 2), 0));
}

void Module46StartSplash::Build() {
    engine::GameObject* go = gameObject();
    go->SetName(n::kModule46StartSplashName);
    transform()->SetLocalScale(Vector3(1, 1, 1));
    frame = Picture(go, n::kModule46SplashFrame, 394, 343, 102, -105, 1);
    firstPicture = Picture(go, n::kModule46SplashStartFirst, 359, 182, 63, -114, 2);
    secondPicture = Picture(go, n::kModule46SplashStartSecond, 294, 207, 83, -114, 2);
    // The first picture stays visible for one second until Swap, the second for one more until
    // Finish, so the splash lasts two seconds.
    SetShown(secondPicture, false);
    Begin();
}

void Module46StartSplash::Begin() { Invoke(kSwap, 1.0f); }

void Module46StartSplash::Swap() {
    SetShown(secondPicture, true);
    SetShown(firstPicture, false);
    Invoke(kFinish, 1.0f);
}

void Module46StartSplash::Finish() { Close(); }

// Cancels both timed calls so that neither reaches a view whose pictures are gone.
void Module46StartSplash::Close() {
    CancelInvoke(kSwap);
    CancelInvoke(kFinish);
    for (auto* p : {&frame, &firstPicture, &secondPicture}) ClearPicture(*p);
    instance = {};
    const int32_t map = OwnMapId();
    // Map ids 70100 to 70299 skip the camera's return; any other id runs it. For example, 50001
    // calls ReturnCamera, which in turn leads to the input being freed, while 70150 does not.
    if (map < 70100 || map > 70299) Module46Data::ReturnCamera();
    RegisteredView::Close();
}

// ---------------------------------------------------------------- result rows

void Module46ResultValueRow::Build() {
    engine::GameObject* go = gameObject();
    // Evaluated anew for each part, so a part's depth takes account of the ones added before it.
    // depthBase must be set before Build, as the panel does.
    auto depth = [&] { return depthBase + uikit::UITools::NextWidgetDepth(go); };
    leftIcon = Sprite(go, n::kModule46RowLeftIcon, -68, -5, depth());
    leftIcon->gameObject()->SetName(n::kModule46RowLeftIcon);
    rightIcon = Sprite(go, n::kModule46RowRightIcon, 43, -5, depth());
    rightIcon->gameObject()->SetName(n::kModule46RowRightIcon);
    caption = RowLabel(go, TextTable::GetTextById(101634), -137, -7, 20, depth());
    firstValue = RowLabel(go, "", -44, -7, 22, depth());
    secondValue = RowLabel(go, "", 60, -7, 22, depth());
}

// Puts the prefix and suffix around each number, so 1000 starts with \"x1000\". Labels that are
// not built, or were dropped by Clear, are skipped.
void Module46ResultValueRow::SetValues(int32_t first, int32_t second) {
    auto text = [](int32_t v) { return n::kModule46NumberPrefix + std::to_string(v) + n::kModule46NumberSuffix; };
    if (firstValue) firstValue->SetText(text(first));
    if (secondValue) secondValue->SetText(text(second));
}

// The icons' objects are destroyed, while the labels only lose their handles here.
void Module46ResultValueRow::Clear() {
    DestroySprite(leftIcon);
    DestroySprite(rightIcon);
    caption = firstValue = secondValue = {};
}

void Module46ResultItemRow::Build() {
    engine::GameObject* go = gameObject();
    auto depth = [&] { return depthBase + uikit::UITools::NextWidgetDepth(go); };
    button = Sprite(go, n::kModule46ItemButton, -58, -4, depth());
    // Hidden until Show reaches the one layout that offers the button.
    button->gameObject()->SetActive(false);
    auto collider = button->gameObject()->AddComponent<engine::BoxCollider>();
    // Gives the click relay an area of 63 by 73 to hit.
    collider->SetSize(Vector3(63, 73, 0));
    uikit::UIEventRelay::Get(button->gameObject())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &Module46ResultItemRow::OnButton);
    icon = Sprite(go, n::kModule46ItemIcon, -100, 0, depth());
    icon->gameObject()->SetName(n::kModule46ItemIcon);
    secondIcon = Sprite(go, n::kModule46ItemSecondIcon, 40, 0, depth());
    secondIcon->gameObject()->SetName(n::kModule46ItemSecondIcon);
    auto number = [&](float x, const char* prefix, const char* name) {
        auto sn = UIFactory::AddChildComponent<ui::SpriteNumber>(go, x, 0, 0);
        sn->spacing = 20;
        sn->prefix = prefix;
        sn->SetDigitSize(25, 25);
        sn->depth = depth();
        sn->gameObject()->SetName(name);
        return sn;
    };
    firstNumber = number(-68, n::kModule46DigitsA, "FirstNumber");
    secondNumber = number(64, n::kModule46DigitsB, "SecondNumber");
}

// Picks one of three layouts. A non-zero value4 comes first, whatever the outcome, and shows both
// icons with value3 and value5. With value4 at 0, a set flag shows the badge icon alone, and a
// clear flag shows the button with value3. So (2, false, 7, 9) shows 7 and 9, while (0, false, 7,
// 9) shows the button and 7 only.
void Module46ResultItemRow::Show(int32_t value4, bool outcomeFlag, int32_t value3, int32_t value5) {
    // Clear empties the three sprite handles, so a call after it changes nothing.
    if (!icon || !secondIcon || !button || !firstNumber || !secondNumber) return;
    if (value4 != 0) {
        secondIcon->gameObject()->SetActive(true);
        firstNumber->gameObject()->SetActive(true);
        secondNumber->gameObject()->SetActive(true);
        button->gameObject()->SetActive(false);
        icon->gameObject()->SetActive(true);
        icon->SetSpriteName(ModulePicture(n::kModule46ItemIcon));
        icon->transform()->SetLocalPosition(Vector3(-109, 0, 0));
        firstNumber->SetNumber(value3, "");
        secondNumber->SetNumber(value5, "");
        return;
    }
    secondIcon->gameObject()->SetActive(false);
    firstNumber->gameObject()->SetActive(false);
    secondNumber->gameObject()->SetActive(false);
    if (outcomeFlag) {
        button->gameObject()->SetActive(false);
        icon->gameObject()->SetActive(true);
        icon->SetSpriteName(ModulePicture(n::kModule46ItemFlaggedIcon));
        icon->transform()->SetLocalPosition(Vector3(0, 0, 0));
        return;
    }
    button->gameObject()->SetActive(true);
    // A new picture shows its sprite; the icon is hidden after it.
    icon->SetSpriteName(ModulePicture(n::kModule46ItemPlainIcon));
    icon->gameObject()->SetActive(false);
    icon->transform()->SetLocalPosition(Vector3(7, 0, 0));
    firstNumber->gameObject()->SetActive(true);
    firstNumber->SetNumber(value3, "");
    firstNumber->SetPosition(51, 0, 0);
}

void Module46ResultItemRow::OnButton(engine::GameObject*) {
    // The callback is optional; the panel sets it to OnItemButton after building the row.
    if (onButton) onButton();
}

void Module46ResultItemRow::Clear() {
    DestroySprite(button);
    DestroySprite(icon);
    DestroySprite(secondIcon);
}

// ---------------------------------------------------------------- result panel

Module46ResultPanel* Module46ResultPanel::Instance() { return MakeView(instance, n::kModule46ResultPanelName); }

// ShowView comes first because Refresh needs the parts it builds. Build already refreshes once
// with the values held before, so the second Refresh is the one that shows the new ones.
void Module46ResultPanel::Show(bool flag, int32_t v1, int32_t v2, int32_t v3, int32_t v4, int32_t v5, int32_t map) {
    ShowView();
    outcomeFlag = flag;
    value1 = v1;
    value2 = v2;
    value3 = v3;
    value5 = v5;
    value4 = v4;
    mapId = map;
    Refresh();
    // Without this, showing a panel that is still open would leave two repeating ticks and count
    // down twice as fast.
    CancelInvoke(kTick);
    InvokeRepeating(kTick, 1.0f, 1.0f);
}

void Module46ResultPanel::ShowView() {
    RegisteredView::Show();
    SetWidth(kWidth);
    SetHeight(kHeight);
    Build();
    Layout();
}

void Module46ResultPanel::Layout() {
    RegisteredView::Layout();
    transform()->SetLocalPosition(Vector3(-float(width / 2), float(height / 2), -250));
}

void Module46ResultPanel::Build() {
    engine::GameObject* go = gameObject();
    go->SetName(n::kModule46ResultPanelName);
    transform()->SetLocalScale(Vector3(1, 1, 1));
    // A panel shown again before it closed keeps one set of parts.
    if (!background) {
        background = Sprite(go, n::kModule46PanelFlagged, 219, -147, 0);
        background->gameObject()->SetName("Background");
    }
    if (!itemRow) {
        itemRow = UIFactory::AddChildComponent<Module46ResultItemRow>(go, 223, -155, 0);
        itemRow->gameObject()->SetName("ItemRow");
        // Set before Build, which adds it to the depth of each part.
        itemRow->depthBase = 3;
        itemRow->Build();
        itemRow->onButton = engine::Callback<void()>(this, &Module46ResultPanel::OnItemButton);
    }
    if (!valueRow) {
        valueRow = UIFactory::AddChildComponent<Module46ResultValueRow>(go, 223, -207, 0);
        valueRow->gameObject()->SetName("ValueRow");
        valueRow->depthBase = 3;
        valueRow->Build();
        // Stand in only until the Refresh at the end of this method writes the panel's own values.
        valueRow->SetValues(1000, 5000);
    }
    if (!mapLabel) {
        mapLabel = UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
        mapLabel->gameObject()->SetName("MapLabel");
        mapLabel->SetText("");
        mapLabel->SetPivot(uikit::UIElementPivot::Center);
        mapLabel->SetOverflowMethod(1);
        mapLabel->SetFontSize(28);
        mapLabel->SetDepth(2);
        mapLabel->SetDimensions(326, 100);
        mapLabel->transform()->SetLocalPosition(Vector3(231, -170, 0));
        mapLabel->SetEffectStyle(0);
        mapLabel->SetColor(kOutcomeTextColour);
    }
    Refresh();
}

void Module46ResultPanel::Refresh() {
    // All four parts are needed; Close empties the background and the label, so a late call
    // returns here.
    if (!background || !itemRow || !valueRow || !mapLabel) return;
    background->SetSpriteName(ModulePicture(outcomeFlag ? n::kModule46PanelFlagged : n::kModule46PanelPlain));
    // The order is swapped on purpose of display: value2 goes beside the left icon and value1
    // beside the right. By the order of outcomeValues, the left number is field 2 of the reply and
    // the right one field 3.
    valueRow->SetValues(value2, value1);
    // Map 30102 shows just the won or lost text; other maps show the two rows. The rows' own
    // objects are switched below, apart from the parts that the item row switches inside itself.
    const bool onMap = mapId == 30102;
    if (onMap)
        mapLabel->SetText(TextTable::GetText(outcomeFlag ? n::kModule46TextMapWon : n::kModule46TextMapLost));
    else
        itemRow->Show(value4, outcomeFlag, value3, value5);
    valueRow->gameObject()->SetActive(!onMap);
    itemRow->gameObject()->SetActive(!onMap);
    mapLabel->gameObject()->SetActive(onMap);
}

// Runs once a second. A countdown of 3 goes to 2, then 1, and closes the panel on the third tick.
void Module46ResultPanel::Tick() {
    countdown -= 1;
    if (countdown > 0) return;
    countdown = 0;
    Close();
}

// Page and icon are set before the open request is sent, so that the window finds them when it
// opens. The panel closes last, after the request.
void Module46ResultPanel::OnItemButton() {
    Module46Data::skipReopen = true;
    // Module26's window opens on its category page with the first icon chosen.
    Module26Page::OpenPage = 1;
    Module26Page::PresetIcon = 0;
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModule26PanelName, 0, 0, {}});
    Close();
}

void Module46ResultPanel::Close() {
    CancelInvoke(kTick);
    if (itemRow) itemRow->Clear();
    if (valueRow) valueRow->Clear();
    DestroySprite(background);
    mapLabel = {};
    // The state is requested again only if the contest's window is registered; the false argument
    // goes with a mere lookup by name.
    if (ui::ComponentRegistry::Instance().Get(n::kModule46WindowName, false))
        framework::Send(framework::AppFacade::Instance(), Module46Note::Request01);
    // Released after the rows and the background have destroyed the sprites that show pictures
    // from this bundle.
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule46PictureBundle, n::kModule46PictureFolder));
    if (engine::GameObject* main = ui::GameObjectUtil::FindCached8(); main && !main->activeSelf())
        main->SetActive(true);
    // The hook is optional, and the display is brought back on map 50001 only, going by the
    // player's current map rather than the mapId the panel was shown with.
    if (OwnMapId() == 50001)
        if (auto* hud = engine::Service<scene::IModule82Hooks>::Find()) hud->SetHidden(false);
    RegisteredView::Close();
}

// ---------------------------------------------------------------- service

void Module46OutcomeViews::ShowSplash(bool outcome) { Module46ResultSplash::Instance()->ShowOutcome(outcome); }

// Takes the map id from the caller, whereas the splash's way to the panel reads the player's own.
// The array order is that of Module46Data::outcomeValues.
void Module46OutcomeViews::ShowResultPanel(bool outcome, const std::array<int32_t, 5>& v, int32_t mapId) {
    Module46ResultPanel::Instance()->Show(outcome, v[0], v[1], v[2], v[3], v[4], mapId);
}

// Binds the names given to Invoke, InvokeRepeating and CancelInvoke to the methods. A new timed
// step needs its entry here under the same constant.
void RegisterModule46Outcome() {
    engine::Class<Module46ResultSplash>(n::kModule46ResultSplashName)
        .Base<ui::RegisteredView>()
        .Method(Module46ResultSplash::kContinueFlagged, &Module46ResultSplash::ContinueFlagged)
        .Method(Module46ResultSplash::kContinuePlain, &Module46ResultSplash::ContinuePlain)
        .Method(Module46ResultSplash::kFinish, &Module46ResultSplash::Finish);
    engine::Class<Module46StartSplash>(n::kModule46StartSplashName)
        .Base<ui::RegisteredView>()
        .Method(Module46StartSplash::kSwap, &Module46StartSplash::Swap)
        .Method(Module46StartSplash::kFinish, &Module46StartSplash::Finish);
    engine::Class<Module46ResultPanel>(n::kModule46ResultPanelName)
        .Base<ui::RegisteredView>()
        .Method(Module46ResultPanel::kTick, &Module46ResultPanel::Tick);
}

}  // namespace features
