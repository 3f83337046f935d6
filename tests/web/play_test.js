// The real page in a browser: a new game played to a won battle and the inn, by the mouse and
// by the keyboard alone, and what a reload keeps.
'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { after, before, describe, it } = require('node:test');
const { site_for_tests, GamePage } = require('./harness');

const site = process.env.VERUSORA_SITE;
const seed = Number(process.env.VERUSORA_WEB_SEED || 1);
const t = site_for_tests(before, after, site);

// Fights the battle showing now with the first attack on the first enemy standing, declining
// every offer, until it is over. Returns true when it was won.
// The technique is tapped: a tap serves the move over it that choosing one needs.
async function fight(g) {
  for (let round = 0; round < 60 && (await g.shown('battle_box')); ++round) {
    await g.click('w1_b');
    await g.tap('w1');
    for (const target of ['e1', 'e2', 'e3', 'e4']) {
      if (await g.shown(target)) {
        let box = await g.box_or_idle();
        await g.click(target);
        while ((box = await g.box_or_idle()) !== null) await g.answer(false);
        break;
      }
    }
  }
  return g.shown('danjyon_box');
}

async function new_game(g, name) {
  await g.click('Button1');
  assert.match(await g.answer(true), /本当に初期化しますか/);
  await g.wait_shown('name_box');
  await g.page.focus('#edit_' + (await g.page.evaluate(() => Page.field_id('name_e'))));
  await g.page.keyboard.sendCharacter(name);
  await g.idle();
  assert.equal(await g.caption('name_e'), name);
  await g.click('Button63');
  assert.equal(await g.answer(true), '「' + name + '」：いいですか？');
  await g.wait_shown('map_box');
}

// The hero's name, level and experience: the status text's first two lines.
function hero_line(state) { return state.split('\r').slice(0, 2).join('\r'); }

// Tab moves the focus on until it is on the control; then the key presses it.
async function press(g, name, key = 'Enter') {
  for (let i = 0; i < 80; ++i) {
    if ((await g.page.evaluate(() => Page.focused())) === name) return g.key(key);
    await g.key('Tab');
  }
  throw new Error('the focus never reached ' + name);
}

// Boxes answered by the keyboard: Escape is No.
async function decline_boxes(g) {
  while ((await g.box_or_idle()) !== null) await g.key('Escape');
}

async function fight_by_keys(g) {
  for (let round = 0; round < 60 && (await g.shown('battle_box')); ++round) {
    await g.key('KeyA');
    await g.key('Digit1');
    for (let target = 1; target <= 4 && (await g.shown('e_who_box')); ++target) {
      await g.key('Digit' + target);
      await decline_boxes(g);
    }
  }
  return g.shown('danjyon_box');
}

// The two builds of the game: the suspending one this browser takes, and the one every browser
// runs (?waits=asyncify).
const builds = [['verusora-jspi', ''], ['verusora', '&waits=asyncify']];

describe('the page plays the game', () => {
  for (const [build, query] of builds) {
    it('by the mouse, in ' + build + '.wasm: a new game, a dungeon, a battle won, the inn, ' +
      'and a reload continues', async () => {
      const context = await t.browser.createIncognitoBrowserContext();
      const fetched = [];
      // A fixed seed: the same draws for the same play, so the first battles go as tried.
      const g = await GamePage.open(context, t.base, 'seed=' + seed + query, (page) => {
        page.on('request', (r) => fetched.push(new URL(r.url()).pathname));
      });
      assert.ok(fetched.includes('/' + build + '.wasm'));
      assert.ok(!fetched.includes('/' + builds.find(([b]) => b !== build)[0] + '.wasm'));
      // The title's music waits for the first gesture, and nothing else waits for it.
      assert.deepEqual(fetched.filter((f) => f.startsWith('/music/')), []);
      assert.equal(await g.page.evaluate(() => Page.audio_state()), 'none');
      const corner = await g.page.$eval('#main_window', (c) => c.getBoundingClientRect().toJSON());
      await g.page.mouse.click(corner.x + 3, corner.y + 3); // on the title's frame: a gesture, no more
      await g.page.waitForFunction(() => Page.music_playing() === 'claping.mid', { timeout: 20000 });
      assert.ok(fetched.includes('/music/claping.mp3'));
      await new_game(g, 'ウェブ勇者');
      await g.click('map2');
      await g.wait_shown('danjyon_box');
      let won = false;
      for (let step = 0; step < 40 && !won; ++step) {
        await g.click('Button27');
        while ((await g.box_or_idle()) !== null) await g.answer(false);
        if (await g.shown('battle_box')) won = await fight(g);
        if (!(await g.shown('danjyon_box'))) break;
      }
      assert.ok(won, 'a battle was won');
      // Back the way it came, a kilometre a step, up into the map.
      for (let step = 0; step < 40 && !(await g.shown('map_box')); ++step) await g.click('Button16');
      assert.ok(await g.shown('map_box'));
      await g.click('Button14');
      await g.click('Button19');
      await g.wait_shown('yado_box');
      await g.click('Button26');
      await g.click('Button20');
      const state = await g.caption('state_l');
      assert.match(state, /ウェブ勇者/);
      await g.reload();
      await g.click('Button39');
      await g.wait_shown('map_box');
      // The same hero as saved on leaving the dungeon (the inn saves nothing).
      assert.equal(hero_line(await g.caption('state_l')), hero_line(state));
      assert.deepEqual(g.errors, []);
      await context.close();
    });
  }

  it('by the keyboard alone, the same way', async () => {
    const context = await t.browser.createIncognitoBrowserContext();
    const g = await GamePage.open(context, t.base, 'seed=' + seed);
    await press(g, 'Button1');
    assert.match(await g.box_or_idle(), /本当に初期化しますか/);
    await g.key('Enter');
    await g.wait_shown('name_box');
    assert.equal(await g.page.evaluate(() => Page.focused()), 'name_e'); // the panel's field
    await g.page.keyboard.sendCharacter('キー勇者');
    await g.idle();
    await g.key('Enter'); // the field's Enter is the panel's OK
    assert.equal(await g.box_or_idle(), '「キー勇者」：いいですか？');
    await g.key('Enter');
    await g.wait_shown('map_box');
    await press(g, 'map2');
    await g.wait_shown('danjyon_box');
    let won = false;
    for (let step = 0; step < 40 && !won; ++step) {
      await g.key('KeyZ');
      await decline_boxes(g);
      if (await g.shown('battle_box')) won = await fight_by_keys(g);
      if (!(await g.shown('danjyon_box'))) break;
    }
    assert.ok(won, 'a battle was won');
    for (let step = 0; step < 40 && !(await g.shown('map_box')); ++step) await g.key('KeyX');
    await press(g, 'Button14');
    await press(g, 'Button19');
    await g.wait_shown('yado_box');
    await press(g, 'Button26');
    await g.key('Escape'); // the inn's way back, 出る
    assert.ok(!(await g.shown('yado_box')));
    const state = await g.caption('state_l');
    assert.match(state, /^キー勇者/);
    await g.reload();
    await press(g, 'Button39');
    await g.wait_shown('map_box');
    // The same hero as saved on leaving the dungeon (the inn saves nothing).
    assert.equal(hero_line(await g.caption('state_l')), hero_line(state));
    assert.deepEqual(g.errors, []);
    await context.close();
  });

  it('fits the browser window in whole steps, or as ?zoom=N says', async () => {
    const context = await t.browser.createIncognitoBrowserContext();
    const width = (g) => g.page.$eval('#main_window', (c) => c.getBoundingClientRect().width);
    // One tab at a time: the save's lock lets no second one play.
    const small = await GamePage.open(context, t.base, 'zoom=1');
    const one = await width(small);
    await small.page.close();
    const g = await GamePage.open(context, t.base);
    assert.equal(await width(g), one * 2); // 1500 x 900 holds two steps of the window
    await g.page.setViewport({ width: 600, height: 400 });
    await g.page.waitForFunction(() => document.getElementById('main_window').getBoundingClientRect().width < 600);
    assert.ok((await width(g)) > 500, 'smaller than 1x, as large as fits');
    await g.page.close();
    const forced = await GamePage.open(context, t.base, 'zoom=3');
    assert.equal(await width(forced), one * 3);
    await context.close();
    // The zoom keys step as the desktop's do: at most 4x, at least 1x, Ctrl+0 back to 1x.
    const keyed = await t.browser.createIncognitoBrowserContext();
    const k = await GamePage.open(keyed, t.base);
    const zoom_key = async (code, times) => {
      for (let i = 0; i < times; ++i) {
        await k.page.keyboard.down('Control');
        await k.page.keyboard.press(code);
        await k.page.keyboard.up('Control');
        await k.idle();
      }
      await k.page.waitForFunction(() => !document.getElementById('main_window').hidden);
      return Math.round((await width(k)) / one);
    };
    assert.equal(await zoom_key('Equal', 1), 3);
    assert.equal(await zoom_key('Equal', 3), 4);
    assert.equal(await zoom_key('Minus', 1), 3);
    assert.equal(await zoom_key('Digit0', 1), 1);
    assert.equal(await zoom_key('Minus', 1), 1);
    await keyed.close();
  });

  it('keeps the name field over its place on the canvas when the browser window changes', async () => {
    const context = await t.browser.createIncognitoBrowserContext();
    const g = await GamePage.open(context, t.base);
    await g.click('Button1');
    await g.answer(true);
    await g.wait_shown('name_box');
    const off_place = () => g.page.evaluate(() => {
      const c = Page.control('name_e');
      const canvas = document.getElementById('main_window').getBoundingClientRect();
      const input = document.getElementById('edit_' + c.id).getBoundingClientRect();
      const scale = canvas.width / 711; // the window's width in its own pixels
      return Math.max(Math.abs(input.left - (canvas.left + c.x * scale)),
        Math.abs(input.top - (canvas.top + c.y * scale)), Math.abs(input.width - c.w * scale));
    });
    assert.ok((await off_place()) < 1);
    for (const [width, height] of [[900, 600], [1400, 1000], [600, 400]]) {
      await g.page.setViewport({ width, height });
      // The page hears of the new size in a frame after it.
      await g.page.evaluate(() => new Promise((ok) => requestAnimationFrame(() => setTimeout(ok, 0))));
      await g.idle();
      const off = await off_place();
      assert.ok(off < 1, 'at ' + width + ' x ' + height + ': ' + off + ' px off');
    }
    await context.close();
  });

  it('scrolls a long list by the wheel and by a finger, and picks the row under the pointer', async () => {
    // A hero with sixty items, saved by the native driver and brought in through the import.
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'verusora-web-'));
    const script = ['start', 'answer yes', 'click Button1', 'click Button65', 'answer yes',
      'click Button63'];
    for (let i = 0; i < 60; ++i) script.push('set item_owned[' + i + '] 1');
    script.push('wait 20', 'close');
    fs.writeFileSync(path.join(dir, 'items.vs'), script.join('\n') + '\n');
    execFileSync(process.env.VERUSORA_SCRIPT, ['--game-dir', process.env.VERUSORA_GAME_DIR,
      '--data-dir', dir, path.join(dir, 'items.vs')]);
    const context = await t.browser.createIncognitoBrowserContext();
    const g = await GamePage.open(context, t.base);
    await g.import_file(path.join(dir, '10.wav'));
    await Promise.all([g.page.waitForNavigation({ waitUntil: 'load' }), g.answer(true)]);
    await g.first_frame();
    await g.click('Button39');
    await g.click('BitBtn1');
    const list = await g.control('item_list');
    assert.ok(list.rows > 20, 'a list longer than its box');
    const at = await g.page.evaluate(() => Page.where('item_list'));
    const scale = await g.page.evaluate(() => document.getElementById('main_window').getBoundingClientRect().width) / 711;
    const first_row = { x: at.x, y: at.y - (list.h / 2 - 8) * scale };
    const pick = async () => {
      await g.page.mouse.click(first_row.x, first_row.y);
      while ((await g.box_or_idle()) !== null) await g.answer(false);
      return g.caption('item_list');
    };
    const top = await pick();
    await g.page.mouse.move(at.x, at.y);
    await g.page.mouse.wheel({ deltaY: 120 });
    await g.idle();
    const scrolled = await pick();
    assert.notEqual(scrolled, top);
    // A finger dragged upwards scrolls on; the press that scrolled picks nothing.
    await g.page.mouse.move(at.x, at.y + 60);
    await g.page.mouse.down();
    await g.page.mouse.move(at.x, at.y - 60, { steps: 6 });
    await g.page.mouse.up();
    await g.idle();
    assert.equal(await g.caption('item_list'), scrolled);
    assert.notEqual(await pick(), scrolled);
    await context.close();
  });
});
