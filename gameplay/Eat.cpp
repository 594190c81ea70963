/*
 * Feeds the character that touches a food object, then removes the food. Each instance joins its
 * scene's FoodIndex on creation and leaves it on destruction. OnTriggerEnter filters the contact,
 * passes the meal to Farting and finishes with DestroyGo.
 */
#include "gameplay/Eat.h"

#include "art/GameLayers.h"
#include "gameplay/Farting.h"
#include "gameplay/FoodIdle.h"
#include "gameplay/FoodIndex.h"
#include "gameplay/SoundController.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"

namespace Runtime {

void Eat::OnCreated() {
    if (bw::Scene* scene = GetScene()) scene->System<FoodIndex>().Add(*this);
}

void Eat::OnDestroyed() {
    // A scene that ends takes its index with it.
    if (bw::Scene* scene = GetScene(); scene && !scene->TearingDown()) {
        if (FoodIndex* index = scene->FindSystem<FoodIndex>()) index->Remove(*this);
    }
}

void Eat::OnStart() {
    _soundController = SoundController::Init;
    StartRoutine(StartRotatingLater(bw::Ref<bw::Behaviour>(this)));
}

void Eat::OnTriggerEnter(bw::Collider& other) {
    bw::SceneObject& object = other.Owner();
    if (object.Layer() != art::GameLayers::Characters) return;
    Farting* farting = object.GetComponent<Farting>();
    if (!farting) return;
    // The sound depends on the object's name, while the meal below goes to whichever character
    // touched the food.
    if (object.Name() == "Player") {
        if (SoundController* sounds = _soundController.Get()) sounds->PlayEat();
    }
    farting->SetEat();
    DestroyGo();
}

void Eat::DestroyGo() {
    bw::Scene* scene = GetScene();
    if (!scene) return;
    if (particle) {
        // The effect is an object of its own in the scene, so it can stay for EffectSeconds after
        // the food is gone.
        bw::SceneObject& copy =
            bw::Instantiate(particle->Root(), *scene, Node().Position(), bw::Quat{1, 0, 0, 0});
        scene->Destroy(copy, EffectSeconds);
    }
    scene->Destroy(Owner());
}

}  // namespace Runtime
