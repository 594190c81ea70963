// Loads the game into the page: checks for WebGL2 first (and says so plainly when it is
// missing), downloads the program and its data with one loading bar, starts the game and
// offers the page's hooks as window.breezeway.
'use strict';

(function () {
  const loading = document.getElementById('loading');
  const bar = document.getElementById('loading-bar');
  const note = document.getElementById('loading-note');
  const canvas = document.getElementById('canvas');

  function showProblem(title, text) {
    loading.hidden = true;
    const panel = document.getElementById('problem');
    const body = document.getElementById('problem-text');
    body.textContent = '';
    const heading = document.createElement('strong');
    heading.textContent = title;
    body.appendChild(heading);
    body.appendChild(document.createTextNode(text));
    panel.hidden = false;
  }

  // The page is the game: no scrolling, no pinch zoom, no long-press menu, no double-tap zoom.
  const block = (event) => event.preventDefault();
  document.addEventListener('touchmove', block, { passive: false });
  document.addEventListener('gesturestart', block, { passive: false });
  document.addEventListener('dblclick', block, { passive: false });
  document.addEventListener('contextmenu', block);
  document.addEventListener('selectstart', block);

  function hasWebGL2() {
    try {
      const probe = document.createElement('canvas');
      return !!(window.WebGL2RenderingContext && probe.getContext('webgl2'));
    } catch (e) {
      return false;
    }
  }

  // One file with its progress; `onBytes(received, total)` as it arrives.
  async function download(url, onBytes) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(url + ': ' + response.status + ' ' + response.statusText);
    const total = Number(response.headers.get('Content-Length')) || 0;
    if (!response.body || !response.body.getReader) {
      const whole = await response.arrayBuffer();
      onBytes(whole.byteLength, whole.byteLength);
      return whole;
    }
    const reader = response.body.getReader();
    const parts = [];
    let received = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      parts.push(value);
      received += value.length;
      onBytes(received, Math.max(total, received));
    }
    const bytes = new Uint8Array(received);
    let at = 0;
    for (const part of parts) {
      bytes.set(part, at);
      at += part.length;
    }
    return bytes.buffer;
  }

  // The service worker keeps the game for offline play (only over HTTPS or on this machine).
  // A build it fetched in the background takes over once this launch has loaded its game.
  let registration = null;
  const workerReady = ('serviceWorker' in navigator)
    ? navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' })
      .then((r) => { registration = r; return r; })
      .catch((error) => { console.log('Breezeway plays online only here: ' + error.message); return null; })
    : Promise.resolve(null);
  function letNewBuildTakeOver() {
    if (registration && registration.waiting) registration.waiting.postMessage({ type: 'breezeway-activate' });
  }

  // The screen stays on during a race, where the browser offers a wake lock.
  let wakeLock = null;
  let racing = false;
  async function holdScreenOn() {
    if (!racing || wakeLock || !('wakeLock' in navigator) || document.visibilityState !== 'visible') return;
    try {
      wakeLock = await navigator.wakeLock.request('screen');
      wakeLock.addEventListener('release', () => { wakeLock = null; });
    } catch (e) {
      wakeLock = null;
    }
  }
  function raceChanged(now) {
    racing = !!now;
    if (racing) holdScreenOn();
    else if (wakeLock) wakeLock.release().catch(() => {});
  }
  document.addEventListener('visibilitychange', holdScreenOn);

  // The system's back gesture first goes to the game (it closes the open window or pauses the
  // race), from a history entry of the page's own, so that it never leaves the game by mistake.
  function keepBackInGame() {
    if (!history.state || !history.state.breezeway) history.pushState({ breezeway: true }, '');
    window.addEventListener('popstate', () => {
      if (window.Module && typeof Module._BreezewayBack === 'function') Module._BreezewayBack();
      history.pushState({ breezeway: true }, '');
    });
  }

  let firstFrame;
  const firstFrameDrawn = new Promise((resolve) => { firstFrame = resolve; });

  function call(name) {
    if (!window.Module || typeof Module['_' + name] !== 'function') return null;
    return Module.UTF8ToString(Module['_' + name]());
  }

  // What the page's tests and tools read.
  window.breezeway = {
    // The same JSON as the desktop program's --flow-report.
    flowReport: () => JSON.parse(call('BreezewayFlowReport') || '{}'),
    // {"state": "start"|"race"|..., "frames": n, "player": [x, y, z], "screen": [w, h, ratio]}
    state: () => JSON.parse(call('BreezewayRaceState') || '{"state":"loading"}'),
    // The touch autopilot's presses since the last call (page address ?autopilot=touch).
    takeAutopilotTouches: () => JSON.parse(call('BreezewayTakeAutopilotTouches') || '[]'),
    // The buttons that can be pressed now: [{path, x, y, width, height}] in CSS pixels.
    buttons: () => JSON.parse(call('BreezewayButtons') || '[]'),
    // Whether the screen is held on now (Screen Wake Lock).
    screenHeldOn: () => wakeLock !== null,
    // The build the service worker keeps, or null while none controls the page.
    serviceWorkerBuild: async () => {
      const controller = navigator.serviceWorker && navigator.serviceWorker.controller;
      if (!controller) return null;
      return new Promise((resolve) => {
        const channel = new MessageChannel();
        channel.port1.onmessage = (event) => resolve(event.data);
        controller.postMessage({ type: 'breezeway-build' }, [channel.port2]);
      });
    },
    workerReady: workerReady,
    // Milliseconds of work of the last frames.
    frameTimes: () => JSON.parse(call('BreezewayFrameTimes') || '[]'),
    // Resolves once no write of the saves to IndexedDB is under way.
    storageIdle: () => {
      const state = window.Module && Module.breezewayStorage;
      if (!state || !state.writing) return Promise.resolve();
      return new Promise((resolve) => state.idle.push(resolve));
    },
    firstFrame: firstFrameDrawn,
  };

  function printLine(text) { console.log(text); }
  // The game logs to its standard error: errors as errors, the rest as plain lines.
  function printErrorLine(text) {
    if (String(text).startsWith('[error]')) console.error(text); else console.log(text);
  }

  async function start() {
    if (!hasWebGL2()) {
      showProblem('This browser cannot show the game.',
        'Breezeway draws with WebGL2, which this browser does not offer or has switched off. ' +
        'A current Chrome, Firefox, Safari (15 or newer) or Edge plays it; where it is switched ' +
        'off, turning on hardware acceleration in the browser\'s settings brings it back.');
      return;
    }
    const files = { wasm: [0, 0], data: [0, 0] };
    const progress = (which) => (received, total) => {
      files[which] = [received, total];
      const got = files.wasm[0] + files.data[0];
      const all = files.wasm[1] + files.data[1];
      const share = all > 0 ? got / all : 0;
      bar.style.width = (100 * share).toFixed(1) + '%';
      note.textContent = all > 0 ? 'Loading… ' + Math.floor(100 * share) + ' %' : 'Loading…';
    };
    // The program compiles while it downloads; the data downloads beside it.
    const counted = (response, onBytes) => {
      const total = Number(response.headers.get('Content-Length')) || 0;
      if (!response.body || typeof TransformStream === 'undefined') return response;
      let received = 0;
      const counter = new TransformStream({
        transform(chunk, controller) {
          received += chunk.length;
          onBytes(received, Math.max(total, received));
          controller.enqueue(chunk);
        },
      });
      return new Response(response.body.pipeThrough(counter), { headers: response.headers });
    };
    const program = fetch('breezeway.wasm').then((response) => {
      if (!response.ok) throw new Error('breezeway.wasm: ' + response.status + ' ' + response.statusText);
      const body = counted(response, progress('wasm'));
      return WebAssembly.compileStreaming
        ? WebAssembly.compileStreaming(body)
        : body.arrayBuffer().then((bytes) => WebAssembly.compile(bytes));
    });
    let compiled, data;
    try {
      [compiled, data] = await Promise.all([program, download('breezeway.data', progress('data'))]);
    } catch (error) {
      showProblem('The game could not be loaded.',
        'Check the connection and reload the page. (' + error.message + ')');
      return;
    }
    note.textContent = 'Starting…';

    window.Module = {
      canvas: canvas,
      instantiateWasm: (imports, receive) => {
        WebAssembly.instantiate(compiled, imports)
          .then((instance) => receive(instance, compiled))
          .catch((error) => showProblem('The game could not start.', String(error)));
        return {};
      },
      getPreloadedPackage: () => data,
      print: printLine,
      printErr: printErrorLine,
      onFirstFrame: () => {
        performance.mark('breezeway-first-frame');
        loading.hidden = true;
        firstFrame(performance.now());
      },
      onProblem: (message) => showProblem('The game cannot run here.', message),
      onRaceChanged: raceChanged,
      onAbort: (what) => showProblem('The game stopped.', 'Reload the page to play on. (' + what + ')'),
    };
    // A fault inside the game stops its frames: say so instead of showing a frozen picture.
    window.addEventListener('error', (event) => {
      if (event.filename && event.filename.endsWith('breezeway.js')) {
        showProblem('The game stopped.', 'Reload the page to play on. (' + event.message + ')');
      }
    });
    const script = document.createElement('script');
    script.src = 'breezeway.js';
    script.onerror = () => showProblem('The game could not be loaded.', 'Check the connection and reload the page.');
    script.onload = () => workerReady.then(letNewBuildTakeOver);
    document.body.appendChild(script);
    keepBackInGame();
  }

  start();
})();
