// What the page adds around the program: the picture of a sized design, the
// on-page key for Ctrl+T and the twins of the keys a browser keeps, blinking
// text, a window-sized grid, any static host, the single file in a browser
// that cannot decode base64 by itself, and a new run after an ending
// or a reload.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { PageRun, browserAndSite, serveSite, singleFile } from './support/browser.mjs';
import { steps } from './support/sessions.mjs';

const shared = browserAndSite();

async function withPage(body) {
  const run = await PageRun.open(shared.browser, shared.site);
  try {
    await body(run, steps(run, 'page'));
    assert.deepEqual(run.errors, [], 'errors in the page');
  } finally {
    await run.close();
  }
}

const row = (screen, n) => screen.split('\n')[n].slice(3, -1);

test('the Ctrl+T key of the page shows and hides the function-key legend on row 25', () => withPage(async (run) => {
  const button = await run.page.$('#ctrl-t');
  await button.click();
  await run.settle();
  assert.equal(row(await run.text(), 25), '1       2       3       4       5       6       7       8       9       10      ');
  await button.click();
  await run.settle();
  assert.equal(row(await run.text(), 25), ' '.repeat(80));
  // The keys still go to the program afterwards.
  await run.type('45');
  await run.settle();
  assert.match(row(await run.text(), 2), /çıkış\): 45 +$/);
}));

test('the twins of the keys the browser keeps for itself edit the line as those would', () => withPage(async (run) => {
  const entry = async () => {
    await run.settle();
    return row(await run.text(), 2).replace("Okul numaranız (Son iki rakam, 0 => DOS'a çıkış): ", '').trimEnd();
  };
  const withControl = async (key) => {
    await run.page.keyboard.down('Control');
    await run.page.keyboard.press(key);
    await run.page.keyboard.up('Control');
  };
  await run.type('12 34 56');
  await withControl('ArrowLeft');  // Ctrl+B: to the start of 56
  await withControl('ArrowLeft');  // and of 34
  await withControl('End');        // Ctrl+E: erases from there on, "12 " is left
  assert.equal(await entry(), '12');
  await withControl('ArrowRight'); // Ctrl+F: past the end, nothing to do
  await run.press('Home');         // Ctrl+K
  await run.press('IC');           // Ctrl+R: insert mode
  await run.type('4');
  assert.equal(await entry(), '412');
  await run.press('End');          // Ctrl+N
  await run.type('5');
  assert.equal(await entry(), '412 5');
  await run.press('Escape');       // Ctrl+U
  assert.equal(await entry(), '');
}));

// The values a result screen shows: the LMTD on row 5, the length on row 22.
function resultValues(screen) {
  const lmtd = row(screen, 5).match(/T\(logaritmik\):\.+:\s+(\S+) °C/);
  const length = row(screen, 22).match(/Eşanjör boyu \(tek geçiş\)\.+:\s+(\S+) m/);
  assert.ok(lmtd && length, `not a result screen:\n${screen}`);
  return { lmtd: lmtd[1], length: length[1] };
}

test('beside every result screen, the picture of that design with the values the screen shows', () =>
  withPage(async (run, s) => {
    const picture = () => run.page.$eval('#picture', (figure) =>
      ({ hidden: figure.hidden, text: figure.querySelector('svg')?.textContent ?? '' }));
    // The picture follows the result screen's paint.
    const pictureWith = async (text) => {
      await run.page.waitForFunction((wanted) => {
        const figure = document.getElementById('picture');
        return !figure.hidden && figure.textContent.includes(wanted);
      }, { timeout: 5000 }, text);
      return picture();
    };
    assert.equal((await picture()).hidden, true, 'a picture before any design');
    await s.throughTheDefaults('45');
    await s.answer('1 yada 2 ? :', '2');
    await s.answer('Hangi boru kullanılsın? :', '5');
    await s.answer('Bu borulardan geçecek soğuk suyun hızı ne olsun? (m/sn) :', '0.5');
    await run.settle();
    assert.deepEqual(resultValues(await run.text()), { lmtd: '24.91644', length: '15.43335' });
    const counter = await pictureWith('24.91644 °C');
    for (const value of ['67.5 °C', '47.5 °C', '45 °C', '20 °C', '24.91644 °C', '15.43335 m']) {
      assert.ok(counter.text.includes(value), `${value} is not in the picture: ${counter.text}`);
    }
    // Another design: the picture follows it.
    await run.press('Enter');
    await s.answer('1 yada 2 ? :', '1');
    await s.answer('Hangi boru kullanılsın? :', '3');
    await s.answer('Bu borulardan geçecek soğuk suyun hızı ne olsun? (m/sn) :', '');
    await run.settle();
    const shown = resultValues(await run.text());
    assert.notEqual(shown.lmtd, '24.91644');
    const parallel = await pictureWith(`${shown.lmtd} °C`);
    for (const value of [`${shown.lmtd} °C`, `${shown.length} m`]) {
      assert.ok(parallel.text.includes(value), `${value} is not in the picture: ${parallel.text}`);
    }
    assert.notEqual(parallel.text, counter.text);
    // A click enlarges it, and the keys still go to the program.
    await run.page.click('#picture');
    assert.equal(await run.page.$eval('#picture', (figure) => figure.classList.contains('enlarged')), true);
    await run.type(' ');
    await s.waitText('Manuel giriş için ENTER, yeni giriş için diğer bir tuşa basınız...');
  }));

test('blinking text blinks: a cover over exactly its cells comes and goes', () => withPage(async (run, s) => {
  await s.throughTheDefaults('45');
  await s.answer('1 yada 2 ? :', '2');
  await s.answer('Hangi boru kullanılsın? :', '0');
  await s.answer('Dış capı giriniz (m) :', '0.05');
  await s.answer('İç capı giriniz  (m) :', '');
  await run.settle();
  const covers = await run.page.$$eval('#blink-layer > div', (all) => all.map((cover) => ({
    top: cover.style.top, left: cover.style.left, width: cover.style.width,
    animation: getComputedStyle(cover).animationName,
  })));
  // "tekrarlayın!" in columns 28 to 39 of row 3.
  assert.deepEqual(covers, [{ top: `${(2 * 100) / 25}%`, left: `${(27 * 100) / 80}%`, width: `${(12 * 100) / 80}%`,
    animation: 'blink' }]);
}));

test('the grid keeps 80 x 25 cells and grows with the window', () => withPage(async (run) => {
  const measure = () => run.page.evaluate(() => {
    const box = document.querySelector('#screen').getBoundingClientRect();
    return { width: box.width, height: box.height, right: box.right, bottom: box.bottom,
      windowWidth: innerWidth, windowHeight: innerHeight,
      cols: window.zelvaronic.terminal.cols, rows: window.zelvaronic.terminal.rows };
  });
  await run.page.setViewport({ width: 800, height: 500 });
  await new Promise((resolve) => setTimeout(resolve, 200));
  const small = await measure();
  await run.page.setViewport({ width: 1920, height: 1080 });
  await new Promise((resolve) => setTimeout(resolve, 200));
  const large = await measure();
  for (const size of [small, large]) {
    assert.equal(size.cols, 80);
    assert.equal(size.rows, 25);
    assert.ok(size.right <= size.windowWidth && size.bottom <= size.windowHeight, JSON.stringify(size));
  }
  assert.ok(large.width > small.width * 1.8, `${small.width} px wide, then ${large.width} px`);
}));

test('after the run ends the page offers a new run, which starts from the title', () => withPage(async (run, s) => {
  await s.answer("Okul numaranız (Son iki rakam, 0 => DOS'a çıkış):", '0');
  assert.equal(await run.waitForEnd(), 0);
  assert.match(row(await run.text(), 23), /^Thanks for using Zelvaronic!/);
  const again = await run.page.waitForSelector('#start-again:not([hidden])');
  await again.click();
  await run.settle();
  const screen = await run.text();
  assert.match(row(screen, 2), /^Okul numaranız/);
  assert.doesNotMatch(screen, /Thanks for using/);
  assert.equal(await run.page.$eval('#start-again', (button) => button.hidden), true);
  await run.enter('45');
  await s.waitText('Manuel giriş için [ENTER]');
}));

test('a host that does not know the type of WebAssembly still serves a working page', async () => {
  const plainHost = await serveSite({ wasmType: 'application/octet-stream' });
  try {
    const run = await PageRun.open(shared.browser, plainHost);
    try {
      assert.match(row(await run.text(), 2), /^Okul numaranız/);
      assert.deepEqual(run.outsideRequests(), []);
    } finally {
      await run.close();
    }
  } finally {
    await plainHost.close();
  }
});

test('the single file starts in a browser that cannot decode base64 into bytes by itself', async () => {
  const run = await PageRun.open(shared.browser, singleFile(), { before: () => { delete Uint8Array.fromBase64; } });
  try {
    assert.equal(await run.page.evaluate(() => 'fromBase64' in Uint8Array), false);
    assert.match(row(await run.text(), 2), /^Okul numaranız/);
    await run.type('45');
    await run.settle();
    assert.match(row(await run.text(), 2), /çıkış\): 45 +$/);
    assert.deepEqual(run.errors, []);
  } finally {
    await run.close();
  }
});

test('a reload starts a new session', () => withPage(async (run, s) => {
  await s.answer("Okul numaranız (Son iki rakam, 0 => DOS'a çıkış):", '45');
  await s.waitText('Manuel giriş için [ENTER]');
  await run.page.reload();
  await run.settle();
  const screen = await run.text();
  assert.match(row(screen, 2), /^Okul numaranız \(Son iki rakam, 0 => DOS'a çıkış\): +$/);
  assert.doesNotMatch(screen, /Manuel giriş/);
}));
