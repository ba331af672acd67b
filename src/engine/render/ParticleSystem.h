// Particle systems: particles emitted over a duration (looping or once) at a
// rate per second and in bursts at given times, each with a start lifetime,
// speed, size and colour, pulled by gravity, and drawn as camera-facing
// quads by the ParticleSystemRenderer beside the system.
//
// Particles live in the system's local space: they start at its origin and
// fly inside a cone of `coneAngle` degrees about its local forward (+Z).
// Gravity (9.81 units/s^2 down in world space, times gravityModifier) is
// turned into local space every step.
//
// Each step (Simulate, called from Update with the frame's delta time):
// particles age, the dead ones are removed, the living move (velocity first
// takes the gravity, then the position the velocity); then, while emitting,
// the rate's new particles and the bursts whose time was passed in this
// step are born at the origin with age 0. At the end of the duration a
// looping system starts its next cycle (bursts again); one that does not
// loop stops emitting and stops playing when its last particle dies.
// At most maxParticles live at once; more are not born.
//
// Random numbers come from the system's own generator. With SetRandomSeed
// the sequence restarts from that seed whenever the system starts playing
// from the beginning, so a seeded run is the same every time.
//
// Play on awake: the system plays when its object is enabled, and on every
// later re-activation it starts over (cleared, time 0).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class Material;
class Texture;

class ParticleSystem final : public MonoBehaviour {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float size = 1;
        Color32 color;
        float startLifetime = 1;
        float remainingLifetime = 1;
    };
    struct Burst {
        float time = 0;
        int count = 0;
    };
    enum class BlendMode { Alpha, Additive };

    ParticleSystem();
    ParticleSystem(const ParticleSystem& other);
    ~ParticleSystem() override;

    // Settings.
    float duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds > 0.01f ? seconds : 0.01f; }
    bool loop() const { return loop_; }
    void SetLoop(bool v) { loop_ = v; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool v) { playOnAwake_ = v; }
    float emissionRate() const { return emissionRate_; }
    void SetEmissionRate(float perSecond) { emissionRate_ = perSecond > 0 ? perSecond : 0; }
    const std::vector<Burst>& bursts() const { return bursts_; }
    void SetBursts(std::vector<Burst> bursts) { bursts_ = std::move(bursts); }
    // Constant, or uniform between min and max for each particle.
    float startLifetime() const { return lifetimeMin_; }
    void SetStartLifetime(float v) { SetStartLifetime(v, v); }
    void SetStartLifetime(float min, float max);
    float startSpeed() const { return speedMin_; }
    void SetStartSpeed(float v) { SetStartSpeed(v, v); }
    void SetStartSpeed(float min, float max);
    float startSize() const { return sizeMin_; }
    void SetStartSize(float v) { SetStartSize(v, v); }
    void SetStartSize(float min, float max);
    const Color& startColor() const { return startColor_; }
    void SetStartColor(const Color& c) { startColor_ = c; }
    float gravityModifier() const { return gravityModifier_; }
    void SetGravityModifier(float v) { gravityModifier_ = v; }
    float coneAngle() const { return coneAngle_; }
    void SetConeAngle(float degrees) { coneAngle_ = Mathf::Clamp(degrees, 0.0f, 90.0f); }
    int maxParticles() const { return maxParticles_; }
    void SetMaxParticles(int n) { maxParticles_ = n > 0 ? n : 0; }
    uint32_t randomSeed() const { return seed_; }
    void SetRandomSeed(uint32_t seed);

    // Drawing: alpha-blended ("Unlit/Transparent") or additive
    // ("Unlit/Additive") through the material this system holds.
    BlendMode blendMode() const { return blendMode_; }
    void SetBlendMode(BlendMode mode);
    Handle<Material> material() const;
    void SetTexture(const Handle<Texture>& texture);

    // Control.
    void Play();
    // Stops emitting; the living particles finish their lives.
    void Stop();
    // Removes every particle (playing goes on).
    void Clear();
    // Stop, Clear and back to time 0.
    void Restart();
    bool isPlaying() const { return playing_; }
    bool IsPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return int(particles_.size()); }
    // Time into the current cycle.
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }

    // Advances by `dt` seconds (what Update does each frame).
    void Simulate(float dt);

    std::shared_ptr<Component> Clone(CloneContext& ctx) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    float Next01();
    float NextRange(float min, float max) { return min + (max - min) * Next01(); }
    void Reseed();
    void Emit(int count);

    float duration_ = 5;
    bool loop_ = true;
    bool playOnAwake_ = true;
    float emissionRate_ = 10;
    std::vector<Burst> bursts_;
    float lifetimeMin_ = 5, lifetimeMax_ = 5;
    float speedMin_ = 5, speedMax_ = 5;
    float sizeMin_ = 1, sizeMax_ = 1;
    Color startColor_ = Color::white;
    float gravityModifier_ = 0;
    float coneAngle_ = 25;
    int maxParticles_ = 1000;
    uint32_t seed_ = 0;
    bool autoSeed_ = true;
    BlendMode blendMode_ = BlendMode::Alpha;
    std::shared_ptr<Material> material_;

    bool playing_ = false;
    bool emitting_ = false;
    bool enabledOnce_ = false;
    float time_ = 0;
    float emitCarry_ = 0;
    uint32_t rng_[4] = {1, 2, 3, 4};
    std::vector<Particle> particles_;
};

// Draws the particle system on its game object: one quad a particle, facing
// the camera that draws it, in the system's material. Added by the system
// when it wakes if the object has none.
class ParticleSystemRenderer final : public Renderer {
public:
    ParticleSystemRenderer() = default;
    ParticleSystemRenderer(const ParticleSystemRenderer& other);

    Bounds bounds() const override;
    bool GetGeometry(RenderGeometry& out) override;
    std::shared_ptr<Component> Clone(CloneContext& ctx) const override;

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector2> uv_;
    std::vector<Color32> colors_;
    std::vector<uint16_t> indices_;
};

}  // namespace engine
