// The web build's figures, measured (no test checks a time): the bytes the page costs over the
// wire (gzipped), the time from navigation to the first drawn frame in headless Chromium on
// 127.0.0.1 (a first visit in a fresh profile, and a visit answered by the offline copy), and the
// busiest frame (level 1's win paying out its coins) in the browser against the busiest frame of
// the native benchmark, in one run. Prints a Markdown table.
//
//   node WebBench.mjs SITE_DIR ASSET_DIR LAUNCHER BENCH_PROGRAM WORK_DIR
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import {
  Seed, launch, levelOnePlan, nativeRun, newProfile, openPage, parseTree, playRoad, roadScript, serve, sleep,
  solveLevelOne, storeText, storeValue, waitFor,
} from '../../tests/web/PhonePage.mjs';

const [siteDir, assetDir, launcher, benchProgram, workDir] = process.argv.slice(2);
const Loads = 5;
const WireTarget = 4 * 1024 * 1024;
const FirstFrameTarget = 1500;

const gzipped = (file) => zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length;
const megabytes = (bytes) => (bytes / (1024 * 1024)).toFixed(2) + ' MB';
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function wireBytes() {
  const game = ['glimmerbox.wasm', 'glimmerbox.js', 'glimmerbox.data'].map((name) => [name, gzipped(path.join(siteDir, name))]);
  const page = fs.readdirSync(siteDir).filter((name) => !name.startsWith('glimmerbox.'))
    .reduce((sum, name) => sum + gzipped(path.join(siteDir, name)), 0);
  const fonts = fs.readdirSync(assetDir).filter((name) => /\.(ttf|otf)$/.test(name))
    .reduce((sum, name) => sum + gzipped(path.join(assetDir, name)), 0);
  return { game, page, fonts, total: game.reduce((sum, [, bytes]) => sum + bytes, page) };
}

// Each first visit in a browser context of its own (no cache, no offline copy), then a reload
// answered by the offline copy.
async function firstFrames(browser, url) {
  const cold = [];
  const kept = [];
  for (let load = 0; load < Loads; load += 1) {
    const context = await browser.createBrowserContext();
    const { page, state } = await openPage(context, url, []);
    await waitFor(() => state.firstFrame !== null, 30);
    cold.push(state.firstFrame);
    await sleep(1500); // the service worker keeps its copy
    state.firstFrame = null;
    await page.reload();
    await waitFor(() => state.firstFrame !== null, 30);
    kept.push(state.firstFrame);
    await context.close();
  }
  return { cold, kept };
}

// Level 1 played to its win by touches; the costs of the frames of the payout that follows.
async function busiestWebFrame(browser, url) {
  const reference = nativeRun(launcher, workDir, 'plan', roadScript() + 'tree DIR/tree.txt\nquit\n');
  const plan = levelOnePlan(parseTree(fs.readFileSync(path.join(reference, 'tree.txt'), 'utf8')));
  const context = await browser.createBrowserContext();
  const { page, state } = await openPage(context, `${url}?seed=${Seed}`, []);
  await waitFor(() => state.firstFrame !== null, 30);
  await playRoad(page);
  await solveLevelOne(page, plan);
  await sleep(3500);
  const costs = await page.evaluate(() => Module.frameCosts());
  const coins = Number(storeValue(await storeText(page), 'TotalCoins').split(' ')[1]) - 100;
  await context.close();
  // The last 3.5 s: the overlay comes up, its coins fly and the burst plays.
  const payout = costs.slice(-210);
  return { busiest: Math.max(...payout), median: median(payout), frames: payout.length, coins };
}

function busiestNativeFrame() {
  const run = spawnSync(benchProgram, ['--benchmark_filter=^frame/', '--frames-only'],
    { env: { ...process.env, SDL_AUDIODRIVER: 'dummy' }, encoding: 'utf8' });
  const line = run.stdout.split('\n').find((text) => text.includes('manual_time_median'));
  const found = line && /manual_time_median\D*?([\d.]+) us/.exec(line.replace(/\u001b\[[0-9;]*m/g, ''));
  if (!found) {
    throw new Error('the native benchmark gave no busiest frame: ' + run.stdout + run.stderr);
  }
  return Number(found[1]) / 1000;
}

async function main() {
  fs.mkdirSync(workDir, { recursive: true });
  const wire = wireBytes();
  const profile = newProfile();
  const { server, url } = await serve(siteDir);
  const browser = await launch(profile);
  let frames;
  let busy;
  try {
    frames = await firstFrames(browser, url);
    busy = await busiestWebFrame(browser, url);
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  const native = busiestNativeFrame();
  const met = (ok) => (ok ? 'met' : 'missed');

  console.log('| Figure | Measured | Target | Result |');
  console.log('|---|---|---|---|');
  console.log(`| Bytes over the wire, gzipped | ${megabytes(wire.total)}: ${wire.game.map(([name, bytes]) => `${name.split('.')[1]} ${megabytes(bytes)}`).join(', ')}, page ${megabytes(wire.page)}; the fonts are ${megabytes(wire.fonts)} of the data | < 4 MB | ${met(wire.total < WireTarget)} |`);
  console.log(`| Navigation to first frame, first visit | ${median(frames.cold)} ms (median of ${Loads}; ${Math.min(...frames.cold)} to ${Math.max(...frames.cold)}) | < 1500 ms | ${met(median(frames.cold) < FirstFrameTarget)} |`);
  console.log(`| Navigation to first frame, from the offline copy | ${median(frames.kept)} ms (median of ${Loads}; ${Math.min(...frames.kept)} to ${Math.max(...frames.kept)}) | < 1500 ms | ${met(median(frames.kept) < FirstFrameTarget)} |`);
  console.log(`| Busiest frame: browser vs native | ${busy.busiest.toFixed(2)} ms (${busy.coins} coins and the burst; median frame of the payout ${busy.median.toFixed(2)} ms over ${busy.frames} frames) vs ${native.toFixed(2)} ms (60 coins, burst, headless 640 × 1136) = ${(busy.busiest / native).toFixed(2)} × | (a ratio) | measured |`);
}

await main();
