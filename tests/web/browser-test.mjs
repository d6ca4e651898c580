// The web build in a real browser: headless Chromium, emulating a phone (touch events, 390 x 844
// CSS pixels, device pixel ratio 3), plays the page with touches only, as a person would:
// splash, main screen, level list, level 1 laid and turned to a win, the coins credited; a reload
// and a browser restart keep the progress; the play screen looks as the native headless one does
// at the same seed and countdown; sound starts at the end of the first tap, not before; the
// phone's back gesture is the back key; the page opens offline once visited; no page or console
// error. Ends with one line: "N passed, N failed".
//
//   node browser-test.mjs SITE_DIR NATIVE_LAUNCHER WORK_DIR
//
// SITE_DIR: the built page (build-web/site); NATIVE_LAUNCHER: build/bin/glimmerbox, run
// headless for the reference pictures and the positions of the pieces; WORK_DIR: scratch space.
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';

const [siteDir, launcher, workDir] = process.argv.slice(2);
const require = createRequire(path.join(process.cwd(), 'node_modules', 'index.js'));
const puppeteer = require('puppeteer-core');

const Seed = 7;
const Design = { width: 640, height: 1136 };
const Phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
// The README's road into level 1, in design units (y up), with the game seconds it needs.
const Road = [
  { wait: 2.5 }, { tap: [321, 491] }, { wait: 4.5 }, { tap: [123, 806] }, { wait: 1.5 }, { tap: [319, 206] },
  { wait: 2.5 },
];
// Share of the pixels of the reduced pictures that may differ (the pointing hand moves).
const MostDifferentPixels = 0.05;

let passed = 0;
let failed = 0;
function check(ok, what, detail = '') {
  if (ok) {
    passed += 1;
    console.log(`ok: ${what}`);
  } else {
    failed += 1;
    console.log(`FAILED: ${what}${detail ? ' (' + detail + ')' : ''}`);
  }
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// ---- the native reference: pictures and the scene tree at the same seed -------------------------

function nativeRun(name, script) {
  const dir = path.join(workDir, 'native-' + name);
  fs.rmSync(dir, { recursive: true, force: true });
  fs.mkdirSync(dir, { recursive: true });
  const scriptFile = path.join(dir, 'script.txt');
  fs.writeFileSync(scriptFile, script.replaceAll('DIR', dir));
  const run = spawnSync(launcher, ['--headless', '--seed', String(Seed), '--data-dir', path.join(dir, 'data'),
    '--script', scriptFile], { env: { ...process.env, SDL_AUDIODRIVER: 'dummy' }, encoding: 'utf8' });
  if (run.status !== 0) {
    throw new Error(`the native launcher failed: ${run.stderr}`);
  }
  return dir;
}

function roadScript() {
  return Road.map((step) => (step.wait ? `wait ${step.wait}` : `tap ${step.tap[0]} ${step.tap[1]}`)).join('\n') + '\n';
}

// "Sprite tag=1 ... pos=83,201 ... rot=360 ... image=PieceSelection_1.png" and the like.
function parseTree(text) {
  return text.split('\n').filter((line) => line.trim()).map((line) => {
    const field = (name) => (new RegExp(`\\b${name}=(\\S+)`).exec(line) || [])[1];
    const [x, y] = (field('pos') || '0,0').split(',').map(Number);
    return { depth: line.search(/\S/) / 2, x, y, rot: Number(field('rot') || 0), image: field('image') || '' };
  });
}

// Level 1's solution is piece k on box k - 1 at angle 0: the tray pieces, the boxes and each
// laid piece's turn button, from the native tree at the same seed.
function levelOnePlan(tree) {
  const tray = [1, 2, 3, 4].map((kind) => tree.find((node) => node.image === `PieceSelection_${kind}.png`));
  const boxes = tree.filter((node) => node.image === 'BoardBox.png');
  const buttons = [1, 2, 3, 4].map((kind) => {
    const at = tree.findIndex((node) => node.image === `UsePieces_${kind}.png`);
    return tree.slice(at + 1).find((node) => node.image === 'Rotation.png');
  });
  return tray.map((piece, index) => {
    const box = boxes[index];
    // The laid piece is 296 x 320 around the box's centre; its button turns with it (clockwise).
    const offset = { x: buttons[index].x - 148, y: buttons[index].y - 160 };
    const turns = ((360 - (piece.rot % 360)) % 360) / 90;
    const taps = [];
    for (let turn = 0; turn < turns; turn += 1) {
      const angle = ((piece.rot + 90 * turn) * Math.PI) / 180;
      taps.push([box.x + offset.x * Math.cos(angle) + offset.y * Math.sin(angle),
        box.y - offset.x * Math.sin(angle) + offset.y * Math.cos(angle)]);
    }
    return { from: [piece.x, piece.y], to: [box.x, box.y], taps };
  });
}

// ---- the browser ---------------------------------------------------------------------------------

function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(path.dirname(new URL(import.meta.url).pathname), '../../tools/web/serve.py'),
      siteDir, '--port', '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
    server.stdout.on('data', (data) => {
      const found = /http:\/\/\S+/.exec(String(data));
      if (found) {
        resolve({ server, url: found[0] });
      }
    });
    server.on('exit', (code) => reject(new Error(`the server ended with ${code}`)));
  });
}

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'glimmerbox-chromium-'));
function launch() {
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--autoplay-policy=document-user-activation-required'];
  if (process.getuid && process.getuid() === 0) {
    args.push('--no-sandbox');
  }
  return puppeteer.launch({ executablePath: process.env.GB_CHROMIUM || '/usr/bin/chromium', headless: true,
    userDataDir: profile, args });
}

const problems = [];
// Reports the peak of what the page's audio processors write, every 250 ms, through the console
// (reading it through the page would count as a user gesture and unlock the sound by itself).
function meterAudio() {
  const property = Object.getOwnPropertyDescriptor(ScriptProcessorNode.prototype, 'onaudioprocess');
  let peak = 0;
  Object.defineProperty(ScriptProcessorNode.prototype, 'onaudioprocess', {
    configurable: true,
    get() { return property.get.call(this); },
    set(handler) {
      property.set.call(this, handler && function (event) {
        handler.call(this, event);
        for (let channel = 0; channel < event.outputBuffer.numberOfChannels; channel += 1) {
          for (const sample of event.outputBuffer.getChannelData(channel)) {
            peak = Math.max(peak, Math.abs(sample));
          }
        }
      });
    },
  });
  setInterval(() => {
    console.log('audio-meter ' + peak.toFixed(4));
    peak = 0;
  }, 250);
}

async function openPage(browser, url) {
  const page = await browser.newPage();
  await page.emulate({ viewport: Phone, userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) Mobile Chrome' });
  const state = { lines: [], audio: 0, firstFrame: null };
  page.on('console', (message) => {
    const text = message.text();
    if (text.startsWith('audio-meter ')) {
      state.audio = Number(text.split(' ')[1]);
      return;
    }
    state.lines.push(text);
    const first = /first frame after (\d+) ms/.exec(text);
    if (first) {
      state.firstFrame = Number(first[1]);
    }
    if (message.type() === 'error') {
      problems.push('console error: ' + text);
    }
  });
  page.on('pageerror', (error) => problems.push('page error: ' + error.message));
  await page.evaluateOnNewDocument(meterAudio);
  await page.goto(url);
  return { page, state };
}

async function waitFor(condition, seconds) {
  for (let waited = 0; waited < seconds * 1000; waited += 50) {
    if (condition()) {
      return true;
    }
    await sleep(50);
  }
  return condition();
}

// The canvas's box in CSS pixels, read through the DevTools DOM domain: puppeteer's own element
// handles run script in the page as a user gesture, which would unlock the sound by itself.
async function canvasBox(page) {
  const session = await page.createCDPSession();
  const { root } = await session.send('DOM.getDocument');
  const { nodeId } = await session.send('DOM.querySelector', { nodeId: root.nodeId, selector: '#canvas' });
  const { model } = await session.send('DOM.getBoxModel', { nodeId });
  await session.detach();
  const [left, top, right, , , bottom] = model.border;
  return { x: left, y: top, width: right - left, height: bottom - top };
}

// Design units (y up) to the page's CSS pixels over the canvas.
async function pagePoint(page, [x, y]) {
  const box = await canvasBox(page);
  return { x: box.x + (x / Design.width) * box.width, y: box.y + ((Design.height - y) / Design.height) * box.height };
}

async function tap(page, point) {
  const at = await pagePoint(page, point);
  await page.touchscreen.tap(at.x, at.y);
}

async function drag(page, from, to, seconds = 0.5) {
  const start = await pagePoint(page, from);
  const end = await pagePoint(page, to);
  await page.touchscreen.touchStart(start.x, start.y);
  const steps = Math.round(seconds * 30);
  for (let step = 1; step <= steps; step += 1) {
    await sleep((seconds * 1000) / steps);
    await page.touchscreen.touchMove(start.x + ((end.x - start.x) * step) / steps, start.y + ((end.y - start.y) * step) / steps);
  }
  await page.touchscreen.touchEnd();
}

async function canvasPicture(page, file) {
  await page.screenshot({ path: file, clip: await canvasBox(page) });
}

// The share of differing pixels between two pictures, both reduced to 160 x 284 by the browser.
async function difference(browser, first, second) {
  const page = await browser.newPage();
  const load = (file) => 'data:image/png;base64,' + fs.readFileSync(file).toString('base64');
  const share = await page.evaluate(async (a, b) => {
    const pixels = async (source) => {
      const image = new Image();
      image.src = source;
      await image.decode();
      const canvas = new OffscreenCanvas(160, 284);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0, 160, 284);
      return context.getImageData(0, 0, 160, 284).data;
    };
    const [x, y] = [await pixels(a), await pixels(b)];
    let different = 0;
    for (let i = 0; i < x.length; i += 4) {
      const distance = Math.abs(x[i] - y[i]) + Math.abs(x[i + 1] - y[i + 1]) + Math.abs(x[i + 2] - y[i + 2]);
      different += distance > 96 ? 1 : 0;
    }
    return different / (x.length / 4);
  }, load(first), load(second));
  await page.close();
  return share;
}

async function storeText(page) {
  return page.evaluate(() => Module.storeText());
}

function storeValue(text, key) {
  const line = text.split('\n').find((entry) => entry.startsWith(key + ' '));
  return line ? line.split(' ').slice(1).join(' ') : '';
}

async function playRoad(page) {
  for (const step of Road) {
    if (step.wait) {
      await sleep(step.wait * 1000);
    } else {
      await tap(page, step.tap);
    }
  }
}

async function main() {
  fs.mkdirSync(workDir, { recursive: true });
  const reference = nativeRun('play', roadScript() + 'screenshot DIR/play.png\ntree DIR/tree.txt\nquit\n');
  const plan = levelOnePlan(parseTree(fs.readFileSync(path.join(reference, 'tree.txt'), 'utf8')));
  const nativeMain = nativeRun('main', 'wait 3.5\nscreenshot DIR/main.png\nquit\n');

  const { server, url } = await serve();
  let browser = await launch();
  try {
    const first = await openPage(browser, `${url}?seed=${Seed}`);
    const { page, state } = first;
    check(await waitFor(() => state.firstFrame !== null, 30), 'the page draws its first frame', `after ${state.firstFrame} ms`);
    await sleep(2500);
    const silentAtFirst = state.audio;

    // Sound: still silent with a finger down, playing once it is lifted.
    const start = await pagePoint(page, [320, 100]);
    await page.touchscreen.touchStart(start.x, start.y);
    await sleep(600);
    const silentWhileDown = state.audio;
    await page.touchscreen.touchEnd();
    const sounding = await waitFor(() => state.audio > 0.001, 5);
    check(silentAtFirst === 0 && silentWhileDown === 0 && sounding, 'sound starts at the end of the first tap, not before',
      `peak ${silentAtFirst} before the tap, ${silentWhileDown} with the finger down, ${state.audio} after`);

    // Into level 1 (the splash is over: the road's first wait is already spent).
    for (const step of Road.slice(1)) {
      if (step.wait) {
        await sleep(step.wait * 1000);
      } else {
        await tap(page, step.tap);
      }
    }
    const webPlay = path.join(workDir, 'web-play.png');
    await canvasPicture(page, webPlay);
    const playShare = await difference(browser, webPlay, path.join(reference, 'play.png'));
    check(playShare <= MostDifferentPixels, 'the play screen looks as the native one at the same seed and countdown',
      `${(100 * playShare).toFixed(1)} % of the pixels differ`);

    for (const piece of plan) {
      await drag(page, piece.from, piece.to);
      await sleep(1800);
      for (const button of piece.taps) {
        await tap(page, button);
        await sleep(900);
      }
    }
    // The win: the overlay credits the coins one by one, then the level list comes back.
    await sleep(9000);
    const won = await storeText(page);
    check(storeValue(won, 'ReachLevel') === 'int 2', 'level 1 won by touches unlocks level 2', storeValue(won, 'ReachLevel'));
    const coins = Number(storeValue(won, 'TotalCoins').split(' ')[1]);
    check(coins > 100, 'the coins of the win are credited', `${coins} coins`);
    await waitFor(() => state.lines.some((line) => line.includes('progress saved')), 5);

    // The back gesture: from the level list back to the main screen.
    await page.goBack();
    await sleep(2500);
    const webMain = path.join(workDir, 'web-main.png');
    await canvasPicture(page, webMain);
    const mainShare = await difference(browser, webMain, path.join(nativeMain, 'main.png'));
    check(mainShare <= MostDifferentPixels, 'the back gesture leaves the level list for the main screen',
      `${(100 * mainShare).toFixed(1)} % of the pixels differ from the main screen`);

    state.firstFrame = null;
    await page.reload();
    check(await waitFor(() => state.firstFrame !== null, 30), 'the page comes back after a reload');
    const reloaded = await storeText(page);
    check(storeValue(reloaded, 'ReachLevel') === 'int 2' && storeValue(reloaded, 'TotalCoins') === `int ${coins}`,
      'a reload keeps the reached level and the coins', reloaded.replaceAll('\n', '; '));

    await browser.close();
    browser = await launch();
    const again = await openPage(browser, url);
    check(await waitFor(() => again.state.firstFrame !== null, 30), 'the page opens in a restarted browser');
    const restarted = await storeText(again.page);
    check(storeValue(restarted, 'ReachLevel') === 'int 2' && storeValue(restarted, 'TotalCoins') === `int ${coins}`,
      'a browser restart keeps the reached level and the coins', restarted.replaceAll('\n', '; '));

    await again.page.setOfflineMode(true);
    again.state.firstFrame = null;
    await again.page.reload();
    check(await waitFor(() => again.state.firstFrame !== null, 30), 'the page opens with no network once visited');
    await again.page.setOfflineMode(false);

    check(problems.length === 0, 'no page error and no console error', problems.join('; '));
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

try {
  await main();
} catch (error) {
  check(false, 'the browser test ran to its end', error.stack || String(error));
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
