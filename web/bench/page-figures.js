// The web page's figures, measured in headless Chromium (WebGL2 on SwiftShader): the transfer
// size of what it loads (gzip), navigation to the first drawn frame (first visit and a second,
// cached launch), the size of the service worker's cache, and race frames of an autoplay race.
//
//     node web/bench/page-figures.js [--loads N] [--frames N]
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const h = require('../tests/harness');

const argument = (name, fallback) => {
  const at = process.argv.indexOf(name);
  return at >= 0 ? Number(process.argv[at + 1]) : fallback;
};
const loads = argument('--loads', 5);
const frames = argument('--frames', 600);

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};
const percentile = (values, p) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
};

(async () => {
  let transfer = 0;
  for (const file of ['breezeway.wasm', 'breezeway.js', 'breezeway.data']) {
    const bytes = fs.readFileSync(path.join(h.distDir, file));
    const gzipped = zlib.gzipSync(bytes, { level: 9 }).length;
    transfer += gzipped;
    console.log(`${file}: ${(bytes.length / 1e6).toFixed(2)} MB, gzip ${(gzipped / 1e6).toFixed(2)} MB`);
  }
  console.log(`transfer size of .wasm + .js + data, gzip: ${(transfer / 1e6).toFixed(2)} MB`);

  const server = await h.serve();
  const browser = await h.launch();
  try {
    const first = [];
    const cached = [];
    let cacheBytes = 0;
    for (let i = 0; i < loads; ++i) {
      const context = await browser.createBrowserContext();
      const page = await h.openPage(context, h.playing);
      first.push(await h.loadGame(page, server.url));
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.close();
      const again = await h.openPage(context, h.playing);
      cached.push(await h.loadGame(again, server.url));
      cacheBytes = await again.evaluate(async () => {
        let total = 0;
        for (const name of await caches.keys()) {
          const cache = await caches.open(name);
          for (const request of await cache.keys()) total += (await (await cache.match(request)).arrayBuffer()).byteLength;
        }
        return total;
      });
      await context.close();
    }
    console.log(`navigation to the first frame, first visit: median ${median(first).toFixed(0)} ms of ${first.map((t) => t.toFixed(0)).join(', ')}`);
    console.log(`navigation to the first frame, second (cached) launch: median ${median(cached).toFixed(0)} ms of ${cached.map((t) => t.toFixed(0)).join(', ')}`);
    console.log(`service worker's cache: ${(cacheBytes / 1e6).toFixed(2)} MB`);

    // The race at the game's 4 samples per pixel and at 1, to show what multisampling costs.
    for (const samples of [4, 1]) {
      const context = await browser.createBrowserContext();
      const page = await h.openPage(context, h.playing);
      await h.loadGame(page, server.url + `?autoplay=1&samples=${samples}`);
      await h.waitForState(page, (s) => s.state === 'race', 60000);
      const startFrame = (await h.state(page)).frames;
      const intervals = await page.evaluate((count) => new Promise((resolve) => {
        const out = [];
        let last = performance.now();
        const step = (now) => {
          out.push(now - last);
          last = now;
          if (out.length < count) requestAnimationFrame(step); else resolve(out);
        };
        requestAnimationFrame(step);
      }), frames);
      const state = await h.state(page);
      const work = (await page.evaluate(() => window.breezeway.frameTimes())).slice(-(state.frames - startFrame)).slice(-frames);
      console.log(`${samples} samples per pixel: race frames measured: ${work.length} (state now: ${state.state})`);
      console.log(`${samples} samples per pixel: race frame work (game step + draw calls): median ${median(work).toFixed(2)} ms, p99 ${percentile(work, 99).toFixed(2)} ms`);
      console.log(`${samples} samples per pixel: race frame interval (requestAnimationFrame): median ${median(intervals).toFixed(2)} ms, p99 ${percentile(intervals, 99).toFixed(2)} ms`);
      await context.close();
    }
  } finally {
    await browser.close();
    await server.close();
  }
})();
