// The accessible view: the 25 rows of the grid as text, in reading order,
// for a screen reader, and at every wait one polite announcement of the line
// being asked. Off until the student turns it on; the grid itself stays
// hidden from assistive technology either way.
'use strict';

function createReader(terminal) {
  const section = document.getElementById('reader');
  const rows = document.getElementById('reader-rows');
  const asked = document.getElementById('asked');
  const toggle = document.getElementById('reader-switch');
  let on = false;
  let lastQuestion = null;

  const rowText = (y) => {
    const buffer = terminal.buffer.active;
    return buffer.getLine(buffer.viewportY + y)?.translateToString(true) ?? '';
  };

  function showRows() {
    if (!on) return;
    const items = [];
    for (let y = 0; y < terminal.rows; y += 1) {
      const item = document.createElement('div');
      item.setAttribute('role', 'listitem');
      item.textContent = rowText(y) || ' ';
      items.push(item);
    }
    rows.replaceChildren(...items);
  }

  // The cursor's row; where that is blank (a question answered by one key,
  // the cursor hidden), the last row with text, which asks for that key.
  function askedLine() {
    const atCursor = rowText(terminal.buffer.active.cursorY).trim();
    if (atCursor) return atCursor;
    for (let y = terminal.rows - 1; y >= 0; y -= 1) {
      const text = rowText(y).trim();
      if (text) return text;
    }
    return '';
  }

  // The line being asked, said once a question. A wait for the next key of
  // the same answer (the rest of the screen as it was, the cursor on the same
  // row) is no new question: the screen reader says the typed keys itself.
  function announce() {
    const cursorRow = terminal.buffer.active.cursorY;
    const others = [];
    for (let y = 0; y < terminal.rows; y += 1) if (y !== cursorRow) others.push(rowText(y));
    const question = `${cursorRow}\n${others.join('\n')}`;
    if (question === lastQuestion) return;
    lastQuestion = question;
    asked.textContent = askedLine();
  }

  function turn(wanted) {
    on = wanted;
    section.hidden = !on;
    toggle.setAttribute('aria-pressed', String(on));
    asked.textContent = '';
    lastQuestion = null;
    showRows();
    if (on) announce();
  }
  toggle.addEventListener('click', () => turn(!on));

  return {
    get on() { return on; },
    turn,
    useTexts(texts) {
      section.setAttribute('aria-label', texts.reader);
      rows.setAttribute('aria-label', texts.readerRows);
    },
    // The program waits for a key: the rows as they are now.
    waiting() {
      if (!on) return;
      showRows();
      announce();
    },
  };
}
