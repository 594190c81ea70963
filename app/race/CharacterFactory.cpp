#include "app/race/CharacterFactory.h"

#include <string>

#include "app/race/NameLabel.h"
#include "app/race/RaceDesign.h"
#include "gameplay/BotController.h"
#include "gameplay/CharacterMove.h"
#include "gameplay/Farting.h"
#include "gameplay/Fat.h"
#include "gameplay/NamePanel.h"
#include "gameplay/PlayerController.h"
#include "gameplay/ProgressBar.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/Layers.h"
#include "platform/physics/Body.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/BodyMeshBuilder.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMesh.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UiShapes.h"

namespace app {
namespace {

struct CharacterArt {
    std::shared_ptr<bw::Mesh> body;
    std::shared_ptr<bw::Mesh> eye;
    std::shared_ptr<bw::Material> eyeWhite;
    std::shared_ptr<bw::Material> pupil;
    std::shared_ptr<bw::Sprite> white;
    std::shared_ptr<bw::Sprite> bar;
};

std::shared_ptr<bw::Material> Skin(bw::AssetLibrary& library, const char* name, bw::Color colour) {
    auto material = std::make_shared<bw::Material>(name, bw::ShadingKind::Lit, colour);
    material->SetRim(0.5f, bw::Color::Hex(0xFFF4E0));
    library.Add(material);
    return material;
}

void AddEye(bw::SceneObject& model, const CharacterArt& art, float side) {
    bw::SceneObject& eye = model.CreateChild(side < 0 ? "EyeLeft" : "EyeRight");
    eye.Node().SetLocalPosition({0.45f * side, 4.75f, 1.08f});
    eye.Node().SetLocalScale({0.34f, 0.4f, 0.22f});
    auto& white = eye.AddComponent<bw::MeshRenderer>();
    white.mesh = art.eye;
    white.materials = {art.eyeWhite};
    bw::SceneObject& pupil = eye.CreateChild("Pupil");
    pupil.Node().SetLocalPosition({0.0f, -0.05f, 0.7f});
    pupil.Node().SetLocalScale({0.55f, 0.55f, 0.5f});
    auto& dark = pupil.AddComponent<bw::MeshRenderer>();
    dark.mesh = art.eye;
    dark.materials = {art.pupil};
}

std::shared_ptr<bw::Template> Character(bw::AssetLibrary& library, const CharacterArt& art,
                                        const RaceAnimators& animators, const RaceEffects& effects,
                                        bool isPlayer, std::shared_ptr<bw::Material> skin) {
    auto made = std::make_shared<bw::Template>(isPlayer ? CharacterFactory::PlayerTemplate
                                                        : CharacterFactory::BotTemplate);
    bw::SceneObject& root = made->Root();
    root.SetName(isPlayer ? RaceDesign::PlayerName : "Bot");
    root.SetLayer(bw::Layers::Characters);

    auto& body = root.AddComponent<bw::Body>();
    body.SetMass(1.0f);
    body.SetUseGravity(true);
    body.SetConstraints(bw::BodyConstraints::FreezePositionY | bw::BodyConstraints::FreezeRotation);
    auto& capsule = root.AddComponent<bw::CapsuleCollider>();
    capsule.SetRadius(RaceDesign::CharacterRadius);
    capsule.SetHeight(RaceDesign::CharacterHeight);
    auto& animator = root.AddComponent<bw::AnimationController>();
    animator.controller = animators.character;
    // The body's bobbing and turning is for the eye only.
    animator.cullingMode = bw::AnimatorCullingMode::CullUpdateTransforms;

    // The body: its parent node swells with the fat.
    bw::SceneObject& model = root.CreateChild(RaceAnimators::CharacterBody);
    model.Node().SetLocalPosition({0, -RaceDesign::RunHeight, 0});
    bw::SceneObject& blob = model.CreateChild("Blob");
    auto& mesh = blob.AddComponent<bw::SkinnedMesh>();
    mesh.mesh = art.body;
    mesh.materials = {std::move(skin)};
    mesh.blendShapeWeights = {0.0f};
    AddEye(model, art, -1.0f);
    AddEye(model, art, 1.0f);

    std::vector<bw::Ref<bw::SceneObject>> farts;
    for (int kind = 0; kind < RaceEffects::FartKinds; ++kind)
        farts.emplace_back(effects.AddFart(root, kind));

    // The gauge over the head: a dark back and the bar, which grows from its left end.
    bw::SceneObject& gauge = root.CreateChild("Gauge");
    gauge.Node().SetLocalPosition({0, 8.2f, 0});
    auto& back = gauge.AddComponent<bw::SpriteRenderer>();
    back.sprite = art.white;
    back.color = bw::Color(0.1f, 0.1f, 0.15f, 0.7f);
    back.size = {Runtime::ProgressBar::MaxSizeX + 0.2f, 0.5f};
    back.billboard = true;
    bw::SceneObject& barObject = gauge.CreateChild("Bar");
    barObject.Node().SetLocalPosition({-Runtime::ProgressBar::MaxSizeX * 0.5f, 0, -0.01f});
    auto& bar = barObject.AddComponent<bw::SpriteRenderer>();
    bar.sprite = art.bar;
    bar.color = isPlayer ? bw::Color::Hex(0x7CFC00) : bw::Color::Hex(0xFFB703);
    bar.size = {Runtime::ProgressBar::MaxSizeX, 0.34f};
    bar.billboard = true;
    bar.sortingOrder = 1;
    auto& progress = barObject.AddComponent<Runtime::ProgressBar>();
    progress.sprite = bar;

    // The name label, turned to the camera; its picture faces back along the label's forward.
    bw::SceneObject& tag = root.CreateChild("NameTag");
    tag.Node().SetLocalPosition({0, 9.4f, 0});
    tag.AddComponent<Runtime::NamePanel>();
    bw::SceneObject& label = tag.CreateChild("Label");
    label.Node().SetLocalEulerAngles({0, 180, 0});
    label.AddComponent<bw::SpriteRenderer>();

    auto& move = root.AddComponent<Runtime::CharacterMove>();
    move.force = RaceDesign::PlayerForce;
    if (isPlayer) {
        root.AddComponent<Runtime::PlayerController>().speedRotation = RaceDesign::SpeedRotation;
    } else {
        root.AddComponent<Runtime::BotController>().meshRenderer = mesh;
    }
    root.AddComponent<Runtime::Fat>().bodyMesh = mesh;
    auto& farting = root.AddComponent<Runtime::Farting>();
    farting._particleSystemGo = farts;
    farting.progressBar = progress;
    farting.isPlayer = isPlayer;

    library.Add(made);
    return made;
}

}  // namespace

CharacterFactory CharacterFactory::Make(bw::AssetLibrary& library, const RaceAnimators& animators,
                                        const RaceEffects& effects) {
    CharacterArt art;
    art.body = bw::BodyMeshBuilder::Build();
    art.body->SetName("Blob");
    library.Add(art.body);
    art.eye = bw::MeshBuilder::Sphere(1.0f, 16, 12);
    art.eye->SetName("Eye");
    library.Add(art.eye);
    art.eyeWhite = std::make_shared<bw::Material>("EyeWhite", bw::ShadingKind::Lit, bw::Color::White());
    art.pupil = std::make_shared<bw::Material>("Pupil", bw::ShadingKind::Lit, bw::Color::Hex(0x1B1B1E));
    library.Add(art.eyeWhite);
    library.Add(art.pupil);
    art.white = bw::UiShapes::White();
    art.bar = std::make_shared<bw::Sprite>("GaugeBar", art.white->GetTexture(), art.white->Rect());
    art.bar->pivot = {0.0f, 0.5f};
    library.Add(art.bar);

    CharacterFactory factory;
    factory.player = Character(library, art, animators, effects, true,
                               Skin(library, "PlayerSkin", bw::Color::Hex(0xFFB4A2)));
    factory.bot = Character(library, art, animators, effects, false,
                            Skin(library, "BotSkin", bw::Color::Hex(0xA0C4FF)));
    return factory;
}

void CharacterFactory::SetLabel(bw::SceneObject& character, const std::string& name) {
    bw::SceneNode* label = character.Node().Find(LabelPath);
    if (!label) return;
    auto* renderer = label->Owner().GetComponent<bw::SpriteRenderer>();
    if (!renderer) return;
    if (auto sprite = NameLabel::Make(name)) renderer->SetSprite(std::move(sprite));
}

}  // namespace app
