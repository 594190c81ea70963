/*
 * Builds particle effects and their materials in code and registers them in the asset library.
 * Make fills four templates, each with a one-off burst that starts from shared settings and is
 * then tuned, and gives the finish burst a ring of physics blocks as well. It also makes the puff
 * materials that AddFart later picks from, so AddFart has to be called on a result of Make. The
 * unit box mesh is looked up in the library and should be there before Make runs.
 */
#include "art/race/RaceEffects.h"

#include <string>

#include "art/race/CourseArt.h"
#include "platform/core/Layers.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"

namespace art {
namespace {

// Adds the material to the library under `name`, so names should stay distinct. Additive is just
// the default: drops and two of the puffs pass AlphaBlended, confetti blocks pass Lit.
std::shared_ptr<bw::Material> Glow(bw::AssetLibrary& library, const std::string& name, bw::Color color,
                                   bw::ShadingKind kind = bw::ShadingKind::Additive) {
    auto material = std::make_shared<bw::Material>(name, kind, color);
    library.Add(material);
    return material;
}

// A one-off burst of `count` particles.
bw::ParticleEffect& Burst(bw::SceneObject& object, int count, std::shared_ptr<bw::Material> material) {
    // With no looping and a rate of 0, the burst at time 0 is the sole source of particles. The
    // object owns the effect; the returned reference lets callers override these settings
    // afterwards, as the splash does with the 180 degree spread.
    auto& effect = object.AddComponent<bw::ParticleEffect>();
    effect.looping = false;
    effect.duration = 1.0f;
    effect.rateOverTime = 0.0f;
    effect.bursts = {{0.0f, count, 1, 0.1f}};
    effect.spreadAngle = 180.0f;
    effect.material = std::move(material);
    // Particles shrink to a fifth of their size and fade to clear over their life, so they do not
    // pop out of sight.
    effect.sizeOverLife = {{0.0f, 1.0f}, {1.0f, 0.2f}};
    effect.colorOverLife = {{0.0f, bw::Color::White()}, {1.0f, bw::Color::White().WithAlpha(0.0f)}};
    return effect;
}

std::shared_ptr<bw::Template> MakeTemplate(bw::AssetLibrary& library, const char* name) {
    auto made = std::make_shared<bw::Template>(name);
    library.Add(made);
    return made;
}

}  // namespace

RaceEffects RaceEffects::Make(bw::AssetLibrary& library) {
    RaceEffects effects;

    effects.eatBurst = MakeTemplate(library, EatBurst);
    {
        auto& burst = Burst(effects.eatBurst->Root(), 24, Glow(library, "Sparkle", bw::Color::Hex(0xFFE066)));
        burst.startLifetime = {0.35f, 0.7f};
        burst.startSpeed = {6.0f, 14.0f};
        burst.startSize = {0.6f, 1.3f};
        burst.gravityModifier = 0.4f;
        // Agrees with the additive kind that Glow gives the material by default.
        burst.blend = bw::ParticleBlend::Additive;
    }

    effects.splash = MakeTemplate(library, Splash);
    {
        auto& burst =
            Burst(effects.splash->Root(), 40,
                  Glow(library, "SplashDrop", bw::Color::Hex(0xD8F3FF), bw::ShadingKind::AlphaBlended));
        burst.startLifetime = {0.6f, 1.2f};
        burst.startSpeed = {10.0f, 22.0f};
        burst.startSize = {0.8f, 1.8f};
        // Narrower than Burst's 180 degrees: the drops leave as a jet instead of a ball, and the
        // strong gravity soon bends them down.
        burst.spreadAngle = 35.0f;
        burst.gravityModifier = 2.5f;
    }

    effects.firework = MakeTemplate(library, Firework);
    {
        auto& burst =
            Burst(effects.firework->Root(), 60, Glow(library, "FireworkSpark", bw::Color::Hex(0xFF5DA2)));
        burst.startLifetime = {0.8f, 1.4f};
        burst.startSpeed = {14.0f, 24.0f};
        burst.startSize = {0.8f, 1.4f};
        burst.gravityModifier = 0.6f;
        // Drag brakes the fast sparks, so the ball opens quickly and then slows while they fade.
        burst.drag = 1.2f;
        burst.blend = bw::ParticleBlend::Additive;
    }

    // The finish bursts into confetti blocks (bodies, for the race to blow apart) and sparks.
    effects.finishBurst = MakeTemplate(library, FinishBurst);
    {
        bw::SceneObject& root = effects.finishBurst->Root();
        const bw::Color colours[] = {bw::Color::Hex(0xFF595E), bw::Color::Hex(0xFFCA3A),
                                     bw::Color::Hex(0x8AC926), bw::Color::Hex(0x1982C4),
                                     bw::Color::Hex(0x6A4C93)};
        // The ten blocks share this one mesh, and the five paints below are shared too.
        const auto box = library.Find<bw::Mesh>(art::CourseArt::UnitBox);
        std::vector<std::shared_ptr<bw::Material>> paints;
        paints.reserve(5);
        for (int i = 0; i < 5; ++i) {
            paints.push_back(
                Glow(library, "Confetti " + std::to_string(i), colours[i], bw::ShadingKind::Lit));
        }
        for (int i = 0; i < 10; ++i) {
            bw::SceneObject& piece = root.CreateChild("Piece " + std::to_string(i));
            // Its own layer lets ray queries leave the flying blocks out.
            piece.SetLayer(bw::Layers::IgnoreRaycast);
            // Ten steps of 36 degrees close a ring of radius 3, with heights cycling through 2.0,
            // 2.3 and 2.6. Piece 7 sits at 252 degrees: x = -2.85, y = 2.3, z = -0.93. As colours
            // repeat after five pieces, the two blocks of one colour stand opposite each other.
            const float angle = glm::radians(36.0f * static_cast<float>(i));
            piece.Node().SetLocalPosition(
                {3.0f * std::sin(angle), 2.0f + 0.3f * static_cast<float>(i % 3), 3.0f * std::cos(angle)});
            piece.Node().SetLocalScale({1.2f, 1.2f, 1.2f});
            auto& body = piece.AddComponent<bw::Body>();
            // Light, so that a small push is enough to scatter the blocks.
            body.SetMass(0.05f);
            piece.AddComponent<bw::BoxCollider>();
            auto& renderer = piece.AddComponent<bw::MeshRenderer>();
            renderer.mesh = box;
            renderer.materials = {paints[static_cast<std::size_t>(i % 5)]};
        }
        bw::SceneObject& confetti = root.CreateChild("Confetti");
        auto& burst = Burst(confetti, 50, Glow(library, "ConfettiSpark", bw::Color::Hex(0xFFFFFF)));
        burst.startLifetime = {0.6f, 1.0f};
        burst.startSpeed = {12.0f, 20.0f};
        burst.gravityModifier = 1.0f;
    }

    // The order is the `kind` of AddFart: 0 green, 1 pink, 2 gold. Gold is additive, which
    // AddFart's blend choice for kind 2 relies on.
    effects.fartPuffs = {
        Glow(library, "FartGreen", bw::Color::Hex(0x9ACD32, 0.8f), bw::ShadingKind::AlphaBlended),
        Glow(library, "FartPink", bw::Color::Hex(0xFF9ECF, 0.8f), bw::ShadingKind::AlphaBlended),
        Glow(library, "FartGold", bw::Color::Hex(0xFFD166, 0.9f), bw::ShadingKind::Additive),
    };
    return effects;
}

// Keep `kind` within 0 to 2: the material index wraps around, but the rate, spread and blend
// compare `kind` itself. Kind 1 sprays wider, kind 2 is denser and glows.
bw::SceneObject& RaceEffects::AddFart(bw::SceneObject& character, int kind) const {
    bw::SceneObject& puff = character.CreateChild("Fart " + std::to_string(kind));
    puff.Node().SetLocalPosition({0.0f, -1.2f, -1.8f});
    auto& effect = puff.AddComponent<bw::ParticleEffect>();
    effect.looping = true;
    effect.rateOverTime = kind == 2 ? 45.0f : 30.0f;
    effect.startLifetime = {0.4f, 0.9f};
    effect.startSpeed = {3.0f, 7.0f};
    effect.startSize = {1.0f, 2.2f};
    // Backwards and slightly up, from a point below and behind the character's origin.
    effect.emitDirection = {0.0f, 0.25f, -1.0f};
    effect.spreadAngle = kind == 1 ? 40.0f : 25.0f;
    effect.drag = 1.5f;
    // Leaves headroom: at 45 particles a second living at most 0.9 s, about 41 are alive at once.
    effect.maxParticles = 80;
    effect.material = fartPuffs[static_cast<std::size_t>(kind) % fartPuffs.size()];
    effect.blend = kind == 2 ? bw::ParticleBlend::Additive : bw::ParticleBlend::AlphaBlended;
    effect.sizeOverLife = {{0.0f, 0.6f}, {1.0f, 1.8f}};
    effect.colorOverLife = {{0.0f, bw::Color::White()}, {1.0f, bw::Color::White().WithAlpha(0.0f)}};
    // The effect loops, so it would puff from the start if left active; the caller switches the
    // returned object on and off.
    puff.SetActive(false);
    return puff;
}

}  // namespace art
