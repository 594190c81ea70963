/*
 * Runs an effect in steps: Simulate ages and moves the living particles, removes those past their
 * lifetime, then emits bursts and the steady rate through Spawn. Each particle is made by Start
 * from a stored generator state, so the same state and settings give the same particle again. That
 * is what lets Spawn record only an origin, a seed, an age and a lifetime in an undrawn scene, and
 * CatchUp fill in the rest later. The number and order of random draws are therefore shared
 * knowledge between Start, LifetimeFrom and DrawsPerParticle and must change together.
 */
#include "platform/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace bw {
namespace {

constexpr float Gravity = 9.81f;
// However long a frame was, a burst fires at most this many cycles' worth.
constexpr int MaxCyclesPerStep = 64;

// Piecewise linear and clamped to the first and last values outside the keys. The scan takes the
// first key at or after t, so keys must be in ascending time. Keys (0, 1) and (1, 0) give 0.75 at
// t = 0.25.
float Evaluate(const std::vector<CurveKey>& keys, float t) {
    if (keys.empty()) return 1.0f;
    if (t <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            const float f = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
            return keys[i - 1].value + (keys[i].value - keys[i - 1].value) * f;
        }
    }
    return keys.back().value;
}

Color Lerp(Color a, Color b, float f) {
    return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f};
}

// The same key search as for curves, with the same need for ascending times, but blending all four
// channels, alpha included.
Color Evaluate(const std::vector<GradientKey>& keys, float t) {
    if (keys.empty()) return Color::White();
    if (t <= keys.front().time) return keys.front().color;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            return Lerp(keys[i - 1].color, keys[i].color, span > 0 ? (t - keys[i - 1].time) / span : 1.0f);
        }
    }
    return keys.back().color;
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The particles' generator is splitmix64: small state, a good spread, the same on every
// platform, and a state that only ever grows by this step, so skipping n draws is one addition.
constexpr std::uint64_t ParticleRngStep = 0x9E3779B97F4A7C15ull;

float NextParticleUnit(std::uint64_t& rng) {
    std::uint64_t z = (rng += ParticleRngStep);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits fit a float's precision exactly, and dividing by 2^24 - 1 makes both 0 and 1
    // reachable.
    return static_cast<float>(static_cast<double>(z >> 40) / static_cast<double>((1u << 24) - 1));
}

// Uses up one draw even when both ends of the range are equal, so the draw count never depends on
// the range's values.
float DrawParticleRange(Vec2 range, std::uint64_t& rng) {
    return range.x + (range.y - range.x) * NextParticleUnit(rng);
}

// The draws of one particle before its lifetime: the direction in the cone, then (with a
// radius) the place in the ball, then the speed.
int DrawsBeforeLifetime(float emitRadius) {
    // Gives 3 without a radius and 6 with one. It has to match the calls Start makes before it
    // reaches the lifetime, or LifetimeFrom would read another property's draw.
    return 2 + (emitRadius > 0 ? 3 : 0) + 1;
}

}  // namespace

void ParticleBurst::Fields(FieldVisitor& v) {
    v("time", time);
    v("count", count);
    v("cycles", cycles);
    v("interval", interval);
}

void CurveKey::Fields(FieldVisitor& v) {
    v("time", time);
    v("value", value);
}

void GradientKey::Fields(FieldVisitor& v) {
    v("time", time);
    v("color", color);
}

// Members left out of this list, such as the particles, the clock and the playing flag, take their
// default initializers, so a copy of a playing effect starts out stopped. A new setting has to be
// added here as well as in Fields, or copies silently lose it.
ParticleEffect::ParticleEffect(const ParticleEffect& other)
    : Component(other),
      playOnAwake(other.playOnAwake),
      looping(other.looping),
      duration(other.duration),
      rateOverTime(other.rateOverTime),
      bursts(other.bursts),
      startLifetime(other.startLifetime),
      startSpeed(other.startSpeed),
      startSize(other.startSize),
      startRotation(other.startRotation),
      angularVelocity(other.angularVelocity),
      startColor(other.startColor),
      sizeOverLife(other.sizeOverLife),
      colorOverLife(other.colorOverLife),
      gravityModifier(other.gravityModifier),
      drag(other.drag),
      emitDirection(other.emitDirection),
      spreadAngle(other.spreadAngle),
      emitRadius(other.emitRadius),
      simulationSpace(other.simulationSpace),
      maxParticles(other.maxParticles),
      blend(other.blend),
      material(other.material),
      randomSeed(other.randomSeed),
      unscaledTime(other.unscaledTime) {}

void ParticleEffect::Fields(FieldVisitor& v) {
    v("playOnAwake", playOnAwake);
    v("looping", looping);
    v("duration", duration);
    v("rateOverTime", rateOverTime);
    v("bursts", bursts);
    v("startLifetime", startLifetime);
    v("startSpeed", startSpeed);
    v("startSize", startSize);
    v("startRotation", startRotation);
    v("angularVelocity", angularVelocity);
    v("startColor", startColor);
    v("sizeOverLife", sizeOverLife);
    v("colorOverLife", colorOverLife);
    v("gravityModifier", gravityModifier);
    v("drag", drag);
    v("emitDirection", emitDirection);
    v("spreadAngle", spreadAngle);
    v("emitRadius", emitRadius);
    v("simulationSpace", simulationSpace);
    v("maxParticles", maxParticles);
    v("blend", blend);
    v("material", material);
    v("randomSeed", randomSeed);
    v("unscaledTime", unscaledTime);
}

void ParticleEffect::Play() {
    if (_playing) return;
    _playing = true;
    _time = 0.0;
    _emitDebt = 0.0f;
    _freshCycle = true;
    // Forgets where the emitter was, so the first step does not smear particles along the path
    // from its old place to the new one.
    _hasLastPosition = false;
    // Going through 32 unsigned bits keeps a negative seed from being sign-extended: -1 becomes
    // 4294967295. The shared generator is drawn from only when the seed is 0.
    std::uint64_t seed = randomSeed != 0 ? static_cast<std::uint64_t>(static_cast<std::uint32_t>(randomSeed))
                                         : Random::NextBits();
    _rng = seed ^ ParticleRngStep;
}

void ParticleEffect::Stop(bool clear) {
    _playing = false;
    if (clear) Clear();
}

void ParticleEffect::OnEnabled() {
    if (playOnAwake) Play();
}

void ParticleEffect::OnDisabled() {
    // Clearing here means that an object switched on again starts without leftovers from its last
    // run.
    Stop(true);
}

void ParticleEffect::OnLateFrame() {
    Simulate(unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

// An effect whose owner is in no scene counts as drawn, so it gets full poses.
bool ParticleEffect::Undrawn() const {
    const Scene* scene = Owner().GetScene();
    return scene && !scene->IsDrawn();
}

int ParticleEffect::DrawsPerParticle() const {
    // Lifetime, size, rotation and angular velocity follow the draws before the lifetime.
    return DrawsBeforeLifetime(emitRadius) + 4;
}

float ParticleEffect::LifetimeFrom(std::uint64_t rng) const {
    // Jumps straight to the lifetime's draw. The state is a by-value copy, so the caller's
    // generator does not move.
    rng += ParticleRngStep * static_cast<std::uint64_t>(DrawsBeforeLifetime(emitRadius));
    // The lower bound keeps age / lifetime from dividing by zero.
    return std::max(1e-3f, DrawParticleRange(startLifetime, rng));
}

Vec3 ParticleEffect::EmitterPosition() const {
    return Owner().Node().Position();
}

Vec3 ParticleEffect::WorldPosition(const Particle& particle) const {
    return simulationSpace == SimulationSpace::World ? particle.position
                                                     : Node().TransformPoint(particle.position);
}

// Builds a complete particle from a generator state, drawing direction, place, speed, lifetime,
// size, rotation and spin in that order. It changes nothing in the effect, which lets CatchUp call
// it again for a particle that already exists. Reordering the draws changes what a given seed
// produces.
Particle ParticleEffect::Start(std::uint64_t rng, Vec3 origin, float age) const {
    Particle p;
    p.origin = origin;
    // Kept before the first draw, since a later replay has to begin from the same state.
    p.seed = rng;
    // A direction inside the cone around emitDirection: cos of the angle uniform, so the cone fills evenly.
    const Vec3 axis = glm::length(emitDirection) > 1e-6f ? glm::normalize(emitDirection) : Vec3{0, 1, 0};
    const float cosSpread = std::cos(glm::radians(std::clamp(spreadAngle, 0.0f, 180.0f)));
    // A spread of 0 gives cosSpread = 1 and so the axis itself; 180 gives -1 and lets cosTheta
    // cover the whole sphere.
    const float cosTheta = 1.0f - NextParticleUnit(rng) * (1.0f - cosSpread);
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = glm::two_pi<float>() * NextParticleUnit(rng);
    // The cross product with the y axis shrinks to nothing when the axis is close to it, so the x
    // axis stands in there.
    const Vec3 side = std::abs(axis.y) < 0.9f ? glm::normalize(glm::cross(axis, Vec3{0, 1, 0}))
                                              : glm::normalize(glm::cross(axis, Vec3{1, 0, 0}));
    const Vec3 other = glm::cross(axis, side);
    Vec3 direction = cosTheta * axis + sinTheta * (std::cos(phi) * side + std::sin(phi) * other);
    Vec3 offset{0, 0, 0};
    if (emitRadius > 0) {
        // Uniform in the ball: a random direction and the cube root of a uniform radius.
        const float z = NextParticleUnit(rng) * 2.0f - 1.0f;
        const float a = glm::two_pi<float>() * NextParticleUnit(rng);
        const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        offset = Vec3{r * std::cos(a), z, r * std::sin(a)} * (emitRadius * std::cbrt(NextParticleUnit(rng)));
    }
    const float speed = DrawParticleRange(startSpeed, rng);
    // Direction and offset are in the node's space up to here. World particles take on the node's
    // rotation now; local ones get it when WorldPosition transforms them.
    if (simulationSpace == SimulationSpace::World) {
        const Quat rotation = Node().Rotation();
        direction = rotation * direction;
        offset = rotation * offset;
    }
    p.position = origin + offset;
    p.velocity = direction * speed;
    p.lifetime = LifetimeFrom(p.seed);
    // LifetimeFrom worked on a copy, so the lifetime's draw is stepped over here. Without this the
    // size would reuse the same random value.
    rng += ParticleRngStep;
    p.startSize = DrawParticleRange(startSize, rng);
    p.rotation = DrawParticleRange(startRotation, rng);
    p.angularVelocity = DrawParticleRange(angularVelocity, rng);
    p.startColor = startColor;
    // Particles emitted earlier within this frame have already lived a little.
    p.age = std::min(age, p.lifetime * 0.999f);
    p.position += p.velocity * p.age;
    p.rotation += p.angularVelocity * p.age;
    const float t = p.age / p.lifetime;
    p.size = p.startSize * Evaluate(sizeOverLife, t);
    p.color = Multiply(p.startColor, Evaluate(colorOverLife, t));
    return p;
}

void ParticleEffect::Spawn(Vec3 origin, float age) {
    // A particle that does not fit is dropped before any draws are taken, so it leaves the
    // generator where it was.
    if (static_cast<int>(_particles.size()) >= std::max(0, maxParticles)) return;
    const std::uint64_t rng = _rng;
    // Advanced before the drawn and undrawn paths part, so both leave the same state for the next
    // particle.
    _rng += ParticleRngStep * static_cast<std::uint64_t>(DrawsPerParticle());
    if (!_undrawn) {
        _particles.push_back(Start(rng, origin, age));
        return;
    }
    // Undrawn: what decides how long it lives, the rest when it is looked at.
    Particle p;
    p.origin = origin;
    p.seed = rng;
    p.lifetime = LifetimeFrom(rng);
    p.age = std::min(age, p.lifetime * 0.999f);
    _particles.push_back(p);
    _posesStale = true;
}

// Replaces each particle with one rebuilt from its seed and origin and moved to its present age.
// It is const because reading Particles() may trigger it; only mutable members change.
void ParticleEffect::CatchUp() const {
    _posesStale = false;
    Vec3 gravity{0, -Gravity * gravityModifier, 0};
    // Local positions turn with the node, so gravity is turned the opposite way to keep pointing
    // down in the world.
    if (simulationSpace == SimulationSpace::Local) gravity = glm::inverse(Node().Rotation()) * gravity;
    const float k = std::max(0.0f, drag);
    for (Particle& p : _particles) {
        // Emitted afresh, then carried through its age in one step: the motion under gravity
        // and drag (dv/dt = g - k v) solved in closed form instead of frame by frame.
        const float age = p.age;
        Particle fresh = Start(p.seed, p.origin, 0.0f);
        const Vec3 v0 = fresh.velocity;
        // The drag solution divides by k, so negligible drag takes the plain ballistic formula. At
        // rest with a gravity modifier of 1, one second gives a fall of 4.905 units.
        if (k > 1e-4f) {
            const float fade = std::exp(-k * age);
            const Vec3 terminal = gravity / k;
            fresh.velocity = terminal + (v0 - terminal) * fade;
            fresh.position += terminal * age + (v0 - terminal) * ((1.0f - fade) / k);
        } else {
            fresh.velocity = v0 + gravity * age;
            fresh.position += v0 * age + gravity * (0.5f * age * age);
        }
        fresh.rotation += fresh.angularVelocity * age;
        const float t = std::min(1.0f, age / fresh.lifetime);
        fresh.size = fresh.startSize * Evaluate(sizeOverLife, t);
        fresh.color = Multiply(fresh.startColor, Evaluate(colorOverLife, t));
        fresh.age = age;
        // The recorded lifetime wins over the replayed one, so a change to startLifetime or
        // emitRadius since emission cannot alter when the particle dies.
        fresh.lifetime = p.lifetime;
        p = fresh;
    }
}

void ParticleEffect::Reserve(int more) {
    // Room for a whole burst at once, not by doubling as particles come in.
    const std::size_t most = static_cast<std::size_t>(std::max(0, maxParticles));
    const std::size_t wanted =
        std::min(_particles.size() + static_cast<std::size_t>(std::max(0, more)), most);
    // Growth at least doubles the capacity where maxParticles allows, so small requests do not
    // reallocate each time. With 10 particles, capacity 10 and a limit of 200, asking for 3 more
    // reserves 20, and asking for 50 more reserves 60.
    if (wanted > _particles.capacity())
        _particles.reserve(std::max(wanted, std::min(most, _particles.capacity() * 2)));
}

void ParticleEffect::Emit(int count) {
    _undrawn = Undrawn();
    Reserve(count);
    const Vec3 origin = simulationSpace == SimulationSpace::World ? EmitterPosition() : Vec3{0, 0, 0};
    for (int i = 0; i < count; ++i)
        Spawn(origin, 0.0f);
}

// Fires the bursts due after `from` and up to and including `to`, so consecutive steps neither
// miss nor repeat one on their shared boundary. Times run on across cycles: with a period of 5, a
// burst at 1 second fires in the step from 5.9 to 6.1, because cycle 1 puts it at 6.
void ParticleEffect::EmitBursts(double from, double to, bool includeStart) {
    if (bursts.empty()) return;
    const double period = std::max(1e-3, static_cast<double>(duration));
    const auto firstCycle = static_cast<long long>(std::floor(from / period));
    const auto lastCycle =
        std::min(static_cast<long long>(std::floor(to / period)), firstCycle + MaxCyclesPerStep);
    for (long long cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        if (!looping && cycle > 0) break;
        for (const ParticleBurst& burst : bursts) {
            for (int c = 0; c < std::max(1, burst.cycles); ++c) {
                const double local = burst.time + static_cast<double>(c) * burst.interval;
                if (local > period) break;
                const double at = static_cast<double>(cycle) * period + local;
                // Only the first step after Play includes its start; otherwise a burst at time 0
                // would be missed.
                const bool inside = (at > from || (includeStart && at >= from)) && at <= to;
                if (inside) Emit(burst.count);
            }
        }
    }
}

void ParticleEffect::Simulate(float dt) {
    if (dt <= 0) return;
    // Nothing to age and nothing to emit: where the emitter is only matters once it plays,
    // and playing starts that afresh.
    if (!_playing && _particles.empty()) return;
    _undrawn = Undrawn();
    if (_undrawn) {
        // Only the ages: they decide when each particle dies, and so IsAlive() and how many
        // more fit under maxParticles, exactly as when drawn.
        for (Particle& p : _particles)
            p.age += dt;
    } else {
        if (_posesStale) CatchUp();
        // Age and move the living particles first, so that new ones start where they are emitted.
        Vec3 gravity{0, -Gravity * gravityModifier, 0};
        if (simulationSpace == SimulationSpace::Local) gravity = glm::inverse(Node().Rotation()) * gravity;
        // Clamped at zero so strong drag in a long step stops a particle instead of reversing it:
        // drag 2 over 0.1 s keeps 0.8 of the speed, over 1 s none.
        const float keep = std::max(0.0f, 1.0f - drag * dt);
        for (Particle& p : _particles) {
            p.age += dt;
            p.velocity = p.velocity * keep + gravity * dt;
            p.position += p.velocity * dt;
            p.rotation += p.angularVelocity * dt;
            // Expired particles are removed only after this loop, so the age can exceed the
            // lifetime here.
            const float t = std::min(1.0f, p.age / p.lifetime);
            p.size = p.startSize * Evaluate(sizeOverLife, t);
            p.color = Multiply(p.startColor, Evaluate(colorOverLife, t));
        }
    }
    // Done before emission so that particles dying in this step make room under maxParticles for
    // new ones.
    _particles.erase(std::remove_if(_particles.begin(), _particles.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     _particles.end());

    const Vec3 now = EmitterPosition();
    if (_playing) {
        const double from = _time;
        _time += dt;
        EmitBursts(from, _time, _freshCycle);
        _freshCycle = false;
        // Whole particles are emitted and the fraction is carried over. At a rate of 10 and steps
        // of 0.016 s the debt grows by 0.16, so the seventh step reaches 1.12, emits one and keeps
        // 0.12.
        _emitDebt += std::max(0.0f, rateOverTime) * dt;
        const int count = static_cast<int>(_emitDebt);
        _emitDebt -= static_cast<float>(count);
        const Vec3 last = _hasLastPosition ? _lastPosition : now;
        Reserve(count);
        for (int k = 0; k < count; ++k) {
            // Spread over the frame: along the emitter's path in world space, and in age.
            const float f = static_cast<float>(k + 1) / static_cast<float>(count);
            const Vec3 origin =
                simulationSpace == SimulationSpace::World ? last + (now - last) * f : Vec3{0, 0, 0};
            Spawn(origin, (1.0f - f) * dt);
        }
        // Checked after emission, so a burst due at the very end still fires. Particles already
        // out live on, since later steps run while there are any.
        if (!looping && _time >= duration) _playing = false;
        // Wraps the clock now and then to keep it bounded. The remainder preserves the place in
        // the cycle, and wrapping after EmitBursts leaves this step's interval intact.
        if (looping && duration > 0 && _time >= duration * 1024.0)
            _time = std::fmod(_time, static_cast<double>(duration));
    }
    _lastPosition = now;
    _hasLastPosition = true;
}

}  // namespace bw
