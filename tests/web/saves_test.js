// The save travels: kept in the browser's storage across reloads, exported and imported as the
// very same 10.wav, a damaged one refused; a recording from the page replays natively.
'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { after, before, describe, it } = require('node:test');
const { site_for_tests, GamePage, downloaded, sleep } = require('./harness');

const site = process.env.VERUSORA_SITE;
const driver = process.env.VERUSORA_SCRIPT;
const game_dir = process.env.VERUSORA_GAME_DIR;
const t = site_for_tests(before, after, site);

before(() => {
  assert.ok(site && driver && game_dir, 'VERUSORA_SITE, VERUSORA_SCRIPT and VERUSORA_GAME_DIR');
});

function scratch() { return fs.mkdtempSync(path.join(os.tmpdir(), 'verusora-web-')); }

// A new hero, saved on entering the first dungeon.
async function saved_hero(g, name) {
  await g.click('Button1');
  await g.answer(true);
  await g.page.focus('#edit_' + (await g.page.evaluate(() => Page.field_id('name_e'))));
  await g.page.keyboard.sendCharacter(name);
  await g.idle();
  await g.click('Button63');
  await g.answer(true);
  await g.click('map2');
  await g.wait_shown('danjyon_box');
}

async function export_save(g, folder) {
  await g.downloads_into(folder);
  await g.menu('export_save');
  return fs.readFileSync(await downloaded(folder, '10.wav'));
}

// The native driver continues the save in its own data folder and tells what it found.
function native_continue(save, name) {
  const data = scratch();
  fs.writeFileSync(path.join(data, '10.wav'), save);
  const script = path.join(data, 'continue.vs');
  fs.writeFileSync(script, 'start\nclick Button39\nexpect visible map_box\nexpect hero_name "' +
    name + '"\n');
  return execFileSync(driver, ['--game-dir', game_dir, '--data-dir', data, script],
    { encoding: 'utf8' });
}

describe('saves in the browser', () => {
  it('survive a reload, leave as the same bytes, and continue in the native driver', async () => {
    const context = await t.browser.createIncognitoBrowserContext();
    const g = await GamePage.open(context, t.base);
    await saved_hero(g, '保存の人');
    const folder = scratch();
    const first = await export_save(g, folder);
    assert.equal(first.toString('latin1').split('\r\n').length, 3320); // 3319 lines, CR LF
    await g.reload();
    await g.click('Button39');
    await g.wait_shown('map_box');
    assert.match(await g.caption('state_l'), /^保存の人/);
    fs.rmSync(path.join(folder, '10.wav'));
    assert.deepEqual(await export_save(g, folder), first);
    native_continue(first, '保存の人');
    // Quitting from the page menu saves as closing the window does, and says goodbye.
    await g.menu('quit_game');
    assert.equal(await g.box_or_idle(), 'ＡＵＴＯセーブ完了\n\nまたね★');
    await g.answer(true);
    await g.page.waitForSelector('#ended:not([hidden])');
    assert.deepEqual(g.errors, []);
    await context.close();
  });

  it('import a good save, refuse a damaged one and keep the good one', async () => {
    const source = await t.browser.createIncognitoBrowserContext();
    const a = await GamePage.open(source, t.base);
    await saved_hero(a, '旅の人');
    const folder = scratch();
    const good = await export_save(a, folder);
    await source.close();

    const context = await t.browser.createIncognitoBrowserContext();
    const g = await GamePage.open(context, t.base);
    const good_file = path.join(folder, 'good.wav');
    fs.writeFileSync(good_file, good);
    assert.match(await g.import_file(good_file), /セーブを読み込みました/);
    // The page starts again from the title.
    await Promise.all([g.page.waitForNavigation({ waitUntil: 'load' }), g.answer(true)]);
    await g.first_frame();
    await g.click('Button39');
    assert.match(await g.caption('state_l'), /^旅の人/);

    // Line 3 (the hero's HP) no number: the loader's own refusal, and nothing written.
    const lines = good.toString('latin1').split('\r\n');
    lines[2] = 'x9';
    const bad_file = path.join(folder, 'bad.wav');
    fs.writeFileSync(bad_file, Buffer.from(lines.join('\r\n'), 'latin1'));
    const refusal = await g.import_file(bad_file);
    assert.match(refusal, /セーブファイルが壊れています/);
    await g.answer(true);
    fs.rmSync(path.join(folder, '10.wav'));
    await g.downloads_into(folder);
    assert.deepEqual(await export_save(g, folder), good);
    await context.close();
  });

  it('hand out a recording of the run that replays natively to the same state', async () => {
    const context = await t.browser.createIncognitoBrowserContext();
    const g = await GamePage.open(context, t.base);
    await saved_hero(g, '記録の人');
    await g.click('Button27');
    while ((await g.box_or_idle()) !== null) await g.answer(false);
    await sleep(300); // the timers tick on between inputs, and the recording keeps them
    const folder = scratch();
    await g.downloads_into(folder);
    await g.menu('download_recording');
    await sleep(500);
    const script = fs.readdirSync(folder).find((f) => f.endsWith('.vs'));
    assert.ok(script, 'a script was downloaded');
    const stem = script.slice(0, -3);
    for (const ending of ['.vs', '.10.wav', '.dump']) await downloaded(folder, stem + ending);
    const out = execFileSync(driver, ['--game-dir', game_dir, '--replay', path.join(folder, script)],
      { encoding: 'utf8' });
    assert.match(out, /replay: the state matches the recording/);
    await context.close();
  });

  it('one game per save: a second tab says so and plays nothing', async () => {
    const context = await t.browser.createIncognitoBrowserContext();
    const first = await GamePage.open(context, t.base);
    const second = await context.newPage();
    await second.goto(t.base + '/?test', { waitUntil: 'load' });
    await second.waitForSelector('#taken:not([hidden])', { timeout: 20000 });
    await sleep(500);
    assert.equal(await second.evaluate(() => window.first_frame_ms || 0), 0);
    assert.ok(await first.shown('start_box'));
    await context.close();
  });

  it('storage refused: the page says so, the game plays and the save can be exported', async () => {
    const context = await t.browser.createIncognitoBrowserContext();
    const g = await GamePage.open(context, t.base, '', (page) =>
      page.evaluateOnNewDocument(() => Object.defineProperty(window, 'indexedDB', { value: undefined })));
    assert.match(await g.page.$eval('#note', (n) => (n.hidden ? '' : n.textContent)), /セーブを書き出す/);
    await saved_hero(g, '消える人');
    const folder = scratch();
    native_continue(await export_save(g, folder), '消える人');
    await context.close();
  });
  it('a game folder or a game that cannot be fetched: the page says so and nothing starts', async () => {
    const context = await t.browser.createIncognitoBrowserContext();
    for (const missing of ['/game.pack', '/verusora-jspi.wasm']) {
      const page = await context.newPage();
      await page.setRequestInterception(true);
      page.on('request', (r) => (new URL(r.url()).pathname === missing
        ? r.respond({ status: 404, body: '' }) : r.continue()));
      await page.goto(t.base + '/?test', { waitUntil: 'load' });
      await page.waitForFunction(() => /読み込めませんでした/.test(document.getElementById('loading').textContent),
        { timeout: 20000 });
      assert.equal(await page.evaluate(() => window.first_frame_ms || 0), 0, missing);
      await page.close();
    }
    await context.close();
  });
});
