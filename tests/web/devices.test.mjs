// The page on phones, tablets and desktops: at every wait of every golden
// session the whole grid inside the visual viewport at each size, phones
// with touch; the page's key row alone types the reference session; a soft
// keyboard that takes 45 % of the height leaves the row being typed on in
// sight; the first screen is painted already fitted.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { PageRun, browserAndSite } from './support/browser.mjs';
import { goldenDirectory } from './support/golden.mjs';
import { readScreenTexts, readSession, sessionNames } from './support/session-file.mjs';
import { replay, steps } from './support/sessions.mjs';

const scripts = sessionNames(goldenDirectory).map((name) => readSession(goldenDirectory, name))
  .filter((script) => !script.terminalOnly);
const texts = readScreenTexts(goldenDirectory);

const phones = [[360, 640], [375, 667], [390, 844], [412, 915], [768, 1024]];
const touchSizes = [...phones, ...phones.map(([width, height]) => [height, width])];
const desktopSizes = [[1024, 768], [1280, 800], [1366, 768], [1920, 1080]];
const touch = (width, height) => ({ width, height, isMobile: true, hasTouch: true });
const desktop = (width, height) => ({ width, height });

const shared = browserAndSite();

// Runs in the page: where the grid, the key row's keys and the page are,
// against the visual viewport.
function measureInPage() {
  const view = window.visualViewport;
  const box = (element) => {
    const { left, top, right, bottom, width, height } = element.getBoundingClientRect();
    return { left, top, right, bottom, width, height };
  };
  const keys = [...document.querySelectorAll('#key-row:not([hidden]) button')].map(box);
  return {
    view: { left: view.offsetLeft, top: view.offsetTop, right: view.offsetLeft + view.width,
      bottom: view.offsetTop + view.height, width: view.width, height: view.height },
    grid: box(document.getElementById('screen')),
    smallestKey: keys.length ? Math.min(...keys.flatMap((key) => [key.width, key.height])) : null,
    scrolls: document.scrollingElement.scrollWidth > innerWidth || document.scrollingElement.scrollHeight > innerHeight,
  };
}

const afterTwoFrames = (page) => page.evaluate(() => new Promise((resolve) =>
  requestAnimationFrame(() => requestAnimationFrame(resolve))));

function assertInside(seen, where) {
  const { view, grid } = seen;
  const slack = 0.5;
  assert.ok(grid.left >= view.left - slack && grid.top >= view.top - slack && grid.right <= view.right + slack &&
    grid.bottom <= view.bottom + slack, `${where}: the grid ${JSON.stringify(grid)} leaves ${JSON.stringify(view)}`);
  assert.equal(seen.scrolls, false, `${where}: the page scrolls`);
}

// A run that, at every wait, goes through the sizes and measures the grid.
function checkingRun(sizes, form) {
  return class extends PageRun {
    async settle() {
      await super.settle();
      const screen = await this.text();
      const where = (width, height) => `${width} x ${height} at\n${screen}`;
      for (const [width, height] of sizes) {
        await this.page.setViewport(form(width, height));
        await afterTwoFrames(this.page);
        const seen = await this.page.evaluate(measureInPage);
        assertInside(seen, where(width, height));
        if (seen.smallestKey !== null) assert.ok(seen.smallestKey >= 44, `${where(width, height)}: a key under 44 px`);
        // A phone on its side: the help and the picture give way to the grid.
        if (form === touch && width > height && height <= 500) {
          assert.ok(seen.grid.height >= 0.7 * seen.view.height, `${where(width, height)}: the grid is not as large as it can be`);
        }
      }
      await this.page.setViewport(form(...sizes[0]));
      await afterTwoFrames(this.page);
    }
  };
}

for (const [name, sizes, form] of [['touch screens', touchSizes, touch], ['desktops', desktopSizes, desktop]]) {
  describe(`the grid inside the visual viewport at every wait, ${name}`, () => {
    const Run = checkingRun(sizes, form);
    for (const script of scripts) {
      test(script.name, async () => {
        const run = await Run.open(shared.browser, shared.site, { viewport: form(...sizes[0]) });
        try {
          await replay(run, script);
          assert.deepEqual(run.errors, [], 'errors in the page');
        } finally {
          await run.close();
        }
      });
    }
  });
}

// The bytes each key of the sessions sends, as the key row's data-key holds them.
const keyBytes = { Enter: '\r', Space: ' ', BSpace: '\x7f', Escape: '\x1b', 'C-c': '\x03', 'C-t': '\x14' };

// A student on a phone with the key row alone: every key a tap on its button.
class TappingRun extends PageRun {
  async tapKey(bytes) {
    const centre = await this.page.evaluate((wanted) => {
      const button = [...document.querySelectorAll('#key-row button')].find((key) => key.dataset.key === wanted);
      if (!button || button.closest('[hidden]')) return null;
      const box = button.getBoundingClientRect();
      return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
    }, bytes);
    assert.ok(centre, `no key in the key row sends ${JSON.stringify(bytes)}`);
    await this.page.touchscreen.tap(centre.x, centre.y);
  }

  async type(text) {
    for (const character of text) await this.tapKey(character);
  }

  async press(key) {
    if (!(key in keyBytes)) throw new Error(`the key row has no ${key}`);
    await this.tapKey(keyBytes[key]);
  }
}

test('the reference session typed with the key row alone gives its golden screens', async () => {
  for (const [width, height] of [[390, 844], [844, 390]]) {
    const run = await TappingRun.open(shared.browser, shared.site, { viewport: touch(width, height) });
    try {
      await run.page.keyboard.press('Shift');  // no key of the keyboard after this
      run.page.keyboard.press = () => assert.fail('a keyboard key in a session of taps');
      await replay(run, readSession(goldenDirectory, 'student-45'));
      assert.deepEqual(run.errors, [], 'errors in the page');
    } finally {
      await run.close();
    }
  }
});

test('the key row holds the keys a phone lacks, each a button sending its bytes', async () => {
  const run = await PageRun.open(shared.browser, shared.site, { viewport: touch(390, 844) });
  try {
    const keys = await run.page.$$eval('#key-row button', (buttons) => buttons.map((button) => button.dataset.key));
    assert.deepEqual([...keys].sort(), [...'0123456789', '.', '-', 'E', '\x7f', '\r', '\x1b', ' ', '\x03', '\x14'].sort());
    // The hint for a touch screen goes once the student has typed.
    const hint = () => run.page.$eval('#hint', (element) => (element.hidden ? '' : element.textContent));
    assert.match(await hint(), /ekrana dokunun/);
    const desktopRun = await PageRun.open(shared.browser, shared.site);
    try {
      assert.equal(await desktopRun.page.$eval('#key-row', (row) => row.hidden), true, 'a key row on a desktop');
      assert.doesNotMatch(await desktopRun.page.$eval('#hint', (element) => (element.hidden ? '' : element.textContent)),
        /dokunun/);
    } finally {
      await desktopRun.close();
    }
    await new TappingRun(run.page, shared.site).type('4');
    await run.settle();
    assert.doesNotMatch(await hint(), /ekrana dokunun/);
    // Upright, the phone is told that turning it gives larger letters.
    assert.match(await hint(), /yan çevirin/);
  } finally {
    await run.close();
  }
});

// A soft keyboard: the visual viewport shrinks, the window stays as it was.
async function openSoftKeyboard(page, share) {
  await page.evaluate((left) => {
    const height = innerHeight * left;
    Object.defineProperty(window.visualViewport, 'height', { configurable: true, get: () => height });
    window.visualViewport.dispatchEvent(new Event('resize'));
  }, 1 - share);
  await afterTwoFrames(page);
}

test('with a soft keyboard over 45 % of the height the row being typed on stays in sight', async () => {
  for (const [width, height] of [[390, 844], [844, 390], [768, 1024]]) {
    const run = await PageRun.open(shared.browser, shared.site, { viewport: touch(width, height) });
    try {
      const s = steps(run, 'corrections');
      await s.answer(texts['student-prompt'], '45');
      await s.waitText(texts['data-screen']);
      await run.press('Enter');
      await run.settle();
      await openSoftKeyboard(run.page, 0.45);
      const seen = await run.page.evaluate(() => {
        const view = window.visualViewport;
        const cursorRow = window.zelvaronic.terminal.buffer.active.cursorY;
        const row = document.querySelectorAll('.xterm-rows > div')[cursorRow].getBoundingClientRect();
        return { view: { top: view.offsetTop, bottom: view.offsetTop + view.height },
          row: { top: row.top, bottom: row.bottom }, cursorRow };
      });
      assert.ok(seen.cursorRow >= 5, `the correction is on row ${seen.cursorRow + 1}`);
      assert.ok(seen.row.top >= seen.view.top && seen.row.bottom <= seen.view.bottom + 0.5,
        `${width} x ${height}: ${JSON.stringify(seen)}`);
      assertInside(await run.page.evaluate(measureInPage), `${width} x ${height} with a soft keyboard`);
      // And what is typed still lands there.
      await run.type('25');
      await run.settle();
      assert.match((await run.text()).split('\n')[seen.cursorRow + 1], /25/);
    } finally {
      await run.close();
    }
  }
});

test('the first screen is painted fitted, with no refit after it', async () => {
  for (const [width, height] of [[412, 915], [360, 640], [1280, 800]]) {
    const page = await shared.browser.newPage();
    try {
      // Every frame from the first: the grid's box against the viewport.
      await page.evaluateOnNewDocument(() => {
        window.gridFrames = [];
        const watch = () => {
          const screen = document.getElementById('screen');
          if (screen?.offsetWidth && document.querySelector('.xterm-rows > div')) {
            const box = screen.getBoundingClientRect();
            window.gridFrames.push({ right: box.right, bottom: box.bottom, width: box.width,
              viewWidth: visualViewport.width, viewHeight: visualViewport.height });
          }
          if (window.gridFrames.length < 60) requestAnimationFrame(watch);
        };
        requestAnimationFrame(watch);
      });
      await page.setViewport(width < 1000 ? touch(width, height) : desktop(width, height));
      await page.goto(shared.site.url);
      await page.waitForFunction(() => window.gridFrames.length >= 60, { timeout: 10000 });
      const frames = await page.evaluate(() => window.gridFrames);
      for (const frame of frames) {
        assert.ok(frame.right <= frame.viewWidth + 0.5 && frame.bottom <= frame.viewHeight + 0.5,
          `${width} x ${height}: a frame with the grid outside ${JSON.stringify(frame)}`);
      }
      const widths = new Set(frames.map((frame) => Math.round(frame.width)));
      assert.equal(widths.size, 1, `${width} x ${height}: the grid changed size after its first frame: ${[...widths]}`);
    } finally {
      await page.close();
    }
  }
});
