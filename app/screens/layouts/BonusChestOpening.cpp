#include "app/screens/layouts/BonusChestOpening.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/AnimationController.h"
#include "platform/core/Time.h"

namespace app::screens {
namespace {

void ScaleTo(bw::SceneObject* object, float scale) {
    if (object) object->Node().SetLocalScale({scale, scale, 1.0f});
}

// A pop: from small past full size and back to it, over `t` from 0 to 1.
float Pop(float t) {
    return t < 0.7f ? 0.2f + (1.12f - 0.2f) * (t / 0.7f) : 1.12f - 0.12f * ((t - 0.7f) / 0.3f);
}

}  // namespace

void BonusChestOpening::OnEnabled() {
    if (_opened) return;
    _opened = true;
    StartRoutine(Open());
}

// Each phase sums the frames' varying steps into the time it has run (t): there is no step count
// to loop on instead.
// NOLINTBEGIN(clang-analyzer-security.FloatLoopCounter)
bw::Routine BonusChestOpening::Open() {
    // The collect button waits (too small to be touched) until the prize is out.
    ScaleTo(&Owner(), 0.0f);
    for (const auto& object : hideOnOpen) {
        if (object) object->SetActive(false);
    }
    bw::SceneObject* box = chest.Get();
    if (box) {
        if (auto* pulse = box->GetComponent<bw::AnimationController>()) pulse->SetEnabled(false);
        for (float t = 0; t < ShakeSeconds; t += bw::Time::DeltaTime()) {
            const float k = t / ShakeSeconds;
            box->Node().SetLocalEulerAngles({0, 0, 9.0f * std::sin(t * 45.0f) * (1.0f - 0.5f * k)});
            ScaleTo(box, 1.0f + 0.18f * k);
            co_await bw::Wait::NextFrame();
            box = chest.Get();
            if (!box) break;
        }
    }
    if (bw::SceneObject* light = flash.Get()) {
        light->SetActive(true);
        for (float t = 0; t < FlashSeconds; t += bw::Time::DeltaTime()) {
            ScaleTo(flash.Get(), 0.4f + 1.4f * (t / FlashSeconds));
            co_await bw::Wait::NextFrame();
        }
    }
    if (bw::SceneObject* gone = chest.Get()) gone->SetActive(false);
    if (bw::SceneObject* light = flash.Get()) light->SetActive(false);
    if (bw::SceneObject* prize = prizePoint.Get()) prize->SetActive(true);
    for (float t = 0; t < PopSeconds; t += bw::Time::DeltaTime()) {
        ScaleTo(prizePoint.Get(), Pop(t / PopSeconds));
        co_await bw::Wait::NextFrame();
    }
    ScaleTo(prizePoint.Get(), 1.0f);
    for (float t = 0; t < PopSeconds; t += bw::Time::DeltaTime()) {
        ScaleTo(&Owner(), Pop(t / PopSeconds));
        co_await bw::Wait::NextFrame();
    }
    ScaleTo(&Owner(), 1.0f);
}
// NOLINTEND(clang-analyzer-security.FloatLoopCounter)

void BonusChestOpening::Fields(bw::FieldVisitor& v) {
    v("chest", chest);
    v("flash", flash);
    v("prizePoint", prizePoint);
    v("hideOnOpen", hideOnOpen);
}

}  // namespace app::screens
