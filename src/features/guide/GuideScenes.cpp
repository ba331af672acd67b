/*
 * Plays the staged parts of the guide: model scenes, the map tile swap, panel highlights, the
 * reward show, the character showcase and the actor card. A step usually locks the player's
 * movement or blocks input, loads a bundle, and goes on in the load callback, in a tween's end or
 * in a timed listener on the main channel. GuideLive (for the tile swap, its Current pointer)
 * keeps a running object alive between those calls, so each ending path has to let go of it.
 * OnDone hands control to the next part of the story. Shared flags such as GuidedMove and the
 * periodic-action switch have to be released on both the normal and the cancelled path.
 */
#include "features/guide/GuideScenes.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "features/guide/GuideHelpers.h"
#include "features/guide/GuideNames.h"
#include "features/guide/GuideNotes.h"
#include "features/guide/GuideWorld.h"
#include "features/guide/QuestGuideSteps.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/SceneEntity.h"
#include "scene/entity/SceneLookups.h"
#include "scene/util/GameObjectUtil.h"
#include "tween/TweenEngine.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/notice/NamedPopup.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteNumber.h"
#include "ui/widgets/TextureCells.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/tween/UIPropertyTweens.h"

namespace features {

namespace n = names;
using framework::ChannelListener;

namespace {

using guide_helpers::Main;
using guide_helpers::Note;
using guide_helpers::RequirePlayer;

// Turns a missing cached object into an exception that names the step and the thing it lacked, so
// callers can use the result without a test of their own.
engine::GameObject* RequireCached(engine::GameObject* object, const char* who, const char* what) {
    if (!object) throw std::invalid_argument(std::string(who) + ": no " + what);
    return object;
}

// The blocker sprite of a model scene (dark: the scene fades out behind
// it), faded from nearly clear.
engine::Handle<uikit::UIElement> FadingBlocker(engine::GameObject* parent, bool lowered = true) {
    // The element is returned fully opaque black; the caller picks the starting alpha. The scenes'
    // first blocker is set to 0.01 and fades in, while the panel scene's second one stays at 1 and
    // fades out.
    auto blocker = MakeScreenBlocker(parent, lowered);
    engine::Handle<uikit::UIElement> element(blocker->GetComponent<uikit::UIAtlasSprite>().get());
    element->SetColor(engine::Color(0, 0, 0, 1));
    return element;
}

void FadeThen(uikit::UIElement* element, float alpha, std::function<void()> then) {
    // The tween lasts 1 and then runs the continuation. Callers capture a weak pointer in it, so a
    // fade that ends after its step is gone does nothing.
    uikit::UIAlphaTween::Begin(element->gameObject(), 1.0f, alpha)
        ->AddOnFinished(uikit::EventCallback(engine::Callback<void()>(std::move(then))));
}

void SetAction(engine::GameObject* model, int32_t value) {
    // The guide's models are driven by one integer Animator parameter. A model without an Animator
    // could never show its action, so this throws instead of leaving a still figure on screen.
    auto animator = model->GetComponent<engine::Animator>();
    if (!animator) throw std::invalid_argument("guide: no animator on " + model->name());
    animator->SetInteger(n::kGuideActionParameter, value);
}

engine::Handle<engine::GameObject> Instantiate(framework::LoadParam& asset, const std::string& name, const char* who) {
    // The name has to match an object inside the bundle exactly. A loaded bundle without it throws
    // here, whereas a bundle that cannot be loaded takes the steps' OnLoadFailed path, where they
    // have one.
    auto object = scene::InstantiateAsset(asset.bundle, name);
    if (!object) throw std::invalid_argument(std::string(who) + ": the bundle has no " + name);
    return object;
}

// Undoes the three switches that SceneModelDialogStep::Run turns on. Both OnDialogClosed and
// Cancel call it, so a switch added to Run belongs here too.
void ReleaseFlags() {
    framework::SceneContext::PeriodicActionRunning = false;
    scene::SceneLookups::GuidedMove = false;
    IGuideWorld::Get().SetPeriodicEnabled(false);
}

void Destroy(engine::GameObject* object) {
    if (object) engine::Object::Destroy(object);
}

}  // namespace

std::string GuidePrefabPath(const char* name) { return framework::AssetPaths::BundlePath(name, n::kGuidePrefabFolder); }

namespace {

// The model scenes' model is one of the guide's effect bundles.
std::string CutscenePath() { return framework::AssetPaths::BundlePath(n::kGuideCutsceneModel, n::kGuideEffectFolder); }

}  // namespace

void StepDoneCallback::Invoke() const {
    // The chain is copied first because a callback may change it, or release the step that owns
    // this object, while the loop is still running.
    const auto chain = chain_;
    for (const auto& callback : chain) callback();
}

// ---------------------------------------------------------------- scene model dialogue

void SceneModelDialogStep::Run() {
    // Movement is locked before the player is stopped, and the hold is taken before the fade
    // starts: from here on the step lives through callbacks alone. The path is Run, fade to black,
    // LoadModel, OnModelLoaded, the tap prompt, OnDialogClosed, a short wait, Continue.
    scene::SceneLookups::GuidedMove = true;
    RequirePlayer("model scene").StopMoving();
    GuideLive::Hold(shared_from_this());
    GuideCurrentSteps::controller = shared_from_this();
    Blocker = FadingBlocker(RequireCached(ui::GameObjectUtil::FindCached1(), "model scene", "UI root"));
    // Starts almost clear, so that the fade to 1 darkens the screen gradually; the model is
    // requested when the screen is black.
    Blocker->SetAlpha(0.01f);
    FadeThen(Blocker.get(), 1.0f, [weak = weak_from_this()] {
        if (auto s = weak.lock()) s->LoadModel();
    });
    auto& world = IGuideWorld::Get();
    world.SetHudOverlayActive(false);
    Note(ui::kHudExpandedNote, 2);
    Note(GuideNote::MapUiReset);
    framework::SceneContext::PeriodicActionRunning = true;
    world.SetPeriodicEnabled(true);
}

void SceneModelDialogStep::LoadModel() {
    framework::ResourceLoader::Instance().LoadBundle(
        CutscenePath(), framework::LoadCallback(this, &SceneModelDialogStep::OnModelLoaded), {},
        framework::LoadStatusCallback(this, &SceneModelDialogStep::OnLoadFailed), {}, 2);
}

void SceneModelDialogStep::OnLoadFailed(framework::LoadRequest&) {
    // Without its model the scene is skipped; the story goes on.
    engine::Debug::LogWarning("model scene: no bundle at " + CutscenePath());
    // The blocker is opaque by now, so it has to go before the story continues. OnDialogClosed
    // then releases the flags and schedules Continue, just as after a closed dialogue; Model is
    // still empty there, which Destroy accepts.
    if (Blocker) engine::Object::Destroy(Blocker->gameObject());
    Blocker = {};
    OnDialogClosed(nullptr);
}

void SceneModelDialogStep::OnModelLoaded(framework::LoadParam& asset) {
    // The model appears in the scene itself, not under the UI, so the black cover is removed
    // before it is made.
    if (Blocker) engine::Object::Destroy(Blocker->gameObject());
    Blocker = {};
    Model = Instantiate(asset, n::kGuideCutsceneModel, "model scene");
    Model->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    Model->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    SetAction(Model.get(), 2);
    scene::GameObjectUtil::RefreshShaders(Model->transform(), false);
    framework::ResourceLoader::Instance().ReleasePath(
        asset.path, framework::LoadCallback(this, &SceneModelDialogStep::OnModelLoaded));
    // The timeout ends the scene for a player who never closes the prompt. OnDialogClosed takes
    // the listener off again when the window closes first.
    Main()->AddListener(kTimeoutTicks, 1, ChannelListener(this, &SceneModelDialogStep::OnTimeout));
    GuideActions::OpenGuideWindow(n::kGuideIntroTapPrompt);
    // OnClose is set on the arguments of the window just opened, so OpenGuideWindow has to come
    // first and Instance must exist when it returns. The weak pointer keeps a late close from
    // touching a released step.
    GuideWindowArgs::Instance->OnClose = [weak = weak_from_this()](engine::GameObject* o) {
        if (auto s = weak.lock()) s->OnDialogClosed(o);
    };
}

void SceneModelDialogStep::OnTimeout() {
    auto* view = OpenGuideWindowView();
    // With no guide window view open there is nothing to close, and the timeout leaves the scene
    // as it is.
    if (!view) return;
    // The step closes the window itself: its own continuation must not run
    // the close a second time.
    if (GuideWindowArgs::Instance) GuideWindowArgs::Instance->OnClose = nullptr;
    view->Close();
    OnDialogClosed(nullptr);
}

void SceneModelDialogStep::OnDialogClosed(engine::GameObject*) {
    // The lock, the model and the HUD are put right at once, but the story moves on only
    // kContinueTicks later. GuideLive still holds the step during that wait.
    ReleaseFlags();
    Destroy(Model.get());
    Model = {};
    Main()->RemoveListener(ChannelListener(this, &SceneModelDialogStep::OnTimeout));
    Main()->AddListener(kContinueTicks, 1, ChannelListener(this, &SceneModelDialogStep::Continue));
    IGuideWorld::Get().SetHudOverlayActive(true);
}

void SceneModelDialogStep::Continue() {
    // Drop may release the last owner, and OnDone is a member that is read afterwards, so the
    // local pointer has to outlive the whole method. The step leaves GuideLive before the
    // continuation runs, so a follow-up started there does not find it still registered.
    auto keep = shared_from_this();
    GuideLive::Drop(this);
    Note(GuideNote::ModelSceneEnded);
    if (!OnDone) throw std::invalid_argument("model scene: no continuation");
    OnDone(nullptr);
}

void SceneModelDialogStep::Cancel() {
    // Stops the scene at any stage without calling OnDone. Before the dialogue closes the timeout
    // may be pending, after it Continue may be; both listeners are removed because neither may
    // reach the step once it is dropped.
    auto keep = shared_from_this();
    if (Blocker) engine::Object::Destroy(Blocker->gameObject());
    Blocker = {};
    ReleaseFlags();
    Destroy(Model.get());
    Model = {};
    Main()->RemoveListener(ChannelListener(this, &SceneModelDialogStep::OnTimeout));
    Main()->RemoveListener(ChannelListener(this, &SceneModelDialogStep::Continue));
    IGuideWorld::Get().SetHudOverlayActive(true);
    GuideLive::Drop(this);
}

// ---------------------------------------------------------------- panel model dialogue

void PanelModelDialogStep::Run() {
    GuideCurrentSteps::controller = shared_from_this();
    GuideLive::Hold(shared_from_this());
    scene::SceneLookups::GuidedMove = true;
    RequirePlayer("panel model scene").StopMoving();
    // The blockers and the model are all made under this one object, so destroying Panel clears
    // the whole scene. Whether Panel is set also tells the later callbacks if the scene is still
    // running.
    Panel = ui::UIFactory::AddChildAt(RequireCached(ui::GameObjectUtil::FindCached1(), "panel model scene", "UI root"),
                                      0, 0, 0);
    Panel->AddComponent<uikit::UIRenderPanel>()->SetDepth(10);
    auto blocker = FadingBlocker(Panel.get());
    blocker->SetAlpha(0.01f);
    FadeThen(blocker.get(), 1.0f, [weak = weak_from_this()] {
        if (auto s = weak.lock()) s->LoadModel();
    });
    Note(ui::kHudExpandedNote, 2);
    IGuideWorld::Get().SetHudOverlayActive(false);
}

void PanelModelDialogStep::LoadModel() {
    framework::ResourceLoader::Instance().LoadBundle(
        CutscenePath(), framework::LoadCallback(this, &PanelModelDialogStep::OnModelLoaded), {},
        framework::LoadStatusCallback(this, &PanelModelDialogStep::OnLoadFailed), {}, 2);
}

void PanelModelDialogStep::OnLoadFailed(framework::LoadRequest&) {
    engine::Debug::LogWarning("panel model scene: no bundle at " + CutscenePath());
    // Panel still exists here, so the closing path does its full work: it removes the darkened
    // panel, restores the HUD and schedules Finish.
    OnDialogClosed(nullptr);
}

void PanelModelDialogStep::OnModelLoaded(framework::LoadParam& asset) {
    // The load can complete after Cancel has removed the panel; the model would then have no
    // parent.
    if (!Panel) return;
    auto model = Instantiate(asset, n::kGuideCutsceneModel, "panel model scene");
    model->transform()->SetParent(Panel->transform(), false);
    // Scale and offsets are in the panel's own units, unlike the other model scene, which leaves
    // its model at scale 1 and at the origin. The half turn about y makes the model face the other
    // way.
    model->transform()->SetLocalScale(engine::Vector3(3.3f, 3.3f, 3.3f));
    model->transform()->SetLocalPosition(engine::Vector3(74, -833, -500));
    model->transform()->Rotate(engine::Vector3(0, -180, 0));
    SetAction(model.get(), 0);
    scene::GameObjectUtil::RefreshShaders(model->transform(), false);
    // In front of the model and over the first blocker: the button's own depth.
    auto blocker = FadingBlocker(Panel.get(), false);
    blocker->transform()->SetLocalPosition(engine::Vector3(0, 0, -960));
    // This cover starts opaque and fades to clear, which reveals the model. The dialogue opens
    // only when the fade has ended.
    FadeThen(blocker.get(), 0.0f, [weak = weak_from_this()] {
        if (auto s = weak.lock()) s->OpenDialog();
    });
}

void PanelModelDialogStep::OpenDialog() {
    GuideActions::OpenGuideWindow(n::kGuideModelScenePassage);
    GuideWindowArgs::Instance->OnClose = [weak = weak_from_this()](engine::GameObject* o) {
        if (auto s = weak.lock()) s->OnDialogClosed(o);
    };
}

void PanelModelDialogStep::OnDialogClosed(engine::GameObject*) {
    // Clearing Panel below makes the close run once: a second call, or one that arrives after
    // Cancel, returns here and cannot schedule another Finish.
    if (!Panel) return;
    scene::SceneLookups::GuidedMove = false;
    engine::Object::Destroy(Panel.get());
    Panel = {};
    IGuideWorld::Get().SetHudOverlayActive(true);
    Main()->AddListener(kFinishTicks, 1, ChannelListener(this, &PanelModelDialogStep::Finish));
}

void PanelModelDialogStep::Release() {
    // Lifts the locks and puts the player back in step with its visible root. The position is
    // corrected before UpdateCamera so that the camera is set from the new point; without a root
    // point the old position stands.
    scene::SceneLookups::GuidedMove = false;
    scene::SceneLookups::StoryLock = false;
    auto& player = RequirePlayer("panel model scene");
    if (auto point = RootPoint(&player)) player.position = *point;
    player.UpdateCamera();
    framework::SceneContext::PeriodicActionRunning = false;
    IGuideWorld::Get().SetPeriodicEnabled(false);
}

void PanelModelDialogStep::Finish() {
    auto keep = shared_from_this();
    GuideLive::Drop(this);
    if (!OnDone) throw std::invalid_argument("panel model scene: no continuation");
    // The continuation runs first and Release last, so the callbacks still run with StoryLock and
    // the periodic-action switch as they were, and both are off when Finish returns. The local
    // pointer keeps the step alive through both calls.
    OnDone.Invoke();
    Release();
}

void PanelModelDialogStep::Cancel() {
    auto keep = shared_from_this();
    // Panel is cleared before the window closes and OnClose is emptied before Close, so closing
    // the window cannot start the normal ending. Finish is removed too, in case the dialogue had
    // already closed and the wait was running.
    Destroy(Panel.get());
    Panel = {};
    if (auto* view = OpenGuideWindowView()) {
        if (GuideWindowArgs::Instance) GuideWindowArgs::Instance->OnClose = nullptr;
        view->Close();
    }
    IGuideWorld::Get().SetHudOverlayActive(true);
    Main()->RemoveListener(ChannelListener(this, &PanelModelDialogStep::Finish));
    Release();
    GuideLive::Drop(this);
}

// ---------------------------------------------------------------- map tile swap

MapTileSwap::MapTileSwap()
    : TileListA{{3, 0}, {3, 1}, {3, 2}, {3, 3}, {4, 0}, {4, 1}, {4, 2}, {4, 3}, {5, 0}, {5, 1}, {5, 2}},
      TileListB{{3, 2}, {3, 3}, {4, 0}, {4, 1}, {4, 2}, {4, 3}, {5, 0}, {5, 1}, {5, 2}} {}

std::string MapTileSwap::TileName(engine::Vector2 tile, bool first) {
    // Tile {3, 0} of the first list gives "tile3_0a.jpg", the same cell of the second list
    // "tile3_0b.jpg". BuildTile reads the cell back out of this name, so the two have to change
    // together.
    return std::string(n::kGuideTilePrefix) + std::to_string(int32_t(tile.x)) + n::kGuideTileSeparator +
           std::to_string(int32_t(tile.y)) + (first ? n::kGuideTileSuffixA : n::kGuideTileSuffixB);
}

void MapTileSwap::Begin() {
    // Current owns the swap from here on, as the loader's callbacks hold only weak pointers. The
    // tick listener repeats until End removes it, even after both lists are empty.
    Current = shared_from_this();
    Main()->AddListener(1, 0, ChannelListener(this, &MapTileSwap::Tick));
}

void MapTileSwap::Tick() {
    auto keep = shared_from_this();
    // One tick requests at most one tile and builds at most one, which spreads the work: the 11
    // tiles of list A and 9 of list B take 20 ticks to request. Tiles are built in the order their
    // downloads arrive, not in list order.
    RequestNextTile();
    if (PendingTiles.empty()) return;
    // The entry is copied and taken off the queue before it is built. A tile whose path BuildTile
    // rejects with an exception is therefore not tried again on the next tick.
    const Loaded first = PendingTiles.front();
    PendingTiles.erase(PendingTiles.begin());
    BuildTile(first);
}

void MapTileSwap::RequestNextTile() {
    // List B starts only when list A has been used up. The chosen list also decides the suffix, so
    // the path has to be made before the front entry is erased.
    std::vector<engine::Vector2>* list = !TileListA.empty() ? &TileListA : !TileListB.empty() ? &TileListB : nullptr;
    if (!list) return;
    const std::string path =
        framework::AssetPaths::SubFolderPath(n::kGuideTileFolder, TileName(list->front(), list == &TileListA));
    list->erase(list->begin());
    // The loader holds the registration; the tile swap stays alive while
    // it is the current one or a tick holds it.
    framework::ResourceLoader::Instance().LoadTexture(
        path, framework::LoadCallback([weak = weak_from_this()](framework::LoadParam& asset) {
            if (auto s = weak.lock()) s->OnTileLoaded(asset);
        }),
        {}, {}, {}, 2);
}

void MapTileSwap::OnTileLoaded(framework::LoadParam& asset) {
    // A download without a texture builds nothing and holds no later tile.
    if (!asset.texture) {
        engine::Debug::LogWarning("map tile swap: no texture at " + asset.path);
        return;
    }
    PendingTiles.push_back({asset.path, asset.texture});
}

void MapTileSwap::BuildTile(const Loaded& asset) {
    const std::string marker = n::kGuideTileNameMarker;
    // The last "/t" is the start of the file name. For a path ending in "/tile3_0a.jpg" the rest
    // is "ile3_0a.jpg"; the digit after the separator gives row 0 and the one before it column 3,
    // and the quad is named "0_3". Just one character is read on each side, so rows and columns
    // must stay within 0 to 9.
    const size_t at = asset.path.rfind(marker);
    if (at == std::string::npos) throw std::invalid_argument("map tile swap: no tile name in " + asset.path);
    const std::string name = asset.path.substr(at + 2);
    const size_t first = name.find(n::kGuideTileSeparator), last = name.rfind(n::kGuideTileSeparator);
    if (first == std::string::npos || first + 1 >= name.size() || last == 0)
        throw std::invalid_argument("map tile swap: no tile cell in " + name);
    const std::string rowText = name.substr(first + 1, 1), columnText = name.substr(last - 1, 1);
    const int32_t row = std::stoi(rowText), column = std::stoi(columnText);
    auto quad = engine::GameObject::Create(rowText + n::kGuideTileSeparator + columnText);
    auto mesh = engine::Mesh::Create("Quad");
    // A unit square around its own centre, made of two triangles. Being centred, it is scaled to
    // the tile size and placed at the middle of its cell below.
    const engine::Vector3 vertices[] = {{-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}};
    const engine::Vector2 uv[] = {{0, 0}, {1, 1}, {1, 0}, {0, 1}};
    const int triangles[] = {0, 1, 2, 1, 0, 3};
    mesh->SetVertices(vertices);
    mesh->SetUV(uv);
    mesh->SetTriangles(triangles);
    quad->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    auto renderer = quad->AddComponent<engine::MeshRenderer>();
    auto material = engine::Material::Create(engine::Shader::Find(n::kGuideTileShader));
    // Clamping keeps the filter from mixing in the opposite edge of the picture, which would show
    // as seams between neighbouring tiles.
    asset.texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    material->SetMainTexture(engine::Handle<engine::Texture>(asset.texture.get()));
    renderer->SetMaterial(material);
    // Half turns about y and z together equal one about x: the picture's upper edge ends up on the
    // side of smaller y, and the quad faces the other way along z.
    quad->transform()->Rotate(engine::Vector3(0, 180, 180));
    quad->transform()->SetLocalScale(engine::Vector3(512, 512, 512));
    // Cells are 512 wide and the extra 256 reaches the centre. Column 3, row 0 is placed at x
    // 1792, y 256.
    quad->transform()->SetPosition(engine::Vector3(512.0f * column + 256, 512.0f * row + 256, 1));
    quad->SetLayer(2);
    // The path tells the two states apart: names with "a.jpg" are visible at once, the others wait
    // inactive in HiddenTiles until Swap.
    const size_t shown = asset.path.find(n::kGuideShownTileMarker);
    if (shown != std::string::npos && shown >= 1) {
        ShownTiles.push_back(quad);
    } else {
        quad->SetActive(false);
        HiddenTiles.push_back(quad);
    }
}

void MapTileSwap::Swap() {
    // The first state's tiles are destroyed for good, so the swap cannot be turned back. The
    // second state's tiles stay in HiddenTiles after they are made visible, which is how End finds
    // them.
    for (auto& tile : ShownTiles) Destroy(tile.get());
    ShownTiles.clear();
    for (auto& tile : HiddenTiles)
        if (tile) tile->SetActive(true);
    // The continuation runs from a listener on the channel, so the caller of Swap gets control
    // back before OnDone is called.
    Main()->AddListener(1, 1, ChannelListener(this, &MapTileSwap::NotifyDone));
}

void MapTileSwap::NotifyDone() {
    // The continuation may let go of the swap, for instance by replacing Current, so a local
    // pointer holds it until OnDone returns.
    auto keep = shared_from_this();
    if (OnDone) OnDone(nullptr);
}

void MapTileSwap::End() {
    // Removes both states, whether or not Swap has run, and forgets textures that have arrived but
    // were not built. Taking the tick off also stops further requests.
    for (auto& tile : ShownTiles) Destroy(tile.get());
    for (auto& tile : HiddenTiles) Destroy(tile.get());
    ShownTiles.clear();
    HiddenTiles.clear();
    PendingTiles.clear();
    Main()->RemoveListener(ChannelListener(this, &MapTileSwap::Tick));
}

// ---------------------------------------------------------------- feature panel

engine::GameObject* FeaturePanelStep::FeaturePanel() {
    // The lookup is made anew on every call, as the main screen may change between Start and the
    // arrival of an effect. Callers have to accept null.
    engine::GameObject* panel = ui::GameObjectUtil::FindCached11();
    if (!panel) engine::Debug::LogWarning("feature panel: the main screen has no feature panel");
    return panel;
}

void FeaturePanelStep::Start() {
    GuideLive::Hold(shared_from_this());
    if (!Blocker) BuildBlocker();
    // A main screen without the panel (or the blocker's parent) shows no
    // highlight; the step still ends on time.
    if (engine::GameObject* panel = FeaturePanel()) {
        // One panel on the object, also for a second start.
        auto raised = panel->GetComponent<uikit::UIRenderPanel>();
        // A render panel added here is destroyed in Cleanup; one the object already had is only
        // raised, and its old depth is kept in OwnDepth. The two handles record which case
        // applies.
        if (!raised) {
            raised = panel->AddComponent<uikit::UIRenderPanel>();
            RaisedPanel = engine::Handle<engine::Component>(raised.get());
        } else if (!OwnPanel) {
            OwnPanel = engine::Handle<engine::Component>(raised.get());
            OwnDepth = raised->GetDepth();
        }
        // Depth 20 lifts the feature panel above the blocker's 5, so it stays bright and in reach
        // while the rest is covered. Switching it off and on makes its parts go through their
        // enabling again with the panel in place.
        raised->SetDepth(20);
        panel->SetActive(false);
        panel->SetActive(true);
    }
    auto& loader = framework::ResourceLoader::Instance();
    // Both effects share one callback, which tells them apart by path. They have no failure
    // callback: an effect that does not load is simply not shown, and the timed end does not
    // depend on it.
    for (const char* name : {n::kGuidePanelEffectC, n::kGuidePanelEffectE})
        loader.LoadBundle(GuidePrefabPath(name), framework::LoadCallback(this, &FeaturePanelStep::OnEffectLoaded), {},
                          {}, {}, 2);
    Main()->AddListener(kEndTicks, 1, ChannelListener(this, &FeaturePanelStep::OnTimeout));
}

void FeaturePanelStep::BuildBlocker() {
    engine::GameObject* layer = ui::GameObjectUtil::FindCached6();
    if (!layer) {
        engine::Debug::LogWarning("feature panel: no UI layer parent for the blocker");
        return;
    }
    Blocker = ui::UIFactory::AddChildAt(layer, 0, 0, 0);
    Blocker->SetName(n::kGuideOpenFeaturePanel);
    Blocker->AddComponent<uikit::UIRenderPanel>()->SetDepth(5);
    Blocker->transform()->SetLocalPosition(engine::Vector3(0, 0, 100));
    // The handler does nothing on purpose: the button is there to take the taps that would
    // otherwise reach the UI beneath it.
    auto button = ui::UIFactory::CreateButton(Blocker.get(), n::kGuidePlainSprite, 0, 0,
                                              uikit::UIObjectEventHandler::Callback([](engine::GameObject*) {}));
    button->SetAlpha(0.1f);
    button->SetDimensions(int32_t(framework::SceneContext::HudWidth), int32_t(framework::SceneContext::HudHeight));
}

void FeaturePanelStep::OnTimeout() { Finish(); }

void FeaturePanelStep::Finish() {
    // Ending has two parts. The blocker goes and OnDone runs now, while the highlight effects and
    // the raised depth stay for another kCleanupTicks. GuideLive keeps the step until Cleanup, so
    // OnDone does not end its life.
    Main()->AddListener(kCleanupTicks, 1, ChannelListener(this, &FeaturePanelStep::Cleanup));
    Main()->RemoveListener(ChannelListener(this, &FeaturePanelStep::OnTimeout));
    Destroy(Blocker.get());
    Blocker = {};
    if (OnDone) OnDone(nullptr);
}

void FeaturePanelStep::Cleanup() {
    auto keep = shared_from_this();
    if (RaisedPanel) engine::Object::Destroy(RaisedPanel.get());
    // The cast yields null when the object had no panel of its own or that panel is gone, and
    // nothing is restored then. A panel that was at depth 3 goes from 20 back to 3.
    RaisedPanel = {};
    // A panel of the object's own goes back to its depth.
    if (auto* own = dynamic_cast<uikit::UIRenderPanel*>(OwnPanel.get())) own->SetDepth(OwnDepth);
    OwnPanel = {};
    Destroy(EffectA.get());
    Destroy(EffectB.get());
    GuideLive::Drop(this);
}

void FeaturePanelStep::OnEffectLoaded(framework::LoadParam& asset) {
    struct Row {
        const char* name;
        engine::Handle<engine::GameObject>* field;
        engine::Vector3 position;
    };
    const Row rows[] = {{n::kGuidePanelEffectC, &EffectA, {-75, 102, 0}},
                        {n::kGuidePanelEffectE, &EffectB, {23, 151, 0}}};
    const std::string path = asset.path;
    for (const Row& row : rows) {
        // A bundle path contains the asset name, so the effect name found in it selects the field
        // and the position. The names must not contain one another, or the first row would take
        // both loads.
        if (path.find(row.name) == std::string::npos) continue;
        engine::GameObject* parent = FeaturePanel();
        // Without a panel the effect is not made, but the loop is left with break rather than
        // return so that the bundle is still released below.
        if (!parent) break;
        *row.field = Instantiate(asset, row.name, "feature panel");
        PlaceEffect(row.field->get(), parent->transform(), row.position);
        break;
    }
    framework::ResourceLoader::Instance().Release(path);
}

void FeaturePanelStep::PlaceEffect(engine::GameObject* effect, engine::Transform* parent, engine::Vector3 position) {
    effect->transform()->SetParent(parent, false);
    effect->transform()->SetLocalPosition(position);
    effect->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    scene::GameObjectUtil::RefreshShaders(effect->transform(), false);
}

// ---------------------------------------------------------------- guide overlay

void GuideOverlay::Start() {
    // The overlay has two owners, Instance for the code that looks it up and GuideLive for its
    // lifetime. Close gives up Instance at once and the hold only when the timed call is no longer
    // pending.
    Instance = shared_from_this();
    GuideLive::Hold(shared_from_this());
    framework::ResourceLoader::Instance().LoadBundle(
        GuidePrefabPath(n::kGuideOverlayPrefab), framework::LoadCallback(this, &GuideOverlay::OnLoaded), {}, {}, {}, 2);
    Main()->AddListener(kLifetimeTicks, 1, ChannelListener(this, &GuideOverlay::Close));
    BuildBlocker();
}

void GuideOverlay::BuildBlocker() {
    engine::GameObject* layer = ui::GameObjectUtil::FindCached6();
    if (!layer) {
        engine::Debug::LogWarning("guide overlay: no UI layer parent for the blocker");
        return;
    }
    BlockerRoot = ui::UIFactory::AddChildAt(layer, 0, 0, 0);
    BlockerRoot->SetName(n::kGuideOpenFeaturePanel);
    BlockerRoot->AddComponent<uikit::UIRenderPanel>()->SetDepth(5);
    BlockerRoot->transform()->SetLocalPosition(engine::Vector3(0, 0, 100));
    auto button = ui::UIFactory::CreateButton(BlockerRoot.get(), n::kGuidePlainSprite, 0, 0,
                                              uikit::UIObjectEventHandler::Callback([](engine::GameObject*) {}));
    // More opaque than the feature panel's blocker and 100 larger than the HUD each way, so its
    // edges lie outside the screen.
    button->SetAlpha(0.3f);
    button->SetDimensions(int32_t(framework::SceneContext::HudWidth + 100),
                          int32_t(framework::SceneContext::HudHeight + 100));
}

void GuideOverlay::OnLoaded(framework::LoadParam& asset) {
    Prefab = Instantiate(asset, n::kGuideOverlayPrefab, "guide overlay");
    engine::GameObject* screen = ui::GameObjectUtil::FindCached11();
    engine::Transform* anchor = screen ? screen->transform()->Find(n::kGuideOverlayAnchor) : nullptr;
    // Without the anchor the overlay has nowhere to go: the bundle is released and the overlay
    // closes early, which also removes the blocker. The timed close still follows later and runs
    // over the emptied handles.
    if (!anchor) {
        framework::ResourceLoader::Instance().Release(asset.path);
        Close();
        return;
    }
    Anchor = engine::Handle<engine::Transform>(anchor);
    // The added panel draws the anchor's contents above the blocker at depth 5. Its handle is kept
    // because the anchor belongs to the main screen: Close may remove this component but not the
    // anchor itself.
    auto panel = anchor->gameObject()->AddComponent<uikit::UIRenderPanel>();
    panel->SetDepth(20);
    anchorPanel_ = engine::Handle<engine::Component>(panel.get());
    anchor->gameObject()->SetActive(false);
    anchor->gameObject()->SetActive(true);
    Prefab->transform()->SetParent(anchor, false);
    Prefab->transform()->SetLocalPosition(engine::Vector3(40, -84, 0));
    Prefab->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    // Only the prefab's direct children are resized; particle systems deeper in the hierarchy keep
    // their own start size.
    for (int i = 0; i < Prefab->transform()->childCount(); ++i)
        if (auto particles = Prefab->transform()->GetChild(i)->gameObject()->GetComponent<engine::ParticleSystem>())
            particles->SetStartSize(0.4f);
    framework::ResourceLoader::Instance().Release(asset.path);
    auto host = engine::GameObject::Find(n::kGuideOverlayHost);
    if (!host) throw std::invalid_argument("guide overlay: no image host");
    Image = ui::UIFactory::AddChildComponent<ui::CellGroupView>(host.get(), 0, 150, 0);
    Image->gameObject()->AddComponent<uikit::UIRenderPanel>()->SetDepth(20);
}

void GuideOverlay::Close() {
    // Runs once or twice: early from another call, and on the timer. The local pointer is needed
    // because Instance and GuideLive may be the last owners, and both can be released below.
    auto keep = shared_from_this();
    Destroy(BlockerRoot.get());
    BlockerRoot = {};
    Destroy(Prefab.get());
    if (Anchor && anchorPanel_) engine::Object::Destroy(anchorPanel_.get());
    if (Image) {
        Image->gameObject()->SetActive(false);
        // Each load makes its own texture: it goes with the overlay.
        if (engine::Texture* texture = Image->GetWidgetValue()) engine::Object::Destroy(texture);
        engine::Object::Destroy(Image.get());
    }
    Instance.reset();
    // The timed close still comes; it keeps the overlay until then.
    if (!Main()->HasListener(ChannelListener(this, &GuideOverlay::Close))) GuideLive::Drop(this);
}

// ---------------------------------------------------------------- drop reward

DropRewardEffect::DropRewardEffect()
    : Pending{n::kGuideRewardEntry1, n::kGuideRewardEntry2, n::kGuideRewardEntry3, n::kGuideRewardEntry4,
              n::kGuideRewardEntry5, n::kGuideRewardEntry6, n::kGuideRewardEntry7} {}

void DropRewardEffect::Start() {
    // The effect is attached to the player's root object, so both the player and its model root
    // must exist before this starts; otherwise it throws before anything is held or scheduled.
    auto root = RequirePlayer("drop reward").GetRootObject();
    if (!root) throw std::invalid_argument("drop reward: the local player has no root object");
    Effect = ui::UIFactory::CreateScaledChild(root.get(), GuidePrefabPath(n::kGuideDropRewardAsset), 0, 0, 0);
    Effect->transform()->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
    GuideLive::Hold(shared_from_this());
    Main()->AddListener(kEffectTicks, 1, ChannelListener(this, &DropRewardEffect::EndEffect));
    // Runs at a fixed interval, one reward a time, until ShowNext finds the list empty and removes
    // itself. The effect has its own one-time end and does not wait for the rewards.
    Main()->AddListener(kRewardTicks, 0, ChannelListener(this, &DropRewardEffect::ShowNext));
}

void DropRewardEffect::EndEffect() {
    if (Effect) engine::Object::DestroyImmediate(Effect->gameObject());
    Effect = {};
}

void DropRewardEffect::ShowNext() {
    auto keep = shared_from_this();
    if (Pending.empty()) {
        Main()->RemoveListener(ChannelListener(this, &DropRewardEffect::ShowNext));
        if (!Main()->HasListener(ChannelListener(this, &DropRewardEffect::EndEffect))) GuideLive::Drop(this);
        return;
    }
    const std::string entry = Pending.front();
    // Taken off before it is read, so an entry that fails below is used up and the show cannot get
    // stuck on it.
    Pending.erase(Pending.begin());
    // An entry that cannot be shown is logged and skipped; the next
    // interval shows the next one.
    const size_t comma = entry.find(',');
    int32_t count = 0;
    try {
        // A missing comma is thrown so that it shares the handler with the failures of stoi, such
        // as text without digits. For "dev_icon_gold,200" the comma is at index 13, which gives
        // the icon "dev_icon_gold" and the count 200.
        if (comma == std::string::npos) throw std::out_of_range("no count");
        count = std::stoi(entry.substr(comma + 1));
    } catch (const std::exception&) {
        engine::Debug::LogWarning("drop reward: no count in " + entry);
        return;
    }
    const std::string icon = entry.substr(0, comma);
    // The player is looked up for every reward, since the model can disappear during the show. In
    // that case the reward is skipped with a warning rather than ending the show.
    auto* player = GuidePlayer();
    auto model = player ? player->GetGameObject() : engine::Handle<engine::GameObject>();
    engine::Transform* anchor = model ? model->transform()->Find(n::kGuideOverheadAnchor) : nullptr;
    if (!anchor) {
        engine::Debug::LogWarning("drop reward: the own character has no overhead anchor");
        return;
    }
    // The row starts 30 below the anchor and holds, from left to right, the icon at -80, the count
    // sign at -30 and the number at 0.
    auto row = ui::UIFactory::AddChildAt(anchor->gameObject(), 0, -30, 0);
    ui::UIFactory::CreateButton(row.get(), icon, -80, 0);
    ui::UIFactory::CreateButton(row.get(), n::kGuideCountSignSprite, -30, 0, nullptr, ui::UIAssets::GetSlot8());
    auto number = ui::UIFactory::AddChildComponent<ui::SpriteNumber>(row.get(), 0, 0, 0);
    number->prefix = n::kGuideDigitPrefix;
    number->SetNumber(count, "");
    uikit::UISpriteAtlas* atlas = ui::UIAssets::GetSlot8();
    // The zero's sprite stands for the width of every digit: with a width of 20 the spacing is 25.
    // An atlas without it throws, as there is no other measure.
    const auto digit = atlas ? atlas->GetSprite(std::string(n::kGuideDigitPrefix) + n::kGuideDigitZero) : nullptr;
    if (!digit) throw std::invalid_argument("drop reward: no digit sprite");
    number->spacing = digit->width + 5;
    // The target is local to the anchor: the row rises from y -30 to 121, a distance of 151. When
    // it arrives, the tween reports by the message name given as "onend".
    tween::TweenEngine::StartMove(
        row, tween::TweenEngine::BuildArgs({"position", engine::Vector3(0, 121, 0), "duration", 1.0f, "local", true,
                                            "onend", n::kGuideRewardRiseDone, "easing", tween::EasingKind(19)}));
}

// ---------------------------------------------------------------- character showcase

CharacterShowcaseStep::CharacterShowcaseStep()
    : ModelNames{n::kGuideShowcaseModel1, n::kGuideShowcaseModel2, n::kGuideShowcaseModel3},
      EffectNames{n::kGuideShowcaseEffect1, n::kGuideShowcaseEffect2, n::kGuideShowcaseEffect3} {}

int32_t CharacterShowcaseStep::Type() const {
    // Read from the player's data on each call, so the path and the model chosen later both follow
    // the current value. OnModelLoaded is where values outside 1 to 3 are refused.
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (!own) throw std::invalid_argument("showcase: no own character");
    return own->Field5;
}

std::string CharacterShowcaseStep::BundlePath() const {
    // Type 2 gives the bundle "guide_showcase_2" in the "player" folder. ModelNames holds the same
    // names, so the object looked up in the bundle fits the bundle's own name.
    return framework::AssetPaths::BundlePath(std::string(n::kGuidePlayerModelPrefix) + std::to_string(Type()),
                                             n::kGuidePlayerKindText);
}

float CharacterShowcaseStep::GrowthOf(int32_t type) {
    // The end scale of the model by character type, to which it grows from 0.5: type 3 ends eight
    // times as large as it began. The default is not reached from OnModelLoaded, which checks the
    // type first.
    switch (type) {
        case 3:
            return 4.0f;
        case 2:
            return 1.8f;
        case 1:
            return 2.3f;
        default:
            return 1.0f;
    }
}

void CharacterShowcaseStep::Start() {
    scene::SceneLookups::GuidedMove = true;
    IGuideWorld::Get().StopPeriodicActions();
    RequirePlayer("showcase").StopMoving();
    BlockerRoot =
        ui::UIFactory::AddChildAt(RequireCached(ui::GameObjectUtil::FindCached1(), "showcase", "UI root"), 0, 0, 0);
    BlockerRoot->AddComponent<uikit::UIRenderPanel>()->SetDepth(10);
    // The blocker sits under BlockerRoot, as the model will later, so destroying that one object
    // at the end removes the whole showcase.
    MakeScreenBlocker(BlockerRoot.get());
    GuideLive::Hold(shared_from_this());
    framework::ResourceLoader::Instance().LoadBundle(
        BundlePath(), framework::LoadCallback(this, &CharacterShowcaseStep::OnModelLoaded), {},
        framework::LoadStatusCallback(this, &CharacterShowcaseStep::OnLoadFailed), {}, 2);
}

void CharacterShowcaseStep::OnLoadFailed(framework::LoadRequest&) {
    // Without its model the showcase is skipped; the story goes on.
    engine::Debug::LogWarning("showcase: no bundle at " + BundlePath());
    OnWindowClosed(nullptr);
}

void CharacterShowcaseStep::OnModelLoaded(framework::LoadParam& asset) {
    const int32_t type = Type();
    // Both name lists are indexed with type - 1, so the range is checked before either is read:
    // type 1 uses entry 0, type 3 entry 2.
    if (type < 1 || type > 3) throw std::out_of_range("showcase: character type " + std::to_string(type));
    auto model = Instantiate(asset, ModelNames[size_t(type - 1)], "showcase");
    model->transform()->SetParent(BlockerRoot->transform(), false);
    model->transform()->SetLocalScale(engine::Vector3(0.5f, 0.5f, 0.5f));
    model->transform()->SetLocalPosition(engine::Vector3(0, 170, -200));
    model->transform()->SetLocalEulerAngles(engine::Vector3(0, 0, 70));
    // The effect is made as a child of the model, so it grows along with the scale tween started
    // below.
    auto effect = ui::UIFactory::CreateScaledChild(
        model.get(), framework::AssetPaths::BundlePath(EffectNames[size_t(type - 1)], n::kGuideEffectFolder), 0, 0, 0);
    effect->transform()->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
    const float growth = GrowthOf(type);
    uikit::UIScaleTween::Begin(model.get(), 1.0f, engine::Vector3(growth, growth, growth));
    GuideActions::OpenGuideWindow(n::kGuideShowcasePassage);
    GuideWindowArgs::Instance->OnClose = [weak = weak_from_this()](engine::GameObject* o) {
        if (auto s = weak.lock()) s->OnWindowClosed(o);
    };
    framework::ResourceLoader::Instance().Release(asset.path);
}

void CharacterShowcaseStep::OnWindowClosed(engine::GameObject*) {
    // Also the end of a failed load. OnDone runs while movement is still locked and the blocker
    // still covers the screen; the lock and the cover go afterwards. DestroyImmediate removes the
    // cover at once, so the popup does not open beneath it. The local pointer keeps the step valid
    // after the drop.
    auto keep = shared_from_this();
    GuideLive::Drop(this);
    if (!OnDone) throw std::invalid_argument("showcase: no continuation");
    OnDone(nullptr);
    scene::SceneLookups::GuidedMove = false;
    if (BlockerRoot) engine::Object::DestroyImmediate(BlockerRoot.get());
    BlockerRoot = {};
    ui::NamedPopupEntry::Show(n::kGuideShowcasePopup, kPopupValue);
}

}  // namespace features

namespace features {

// ---------------------------------------------------------------- actor card

void ActorCardStep::Run() {
    GuideCurrentSteps::runner = shared_from_this();
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (!own) throw std::invalid_argument("actor card: no own character");
    // The card shows the other type than the player's: type 1 meets a 2, any other type meets a 1.
    // The text, the item models and the clip follow from it; a player of type 1 sees
    // "guide.card.2", "card_weapon_2", "card_armour_2" and "card_show_2".
    const int32_t type = own->Field5 == 1 ? 2 : 1;
    auto data = std::make_shared<framework::PlayerData>();
    data->EntityId = Record->EntityId;
    data->Field5 = type;
    data->ExtraText = framework::TextTable::GetText(type == 2 ? n::kGuideCardTextKey2 : n::kGuideCardTextKey1);
    data->Level = 5;
    data->Field6 = 5;
    data->MapX = int32_t(kMapX);
    data->MapY = int32_t(kMapY);
    data->Direction = kDirection;
    data->KindText = n::kGuidePlayerKindText;
    // The character is made from a local data record. It takes its entity id from the script
    // record and its group from the player.
    data->GroupId = own->GroupId;
    // The model name does not depend on the type.
    data->ModelName = "1";
    struct Item {
        int32_t slot;
        const char* model;
        const char* text;
    };
    // The outfit and held slots of the item statics.
    const int32_t slotA = ui::ItemUtil::TypeConstants()[1], slotB = ui::ItemUtil::TypeConstants()[10];
    const Item items[] = {{slotA, type == 1 ? n::kGuideCardItemModelA1 : n::kGuideCardItemModelA2,
                           type == 1 ? n::kGuideCardItemTextA1 : n::kGuideCardItemTextA2},
                          {slotB, type == 1 ? n::kGuideCardItemModelB1 : n::kGuideCardItemModelB2,
                           type == 1 ? n::kGuideCardItemTextB1 : n::kGuideCardItemTextB2}};
    for (const Item& item : items) {
        auto record = std::make_shared<framework::GeneralItemData>();
        record->SetText(item.model);
        record->textB = item.text;
        data->ItemsA[item.slot] = record;
    }
    Character = std::dynamic_pointer_cast<scene::SceneEntity>(ui::EntityRegistry::CreatePlayer(data));
    if (!Character) throw std::invalid_argument("actor card: no character was made");
    Character->UpdateVisibility();
    GuideLive::Hold(shared_from_this());
    // The model may not be there yet when the character has just been made, so readiness is
    // checked on each tick rather than assumed.
    Main()->AddListener(1, 0, ChannelListener(this, &ActorCardStep::WaitReady));
}

void ActorCardStep::WaitReady() {
    // The clip and the held part are the model's: wait for it as well.
    if (!Character->GetRootObject() || !Character->GetGameObject()) return;
    // Read from the character's own data, since the type chosen in Run was local. Missing data
    // counts as the first type.
    const bool second = Character->GetData() && Character->GetData()->Field5 == 2;
    Character->SetNameColor(true, second ? engine::Color(253 / 255.0f, 118 / 255.0f, 232 / 255.0f, 1)
                                         : engine::Color(0, 216 / 255.0f, 1, 1));
    engine::Animation* animation = EntityAnimation(*Character);
    if (!animation) throw std::invalid_argument("actor card: the character has no animation");
    animation->Play(second ? n::kGuideCardClip2 : n::kGuideCardClip1);
    engine::Transform* part = EntityPart(*Character, n::kGuideCardPart);
    if (!part) throw std::invalid_argument("actor card: no part to hold");
    part->SetLocalPosition(engine::Vector3(-2.02f, 1.15f, 0));
    // The listener repeats, so it has to come off before OnDone; otherwise the next tick would
    // start the clip and the continuation again.
    Main()->RemoveListener(ChannelListener(this, &ActorCardStep::WaitReady));
    if (!OnDone) throw std::invalid_argument("actor card: no continuation");
    OnDone(nullptr);
    // The story has already moved on, but the step stays held: the part offset set above belongs
    // to the show clip and must be undone when that clip is over.
    Main()->AddListener(1, 0, ChannelListener(this, &ActorCardStep::HoldPose));
}

void ActorCardStep::HoldPose() {
    auto keep = shared_from_this();
    // The character may be removed before its clip ends. There is no part left to reset then, so
    // the step just stops listening and lets go.
    if (!Character->GetRootObject()) {
        Main()->RemoveListener(ChannelListener(this, &ActorCardStep::HoldPose));
        GuideLive::Drop(this);
        return;
    }
    engine::Animation* animation = EntityAnimation(*Character);
    // The idle clip is the sign that the show clip has finished. Until it plays, the part keeps
    // its offset and the check repeats on the next tick.
    if (!animation || !animation->IsPlaying(n::kGuideDefaultClip)) return;
    if (engine::Transform* part = EntityPart(*Character, n::kGuideCardPart))
        part->SetLocalPosition(engine::Vector3(0, 0, 0));
    Main()->RemoveListener(ChannelListener(this, &ActorCardStep::HoldPose));
    GuideLive::Drop(this);
}

void ActorCardStep::Cancel() {
    auto keep = shared_from_this();
    // Either listener may be active, depending on whether the model was ready, so both are
    // removed. The character itself stays in the scene, and OnDone is not called.
    Main()->RemoveListener(ChannelListener(this, &ActorCardStep::WaitReady));
    Main()->RemoveListener(ChannelListener(this, &ActorCardStep::HoldPose));
    GuideLive::Drop(this);
}

}  // namespace features
