// The title bar and the sidebar draw the abacus from one copy of /logo.svg kept in the
// document as a symbol (as a picture it would load a document of its own while the first
// frame is made): the copy stays the file's drawing, and both show it and take presses as
// a whole.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import path from 'node:path';

import { pageRoot, useApp } from './harness.mjs';

const app = useApp();

// The drawing alone: no title, comments or layout whitespace.
const drawing = (markup) => markup
  .replace(/<!--[\s\S]*?-->/g, '')
  .replace(/<title>[\s\S]*?<\/title>/g, '')
  .replace(/\s+/g, ' ')
  .replace(/> </g, '><')
  .trim();

// The file's drawing as the document names it: its bead's id is the logo's own there.
const inDocument = (svg) => svg.replaceAll('#bead"', '#tallyfold-logo-bead"').replace('id="bead"', 'id="tallyfold-logo-bead"');

test('the logo drawn in the document is the drawing of /logo.svg, in its box, used by the title bar and the sidebar', async () => {
  const html = await readFile(path.join(pageRoot, 'index.html'), 'utf8');
  const svg = await readFile(path.join(pageRoot, 'logo.svg'), 'utf8');
  const [, fileBox, file] = svg.match(/<svg\b[^>]*\bviewBox="([^"]+)"[^>]*>([\s\S]*)<\/svg>/);
  const symbols = [...html.matchAll(/<symbol id="tallyfold-logo" viewBox="([^"]+)">([\s\S]*?)<\/symbol>/g)];
  assert.deepEqual(symbols.map(([, box]) => box), [fileBox]);
  assert.equal(drawing(symbols[0][2]), drawing(inDocument(file)));
  const uses = [...html.matchAll(/<svg class="(\S+-logo)"[^>]*\bviewBox="([^"]+)"[^>]*>([\s\S]*?)<\/svg>/g)];
  assert.deepEqual(uses.map(([, name, box, inner]) => [name, box, inner]),
    [['titlebar-logo', fileBox, '<use href="#tallyfold-logo"/>'], ['sidebar-logo', fileBox, '<use href="#tallyfold-logo"/>']]);
});

test('the title bar and the sidebar show the logo at their sizes; a press on the title bar\'s drawing lands on the logo', async (t) => {
  const page = await app.open(t);
  const shown = await page.$$eval('.titlebar-logo, .sidebar-logo', (logos) => logos.map((logo) => {
    const box = logo.getBoundingClientRect();
    const drawn = logo.firstElementChild.getBoundingClientRect();
    return {
      size: [box.width, box.height],
      // The drawing's share of the box, in 32nds: the crossbar spans 2–30 across, the
      // frame 4–28 down (strokes aside).
      drawn: [Math.round((drawn.width * 32) / box.width), Math.round((drawn.height * 32) / box.height)],
    };
  }));
  assert.deepEqual(shown, [{ size: [18, 18], drawn: [28, 24] }, { size: [32, 32], drawn: [28, 24] }]);
  // The crossbar's middle, where the drawing is.
  const pressed = await page.$eval('.titlebar-logo', (logo) => {
    const box = logo.getBoundingClientRect();
    return document.elementFromPoint(box.left + box.width / 2, box.top + (box.height * 12) / 32).className.baseVal;
  });
  assert.equal(pressed, 'titlebar-logo');
  assert.deepEqual(page.errors, []);
});
