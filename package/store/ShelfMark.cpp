/*
 * Shows one mark per shelf and moves the mark of the shelf in view towards its active size and
 * colour. Set builds the row and has to run before physics steps have any effect. OnPhysicsStep
 * then watches the strip's selected number and, on a change, resets the marks and starts
 * SetActiveMark, which also gives that shelf the title and random button. A mark's index is its
 * shelf's index throughout.
 */
#include "package/store/ShelfMark.h"

#include "package/store/MissingArgumentError.h"
#include "package/store/ShelfClass.h"
#include "package/store/ShopScrolling.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"

namespace Packages::Scripts::Runtime::Store {
namespace {

// Linear per channel, alpha included: weight 0 gives `from`, 1 gives `to`.
bw::Color Blend(bw::Color from, bw::Color to, float weight) {
    return {from.r + (to.r - from.r) * weight, from.g + (to.g - from.g) * weight,
            from.b + (to.b - from.b) * weight, from.a + (to.a - from.a) * weight};
}

}  // namespace

ShelfMark::ShelfMark(const ShelfMark& other)
    : bw::Behaviour(other),
      _baseScale(other._baseScale),
      _activeScale(other._activeScale),
      _baseColor(other._baseColor),
      _activeColor(other._activeColor) {}

void ShelfMark::OnEnabled() {
    // Set has to be called again after each enable; until then the physics step returns at once.
    _valuesSet = false;
}

void ShelfMark::Set() {
    if (Node().ChildCount() == 0) {
        throw MissingArgumentError("ShelfMark '" + Owner().Name() +
                                   "' has no mark template (its first child)");
    }
    _markObject = &Node().Child(0).Owner();
    _shopScrolling = GetScene()->FindObjectOf<ShopScrolling>();
    // Mark 0 is the template itself and must survive, so only the copies made by an earlier call
    // are destroyed.
    for (std::size_t i = 1; i < _marks.size(); ++i) {
        if (bw::Image* mark = _marks[i].Get()) bw::Destroy(mark->Owner());
    }
    _marks.clear();
    _marks.emplace_back(_markObject->GetComponent<bw::Image>());
    // The template serves the first shelf, so 4 shelves need 3 copies. Without a strip, or with an
    // empty one, the single mark remains.
    const std::size_t shelves = _shopScrolling ? _shopScrolling->Shelves().size() : 1;
    for (std::size_t i = 1; i < shelves; ++i) {
        bw::SceneObject& copy = bw::Instantiate(*_markObject, Owner());
        _marks.emplace_back(copy.GetComponent<bw::Image>());
    }
    SetBaseValues();
    _valuesSet = true;
}

void ShelfMark::SetBaseLook(bw::Image& mark) const {
    mark.Node().SetLocalScale({_baseScale.x, _baseScale.y, 0.0f});
    mark.color = _baseColor;
}

void ShelfMark::SetBaseValues() {
    for (const bw::Ref<bw::Image>& ref : _marks) {
        if (bw::Image* mark = ref.Get()) SetBaseLook(*mark);
    }
}

void ShelfMark::OnPhysicsStep() {
    if (!_valuesSet || !_shopScrolling) return;
    _currentActiveShelfId = _shopScrolling->SelectedPanID();
    if (_currentActiveShelfId != _lastActiveShelfId) {
        // A routine still moving the previous mark would undo the reset, so it is stopped first.
        StopAllRoutines();
        SetBaseValues();
        StartRoutine(SetActiveMark(_currentActiveShelfId));
    }
    _lastActiveShelfId = _currentActiveShelfId;
}

bw::Routine ShelfMark::SetActiveMark(int markId) {
    SetShelfActive(markId);
    for (std::size_t i = 0; i < _marks.size(); ++i) {
        // Held as a copy because Set may clear `_marks` during the waits below.
        const bw::Ref<bw::Image> mark = _marks[i];
        if (!mark) continue;
        if (static_cast<int>(i) != markId) {
            SetBaseLook(*mark);
            continue;
        }
        // One move per physics step: the routine starts inside a physics step, whose end is
        // the first wait's resumption.
        for (int step = 0; step < LabelChangeSteps && mark; ++step) {
            co_await bw::Wait::NextPhysicsStep{};
            if (!mark) break;
            const bw::Vec3 scale = mark->Node().LocalScale();
            // Each step covers a share of the distance still left, so the moves shrink. With a
            // share of 0.5, a scale going from 1 to 2 would pass 1.5, 1.75 and 1.875.
            mark->Node().SetLocalScale({scale.x + (_activeScale.x - scale.x) * StepShare,
                                        scale.y + (_activeScale.y - scale.y) * StepShare, 0.0f});
            mark->color = Blend(mark->color, _activeColor, StepShare);
        }
    }
    co_await bw::Wait::EndOfFrame{};
}

void ShelfMark::SetShelfActive(int shelfId) const {
    const ShopScrolling* scrolling = _shopScrolling.Get();
    // A number outside the strip is ignored, so callers can pass the selected number unchecked.
    if (!scrolling || shelfId < 0 || shelfId >= static_cast<int>(scrolling->Shelves().size())) return;
    bw::SceneObject* shelf = scrolling->Shelves()[static_cast<std::size_t>(shelfId)].Get();
    if (ShelfClass* shelfClass = shelf ? shelf->GetComponent<ShelfClass>() : nullptr)
        shelfClass->SetShelfActive();
}

// Repeats the handover for the shelf last seen by the physics step, leaving the marks as they are.
void ShelfMark::UpdateActiveShelf() {
    SetShelfActive(_currentActiveShelfId);
}

void ShelfMark::Fields(bw::FieldVisitor& v) {
    v("_baseScale", _baseScale);
    v("_activeScale", _activeScale);
    v("_baseColor", _baseColor);
    v("_activeColor", _activeColor);
}

}  // namespace Packages::Scripts::Runtime::Store
