// The page in English (?lang=en): every golden session a page can run
// matches the English golden set; the page's own words are English; the
// language switch starts a new run in the other language; the picture is
// labelled in the page's language.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { PageRun, launchBrowser, serveSite, singleFile } from './support/browser.mjs';
import { goldenDirectory } from './support/golden.mjs';
import { readScreenTexts, readSession, sessionNames } from './support/session-file.mjs';
import { replay, steps } from './support/sessions.mjs';

const english = new URL('../golden-en/', goldenDirectory);
const scripts = sessionNames(goldenDirectory).map((name) => readSession(goldenDirectory, name))
  .filter((script) => !script.terminalOnly);
const englishTexts = readScreenTexts(english);
const turkishTexts = readScreenTexts(goldenDirectory);

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

describe('every session in English', () => {
  let site;
  before(async () => { site = await serveSite(); });
  after(async () => { await site?.close(); });
  for (const script of scripts) {
    test(script.name, async () => {
      const run = await PageRun.open(browser, site, { query: '?lang=en' });
      try {
        await replay(run, script, english);
        assert.deepEqual(run.errors, [], 'errors in the page');
      } finally {
        await run.close();
      }
    });
  }
});

const pageWords = (run) => run.page.evaluate(() => ({
  lang: document.documentElement.lang,
  buttons: [...document.querySelectorAll('#page-keys button:not([hidden])')].map((button) => button.textContent),
  help: document.getElementById('help').textContent,
}));
const row = async (run, n) => (await run.text()).split('\n')[n].slice(3, -1);

test('the page\'s own words follow the language, and the switch starts a new run in the other one', async () => {
  const site = await serveSite();
  try {
    const run = await PageRun.open(browser, site, { query: '?lang=en' });
    try {
      const words = await pageWords(run);
      assert.equal(words.lang, 'en');
      assert.ok(words.buttons.includes('Accessible view') && words.buttons.includes('Türkçe'), words.buttons.join());
      assert.match(words.help, /^Where the browser keeps a key for itself/);
      assert.ok((await row(run, 2)).startsWith(englishTexts['student-prompt']));
      await run.type('45');
      await run.page.click('#language-switch');
      await run.settle();
      assert.ok((await row(run, 2)).startsWith(`${turkishTexts['student-prompt']} `), 'a new run in Turkish');
      assert.doesNotMatch(await row(run, 2), /45/);
      assert.equal((await pageWords(run)).lang, 'tr');
      assert.equal(new URL(run.page.url()).searchParams.get('lang'), null);
      await run.page.click('#language-switch');
      await run.settle();
      assert.ok((await row(run, 2)).startsWith(englishTexts['student-prompt']));
      assert.equal(new URL(run.page.url()).searchParams.get('lang'), 'en');
      assert.deepEqual(run.errors, [], 'errors in the page');
    } finally {
      await run.close();
    }
  } finally {
    await site.close();
  }
});

test('the single file from disk runs in English too, its picture labelled in English', async () => {
  const run = await PageRun.open(browser, singleFile(), { query: '?lang=en' });
  try {
    const s = steps(run, 'student-45', english);
    await s.answer(englishTexts['student-prompt'], '45');
    await s.waitText(englishTexts['data-screen']);
    await run.type(' ');
    await s.waitText(englishTexts['property-screen']);
    await run.type(' ');
    await s.answer(englishTexts['flow-menu'], '2');
    await s.answer(englishTexts['tube-menu'], '5');
    await s.answer(englishTexts['velocity-prompt'], '0.5');
    await s.expect('07-result-screen');
    await run.page.waitForFunction(() => !document.getElementById('picture').hidden, { timeout: 5000 });
    const englishPicture = await run.page.$eval('#picture svg', (svg) => svg.textContent);
    assert.match(englishPicture, /Counter flow/);
    assert.deepEqual(run.errors, [], 'errors in the page');
  } finally {
    await run.close();
  }
  const turkish = await PageRun.open(browser, singleFile());
  try {
    const s = steps(turkish, 'student-45');
    await s.throughTheDefaults('45');
    await s.answer(turkishTexts['flow-menu'], '2');
    await s.answer(turkishTexts['tube-menu'], '5');
    await s.answer(turkishTexts['velocity-prompt'], '0.5');
    await s.waitText(turkishTexts['result-screen']);
    await turkish.page.waitForFunction(() => !document.getElementById('picture').hidden, { timeout: 5000 });
    assert.doesNotMatch(await turkish.page.$eval('#picture svg', (svg) => svg.textContent), /Counter flow/);
  } finally {
    await turkish.close();
  }
});
