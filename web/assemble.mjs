// Puts the page together from the program's build and the page's own files:
// a folder for any web server, and one self-contained zelvaronic.html with
// everything inlined, which opens from disk.
//   node assemble.mjs PROGRAM_DIR OUT_DIR
// PROGRAM_DIR holds zelvaronic.js and zelvaronic.wasm. A few lines of our own
// rather than a bundler: the page is seven files and nothing in them needs
// rewriting.
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const [programDir, outDir] = process.argv.slice(2);
if (!programDir || !outDir) {
  console.error('usage: node assemble.mjs PROGRAM_DIR OUT_DIR');
  process.exit(2);
}
const here = dirname(fileURLToPath(import.meta.url));
const xterm = join(here, 'node_modules', '@xterm', 'xterm');
const sources = {
  'index.html': join(here, 'page', 'index.html'),
  'page.css': join(here, 'page', 'page.css'),
  'page.js': join(here, 'page', 'page.js'),
  'xterm.css': join(xterm, 'css', 'xterm.css'),
  'xterm.js': join(xterm, 'lib', 'xterm.js'),
  'zelvaronic.js': join(programDir, 'zelvaronic.js'),
  'zelvaronic.wasm': join(programDir, 'zelvaronic.wasm'),
};

const site = join(outDir, 'site');
mkdirSync(site, { recursive: true });
for (const [name, source] of Object.entries(sources)) copyFileSync(source, join(site, name));

// The single file: styles and scripts in place of their links, the program's
// WebAssembly as base64 text that the page compiles itself. "</script" inside
// a script would end it early, so it is written with an escaped slash.
const text = (name) => readFileSync(sources[name], 'utf8');
const inlineScript = (name) => `<script>${text(name).replace(/<\/script/gi, '<\\/script')}</script>`;
let html = text('index.html');
html = html.replace(/<link rel="stylesheet" href="([^"]+)">/g, (_, name) => `<style>${text(name)}</style>`);
html = html.replace(/<script src="([^"]+)"><\/script>/g, (_, name) => inlineScript(name));
const wasm = readFileSync(sources['zelvaronic.wasm']).toString('base64');
html = html.replace('<script>', `<script type="application/wasm-base64" id="zelvaronic-wasm">${wasm}</script>\n<script>`);
writeFileSync(join(outDir, 'zelvaronic.html'), html);
console.log(`${site}/ and ${join(outDir, 'zelvaronic.html')}`);
