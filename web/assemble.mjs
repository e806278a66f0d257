// Puts the page together from the program's build and the page's own files:
// a folder for any web server, and one self-contained zelvaronic.html with
// everything inlined, which opens from disk.
//   node assemble.mjs PROGRAM_DIR OUT_DIR
// PROGRAM_DIR holds zelvaronic.js and zelvaronic.wasm. A few lines of our own
// rather than a bundler: the page is a dozen files and nothing in them needs
// rewriting but the build id.
import { createHash } from 'node:crypto';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { iconPng } from './icon.mjs';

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
  'texts.js': join(here, 'page', 'texts.js'),
  'layout.js': join(here, 'page', 'layout.js'),
  'reader.js': join(here, 'page', 'reader.js'),
  'page.js': join(here, 'page', 'page.js'),
  'sw.js': join(here, 'page', 'sw.js'),
  'manifest.webmanifest': join(here, 'page', 'manifest.webmanifest'),
  'xterm.css': join(xterm, 'css', 'xterm.css'),
  'xterm.js': join(xterm, 'lib', 'xterm.js'),
  'zelvaronic.js': join(programDir, 'zelvaronic.js'),
  'zelvaronic.wasm': join(programDir, 'zelvaronic.wasm'),
};

// The build id: the page's files taken together. It names the offline
// cache, so that a rebuilt page replaces the one kept before.
const files = Object.fromEntries(Object.entries(sources).map(([name, source]) => [name, readFileSync(source)]));
const digest = createHash('sha256');
for (const [name, bytes] of Object.entries(files)) digest.update(name).update(bytes);
const buildId = digest.digest('hex').slice(0, 12);
for (const name of ['index.html', 'sw.js']) {
  files[name] = Buffer.from(files[name].toString('utf8').replaceAll('@BUILD_ID@', buildId));
}
files['icon-192.png'] = iconPng(192);
files['icon-512.png'] = iconPng(512);

const site = join(outDir, 'site');
mkdirSync(site, { recursive: true });
for (const [name, bytes] of Object.entries(files)) writeFileSync(join(site, name), bytes);

// The single file: styles and scripts in place of their links, the program's
// WebAssembly as base64 text that the page compiles itself. "</script" inside
// a script would end it early, so it is written with an escaped slash. It is
// not installed and fetches nothing, so it goes without the manifest and the
// early fetch of the WebAssembly.
const text = (name) => files[name].toString('utf8');
const inlineScript = (name) => `<script>${text(name).replace(/<\/script/gi, '<\\/script')}</script>`;
let html = text('index.html');
html = html.replace(/<link rel="(manifest|preload)"[^>]*>\n/g, '');
html = html.replace(/<link rel="stylesheet" href="([^"]+)">/g, (_, name) => `<style>${text(name)}</style>`);
html = html.replace(/<script src="([^"]+)"><\/script>/g, (_, name) => inlineScript(name));
const wasm = files['zelvaronic.wasm'].toString('base64');
html = html.replace('<script>', `<script type="application/wasm-base64" id="zelvaronic-wasm">${wasm}</script>\n<script>`);
writeFileSync(join(outDir, 'zelvaronic.html'), html);
console.log(`${site}/ and ${join(outDir, 'zelvaronic.html')}`);
