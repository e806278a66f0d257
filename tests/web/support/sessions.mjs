// The sessions of the real-terminal suite (tests/e2e/sessions_test.cpp and
// endings_test.cpp), step for step, for the page. Each expect() compares the
// page with the same fixture under tests/e2e/golden/.
import assert from 'node:assert/strict';

// The sessions that redirect standard input or output: a page has neither.
export const redirectedSessions = ['fault-from-a-file', 'piped', 'piped-keyboard', 'redirected-input'];

// Texts that show the program has finished a screen (tests/e2e/screen_texts.hpp).
const texts = {
  studentPrompt: "Okul numaranız (Son iki rakam, 0 => DOS'a çıkış):",
  dataScreen: 'Manuel giriş için [ENTER] tuşuna, devam etmek için herhangi bir tuşa basınız...',
  propertyScreen: 'Devam etmek için bir tuşa basınız...',
  flowMenu: '1 yada 2 ? :',
  tubeMenu: 'Hangi boru kullanılsın? :',
  velocityPrompt: 'Bu borulardan geçecek soğuk suyun hızı ne olsun? (m/sn) :',
  resultScreen: 'ENTER tuşuna, geçiş sayısının yorumu için diğer herhangi bir tuşa basınız...',
  passScreen: 'Manuel giriş için ENTER, yeni giriş için diğer bir tuşa basınız...',
  farewell: 'Thanks for using Zelvaronic!',
  outerDiameter: 'Dış capı giriniz (m) :',
  innerDiameter: 'İç capı giriniz  (m) :',
  exitPrompt: 'Hit any key to return to system',
  break: '*Break*',
  faultFooter: ' ENTER: aynı veri ve özelliklerle yeniden tasarım, diğer bir tuş: okul numarası',
};

// One session's steps on a PageRun; `expect` takes only the step's name.
class Steps {
  constructor(run, session) {
    this.run = run;
    this.session = session;
  }

  type(text) { return this.run.type(text); }
  press(key) { return this.run.press(key); }
  enter(text) { return this.run.enter(text); }
  expect(step) { return this.run.expect(this.session, step); }

  // Once the program waits with `marker` on the screen.
  async waitText(marker) {
    await this.run.settle();
    const screen = await this.run.text();
    assert.ok(screen.includes(marker), `"${marker}" is not on the screen:\n${screen}`);
  }

  async answer(marker, text) {
    await this.waitText(marker);
    await this.enter(text);
  }

  // Typed keys are taken only once the program waits for them (the exit
  // prompt drops those typed during its pause).
  async typeWhenWaiting(text) {
    await this.run.settle();
    await this.type(text);
  }

  async bellRang() { return (await this.run.bells()) > 0; }

  async expectNormalExit() {
    assert.equal(await this.run.waitForEnd(), 0, 'exit status of the run');
  }

  async throughTheDefaults(student) {
    await this.answer(texts.studentPrompt, student);
    await this.waitText(texts.dataScreen);
    await this.type(' ');
    await this.waitText(texts.propertyScreen);
    await this.type(' ');
  }
}

// The fault end and the break end: the report and the exit prompt, then the
// screen as the run left it.
async function endingSession(s, keys) {
  await keys(s);
  await s.expect('01-report');
  await s.typeWhenWaiting('q');
  await s.expectNormalExit();
  await s.expect('02-after-the-key');
}

// A fault in the design cycle: the report, a hint and a footer; another key
// asks for the next student number.
async function designFaultSession(s, keys) {
  await keys(s);
  await s.expect('01-report');
  await s.type('q');
  await s.expect('02-student-prompt');
  await s.enter('0');
  await s.waitText(texts.farewell);
  await s.expectNormalExit();
}

async function toFlowMenu(s, student) {
  await s.throughTheDefaults(student);
  await s.waitText(texts.flowMenu);
}

export const sessions = {
  'student-45': async (s) => {
    await s.expect('01-student-prompt');
    await s.enter('45');
    await s.expect('02-data-screen');
    await s.type(' ');
    await s.expect('03-property-screen');
    await s.type(' ');
    await s.expect('04-flow-menu');
    await s.enter('2');
    await s.expect('05-tube-menu');
    await s.enter('5');
    await s.expect('06-velocity-prompt');
    await s.enter('0.5');
    await s.expect('07-result-screen');
    await s.type(' ');
    await s.expect('08-pass-screen');
    await s.press('Enter');
    await s.expect('09-pass-count-prompt');
    await s.enter('4');
    await s.expect('10-pass-screen-4');
    await s.type(' ');
    await s.expect('11-student-prompt-again');
    await s.enter('0');
    await s.expect('12-farewell');
    await s.expectNormalExit();
  },

  corrections: async (s) => {
    await s.answer(texts.studentPrompt, '45');
    await s.waitText(texts.dataScreen);
    await s.press('Enter');
    await s.expect('01-correction-row-6');
    await s.enter('abc');
    await s.expect('02-refused-entry');
    await s.enter('25');
    await s.enter('');
    await s.enter('70');
    await s.enter('');
    await s.enter('3E4');
    await s.expect('03-property-screen');
    await s.type('x');
    await s.answer(texts.flowMenu, '1');
    await s.answer(texts.tubeMenu, '3');
    await s.answer(texts.velocityPrompt, '');
    await s.expect('04-result-parallel');
    await s.press('Enter');
    await s.expect('05-flow-menu-again');
    await s.enter('2');
    await s.answer(texts.tubeMenu, '7');
    await s.answer(texts.velocityPrompt, '1');
    await s.expect('06-result-redesign');
    await s.type(' ');
    await s.expect('07-pass-screen');
    await s.type(' ');
    await s.answer(texts.studentPrompt, '60');
    await s.expect('08-second-student-data');
    await s.type(' ');
    await s.expect('09-second-student-properties');
    await s.type(' ');
    await s.answer(texts.flowMenu, '2');
    await s.answer(texts.tubeMenu, '5');
    await s.answer(texts.velocityPrompt, '');
    await s.waitText(texts.resultScreen);
    await s.type(' ');
    await s.waitText(texts.passScreen);
    await s.type(' ');
    await s.answer(texts.studentPrompt, '0');
    await s.expect('10-farewell');
    await s.expectNormalExit();
  },

  'user-tube': async (s) => {
    await s.throughTheDefaults('45');
    await s.answer(texts.flowMenu, '2');
    await s.answer(texts.tubeMenu, '0');
    await s.answer(texts.outerDiameter, '0.05');
    await s.expect('01-inner-diameter');
    assert.equal(await s.bellRang(), false, 'the bell rang before the zero diameter');
    await s.enter('');
    await s.expect('02-zero-diameter');
    assert.equal(await s.bellRang(), true, 'the zero diameter must ring the bell');
    await s.enter('0');
    await s.answer(texts.outerDiameter, '0.03');
    await s.answer(texts.innerDiameter, '0.025');
    await s.answer(texts.velocityPrompt, '0.5');
    await s.expect('03-result-user-defined');
    await s.type(' ');
    await s.waitText(texts.passScreen);
    await s.type(' ');
    await s.answer(texts.studentPrompt, '0');
    await s.waitText(texts.farewell);
    await s.expectNormalExit();
  },

  // The editing keys as the page's terminal sends them.
  'line-editing': async (s) => {
    await s.waitText(texts.studentPrompt);
    await s.type('abc');
    await s.expect('01-typed');
    await s.press('Escape');
    await s.expect('02-after-escape');
    await s.type('54');
    for (const key of ['Left', 'Left', 'DC', 'Home', 'IC']) await s.press(key);
    await s.type('4');
    await s.press('F1');
    await s.run.settle();
    assert.equal(await s.bellRang(), false, 'F1 must not ring the bell');
    await s.press('Up');
    await s.press('End');
    await s.press('BSpace');
    await s.type('5');
    await s.expect('03-edited');
    assert.equal(await s.bellRang(), true, 'Up during line entry must ring the bell');
    await s.press('Home');
    await s.press('C-c');
    await s.expect('04-break');
    await s.typeWhenWaiting('q');
    await s.expectNormalExit();
  },

  'student-30': async (s) => {
    await s.throughTheDefaults('30');
    await s.answer(texts.flowMenu, '2');
    await s.answer(texts.tubeMenu, '5');
    await s.answer(texts.velocityPrompt, '0.5');
    await s.expect('01-result-screen');
    await s.type(' ');
    await s.waitText(texts.passScreen);
    await s.type(' ');
    await s.answer(texts.studentPrompt, '0');
    await s.waitText(texts.farewell);
    await s.expectNormalExit();
  },

  'fault-then-redesign': async (s) => {
    await s.throughTheDefaults('30');
    await s.answer(texts.flowMenu, '1');
    await s.expect('01-fault');
    await s.press('Enter');
    await s.expect('02-flow-menu-again');
    await s.enter('2');
    await s.answer(texts.tubeMenu, '5');
    await s.answer(texts.velocityPrompt, '0.5');
    await s.expect('03-result-screen');
    await s.type(' ');
    await s.waitText(texts.passScreen);
    await s.type(' ');
    await s.answer(texts.studentPrompt, '0');
    await s.waitText(texts.farewell);
    await s.expectNormalExit();
  },

  'fault-overflow': (s) => designFaultSession(s, async () => {
    await toFlowMenu(s, '45');
    await s.enter('2');
    await s.answer(texts.tubeMenu, '9');
    await s.answer(texts.velocityPrompt, '5');
    await s.waitText('Overflow in module ZELVA');
  }),

  'fault-counter-flow': (s) => designFaultSession(s, async () => {
    await toFlowMenu(s, '10');
    await s.enter('2');
    await s.waitText('Illegal function call in module ZELVA');
  }),

  'fault-division-by-zero': (s) => designFaultSession(s, async () => {
    await toFlowMenu(s, '45');
    await s.enter('2');
    await s.answer(texts.tubeMenu, '2.5');
    await s.answer(texts.velocityPrompt, '0.5');
    await s.waitText('Division by zero in module ZELVA');
  }),

  'fault-student-number': (s) => endingSession(s, async () => {
    await s.answer(texts.studentPrompt, '1E37');
    await s.waitText('Overflow in module ZELVA');
  }),

  break: (s) => endingSession(s, async () => {
    await s.waitText(texts.studentPrompt);
    await s.type('4');
    await s.press('C-c');
    await s.waitText(texts.break);
  }),
};

export function steps(run, session) {
  return new Steps(run, session);
}
