/*
 * Animates a fill bar and its percent text through callbacks on a scheduler. SetProgress queues a
 * loop of small steps, each raising the fill and rewriting the text from it, and then one closing
 * call that writes the exact total. The bar works in fractions up to 1, the text in percent up to
 * MaxProgress. The starting percent is not changed by these methods, so totals count from the
 * value given at construction.
 */
#include "package/chest_box/ChestBoxProgressPanelImpl.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Packages::Scripts::Runtime::Screens::ChestBox {

ChestBoxProgressPanelImpl::ChestBoxProgressPanelImpl(ChestBoxProgressPanelReferenceHolder& referenceHolder,
                                                     Runtime::ScreenUtils::Pending& pending,
                                                     int progressPercent)
    : _referenceHolder(referenceHolder), _pending(pending), _progressPercent(progressPercent) {
    if (!_referenceHolder)
        throw std::invalid_argument(
            "The progress panel's reference holder must be a component of a scene object");
    if (!_pending)
        throw std::invalid_argument("The progress panel's scheduler must be a component of a scene object");
    SetFill(static_cast<float>(_progressPercent) / MaxProgress);
    SetChestPercentText(_progressPercent);
}

// Turns the percent change into bar fraction and divides by the fraction added per step. A
// quotient of 2.5 gives 2 steps, 3.5 gives 4.
int ChestBoxProgressPanelImpl::StepCount(float deltaPercent, float fillingSpeed) {
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<int>(std::nearbyint(deltaPercent * MultiplierPercentToNumber / fillingSpeed));
}

void ChestBoxProgressPanelImpl::SetProgress(float deltaPercent) {
    // A bar that starts full has nothing to animate, so nothing is scheduled.
    if (std::abs(static_cast<float>(_progressPercent) - MaxProgress) < MultiplierPercentToNumber) return;
    const float step = _referenceHolder->FillingSpeed();
    const float finalWait = _referenceHolder->SetFinalValueTime();
    // A negative change has nothing to fill; counting its steps would ask the scheduler to
    // repeat for ever.
    deltaPercent = std::max(deltaPercent, 0.0f);
    // Drops the fraction: a change of 7.9 adds 7 to the final text.
    const int finalDelta = static_cast<int>(deltaPercent);
    // Written as a negation so that NaN is caught too; StepCount divides by this value.
    if (!(step > 0.0f)) {
        bw::Log::Error(
            "The chest box progress panel's FillingSpeed must be above 0; the bar jumps to its value");
        _pending->ExecuteInSeconds(finalWait,
                                   _lifetime.Guard([this, finalDelta] { SetFinalValues(finalDelta); }));
        return;
    }
    const int steps = StepCount(deltaPercent, step);
    // The same number is the scheduler's interval and the fraction added per step, so a smaller
    // value means finer steps, not a slower bar.
    _pending->ExecuteLoopInSeconds(step, steps, _lifetime.Guard([this, step] { SetProgressWait(step); }));
    // Ten steps of 0.02 put the closing call at 0.18 s plus the final wait.
    _pending->ExecuteInSeconds(step * static_cast<float>(steps - 1) + finalWait,
                               _lifetime.Guard([this, finalDelta] { SetFinalValues(finalDelta); }));
}

void ChestBoxProgressPanelImpl::SetProgressWait(float step) {
    // The panel's object may have gone while the scheduler lives on.
    if (!_referenceHolder) return;
    // Capped at a full bar: 0.99 plus a step of 0.02 gives 1, not 1.01.
    const float fill = std::min(Fill() + step, 1.0f);
    SetFill(fill);
    SetChestPercentText(static_cast<int>(std::nearbyint(fill * MaxProgress)));
}

// Replaces the text rounded from the fill with the exact sum: 30 plus 12 reads "42%". Totals at or
// above MaxProgress are held there.
void ChestBoxProgressPanelImpl::SetFinalValues(int deltaPercent) {
    if (!_referenceHolder) return;
    const int total = _progressPercent + deltaPercent;
    if (static_cast<float>(total) < MaxProgress) {
        SetChestPercentText(total);
        return;
    }
    SetChestPercentText(static_cast<int>(MaxProgress));
    SetFill(1.0f);
}

void ChestBoxProgressPanelImpl::SetChestPercentText(int value) {
    if (bw::Text* text = _referenceHolder->TextProgress()) text->text = std::to_string(value) + "%";
}

void ChestBoxProgressPanelImpl::SetFill(float value) {
    if (bw::Image* image = _referenceHolder->FillSprite()) image->fillAmount = value;
}

float ChestBoxProgressPanelImpl::Fill() const {
    bw::Image* image = _referenceHolder->FillSprite();
    return image ? image->fillAmount : 0.0f;
}

}  // namespace Packages::Scripts::Runtime::Screens::ChestBox
