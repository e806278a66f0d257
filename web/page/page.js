// The page around the program: the terminal it draws on, the keys typed into
// it, the picture of a sized design, and a new run after the last one ended.
// The program itself (zelvaronic.js and its WebAssembly) does all the rest;
// layout.js places things, reader.js is the accessible view, texts.js holds
// the page's words.
'use strict';

(() => {
  // The program, compiled once (index.html starts it) and kept, so that a
  // new run starts at once; compiled again after a failure.
  let compiled = window.zelvaronicCompiled;

  // The page's words in the language of the address, in place before the
  // terminal opens, which lays the page out for the first time: laid out
  // once, not once more for the words.
  const build = document.querySelector('meta[name="zelvaronic-build"]')?.content ?? '';
  const picture = document.getElementById('picture');
  const languageSwitch = document.getElementById('language-switch');
  let language = pageLanguage();
  let texts = pageTexts[language];
  function showTexts() {
    document.documentElement.lang = language;
    document.title = texts.title;
    for (const element of document.querySelectorAll('[data-text]')) element.textContent = texts[element.dataset.text];
    for (const button of document.querySelectorAll('#key-row [data-name]')) {
      button.setAttribute('aria-label', texts.keys[button.dataset.name]);
    }
    document.getElementById('key-row').setAttribute('aria-label', texts.keyRowName);
    document.getElementById('ctrl-t').title = texts.ctrlTTitle;
    picture.title = texts.pictureTitle;
    languageSwitch.textContent = texts.otherLanguage;
    languageSwitch.lang = language === 'en' ? 'tr' : 'en';
    languageSwitch.setAttribute('aria-label', texts.otherLanguageName);
    document.getElementById('build-id').textContent = `${texts.buildId} ${build}`;
  }
  showTexts();

  // The PC text palette in the terminal's own colour order (ANSI: 1 is red).
  const palette = {
    black: '#000000', red: '#aa0000', green: '#00aa00', yellow: '#aa5500',
    blue: '#0000aa', magenta: '#aa00aa', cyan: '#00aaaa', white: '#aaaaaa',
    brightBlack: '#555555', brightRed: '#ff5555', brightGreen: '#55ff55', brightYellow: '#ffff55',
    brightBlue: '#5555ff', brightMagenta: '#ff55ff', brightCyan: '#55ffff', brightWhite: '#ffffff',
  };

  const terminal = new Terminal({
    cols: 80,
    rows: 25,
    scrollback: 0,
    fontFamily: '"DejaVu Sans Mono", "Liberation Mono", Consolas, Menlo, monospace',
    fontSize: 16,  // scaled as a whole to the window (layout.js)
    lineHeight: 1.1,  // room below the baseline for the underscore
    cursorBlink: true,
    cursorStyle: 'underline',
    cursorInactiveStyle: 'underline',
    drawBoldTextInBrightColors: false,
    theme: { ...palette, background: palette.black, foreground: palette.white, cursor: palette.white,
             cursorAccent: palette.black },
  });
  const screenBox = document.getElementById('screen');
  terminal.open(document.getElementById('terminal'));

  // What the terminal was last told about its cursor, for the cursor shape of
  // insert mode (the lower half of the cell) and for anyone reading the page.
  const cursor = { shown: true, shape: 0 };
  terminal.parser.registerCsiHandler({ prefix: '?', final: 'h' }, (params) => {
    if (params.includes(25)) cursor.shown = true;
    return false;
  });
  terminal.parser.registerCsiHandler({ prefix: '?', final: 'l' }, (params) => {
    if (params.includes(25)) cursor.shown = false;
    return false;
  });
  terminal.parser.registerCsiHandler({ intermediates: ' ', final: 'q' }, (params) => {
    cursor.shape = params[0] || 0;
    screenBox.classList.toggle('insert-cursor', cursor.shape === 1 || cursor.shape === 2);
    return false;
  });

  // The bell: a short tone, and a flash of the screen's frame.
  let audio = null;
  terminal.onBell(() => {
    zelvaronic.bells += 1;
    screenBox.classList.remove('bell');
    void screenBox.offsetWidth;  // restarts the flash
    screenBox.classList.add('bell');
    try {
      audio = audio || new AudioContext();
      const tone = audio.createOscillator();
      const volume = audio.createGain();
      tone.frequency.value = 800;
      volume.gain.value = 0.1;
      tone.connect(volume).connect(audio.destination);
      tone.start();
      tone.stop(audio.currentTime + 0.12);
    } catch (_) {
      // No sound here: the flash is enough.
    }
  });

  // Blinking cells: the terminal keeps the attribute but does not show it, so
  // a layer above it covers their text in their background colour half of
  // the time, as a PC screen does.
  const blinkLayer = document.getElementById('blink-layer');
  function showBlinking() {
    const buffer = terminal.buffer.active;
    const cell = buffer.getNullCell();
    const covers = [];
    for (let row = 0; row < terminal.rows; row += 1) {
      const line = buffer.getLine(buffer.viewportY + row);
      for (let col = 0; line && col < terminal.cols; col += 1) {
        line.getCell(col, cell);
        if (!cell.isBlink()) continue;
        const start = col;
        const bg = cell.isBgPalette() ? cell.getBgColor() : 0;
        while (col + 1 < terminal.cols && line.getCell(col + 1, cell).isBlink()) col += 1;
        covers.push({ row, start, width: col - start + 1, bg });
      }
    }
    const names = Object.keys(palette);
    blinkLayer.replaceChildren(...covers.map(({ row, start, width, bg }) => {
      const cover = document.createElement('div');
      cover.style.top = `${(row * 100) / terminal.rows}%`;
      cover.style.height = `${100 / terminal.rows}%`;
      cover.style.left = `${(start * 100) / terminal.cols}%`;
      cover.style.width = `${(width * 100) / terminal.cols}%`;
      cover.style.background = palette[names[bg]];
      return cover;
    }));
  }
  terminal.onWriteParsed(showBlinking);

  const layout = createLayout(terminal);
  const reader = createReader(terminal);

  // Frames handed to the terminal that it has not parsed yet, and what is to
  // be done once it has parsed them all.
  let unparsed = 0;
  const whenParsed = [];
  const afterParsing = (then) => (unparsed === 0 ? then() : whenParsed.push(then));

  // Keys wait here in the pieces the terminal sent them in (one key, or one
  // paste) until the program takes them.
  const typed = [];
  let wakeProgram = null;
  const encoder = new TextEncoder();
  function type(data) {
    if (!data) return;
    layout.firstKeyTyped();
    typed.push(encoder.encode(data));
    if (wakeProgram) {
      const wake = wakeProgram;
      wakeProgram = null;
      wake();
    }
  }
  terminal.onData(type);
  // The page's own keys and switches do not take the focus from the
  // terminal when pressed, so that typing goes on there and a phone's
  // keyboard neither opens nor closes under them.
  for (const button of document.querySelectorAll('#key-row button, #page-keys button')) {
    button.addEventListener('pointerdown', (event) => event.preventDefault());
    button.addEventListener('mousedown', (event) => event.preventDefault());
  }
  for (const button of document.querySelectorAll('button[data-key]')) {
    button.addEventListener('click', () => type(button.dataset.key));
  }

  // Once the result screen is painted, the program draws the picture (draw
  // hands it to showPicture): drawing it, and the room it takes from the
  // grid, which costs the terminal a new measuring and drawing, would make
  // the answer to the key wait.
  let pictureShown = 0;
  function offerPicture(draw) {
    const shown = ++pictureShown;
    requestAnimationFrame(() => setTimeout(() => {
      if (shown === pictureShown) draw();  // else cleared meanwhile
    }));
  }
  function showPicture(svg) {
    picture.innerHTML = svg;
    picture.hidden = false;
    layout.fit();
  }
  function clearPicture() {
    pictureShown += 1;
    if (picture.hidden && !picture.classList.contains('enlarged')) return;  // nothing to refit
    picture.hidden = true;
    picture.replaceChildren();
    enlargePicture(false);
  }
  // A click gives the picture the larger share of the page, another gives it
  // back to the grid; so does Esc, which then goes no further.
  function enlargePicture(enlarged) {
    picture.classList.toggle('enlarged', enlarged);
    layout.fit();
  }
  picture.addEventListener('click', () => enlargePicture(!picture.classList.contains('enlarged')));
  document.addEventListener('keydown', (event) => {
    if (event.key !== 'Escape' || picture.hidden || !picture.classList.contains('enlarged')) return;
    event.preventDefault();
    event.stopPropagation();
    enlargePicture(false);
  }, true);
  // The keys belong to the terminal wherever the page is clicked, the page's
  // own buttons aside.
  document.addEventListener('click', (event) => {
    if (!event.target.closest('button')) terminal.focus();
  });

  // Said on the terminal itself, where the student looks.
  function cannotStart(error) {
    compiled = null;
    terminal.write(`\r\n${texts.cannotStart} (${error.message || error}).\r\n${texts.cannotStartHint}\r\n`);
  }

  // One announcement of the accessible view at every wait, once the
  // terminal shows all the program sent.
  let waitSeen = true;
  function noticeWait() {
    if (waitSeen || !zelvaronic.settled()) return;
    waitSeen = true;
    reader.waiting();
  }

  // The report of the run so far, from the program of the current run.
  let askReport = null;
  let handedReport = '';
  function report() {
    if (!askReport) return '';
    askReport();
    return handedReport;
  }
  // In a window of its own, made for printing: none of the page's controls.
  document.getElementById('report').addEventListener('click', () => {
    const html = report();
    if (!html) return;
    const address = URL.createObjectURL(new Blob([html], { type: 'text/html' }));
    if (!window.open(address, '_blank')) location.assign(address);
  });

  // The program's code is compiled as it is first run, and every run shares
  // it: once, after the page's first screen, a design is worked through unseen.
  let askWarmUp = null;

  const startAgain = document.getElementById('start-again');
  let runsStarted = 0;
  function start() {
    askReport = null;
    startAgain.hidden = true;
    clearPicture();
    typed.length = 0;
    if (runsStarted > 0) terminal.reset();  // a fresh terminal needs none
    runsStarted += 1;
    cursor.shown = true;
    cursor.shape = 0;
    screenBox.classList.remove('insert-cursor');
    zelvaronic.exitStatus = null;
    terminal.focus();
    zelvaronic.running = true;
    createZelvaronic({
      zelvaronicPage: {
        write(bytes) {
          unparsed += 1;
          terminal.write(bytes, () => {
            unparsed -= 1;
            if (unparsed === 0) whenParsed.splice(0).forEach((then) => then());
            noticeWait();
            // For measuring: the page is ready for the student from here on.
            if (zelvaronic.settled() && !performance.getEntriesByName('zelvaronic-first-screen').length) {
              performance.mark('zelvaronic-first-screen');
              keepForOffline();
              setTimeout(() => askWarmUp?.());
            }
          });
        },
        inputSize: () => (typed.length ? typed[0].length : 0),
        takeInput: () => typed.shift(),
        inputArrived: () => new Promise((resolve) => {
          if (typed.length) {
            resolve();
            return;
          }
          wakeProgram = resolve;
          waitSeen = false;
          noticeWait();
        }),
        offerPicture,
        showPicture,
        clearPicture,
        language,
        offerReport(ask) {
          askReport = ask;
        },
        offerWarmUp(ask) {
          askWarmUp = ask;
        },
        takeReport(html) {
          handedReport = html;
        },
        runEnded(status) {
          zelvaronic.running = false;
          clearPicture();
          zelvaronic.exitStatus = status;
          afterParsing(() => {
            startAgain.hidden = false;
            startAgain.focus();
          });
        },
      },
      instantiateWasm(imports, done) {
        (compiled ??= compileZelvaronic())
          .then((module) => WebAssembly.instantiate(module, imports).then((instance) => done(instance, module)))
          .catch(cannotStart);
        return {};
      },
    });
  }
  startAgain.addEventListener('click', start);

  // For tests, and for anyone scripting the page.
  const zelvaronic = {
    terminal,
    cursor,
    bells: 0,
    running: false,
    exitStatus: null,
    // The program waits for a key with nothing typed ahead, and the terminal
    // shows everything it was sent: the screen is what the student sees.
    settled: () => wakeProgram !== null && typed.length === 0 && unparsed === 0,
    // The run is over and its last frame is on the screen.
    ended: () => !zelvaronic.running && unparsed === 0,
    start,
    // The report's HTML: every screen the run waited at, its designs, notes and code.
    report,
  };
  window.zelvaronic = zelvaronic;

  // The page's words in another language, for a new run in it.
  function useLanguage(wanted) {
    language = wanted;
    texts = pageTexts[language];
    showTexts();
    layout.useTexts(texts);
    reader.useTexts(texts);
  }
  languageSwitch.addEventListener('click', () => {
    const other = language === 'en' ? 'tr' : 'en';
    const address = new URL(location.href);
    if (other === 'en') address.searchParams.set('lang', 'en'); else address.searchParams.delete('lang');
    history.replaceState(null, '', address);
    useLanguage(other);
    start();
  });

  // The files kept for offline use, where the page comes from a web server;
  // fetched once the first screen is up, so as not to hold it back.
  function keepForOffline() {
    if (!('serviceWorker' in navigator) || !location.protocol.startsWith('http')) return;
    setTimeout(() => navigator.serviceWorker.register('sw.js').catch(() => {
      // Not kept offline: the page works as before.
    }));
  }

  layout.useTexts(texts);
  reader.useTexts(texts);
  layout.refresh();
  start();
})();
