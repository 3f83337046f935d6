// Pictures of the main screens in the browser, for comparing with the desktop's:
//
//   VERUSORA_SITE=build-web/site node tests/web/shots.js OUT_DIR STRONG_SAVE
//
// STRONG_SAVE is a save whose hero walks the last dungeon (any valid 10.wav), brought in through
// the page's import to reach the ending and the story window.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { serve, launch, GamePage, sleep } = require('./harness');

async function shot(g, out, name) {
  await g.idle();
  await sleep(300);
  await g.page.screenshot({ path: path.join(out, name + '.png') });
  console.log('shot', name);
}

async function fight(g) {
  for (let round = 0; round < 80 && (await g.shown('battle_box')); ++round) {
    await g.key('KeyA');
    await g.key('Digit1');
    for (let t = 1; t <= 4 && (await g.shown('e_who_box')); ++t) {
      await g.key('Digit' + t);
      while ((await g.box_or_idle()) !== null) await g.key('Escape');
    }
  }
}

async function walk(g, until, steps) {
  for (let i = 0; i < steps && !(await until()); ++i) {
    if (await g.shown('battle_box')) { await fight(g); continue; }
    if (!(await g.shown('Button27'))) { await sleep(200); await g.box_or_idle(); continue; }
    await g.click('Button27');
    while ((await g.box_or_idle()) !== null) await g.key('Escape');
  }
}

(async () => {
  const [out, strong] = process.argv.slice(2);
  fs.mkdirSync(out, { recursive: true });
  const server = await serve(process.env.VERUSORA_SITE);
  const base = 'http://127.0.0.1:' + server.address().port;
  const browser = await launch();
  try {
    const context = await browser.createIncognitoBrowserContext();
    const g = await GamePage.open(context, base);
    await shot(g, out, 'title');
    await g.click('Button1');
    await g.answer(true);
    await shot(g, out, 'name_entry');
    await g.page.keyboard.sendCharacter('ウェブ勇者');
    await g.idle();
    await g.click('Button63');
    await g.answer(true);
    await shot(g, out, 'map');
    await g.click('Button14');
    await shot(g, out, 'town_menu');
    await g.click('Button21');
    await shot(g, out, 'shop');
    await g.key('Escape');
    await g.key('Escape');
    await g.click('Button23');
    await shot(g, out, 'home');
    await g.key('Escape');
    await g.click('map2');
    await shot(g, out, 'dungeon');
    await walk(g, () => g.shown('battle_box'), 60);
    await sleep(1500);
    await shot(g, out, 'battle');
    await fight(g);

    // The ending, with a hero strong enough for the last dungeon.
    await g.import_file(strong);
    if ((await g.page.evaluate(() => Page.box_text())) !== null && /失われ|なくなり/.test(await g.page.evaluate(() => Page.box_text())))
      await g.answer(true);
    await Promise.all([g.page.waitForNavigation({ waitUntil: 'load' }), g.answer(true)]);
    await g.first_frame();
    await g.click('Button39');
    await g.key('KeyF'); // fast-forward for the long walk
    await g.click('map7');
    await walk(g, () => g.shown('end_box'), 800);
    await g.wait_shown('end_box', 300000);
    await sleep(3000);
    await shot(g, out, 'ending');
    await g.click('Button44');
    await sleep(6000);
    await shot(g, out, 'story_window');
  } finally {
    await browser.close();
    server.close();
  }
})().catch((e) => { console.error(e); process.exit(1); });
