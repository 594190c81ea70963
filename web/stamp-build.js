// Writes the service worker of a built page (OUT/dist): the list of files it keeps and the
// build's content hash (SHA-256 over those files), which names its cache.
//
//     node web/stamp-build.js DIST
'use strict';

const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');

const dist = path.resolve(process.argv[2] || '');
const template = fs.readFileSync(path.join(__dirname, 'service-worker.js'), 'utf8');
const files = ['./', 'index.html', 'page.js', 'manifest.webmanifest', 'breezeway.js', 'breezeway.wasm',
  'breezeway.data', 'icon-192.png', 'icon-512.png', 'icon-maskable-512.png', 'apple-touch-icon.png'];

const hash = crypto.createHash('sha256');
for (const file of files.filter((f) => f !== './')) {
  const full = path.join(dist, file);
  if (!fs.existsSync(full)) {
    console.error('stamp-build: ' + full + ' is missing');
    process.exit(1);
  }
  hash.update(file + '\0');
  hash.update(fs.readFileSync(full));
}
hash.update(template);
const build = hash.digest('hex').slice(0, 16);
const worker = template.replace('__BREEZEWAY_BUILD__', build).replace('__BREEZEWAY_FILES__', JSON.stringify(files));
const target = path.join(dist, 'sw.js');
if (!fs.existsSync(target) || fs.readFileSync(target, 'utf8') !== worker) fs.writeFileSync(target, worker);
fs.writeFileSync(path.join(dist, 'build.txt'), build + '\n');
