// Every golden session that a page can run (all but those marked
// terminal-only: redirections and pipes), typed into the page from the same
// script as the real-terminal suite, each screen where the program waits
// compared cell by cell, colours included, with the same fixture; once with
// the page served from its folder, once with the single file opened from
// disk. No request may leave the page's folder.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { PageRun, launchBrowser, serveSite, singleFile } from './support/browser.mjs';
import { goldenDirectory } from './support/golden.mjs';
import { readSession, sessionNames } from './support/session-file.mjs';
import { replay } from './support/sessions.mjs';

const scripts = sessionNames(goldenDirectory).map((name) => readSession(goldenDirectory, name));

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

for (const [form, place] of [['served folder', serveSite], ['single file from disk', singleFile]]) {
  describe(form, () => {
    let where;
    before(async () => { where = await place(); });
    after(async () => { await where?.close(); });

    for (const script of scripts.filter((each) => !each.terminalOnly)) {
      test(script.name, async () => {
        const run = await PageRun.open(browser, where);
        try {
          await replay(run, script);
          assert.deepEqual(run.outsideRequests(), [], 'requests outside the page\'s folder');
          assert.deepEqual(run.errors, [], 'errors in the page');
        } finally {
          await run.close();
        }
      });
    }
  });
}
