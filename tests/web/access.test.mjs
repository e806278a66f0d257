// The accessible view: an opt-in switch that gives the 25 rows as text in
// reading order and, at every wait, one polite announcement of the line
// being asked; axe-core finds nothing serious or critical on any wait screen
// with the view off or on; with it on, text that comes without a key press
// (a soft keyboard, dictation) still reaches the program.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { test } from 'node:test';

import { PageRun, browserAndSite } from './support/browser.mjs';
import { goldenDirectory } from './support/golden.mjs';
import { readScreenTexts, readSession } from './support/session-file.mjs';
import { replay } from './support/sessions.mjs';

const axeSource = readFileSync(
  createRequire(new URL('../../web/package.json', import.meta.url)).resolve('axe-core/axe.min.js'), 'utf8');
const texts = readScreenTexts(goldenDirectory);

const shared = browserAndSite();

async function turnReader(run, on) {
  const pressed = await run.page.$eval('#reader-switch', (button) => button.getAttribute('aria-pressed'));
  if ((pressed === 'true') !== on) await run.page.click('#reader-switch');
  assert.equal(await run.page.$eval('#reader-switch', (button) => button.getAttribute('aria-pressed')), String(on));
}

// The serious and critical findings of axe-core on the page as it is.
async function axeFindings(run) {
  if (!(await run.page.evaluate(() => 'axe' in window))) await run.page.addScriptTag({ content: axeSource });
  const violations = await run.page.evaluate(async () => (await window.axe.run(document)).violations
    .filter((found) => found.impact === 'serious' || found.impact === 'critical')
    .map((found) => `${found.id} (${found.impact}): ${found.nodes.map((node) => node.target.join(' ')).join(', ')}`));
  return violations;
}

// A run whose every wait is checked by axe-core.
class CheckedRun extends PageRun {
  async settle() {
    await super.settle();
    const findings = await axeFindings(this);
    assert.deepEqual(findings, [], `axe-core at\n${await this.text()}`);
  }
}

for (const on of [false, true]) {
  test(`axe-core finds nothing serious on any wait screen, accessible view ${on ? 'on' : 'off'}`, async () => {
    for (const session of ['student-45', 'fault-overflow', 'user-tube']) {
      const run = await CheckedRun.open(shared.browser, shared.site);
      try {
        await turnReader(run, on);
        await replay(run, readSession(goldenDirectory, session));
        assert.deepEqual(run.errors, [], 'errors in the page');
      } finally {
        await run.close();
      }
    }
  });
}

test('the switch is a button named Erişilebilir; on, the rows are text and the line asked is said once', async () => {
  const run = await PageRun.open(shared.browser, shared.site);
  try {
    const toggle = await run.page.$('#reader-switch');
    const name = await run.page.evaluate((button) => button.textContent + (button.getAttribute('aria-label') ?? ''),
      toggle);
    assert.match(name, /Erişilebilir/);
    assert.equal(await run.page.$eval('#reader', (view) => view.hidden), true, 'on before it is asked for');
    // What assistive technology is given: no row of the grid with the view
    // off, every row with it on.
    const accessibleText = async () => JSON.stringify(await run.page.accessibility.snapshot());
    const title = 'Zelvaronic │  Uyarlama 1.0';
    assert.ok(!(await accessibleText()).includes(title), 'the grid reaches assistive technology with the view off');
    await turnReader(run, true);
    assert.ok((await accessibleText()).includes(title), 'the rows do not reach assistive technology');
    assert.equal(await run.page.$eval('#asked', (region) => region.textContent), texts['student-prompt'],
      'the question is not said when the view is turned on');
    // The rows as the accessible view gives them, against the grid.
    const readerRows = () => run.page.$$eval('#reader-rows [role="listitem"]', (items) =>
      items.map((item) => item.textContent.trimEnd()));
    const gridRows = async () => (await run.text()).split('\n').slice(1, 26).map((row) => row.slice(3, -1).trimEnd());
    const asked = () => run.page.$eval('#asked', (region) => region.textContent);
    assert.equal(await run.page.$eval('#asked', (region) => region.getAttribute('aria-live')), 'polite');

    // Said once a question: the next keys of the same answer say nothing new.
    const announcements = () => run.page.evaluate(() => window.announcements);
    await run.page.evaluate(() => {
      window.announcements = [];
      new MutationObserver(() => window.announcements.push(document.getElementById('asked').textContent))
        .observe(document.getElementById('asked'), { childList: true, characterData: true, subtree: true });
    });
    await run.type('4');
    await run.settle();
    await run.type('5');
    await run.settle();
    assert.deepEqual(await announcements(), []);
    await run.press('Enter');
    await run.settle();
    assert.deepEqual(await readerRows(), await gridRows());
    assert.equal(await asked(), texts['data-screen']);
    // Text that comes without a key press: as a soft keyboard or dictation
    // gives it.
    await run.type(' ');
    await run.settle();
    await run.type(' ');
    await run.settle();
    assert.equal(await asked(), texts['flow-menu']);
    await run.page.click('#screen');
    const session = await run.page.createCDPSession();
    await session.send('Input.insertText', { text: '2' });
    await run.settle();
    assert.match((await gridRows()).join('\n'), /1 yada 2 \? : ?2$/m);
    await run.press('Enter');
    await run.settle();
    await run.page.click('#screen');
    await session.send('Input.insertText', { text: '45' });
    await run.settle();
    assert.deepEqual(await readerRows(), await gridRows());
    assert.match((await gridRows()).join('\n'), /Hangi boru kullanılsın\? : ?45$/m);
    assert.deepEqual(run.errors, [], 'errors in the page');
  } finally {
    await run.close();
  }
});
