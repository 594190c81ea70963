#pragma once
// A CPU particle emitter (puffs of smoke, sparks, splashes, stars). It emits while its
// object is active and the component enabled: switching the object on starts it (when
// `playOnAwake`), switching it off stops it and clears its particles. Particles are simple
// records the renderer reads each frame and draws as camera-facing quads, alpha-blended or
// additive.
//
// Each play draws from its own generator, seeded by `randomSeed` or, when that is 0, by one
// draw from bw::Random: a run with the same seed emits the same particles, and how many
// particles an effect emits never shifts the game's own random numbers.
//
// While nobody draws the scene (a headless run, the rule parked animation follows too) an
// effect keeps only what the game can see of it: it plays, loops, stops, draws from
// bw::Random and counts its particles, their ages and lifetimes exactly as when drawn, but
// works out no positions, speeds, sizes or colours. Whenever the particles are looked at
// again (a renderer draws the scene, or Particles() is read) each is put back where it would
// be at its age, from the values it was emitted with and its motion under gravity and drag.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Material.h"

namespace bw {

enum class SimulationSpace {
    Local,  // particles move with the emitter
    World,  // particles stay where they were emitted
};

enum class ParticleBlend { AlphaBlended, Additive };

// `count` particles at `time` seconds into each cycle of the effect, repeated `cycles` times
// `interval` seconds apart.
struct ParticleBurst {
    float time = 0.0f;
    int count = 10;
    int cycles = 1;
    float interval = 0.1f;
    void Fields(FieldVisitor& v);
};

// A point of a curve over a particle's life (time 0..1).
struct CurveKey {
    float time = 0.0f;
    float value = 1.0f;
    void Fields(FieldVisitor& v);
};

// A point of a colour gradient over a particle's life (time 0..1).
struct GradientKey {
    float time = 0.0f;
    Color color = Color::White();
    void Fields(FieldVisitor& v);
};

struct Particle {
    Vec3 position{0, 0, 0};  // in the effect's simulation space
    Vec3 velocity{0, 0, 0};
    float age = 0.0f;
    float lifetime = 1.0f;
    float startSize = 1.0f;
    float size = 1.0f;      // world units, the current size
    float rotation = 0.0f;  // degrees, in the view plane
    float angularVelocity = 0.0f;
    Color startColor = Color::White();
    Color color = Color::White();  // the current colour
    Vec3 origin{0, 0, 0};          // where it was emitted, in the simulation space
    std::uint64_t seed = 0;        // the effect's generator when this particle was emitted
};

class ParticleEffect : public Component {
    BW_COMPONENT(ParticleEffect)
  public:
    ParticleEffect() = default;
    // A copy has the settings, not the particles.
    ParticleEffect(const ParticleEffect& other);

    // Editor-set. Ranges are (min, max), drawn uniformly per particle.
    bool playOnAwake = true;
    bool looping = true;
    float duration = 5.0f;  // seconds of one cycle
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    Vec2 startLifetime{1.0f, 1.0f};
    Vec2 startSpeed{5.0f, 5.0f};
    Vec2 startSize{1.0f, 1.0f};
    Vec2 startRotation{0.0f, 0.0f};
    Vec2 angularVelocity{0.0f, 0.0f};
    Color startColor = Color::White();
    // Multiplies the start size over life; empty means 1.
    std::vector<CurveKey> sizeOverLife;
    // Multiplies the start colour over life; empty means white.
    std::vector<GradientKey> colorOverLife;
    float gravityModifier = 0.0f;  // times 9.81 units/s² downwards
    float drag = 0.0f;             // fraction of speed lost per second
    Vec3 emitDirection{0, 1, 0};   // in the node's space
    float spreadAngle = 25.0f;     // half-angle of the emission cone, degrees (180 = all around)
    float emitRadius = 0.0f;       // particles start inside a ball of this radius
    SimulationSpace simulationSpace = SimulationSpace::World;
    int maxParticles = 200;
    ParticleBlend blend = ParticleBlend::AlphaBlended;
    // Optional; its texture and colour are used for the particles.
    std::shared_ptr<bw::Material> material;
    int randomSeed = 0;
    bool unscaledTime = false;

    void Fields(FieldVisitor& v) override;

    // Starts emitting from the beginning of a cycle; nothing when already playing.
    void Play();
    // Stops emitting; the particles live out their lives unless `clear`.
    void Stop(bool clear = false);
    void Clear() {
        _particles.clear();
        _posesStale = false;
    }
    // Emits `count` particles at once, playing or not.
    void Emit(int count);
    // Advances the effect by `dt` seconds (the engine does this every frame).
    void Simulate(float dt);

    bool IsPlaying() const { return _playing; }
    bool IsEmitting() const { return _playing; }
    // Playing or still showing particles.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    // Seconds into the current cycle.
    float PlaybackTime() const { return static_cast<float>(_time); }

    // Brings the particles' positions, sizes and colours up to date if they were left
    // behind while nobody drew the scene.
    const std::vector<Particle>& Particles() const {
        if (_posesStale) CatchUp();
        return _particles;
    }
    std::size_t ParticleCount() const { return _particles.size(); }
    Vec3 WorldPosition(const Particle& particle) const;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

  private:
    bool Undrawn() const;
    int DrawsPerParticle() const;
    float LifetimeFrom(std::uint64_t rng) const;
    Particle Start(std::uint64_t rng, Vec3 origin, float age) const;
    void Spawn(Vec3 origin, float age);
    void CatchUp() const;
    void Reserve(int more);
    void EmitBursts(double from, double to, bool includeStart);
    Vec3 EmitterPosition() const;

    // Mutable for Particles(), which catches the poses up for whoever reads them.
    mutable std::vector<Particle> _particles;
    mutable bool _posesStale = false;  // ages exact, the rest left behind while undrawn
    bool _undrawn = false;             // this frame's emission works out ages and lifetimes only
    std::uint64_t _rng = 0x9E3779B97F4A7C15ull;
    double _time = 0.0;
    float _emitDebt = 0.0f;
    bool _playing = false;
    bool _freshCycle = false;
    bool _hasLastPosition = false;
    Vec3 _lastPosition{0, 0, 0};
};

}  // namespace bw
