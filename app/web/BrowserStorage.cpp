/*
 * Keeps a folder of Emscripten's in-memory file system in step with IndexedDB through IDBFS. Open
 * stores the callback, mounts the folder and starts the read, whose completion comes back from
 * JavaScript through an exported C function. Later flushes write the folder out one sync at a
 * time. Their shared state hangs on the Module object, and until it is marked persistent both
 * kinds of flush do nothing.
 */
#include "app/web/BrowserStorage.h"

#include <emscripten/emscripten.h>

#include <utility>

#include "platform/core/Log.h"

namespace {

// Holds the callback between Open and the completion, which carries only an int. There is one
// slot, so a second Open before then replaces the first callback.
std::function<void(bool)>& ReadyCallback() {
    static std::function<void(bool)> ready;
    return ready;
}

// clang-format off
EM_JS(void, BreezewayStorageMount, (const char* folderText), {
    const folder = UTF8ToString(folderText);
    const state = Module.breezewayStorage = {
        folder: folder, writing: false, again: false, signature: "", persistent: false,
        writes: 0, idle: [],
    };
    const done = (persistent) => {
        state.persistent = persistent;
        state.signature = breezewayStorageSignature(folder);
        Module._BreezewayStorageReady(persistent ? 1 : 0);
    };
    try {
        // Made before the IndexedDB check, so the folder exists in memory even when the mount
        // fails.
        FS.mkdirTree(folder);
        if (typeof indexedDB === 'undefined') throw new Error('no IndexedDB');
        FS.mount(IDBFS, {}, folder);
    } catch (e) {
        console.warn('Breezeway: the saves last only as long as this page (' + e.message + ')');
        done(false);
        return;
    }
    // Ask the browser not to clear the saves when it runs short of space, where it lets a page.
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
    FS.syncfs(true, (error) => {
        if (error) console.warn('Breezeway: the saved games could not be read (' + error + ')');
        done(!error);
    });
});

// The folder's files by name, size and time of change: what tells that a write-back is due.
EM_JS(void, BreezewayStorageDefineSignature, (), {
    globalThis.breezewayStorageSignature = (folder) => {
        const parts = [];
        const walk = (path) => {
            for (const name of FS.readdir(path)) {
                // readdir lists these two as well; following them would make the walk recurse
                // without end.
                if (name === '.' || name === '..') continue;
                const child = path + '/' + name;
                const stat = FS.stat(child);
                if (FS.isDir(stat.mode)) {
                    walk(child);
                } else {
                    // A 120-byte file "/d/a" changed at 5000 ms gives "/d/a:120:5000".
                    parts.push(child + ':' + stat.size + ':' + stat.mtime.getTime());
                }
            }
        };
        try { walk(folder); } catch (e) { return ""; }
        return parts.sort().join('|');
    };
});

// One write-back at a time: a change during a write-back is written by the next one.
EM_JS(void, BreezewayStorageWrite, (int onlyIfChanged), {
    const state = Module.breezewayStorage;
    if (!state || !state.persistent) return;
    if (onlyIfChanged) {
        const signature = breezewayStorageSignature(state.folder);
        if (signature === state.signature) return;
    }
    if (state.writing) { state.again = true; return; }
    state.writing = true;
    state.signature = breezewayStorageSignature(state.folder);
    FS.syncfs(false, (error) => {
        state.writing = false;
        state.writes++;
        if (error) console.error('Breezeway: the game could not be saved in the browser (' + error + ')');
        if (state.again) {
            // Cleared first, so that the follow-up write, which runs even if the signature is
            // unchanged, does not repeat itself. The waiters stay queued until it ends.
            state.again = false;
            Module._BreezewayStorageFlush();
            return;
        }
        const waiting = state.idle;
        state.idle = [];
        for (const resolve of waiting) resolve();
    });
});
// clang-format on

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void BreezewayStorageReady(int persistent) {
    // Emptied before the call, so the callback runs at most once and may itself store a new one.
    auto ready = std::move(ReadyCallback());
    ReadyCallback() = nullptr;
    if (ready) ready(persistent != 0);
}

EMSCRIPTEN_KEEPALIVE void BreezewayStorageFlush() {
    app::BrowserStorage::Flush();
}

}  // extern "C"

namespace app::BrowserStorage {

void Open(const std::string& folder, std::function<void(bool persistent)> ready) {
    // Stored before mounting, because a failed mount reports back before Open returns. The
    // signature function must exist by then too.
    ReadyCallback() = std::move(ready);
    BreezewayStorageDefineSignature();
    BreezewayStorageMount(folder.c_str());
}

void FlushIfChanged() {
    BreezewayStorageWrite(1);
}

void Flush() {
    BreezewayStorageWrite(0);
}

}  // namespace app::BrowserStorage
