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
// Ends with "ratio frame_vs_budget X", "ratio anim_vs_matmul X" and
// "ratio players_vs_budget X".
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "../common/Recorder.h"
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
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "scene/player/DevPlayerRecord.h"
#include "scene/player/PlayerEntity.h"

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

// 300 players on a 1200 x 700 stretch of map, walking between random points.
constexpr int kPlayers = 300;

struct Players {
    std::vector<std::shared_ptr<scene::PlayerEntity>> players;
    uint32_t seed = 12345;
    bool built = false;
    int ready = 0;

    float Random(float range) {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1 << 24) * range;
    }
    static void Tick() {
        Engine::Step();
        framework::ResourceLoader::Instance().Tick();
        framework::EventChannels::TickAll();
    }
    void Build() {
        built = true;
        for (auto& a : S().animators) a->gameObject()->SetActive(false);
        for (auto& p : S().particles) p->gameObject()->SetActive(false);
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
    static bool Loading() {
        auto& l = framework::ResourceLoader::Instance();
        return !l.loading().empty() || !l.queued().empty();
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
    if (!p.built) p.Build();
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

using benchsupport::Recorder;

}  // namespace

int main(int argc, char** argv) {
    const int rounds = benchsupport::TakeRounds(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    Debug::SetEcho(false);
    if (!S().Build()) {
        std::fprintf(stderr, "bench_scene: cannot load the development character: %s\n", S().error.c_str());
        return 2;
    }
    benchmark::RegisterBenchmark("scene_frame/gl", FrameGL)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("anim_update/ours", AnimationUpdate)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("anim_update/matmul", MatmulReference)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("players_frame/gl", PlayersFrameGL)->Unit(benchmark::kMillisecond);
    Recorder recorder;
    benchsupport::RunRounds(recorder, rounds);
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
    for (auto& p : P().players) p->Destroy();
    P().players.clear();
    S().bundle->Unload(true);
    Engine::Reset();
    benchmark::Shutdown();
    return 0;
}
