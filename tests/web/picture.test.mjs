// The picture beside a result screen: a click really enlarges it (its drawn
// size grows), a second click or Esc brings it back, and Esc then goes no
// further; it never covers the grid; its text is readable at 1024 x 768; it
// is cleared when the run leaves the result screen for a fault screen, the
// next student or the end.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { PageRun, browserAndSite } from './support/browser.mjs';
import { goldenDirectory } from './support/golden.mjs';
import { readScreenTexts } from './support/session-file.mjs';
import { steps } from './support/sessions.mjs';

const texts = readScreenTexts(goldenDirectory);

const shared = browserAndSite();

async function withPage(viewport, body) {
  const run = await PageRun.open(shared.browser, shared.site, { viewport });
  try {
    await body(run, steps(run, 'picture'));
    assert.deepEqual(run.errors, [], 'errors in the page');
  } finally {
    await run.close();
  }
}

// Student 45, counter flow, tube 5, 0.5 m/s: the result screen with its picture.
async function toResultScreen(run, s, tube = '5', velocity = '0.5') {
  await s.throughTheDefaults('45');
  await s.answer(texts['flow-menu'], '2');
  await s.answer(texts['tube-menu'], tube);
  await s.answer(texts['velocity-prompt'], velocity);
  await s.waitText(texts['result-screen']);
  await run.page.waitForFunction(() => !document.getElementById('picture').hidden, { timeout: 5000 });
}

// Runs in the page: the picture as drawn (its SVG's box on the screen, the
// smallest text in CSS px), and the grid's box.
function pictureInPage() {
  const figure = document.getElementById('picture');
  const svg = figure.querySelector('svg');
  const box = (element) => {
    const { left, top, right, bottom, width, height } = element.getBoundingClientRect();
    return { left, top, right, bottom, width, height };
  };
  if (figure.hidden || !svg || !figure.offsetWidth) return { shown: false };
  const scale = svg.getScreenCTM().a;
  const textSizes = [...svg.querySelectorAll('text')].map((text) => parseFloat(getComputedStyle(text).fontSize) * scale);
  return { shown: true, drawn: box(svg), visible: box(figure), grid: box(document.getElementById('screen')),
    smallestText: Math.min(...textSizes) };
}

const overlaps = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;

async function pictureNow(run) {
  await run.page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  return run.page.evaluate(pictureInPage);
}

for (const [name, viewport] of [['a desktop', { width: 1280, height: 800 }],
  ['a phone upright', { width: 390, height: 844, isMobile: true, hasTouch: true }],
  ['1024 x 768', { width: 1024, height: 768 }]]) {
  test(`on ${name} a click enlarges the picture, a second click or Esc brings it back, the grid always clear`, () =>
    withPage(viewport, async (run, s) => {
      await toResultScreen(run, s);
      const normal = await pictureNow(run);
      assert.ok(normal.shown, 'no picture beside the result screen');
      assert.ok(!overlaps(normal.visible, normal.grid), `the picture covers the grid: ${JSON.stringify(normal)}`);
      if (viewport.width === 1024) assert.ok(normal.smallestText >= 10, `text of ${normal.smallestText} px`);

      await run.page.click('#picture');
      const enlarged = await pictureNow(run);
      assert.ok(enlarged.drawn.width >= normal.drawn.width * 1.2,
        `drawn ${normal.drawn.width} px wide, enlarged ${enlarged.drawn.width} px`);
      assert.ok(!overlaps(enlarged.visible, enlarged.grid), `the enlarged picture covers the grid: ${JSON.stringify(enlarged)}`);
      assert.ok(enlarged.grid.width > 0 && enlarged.grid.height > 0);

      await run.page.click('#picture');
      assert.equal((await pictureNow(run)).drawn.width, normal.drawn.width, 'a second click');

      await run.page.click('#picture');
      await run.press('Escape');
      assert.equal((await pictureNow(run)).drawn.width, normal.drawn.width, 'Esc');
      // The Esc shrank the picture and was not a key for the result screen.
      await run.settle();
      assert.ok((await run.text()).includes(texts['result-screen']), 'Esc went on to the program');
      // With the picture at its size, Esc and every other key go to the program.
      await run.type(' ');
      await s.waitText(texts['pass-screen']);
    }));
}

test('the picture is cleared for the next student, for a fault screen and at the end', () =>
  withPage({ width: 1280, height: 800 }, async (run, s) => {
    const shown = async () => (await pictureNow(run)).shown;
    await toResultScreen(run, s);
    // The pass screen is about the same design: the picture stays.
    await run.type(' ');
    await s.waitText(texts['pass-screen']);
    assert.equal(await shown(), true, 'the pass screen lost the picture');
    await run.type(' ');
    await s.waitText(texts['student-prompt']);
    assert.equal(await shown(), false, 'the next student\'s prompt has the last design\'s picture');

    // A redesign that fails: the fault screen goes without the earlier picture.
    await run.enter('45');
    await s.waitText(texts['data-screen']);
    await run.type(' ');
    await s.waitText(texts['property-screen']);
    await run.type(' ');
    await s.answer(texts['flow-menu'], '2');
    await s.answer(texts['tube-menu'], '5');
    await s.answer(texts['velocity-prompt'], '0.5');
    await s.waitText(texts['result-screen']);
    await run.page.waitForFunction(() => !document.getElementById('picture').hidden, { timeout: 5000 });
    await run.press('Enter');
    await s.answer(texts['flow-menu'], '2');
    await s.answer(texts['tube-menu'], '9');
    await s.answer(texts['velocity-prompt'], '5');
    await s.waitText(texts['fault-footer']);
    assert.equal(await shown(), false, 'the fault screen has a picture');

    // ENTER designs again; a break in the pass count's entry ends the run.
    await run.press('Enter');
    await s.answer(texts['flow-menu'], '2');
    await s.answer(texts['tube-menu'], '5');
    await s.answer(texts['velocity-prompt'], '0.5');
    await s.waitText(texts['result-screen']);
    await run.type(' ');
    await s.waitText(texts['pass-screen']);
    await run.press('Enter');
    await s.waitText(texts['pass-count-prompt']);
    assert.equal(await shown(), true, 'the pass count\'s entry lost the picture');
    await run.press('C-c');
    await s.waitText(texts.break);
    await run.type('q');
    await s.expectExit(0);
    assert.equal(await shown(), false, 'the ended run has a picture');
  }));
