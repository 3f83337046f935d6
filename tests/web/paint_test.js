// What the page leaves unpainted (a control a later opaque one hides, a text's clip where its
// ink lies well inside its box) changes no pixel: the same play, painted so and painted plainly
// (?paint_all: every control, every text inside its clip), shows the same canvases on every
// main screen, at a whole zoom and at a fractional one on a dense screen, where the edges of
// controls fall inside device pixels.
'use strict';

const assert = require('node:assert/strict');
const { after, before, describe, it } = require('node:test');
const { site_for_tests, GamePage, sleep } = require('./harness');

const site = process.env.VERUSORA_SITE;
const seed = Number(process.env.VERUSORA_WEB_SEED || 1);
const t = site_for_tests(before, after, site);

// Each shown window's pixels, as a digest (the PNG encoder may pack the same pixels apart).
async function canvases(g) {
  await g.idle();
  await sleep(200);
  await g.idle();
  return g.page.evaluate(() => Promise.all([...document.querySelectorAll('canvas.window')]
    .map(async (c) => {
      if (c.hidden) return '';
      const pixels = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
      const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', pixels));
      return c.width + 'x' + c.height + ' ' + [...digest].map((b) => b.toString(16)).join('');
    })));
}

// A new game through the main screens to a battle's techniques: each screen's canvases.
async function play(viewport, query) {
  const context = await t.browser.createIncognitoBrowserContext();
  const g = await GamePage.open(context, t.base, 'seed=' + seed + query,
    (page) => page.setViewport(viewport));
  const shots = {};
  shots.title = await canvases(g);
  await g.click('Button1');
  await g.answer(true);
  shots.name_entry = await canvases(g);
  await g.page.focus('#edit_' + (await g.page.evaluate(() => Page.field_id('name_e'))));
  await g.page.keyboard.sendCharacter('画素');
  await g.idle();
  await g.click('Button63');
  await g.answer(true);
  shots.map = await canvases(g);
  await g.click('Button14');
  shots.town_menu = await canvases(g);
  await g.click('Button21');
  shots.shop = await canvases(g);
  await g.key('Escape');
  await g.key('Escape');
  await g.click('Button23');
  shots.home = await canvases(g);
  await g.key('Escape');
  await g.click('map2');
  shots.dungeon = await canvases(g);
  for (let step = 0; step < 60 && !(await g.shown('battle_box')); ++step) {
    await g.click('Button27');
    while ((await g.box_or_idle()) !== null) await g.answer(false);
  }
  assert.ok(await g.shown('battle_box'), 'a battle came');
  await sleep(1000);
  shots.battle = await canvases(g);
  await g.click('w1_b');
  shots.techniques = await canvases(g);
  assert.deepEqual(g.errors, []);
  await context.close();
  return shots;
}

describe('leaving out what is hidden', () => {
  for (const [what, viewport] of [
    ['a whole zoom', { width: 1500, height: 900, deviceScaleFactor: 1 }],
    ['a fractional zoom on a dense screen', { width: 700, height: 450, deviceScaleFactor: 1.5 }],
  ]) {
    it('changes no pixel at ' + what, async () => {
      const left_out = await play(viewport, '');
      const all = await play(viewport, '&paint_all');
      for (const screen of Object.keys(all))
        assert.deepEqual(left_out[screen], all[screen], 'the ' + screen + ' differs');
    });
  }
});
