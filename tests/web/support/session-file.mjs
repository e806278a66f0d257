// The golden sessions' scripts and screen texts (tests/e2e/golden/<session>/
// session.txt and golden/screen-texts.txt), read as the real-terminal suite
// reads them; the format is described in tests/e2e/session_script.hpp.
import { existsSync, readdirSync, readFileSync } from 'node:fs';

const escapes = { r: '\r', n: '\n', t: '\t', e: '\x1b', '\\': '\\', '"': '"' };

function fail(path, line, what) {
  throw new Error(`${path}:${line}: ${what}`);
}

// A line's words: bare words, and texts in double quotes with their escapes undone.
function wordsOf(text, path, line) {
  const words = [];
  let i = 0;
  for (;;) {
    while (text[i] === ' ') i += 1;
    if (i === text.length) return words;
    let word = '';
    if (text[i] !== '"') {
      while (i < text.length && text[i] !== ' ') word += text[i++];
      words.push(word);
      continue;
    }
    for (i += 1; ; i += 1) {
      if (i === text.length) fail(path, line, 'a text without its closing quote');
      if (text[i] === '"') break;
      if (text[i] === '\\') {
        i += 1;
        if (!(text[i] in escapes)) fail(path, line, 'an unknown escape');
        word += escapes[text[i]];
      } else {
        word += text[i];
      }
    }
    i += 1;
    if (i < text.length && text[i] !== ' ') fail(path, line, 'a text run into the next word');
    words.push(word);
  }
}

// The lines that are not comments, each with the comment lines right above it.
function linesOf(path) {
  const lines = [];
  let comment = '';
  readFileSync(path, 'utf8').split('\n').forEach((text, index) => {
    if (text === '') {
      comment = '';
    } else if (text.startsWith('#')) {
      comment += `${text.slice(text.startsWith('# ') ? 2 : 1)}\n`;
    } else {
      lines.push({ number: index + 1, words: wordsOf(text, path, index + 1), comment });
      comment = '';
    }
  });
  return lines;
}

// How many words each step takes after its verb.
const stepArity = {
  type: 1, enter: 1, press: 1, wait: 1, answer: 2, expect: 2, settle: 0, bell: 1, exit: 1, 'report-file': 2,
};

// { name, path, terminalOnly, input, starts: [{ name, invocation }], steps: [{ line, verb, words, comment }] }
export function readSession(golden, name) {
  const path = new URL(`${name}/session.txt`, golden);
  const script = { name, path: path.pathname, terminalOnly: false, input: '', starts: [], steps: [] };
  for (const { number, words: [verb, ...words], comment } of linesOf(path)) {
    const setting = ['terminal-only', 'input', 'start'].includes(verb);
    if (setting && script.steps.length > 0) fail(path.pathname, number, `${verb} after the first step`);
    if (verb === 'terminal-only' && words.length === 0) {
      script.terminalOnly = true;
    } else if (verb === 'input' && words.length === 1) {
      [script.input] = words;
    } else if (verb === 'start' && (words.length === 1 || words.length === 2)) {
      script.starts.push({ name: words.length === 2 ? words[0] : '', invocation: words.at(-1) });
    } else if (stepArity[verb] === words.length) {
      if (verb === 'bell' && !['rang', 'silent'].includes(words[0])) fail(path.pathname, number, 'bell takes rang or silent');
      script.steps.push({ line: number, verb, words, comment });
    } else {
      fail(path.pathname, number, `not a step: ${verb} with ${words.length} words`);
    }
  }
  if (script.starts.length === 0) script.starts.push({ name: '', invocation: '{program}' });
  return script;
}

// golden/screen-texts.txt: name to text.
export function readScreenTexts(golden) {
  const path = new URL('screen-texts.txt', golden);
  const texts = {};
  for (const { number, words } of linesOf(path)) {
    if (words.length !== 2) fail(path.pathname, number, 'a name and a text in quotes');
    if (words[0] in texts) fail(path.pathname, number, 'a name given twice');
    [, texts[words[0]]] = words;
  }
  return texts;
}

// The sessions under a golden folder: its subfolders holding a session.txt, sorted.
export function sessionNames(golden) {
  return readdirSync(golden, { withFileTypes: true })
    .filter((entry) => entry.isDirectory() && existsSync(new URL(`${entry.name}/session.txt`, golden)))
    .map((entry) => entry.name)
    .sort();
}
