/*
 * Handles colliders entering the water by the name of their owning object, which decides between
 * the player's death and a delayed removal.
 */
#include "gameplay/Water.h"

#include "gameplay/SoundController.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"

void Water::Fields(bw::FieldVisitor& v) {
    v("OnPlayerDie", OnPlayerDie);
    v("splash", splash);
}

void Water::OnCreated() {
    // Read once, so SoundController::Init must be set before this runs for the splash to be heard.
    _soundController = SoundController::Init;
}

void Water::OnTriggerEnter(bw::Collider& other) {
    bw::SceneObject& object = other.Owner();
    const bool isPlayer = object.Name() == PlayerName;
    if (isPlayer) {
        if (OnPlayerDie.HasHandlers()) OnPlayerDie.Invoke();
        if (SoundController* sounds = _soundController.Get())
            sounds->PlaySound(SoundController::Sound::Splash, 1.0f);
    }
    bw::Scene* scene = GetScene();
    if (splash && scene) {
        const bw::SceneNode& node = other.Node();
        // An upright object gets its splash 7 units above its position, 2 along its own up axis
        // and 5 along the world's; an upside-down one gets it only 3 above.
        const bw::Vec3 at = node.Position() + 2.0f * node.Up() + 5.0f * bw::Vectors::Up;
        bw::SceneObject& copy = bw::Instantiate(splash->Root(), *scene, at, bw::Quat{1, 0, 0, 0});
        scene->Destroy(copy, SplashSeconds);
    }
    if (!isPlayer && scene) scene->Destroy(object, RemoveSeconds);
}
