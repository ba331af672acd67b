// Particle systems: counts and positions over a seeded run, bursts, stop and
// clear, restart on re-activation, and particles on a drawn frame.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "../support/BackendParam.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Raster.h"
#include "engine/render/Shader.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace {

// Resets the engine on both sides of each test, so no object made by one test is still there to be
// stepped in the next.
class Particles : public ::testing::Test {
protected:
    void SetUp() override { test::Reset(); }
    void TearDown() override { test::Reset(); }

    // A system that is driven by hand (not played on awake).
    Handle<ParticleSystem> Make() {
        // The object is inactive while the component is added, because on an active object the
        // system would start playing at once. SetPlayOnAwake(false) must come before
        // SetActive(true) to have its effect.
        auto go = GameObject::Create("effect");
        go->SetActive(false);
        Handle<ParticleSystem> ps = go->AddComponent<ParticleSystem>();
        ps->SetPlayOnAwake(false);
        go->SetActive(true);
        return ps;
    }
};

// The tolerance takes up the float rounding that adds up over many small steps.
bool Near(const Vector3& a, const Vector3& b) { return Vector3::Distance(a, b) < 1e-4f; }

}  // namespace

TEST_F(Particles, CountsAndPositionsOverASeededRun) {
    Handle<ParticleSystem> ps = Make();
    ps->SetDuration(1);
    ps->SetEmissionRate(10);
    // A lifetime of 0.45 lies between two steps, so rounding can't decide whether a particle dies
    // at 0.4. Ages 0, 0.1, 0.2, 0.3 and 0.4 exist side by side, which is why the count settles at
    // 5.
    ps->SetStartLifetime(0.45f);
    ps->SetStartSpeed(2);
    ps->SetConeAngle(0);
    ps->SetGravityModifier(1);
    ps->SetRandomSeed(7);
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    // One particle a step of 0.1 s, each living four steps; the oldest has
    // fallen 0.0981 * m(m+1)/2 after m steps while flying 0.2 m forward.
    struct Row {
        int steps, count;
        Vector3 oldest;
    };
    // A newborn particle has not moved yet, so the oldest has made one move fewer than the steps
    // run. After 5 steps that is four moves: 0.0981 * (1+2+3+4) = 0.981 down and 4 * 0.2 = 0.8
    // forward. The sum starts at 1 because gravity changes the velocity before the position moves.
    // After 7 steps the first two particles are gone and the new oldest is again four moves old.
    const Row rows[] = {
        {1, 1, {0, 0, 0}},          {2, 2, {0, -0.0981f, 0.2f}}, {3, 3, {0, -0.2943f, 0.4f}},
        {5, 5, {0, -0.981f, 0.8f}}, {7, 5, {0, -0.981f, 0.8f}},
    };
    int done = 0;
    for (const Row& r : rows) {
        // done carries over from row to row, so the row for 5 steps adds only two to the 3 already
        // run. The rows must stay in ascending order of steps.
        for (; done < r.steps; ++done) ps->Simulate(0.1f);
        ASSERT_EQ(ps->particleCount(), r.count) << "after " << r.steps << " steps";
        // The list is in order of birth, so the front is the oldest. The assertion on the count
        // above keeps front() from being called on an empty list.
        const Vector3& p = ps->particles().front().position;
        EXPECT_TRUE(Near(p, r.oldest)) << "after " << r.steps << " steps: " << p.x << "," << p.y << "," << p.z;
        EXPECT_TRUE(ps->isPlaying());
    }
}

TEST_F(Particles, TheSameSeedGivesTheSameParticlesInsideTheCone) {
    // Makes a new system for each call, so two runs share nothing but the seed and the settings.
    auto run = [this](uint32_t seed) {
        Handle<ParticleSystem> ps = Make();
        ps->SetRandomSeed(seed);
        ps->SetStartSpeed(1, 3);
        ps->SetStartSize(0.5f, 1);
        ps->SetEmissionRate(50);
        ps->Play();
        for (int i = 0; i < 10; ++i) ps->Simulate(0.05f);
        return ps;
    };
    Handle<ParticleSystem> a = run(42), b = run(42), c = run(43);
    // 50 a second over ten steps of 0.05 s gives 25, so none has died yet and equal indices mean
    // the same particle in a and b.
    ASSERT_EQ(a->particleCount(), 25);
    ASSERT_EQ(b->particleCount(), 25);
    bool anyDiffers = false;
    for (int i = 0; i < a->particleCount(); ++i) {
        const auto& pa = a->particles()[size_t(i)];
        EXPECT_TRUE(Near(pa.position, b->particles()[size_t(i)].position)) << i;
        // One differing position is enough to show that the seed matters. The check on the index
        // guards against c holding fewer particles.
        if (i < c->particleCount() && !Near(pa.position, c->particles()[size_t(i)].position)) anyDiffers = true;
        float speed = pa.velocity.magnitude();
        EXPECT_GE(speed, 1 - 1e-4f);
        EXPECT_LE(speed, 3 + 1e-4f);
        // No cone angle is set here, so 25 degrees is the default; the extra 0.01 is for rounding.
        EXPECT_LE(Vector3::Angle(pa.velocity, Vector3::forward), 25.01f) << i;
        EXPECT_GE(pa.size, 0.5f);
        EXPECT_LE(pa.size, 1.0f);
    }
    EXPECT_TRUE(anyDiffers);
    // Played again from the start, the seed gives the first run again.
    std::vector<Vector3> first;
    // The positions are copied out because Clear empties the list they come from.
    for (const auto& p : a->particles()) first.push_back(p.position);
    a->Stop();
    a->Clear();
    a->Play();
    for (int i = 0; i < 10; ++i) a->Simulate(0.05f);
    ASSERT_EQ(a->particleCount(), int(first.size()));
    for (size_t i = 0; i < first.size(); ++i) EXPECT_TRUE(Near(a->particles()[i].position, first[i])) << i;
}

TEST_F(Particles, BurstsFireOnceACycleAndRespectTheLimit) {
    Handle<ParticleSystem> ps = Make();
    ps->SetDuration(1);
    ps->SetEmissionRate(0);
    ps->SetStartLifetime(10);
    ps->SetBursts({{0, 5}, {0.5f, 3}});
    ps->Play();
    // A burst fires in the step that begins at its time, not in the one that ends there: after two
    // steps, at 0.5 s, there are still 5. The third step adds 3, the fifth begins the next cycle
    // and adds 5, and the seventh adds 3 more. With a lifetime of 10 s none dies in between.
    const int want[] = {5, 5, 8, 8, 13, 13, 16};  // after each 0.25 s step
    for (int i = 0; i < 7; ++i) {
        ps->Simulate(0.25f);
        EXPECT_EQ(ps->particleCount(), want[i]) << "step " << i + 1;
    }
    // One long step crosses both bursts.
    ps->Clear();
    ps->Restart();
    ps->Simulate(0.9f);
    EXPECT_EQ(ps->particleCount(), 8);
    // No more than maxParticles at once.
    ps->Restart();
    ps->SetMaxParticles(6);
    ps->Simulate(0.9f);
    EXPECT_EQ(ps->particleCount(), 6);
}

TEST_F(Particles, AOneShotSystemStopsWhenItsLastParticleDies) {
    Handle<ParticleSystem> ps = Make();
    ps->SetDuration(0.5f);
    ps->SetLoop(false);
    ps->SetEmissionRate(10);
    ps->SetStartLifetime(0.3f);
    ps->Play();
    // The step covers the whole duration: 10 a second for 0.5 s gives 5 births and ends the
    // emission. The system still counts as playing while particles live.
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    // All five outlive this step, so particles born within one long step begin at age 0 at its end
    // rather than being aged by their place in it. The next step brings them to 0.4 s, past their
    // lifetime.
    ps->Simulate(0.2f);
    EXPECT_EQ(ps->particleCount(), 5);  // not past their 0.3 s yet
    ps->Simulate(0.2f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    ps->Simulate(1);
    EXPECT_EQ(ps->particleCount(), 0);  // nothing more is born
}

TEST_F(Particles, StopLetsParticlesLiveOnAndClearRemovesThem) {
    Handle<ParticleSystem> ps = Make();
    ps->SetEmissionRate(10);
    ps->SetStartLifetime(1);
    ps->Play();
    ps->Simulate(0.5f);
    ASSERT_EQ(ps->particleCount(), 5);
    ps->Stop();
    // After Stop the system is not playing although five particles are alive, unlike a one-shot
    // system whose emission ran out. Simulate goes on ageing them, to 0.5 s and then to 1.1 s,
    // past their lifetime of 1.
    EXPECT_FALSE(ps->IsPlaying());
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->particleCount(), 5);  // none new; the old ones age on
    ps->Simulate(0.6f);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Play();
    EXPECT_TRUE(ps->IsPlaying());
    ps->Simulate(0.3f);
    EXPECT_EQ(ps->particleCount(), 3);
    // Clear removes the particles only; it doesn't end the playing.
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());
}

TEST_F(Particles, PlaysOnAwakeAndRestartsWhenActivatedAgain) {
    auto go = GameObject::Create("effect");
    Handle<ParticleSystem> ps = go->AddComponent<ParticleSystem>();
    // The system plays from the moment it is added, but no frame has run yet, so these settings
    // still apply to the burst at time 0.
    ps->SetEmissionRate(0);
    ps->SetBursts({{0, 4}});
    // The long lifetime means that the count can fall only through the restart below.
    ps->SetStartLifetime(100);
    ps->SetDuration(10);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_TRUE(go->GetComponent<ParticleSystemRenderer>());
    test::Step(3);
    EXPECT_EQ(ps->particleCount(), 4);
    EXPECT_GT(ps->time(), 0);
    go->SetActive(false);
    test::Step();
    EXPECT_EQ(ps->particleCount(), 4);  // an inactive system does not update
    // The restart happens within SetActive: count and time are back at zero before another frame
    // has run.
    go->SetActive(true);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_EQ(ps->time(), 0);
    EXPECT_TRUE(ps->isPlaying());
    test::Step();
    EXPECT_EQ(ps->particleCount(), 4);  // the burst at 0 again
}

TEST_F(Particles, RegisteredByName) {
    auto go = GameObject::Create("effect");
    EXPECT_TRUE(go->AddComponent("ParticleSystem"));
    EXPECT_TRUE(go->GetComponent<ParticleSystem>());
    EXPECT_TRUE(go->GetComponent<ParticleSystemRenderer>());
}

// Draws small frames with the software renderer, once for each blend mode given as the parameter.
// Resolution and renderer are settings of the whole process that outlive a test, so TearDown puts
// them back.
class ParticleImage : public ::testing::TestWithParam<ParticleSystem::BlendMode> {
protected:
    void SetUp() override {
        test::Reset();
        Screen::SetResolution(64, 64, true);
        Display::SetRasterEnabled(true);
        backendtest::UseBackend(RendererKind::Software);
    }
    void TearDown() override {
        test::Reset();
        Screen::SetResolution(1136, 640, true);
        Display::SetRenderer(RendererKind::GL);
    }
};

TEST_P(ParticleImage, ADrawnFrameShowsTheParticles) {
    auto go = GameObject::Create("effect");
    Handle<ParticleSystem> ps = go->AddComponent<ParticleSystem>();
    ps->SetEmissionRate(0);
    ps->SetBursts({{0, 10}});
    // Without speed all ten quads stay at the origin, in the middle of the view.
    ps->SetStartSpeed(0);
    ps->SetStartSize(1);
    ps->SetStartColor(Color(1, 0.2f, 0.2f, 1));
    ps->SetBlendMode(GetParam());
    // Turned side-on to the camera: the quads still face it.
    go->transform()->SetEulerAngles(Vector3(0, 90, 0));
    EXPECT_EQ(ps->material()->shader()->name(),
              GetParam() == ParticleSystem::BlendMode::Additive ? "Unlit/Additive" : "Unlit/Transparent");
    auto camGo = GameObject::Create("camera");
    camGo->transform()->SetPosition(Vector3(0, 0, -5));
    auto cam = camGo->AddComponent<Camera>();
    cam->SetClearFlags(CameraClearFlags::SolidColor);
    cam->SetBackgroundColor(Color(0, 0, 0.25f, 1));
    test::Step(2);
    ASSERT_EQ(ps->particleCount(), 10);
    const FrameBuffer& fb = Display::frame();
    // The background has no red at all, so a pixel with red above 100 can only come from a
    // particle.
    int lit = 0;
    for (const Color32& px : fb.pixels())
        if (px.r > 100) ++lit;
    EXPECT_GT(lit, 20);
    // A corner shows the background.
    Color32 corner = fb.pixels().front();
    EXPECT_LT(corner.r, 10);
    // Stopped and cleared, the frame is background again.
    ps->Stop();
    ps->Clear();
    test::Step();
    lit = 0;
    for (const Color32& px : Display::frame().pixels())
        if (px.r > 100) ++lit;
    EXPECT_EQ(lit, 0);
}

INSTANTIATE_TEST_SUITE_P(Blends, ParticleImage,
                         ::testing::Values(ParticleSystem::BlendMode::Alpha, ParticleSystem::BlendMode::Additive));
