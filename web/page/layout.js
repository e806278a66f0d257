// Where things go on the page: the page held inside the visual viewport, the
// 80 x 25 grid scaled whole to the room it has, the picture beside or below
// it, the key row on a touch screen, and the hints that go with it.
'use strict';

function createLayout(terminal) {
  const page = document.getElementById('page');
  const stage = document.getElementById('stage');
  const screenBox = document.getElementById('screen-box');
  const screen = document.getElementById('screen');
  const picture = document.getElementById('picture');
  const keyRow = document.getElementById('key-row');
  const keyRowSwitch = document.getElementById('key-row-switch');
  const hint = document.getElementById('hint');
  const gap = 8;
  const coarse = matchMedia('(pointer: coarse)');
  const phoneOnItsSide = matchMedia('(orientation: landscape) and (max-height: 500px)');
  const phoneUpright = matchMedia('(pointer: coarse) and (orientation: portrait) and (max-width: 600px)');
  // The picture is drawn with 13 px text in a 780 x 470 box: at this height
  // its text is 10.5 px.
  const pictureReadable = { width: 630, height: 380 };

  // The visual viewport, not the window: a soft keyboard shrinks the first
  // and leaves the second as it was.
  function followViewport() {
    const view = window.visualViewport;
    if (!view) return;
    page.style.left = `${view.offsetLeft}px`;
    page.style.top = `${view.offsetTop}px`;
    page.style.width = `${view.width}px`;
    page.style.height = `${view.height}px`;
  }

  // The grid's own size at the terminal's font, border included.
  function gridSize() {
    return { width: screen.offsetWidth, height: screen.offsetHeight };
  }

  function placeGrid(scale, grid) {
    screen.style.transform = `scale(${scale})`;
    screenBox.style.width = `${grid.width * scale}px`;
    screenBox.style.height = `${grid.height * scale}px`;
  }

  // The picture's box inside the room left to it, at the picture's own
  // shape. Enlarged where the room cannot grow it (an upright phone), it is
  // drawn at its readable size and scrolls in its box.
  function placePicture(width, height, enlarged) {
    const svg = picture.querySelector('svg');
    const box = svg?.viewBox?.baseVal;
    const aspect = box && box.width ? box.width / box.height : pictureReadable.width / pictureReadable.height;
    const fitted = Math.max(0, Math.min(width, height * aspect));
    const drawn = enlarged ? Math.max(fitted, pictureReadable.width) : fitted;
    picture.style.width = `${fitted}px`;
    picture.style.height = `${Math.min(height, drawn / aspect)}px`;
    picture.style.overflow = drawn > fitted ? 'auto' : 'hidden';
    if (svg) {
      svg.style.width = `${drawn}px`;
      svg.style.height = `${drawn / aspect}px`;
    }
  }

  // The grid alone, or with the picture beside or below it. Of the two, the
  // one where the picture's text is readable, then the one with the larger
  // grid; enlarged, the one with the larger picture.
  function fit() {
    followViewport();
    const grid = gridSize();
    if (!grid.width) return;  // not laid out yet
    const room = { width: stage.clientWidth, height: stage.clientHeight };
    const withPicture = !picture.hidden && picture.childElementCount > 0 && !phoneOnItsSide.matches;
    picture.style.display = withPicture ? '' : 'none';
    stage.classList.remove('beside', 'below');
    const scaleFor = (width, height) => Math.max(0.05, Math.min(width / grid.width, height / grid.height));
    if (!withPicture) {
      placeGrid(scaleFor(room.width, room.height), grid);
      return;
    }
    // The picture's claim on the room: enough for readable text where that
    // is at most 60 % of it, else a third of it, the grid coming first.
    const enlarged = picture.classList.contains('enlarged');
    const claim = (length, readable) => {
      if (enlarged) return 0.75 * length;
      return readable <= 0.6 * length ? Math.max(0.35 * length, readable) : 0.35 * length;
    };
    const aspect = pictureReadable.width / pictureReadable.height;
    const candidates = ['beside', 'below'].map((layout) => {
      // No more than the picture can fill at its shape.
      const scale = layout === 'beside'
        ? scaleFor(room.width - gap - Math.min(claim(room.width, pictureReadable.width), room.height * aspect),
          room.height)
        : scaleFor(room.width,
          room.height - gap - Math.min(claim(room.height, pictureReadable.height), room.width / aspect));
      const left = layout === 'beside'
        ? { width: room.width - gap - grid.width * scale, height: room.height }
        : { width: room.width, height: room.height - gap - grid.height * scale };
      const pictureWidth = Math.min(left.width, left.height * aspect);
      return { layout, scale, left, pictureWidth, readable: pictureWidth >= pictureReadable.width - 0.5 };
    });
    const better = (a, b) => {
      if (enlarged) return a.pictureWidth >= b.pictureWidth ? a : b;
      if (a.readable !== b.readable) return a.readable ? a : b;
      return a.scale >= b.scale ? a : b;
    };
    const chosen = better(candidates[0], candidates[1]);
    stage.classList.add(chosen.layout);
    placeGrid(chosen.scale, grid);
    placePicture(chosen.left.width, chosen.left.height, enlarged);
  }

  // The key row: shown on a touch screen unless the student hides it.
  let keyRowWanted = null;
  function showKeyRow() {
    const shown = keyRowWanted ?? coarse.matches;
    keyRow.hidden = !shown;
    document.body.classList.toggle('with-key-row', shown);
    keyRowSwitch.setAttribute('aria-pressed', String(shown));
  }
  keyRowSwitch.addEventListener('click', () => {
    keyRowWanted = keyRow.hidden;
    showKeyRow();
    fit();
  });

  // On a touch screen: how to type, until the first key; on an upright
  // phone: that turning it gives larger letters.
  let typedYet = false;
  let texts = pageTexts.tr;
  // Whether the hint changed, and so the room left to the grid.
  function showHint() {
    const lines = [];
    if (coarse.matches && !typedYet) lines.push(texts.touchHint);
    if (phoneUpright.matches) lines.push(texts.turnHint);
    const text = lines.join(' ');
    if (text === hint.textContent && hint.hidden === !text) return false;
    hint.textContent = text;
    hint.hidden = !text;
    return true;
  }

  function refresh() {
    showKeyRow();
    showHint();
    fit();
  }
  window.addEventListener('resize', refresh);
  window.visualViewport?.addEventListener('resize', fit);
  window.visualViewport?.addEventListener('scroll', followViewport);
  for (const query of [coarse, phoneOnItsSide, phoneUpright]) query.addEventListener('change', refresh);
  // The grid's size changes with the font once it has loaded: refitted
  // before it is painted.
  new ResizeObserver(fit).observe(screen);

  return {
    fit,
    refresh,
    useTexts(table) {
      texts = table;
      showHint();
    },
    firstKeyTyped() {
      if (typedYet) return;
      typedYet = true;
      if (showHint()) fit();
    },
  };
}
