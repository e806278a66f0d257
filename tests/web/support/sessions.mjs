// The golden sessions typed into the page, from the same scripts as the
// real-terminal suite (tests/e2e/golden/<session>/session.txt); each expect
// compares the page with the same fixture, or with that of another golden set.
import assert from 'node:assert/strict';

import { goldenDirectory } from './golden.mjs';
import { readScreenTexts } from './session-file.mjs';

const texts = readScreenTexts(goldenDirectory);

// One session's steps on a PageRun, its fixtures those of `session` under `golden`.
class Steps {
  constructor(run, session, golden = goldenDirectory) {
    this.run = run;
    this.session = session;
    this.golden = golden;
  }

  type(text) { return this.run.type(text); }
  press(key) { return this.run.press(key); }
  enter(text) { return this.run.enter(text); }
  expect(step) { return this.run.expect(this.session, step, this.golden); }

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

  async bellRang() {
    await this.run.settle();
    return (await this.run.bells()) > 0;
  }

  async expectExit(status) {
    assert.equal(await this.run.waitForEnd(), status, 'exit status of the run');
  }

  async throughTheDefaults(student) {
    await this.answer(texts['student-prompt'], student);
    await this.waitText(texts['data-screen']);
    await this.type(' ');
    await this.waitText(texts['property-screen']);
    await this.type(' ');
  }
}

export function steps(run, session, golden = goldenDirectory) {
  return new Steps(run, session, golden);
}

// Runs a session's script (readSession) on a PageRun, comparing with the
// fixtures under `golden`, whose screen-texts.txt names the texts waited for.
export async function replay(run, script, golden = goldenDirectory) {
  assert.ok(!script.terminalOnly, `${script.name} runs only in a real terminal`);
  const s = steps(run, script.name, golden);
  const named = golden === goldenDirectory ? texts : readScreenTexts(golden);
  const text = (name) => {
    assert.ok(name in named, `no text ${name} in the screen texts`);
    return named[name];
  };
  for (const { line, verb, words } of script.steps) {
    try {
      switch (verb) {
        case 'type': await s.type(words[0]); break;
        case 'enter': await s.enter(words[0]); break;
        case 'press': await s.press(words[0]); break;
        case 'wait': await s.waitText(text(words[0])); break;
        case 'answer': await s.answer(text(words[0]), words[1]); break;
        case 'expect': await s.expect(words[0]); break;
        case 'settle': await run.settle(); break;
        case 'bell': {
          const rang = await s.bellRang();
          assert.equal(rang, words[0] === 'rang', rang ? 'the bell rang' : 'the bell never rang');
          break;
        }
        case 'exit': await s.expectExit(Number(words[0])); break;
        default: throw new Error(`${verb} has no meaning in the page`);
      }
    } catch (error) {
      error.message = `${script.path}:${line}: ${error.message}`;
      throw error;
    }
  }
}
