// Debian's chromium, headless, driven by puppeteer-core; the page served from
// its own folder on the loopback address, or opened from disk; and one run of
// the program in the page, typed into as a student would.
import { execFileSync } from 'node:child_process';
import { after, before } from 'node:test';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';

import { describeDifference, formatScreen, readFixture, readScreenInPage } from './golden.mjs';

// puppeteer-core is installed with the page's own packages, under web/.
const puppeteer = createRequire(new URL('../../../web/package.json', import.meta.url))('puppeteer-core');

// The page as web/build made it: ZELVARONIC_PAGE names the folder holding
// site/ and zelvaronic.html.
export const pageDirectory = process.env.ZELVARONIC_PAGE;

export function chromiumPath() {
  if (process.env.ZELVARONIC_CHROMIUM) return process.env.ZELVARONIC_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no chromium on PATH (or set ZELVARONIC_CHROMIUM)');
}

export async function launchBrowser() {
  // By hand, the same tests in Firefox: ZELVARONIC_FIREFOX names its program.
  if (process.env.ZELVARONIC_FIREFOX) {
    return puppeteer.launch({ browser: 'firefox', executablePath: process.env.ZELVARONIC_FIREFOX, headless: true });
  }
  const profile = mkdtempSync(join(tmpdir(), 'zelvaronic-chromium-'));
  const args = [
    '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
    // A page that plays its bell without a click first.
    '--autoplay-policy=no-user-gesture-required',
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');  // chromium refuses root otherwise
  const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

const contentTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
  '.png': 'image/png', '.webmanifest': 'application/manifest+json',
};

// A static server of the site folder (or another, root) on 127.0.0.1, as any
// web host would serve it; some hosts do not know the type of a .wasm file.
export async function serveSite({ wasmType = contentTypes['.wasm'], root = join(pageDirectory, 'site') } = {}) {
  const types = { ...contentTypes, '.wasm': wasmType };
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    const file = join(root, path.endsWith('/') ? `${path}index.html` : path);
    try {
      if (!file.startsWith(`${root}/`)) throw new Error('outside the site');
      const body = readFileSync(file);
      response.writeHead(200, { 'content-type': types[extname(file)] ?? 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const url = `http://127.0.0.1:${server.address().port}/`;
  return { url, folder: url, close: () => new Promise((resolve) => server.close(resolve)) };
}

// One browser and one served page for a whole test file, there from before its
// first test to after its last: `shared.browser`, `shared.site`.
export function browserAndSite() {
  const shared = {};
  before(async () => {
    shared.browser = await launchBrowser();
    shared.site = await serveSite();
  });
  after(async () => {
    await shared.site?.close();
    await shared.browser?.close();
  });
  return shared;
}

// The single file opened from disk: nothing else may be asked for.
export function singleFile() {
  const url = pathToFileURL(join(pageDirectory, 'zelvaronic.html')).href;
  return { url, folder: url, close: async () => {} };
}

// Puppeteer's names of the keys the sessions press (tmux's names).
const keyNames = {
  Enter: 'Enter', Escape: 'Escape', Left: 'ArrowLeft', Right: 'ArrowRight', Up: 'ArrowUp', Down: 'ArrowDown',
  Home: 'Home', End: 'End', IC: 'Insert', DC: 'Delete', BSpace: 'Backspace', F1: 'F1', Space: ' ',
};

export class PageRun {
  // Opens the page in a new tab and waits for the program's first key wait;
  // `viewport` as puppeteer takes it (a phone: isMobile and hasTouch), `query`
  // after the page's address (?lang=en), `before` run in the page before any
  // of its own scripts.
  static async open(browser, place, { viewport = { width: 1280, height: 800 }, query = '', before } = {}) {
    const page = await browser.newPage();
    const run = new this(page, place);
    await page.setViewport(viewport);
    if (before) await page.evaluateOnNewDocument(before);
    await page.goto(place.url + query);
    await run.settle();
    return run;
  }

  constructor(page, place) {
    this.page = page;
    this.requests = [];
    this.errors = [];
    page.on('request', (request) => this.requests.push(request.url()));
    page.on('pageerror', (error) => this.errors.push(error.message));
    page.on('console', (message) => { if (message.type() === 'error') this.errors.push(message.text()); });
    this.place = place;
  }

  // Requests for anything outside the page's own folder.
  outsideRequests() {
    return this.requests.filter((url) => !url.startsWith(this.place.folder) && !url.startsWith('data:'));
  }

  async type(text) {
    await this.page.keyboard.type(text);
  }

  async press(key) {
    const control = key.match(/^C-(.)$/);
    if (control) {
      await this.page.keyboard.down('Control');
      await this.page.keyboard.press(control[1]);
      await this.page.keyboard.up('Control');
      return;
    }
    if (!(key in keyNames)) throw new Error(`no such key in the sessions: ${key}`);
    await this.page.keyboard.press(keyNames[key]);
  }

  async enter(text) {
    if (text) await this.type(text);
    await this.press('Enter');
  }

  // Until the program waits for a key and the terminal shows all it was sent.
  async settle() {
    await this.page.waitForFunction(() => window.zelvaronic?.settled() || window.zelvaronic?.ended(),
      { timeout: 10000, polling: 5 });
  }

  async screen() {
    return formatScreen(await this.page.evaluate(readScreenInPage));
  }

  async text() {
    return (await this.screen()).split('colours')[0];
  }

  // Throws unless the screen, once the program waits, is the fixture's
  // (under tests/e2e/golden/ unless `golden` names another set).
  async expect(session, step, golden = undefined) {
    await this.settle();
    const expected = readFixture(session, step, golden);
    if (expected === null) throw new Error(`no fixture ${session}/${step}.screen`);
    const actual = await this.screen();
    if (actual !== expected) {
      throw new Error(`${session}/${step} differs from the page:\n${describeDifference(expected, actual)}`);
    }
  }

  async waitForEnd() {
    await this.page.waitForFunction(() => window.zelvaronic.ended(), { timeout: 10000 });
    return this.page.evaluate(() => window.zelvaronic.exitStatus);
  }

  async bells() {
    return this.page.evaluate(() => window.zelvaronic.bells);
  }

  async close() {
    await this.page.close();
  }
}
