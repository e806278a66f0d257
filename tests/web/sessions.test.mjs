// Every session of the real-terminal suite, typed into the page, each screen
// where the program waits compared cell by cell, colours included, with the
// same fixture; once with the page served from its folder, once with the
// single file opened from disk. No request may leave the page's folder.
import assert from 'node:assert/strict';
import { readdirSync } from 'node:fs';
import { after, before, describe, test } from 'node:test';

import { PageRun, launchBrowser, serveSite, singleFile } from './support/browser.mjs';
import { goldenDirectory } from './support/golden.mjs';
import { redirectedSessions, sessions, steps } from './support/sessions.mjs';

test('every golden session of the real terminal has its counterpart here', () => {
  const golden = readdirSync(goldenDirectory).sort();
  assert.deepEqual([...Object.keys(sessions), ...redirectedSessions].sort(), golden);
});

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

for (const [form, place] of [['served folder', serveSite], ['single file from disk', singleFile]]) {
  describe(form, () => {
    let where;
    before(async () => { where = await place(); });
    after(async () => { await where?.close(); });

    for (const [session, script] of Object.entries(sessions)) {
      test(session, async () => {
        const run = await PageRun.open(browser, where);
        try {
          await script(steps(run, session));
          assert.deepEqual(run.outsideRequests(), [], 'requests outside the page\'s folder');
          assert.deepEqual(run.errors, [], 'errors in the page');
        } finally {
          await run.close();
        }
      });
    }
  });
}
