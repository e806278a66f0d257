// The expected screens of the real-terminal sessions (tests/e2e/golden/), and
// the page's terminal read back into the same form: the 25 rows between bars,
// the colours of every row that is not plain light grey on black, the cursor.
import { readFileSync } from 'node:fs';

export const goldenDirectory = new URL('../../e2e/golden/', import.meta.url);

const paletteNames = [
  'black', 'blue', 'green', 'cyan', 'red', 'magenta', 'brown', 'light-grey',
  'dark-grey', 'light-blue', 'light-green', 'light-cyan', 'light-red', 'light-magenta', 'yellow', 'white',
];
const paletteRgb = [
  0x000000, 0x0000aa, 0x00aa00, 0x00aaaa, 0xaa0000, 0xaa00aa, 0xaa5500, 0xaaaaaa,
  0x555555, 0x5555ff, 0x55ff55, 0x55ffff, 0xff5555, 0xff55ff, 0xffff55, 0xffffff,
];
const pcOfAnsi = [0, 4, 2, 6, 1, 5, 3, 7];
const plainFg = 7;
const plainBg = 0;

// The fixture without its comment lines, or null when there is none.
export function readFixture(session, step, golden = goldenDirectory) {
  try {
    const text = readFileSync(new URL(`${session}/${step}.screen`, golden), 'utf8');
    return text.split('\n').filter((line) => !line.startsWith('#')).join('\n');
  } catch (error) {
    if (error.code === 'ENOENT') return null;
    throw error;
  }
}

// A colour as the terminal keeps it: { mode: 'default' | 'palette' | 'rgb', value }.
function pcColour({ mode, value }) {
  if (mode === 'default') return 'default';
  if (mode === 'palette') return value < 8 ? pcOfAnsi[value] : value < 16 ? 8 + pcOfAnsi[value - 8] : `index(${value})`;
  const pc = paletteRgb.indexOf(value);
  return pc >= 0 ? pc : `rgb(${value >> 16},${(value >> 8) & 255},${value & 255})`;
}

function colourName(colour) {
  return typeof colour === 'number' ? paletteNames[colour] : colour;
}

// The colours a cell is seen in: a blank shows no foreground, and cells the
// terminal erased keep its default foreground, so a blank in the default
// foreground is light grey, on black where its background is the default too
// (as the real-terminal sessions read tmux).
function asSeen(cell) {
  let { fg, bg } = cell;
  if (cell.glyph === ' ' && fg === 'default') {
    fg = plainFg;
    if (bg === 'default') bg = plainBg;
  }
  return `${colourName(fg)} on ${colourName(bg)}${cell.blink ? ' blink' : ''}`;
}

const plainColours = `${paletteNames[plainFg]} on ${paletteNames[plainBg]}`;
const twoDigits = (n) => String(n).padStart(2, ' ');

// `screen` is what readScreen() takes from the page.
export function formatScreen(screen) {
  const cells = screen.rows.map((row) => row.map((cell) => ({
    glyph: cell.glyph, fg: pcColour(cell.fg), bg: pcColour(cell.bg), blink: cell.blink,
  })));
  let text = 'screen:\n';
  cells.forEach((row, i) => { text += `${twoDigits(i + 1)}|${row.map((c) => c.glyph).join('')}|\n`; });
  text += 'colours (rows not listed: light-grey on black):\n';
  cells.forEach((row, i) => {
    const seen = row.map(asSeen);
    if (seen.every((colours) => colours === plainColours)) return;
    const runs = [];
    let start = 0;
    for (let col = 1; col <= seen.length; col += 1) {
      if (col < seen.length && seen[col] === seen[start]) continue;
      runs.push(`${start + 1}-${col} ${seen[start]}`);
      start = col;
    }
    text += `${twoDigits(i + 1)}| ${runs.join(', ')}\n`;
  });
  text += screen.cursor.shown ? `cursor: row ${screen.cursor.row}, column ${screen.cursor.col}\n` : 'cursor: hidden\n';
  return text;
}

// Runs in the page: every cell of the page's terminal with its colours, and
// the cursor.
export function readScreenInPage() {
  const { terminal, cursor } = window.zelvaronic;
  const buffer = terminal.buffer.active;
  const cell = buffer.getNullCell();
  const colour = (isDefault, isPalette, value) =>
    ({ mode: isDefault ? 'default' : isPalette ? 'palette' : 'rgb', value });
  const rows = [];
  for (let y = 0; y < terminal.rows; y += 1) {
    const line = buffer.getLine(buffer.viewportY + y);
    const row = [];
    for (let x = 0; x < terminal.cols; x += 1) {
      line.getCell(x, cell);
      row.push({
        glyph: cell.getChars() || ' ',
        fg: colour(cell.isFgDefault(), cell.isFgPalette(), cell.getFgColor()),
        bg: colour(cell.isBgDefault(), cell.isBgPalette(), cell.getBgColor()),
        blink: cell.isBlink() !== 0,
      });
    }
    rows.push(row);
  }
  return {
    rows,
    cursor: {
      shown: cursor.shown,
      row: buffer.cursorY + 1,
      col: Math.min(buffer.cursorX + 1, terminal.cols),
    },
  };
}

// The lines that differ, expected above actual, with carets under the change.
export function describeDifference(expected, actual) {
  const want = expected.split('\n');
  const got = actual.split('\n');
  const report = [];
  for (let i = 0; i < Math.max(want.length, got.length); i += 1) {
    if (want[i] === got[i]) continue;
    const a = [...(want[i] ?? '')];
    const b = [...(got[i] ?? '')];
    const carets = Array.from({ length: Math.max(a.length, b.length) }, (_, j) => (a[j] === b[j] ? ' ' : '^'))
      .join('').trimEnd();
    report.push(`expected: ${want[i] ?? ''}`, `actual:   ${got[i] ?? ''}`, `          ${carets}`);
  }
  return report.join('\n');
}
