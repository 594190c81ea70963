#pragma once
// The game's data folder in a web page: a folder of the page's file system kept in the browser's
// IndexedDB, so that the settings store and the save files outlive the tab. Opening it reads
// what the browser kept (asynchronously: the game starts in the callback); every change is
// written back within the frame it happened in (the store commits every write at once, and
// the save files are replaced whole), and at once when the page is hidden or left.

#include <functional>
#include <string>

namespace app::BrowserStorage {

// Mounts `folder` on IndexedDB and reads it in; `ready` runs once that is done, with false
// when the browser keeps no IndexedDB for the page (a private window of some browsers): the
// game then runs on a folder that lasts as long as the page.
void Open(const std::string& folder, std::function<void(bool persistent)> ready);

// Writes the folder out when any file in it changed since the last write (called after every
// frame; cheap when nothing changed).
void FlushIfChanged();

// Writes the folder out now (the page is hidden or left).
void Flush();

}  // namespace app::BrowserStorage
