/*
 * Keeps a pristine template of a screen and swaps in a new copy for each visit after the first.
 * Handles are carried over by noting child indices on the way up from an object in the used screen
 * and following them down again in the copy.
 */
#include "app/screens/FreshScreen.h"

#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/Template.h"

namespace app::screens {

bw::SceneObject* FreshScreen::Counterparts::operator()(const bw::SceneObject& inUsed) const {
    // The way down from the used screen, as child indices: a copy keeps every child's place.
    std::vector<int> way;
    const bw::SceneObject* at = &inUsed;
    while (at && at != &_used) {
        way.push_back(at->Node().SiblingIndex());
        at = at->Parent();
    }
    // The climb ran out of parents, so the object lies outside the used screen and has no
    // counterpart.
    if (at != &_used) return nullptr;
    bw::SceneObject* found = &_fresh;
    for (auto index = way.rbegin(); index != way.rend(); ++index) {
        if (*index < 0 || static_cast<std::size_t>(*index) >= found->Node().ChildCount()) return nullptr;
        found = &found->Node().Child(static_cast<std::size_t>(*index)).Owner();
    }
    return found;
}

FreshScreen::FreshScreen(bw::SceneObject& screen)
    : _pristine(bw::Template::CopyOf(screen)), _current(screen) {}

bw::SceneObject* FreshScreen::ForVisit(const Repoint& repoint) {
    bw::SceneObject* used = _current.Get();
    if (!used || !_pristine) return nullptr;
    if (!_used) {
        _used = true;
        return used;
    }
    bw::SceneObject* parent = used->Parent();
    if (!parent) return nullptr;
    bw::SceneObject& fresh = bw::Instantiate(*_pristine, *parent);
    fresh.Node().SetSiblingIndex(used->Node().SiblingIndex());
    // The used screen must still be in the tree here, because counterparts are looked up through
    // its child indices.
    if (repoint) repoint(Counterparts(*used, fresh));
    used->SetActive(false);
    bw::Destroy(*used);
    _current = fresh;
    return &fresh;
}

}  // namespace app::screens
