#include "app/screens/ScreenSet.h"

namespace app {

namespace {

// Moves a handle over to the same object or component in the new copy of its screen.
template <class T>
void Move(bw::Ref<T>& handle, const screens::FreshScreen::Counterparts& in) {
    if (T* old = handle.Get()) handle = in(*old);
}

}  // namespace

bool ScreenSet::ChestBox::ForVisit() {
    bw::SceneObject* screen = fresh.ForVisit([this](const screens::FreshScreen::Counterparts& in) {
        Move(holder, in);
        Move(sounds, in);
        Move(settings, in);
    });
    if (screen) root = *screen;
    return screen && holder && settings;
}

bool ScreenSet::ChestRoom::ForVisit() {
    bw::SceneObject* screen = fresh.ForVisit([this](const screens::FreshScreen::Counterparts& in) {
        Move(holder, in);
        Move(sounds, in);
        Move(settings, in);
    });
    if (screen) root = *screen;
    return screen && holder && settings;
}

bool ScreenSet::NativeShop::ForVisit() {
    bw::SceneObject* screen = fresh.ForVisit([this](const screens::FreshScreen::Counterparts& in) {
        Move(shop, in);
        Move(preset, in);
        Move(buttonClose, in);
        Move(title, in);
    });
    if (screen) root = *screen;
    return screen && shop;
}

}  // namespace app
