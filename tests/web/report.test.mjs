// The report from the page: the reference session typed into it, then
// window.zelvaronic.report(); printed by chromium on A4 it takes at most two
// pages, the text of the PDF holds every row of the session's screens, and
// the answer key finds the HTML and both forms of the PDF's text genuine.
// The "Rapor" button opens the same report in a window of its own.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, test } from 'node:test';

import { PageRun, launchBrowser, serveSite } from './support/browser.mjs';
import { goldenDirectory } from './support/golden.mjs';
import { readSession } from './support/session-file.mjs';
import { replay } from './support/sessions.mjs';

// The answer key as the build made it; ZELVARONIC_KEY names it.
const key = process.env.ZELVARONIC_KEY;

let browser;
let where;
let folder;
before(async () => {
  browser = await launchBrowser();
  where = await serveSite();
  folder = mkdtempSync(join(tmpdir(), 'zelvaronic-report-'));
});
after(async () => {
  await browser?.close();
  await where?.close();
  rmSync(folder, { recursive: true, force: true });
});

// Every row of the session's fixtures, its runs of blanks made one, blank rows left out.
function goldenRows(session) {
  const directory = fileURLToPath(new URL(`${session}/`, goldenDirectory));
  const rows = [];
  for (const file of readdirSync(directory).filter((name) => name.endsWith('.screen')).sort()) {
    for (const line of readFileSync(join(directory, file), 'utf8').split('\n')) {
      const row = line.match(/^ ?\d+\|(.*)\|$/);
      if (row && row[1].trim()) rows.push(squeezed(row[1]));
    }
  }
  return rows;
}

function squeezed(text) {
  return text.replace(/\s+/g, ' ').trim();
}

function verified(file) {
  return spawnSync(key, ['--verify', file], { encoding: 'utf8' });
}

// A session typed into the page, its report printed: the report's HTML and
// the PDF's text with and without -layout, in the folder.
async function printedReport(session) {
  const run = await PageRun.open(browser, where);
  let html;
  try {
    await replay(run, readSession(goldenDirectory, session));
    html = await run.page.evaluate(() => window.zelvaronic.report());
    assert.deepEqual(run.errors, [], 'errors in the page');
  } finally {
    await run.close();
  }
  const file = (name) => join(folder, `${session}-${name}`);
  writeFileSync(file('report.html'), html);
  const page = await browser.newPage();
  try {
    await page.setContent(html, { waitUntil: 'load' });
    writeFileSync(file('report.pdf'), await page.pdf({ format: 'A4', preferCSSPageSize: true }));
  } finally {
    await page.close();
  }
  execFileSync('pdftotext', ['-layout', file('report.pdf'), file('layout.txt')]);
  execFileSync('pdftotext', [file('report.pdf'), file('plain.txt')]);
  const pages = Number(execFileSync('pdfinfo', [file('report.pdf')], { encoding: 'utf8' })
    .match(/^Pages:\s+(\d+)/m)[1]);
  return { html, pages, file };
}

test('the reference session reported, printed and verified', async () => {
  const { html, pages, file } = await printedReport('student-45');
  assert.match(html, /<svg/, 'the picture');
  assert.match(html, /zelvaronic-key --students 45 --flow counter --tube 5 --velocity \.5 --passes 4/);
  assert.ok(pages >= 1 && pages <= 2, `${pages} pages`);

  // Laid out as printed, each row of a screen stands on a line of the text,
  // beside the row of the screen next to it.
  const lines = readFileSync(file('layout.txt'), 'utf8').split('\n').map(squeezed);
  for (const row of goldenRows('student-45')) {
    assert.ok(lines.some((line) => line.includes(row)), `the PDF's text lacks the row "${row}"`);
  }

  if (!key) return;  // the key's own tests check it where it is not built
  for (const name of ['report.html', 'layout.txt', 'plain.txt']) {
    const check = verified(file(name));
    assert.equal(check.status, 0, `${name}: ${check.stdout}${check.stderr}`);
  }
});

test('a redesign and a second student, printed: genuine, and one digit changed is named', { skip: !key }, async () => {
  const { file } = await printedReport('corrections');
  for (const name of ['report.html', 'layout.txt', 'plain.txt']) {
    const check = verified(file(name));
    assert.equal(check.status, 0, `${name}: ${check.stdout}${check.stderr}`);
  }
  const text = readFileSync(file('plain.txt'), 'utf8');
  const line = text.match(/^#3 .*$/m)[0];
  const cells = line.split(' ');
  cells[7] = cells[7].replace(/\d/, (digit) => String((Number(digit) + 1) % 10));  // K
  writeFileSync(file('edited.txt'), text.replace(line, cells.join(' ')));
  const check = verified(file('edited.txt'));
  assert.equal(check.status, 1, check.stdout + check.stderr);
  assert.match(check.stdout, /design #3 K: the report has/);
});

test('the Rapor button opens the report in a window of its own', async () => {
  const run = await PageRun.open(browser, where);
  try {
    await run.enter('45');
    await run.settle();
    const opened = new Promise((resolve) => browser.once('targetcreated', resolve));
    await run.page.click('#report');
    const report = await (await opened).page();
    await report.waitForFunction(() => document.readyState === 'complete');
    const text = await report.evaluate(() => document.body.innerText);
    assert.match(text, /Doğrulama kodu: ZV-/);
    assert.match(text, /Eşanjör tasarımı için gerekli ön bilgiler/, 'the data screen the run waits at');
    assert.equal(await report.evaluate(() => document.querySelectorAll('button, #terminal').length), 0);
    await report.close();
    assert.deepEqual(run.errors, [], 'errors in the page');
  } finally {
    await run.close();
  }
});
