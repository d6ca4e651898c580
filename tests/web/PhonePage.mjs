// PhonePage: headless Chromium as a phone on the web build's page, for the browser test and the
// web benchmark: the server on 127.0.0.1, the browser with its flags, the page with touch
// emulation and its console read, touches in design units, pictures of the canvas, the saved
// store, and the native launcher's reference run at the same seed.
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';

// puppeteer-core is installed into the folder the program runs in (./run test-web does that).
const require = createRequire(path.join(process.cwd(), 'node_modules', 'index.js'));
const puppeteer = require('puppeteer-core');
const here = path.dirname(new URL(import.meta.url).pathname);

export const Seed = 7;
export const Design = { width: 640, height: 1136 };
export const Phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
// The README's road into level 1, in design units (y up), with the game seconds it needs.
export const Road = [
  { wait: 2.5 }, { tap: [321, 491] }, { wait: 4.5 }, { tap: [123, 806] }, { wait: 1.5 }, { tap: [319, 206] },
  { wait: 2.5 },
];
// Share of the pixels of the reduced pictures that may differ (the pointing hand moves).
export const MostDifferentPixels = 0.05;

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// ---- the native reference: pictures and the scene tree at the same seed -------------------------

export function nativeRun(launcher, workDir, name, script) {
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

export function roadScript() {
  return Road.map((step) => (step.wait ? `wait ${step.wait}` : `tap ${step.tap[0]} ${step.tap[1]}`)).join('\n') + '\n';
}

// "Sprite tag=1 ... pos=83,201 ... rot=360 ... image=PieceSelection_1.png" and the like.
export function parseTree(text) {
  return text.split('\n').filter((line) => line.trim()).map((line) => {
    const field = (name) => (new RegExp(`\\b${name}=(\\S+)`).exec(line) || [])[1];
    const [x, y] = (field('pos') || '0,0').split(',').map(Number);
    return { depth: line.search(/\S/) / 2, x, y, rot: Number(field('rot') || 0), image: field('image') || '' };
  });
}

// Level 1's solution is piece k on box k - 1 at angle 0: the tray pieces, the boxes and each
// laid piece's turn button, from the native tree at the same seed.
export function levelOnePlan(tree) {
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

export function serve(siteDir) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(here, '../../tools/web/serve.py'),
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

// A fresh profile folder for a browser; the caller removes it.
export function newProfile() {
  return fs.mkdtempSync(path.join(os.tmpdir(), 'glimmerbox-chromium-'));
}

export function launch(profile) {
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--autoplay-policy=document-user-activation-required'];
  if (process.getuid && process.getuid() === 0) {
    args.push('--no-sandbox');
  }
  return puppeteer.launch({ executablePath: process.env.GB_CHROMIUM || '/usr/bin/chromium', headless: true,
    userDataDir: profile, args });
}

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

// A new page of the browser (or of a browser context) at url. Console lines go to state.lines,
// the audio meter's peak to state.audio, the first frame's time to state.firstFrame, and every
// page error or console error to `problems`.
export async function openPage(browser, url, problems) {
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

export async function waitFor(condition, seconds) {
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
export async function canvasBox(page) {
  const session = await page.createCDPSession();
  const { root } = await session.send('DOM.getDocument');
  const { nodeId } = await session.send('DOM.querySelector', { nodeId: root.nodeId, selector: '#canvas' });
  const { model } = await session.send('DOM.getBoxModel', { nodeId });
  await session.detach();
  const [left, top, right, , , bottom] = model.border;
  return { x: left, y: top, width: right - left, height: bottom - top };
}

// Design units (y up) to the page's CSS pixels over the canvas.
export async function pagePoint(page, [x, y]) {
  const box = await canvasBox(page);
  return { x: box.x + (x / Design.width) * box.width, y: box.y + ((Design.height - y) / Design.height) * box.height };
}

export async function tap(page, point) {
  const at = await pagePoint(page, point);
  await page.touchscreen.tap(at.x, at.y);
}

export async function drag(page, from, to, seconds = 0.5) {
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

export async function canvasPicture(page, file) {
  await page.screenshot({ path: file, clip: await canvasBox(page) });
}

// The share of differing pixels between two pictures, both reduced to 160 x 284 by the browser.
export async function difference(browser, first, second) {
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

export async function storeText(page) {
  return page.evaluate(() => Module.storeText());
}

export function storeValue(text, key) {
  const line = text.split('\n').find((entry) => entry.startsWith(key + ' '));
  return line ? line.split(' ').slice(1).join(' ') : '';
}

// The road's steps (all of them unless told) on the page, in real time.
export async function playRoad(page, steps = Road) {
  for (const step of steps) {
    if (step.wait) {
      await sleep(step.wait * 1000);
    } else {
      await tap(page, step.tap);
    }
  }
}

// From level 1's play screen: every piece dragged onto its box and turned to its angle.
export async function solveLevelOne(page, plan) {
  for (const piece of plan) {
    await drag(page, piece.from, piece.to);
    await sleep(1800);
    for (const button of piece.taps) {
      await tap(page, button);
      await sleep(900);
    }
  }
}
