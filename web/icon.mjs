// The page's icon, drawn at the size asked for and written as a PNG: a shell
// with its tubes in the PC palette, on the title bar's blue. Drawn here
// rather than kept as binary files, so that every size comes from one drawing.
import { deflateSync } from 'node:zlib';

const colours = {
  blue: [0x00, 0x00, 0xaa], grey: [0xaa, 0xaa, 0xaa], white: [0xff, 0xff, 0xff],
  red: [0xff, 0x55, 0x55], cyan: [0x55, 0xff, 0xff],
};

// The colour at (x, y), both from 0 to 1.
function colourAt(x, y) {
  const inShell = x > 0.12 && x < 0.88 && y > 0.3 && y < 0.7;
  const onShellEdge = inShell && (x < 0.16 || x > 0.84 || y < 0.34 || y > 0.66);
  if (onShellEdge) return colours.white;
  if (inShell) {
    const tube = [0.42, 0.5, 0.58].some((centre) => Math.abs(y - centre) < 0.02);
    if (tube) return colours.grey;
  }
  // The hot water comes in at the top left, the cold at the bottom right.
  if (x > 0.22 && x < 0.3 && y > 0.14 && y <= 0.3) return colours.red;
  if (x > 0.7 && x < 0.78 && y >= 0.7 && y < 0.86) return colours.cyan;
  return colours.blue;
}

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k += 1) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xffffffff;
  for (const byte of bytes) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([length, body, crc]);
}

export function iconPng(size) {
  const rows = Buffer.alloc(size * (1 + 3 * size));
  for (let y = 0; y < size; y += 1) {
    const start = y * (1 + 3 * size);  // filter byte 0, then RGB
    for (let x = 0; x < size; x += 1) {
      rows.set(colourAt((x + 0.5) / size, (y + 0.5) / size), start + 1 + 3 * x);
    }
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header.set([8, 2, 0, 0, 0], 8);  // 8 bits, RGB
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header), chunk('IDAT', deflateSync(rows, { level: 9 })), chunk('IEND', Buffer.alloc(0)),
  ]);
}
