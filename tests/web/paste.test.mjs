// Hostile input at the page: pastes of 100,000 characters at the student
// prompt. The line keeps what fits and rings once for the rest; the page
// answers again within a second of each paste, rings its bell once a paste,
// and neither crashes nor grows its heap over thirty of them.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { PageRun, browserAndSite } from './support/browser.mjs';

const shared = browserAndSite();

const pastes = 30;
const pasteSize = 100_000;
const mostHeapGrowth = 4 * 1024 * 1024;

async function heapUsed(run, session) {
  await session.send('HeapProfiler.collectGarbage');
  return (await run.page.metrics()).JSHeapUsedSize;
}

test('thirty pastes of 100,000 characters: an answer within a second each, one bell each, no heap growth', async () => {
  const run = await PageRun.open(shared.browser, shared.site);
  let crashed = false;
  run.page.on('error', () => { crashed = true; });
  try {
    const session = await run.page.createCDPSession();
    // The first paste fills the line; the heap is taken after it.
    const slowest = [];
    let heapBefore = 0;
    for (let i = 0; i < pastes; i += 1) {
      const started = Date.now();
      await run.page.evaluate((size) => window.zelvaronic.terminal.paste('7'.repeat(size)), pasteSize);
      await run.settle();
      slowest.push(Date.now() - started);
      if (i === 0) heapBefore = await heapUsed(run, session);
      // Apart by more than the bell's burst, so that each paste is a burst.
      await new Promise((resolve) => { setTimeout(resolve, 300); });
    }
    const heapAfter = await heapUsed(run, session);
    assert.equal(crashed, false, 'the page crashed');
    assert.ok(Math.max(...slowest) < 1000, `slowest answer ${Math.max(...slowest)} ms`);
    const bells = await run.bells();
    console.log(`# figures: slowest answer ${Math.max(...slowest)} ms, ${bells} bells, heap ${heapAfter - heapBefore} bytes more`);
    assert.equal(bells, pastes, 'one bell a paste');
    assert.ok(heapAfter - heapBefore < mostHeapGrowth, `heap grew by ${heapAfter - heapBefore} bytes`);
    // The line holds what fitted, and the program still takes keys.
    await run.press('Enter');
    await run.settle();
    assert.match(await run.text(), /Redo from start/);
    assert.deepEqual(run.errors, [], 'errors in the page');
  } finally {
    await run.close();
  }
});
