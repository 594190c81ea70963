/*
 * Turns the player's touch into a won level. The trigger first filters out other objects, then
 * plays the eating sound, has DestroyGo swap the finish for its effect, reports to the GameLoop
 * and lastly stops the player's body and fires its finish animation. Until then the finish spins,
 * started by StartRotatingLater.
 */
#include "gameplay/EatFinish.h"

#include "gameplay/FoodIdle.h"
#include "gameplay/GameLoop.h"
#include "gameplay/SoundController.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"

const int EatFinish::Finish = bw::AnimationController::Hash("Finish");

void EatFinish::OnStart() {
    _soundController = SoundController::Init;
    StartRoutine(Runtime::StartRotatingLater(bw::Ref<bw::Behaviour>(this)));
}

void EatFinish::OnTriggerEnter(bw::Collider& other) {
    bw::SceneObject& object = other.Owner();
    bw::Body* body = object.GetComponent<bw::Body>();
    if (!body || object.Name() != "Player") return;
    // The finish goes at the end of the frame; a physics step before that must not win twice.
    if (_taken) return;
    _taken = true;
    if (SoundController* sounds = _soundController.Get()) sounds->PlayEat();
    DestroyGo();
    // The finish still has its scene here, because DestroyGo only schedules its removal.
    bw::Scene* scene = GetScene();
    bw::SceneObject* loopObject = scene ? scene->Find(GameLoop::SceneObjectName) : nullptr;
    GameLoop* loop = loopObject ? loopObject->GetComponent<GameLoop>() : nullptr;
    if (loop) {
        loop->PlayerFinish();
    } else {
        // Without a loop the win goes unrecorded, but the player below still stops and plays the
        // animation.
        bw::Log::Error(std::string("The finish found no GameLoop on \"") + GameLoop::SceneObjectName + "\"");
    }
    body->SetIsKinematic(true);
    if (auto* animator = object.GetComponentInChildren<bw::AnimationController>())
        animator->SetTrigger(Finish);
}

void EatFinish::DestroyGo() {
    bw::Scene* scene = GetScene();
    if (!scene) return;
    if (particle) {
        bw::SceneObject& copy =
            bw::Instantiate(particle->Root(), *scene, Node().Position(), bw::Quat{1, 0, 0, 0});
        // The copy outlasts the finish and goes after 1 second.
        scene->Destroy(copy, 1.0f);
    }
    scene->Destroy(Owner());
}
