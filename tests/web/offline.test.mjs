// The page kept for use offline: after one load from its server, a reload
// with the server gone reaches the first screen; a rebuilt page (another
// build id) is taken on the next load once the server is back; the build id
// is on the page.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import { after, before, test } from 'node:test';

import { launchBrowser, pageDirectory } from './support/browser.mjs';

const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.png': 'image/png', '.webmanifest': 'application/manifest+json' };

// A static server of `folder` on a port that stays the same when it is
// started again (the same origin, so the same service worker).
function siteServer(folder) {
  let server = null;
  let port = 0;
  return {
    get url() { return `http://127.0.0.1:${port}/`; },
    async start() {
      server = createServer((request, response) => {
        const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
        const file = join(folder, path.endsWith('/') ? `${path}index.html` : path);
        try {
          if (!file.startsWith(`${folder}/`)) throw new Error('outside the site');
          const body = readFileSync(file);
          response.writeHead(200, { 'content-type': types[extname(file)] ?? 'application/octet-stream',
            'cache-control': 'no-cache' });
          response.end(body);
        } catch {
          response.writeHead(404);
          response.end();
        }
      });
      await new Promise((resolve) => server.listen(port, '127.0.0.1', resolve));
      port = server.address().port;
    },
    async stop() {
      server.closeAllConnections();
      await new Promise((resolve) => server.close(resolve));
    },
  };
}

let browser;
let folder;
before(async () => {
  browser = await launchBrowser();
  folder = mkdtempSync(join(tmpdir(), 'zelvaronic-offline-'));
  cpSync(join(pageDirectory, 'site'), folder, { recursive: true });
});
after(async () => {
  await browser?.close();
  if (folder) rmSync(folder, { recursive: true, force: true });
});

const firstScreen = async (page) => {
  await page.waitForFunction(() => window.zelvaronic?.settled(), { timeout: 10000 });
  return page.evaluate(() => window.zelvaronic.terminal.buffer.active.getLine(1).translateToString(true));
};
const buildShown = (page) => page.$eval('#build-id', (element) => element.textContent);

test('after one online load the page reloads offline, and takes a rebuilt page once online again', async () => {
  const server = siteServer(folder);
  await server.start();
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.goto(server.url);
    assert.match(await firstScreen(page), /^Okul numaranız/);
    const build = (await page.$eval('meta[name="zelvaronic-build"]', (meta) => meta.content));
    assert.match(build, /^[0-9a-f]{12}$/);
    assert.match(await buildShown(page), new RegExp(build));
    // Kept once the service worker has the files and serves the page: no
    // second load needed.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 });
    assert.deepEqual(await page.evaluate(async () => (await caches.keys()).filter((name) => name.startsWith('zelvaronic-'))),
      [`zelvaronic-${build}`]);

    await server.stop();
    await page.reload();
    assert.match(await firstScreen(page), /^Okul numaranız/, 'offline');
    await page.goto(`${server.url}?lang=en`);
    await page.waitForFunction(() => window.zelvaronic?.settled(), { timeout: 10000 });

    // A rebuild: another build id in the page and its service worker.
    const rebuilt = 'abcdef012345';
    for (const name of ['index.html', 'sw.js']) {
      writeFileSync(join(folder, name), readFileSync(join(folder, name), 'utf8').replaceAll(build, rebuilt));
    }
    await server.start();
    await page.goto(server.url);
    await firstScreen(page);
    assert.match(await buildShown(page), new RegExp(rebuilt), 'the rebuilt page on the first load online');
    await page.waitForFunction(async () => (await caches.keys()).includes('zelvaronic-abcdef012345'), { timeout: 10000 });
  } finally {
    await context.close();
    await server.stop().catch(() => {});
  }
});
