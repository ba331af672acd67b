// bench_scene: a crowded 3D scene on the GL backend at the phone's 1136 x 640.
//
//   scene_frame/gl     one engine frame of 200 copies of the development
//                      character (skinned on the CPU, each posed by its own
//                      Animator, running, idling and attacking in turn) and
//                      50 looping particle systems (100 particles a second,
//                      two seconds each, half of them additive), seen by a
//                      perspective camera: update, animation, skinning and
//                      drawing, the frame read back;
//                      reference: the 33 ms frame budget.
//   anim_update/ours   the animation phase alone (Animator::UpdateAll) over
//                      the same 200 characters;
//   anim_update/matmul reference: a plain loop of as many 4 x 4 matrix
//                      multiplications as the characters have posed
//                      transforms (one a node of each model).
//   players_frame/gl   one frame of 300 player characters assembled from the
//                      development sample's bundles (body in an outfit,
//                      outfit part, held sword with its effect, table
//                      attachment, mount, name and group labels) walking
//                      about, the crowd above hidden: the entities' ticks,
//                      the loader, update, animation and drawing;
//                      reference: the 33 ms frame budget.
//   main_scene/N/R     one frame of the main scene as the client builds it
//   main_scene/N/R/bag (the development map streamed in, the own character,
//                      the main screen, the chat strip) with N players in
//                      all (the own character and N - 1 others from the
//                      development bundles, made by the entity registry,
//                      walking about the view), drawn by renderer R (gl:
//                      OpenGL through EGL, llvmpipe here; software: the
//                      rasteriser), the bag window open or not: the
//                      entities' ticks, the loader, update, animation, the
//                      UI and drawing, each frame finished by the
//                      driver while the next one's logic runs, as the
//                      client shows its frames; the same 30 frames of
//                      the same walk in every case and round,
//                      after a warm-up that lets the registry show or hide
//                      every player where it stands (counter inview: the
//                      players in view on average over the frames);
//                      reference: the 33 ms frame budget. These run their
//                      rounds after the cases above, whose players are
//                      gone by then.
// Ends with "ratio frame_vs_budget X", "ratio anim_vs_matmul X",
// "ratio players_vs_budget X" and one
// "ratio main_scene_Nplayers_R[_bag]_vs_budget X" a main scene case, and
// the same again as "main_scene_Nplayers_default[_bag]_vs_budget" for the
// renderer the client picks by default here.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <unordered_set>
#include <vector>

#include <benchmark/benchmark.h>

#include "../common/Recorder.h"
#include "MainSceneView.h"
#include "Startup.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/input/Screen.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Raster.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene/Transform.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemRecords.h"
#include "features/module88/Module88Window.h"
#include "features/scenes/DevData.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "scene/SceneNames.h"
#include "scene/main/MainScene.h"
#include "scene/player/DevPlayerRecord.h"
#include "scene/player/PlayerEntity.h"
#include "ui/overlays/LoadingOverlay.h"
#include "ui/util/EntityRegistry.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/RegisteredView.h"

using namespace engine;

namespace {

constexpr int kW = 1136, kH = 640;
constexpr int kCharacters = 200, kParticleSystems = 50;
constexpr double kBudgetNs = 1e9 / 30.0;
constexpr float kDelta = 1.0f / 30.0f;

struct Scene {
    Handle<AssetBundle> bundle;
    std::vector<Handle<Animator>> animators;
    std::vector<Handle<ParticleSystem>> particles;
    int transforms = 0;  // posed by the animation phase
    int frame = 0;
    Handle<GameObject> camera;
    std::string error;

    bool Build() {
        Screen::SetResolution(kW, kH, true);
        Engine::UseDeterministic(kDelta);
        bundle = AssetBundle::LoadFromFile(
            std::filesystem::path(DEVDATA_DIR) / "res" / "model" / "character.iphone.assetbundle", &error);
        if (!bundle) return false;
        Handle<ModelAsset> model = bundle->LoadAsset<ModelAsset>("character");
        if (!model) {
            error = "the bundle holds no character";
            return false;
        }
        // A 20 x 10 crowd on the ground, turned this way and that.
        for (int i = 0; i < kCharacters; ++i) {
            Handle<GameObject> c = model->Instantiate();
            c->transform()->SetPosition(Vector3(float(i % 20) * 1.6f - 15.2f, 0, float(i / 20) * 2.0f));
            c->transform()->SetEulerAngles(Vector3(0, float((i * 37) % 360), 0));
            Handle<Animator> a = c->GetComponent<Animator>();
            a->SetFloat("speed", i % 3 == 0 ? 0.0f : 1.0f);
            animators.push_back(a);
            transforms += int(c->GetComponentsInChildren<Transform>().size());
        }
        for (int i = 0; i < kParticleSystems; ++i) {
            Handle<GameObject> go = GameObject::Create("effect");
            go->transform()->SetPosition(Vector3(float(i % 10) * 3.2f - 14.4f, 0.2f, float(i / 10) * 4.0f + 1.0f));
            go->transform()->SetEulerAngles(Vector3(-90, 0, 0));
            Handle<ParticleSystem> p = go->AddComponent<ParticleSystem>();
            p->SetLoop(true);
            p->SetDuration(2);
            p->SetEmissionRate(100);
            p->SetStartLifetime(1.5f, 2.0f);
            p->SetStartSpeed(1.0f, 2.5f);
            p->SetStartSize(0.2f, 0.4f);
            p->SetStartColor(Color(1, 0.6f, 0.2f, 0.8f));
            p->SetGravityModifier(0.3f);
            p->SetConeAngle(25);
            p->SetMaxParticles(400);
            p->SetRandomSeed(uint32_t(1000 + i));
            p->SetBlendMode(i % 2 ? ParticleSystem::BlendMode::Additive : ParticleSystem::BlendMode::Alpha);
            p->Play();
            particles.push_back(p);
        }
        Handle<GameObject> camGo = GameObject::Create("camera");
        camera = camGo;
        camGo->transform()->SetPosition(Vector3(0, 9, -14));
        camGo->transform()->SetEulerAngles(Vector3(28, 0, 0));
        Handle<Camera> cam = camGo->AddComponent<Camera>();
        cam->SetFieldOfView(60);
        cam->SetClearFlags(CameraClearFlags::SolidColor);
        cam->SetBackgroundColor(Color(0.2f, 0.25f, 0.3f, 1));
        Display::SetRasterEnabled(false);
        Engine::Step(60);  // the effects fill up
        return true;
    }

    // The crowd, its effects and its camera shown or hidden: each case
    // measures its own objects, whatever the case before it showed.
    void SetShown(bool on) {
        for (auto& a : animators) a->gameObject()->SetActive(on);
        for (auto& p : particles) p->gameObject()->SetActive(on);
        if (camera) camera->SetActive(on);
    }

    // Every so often a few characters attack.
    void Stir() {
        ++frame;
        if (frame % 15 == 0)
            for (int i = frame % 7; i < kCharacters; i += 7) animators[size_t(i)]->SetTrigger("attack");
    }
};

Scene& S() {
    static Scene s;
    return s;
}

// The same random walks every run.
struct Lcg {
    uint32_t seed;
    float Next(float range) {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1 << 24) * range;
    }
};

// Bundles still loading or waiting to.
bool Loading() {
    auto& l = framework::ResourceLoader::Instance();
    return !l.loading().empty() || !l.queued().empty();
}

// 300 players on a 1200 x 700 stretch of map, walking between random points.
constexpr int kPlayers = 300;

struct Players {
    std::vector<std::shared_ptr<scene::PlayerEntity>> players;
    Lcg random{12345};
    bool built = false;
    bool ticking = true;
    int ready = 0;
    Handle<GameObject> camera;

    float Random(float range) { return random.Next(range); }
    static void Tick() {
        Engine::Step();
        framework::ResourceLoader::Instance().Tick();
        framework::EventChannels::TickAll();
    }
    void Build() {
        built = true;
        S().SetShown(false);
        Application::SetPersistentDataPath(DEVDATA_DIR);
        Application::SetPlatform(RuntimePlatform::IPhonePlayer);
        framework::ConfigTables::Instance().SetTableForTests(
            "playerAttachment", framework::Json::Deserialize(R"({"5_model": "wing_a", "5_stage": [0, 0, 0]})"));
        for (int i = 0; i < kPlayers; ++i) {
            auto record = scene::MakeDevPlayerRecord({10000 + i, 1 + i % 4, int32_t(Random(1200)), int32_t(Random(700)),
                                                      "玩家" + std::to_string(i), i % 2 ? "cloth_red" : "cloth_body",
                                                      1 + i % 5, "队伍" + std::to_string(i % 5), /*mounted=*/true});
            auto p = std::make_shared<scene::PlayerEntity>();
            p->SetEntityData(record);
            p->Subscribe();
            p->Load();
            players.push_back(p);
        }
        Handle<GameObject> camGo = GameObject::Create("map camera");
        camera = camGo;
        camGo->transform()->SetRotation(Quaternion::Normalize(Quaternion(0.9f, 0, 0, -0.3f)));
        camGo->transform()->SetPosition(Vector3(600, -150, 350) - camGo->transform()->forward() * 1200.0f);
        Handle<Camera> cam = camGo->AddComponent<Camera>();
        cam->SetOrthographic(true);
        cam->SetOrthographicSize(420);
        cam->SetNearClipPlane(1);
        cam->SetFarClipPlane(3000);
        cam->SetDepth(5);
        for (int i = 0; i < 3000 && Loading(); ++i) Tick();
        for (auto& p : players) ready += p->mountModel ? 1 : 0;
    }
    // The players and their camera shown or hidden (see Scene::SetShown).
    void SetShown(bool on) {
        for (auto& p : players)
            if (auto root = p->GetRootObject()) root->SetActive(on);
        if (camera) camera->SetActive(on);
    }
    // On the scene channel or off it: hidden while the main scene shows,
    // the players stand still instead of walking on out of sight.
    void SetTicking(bool on) {
        if (on == ticking) return;
        ticking = on;
        for (auto& p : players)
            if (on)
                p->Subscribe();
            else
                p->Unsubscribe();
    }
    // The players gone, once their case has run its rounds.
    void TearDown() {
        if (players.empty()) return;
        for (auto& p : players) {
            p->Unsubscribe();
            p->Destroy();
        }
        players.clear();
        Engine::Step();  // the objects destroyed at the frame's end
    }
    // Every player walks to a new point when it has arrived.
    void Walk() {
        for (auto& p : players)
            if (!p->IsMoving()) {
                p->FollowPath({p->GetPosition(), Vector2(Random(1200), Random(700))});
                p->PlayRunState();
            }
    }
};

Players& P() {
    static Players p;
    return p;
}

// The cases above and the main scene share the engine's one scene: each
// case shows its own objects and hides the others' (made inactive, and
// active again as they were). The objects are the top ones, except that the
// entities' common parent, which both have, stands for its children.
struct Stage {
    std::unordered_set<int> older;  // the objects made before the main scene
    std::vector<Handle<GameObject>> hiddenOlder, hiddenMain;
    bool mainShown = false;

    static bool IsItem(GameObject* go) {
        const Transform* parent = go->transform()->parent();
        if (!parent) return go->name() != scene::names::kEntityParent;
        return !parent->parent() && parent->gameObject()->name() == scene::names::kEntityParent;
    }
    // The items shown (active themselves), of the older cases' or not.
    std::vector<GameObject*> Shown(bool ofOlder) const {
        std::vector<GameObject*> out;
        for (GameObject* go : detail::AllGameObjects(true))
            if (go->activeSelf() && IsItem(go) && older.count(go->GetInstanceID()) == size_t(ofOlder))
                out.push_back(go);
        return out;
    }
    static void Hide(const std::vector<GameObject*>& items, std::vector<Handle<GameObject>>& into) {
        for (GameObject* go : items) {
            into.emplace_back(go);
            go->SetActive(false);
        }
    }
    static void Restore(std::vector<Handle<GameObject>>& hidden) {
        for (auto& go : hidden)
            if (go) go->SetActive(true);
        hidden.clear();
    }
    // Before the main scene is built: what is there now is the older cases'.
    void StartMain() {
        for (GameObject* go : detail::AllGameObjects(true))
            if (IsItem(go)) older.insert(go->GetInstanceID());
        Hide(Shown(true), hiddenOlder);
        mainShown = true;
    }
    void ShowMain() {
        if (mainShown) return;
        Hide(Shown(true), hiddenOlder);
        Restore(hiddenMain);
        mainShown = true;
    }
    void ShowOlder() {
        if (!mainShown) return;
        Hide(Shown(false), hiddenMain);
        Restore(hiddenOlder);
        mainShown = false;
    }
};

Stage& Staging() {
    static Stage s;
    return s;
}

// The main scene with its players: the own character and others walking
// between random points of a stretch a little larger than the view around
// it (some walk out of sight and back).
constexpr int kBagItems = 24;
constexpr int kMostPlayers = 2000;  // the largest case

// Every case starts its walk from the same state, whatever ran before it:
// the i-th other player stands at a point of its own (StartPoint), and the
// walks' random points start over from one seed (Restart).
constexpr uint32_t kWalkSeed = 4242;

// The frames of a case: the walk first runs kWarmFrames from its start,
// long enough for the registry's sliced placement (a slice every third
// tick) to have shown or hidden every player where it stands, then the
// kCaseFrames measured, the same frames of the same walk in every case and
// round whatever ran before.
constexpr int kWarmFrames = 3 * ui::EntityRegistry::kSlices + 6;
constexpr int kCaseFrames = 30;

struct MainView {
    // The others are made once, as many as the largest case has, and kept
    // for the whole run: a case with fewer players takes the rest out of
    // the scene (out of the registry, off the scene channel, their objects
    // inactive) and puts them back as they were when a later case needs
    // them. Making and removing them per case would change what the heap
    // and the engine's lists hold from one case to the next.
    struct Other {
        std::shared_ptr<scene::PlayerEntity> entity;
        bool inScene = true;
        bool rootActive = true;  // the root's own state while out of the scene
    };
    std::vector<Other> others;
    size_t inScene = 0;  // the first others in the scene
    bool built = false;
    std::string failure;  // why it could not be built
    bool bagOpen = false;
    int ready = 0;
    Lcg random{kWalkSeed};
    Vector2 centre;
    Vector2 reach;  // half the stretch's size, in map units

    Vector2 PointFrom(Lcg& r) const {
        const float x = r.Next(2 * reach.x);
        return Vector2(centre.x - reach.x + x, centre.y - reach.y + r.Next(2 * reach.y));
    }
    Vector2 RandomPoint() { return PointFrom(random); }
    Vector2 StartPoint(int i) const {
        Lcg r{kWalkSeed + 7919u * uint32_t(i)};
        return PointFrom(r);
    }
    // Every other player in the scene back at its start point, standing and
    // shown; the walks' random points from the first again. First the frames run
    // on until the registry has just placed its last slice, so that its
    // slices come at the same frames of every case's walk.
    void Restart() {
        for (int i = 0; i < 3 * ui::EntityRegistry::kSlices + 3; ++i) {
            const int32_t before = ui::EntityRegistry::slice;
            Engine::Step();
            if (ui::EntityRegistry::slice != before && ui::EntityRegistry::slice == ui::EntityRegistry::kSlices) break;
        }
        // Each starts shown, as one just come into view, whatever an earlier
        // case left: the slices of the warm-up then hide those out of view.
        for (size_t k = 0; k < inScene; ++k) {
            scene::PlayerEntity& p = *others[k].entity;
            if (p.rootObject) p.rootObject->SetActive(true);
            p.lastVisible = true;
            const Vector2 at = StartPoint(int(k) + 1);
            p.PlaceAt(float(int32_t(at.x)), float(int32_t(at.y)));
        }
        random = Lcg{kWalkSeed};
    }
    bool Build(std::string& error) {
        built = true;
        Staging().StartMain();
        app::RegisterAreas();
        app::BuildMainSceneView();
        scene::MainScene* main = scene::MainScene::Current();
        for (int i = 0; i < 3000 && !(main && main->IsReady() && !Loading()); ++i) Engine::Step();
        if (!main || !main->IsReady()) {
            error = "the main scene did not get ready";
            return false;
        }
        // The loading overlay fades out once the map is in; the cases measure
        // the scene as the player sees it after that, not a frozen fade.
        for (int i = 0; i < 3000 && GameObject::Find(ui::LoadingOverlay::kObjectName); ++i) Engine::Step();
        // The stretch: the view's size and a quarter more, around the own character.
        const auto own = framework::DataManager::Instance().LocalPlayer;
        centre = Vector2(float(own->MapX), float(own->MapY));
        reach = Vector2(float(main->metrics.viewWidth) * 0.625f, float(main->metrics.viewHeight) * 0.625f);
        // The bag holds a few items, as after the server's bag list.
        const std::string items = features::scenes::DevConfigFile("item.json.gz");
        if (!items.empty())
            framework::ConfigTables::Instance().SetTableForTests("item", framework::Json::Deserialize(items));
        features::ItemGroupList bag;
        for (int32_t i = 0; i < kBagItems; ++i)
            bag.push_back(std::make_shared<features::ItemGroupEntry>(features::ItemCatalog::kBagContainer, i,
                                                                     std::to_string(100301 + i % 4), 1 + i % 3, 0));
        features::ItemCatalog::Instance().Init(40, bag);
        features::ItemCatalog::Instance().ProcessQueue();
        return MakeOthers(error);
    }
    // The others of the largest case, made by the entity registry as the
    // map's entity messages make them; false when it made none.
    bool MakeOthers(std::string& error) {
        for (int i = 1; i < kMostPlayers; ++i) {
            const Vector2 at = StartPoint(i);
            auto record =
                scene::MakeDevPlayerRecord({20000 + i, 1 + i % 4, int32_t(at.x), int32_t(at.y),
                                            "玩家" + std::to_string(i), i % 2 ? "cloth_red" : "cloth_body", 1 + i % 5,
                                            "队伍" + std::to_string(i % 5), /*mounted=*/i % 3 == 0});
            auto p = std::dynamic_pointer_cast<scene::PlayerEntity>(ui::EntityRegistry::CreatePlayer(record));
            if (!p) {
                error = "the entity registry made no player";
                return false;
            }
            p->Load();
            others.push_back({p});
        }
        inScene = others.size();
        for (int i = 0; i < 3000 && Loading(); ++i) Engine::Step();
        return true;
    }
    static void TakeOut(Other& o) {
        if (!o.inScene) return;
        o.inScene = false;
        ui::EntityRegistry::RemoveEntity(o.entity);
        o.entity->Unsubscribe();
        if (const Handle<GameObject>& root = o.entity->rootObject) {
            o.rootActive = root->activeSelf();
            root->SetActive(false);
        }
    }
    static void PutBack(Other& o) {
        if (o.inScene) return;
        o.inScene = true;
        ui::EntityRegistry::Add(o.entity);
        o.entity->Subscribe();
        if (const Handle<GameObject>& root = o.entity->rootObject) root->SetActive(o.rootActive);
    }
    // N players in the scene: the own character and the first N - 1 others.
    void Show(int players) {
        inScene = std::min(others.size(), size_t(players - 1));
        for (size_t k = 0; k < others.size(); ++k)
            if (k < inScene)
                PutBack(others[k]);
            else
                TakeOut(others[k]);
        ready = 0;  // the others in the scene whose model came
        for (size_t k = 0; k < inScene; ++k) ready += others[k].entity->modelReady ? 1 : 0;
    }
    // The others in the scene whose objects are shown (in view).
    int InView() const {
        int n = 0;
        for (size_t k = 0; k < inScene; ++k)
            if (const Handle<GameObject>& root = others[k].entity->rootObject; root && root->activeSelf()) ++n;
        return n;
    }
    void SetBag(bool open) {
        if (open == bagOpen) return;
        ui::RegisteredView* view = ui::ComponentRegistry::Instance().Get(features::Module88Window::kRegistryName, true);
        if (!view) return;
        if (open)
            view->Open(0);
        else
            view->Close();
        bagOpen = open;
        for (int i = 0; i < 30; ++i) Engine::Step();  // the window's opening or closing settles
    }
    void Walk() {
        for (size_t k = 0; k < inScene; ++k)
            if (scene::PlayerEntity& p = *others[k].entity; !p.IsMoving()) {
                p.FollowPath({p.GetPosition(), RandomPoint()});
                p.PlayRunState();
            }
    }
};

MainView& M() {
    static MainView m;
    return m;
}

// Draws with the GL backend; false (and the benchmark skipped) when it is not there.
bool UseGL(benchmark::State& state) {
    Display::SetRenderer(RendererKind::GL);
    Display::SetRasterEnabled(true);
    if (Display::renderer() != RendererKind::GL) {
        state.SkipWithError("the GL backend is not available");
        return false;
    }
    return true;
}

void FrameGL(benchmark::State& state) {
    Scene& s = S();
    Staging().ShowOlder();
    P().SetShown(false);
    s.SetShown(true);
    if (!UseGL(state)) return;
    for (auto _ : state) {
        s.Stir();
        Engine::Step();
        benchmark::DoNotOptimize(Display::frame().pixels().data());  // a GL frame is read back here
    }
    Display::SetRasterEnabled(false);
}

void PlayersFrameGL(benchmark::State& state) {
    Players& p = P();
    Staging().ShowOlder();
    if (!p.built) p.Build();
    S().SetShown(false);
    p.SetShown(true);
    p.SetTicking(true);
    if (!UseGL(state)) return;
    for (auto _ : state) {
        p.Walk();
        Players::Tick();
        benchmark::DoNotOptimize(Display::frame().pixels().data());
    }
    Display::SetRasterEnabled(false);
}

void AnimationUpdate(benchmark::State& state) {
    Scene& s = S();
    Staging().ShowOlder();
    P().SetShown(false);
    s.SetShown(true);
    for (auto _ : state) {
        s.Stir();
        Animator::UpdateAll(kDelta);
    }
}

// As many matrix products as the animation phase poses transforms.
void MatmulReference(benchmark::State& state) {
    const int n = S().transforms;
    std::vector<Matrix4x4> m(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        m[size_t(i)] = Matrix4x4::TRS(Vector3(float(i), 1, 2), Quaternion::Euler(0, float(i), 0), Vector3(1, 1, 1));
    Matrix4x4 acc = Matrix4x4::identity;
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) m[size_t(i)] = acc * m[size_t(i)];
        benchmark::DoNotOptimize(m.data());
        benchmark::ClobberMemory();
    }
}

void MainSceneFrame(benchmark::State& state, int players, RendererKind kind, bool bag) {
    MainView& m = M();
    if (!m.built && !m.Build(m.failure) && m.failure.empty()) m.failure = "the main scene could not be built";
    if (!m.failure.empty()) {
        state.SkipWithError(m.failure.c_str());
        return;
    }
    Staging().ShowMain();
    P().SetTicking(false);
    Display::SetRenderer(kind);
    Display::SetRasterEnabled(true);
    if (Display::renderer() != kind) {
        state.SkipWithError("the renderer is not available");
        return;
    }
    m.Show(players);
    m.SetBag(bag);
    m.Restart();
    state.counters["loaded"] = double(m.ready + 1);
    for (int i = 0; i < kWarmFrames; ++i) {
        m.Walk();
        Engine::Step();
    }
    const BackendStats before = Display::backendStats();
    const raster::Stats rasterBefore = raster::stats();
    int inView = 0;
    // As in the client: each frame waits for the driver to finish the one
    // before as its drawing begins (a window shows that one then); no frame
    // is read back until the last, after the timed ones.
    for (auto _ : state) {
        m.Walk();
        Engine::Step();
        inView += m.InView();
    }
    benchmark::DoNotOptimize(Display::frame().pixels().data());
    const BackendStats& after = Display::backendStats();
    const double frames = double(std::max<uint64_t>(1, after.frames - before.frames));
    // The own character and the others in view, on average over the frames.
    state.counters["inview"] = 1 + double(inView) / frames;
    state.counters["draws"] = double(after.draws - before.draws) / frames;
    state.counters["calls"] = double(after.drawCalls - before.drawCalls) / frames;
    state.counters["uploads"] = double(after.meshUploads - before.meshUploads) / frames;
    if (kind == RendererKind::Software) {
        const raster::Stats& r = raster::stats();
        state.counters["triangles"] = double(r.triangles - rasterBefore.triangles) / frames;
        state.counters["pixels"] = double(r.pixels - rasterBefore.pixels) / frames;
    }
    Display::SetRasterEnabled(false);
}

struct MainCase {
    int players;
    RendererKind kind;
    bool bag;
    std::string Name() const {
        return "main_scene/" + std::to_string(players) + (kind == RendererKind::GL ? "/gl" : "/software") +
               (bag ? "/bag" : "");
    }
    std::string RatioName() const {
        return "main_scene_" + std::to_string(players) + "players_" + (kind == RendererKind::GL ? "gl" : "software") +
               (bag ? "_bag" : "") + "_vs_budget";
    }
};

std::vector<MainCase> MainCases() {
    std::vector<MainCase> out;
    // Up on one renderer and down on the other: fewer players to make anew.
    // The crowd of 2,000 without the bag only: the bag's share shows at 500.
    for (int players : {2, 100, 500})
        for (bool bag : {false, true}) out.push_back({players, RendererKind::GL, bag});
    out.push_back({2000, RendererKind::GL, false});
    out.push_back({2000, RendererKind::Software, false});
    for (int players : {500, 100, 2})
        for (bool bag : {false, true}) out.push_back({players, RendererKind::Software, bag});
    return out;
}

// Whether the --benchmark_filter given selects any of the names ("" and
// "all" select every one, a leading '-' the names it does not match).
bool Selected(const std::vector<std::string>& names) {
    std::string filter = benchmark::GetBenchmarkFilter();
    if (filter.empty() || filter == "all") return true;
    const bool negated = filter[0] == '-';
    if (negated) filter.erase(0, 1);
    const std::regex pattern(filter, std::regex::extended);
    for (const std::string& name : names)
        if (std::regex_search(name, pattern) != negated) return true;
    return false;
}

using benchsupport::Recorder;

}  // namespace

int main(int argc, char** argv) {
    benchsupport::FixLayout(argv);
    // Nine rounds: the GL cases share the machine's cores with llvmpipe's
    // threads and need more of them for their medians to settle.
    const int rounds = benchsupport::TakeRounds(argc, argv, 9);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    Debug::SetEcho(false);
    // The renderer the client draws with by default on this machine; the
    // main scene's ratios are printed again for it under "default".
    const std::string defaultWhy = Display::ChooseDefaultRenderer();
    const RendererKind defaultKind = Display::renderer();
    if (!S().Build()) {
        std::fprintf(stderr, "bench_scene: cannot load the development character: %s\n", S().error.c_str());
        return 2;
    }
    // The main scene's cases run their rounds after the other cases' and
    // without the players of players_frame: a main scene case then has the
    // same objects around it in the whole set as alone (the development
    // characters of scene_frame, which every run builds, hidden).
    Recorder recorder;
    benchmark::RegisterBenchmark("scene_frame/gl", FrameGL)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("anim_update/ours", AnimationUpdate)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("anim_update/matmul", MatmulReference)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("players_frame/gl", PlayersFrameGL)->Unit(benchmark::kMillisecond);
    if (Selected({"scene_frame/gl", "anim_update/ours", "anim_update/matmul", "players_frame/gl"}))
        benchsupport::RunRounds(recorder, rounds);
    P().TearDown();
    benchmark::ClearRegisteredBenchmarks();
    std::vector<std::string> mainNames;
    for (const MainCase& c : MainCases()) {
        mainNames.push_back(c.Name() + "/iterations:" + std::to_string(kCaseFrames));  // as the library names it
        benchmark::RegisterBenchmark(c.Name().c_str(),
                                     [c](benchmark::State& state) { MainSceneFrame(state, c.players, c.kind, c.bag); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(kCaseFrames);
    }
    if (Selected(mainNames)) benchsupport::RunRounds(recorder, rounds);
    auto time = [&](const std::string& name) { return recorder.Time(name); };
    int alive = 0;
    for (const auto& p : S().particles) alive += p->particleCount();
    std::printf("scene: %d characters (%d posed transforms), %d particle systems with %d particles\n", kCharacters,
                S().transforms, kParticleSystems, alive);
    const double frame = time("scene_frame/gl");
    if (frame > 0) std::printf("scene_frame/gl: %.2f ms of the 33.3 ms frame budget\n", frame / 1e6);
    const double anim = time("anim_update/ours"), matmul = time("anim_update/matmul");
    if (anim > 0 && matmul > 0)
        std::printf("anim_update: %.1f us, %d matrix products %.1f us\n", anim / 1e3, S().transforms, matmul / 1e3);
    if (frame > 0) std::printf("ratio frame_vs_budget %.3f\n", frame / kBudgetNs);
    if (double r = recorder.Ratio("anim_update/ours", "anim_update/matmul"); r > 0)
        std::printf("ratio anim_vs_matmul %.3f\n", r);
    const double players = time("players_frame/gl");
    if (players > 0) {
        std::printf("players_frame/gl: %d players (%d seated), %.2f ms of the 33.3 ms frame budget\n", kPlayers,
                    P().ready, players / 1e6);
        std::printf("ratio players_vs_budget %.3f\n", players / kBudgetNs);
    }
    if (M().built) {
        std::printf("main_scene: other players walk on a stretch of %.0f x %.0f map units around the own character\n",
                    2 * M().reach.x, 2 * M().reach.y);
        for (const MainCase& c : MainCases())
            if (const double t = time(c.Name()); t > 0)
                std::printf("ratio %s %.3f\n", c.RatioName().c_str(), t / kBudgetNs);
        std::printf("default renderer: %s (%s)\n", Display::RendererName(defaultKind), defaultWhy.c_str());
        for (const MainCase& c : MainCases())
            if (c.kind == defaultKind)
                if (const double t = time(c.Name()); t > 0)
                    std::printf("ratio main_scene_%dplayers_default%s_vs_budget %.3f\n", c.players, c.bag ? "_bag" : "",
                                t / kBudgetNs);
    }
    S().bundle->Unload(true);
    Engine::Reset();
    benchmark::Shutdown();
    return 0;
}
