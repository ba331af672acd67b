/*
 * Moves a set of particles through time and turns them into quads. Update passes the frame's time
 * to Simulate, which ages and moves the list, then calls Emit for newcomers; the renderer on the
 * same object reads that list when asked for its bounds or geometry. Play, Stop and Clear do no
 * stepping themselves: they change the flags, cycle time and list that the next Simulate works
 * from. Randomness after seeding comes from rng_, so the order of the draws is part of what a
 * fixed seed reproduces.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CloneContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

constexpr float kGravity = 9.81f;
// Four vertices a particle, 16-bit indices.
constexpr int kMaxDrawn = Mesh::kMaxVertices / 4;

// The shader names must match those in SetBlendMode, which later switches the shader on this same
// material.
std::shared_ptr<Material> MakeMaterial(ParticleSystem::BlendMode mode) {
    bool additive = mode == ParticleSystem::BlendMode::Additive;
    auto m = std::make_shared<Material>(Shader::Find(additive ? "Unlit/Additive" : "Unlit/Transparent"));
    m->SetName(additive ? "Particles-Additive" : "Particles-Alpha");
    return m;
}

}  // namespace

ParticleSystem::ParticleSystem() : seed_(Random::NextUInt()), material_(MakeMaterial(BlendMode::Alpha)) { Reseed(); }

// Settings and the material's properties are copied; the copy starts with
// no particles, stopped, and plays when it wakes as any other.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : MonoBehaviour(other),
      duration_(other.duration_),
      loop_(other.loop_),
      playOnAwake_(other.playOnAwake_),
      emissionRate_(other.emissionRate_),
      bursts_(other.bursts_),
      lifetimeMin_(other.lifetimeMin_),
      lifetimeMax_(other.lifetimeMax_),
      speedMin_(other.speedMin_),
      speedMax_(other.speedMax_),
      sizeMin_(other.sizeMin_),
      sizeMax_(other.sizeMax_),
      startColor_(other.startColor_),
      gravityModifier_(other.gravityModifier_),
      coneAngle_(other.coneAngle_),
      maxParticles_(other.maxParticles_),
      seed_(other.seed_),
      autoSeed_(other.autoSeed_),
      blendMode_(other.blendMode_),
      material_(std::make_shared<Material>(*other.material_)) {
    // The generator's state is not copied but rebuilt from the copied seed, so the copy begins the
    // sequence from its start, wherever the original has got to.
    Reseed();
}

ParticleSystem::~ParticleSystem() = default;

// The ends may come in either order and negatives become 0: (3, 1) gives 1 to 3, (-2, 1) gives 0
// to 1.
void ParticleSystem::SetStartLifetime(float min, float max) {
    lifetimeMin_ = std::max(0.0f, std::min(min, max));
    lifetimeMax_ = std::max(0.0f, std::max(min, max));
}

// Sorted but not clamped: a negative speed sends particles backwards along their direction.
void ParticleSystem::SetStartSpeed(float min, float max) {
    speedMin_ = std::min(min, max);
    speedMax_ = std::max(min, max);
}

void ParticleSystem::SetStartSize(float min, float max) {
    sizeMin_ = std::max(0.0f, std::min(min, max));
    sizeMax_ = std::max(0.0f, std::max(min, max));
}

// Clearing autoSeed_ is what makes Play reseed on each fresh start; otherwise the generator just
// runs on and successive runs differ.
void ParticleSystem::SetRandomSeed(uint32_t seed) {
    seed_ = seed;
    autoSeed_ = false;
    Reseed();
}

void ParticleSystem::SetBlendMode(BlendMode mode) {
    if (mode == blendMode_) return;
    blendMode_ = mode;
    material_->SetShader(Shader::Find(mode == BlendMode::Additive ? "Unlit/Additive" : "Unlit/Transparent"));
}

Handle<Material> ParticleSystem::material() const { return Handle<Material>(material_.get()); }

void ParticleSystem::SetTexture(const Handle<Texture>& texture) { material_->SetMainTexture(texture); }

// xorshift128, seeded as the engine's Random is.
void ParticleSystem::Reseed() {
    rng_[0] = seed_;
    for (int i = 1; i < 4; ++i) rng_[i] = rng_[i - 1] * 1812433253u + 1u;
    // From an all-zero state xorshift would produce zeros forever.
    if ((rng_[0] | rng_[1] | rng_[2] | rng_[3]) == 0) rng_[0] = 1;
}

float ParticleSystem::Next01() {
    uint32_t t = rng_[0] ^ (rng_[0] << 11);
    rng_[0] = rng_[1];
    rng_[1] = rng_[2];
    rng_[2] = rng_[3];
    rng_[3] = rng_[3] ^ (rng_[3] >> 19) ^ t ^ (t >> 8);
    // The top 24 bits fit a float exactly, and dividing by the largest such value, 16777215, makes
    // both 0 and 1 possible results.
    return float(rng_[3] >> 8) * (1.0f / 16777215.0f);
}

void ParticleSystem::Play() {
    if (playing_ && emitting_) return;
    // Only a system that is not playing and has no particles left rewinds. After Stop with
    // particles still alive, Play keeps the cycle time and the carry and emits on from there.
    if (!playing_ && particles_.empty()) {
        time_ = 0;
        emitCarry_ = 0;
        if (!autoSeed_) Reseed();
    }
    playing_ = true;
    emitting_ = true;
}

void ParticleSystem::Stop() {
    playing_ = false;
    emitting_ = false;
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Restart() {
    // The order matters: Play returns early while the system is emitting, and rewinds only once it
    // is stopped and empty.
    Stop();
    Clear();
    Play();
}

void ParticleSystem::Emit(int count) {
    // The cone's radius at distance 1: 45 degrees gives 1, the default 25 about 0.47.
    float spread = std::tan(coneAngle_ * Mathf::Deg2Rad);
    for (int i = 0; i < count && int(particles_.size()) < maxParticles_; ++i) {
        // A direction inside the cone: a point on the disc at distance 1
        // along forward.
        float a = Next01() * 2 * Mathf::PI, r = std::sqrt(Next01()) * spread;
        // The square root in r spreads points evenly over the disc: a draw of 0.25 gives half the
        // radius, and that inner circle holds a quarter of the area. Normalizing keeps the speed
        // independent of the angle.
        Vector3 dir = Vector3(std::cos(a) * r, std::sin(a) * r, 1).normalized();
        Particle p;
        p.position = Vector3::zero;
        // Speed, size and lifetime are drawn in this order, and a constant range still uses up a
        // draw. Reordering or skipping draws would change every seeded effect.
        p.velocity = dir * NextRange(speedMin_, speedMax_);
        p.size = NextRange(sizeMin_, sizeMax_);
        p.color = Color32(startColor_);
        p.startLifetime = p.remainingLifetime = NextRange(lifetimeMin_, lifetimeMax_);
        // A particle with no lifetime is dropped after its draws, so it takes no place under
        // maxParticles_.
        if (p.startLifetime <= 0) continue;
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    // Age and move the living.
    Vector3 gravity = Vector3::zero;
    if (gravityModifier_ != 0) {
        Vector3 world(0, -kGravity * gravityModifier_, 0);
        gravity = gameObject() ? transform()->InverseTransformDirection(world) : world;
    }
    // Ages and removes in one pass, since the predicate runs once for each particle; the survivors
    // keep their order.
    std::erase_if(particles_, [dt](Particle& p) {
        p.remainingLifetime -= dt;
        return p.remainingLifetime <= 0;
    });
    for (Particle& p : particles_) {
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    if (emitting_) {
        // The step may cross the end of one or more cycles.
        float left = dt;
        while (left > 0 && emitting_) {
            // Cut at the cycle's end: with duration 5, time 4.9 and dt 0.3, a step of 0.1 ends the
            // cycle and one of 0.2 begins the next.
            float step = std::min(left, duration_ - time_);
            float from = time_, to = time_ + step;
            // The fraction carries over so low rates still emit: at 10 per second and steps of
            // 0.016, each adds 0.16, and the seventh reaches 1.12, giving one particle and leaving
            // 0.12.
            emitCarry_ += emissionRate_ * step;
            int n = int(emitCarry_);
            emitCarry_ -= float(n);
            // The interval includes its start but not its end, so a burst on a step boundary fires
            // once. The step that reaches the cycle's end also takes bursts set exactly at
            // duration_, which no later step would cover.
            for (const Burst& b : bursts_)
                if (b.time >= from && (b.time < to || (to >= duration_ && b.time <= duration_))) n += b.count;
            Emit(n);
            time_ = to;
            left -= step;
            if (time_ >= duration_) {
                if (loop_) {
                    time_ = 0;
                } else {
                    time_ = duration_;
                    emitting_ = false;
                }
            }
        }
    }
    // Checked after emission, so particles born in the final step keep the system playing until
    // they die.
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Awake() {
    Handle<ParticleSystemRenderer> r = GetComponent<ParticleSystemRenderer>();
    if (!r) r = gameObject()->AddComponent<ParticleSystemRenderer>();
    // Renderer and system refer to the same material, so later SetBlendMode and SetTexture calls
    // act on the one being drawn.
    if (r) r->SetSharedMaterial(material());
}

void ParticleSystem::OnEnable() {
    if (!playOnAwake_) return;
    // Waking plays; every later activation starts the effect over.
    if (enabledOnce_)
        Restart();
    else
        Play();
    // Set only when playOnAwake_ is on, so activations before that do not count as the first. The
    // copy constructor leaves it false, so a copy's first activation plays instead of restarting.
    enabledOnce_ = true;
}

void ParticleSystem::Update() {
    // A stopped system still ages out what it emitted.
    if (playing_ || !particles_.empty()) Simulate(Time::deltaTime());
}

std::shared_ptr<Component> ParticleSystem::Clone(CloneContext& ctx) const { return ctx.Copy(*this); }

// --- ParticleSystemRenderer ---------------------------------------------------

ParticleSystemRenderer::ParticleSystemRenderer(const ParticleSystemRenderer& other) : Renderer(other) {}

Bounds ParticleSystemRenderer::bounds() const {
    Handle<ParticleSystem> ps = GetComponent<ParticleSystem>();
    Vector3 origin = transform()->position();
    // Starts as a point at the object's position, so the box includes the emitter and is still
    // valid with no particles.
    Bounds b(origin, Vector3::zero);
    if (!ps) return b;
    const Matrix4x4& m = transform()->localToWorldMatrix();
    for (const ParticleSystem::Particle& p : ps->particles()) {
        Bounds one(m.MultiplyPoint3x4(p.position), Vector3(p.size, p.size, p.size));
        b.Encapsulate(one);
    }
    return b;
}

bool ParticleSystemRenderer::GetGeometry(RenderGeometry& out) {
    Handle<ParticleSystem> ps = GetComponent<ParticleSystem>();
    if (!ps || ps->particleCount() == 0) return false;
    // The quads face the camera that draws: its right and up in our space.
    Vector3 right = Vector3::right, up = Vector3::up;
    if (Handle<Camera> cam = Camera::current()) {
        right = cam->transform()->right();
        up = cam->transform()->up();
    }
    // The vertices are built in local space and localToWorld is applied to them later, so the
    // camera's axes must be brought into that space first.
    right = transform()->InverseTransformDirection(right);
    up = transform()->InverseTransformDirection(up);
    int n = std::min(ps->particleCount(), kMaxDrawn);
    // Members rather than locals, so their storage is reused from frame to frame.
    vertices_.resize(size_t(n) * 4);
    uv_.resize(size_t(n) * 4);
    colors_.resize(size_t(n) * 4);
    indices_.resize(size_t(n) * 6);
    const auto& particles = ps->particles();
    for (int i = 0; i < n; ++i) {
        const ParticleSystem::Particle& p = particles[size_t(i)];
        Vector3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
        size_t v = size_t(i) * 4;
        // Corners run bottom left, top left, top right, bottom right; the texture coordinates and
        // the two triangles below rely on this order.
        vertices_[v + 0] = p.position - r - u;
        vertices_[v + 1] = p.position - r + u;
        vertices_[v + 2] = p.position + r + u;
        vertices_[v + 3] = p.position + r - u;
        uv_[v + 0] = Vector2(0, 0);
        uv_[v + 1] = Vector2(0, 1);
        uv_[v + 2] = Vector2(1, 1);
        uv_[v + 3] = Vector2(1, 0);
        for (int k = 0; k < 4; ++k) colors_[v + size_t(k)] = p.color;
        size_t t = size_t(i) * 6;
        // Fits 16 bits because n is capped at kMaxDrawn. Particle 3 has v = 12 and t = 18, and its
        // indices are 12, 13, 14, 14, 15, 12.
        const uint16_t base = uint16_t(v);
        const uint16_t quad[6] = {0, 1, 2, 2, 3, 0};
        for (int k = 0; k < 6; ++k) indices_[t + size_t(k)] = uint16_t(base + quad[k]);
    }
    out.vertices = vertices_;
    out.uv = uv_;
    out.colors = colors_;
    out.indices = indices_;
    out.localToWorld = transform()->localToWorldMatrix();
    out.texture = nullptr;
    out.mesh = nullptr;
    return true;
}

std::shared_ptr<Component> ParticleSystemRenderer::Clone(CloneContext& ctx) const { return ctx.Copy(*this); }

}  // namespace engine
