// The web build in a real browser: headless Chromium, emulating a phone (touch events, 390 x 844
// CSS pixels, device pixel ratio 3), plays the page with touches only, as a person would:
// splash, main screen, level list, level 1 laid and turned to a win, the coins credited; a killed
// and restarted browser and a reload keep the progress; a second tab waits for the first; the play
// screen looks as the native headless one does at the same seed and countdown; sound starts at
// the end of the first tap, not before; the phone's back gesture is the back key; the page opens
// offline once visited; no page or console error. Prints two figures (bytes over the wire, first
// frame) and ends with one line: "N passed, N failed".
//
//   node browser-test.mjs SITE_DIR NATIVE_LAUNCHER WORK_DIR
//
// SITE_DIR: the built page (build-web/site); NATIVE_LAUNCHER: build/bin/glimmerbox, run
// headless for the reference pictures and the positions of the pieces; WORK_DIR: scratch space.
// With GB_WEB_SCREENS set to a folder, the phone's screen is saved there at four moments
// (web-*.png, for docs/screens/).
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import {
  MostDifferentPixels, Road, Seed, canvasPicture, difference, launch, levelOnePlan, nativeRun, newProfile, openPage,
  pagePoint, parseTree, playRoad, roadScript, serve, sleep, solveLevelOne, storeText, storeValue, tap, waitFor,
} from './PhonePage.mjs';

const [siteDir, launcher, workDir] = process.argv.slice(2);
// Buttons, in design units: the main screen's share, the play screen's pause, the pause overlay's
// rate.
const ShareButton = [123, 489];
const PauseButton = [590, 1087];
const RateButton = [323, 637];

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

// The whole phone screen, at one image pixel per CSS pixel.
async function phoneShot(page, name) {
  if (process.env.GB_WEB_SCREENS) {
    const viewport = page.viewport();
    await page.screenshot({ path: path.join(process.env.GB_WEB_SCREENS, name),
      clip: { x: 0, y: 0, width: viewport.width, height: viewport.height, scale: 1 / viewport.deviceScaleFactor } });
  }
}

// The page's own files gzipped, as a compressing server sends them.
function wireMegabytes() {
  const bytes = fs.readdirSync(siteDir).reduce((sum, name) =>
    sum + zlib.gzipSync(fs.readFileSync(path.join(siteDir, name)), { level: 9 }).length, 0);
  return (bytes / (1024 * 1024)).toFixed(2);
}

async function main() {
  fs.mkdirSync(workDir, { recursive: true });
  console.log(`figure: ${wireMegabytes()} MB over the wire, gzipped (wasm, js, data with the fonts, page)`);
  const reference = nativeRun(launcher, workDir, 'play', roadScript() + 'screenshot DIR/play.png\ntree DIR/tree.txt\nquit\n');
  const plan = levelOnePlan(parseTree(fs.readFileSync(path.join(reference, 'tree.txt'), 'utf8')));
  const nativeMain = nativeRun(launcher, workDir, 'main', 'wait 3.5\nscreenshot DIR/main.png\nquit\n');

  const problems = [];
  const profile = newProfile();
  const { server, url } = await serve(siteDir);
  let browser = await launch(profile);
  try {
    // The rate button's page is one of this site's, so that nothing leaves the machine.
    const storePage = `${url}store-page`;
    const first = await openPage(browser, `${url}?seed=${Seed}`, problems);
    const { page, state } = first;
    check(await waitFor(() => state.firstFrame !== null, 30), 'the page draws its first frame');
    console.log(`figure: first frame ${state.firstFrame} ms after the navigation (first visit)`);
    await sleep(2500);
    await phoneShot(page, 'web-1-main.png');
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

    // Another tab in front hides the page: the game goes to the background and its sound goes
    // quiet; back in front, the sound returns.
    const other = await browser.newPage();
    await other.bringToFront();
    const quiet = await waitFor(() => state.audio === 0, 5);
    await page.bringToFront();
    const back = await waitFor(() => state.audio > 0.001, 5);
    await other.close();
    check(quiet && back, 'a hidden page is the game in the background, silent until it is shown again',
      `quiet ${quiet}, sound again ${back}`);

    // Into level 1 (the splash is over: the road's first wait is already spent).
    await playRoad(page, Road.slice(1));
    const webPlay = path.join(workDir, 'web-play.png');
    await canvasPicture(page, webPlay);
    await phoneShot(page, 'web-2-play.png');
    const playShare = await difference(browser, webPlay, path.join(reference, 'play.png'));
    check(playShare <= MostDifferentPixels, 'the play screen looks as the native one at the same seed and countdown',
      `${(100 * playShare).toFixed(1)} % of the pixels differ`);

    const linesBeforeWin = state.lines.length;
    await solveLevelOne(page, plan);
    // The win: the overlay credits the coins one by one, then the level list comes back.
    await sleep(2000);
    await phoneShot(page, 'web-3-complete.png');
    await sleep(7000);
    await phoneShot(page, 'web-4-levels.png');
    const won = await storeText(page);
    check(storeValue(won, 'ReachLevel') === 'int 2', 'level 1 won by touches unlocks level 2', storeValue(won, 'ReachLevel'));
    const coins = Number(storeValue(won, 'TotalCoins').split(' ')[1]);
    check(coins > 100, 'the coins of the win are credited', `${coins} coins`);
    check(await waitFor(() => state.lines.slice(linesBeforeWin).some((line) => line.includes('progress saved')), 5),
      'the page saves the progress of the win in the browser');
    await sleep(1000);

    // The browser is killed (no page hiding, no unload): what the flushes saved is all there is.
    browser.process().kill('SIGKILL');
    await new Promise((resolve) => (browser.process().exitCode !== null ? resolve() : browser.process().once('exit', resolve)));
    browser = await launch(profile);
    const again = await openPage(browser, url, problems);
    check(await waitFor(() => again.state.firstFrame !== null, 30), 'the page opens in a restarted browser');
    const restarted = await storeText(again.page);
    check(storeValue(restarted, 'ReachLevel') === 'int 2' && storeValue(restarted, 'TotalCoins') === `int ${coins}`,
      'a killed and restarted browser keeps the reached level and the coins', restarted.replaceAll('\n', '; '));

    // Sharing on the main screen offers the picture at the end of the tap: this browser has no
    // Web Share, so as a download.
    await sleep(2500);
    const downloads = path.join(workDir, 'downloads');
    fs.rmSync(downloads, { recursive: true, force: true });
    const browserSession = await browser.target().createCDPSession();
    await browserSession.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads, eventsEnabled: true });
    const offered = new Promise((resolve) => browserSession.once('Browser.downloadWillBegin', (event) => resolve(event.suggestedFilename)));
    await tap(again.page, ShareButton);
    const name = await Promise.race([offered, sleep(5000).then(() => '')]);
    await browserSession.detach();
    check(/^Image_Save_\d+\.png$/.test(name), 'the share button offers the screenshot as a download', name || 'nothing offered');

    // The back gesture: from the level list back to the main screen.
    await sleep(1000);
    await playRoad(again.page, Road.slice(1, 3));
    await again.page.goBack();
    await sleep(2500);
    const webMain = path.join(workDir, 'web-main.png');
    await canvasPicture(again.page, webMain);
    const mainShare = await difference(browser, webMain, path.join(nativeMain, 'main.png'));
    check(mainShare <= MostDifferentPixels, 'the back gesture leaves the level list for the main screen',
      `${(100 * mainShare).toFixed(1)} % of the pixels differ from the main screen`);

    again.state.firstFrame = null;
    await again.page.reload();
    check(await waitFor(() => again.state.firstFrame !== null, 30), 'the page comes back after a reload');
    const reloaded = await storeText(again.page);
    check(storeValue(reloaded, 'ReachLevel') === 'int 2' && storeValue(reloaded, 'TotalCoins') === `int ${coins}`,
      'a reload keeps the reached level and the coins', reloaded.replaceAll('\n', '; '));

    // One tab plays at a time: a second one waits until the first is closed, then goes on from
    // the same progress (it never writes an older copy over it).
    const second = await openPage(browser, `${url}?store-url=${encodeURIComponent(storePage)}`, problems);
    await sleep(3000);
    const waited = second.state.firstFrame === null;
    await again.page.close();
    const secondStarted = await waitFor(() => second.state.firstFrame !== null, 30);
    const secondStore = secondStarted ? await storeText(second.page) : '';
    check(waited && secondStarted && storeValue(secondStore, 'ReachLevel') === 'int 2' &&
      storeValue(secondStore, 'TotalCoins') === `int ${coins}`, 'a second tab waits for the first and goes on from its progress',
      `waited ${waited}, started ${secondStarted}, ${secondStore.replaceAll('\n', '; ')}`);

    // The pause overlay's rate button opens the store page in a new tab at the end of its tap.
    await sleep(2500);
    await playRoad(second.page, Road.slice(1));
    await tap(second.page, PauseButton);
    await sleep(1500);
    const opened = browser.waitForTarget((target) => target.url() === storePage, { timeout: 5000 }).then(() => true, () => false);
    await tap(second.page, RateButton);
    check(await opened, 'the rate button opens the store page in a new tab');
    await second.page.bringToFront();

    await second.page.setOfflineMode(true);
    second.state.firstFrame = null;
    await second.page.reload();
    check(await waitFor(() => second.state.firstFrame !== null, 30), 'the page opens with no network once visited');
    await second.page.setOfflineMode(false);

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
