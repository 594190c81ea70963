// What the browser tests share: a static server for the built page (in this process, so that
// a test can stop it to cut the network or swap the build it serves), Debian's Chromium
// headless with a WebGL2 context on SwiftShader, and helpers to read the game's hooks.
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const root = path.resolve(__dirname, '..', '..');
const buildDir = path.resolve(process.env.BW_WEB_BUILD || path.join(root, 'build-web'));
const distDir = path.join(buildDir, 'dist');
const screensDir = path.join(buildDir, 'screens');

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
};

// Serves `dir` on 127.0.0.1 (a free port); `server.dir` can be changed while it runs.
function serve(dir = distDir, port = 0) {
  const state = { dir };
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    let file = decodeURIComponent(url.pathname);
    if (file.endsWith('/')) file += 'index.html';
    const full = path.join(state.dir, path.normalize(file).replace(/^(\.\.[/\\])+/, ''));
    if (!full.startsWith(state.dir) || !fs.existsSync(full) || fs.statSync(full).isDirectory()) {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found');
      return;
    }
    const body = fs.readFileSync(full);
    response.writeHead(200, {
      'Content-Type': types[path.extname(full)] || 'application/octet-stream',
      'Content-Length': body.length,
      'Cache-Control': 'no-cache',
    });
    response.end(body);
  });
  return new Promise((resolve) => {
    server.listen(port, '127.0.0.1', () => {
      state.server = server;
      state.port = server.address().port;
      state.url = `http://127.0.0.1:${state.port}/`;
      state.close = () => new Promise((done) => {
        server.closeAllConnections();
        server.close(() => done());
      });
      resolve(state);
    });
  });
}

function chromiumPath() {
  for (const candidate of [process.env.CHROMIUM, '/usr/bin/chromium', '/usr/bin/chromium-browser']) {
    if (candidate && fs.existsSync(candidate)) return candidate;
  }
  throw new Error('Debian\'s chromium is missing: run scripts/install-deps.sh');
}

async function launch(extraArgs = []) {
  const args = [
    '--headless=new',
    '--use-angle=swiftshader',
    '--enable-unsafe-swiftshader',
    '--ignore-gpu-blocklist',
    '--no-first-run',
    '--no-default-browser-check',
    '--disable-background-timer-throttling',
    '--disable-renderer-backgrounding',
    '--disable-backgrounding-occluded-windows',
    '--autoplay-policy=user-gesture-required',
    ...extraArgs,
  ];
  // Chromium's sandbox refuses to start as root; as any other user it stays on.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: chromiumPath(), headless: true, args, protocolTimeout: 120000, dumpio: !!process.env.BW_BROWSER_LOG });
}

// A new page that records console errors and uncaught exceptions into `page.problems`.
async function openPage(browser, viewport) {
  const page = await browser.newPage();
  page.problems = [];
  page.lines = [];
  page.on('console', (message) => {
    page.lines.push(message.text());
    if (message.type() === 'error') page.problems.push('console error: ' + message.text());
  });
  page.on('pageerror', (error) => page.problems.push('page error: ' + error.message));
  if (viewport) await page.setViewport(viewport);
  return page;
}

// Loads the game and waits for its first frame; the milliseconds from navigation to it.
async function loadGame(page, url, timeout = 60000) {
  await page.goto(url, { waitUntil: 'load', timeout });
  return page.evaluate(() => window.breezeway.firstFrame);
}

const state = (page) => page.evaluate(() => window.breezeway.state());
const flowReport = (page) => page.evaluate(() => window.breezeway.flowReport());

// Waits until `predicate(state)` holds, checking every `every` ms.
async function waitForState(page, predicate, timeout = 60000, every = 100) {
  const until = Date.now() + timeout;
  let last;
  while (Date.now() < until) {
    last = await state(page);
    if (predicate(last)) return last;
    await new Promise((r) => setTimeout(r, every));
  }
  throw new Error('timed out; the game is at ' + JSON.stringify(last));
}

async function screenshot(page, name) {
  fs.mkdirSync(screensDir, { recursive: true });
  const file = path.join(screensDir, name + '.png');
  await page.screenshot({ path: file });
  return file;
}

module.exports = {
  root, buildDir, distDir, screensDir, serve, launch, openPage, loadGame, state, flowReport, waitForState,
  screenshot,
};

// The buttons that can be pressed now, and the one whose path ends with `name`.
const buttons = (page) => page.evaluate(() => window.breezeway.buttons());
async function findButton(page, name) {
  const all = await buttons(page);
  return all.find((b) => b.path === name || b.path.endsWith('/' + name)) || null;
}

// Taps the button whose path ends with `name` with a finger; false when it is not there.
async function tapButton(page, name) {
  const button = await findButton(page, name);
  if (!button) return false;
  await page.touchscreen.tap(button.x + button.width / 2, button.y + button.height / 2);
  return true;
}

const events = (report) => (report.events || []).map((e) => e.what);

// From a first launch to the start screen by touch: the consent screen's Play and whatever the
// daily bonus offers, as a player would.
async function reachStartScreen(page, timeout = 240000) {
  const until = Date.now() + timeout;
  while (Date.now() < until) {
    const now = await state(page);
    if (now.state === 'start' && events(await flowReport(page)).includes('start screen')) return now;
    for (const name of ['ButtonPlay', 'ButtonOpenForFree', 'ButtonCollect', 'ButtonNext', 'ButtonNoThanks']) {
      const button = await findButton(page, name);
      if (button && !button.path.includes('StartScreen')) {
        await page.touchscreen.tap(button.x + button.width / 2, button.y + button.height / 2);
        // The tap's screen goes before the next one: a second tap would reach the start
        // screen, where any touch starts the race. A big screen in software draws slowly, so
        // this counts the game's frames, not the clock.
        await waitForState(page, (s) => s.frames >= now.frames + 20, 120000, 200);
        break;
      }
    }
    await new Promise((r) => setTimeout(r, 400));
  }
  throw new Error('the start screen was not reached; the game is at ' + JSON.stringify(await state(page)));
}

// Waits until the flow report's events include `what`.
async function waitForEvent(page, what, timeout = 180000) {
  const until = Date.now() + timeout;
  while (Date.now() < until) {
    const report = await flowReport(page);
    if (events(report).includes(what)) return report;
    await new Promise((r) => setTimeout(r, 500));
  }
  throw new Error(`"${what}" did not happen; the game is at ` + JSON.stringify(await state(page)));
}

const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const tablet = { width: 820, height: 1180, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
// A small phone-shaped touch screen: quick to draw in software, for the tests that play.
const playing = { width: 360, height: 640, deviceScaleFactor: 1, isMobile: true, hasTouch: true };

Object.assign(module.exports, {
  buttons, findButton, tapButton, events, reachStartScreen, waitForEvent, phone, tablet, playing,
});

// Taps `name` until the flow notes `what` (a screen still sliding in takes no taps yet).
async function tapUntil(page, name, what, timeout = 30000) {
  const until = Date.now() + timeout;
  while (Date.now() < until) {
    if (events(await flowReport(page)).includes(what)) return true;
    await tapButton(page, name);
    await new Promise((r) => setTimeout(r, 1000));
  }
  throw new Error(`tapping ${name} did not lead to "${what}"; the game is at ` + JSON.stringify(await state(page)));
}
module.exports.tapUntil = tapUntil;
