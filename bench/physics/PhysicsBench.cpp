// A race-sized world (6 characters of frozen height pushed by velocity, 300 road boxes, 300
// food triggers) stepped through our layer and, for comparison, the same world built and
// stepped with Bullet directly; and 1,000 ground-check ray casts through both.

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"

namespace {

constexpr int Roads = 300;
constexpr int Foods = 300;
constexpr int Characters = 6;
constexpr float RoadLength = 40.0f;
// At 0.02 s a step this is 50 * 0.02 = 1 unit of travel per step, on which the length of a run
// below depends.
constexpr float Speed = 50.0f;
constexpr float Step = 0.02f;
// Enough steps to stay on the course: 300 pieces of 40 units at one unit per step.
constexpr int StepsPerRun = 10000;
// Steps run before timing: a race is measured as it runs, once the broadphase has settled.
constexpr int WarmUpSteps = 300;

// Scatters the food across the road without random numbers, so both worlds get the same places. 37
// and 100 share no factor, so 100 items in a row take 100 different places from -50 to 49: the
// first are -50, -13, 24 and -39.
float FoodX(int i) {
    return static_cast<float>((i * 37) % 100) - 50.0f;
}
// Gives -50, -30, -10, 10, 30 and 50, all within the road's half width of 60.
float CharacterX(int i) {
    return -50.0f + 20.0f * static_cast<float>(i);
}

// The body and world pointers are borrowed from the scene that the engine holds and are valid only
// while that scene is loaded.
struct OurRace {
    bw::Engine engine;
    std::vector<bw::Body*> characters;
    bw::PhysicsWorld* world = nullptr;

    OurRace() {
        // The layer rules are shared by the whole process, so they are reset here and again in the
        // destructor. Ignoring layer 6 against itself keeps the characters from colliding with one
        // another, as the filter mask does in BulletRace.
        bw::Physics::ResetLayerCollisions();
        bw::Physics::IgnoreLayerCollision(6, 6);
        engine.Scenes().Register("Race", [this](bw::Scene& s) {
            for (int i = 0; i < Roads; ++i) {
                bw::SceneObject& road = s.CreateObject("Road");
                road.SetTag("Road");
                // A box 2 high centred at -1 has its top at height 0. Piece i reaches from 40i -
                // 20 to 40i + 20, so the pieces join without gaps and the characters start in the
                // middle of the first.
                road.Node().SetPosition({0, -1, RoadLength * static_cast<float>(i)});
                road.AddComponent<bw::BoxCollider>().SetSize({120, 2, RoadLength});
            }
            for (int i = 0; i < Foods; ++i) {
                bw::SceneObject& food = s.CreateObject("Food");
                food.SetLayer(bw::Layers::IgnoreRaycast);
                food.Node().SetPosition({FoodX(i), 3, RoadLength * static_cast<float>(i) + 20});
                auto& sphere = food.AddComponent<bw::SphereCollider>();
                sphere.SetRadius(2);
                sphere.SetIsTrigger(true);
            }
            for (int i = 0; i < Characters; ++i) {
                bw::SceneObject& character = s.CreateObject("Bot");
                character.SetLayer(6);
                character.Node().SetPosition({CharacterX(i), 3, 0});
                auto& capsule = character.AddComponent<bw::CapsuleCollider>();
                capsule.SetRadius(1);
                capsule.SetHeight(6);
                auto& body = character.AddComponent<bw::Body>();
                // Matches the linear and angular factors of the Bullet bodies: movement in the
                // plane only, with no turning.
                body.SetConstraints(bw::BodyConstraints::FreezePositionY |
                                    bw::BodyConstraints::FreezeRotation);
                characters.push_back(&body);
            }
        });
        engine.Scenes().LoadNow("Race");
        // The world belongs to the active scene, so it can be fetched only after the load.
        world = &engine.ActiveScene()->System<bw::PhysicsWorld>();
    }
    ~OurRace() { bw::Physics::ResetLayerCollisions(); }

    // Sets the velocity anew before each step, so that what a contact did to it in the last step
    // does not add up. Only the physics world is stepped, not an engine frame.
    void Step() {
        for (bw::Body* body : characters)
            body->SetVelocity(body->Node().Forward() * Speed);
        world->PhysicsStep(::Step);
    }
};

// The same world written against Bullet directly, set up the way an expert would: static
// pieces asleep, bounds updated only for what moves, characters on their own filter group, the
// broadphase rebalanced once the level is in and again once its pieces have settled.
struct BulletRace {
    // The world keeps pointers to the three objects above it and to this configuration, so they
    // are declared first and destroyed after it.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    // Bullet takes half extents: 60, 1 and 20 make the 120 x 2 x 40 box of OurRace.
    btBoxShape roadShape{btVector3(60, 1, RoadLength / 2)};
    btSphereShape foodShape{2};
    // Bullet's capsule height leaves out the round ends: 4 + 2 * 1 = 6, the height set in OurRace.
    btCapsuleShape characterShape{1, 4};
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    std::vector<std::unique_ptr<btRigidBody>> characters;

    static constexpr int StaticGroup = 2;
    // Groups are single bits, not numbers; 64 is bit 6, like the characters' layer in OurRace.
    static constexpr int CharacterGroup = 64;

    BulletRace() {
        world.setGravity(btVector3(0, -9.81f, 0));
        world.setForceUpdateAllAabbs(false);
        auto addStatic = [this](btCollisionShape* shape, btVector3 at, bool trigger) {
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(shape);
            object->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
            if (trigger)
                object->setCollisionFlags(object->getCollisionFlags() |
                                          btCollisionObject::CF_NO_CONTACT_RESPONSE);
            // With the forced bounds update off, Bullet skips objects that are not active. Left
            // awake, all 600 static pieces would have their bounds computed in every step.
            object->forceActivationState(ISLAND_SLEEPING);
            // The exclusive or takes the static bit out of the mask, so roads and food never form
            // pairs with each other. The world stores only the raw pointer; the vector below owns
            // the object.
            world.addCollisionObject(object.get(), StaticGroup, btBroadphaseProxy::AllFilter ^ StaticGroup);
            statics.push_back(std::move(object));
        };
        for (int i = 0; i < Roads; ++i)
            addStatic(&roadShape, btVector3(0, -1, RoadLength * static_cast<float>(i)), false);
        for (int i = 0; i < Foods; ++i) {
            addStatic(&foodShape, btVector3(FoodX(i), 3, RoadLength * static_cast<float>(i) + 20), true);
        }
        for (int i = 0; i < Characters; ++i) {
            btVector3 inertia;
            characterShape.calculateLocalInertia(1, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &characterShape, inertia);
            info.m_startWorldTransform =
                btTransform(btQuaternion::getIdentity(), btVector3(CharacterX(i), 3, 0));
            auto body = std::make_unique<btRigidBody>(info);
            body->setLinearFactor(btVector3(1, 0, 1));
            body->setAngularFactor(btVector3(0, 0, 0));
            // The mask leaves out the characters' own bit: they meet roads and food but not each
            // other.
            world.addRigidBody(body.get(), CharacterGroup, btBroadphaseProxy::AllFilter ^ CharacterGroup);
            characters.push_back(std::move(body));
        }
        broadphase.optimize();
    }
    // The bodies and objects are declared after the world and so die before it. They must be taken
    // out first, or the world's destructor would reach freed objects.
    ~BulletRace() {
        for (auto& body : characters)
            world.removeRigidBody(body.get());
        for (auto& object : statics)
            world.removeCollisionObject(object.get());
    }

    void Step() {
        for (auto& body : characters) {
            // Turns the local forward axis by the body's rotation, as Forward() does in OurRace.
            // The forced activation keeps Bullet from putting the body to sleep.
            body->setLinearVelocity(body->getWorldTransform().getBasis() * btVector3(0, 0, Speed));
            body->activate(true);
        }
        // Zero substeps makes Bullet advance exactly once by the given time, without collecting
        // leftovers or interpolating.
        world.stepSimulation(::Step, 0, ::Step);
        // The same rebalancing our layer does once the level's pieces have settled.
        if (++steps == 4) broadphase.optimize();
    }
    int steps = 0;

    // What any trigger implementation on Bullet has to do after a step: find the overlaps.
    int ScanTriggers() {
        // Counts touching pairs, not contact points. A manifold can exist for a pair that is only
        // near, so a point must have a negative distance: points at 0.01, -0.2 and -0.1 count as
        // one overlap, found at the second.
        int overlaps = 0;
        for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
            const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
            const bool trigger =
                !manifold->getBody0()->hasContactResponse() || !manifold->getBody1()->hasContactResponse();
            if (!trigger) continue;
            for (int c = 0; c < manifold->getNumContacts(); ++c) {
                if (manifold->getContactPoint(c).getDistance() < 0) {
                    ++overlaps;
                    break;
                }
            }
        }
        return overlaps;
    }
};

// Steps a race world, building a fresh one (untimed) whenever the characters near the end of
// the course.
template <class Race, bool ScanTriggers = false>
void StepRace(benchmark::State& state) {
    std::unique_ptr<Race> race;
    // Starting at the limit makes the first pass build a world. The warm-up counts towards the
    // limit, so each world serves 10000 - 300 = 9700 timed steps.
    int steps = StepsPerRun;
    for (auto _ : state) {
        if (steps == StepsPerRun) {
            state.PauseTiming();
            // The old world must go before the new one is made. The destructor of OurRace resets
            // the shared layer rules, and run after the new constructor it would undo the rule
            // just set.
            race.reset();
            race = std::make_unique<Race>();
            for (int i = 0; i < WarmUpSteps; ++i)
                race->Step();
            steps = WarmUpSteps;
            state.ResumeTiming();
        }
        race->Step();
        // OurRace has no ScanTriggers method; the compile-time test keeps this call out of its
        // instance.
        if constexpr (ScanTriggers) benchmark::DoNotOptimize(race->ScanTriggers());
        ++steps;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_RaceStep_OurLayer(benchmark::State& state) {
    StepRace<OurRace>(state);
}
BENCHMARK(BM_RaceStep_OurLayer);

void BM_RaceStep_BulletDirect(benchmark::State& state) {
    StepRace<BulletRace>(state);
}
BENCHMARK(BM_RaceStep_BulletDirect);

// Set against the plain Bullet figure, the difference is the cost of the scan.
void BM_RaceStep_BulletDirectWithTriggerScan(benchmark::State& state) {
    StepRace<BulletRace, true>(state);
}
BENCHMARK(BM_RaceStep_BulletDirectWithTriggerScan);

// The fixed seed is set on each call, so both ray benchmarks cast from the same 1000 points, 3
// units above the road's top.
std::vector<btVector3> RayOrigins() {
    bw::Random::Seed(7);
    std::vector<btVector3> origins;
    origins.reserve(1000);
    for (int i = 0; i < 1000; ++i) {
        origins.emplace_back(bw::Random::Range(-60.0f, 60.0f), 3.0f,
                             bw::Random::Range(0.0f, RoadLength * static_cast<float>(Roads)));
    }
    return origins;
}

void BM_1000Raycasts_OurLayer(benchmark::State& state) {
    OurRace race;
    for (int i = 0; i < WarmUpSteps; ++i)
        race.Step();
    const auto origins = RayOrigins();
    int roads = 0;
    for (auto _ : state) {
        for (const btVector3& o : origins) {
            const auto hit = bw::Physics::Raycast({o.x(), o.y(), o.z()}, bw::Vectors::Down);
            // The test of hit comes first, so a ray that meets nothing adds 0 and is not
            // dereferenced. Only objects tagged as road count here, while the Bullet version
            // counts a hit on anything.
            roads += hit && hit->Object().CompareTag("Road");
        }
    }
    benchmark::DoNotOptimize(roads);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_1000Raycasts_OurLayer);

void BM_1000Raycasts_BulletDirect(benchmark::State& state) {
    BulletRace race;
    for (int i = 0; i < WarmUpSteps; ++i)
        race.Step();
    const auto origins = RayOrigins();
    int hits = 0;
    for (auto _ : state) {
        for (const btVector3& o : origins) {
            // Unlimited length becomes a long ray; the world is about 12,000 units long.
            const btVector3 to = o + btVector3(0, -20000, 0);
            // Made anew for each ray, because it keeps the closest hit so far and a used one would
            // reject farther hits of the next ray.
            btCollisionWorld::ClosestRayResultCallback result(o, to);
            race.world.rayTest(o, to, result);
            hits += result.hasHit();
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_1000Raycasts_BulletDirect);

}  // namespace
