// The game in a real browser (headless Chromium, WebGL2 on SwiftShader), played by touch.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const h = require('./harness');
const png = require('./png');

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

// A page of its own (its own storage), as a new player's browser.
async function freshPage(viewport = h.playing) {
  const context = await browser.createBrowserContext();
  const page = await h.openPage(context, viewport);
  page.context = context;
  return page;
}

const rightwards = (state, from) => {
  const d = [state.player[0] - from.player[0], state.player[2] - from.player[2]];
  return d[0] * from.playerRight[0] + d[1] * from.playerRight[2];
};

test('the page loads without a console error and draws the start screen', async () => {
  const page = await freshPage();
  const loaded = await h.loadGame(page, server.url);
  assert.ok(loaded > 0, 'the first frame was drawn');
  await h.reachStartScreen(page);
  await new Promise((r) => setTimeout(r, 1500));
  const file = await h.screenshot(page, 'start-screen');
  const picture = png.colours(png.decode(fs.readFileSync(file)));
  assert.ok(picture.distinct >= 64, `the start screen has ${picture.distinct} colours`);
  assert.ok(picture.topShare <= 0.85, `one colour covers ${(picture.topShare * 100).toFixed(1)} % of it`);
  assert.deepEqual(page.problems, []);
  await page.context.close();
});

test('a tap on Play starts the race and drags steer the player to the side dragged', async () => {
  const page = await freshPage();
  await h.loadGame(page, server.url + '?samples=0');
  await h.reachStartScreen(page);
  await h.tapUntil(page, 'ButtonStartGame', 'race started');
  await h.waitForState(page, (s) => s.state === 'race' && s.player, 30000);
  await h.screenshot(page, 'race');

  // Each drag held for a while, measured from where the player was when it began.
  const centre = { x: h.playing.width / 2, y: h.playing.height * 0.7 };
  async function drag(dx) {
    await page.touchscreen.touchStart(centre.x, centre.y);
    const from = await h.state(page);
    for (let i = 1; i <= 10; ++i) {
      await page.touchscreen.touchMove(centre.x + (dx * i) / 10, centre.y);
      await new Promise((r) => setTimeout(r, 60));
    }
    await new Promise((r) => setTimeout(r, 900));
    const to = await h.state(page);
    await page.touchscreen.touchEnd();
    return rightwards(to, from);
  }
  const right = await drag(120);
  await new Promise((r) => setTimeout(r, 300));
  const left = await drag(-120);
  assert.ok(right > 0, `a drag to the right moved the player ${right.toFixed(2)} units to its right`);
  assert.ok(left < 0, `a drag to the left moved the player ${left.toFixed(2)} units to its right`);
  assert.deepEqual(page.problems, []);
  await page.context.close();
});

test('a whole race played by touch alone is won, and a reload keeps Level and Amount', async () => {
  const page = await freshPage();
  // The autopilot steers, but only through real touches that this test plays into the page; the
  // game runs at half pace so that the relay's round trips (tens of milliseconds on a loaded
  // machine) stay short against the course's bends.
  await h.loadGame(page, server.url + '?autopilot=touch&samples=0&pace=0.5');
  await h.reachStartScreen(page);
  const before = (await h.flowReport(page)).store;
  await h.tapUntil(page, 'ButtonStartGame', 'race started');

  const until = Date.now() + 300000;
  let touching = false;
  let won = false;
  for (let round = 0; Date.now() < until && !won; ++round) {
    for (const touch of await page.evaluate(() => window.breezeway.takeAutopilotTouches())) {
      if (touch.kind === 'down') {
        if (touching) await page.touchscreen.touchEnd();
        await page.touchscreen.touchStart(touch.x, touch.y);
        touching = true;
      } else if (touch.kind === 'move' && touching) {
        await page.touchscreen.touchMove(touch.x, touch.y);
      } else if (touching) {
        await page.touchscreen.touchEnd();
        touching = false;
      }
    }
    // The whole report is costly to build: it is read every tenth round only.
    if (round % 10 === 9) {
      const events = h.events(await h.flowReport(page));
      assert.ok(!events.includes('race lost'), 'the race was not lost');
      won = events.includes('race won');
    }
    await new Promise((r) => setTimeout(r, 15));
  }
  if (touching) await page.touchscreen.touchEnd();
  assert.ok(won, 'the race was won in time: ' + JSON.stringify(await h.state(page)));
  await h.screenshot(page, 'race-won');

  // "Get x3" plays a simulated advert, as on the desktop: it loads for 1-3 s, counts down 5 s
  // and pays when watched to the end.
  // (The reward screen slides in first: taps until the advert is up.)
  const advertShown = async () => (await h.flowReport(page)).adverts.length > 0;
  const untilAdvert = Date.now() + 60000;
  while (!(await advertShown()) && Date.now() < untilAdvert) {
    await h.tapButton(page, 'ButtonGetX');
    await new Promise((r) => setTimeout(r, 1000));
  }
  assert.ok(await advertShown(), 'Get x3 shows the advert');
  await h.screenshot(page, 'advert');
  const multiplied = await h.waitForEvent(page, 'reward multiplied', 60000);
  const advert = multiplied.adverts[multiplied.adverts.length - 1];
  assert.ok(advert.rewarded && !advert.closedEarly, 'the advert was watched to the end');
  assert.ok(advert.endedAt - advert.shownAt >= 5, `it counted down 5 s (${advert.endedAt - advert.shownAt} s)`);
  // Then the reward is collected, by touch.
  const collectUntil = Date.now() + 60000;
  while (Date.now() < collectUntil) {
    const report = await h.flowReport(page);
    if (h.events(report).some((e) => e.startsWith('reward collected'))) break;
    await h.tapButton(page, 'ButtonNextLevel') || await h.tapButton(page, 'ButtonCollect');
    await new Promise((r) => setTimeout(r, 700));
  }
  // The next level begins (its number is stored then); a popup on the way is closed by touch.
  const nextUntil = Date.now() + 90000;
  const startScreens = () => h.flowReport(page).then((r) => h.events(r).filter((e) => e === 'start screen').length);
  while (Date.now() < nextUntil && (await startScreens()) < 2) {
    await h.tapButton(page, 'ButtonClose') || await h.tapButton(page, 'ButtonNoThanks');
    await new Promise((r) => setTimeout(r, 700));
  }
  const after = (await h.flowReport(page)).store;
  assert.equal(after.Level, 1, 'the next level is stored');
  assert.ok((after.Amount || 0) > (before.Amount || 0), `the reward was paid (${before.Amount} -> ${after.Amount})`);
  await page.evaluate(() => window.breezeway.storageIdle());
  await page.reload({ waitUntil: 'load' });
  await page.evaluate(() => window.breezeway.firstFrame);
  await h.waitForState(page, (s) => s.state !== 'loading', 30000);
  const reloaded = (await h.flowReport(page)).store;
  assert.equal(reloaded.Level, after.Level, 'Level survives the reload');
  assert.equal(reloaded.Amount, after.Amount, 'Amount survives the reload');
  assert.deepEqual(page.problems, []);
  await page.context.close();
});

test('a full autoplay race is won in the page', async () => {
  const page = await freshPage();
  await h.loadGame(page, server.url + '?autoplay=1&samples=0');
  const report = await h.waitForEvent(page, 'race won', 240000);
  assert.ok(!h.events(report).includes('race lost'));
  assert.deepEqual(page.problems, []);
  await page.context.close();
});

for (const [name, viewport] of [['phone', h.phone], ['tablet', h.tablet]]) {
  test(`a ${name} viewport (${viewport.width}×${viewport.height}) lays out every button on screen`, async () => {
    // The first launch's screens are passed on a small screen; then the page takes the
    // device's size, as a phone turned or a window resized does, and the game lays out anew.
    // (Software draws these big screens slowly; without multisampling the layout is the same.)
    const page = await freshPage(h.playing);
    await h.loadGame(page, server.url + '?samples=0');
    await h.reachStartScreen(page);
    await page.setViewport(viewport);
    const resized = await h.waitForState(page, (s) => s.screen[0] === viewport.width * viewport.deviceScaleFactor,
      60000);
    // Two seconds of the game's time: the screens' slides are over.
    await h.waitForState(page, (s) => s.frames >= resized.frames + 20, 300000, 250);
    await new Promise((r) => setTimeout(r, 500));
    await h.screenshot(page, 'start-' + name);
    const state = await h.state(page);
    assert.equal(state.state, 'start');
    assert.equal(state.screen[1], viewport.height * viewport.deviceScaleFactor, 'the canvas has the screen\'s pixels');
    const all = await h.buttons(page);
    assert.ok(all.length >= 5, `${all.length} buttons on the start screen`);
    for (const b of all) {
      assert.ok(b.x >= -0.5 && b.y >= -0.5 && b.x + b.width <= viewport.width + 0.5 &&
        b.y + b.height <= viewport.height + 0.5, `${b.path} is on screen: ${JSON.stringify(b)}`);
    }
    assert.deepEqual(page.problems, []);
    await page.context.close();
  });
}

test('without WebGL2 the page says so plainly', async () => {
  const other = await h.launch(['--disable-webgl', '--disable-3d-apis']);
  try {
    const page = await h.openPage(other);
    await page.goto(server.url, { waitUntil: 'load' });
    const text = await page.$eval('#problem', (e) => (e.hidden ? '' : e.textContent));
    assert.match(text, /WebGL2/);
    await h.screenshot(page, 'no-webgl2');
  } finally {
    await other.close();
  }
});
