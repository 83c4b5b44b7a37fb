// web.js -- make bench-web's figures for the browser build in one browser, on one line: frames a second
// with no key held and with right and up held, seconds from the request to the first frame in a browser
// already running, the page's main thread's busy share while playing, and a hidden page's share of a
// core (all the browser's processes), by the kernel's count.
// With "touch", in Chromium on a phone's viewport: the time from a finger on an arrow of the pad to the
// first frame whose field shows the move, and the part of it from the page hearing the touch to that
// frame, in milliseconds, the medians of eight touches.
// Usage: node web.js chromium|firefox URL [touch]
// SPDX-FileCopyrightText: 2026 The Hollowmint authors
// SPDX-License-Identifier: MIT
const fs = require('fs');
const {execSync} = require('child_process');
const {launch, phone, sleep, within} = require('../tests/web/browsers');
const [browsername, url, mode] = process.argv.slice(2);
const hz = Number(execSync('getconf CLK_TCK'));
const seconds = 4;

// The game's frames, counted as it clears the canvas for each one.
function countframes() {
  const clear = WebGLRenderingContext.prototype.clear;
  window.drawn = 0;
  WebGLRenderingContext.prototype.clear = function(mask) {
    if (window.drawn++ === 0) window.firstframe = performance.now();
    return clear.call(this, mask);
  };
}

const stat = file => fs.readFileSync(file, 'utf8').split(') ')[1].split(' ');
// The browser's processes: its own and all that descend from it.
function processes(root) {
  const parent = {};
  for (const pid of fs.readdirSync('/proc').filter(name => /^\d+$/.test(name)))
    try { parent[pid] = stat(`/proc/${pid}/stat`)[1]; } catch { /* gone meanwhile */ }
  const all = [String(root)];
  for (let i = 0; i < all.length; i++)
    all.push(...Object.keys(parent).filter(pid => parent[pid] === all[i]));
  return all;
}
// The pages' processes: Chromium's renderers, Firefox's content processes for tabs.
const ispage = pid => /--type=renderer|[ \0]tab\0?$/.test(fs.readFileSync(`/proc/${pid}/cmdline`, 'latin1'));
// Each thread's ticks of the processor, by process/thread.
function ticks(root) {
  const all = {};
  for (const pid of processes(root))
    try {
      for (const tid of fs.readdirSync(`/proc/${pid}/task`)) {
        const fields = stat(`/proc/${pid}/task/${tid}/stat`);
        all[`${pid}/${tid}`] = Number(fields[11]) + Number(fields[12]);
      }
    } catch { /* gone meanwhile */ }
  return all;
}
// Percent of a core that each thread used over the seconds, and the frames drawn a second.
async function measure(browser, page) {
  const root = browser.process().pid;
  const before = ticks(root), framesbefore = await page.evaluate(() => window.drawn), from = Date.now();
  await sleep(seconds * 1000);
  const after = ticks(root), frames = await page.evaluate(() => window.drawn), elapsed = (Date.now() - from) / 1000;
  const used = {};
  for (const thread in after)
    used[thread] = (after[thread] - (before[thread] ?? 0)) / hz / elapsed * 100;
  return {used, fps: (frames - framesbefore) / elapsed};
}
const sum = values => values.reduce((a, b) => a + b, 0);
const median = values => values.sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];

// Each frame's field, between the bar and the counter, read back as the game's drawing of it ends
// (a microtask after its first clear), and told to window.frame as a checksum, with the time it ended.
function watchframes() {
  const clear = WebGLRenderingContext.prototype.clear;
  WebGLRenderingContext.prototype.clear = function(mask) {
    queueMicrotask(() => {
      const drawn = performance.now();
      const pixels = new Uint8Array(320 * 200 * 4);
      this.readPixels(0, 20, 320, 200, this.RGBA, this.UNSIGNED_BYTE, pixels);
      if (window.frame) window.frame(pixels.reduce((sum, value, i) => (sum * 31 + value * (i % 4 + 1)) | 0, 0), drawn);
    });
    return clear.call(this, mask);
  };
}

// Once ten frames show the same field, a finger on the arrow: the times from its touch, and from the
// page hearing it, to the first frame whose field differs; none where the character was against an edge.
async function touchtoframe(page, arrow) {
  await page.evaluate(() => new Promise(settled => {
    let last, same = 0;
    window.frame = sum => {
      same = sum === last ? same + 1 : 0;
      last = sum;
      if (same < 10) return;
      window.moved = undefined;
      window.frame = (sum, drawn) => {
        if (window.touched !== undefined && sum !== last && window.moved === undefined)
          window.moved = [drawn - window.touched, drawn - window.heard];
      };
      settled();
    };
    window.touched = undefined;
    document.getElementById('pad').addEventListener('pointerdown', event => {
      [window.touched, window.heard] = [event.timeStamp, performance.now()];
    }, {once: true});
  }));
  const box = await (await page.$(`::-p-aria(${arrow})`)).boundingBox();
  const finger = await page.touchscreen.touchStart(box.x + box.width / 2, box.y + box.height / 2);
  await within(2, () => page.evaluate(() => window.moved !== undefined));
  await finger.end();
  return page.evaluate(() => window.moved);
}

async function bytouch(browser) {
  const page = await browser.newPage();
  await page.emulate(phone);
  await page.evaluateOnNewDocument(watchframes);
  await page.goto(url);
  await within(60, () => page.evaluate(() => !document.querySelector('[data-key]').disabled));
  const times = [];
  for (const arrow of ['Right', 'Left', 'Up', 'Down', 'Right', 'Left', 'Up', 'Down']) {
    const time = await touchtoframe(page, arrow);
    if (time !== undefined) times.push(time);
  }
  console.log([0, 1].map(part => median(times.map(time => time[part])).toFixed(1)).join(' '));
}

(async () => {
  const browser = await launch(browsername);
  if (mode === 'touch') return bytouch(browser).then(() => browser.close());
  // A player's browser runs before the page is asked for: the one just started finishes starting first.
  await sleep(2000);
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(countframes);
  await page.goto(url);
  if (!await within(60, () => page.evaluate(() => window.firstframe !== undefined)))
    throw new Error('no frame drawn within 60 s');
  const firstframe = await page.evaluate(() => window.firstframe / 1000);
  await sleep(1000);
  const playing = await measure(browser, page);
  const mainthreads = Object.keys(playing.used).filter(thread => {
    const [pid, tid] = thread.split('/');
    return pid === tid && ispage(pid);
  });
  const busy = Math.max(...mainthreads.map(thread => playing.used[thread]));
  for (const arrow of ['ArrowRight', 'ArrowUp']) await page.keyboard.down(arrow);
  const held = await measure(browser, page);
  for (const arrow of ['ArrowRight', 'ArrowUp']) await page.keyboard.up(arrow);
  const other = await browser.newPage();
  await other.bringToFront();
  if (!await within(10, async () => await page.evaluate(() => document.visibilityState) === 'hidden'))
    throw new Error('the page did not hide');
  await sleep(1000);
  const hidden = await measure(browser, page);
  console.log([playing.fps, held.fps, firstframe, busy, sum(Object.values(hidden.used))].map(v => v.toFixed(3)).join(' '));
  await browser.close();
})().catch(error => { console.error(`bench-web: ${browsername}: ${error}`); process.exit(1); });
