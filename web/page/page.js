// The page around the game: it loads the saved store before the game starts and copies it back
// after every flush, unlocks sound and runs share and open-URL requests at the end of a tap (the
// only moment a touch gives the page user activation), turns the phone's back gesture into the
// back key, shows the loading bar, the rewarded video's stand-in and the one-tab message, and
// registers the service worker. The game calls it as Module.glimmerboxPage.
'use strict';

(function () {
  const loading = document.getElementById('loading');
  const loadingBar = document.getElementById('loading-bar');
  const loadingText = document.getElementById('loading-text');
  const message = document.getElementById('message');
  const video = document.getElementById('video');
  const videoSeconds = document.getElementById('video-seconds');
  const RewardedVideoSeconds = 3;
  let running = false;

  function log(line) {
    console.log('glimmerbox: ' + line);
  }

  // Sound: the browser starts every audio context suspended; a tap may resume one only at its
  // end. The runtime's own resume listens at touch start, once, so every context made on the
  // page is kept and resumed at the end of each tap.
  const contexts = [];
  const NativeAudioContext = window.AudioContext || window.webkitAudioContext;
  if (NativeAudioContext) {
    const KeptAudioContext = function (options) {
      const context = new NativeAudioContext(options);
      contexts.push(context);
      return context;
    };
    KeptAudioContext.prototype = NativeAudioContext.prototype;
    window.AudioContext = KeptAudioContext;
    window.webkitAudioContext = KeptAudioContext;
  }

  // What needs user activation runs at once while the page has it (just after a tap's end),
  // otherwise at the end of the next tap.
  let waitingForTap = [];
  function whenActivated(action) {
    const active = navigator.userActivation ? navigator.userActivation.isActive : true;
    if (active) {
      action();
    } else {
      waitingForTap.push(action);
    }
  }
  function tapEnded() {
    for (const context of contexts) {
      if (context.state === 'suspended') {
        context.resume();
      }
    }
    const actions = waitingForTap;
    waitingForTap = [];
    actions.forEach((action) => action());
  }
  for (const type of ['touchend', 'mouseup', 'keyup']) {
    document.addEventListener(type, tapEnded, true);
  }

  // The page itself never moves under a finger; a long press opens no menu.
  document.addEventListener('touchmove', (event) => event.preventDefault(), { passive: false });
  document.addEventListener('contextmenu', (event) => event.preventDefault());

  // The phone's back gesture goes back in the page's history: one step is kept in hand and each
  // use of it becomes the game's back key.
  history.replaceState({ glimmerbox: 'page' }, '');
  history.pushState({ glimmerbox: 'game' }, '');
  window.addEventListener('popstate', () => {
    history.pushState({ glimmerbox: 'game' }, '');
    if (running) {
      Module._glimmerbox_web_back();
    }
  });

  // The store: an IndexedDB-backed folder, loaded before the game starts. One tab at a time
  // plays (a Web Lock held for the page's life), so no tab writes back an older copy over
  // progress made in another.
  let syncing = false;
  let syncAgain = false;
  function syncStore() {
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, (error) => {
      syncing = false;
      if (error) {
        console.warn('glimmerbox: progress could not be saved in the browser: ' + error);
      } else {
        log('progress saved');
      }
      if (syncAgain) {
        syncAgain = false;
        syncStore();
      }
    });
  }
  // Hidden, the page gets no animation frames: the game hears of it at once, and the store is
  // saved, since a hidden page may be closed without another word.
  document.addEventListener('visibilitychange', () => {
    if (!running) {
      return;
    }
    Module._glimmerbox_web_visibility(document.hidden ? 1 : 0);
    if (document.hidden) {
      syncStore();
    }
  });

  function holdStoreLock(then) {
    if (!navigator.locks) {
      then();
      return;
    }
    const notice = setTimeout(() => {
      message.textContent = 'Glimmerbox is open in another tab. Close it to play here.';
      message.hidden = false;
    }, 500);
    navigator.locks.request('glimmerbox-store', () => {
      clearTimeout(notice);
      message.hidden = true;
      then();
      return new Promise(() => {});
    });
  }

  function loadStore() {
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    addRunDependency('glimmerbox-store');
    holdStoreLock(() => FS.syncfs(true, (error) => {
      if (error) {
        console.warn('glimmerbox: saved progress could not be read from the browser: ' + error);
      }
      removeRunDependency('glimmerbox-store');
    }));
  }

  // Sharing: the PNG the game wrote, through the Web Share API where the browser has it, or as
  // a download; the file then leaves the store's folder.
  function shareImage(path) {
    const name = path.split('/').pop();
    const file = new File([FS.readFile(path)], name, { type: 'image/png' });
    FS.unlink(path);
    whenActivated(() => {
      if (navigator.canShare && navigator.canShare({ files: [file] })) {
        navigator.share({ files: [file], title: 'Glimmerbox' }).catch(() => log('share closed'));
        return;
      }
      const link = document.createElement('a');
      link.href = URL.createObjectURL(file);
      link.download = name;
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    });
  }

  function openUrl(url) {
    whenActivated(() => window.open(url, '_blank', 'noopener'));
  }

  function showRewardedVideo() {
    let left = RewardedVideoSeconds;
    videoSeconds.textContent = String(left);
    video.hidden = false;
    const tick = setInterval(() => {
      left -= 1;
      videoSeconds.textContent = String(left);
      if (left <= 0) {
        clearInterval(tick);
        video.hidden = true;
        Module._glimmerbox_web_reward();
      }
    }, 1000);
  }

  function firstFrameDrawn() {
    running = true;
    loading.hidden = true;
    log('first frame after ' + Math.round(performance.now()) + ' ms');
  }

  // The runtime reports the data download as "... (loaded/total)".
  function setStatus(text) {
    const progress = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
    if (progress) {
      loadingBar.style.width = (100 * Number(progress[1]) / Number(progress[2])) + '%';
    }
    loadingText.textContent = text ? 'Loading' : 'Starting';
  }

  // "?seed=N" repeats a run's random choices; "?store-url=ADDRESS" points the rate button at
  // another store page, on this page's own site only (a link must not send the player elsewhere).
  const query = new URLSearchParams(location.search);
  const gameArguments = [];
  const seed = query.get('seed');
  if (seed && /^\d+$/.test(seed)) {
    gameArguments.push('--seed', seed);
  }
  const storeUrl = query.get('store-url') && new URL(query.get('store-url'), location.href);
  if (storeUrl && storeUrl.origin === location.origin) {
    gameArguments.push('--store-url', storeUrl.href);
  }

  window.Module = {
    canvas: document.getElementById('canvas'),
    arguments: gameArguments,
    preRun: [loadStore],
    print: (line) => console.log(line),
    printErr: (line) => console.log(line),
    setStatus: setStatus,
    glimmerboxPage: { syncStore, openUrl, shareImage, showRewardedVideo, firstFrameDrawn },
    // The saved store as "key type value" lines.
    storeText: () => Module.UTF8ToString(Module._glimmerbox_web_store()),
    // The last frames' costs in milliseconds, oldest first.
    frameCosts: () => Module.UTF8ToString(Module._glimmerbox_web_frame_costs()).trim().split(' ').map(Number),
  };

  if ('serviceWorker' in navigator && window.isSecureContext) {
    navigator.serviceWorker.register('sw.js').catch((error) => log('offline copy not kept: ' + error));
  }
})();
