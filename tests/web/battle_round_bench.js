// A battle round's CPU time on the page's main thread in headless chromium: a new game in
// ?test&seed=N mode, into the first dungeon, each round the first attack on the first enemy
// standing (every offer declined), with Shift held so that the game's waits are short:
//
//   VERUSORA_SITE=build-web/site node tests/web/battle_round_bench.js [RUNS] [ROUNDS]
//
// VERUSORA_WEB_WAITS=asyncify measures the Asyncify build (the page's ?waits=asyncify). In the
// suspending build the profiler sees little of the JavaScript the wasm calls, so its split
// puts the page's drawing under the wasm and outside script; the task time is alike in both.
//
// The main thread's task and script time (Performance.getMetrics) is read around each round.
// A round also spans the game's own waits and this script's polling for the game to be idle,
// which cost the main thread what an idle page costs it; that idle cost per wall second,
// measured on the battle screen with the same polling, times the round's wall time, is taken
// off each round. Compare with the native driver's `build/bench/perf_table --only driver`.
'use strict';

const { serve, launch, GamePage, sleep } = require('./harness');

const site = process.env.VERUSORA_SITE;
const runs = Number(process.argv[2] || 5);
const rounds_per_run = Number(process.argv[3] || 30);
const seed = Number(process.env.VERUSORA_WEB_SEED || 1);
const waits = process.env.VERUSORA_WEB_WAITS ? '&waits=' + process.env.VERUSORA_WEB_WAITS : '';

async function metrics(cdp) {
  const { metrics: m } = await cdp.send('Performance.getMetrics');
  const get = (name) => m.find((x) => x.name === name).value;
  return { task: get('TaskDuration'), script: get('ScriptDuration'), wall: get('Timestamp') };
}

const delta = (a, b) => ({ task: b.task - a.task, script: b.script - a.script, wall: b.wall - a.wall });

// The profile's samples by what ran: the game, this script's polling (puppeteer's injected
// functions anywhere on the stack), the browser's own work outside script, garbage collection,
// and idle; the game's further split into the test view's reports of where each control is
// (?test only), the page's drawing and input (page.js on the stack), and the rest: the wasm
// and its loader's glue. Milliseconds of each.
function split(profile) {
  const by_id = new Map(profile.nodes.map((n) => [n.id, n]));
  const parent = new Map();
  for (const n of profile.nodes) for (const c of n.children || []) parent.set(c, n.id);
  const kind = new Map();
  const kind_of = (id) => {
    if (kind.has(id)) return kind.get(id);
    const name = by_id.get(id).callFrame.functionName;
    let k = { '(idle)': 'idle', '(program)': 'program', '(garbage collector)': 'gc' }[name] || 'wasm';
    for (let at = id; at !== undefined && !['idle', 'program', 'gc', 'harness'].includes(k); at = parent.get(at)) {
      const f = by_id.get(at).callFrame;
      if (/pptr:|__puppeteer/.test(f.url)) k = 'harness';
      else if (f.functionName === '_page_layout' || f.functionName === '_page_layout_focus') k = 'test_view';
      else if (k === 'wasm' && /\/page\.js$/.test(f.url)) k = 'page';
    }
    kind.set(id, k);
    return k;
  };
  const out = { wasm: 0, page: 0, test_view: 0, harness: 0, program: 0, gc: 0, idle: 0 };
  profile.samples.forEach((id, i) => { out[kind_of(id)] += (profile.timeDeltas[i + 1] || 0) / 1e3; });
  return out;
}

async function new_game(g) {
  await g.click('Button1');
  await g.answer(true);
  await g.wait_shown('name_box');
  await g.page.focus('#edit_' + (await g.page.evaluate(() => Page.field_id('name_e'))));
  await g.page.keyboard.sendCharacter('計測');
  await g.idle();
  await g.click('Button63');
  await g.answer(true);
  await g.wait_shown('map_box');
  await g.click('map2');
  await g.wait_shown('danjyon_box');
}

// Steps on until a battle starts, back into the dungeon from the map after one; false when
// neither the dungeon nor the map shows (the hero fell).
async function to_battle(g) {
  for (let step = 0; step < 60; ++step) {
    if (await g.shown('battle_box')) return true;
    if (await g.shown('map_box')) await g.click('map2');
    if (!(await g.shown('danjyon_box'))) return false;
    await g.click('Button27');
    while ((await g.box_or_idle()) !== null) await g.answer(false);
  }
  return g.shown('battle_box');
}

async function round(g) {
  await g.click('w1_b');
  await g.tap('w1');
  for (const target of ['e1', 'e2', 'e3', 'e4']) {
    if (await g.shown(target)) {
      await g.click(target);
      while ((await g.box_or_idle()) !== null) await g.answer(false);
      return;
    }
  }
}

// One run: the CPU profile and the main thread's task time of each round, summed.
async function run(browser, base, n) {
  const context = await browser.createIncognitoBrowserContext();
  const g = await GamePage.open(context, base, 'seed=' + (seed + n) + waits);
  const cdp = await g.page.target().createCDPSession();
  await cdp.send('Performance.enable');
  await cdp.send('Profiler.enable');
  await cdp.send('Profiler.setSamplingInterval', { interval: 100 });
  await new_game(g);
  await g.page.keyboard.down('Shift');
  const out = { wasm: 0, page: 0, test_view: 0, harness: 0, program: 0, gc: 0, idle: 0, task: 0, wall: 0, rounds: 0 };
  while (out.rounds < rounds_per_run && (await to_battle(g))) {
    while (out.rounds < rounds_per_run && (await g.shown('battle_box'))) {
      const a = await metrics(cdp);
      await cdp.send('Profiler.start');
      await round(g);
      const { profile } = await cdp.send('Profiler.stop');
      const d = delta(a, await metrics(cdp));
      for (const [k, v] of Object.entries(split(profile))) out[k] += v;
      out.task += d.task * 1e3;
      out.wall += d.wall * 1e3;
      ++out.rounds;
    }
  }
  const fast = await g.page.$eval('#fast_mark', (m) => m.textContent);
  await g.page.keyboard.up('Shift');
  if (!fast) throw new Error('fast-forward was not on while the rounds were played');
  if (g.errors.length) throw new Error('the page failed: ' + g.errors.join('; '));
  await context.close();
  if (!out.rounds) throw new Error('no battle round was played (seed ' + (seed + n) + ')');
  return out;
}

function median(xs) { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; }
const per = (r, k) => (r[k] / r.rounds).toFixed(2);

(async () => {
  const server = await serve(site);
  const base = 'http://127.0.0.1:' + server.address().port;
  const browser = await launch();
  try {
    const results = [];
    for (let i = 0; i < runs; ++i) {
      const r = await run(browser, base, i);
      results.push(r);
      console.log(`run ${i + 1}: ${r.rounds} rounds; per round, CPU ms: wasm ${per(r, 'wasm')}, ` +
        `page drawing ${per(r, 'page')}, test view ${per(r, 'test_view')}, gc ${per(r, 'gc')}, ` +
        `browser outside script ${per(r, 'program')}, polling ${per(r, 'harness')}; ` +
        `main-thread tasks ${per(r, 'task')}; wall ms ${per(r, 'wall')}`);
    }
    const mid = (f) => median(results.map((r) => f(r) / r.rounds)).toFixed(2);
    console.log(`battle round in the page, CPU ms (median of ${runs}): the game ` +
      `${mid((r) => r.wasm + r.page + r.gc)} (wasm ${mid((r) => r.wasm)}, page drawing ` +
      `${mid((r) => r.page)}, gc ${mid((r) => r.gc)}); the test view's reports ` +
      `${mid((r) => r.test_view)}; every main-thread task, polling included, ${mid((r) => r.task)}`);
  } finally {
    await browser.close();
    server.close();
  }
})().catch((e) => { console.error(e); process.exit(1); });
