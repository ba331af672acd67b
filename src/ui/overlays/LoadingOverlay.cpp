/*
 * Covers the screen while the client waits, fed by Show and SetProgress and taken away by Hide or
 * Close. Show stores mode, depth, message and percentage in fields and applies them to the parts
 * that exist, and Start builds the parts from those same fields, so either may come first. Hide
 * and the one-second timer each leave a flag, and the fade begins when both are set. The static
 * flag showing and the single instance are shared by all callers, so Close and OnDestroy take care
 * over who resets them.
 */
#include "ui/overlays/LoadingOverlay.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Screen.h"
#include "engine/io/AssetBundle.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "ui/GameServices.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/overlays/LoadingProgressBar.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/TextureView.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UIFont.h"
#include "uikit/text/UILabel.h"

namespace ui {

using engine::GameObject;
using engine::Handle;
using engine::Vector3;

bool LoadingOverlay::showing = false;
bool LoadingOverlay::HideLoadingArt = false;
bool LoadingOverlay::attached = false;

namespace {

Handle<LoadingOverlay> g_instance;
const engine::Color kBackdropColour(0, 0, 0, 1);

// Adding and removing both build the listener here, so the two calls name the same object and
// method.
framework::ChannelListener TipListener(LoadingOverlay* overlay) {
    return framework::ChannelListener(overlay, &LoadingOverlay::ShowNextTip);
}

std::shared_ptr<framework::EventChannel> LoadingOverlayMainChannel() {
    return framework::EventChannels::Get(framework::kMainChannelName);
}

std::string NumberedPicture(int32_t number) {
    return framework::AssetPaths::SimplePath(std::string(LoadingOverlay::kPicturePrefix) + std::to_string(number) +
                                             LoadingOverlay::kPictureSuffix);
}

// Gives -1 while there is no local player, which matches neither map below, so the map steps are
// skipped.
int32_t OwnMapId() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->MapId : -1;
}

// On these maps Show clears the player's target and Hide starts the map view.
bool IsTargetClearingMap(int32_t map) { return map == 30102 || map == 50001; }

// A screen-sized picture view under the panel; its pictures, once in
// place, go to the overlay's release callback.
Handle<TextureView> MakePicture(GameObject* parent, const char* name, LoadingOverlay* overlay) {
    Handle<GameObject> object = UIFactory::AddChildAt(parent, 0, 0, 0);
    Handle<TextureView> picture = object->AddComponent<TextureView>();
    picture->hiddenUntilLoaded = true;
    picture->SetSize(engine::Screen::width(), engine::Screen::height());
    // Set before any caller names a texture, so the first picture already reports its arrival.
    picture->onLoaded = TextureView::TextureViewCallback(overlay, &LoadingOverlay::OnPictureReleased);
    picture->SetDepth(0);
    object->transform()->SetLocalPosition(Vector3(0, 0, 0));
    object->SetName(name);
    return picture;
}

// Show can run before Start has made the pictures, so an empty handle is passed over.
void SetShown(const Handle<TextureView>& picture, bool shown) {
    if (picture) picture->gameObject()->SetActive(shown);
}

}  // namespace

// Makes the object on first use, and again after Close or OnDestroy has emptied the handle. The
// caller gets a component whose parts may not exist yet.
LoadingOverlay* LoadingOverlay::Instance() {
    if (!g_instance) {
        Handle<GameObject> object = GameObject::Create(kObjectName);
        g_instance = object->AddComponent<LoadingOverlay>();
        object->transform()->SetLocalScale(Vector3(1, 1, 1));
        g_instance->ownObject = object;
        object->transform()->SetLocalScale(Vector3(1, 1, 1));
        // Under the layer parent where the scene has one (the main scene),
        // else under the UI root (the start-up before any scene).
        Handle<GameObject> parent = GameObject::Find(GameObjectUtil::kFixedNames[6]);
        GameObject* root = parent ? parent.get() : UIRoots::UIRoot();
        if (root) {
            object->SetLayer(root->layer());
            object->transform()->SetParent(root->transform(), false);
        }
        // Placed after the parent is set, so the offset counts from the final parent.
        object->transform()->SetLocalPosition(Vector3(0, 0, -500));
        g_instance->tips = framework::BuiltinText::LoadingTips();
    }
    return g_instance.get();
}

void LoadingOverlay::ResetForTests() {
    g_instance = nullptr;
    showing = false;
    HideLoadingArt = false;
    attached = false;
}

// The listener goes first, so the channel keeps no callback to a destroyed overlay. The shared
// state is reset only by the current instance: Close has already emptied the handle, so an old
// object that dies late can't mark its successor as hidden.
void LoadingOverlay::OnDestroy() {
    LoadingOverlayMainChannel()->RemoveListener(TipListener(this));
    if (g_instance.get() != this) return;
    g_instance = nullptr;
    // Gone with its parent (the UI root of a scene that was left): nothing
    // shows any more, and the next Show builds and shows a new one.
    showing = false;
}

// Keeps the values in fields and passes them on if the bar exists; otherwise Start hands them over
// when it makes the bar. Only the upper end is limited: 130 is kept as 100.
void LoadingOverlay::SetProgress(const std::string& text, int32_t value) {
    progressVisible = true;
    message = text;
    percent = std::min(value, 100);
    if (!progressBar) return;
    progressBar->gameObject()->SetActive(true);
    progressBar->SetText(message);
    progressBar->SetPercent(percent);
}

// Works before and after Start. Each part is tested before use, and what can't be applied yet
// stays in the fields for Start to read.
void LoadingOverlay::Show(int32_t newMode, int32_t startPercent) {
    if (newMode != 0 && showing) return;
    LoadingOverlayMainChannel()->AddListener(kTipInterval, -1, TipListener(this));
    // Puts up a tip at once instead of waiting for the first interval of the channel.
    ShowNextTip();

    if (newMode == 0 || newMode == 2) {
        SetShown(pictureA, false);
        SetShown(pictureB, true);
        shownPicture = pictureNumberB;
    } else if (newMode == 1) {
        PickBackground();
    } else {
        SetShown(pictureA, false);
        SetShown(pictureB, false);
        shownPicture = pictureNumberB;
    }
    // GetArtName follows shownPicture, so the art can be chosen only after the branch above has
    // set it.
    if (artView) artView->SetAssetPath(framework::AssetPaths::BundlePath(GetArtName(), kArtFolder));
    ShiftSceneObject(true);
    ownObject->SetActive(true);
    if (decoration) decoration->SetActive(true);
    showing = true;
    alpha = 1.0f;
    mode = newMode;

    const double w = engine::Screen::width(), h = engine::Screen::height();
    // Start lays the parts out in screen pixels and the object is scaled by 1/f to match. At
    // 1920x1080 the ratio is 1.78, so f is 1080/640 = 1.6875 and the scale about 0.593. At
    // 1024x768 the ratio is 1.33, so f is 1024/960 = 1.067 and the scale about 0.938.
    const float f = w / h >= 1.5 ? float(h / 640.0) : float(w / 960.0);
    std::string text;
    if (newMode != 0) {
        // A later Show takes a new depth above the windows open by then; mode 0 stays at the
        // bottom with its own start text.
        depth = WindowManager::NextDepth() + 150;
    } else {
        depth = 0;
        text = framework::TextTable::GetTextById(kStartTextId);
    }
    SetProgress(text, startPercent);
    ownObject->transform()->SetLocalScale(Vector3(1 / f, 1 / f, 1 / f));
    // Without a panel Start has not run yet, and it will read depth itself. The steps +1 and +3
    // must match those in Start.
    if (panel) {
        panel->SetAlpha(alpha);
        panel->SetDepth(depth);
        if (upperPanel) upperPanel->SetDepth(depth + 1);
        if (progressBar) progressBar->SetDepth(depth + 3);
    }
    // Both flags and both timers start anew, so a timer left from an earlier Show can't end this
    // one early.
    minimumTimePassed = false;
    hideRequested = false;
    CancelInvoke("OnMinimumTime");
    CancelInvoke("Hide");
    if (newMode != 0 && newMode != 2) Invoke("Hide", kAutoHideSeconds);
    Invoke("OnMinimumTime", kMinimumSeconds);
    ClearPlayerTarget();
}

// Builds the parts from what Show and SetProgress have stored. The order matters: both pictures
// come before PickBackground, and that comes before the art, whose name depends on the picture
// shown.
void LoadingOverlay::Start() {
    const int sw = engine::Screen::width(), sh = engine::Screen::height();
    panel = uikit::UITools::AddChildComponent<uikit::UIRenderPanel>(gameObject());
    panel->gameObject()->SetName(kPanelName);
    panel->transform()->SetLocalPosition(Vector3(0, 0, 0));
    panel->transform()->SetLocalScale(Vector3(1, 1, 1));
    panel->SetDepth(depth);
    panel->renderQueueAssignment = uikit::RenderQueueAssignment::FromStart;
    panel->startingRenderQueue = 3490;
    GameObject* panelObject = panel->gameObject();

    tipLabel = UIFactory::CreateLabel(panelObject, "", 0, -(sh / 2), 100, 30, 20);
    tipLabel->SetPivot(4);
    tipLabel->SetAlignment(2);
    tipLabel->SetEffectStyle(0);
    tipLabel->SetColor(0, 1, 0, 1);
    tipLabel->SetDepth(2);
    tipLabel->SetFontSize(25);
    if (!tipLabel->bitmapFont) {
        tipLabel->SetFontSize(25);
        if (uikit::UIFont* fallback = UIAssets::GetFallbackFont()) tipLabel->SetFont(fallback);
    }

    pictureA = MakePicture(panelObject, kPictureAName, this);
    pictureNumberA = uikit::UITools::RandomRange(1, 4);
    // Picture A gets a texture in mode 1 alone. In the other modes it stays empty and hidden.
    if (mode == 1) {
        pictureA->SetTextureName(NumberedPicture(pictureNumberA));
        shownPicture = pictureNumberA;
    }
    SetShown(pictureA, false);
    pictureB = MakePicture(panelObject, kPictureBName, this);
    if (mode == 0 || mode == 2) {
        // Number 1 makes GetArtName fall to the default art, which goes with the default picture.
        pictureNumberB = 1;
        pictureB->SetTextureName(framework::AssetPaths::SimplePath(kPictureDefault));
    } else {
        pictureNumberB = uikit::UITools::RandomRange(1, 4);
        pictureB->SetTextureName(NumberedPicture(pictureNumberB));
    }
    if (mode != 1) {
        SetShown(pictureB, true);
        shownPicture = pictureNumberB;
    }
    // Makes the choice for mode 1; in the other modes it returns at once and picture B stays.
    PickBackground();

    // The art is scaled by 1/u. At 1920x1080 u is 1136/1920, so the scale is about 1.69; at
    // 1024x768 u is 640/768, so it is 1.2.
    const float u = double(sw) / double(sh) > 1.5 ? 1136.0f / float(sw) : 640.0f / float(sh);
    if (!HideLoadingArt) {
        artView = UIFactory::CreateScaledChild(panelObject, framework::AssetPaths::BundlePath(GetArtName(), kArtFolder),
                                               0, 0, -50);
        if (artView) artView->SetLocalScale(1 / u, 1 / u, 1);
    }

    upperPanel = uikit::UITools::AddChildComponent<uikit::UIRenderPanel>(gameObject());
    upperPanel->gameObject()->SetName(kUpperPanelName);
    upperPanel->transform()->SetLocalPosition(Vector3(0, 0, 0));
    upperPanel->transform()->SetLocalScale(Vector3(1, 1, 1));
    upperPanel->SetDepth(depth + 1);

    // Without the atlas there is no backdrop, which is why Close tests the handle.
    if (uikit::UISpriteAtlas* atlas = UIAssets::GetAtlasA()) {
        backdrop = UIFactory::CreateButton(panelObject, kBlankSprite, 480, -320);
        backdrop->gameObject()->SetName(kBackdropName);
        backdrop->SetAtlas(atlas);
        backdrop->SetSpriteType(1);
        backdrop->SetSpriteName(kBlankSprite);
        backdrop->SetPivot(0);
        backdrop->SetColor(kBackdropColour);
        backdrop->SetDepth(0);
        // Five pixels larger on each side than the screen, so no edge shows. At 1920x1080 it is
        // 1930x1090 with its top left corner at (-965, 545).
        backdrop->SetDimensions(sw + 10, sh + 10);
        backdrop->transform()->SetLocalPosition(Vector3(float(-5 - sw / 2), float(sh / 2 + 5), 0));
    }

    float layoutHeight = float(sh);
    // Fits a 1136x640 layout into the screen. At 1920x1080 the full height needs 1917 pixels of
    // width, which fits, so k is 1.6875. At 1024x768 it would need 1363, so the height shrinks to
    // about 577 and k to about 0.90.
    if (layoutHeight / 640.0f * 1136.0f > float(sw))
        layoutHeight = layoutHeight * (float(sw) / (layoutHeight / 640.0f * 1136.0f));
    const float k = layoutHeight / 640.0f;
    const float barY = float(-(sh / 2)) + 55 * k;

    // The bar grows rightwards from its left edge, so half of its 605 units, scaled by k, centres
    // it.
    progressBar = UIFactory::AddChildComponent<LoadingProgressBar>(panelObject, -605 * k / 2, barY, -80);
    progressBar->gameObject()->SetName(kBarName);
    progressBar->SetDepth(depth + 3);
    progressBar->SetText(message);
    progressBar->SetPercent(percent);
    progressBar->gameObject()->SetActive(progressVisible);

    touchCollider = uikit::UITools::AddBoxCollider(gameObject());
    if (touchCollider) {
        touchCollider->SetCenter(Vector3(0, 0, 0));
        touchCollider->SetSize(Vector3(float(sw), float(sh), 0));
    }
    fittedWidth = int32_t(k * 1136);
    fittedHeight = int32_t(k * 640);
    // Replaces the screen size given by MakePicture: the width of the fitted layout, but the full
    // screen height. On a 2400x1080 screen the pictures are 1917 wide and the backdrop fills the
    // sides.
    pictureB->SetSize(fittedWidth, sh);
    pictureA->SetSize(fittedWidth, sh);
    tipLabel->transform()->SetLocalPosition(Vector3(0, barY + 30 * k, -80));
    // The tip grows with the layout but is not shrunk below its own size on small screens.
    const float tipScale = std::max(k, 1.0f);
    tipLabel->transform()->SetLocalScale(Vector3(tipScale, tipScale, tipScale));
    // A Show before this point had no label to write to, so the tip is set now; the index has
    // moved on by then, and the next tip in the list appears.
    ShowNextTip();
}

// Pairs the art with the picture number. Number 1 and the initial 0 both give the default.
const char* LoadingOverlay::GetArtName() const {
    switch (shownPicture) {
        case 2:
            return kArt2;
        case 3:
            return kArt3;
        case 4:
            return kArt4;
        default:
            return kArtDefault;
    }
}

void LoadingOverlay::PickBackground() {
    if (!pictureA || !pictureB || mode != 1) return;
    // Values 0 to 5 show picture A and values from 6 up show picture B, so A comes up more often.
    // shownPicture is set along with it for GetArtName.
    const int r = engine::Random::Range(0, 10);
    if (r >= 6) {
        SetShown(pictureA, false);
        SetShown(pictureB, true);
        shownPicture = pictureNumberB;
    } else {
        SetShown(pictureA, true);
        SetShown(pictureB, false);
        shownPicture = pictureNumberA;
    }
}

// The index points at the tip to show next and wraps when it reaches the end: three tips give 0,
// 1, 2, 0. With an empty list the range test leaves the label alone.
void LoadingOverlay::ShowNextTip() {
    if (tipIndex == int32_t(tips.size())) tipIndex = 0;
    if (tipLabel && tipIndex < int32_t(tips.size())) tipLabel->SetText(tips[size_t(tipIndex)]);
    tipIndex += 1;
}

void LoadingOverlay::OnPictureReleased(const std::string& name) {
    // Names without the marker are not loading pictures, so the loader's copy is left as it is.
    if (name.find(kPictureMarker) == std::string::npos) return;
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is logged.
    engine::Debug::Log("loading screen: picture in place (" + name.substr(name.rfind('/') + 1) + ")");
    framework::ResourceLoader::Instance().Release(name);
}

void LoadingOverlay::OnDecorationBundle(engine::AssetBundle* bundle) {
    if (bundle == nullptr) return;
    Handle<GameObject> prefab = bundle->LoadAsset<GameObject>(kDecorationPrefab);
    if (!prefab) return;
    decoration = engine::Object::Instantiate(prefab);
    // The copy starts hidden. AttachDecoration turns it on when the bar has its head, or keeps it
    // until Build has made one.
    decoration->SetActive(false);
    if (progressBar) progressBar->AttachDecoration(decoration->transform());
}

// The home position is saved once, when the object is first found and not yet moved. A second Show
// finds the handle set and so can't save x 1500 as the place to return to.
void LoadingOverlay::ShiftSceneObject(bool show) {
    if (!shiftedObject) {
        shiftedObject = Handle<GameObject>(GameObjectUtil::FindCached1());
        if (shiftedObject) savedPosition = shiftedObject->transform()->localPosition();
    }
    if (!shiftedObject) return;
    shiftedObject->transform()->SetLocalPosition(show ? Vector3(1500, 0, 0) : savedPosition);
}

void LoadingOverlay::ClearPlayerTarget() {
    if (!IsTargetClearingMap(OwnMapId())) return;
    if (auto* scene = engine::Service<ILoadingSceneHooks>::Find()) scene->ClearPlayerTarget();
}

// May run twice for one hiding. A call within the first second does the upper half and leaves the
// request; OnMinimumTime then calls again and the fade starts. Hidden at 0.4 s, the overlay begins
// to fade at 1.0 s. The upper half therefore has to bear being repeated.
void LoadingOverlay::Hide() {
    LoadingOverlayMainChannel()->RemoveListener(TipListener(this));
    ShiftSceneObject(false);
    if (decoration) decoration->SetActive(false);
    hideRequested = true;
    progressVisible = false;
    if (!minimumTimePassed) return;
    // A further Hide during or after the fade stops here, so it can't start the fade again.
    if (!showing) return;
    if (IsTargetClearingMap(OwnMapId()))
        if (auto* scene = engine::Service<ILoadingSceneHooks>::Find()) scene->StartMapView();
    // Goes false as the fade begins, so code that waits on it resumes while the picture is still
    // fading.
    showing = false;
    CancelInvoke("Hide");
    CancelInvoke("FadeStep");
    InvokeRepeating("FadeStep", kFadeStepSeconds, kFadeStepSeconds);
}

void LoadingOverlay::OnMinimumTime() {
    CancelInvoke("OnMinimumTime");
    minimumTimePassed = true;
    if (hideRequested) Hide();
}

void LoadingOverlay::FadeStep() {
    alpha -= 0.2f;
    // Alpha goes 1, 0.8, 0.6, 0.4, 0.2 and then about 0. Repeated subtraction of 0.2 need not land
    // exactly on zero, hence the small margin.
    if (alpha <= 0.0001f) {
        ownObject->SetActive(false);
        alpha = 0;
        CancelInvoke("FadeStep");
        OnFadedOut();
    }
    if (panel) panel->SetAlpha(alpha);
}

void LoadingOverlay::OnFadedOut() {
    if (auto* guide = engine::Service<IGuideHooks>::Find()) guide->RunDeferredStep();
}

// Ends the overlay without waiting for the minimum time or a fade. Hide is called for its upper
// half, which removes the listener and puts the moved object back; whatever fade it started is
// cancelled straight after.
void LoadingOverlay::Close() {
    Hide();
    showing = false;
    CancelInvoke("Hide");
    CancelInvoke("FadeStep");
    if (backdrop) engine::Object::Destroy(backdrop->gameObject());
    if (progressBar) engine::Object::Destroy(progressBar->gameObject());
    if (pictureB) {
        pictureB->Clear();
        engine::Object::Destroy(pictureB->gameObject());
    }
    if (decoration) engine::Object::Destroy(decoration.get());
    backdrop = nullptr;
    progressBar = nullptr;
    pictureB = nullptr;
    decoration = nullptr;
    // Emptied before the object is destroyed, so OnDestroy sees it is no longer current and the
    // next Instance makes a new overlay.
    g_instance = nullptr;
    engine::Object::Destroy(ownObject.get());
}

void LoadingOverlay::ShowAttached(int32_t newMode, int32_t startPercent) {
    Handle<GameObject> root = GameObject::Find(kStartScreenRoot);
    if (root && g_instance) {
        ownObject->SetLayer(root->layer());
        ownObject->transform()->SetParent(root->transform(), false);
        ownObject->transform()->SetLocalScale(Vector3(1, 1, 1));
        ownObject->transform()->SetLocalPosition(Vector3(0, 0, -500));
    }
    // Comes last because Show sets the scale again, to 1/f, over the 1 given above.
    Show(newMode, startPercent);
}

void LoadingOverlay::AttachToStartScreen() {
    attached = true;
    // Mode 0 gets through even while the overlay is showing, so a running one is restarted here
    // with a full bar.
    ShowAttached(0, 100);
    for (const char* name : {kStartScreenExtraA, kStartScreenExtraB})
        if (Handle<GameObject> extra = GameObject::Find(name)) engine::Object::Destroy(extra.get());
}

}  // namespace ui
