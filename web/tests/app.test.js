// The game as an installed web app: its manifest and icons, the service worker that keeps it
// for offline play and replaces it with a new build on the next launch, and what leaving the
// app mid-race does.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const h = require('./harness');

let server;
let browser;

test.before(async () => {
  server = await h.serve();
  browser = await h.launch();
});

test.after(async () => {
  if (browser) await browser.close();
  if (server) await server.close();
});

function pngSize(file) {
  const bytes = fs.readFileSync(file);
  assert.equal(bytes.toString('ascii', 1, 4), 'PNG', file + ' is a PNG file');
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

async function freshContext() {
  return browser.createBrowserContext();
}

// The files of the game's IndexedDB folder, by path, with their time of change.
const savedFiles = (page) => page.evaluate(() => new Promise((resolve, reject) => {
  const open = indexedDB.open('/data');
  open.onerror = () => reject(open.error);
  open.onsuccess = () => {
    const db = open.result;
    const files = {};
    const cursor = db.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
    cursor.onsuccess = () => {
      const at = cursor.result;
      if (!at) { db.close(); resolve(files); return; }
      if (at.value.contents) files[at.key] = new Date(at.value.timestamp).getTime();
      at.continue();
    };
    cursor.onerror = () => reject(cursor.error);
  };
}));

// The same files as the game's own file system has them now.
const liveFiles = (page) => page.evaluate(() => {
  const files = {};
  for (const name of Module.FS.readdir('/data')) {
    if (name === '.' || name === '..') continue;
    const stat = Module.FS.stat('/data/' + name);
    if (Module.FS.isFile(stat.mode)) files['/data/' + name] = stat.mtime.getTime();
  }
  return files;
});

test('the manifest makes the game installable: its fields, its icons, a worker, a secure origin', async () => {
  const manifest = JSON.parse(fs.readFileSync(path.join(h.distDir, 'manifest.webmanifest'), 'utf8'));
  assert.equal(manifest.name, 'Breezeway');
  assert.ok(manifest.short_name && manifest.short_name.length <= 12, 'a short name for the home screen');
  assert.equal(manifest.display, 'standalone');
  assert.ok(manifest.display_override.includes('fullscreen'));
  assert.equal(manifest.orientation, 'portrait');
  assert.match(manifest.theme_color, /^#[0-9A-Fa-f]{6}$/);
  assert.match(manifest.background_color, /^#[0-9A-Fa-f]{6}$/);
  assert.ok(manifest.start_url && manifest.scope);
  const wanted = [['192x192', 'any'], ['512x512', 'any'], ['512x512', 'maskable']];
  for (const [sizes, purpose] of wanted) {
    const icon = manifest.icons.find((i) => i.sizes === sizes && i.purpose === purpose);
    assert.ok(icon, `an icon of ${sizes} for ${purpose}`);
    assert.equal(icon.type, 'image/png');
    const [w, hgt] = pngSize(path.join(h.distDir, icon.src));
    assert.equal(`${w}x${hgt}`, sizes, icon.src + ' has the size it claims');
  }
  assert.deepEqual(pngSize(path.join(h.distDir, 'apple-touch-icon.png')), [180, 180]);

  const context = await freshContext();
  const page = await h.openPage(context, h.playing);
  await h.loadGame(page, server.url);
  const checks = await page.evaluate(async () => {
    await window.breezeway.workerReady;
    await navigator.serviceWorker.ready;
    const link = document.querySelector('link[rel=manifest]');
    return {
      secure: window.isSecureContext,
      manifest: link && new URL(link.href).pathname,
      appleIcon: !!document.querySelector('link[rel=apple-touch-icon]'),
      statusBar: !!document.querySelector('meta[name=apple-mobile-web-app-status-bar-style]'),
      viewport: document.querySelector('meta[name=viewport]').content,
    };
  });
  assert.ok(checks.secure, 'served from a secure origin (localhost counts)');
  assert.equal(checks.manifest, '/manifest.webmanifest');
  assert.ok(checks.appleIcon && checks.statusBar, 'the tags tablets read');
  assert.match(checks.viewport, /viewport-fit=cover/);
  const cdp = await page.createCDPSession();
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  // The test's own browser context is an incognito one, where Chromium installs nothing.
  const against = installabilityErrors.filter((e) => e.errorId !== 'in-incognito');
  assert.deepEqual(against, [], 'Chromium finds nothing else against installing it');
  assert.deepEqual(page.problems, []);
  await context.close();
});

test('once loaded, the game starts and a race is won with the network cut', async () => {
  const own = await h.serve();
  const context = await freshContext();
  try {
    const page = await h.openPage(context, h.playing);
    await h.loadGame(page, own.url + '?samples=0');
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload({ waitUntil: 'load' });
    await page.evaluate(() => window.breezeway.firstFrame);
    assert.ok(await page.evaluate(() => !!navigator.serviceWorker.controller), 'the worker controls the page');
    const build = await page.evaluate(() => window.breezeway.serviceWorkerBuild());
    assert.equal(build, fs.readFileSync(path.join(h.distDir, 'build.txt'), 'utf8').trim());

    await own.close();
    const offline = await h.openPage(context, h.playing);
    await offline.goto(own.url + '?autoplay=1&samples=0', { waitUntil: 'load' });
    await offline.evaluate(() => window.breezeway.firstFrame);
    await h.waitForEvent(offline, 'race won', 240000);
    await h.screenshot(offline, 'offline-race-won');
    assert.deepEqual(offline.problems.filter((p) => !p.includes('Failed to load resource')), []);
  } finally {
    await context.close();
    await own.close().catch(() => {});
  }
});

test('a new build served at the same address replaces the kept one on the next launch', async () => {
  const v2 = fs.mkdtempSync(path.join(os.tmpdir(), 'breezeway-v2-'));
  fs.cpSync(h.distDir, v2, { recursive: true });
  fs.appendFileSync(path.join(v2, 'page.js'), '\n// the next build\n');
  execFileSync(process.execPath, [path.join(h.root, 'web', 'stamp-build.js'), v2]);
  const first = fs.readFileSync(path.join(h.distDir, 'build.txt'), 'utf8').trim();
  const second = fs.readFileSync(path.join(v2, 'build.txt'), 'utf8').trim();
  assert.notEqual(first, second);

  const own = await h.serve();
  const context = await freshContext();
  try {
    const page = await h.openPage(context, h.playing);
    await h.loadGame(page, own.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.close();

    // The new build goes up; a launch fetches it in the background and keeps playing the old.
    own.dir = v2;
    const launch = await h.openPage(context, h.playing);
    await h.loadGame(launch, own.url);
    const keptNow = await launch.evaluate(async () => {
      const r = await navigator.serviceWorker.getRegistration();
      await r.update();
      return window.breezeway.serviceWorkerBuild();
    });
    assert.equal(keptNow, first, 'the launch that fetched the new build still runs the old one');
    await launch.close();

    // The next launch runs the new build, and only its cache is left.
    const next = await h.openPage(context, h.playing);
    await h.loadGame(next, own.url);
    let build = null;
    for (let i = 0; i < 50 && build !== second; ++i) {
      build = await next.evaluate(() => window.breezeway.serviceWorkerBuild());
      if (build !== second) {
        await new Promise((r) => setTimeout(r, 200));
        if (i % 10 === 9) await next.reload({ waitUntil: 'load' });
      }
    }
    assert.equal(build, second, 'the next launch runs the new build');
    // The new worker deletes the old cache while it activates, which may still be under way
    // when the page already runs the new build.
    let caches = [];
    for (let i = 0; i < 50; ++i) {
      caches = await next.evaluate(() => caches.keys());
      if (caches.length === 1) break;
      await new Promise((r) => setTimeout(r, 200));
    }
    assert.deepEqual(caches, ['breezeway-' + second], 'the old build\'s cache is gone');
    assert.deepEqual(next.problems, []);
  } finally {
    await context.close();
    await own.close();
    fs.rmSync(v2, { recursive: true, force: true });
  }
});

test('hiding the page mid-race pauses it, and the saves are in IndexedDB at once', async () => {
  const context = await freshContext();
  const page = await h.openPage(context, h.playing);
  await h.loadGame(page, server.url + '?autoplay=1&samples=0');
  await h.waitForEvent(page, 'race started', 60000);
  await h.waitForState(page, (s) => s.state === 'race', 30000);
  await new Promise((r) => setTimeout(r, 1500));
  assert.ok(await page.evaluate(() => window.breezeway.screenHeldOn()) ||
    !(await page.evaluate(() => 'wakeLock' in navigator)), 'the screen is held on during the race');

  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setFocusEmulationEnabled', { enabled: false });
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  const hidden = await h.state(page);
  assert.equal(hidden.state, 'paused', 'the race paused as the page went out of sight');
  await page.evaluate(() => window.breezeway.storageIdle());
  const live = await liveFiles(page);
  const saved = await savedFiles(page);
  assert.ok(Object.keys(live).some((f) => f.endsWith('settings.sqlite3')), 'the settings store is a file');
  for (const [file, mtime] of Object.entries(live)) {
    assert.equal(saved[file], mtime, file + ' is in IndexedDB as the game left it');
  }

  // Back in sight, it waits on the pause screen instead of having raced on unseen.
  const frames = hidden.frames;
  await page.evaluate(() => {
    delete document.visibilityState;
    delete document.hidden;
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await new Promise((r) => setTimeout(r, 2000));
  const back = await h.state(page);
  assert.ok(back.frames > frames, 'frames run again');
  assert.equal(back.state, 'paused', 'the pause screen shows');
  await h.screenshot(page, 'back-to-pause');
  assert.ok(h.events(await h.flowReport(page)).includes('paused'));
  assert.deepEqual(page.problems, []);
  await context.close();
});

test('the back gesture closes the pause screen and never leaves the game', async () => {
  const context = await freshContext();
  const page = await h.openPage(context, h.playing);
  await h.loadGame(page, server.url + '?autoplay=1&samples=0');
  await h.waitForState(page, (s) => s.state === 'race', 60000);
  const start = page.url();
  await page.goBack();
  await h.waitForState(page, (s) => s.state === 'paused', 10000);
  await page.goBack();
  await h.waitForState(page, (s) => s.state === 'race', 10000);
  assert.equal(page.url(), start, 'still the game\'s page');
  assert.deepEqual(page.problems, []);
  await context.close();
});
