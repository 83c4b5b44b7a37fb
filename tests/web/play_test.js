// play_test.js -- the browser build as a player meets it, in a real browser: the hundred lines, the
// canvas, an arrow held and let go, an arrow held while the page loses the keyboard, Insert and New
// round, the browser's own keys left to it, Esc with the score, Play again from the keyboard, and
// nothing on the console but the game's lines and the runtime's warnings; and, in Chromium, a
// browser without WebGL told so. Given a second and a file, the first screen of the round laid out at
// that second is shot to the file.
// Usage: node play_test.js chromium|firefox URL [SECOND FILE]
// SPDX-FileCopyrightText: 2026 The Hollowmint authors
// SPDX-License-Identifier: MIT
const fs = require('fs');
const {launch, sleep, within} = require('./browsers');
const [browsername, url, second, shot] = process.argv.slice(2);
let passed = 0, failed = 0;
function check(what, ok) {
  console.log(`${ok ? 'ok' : 'FAILED'}: ${browsername}, ${what}`);
  ok ? passed++ : failed++;
}

(async () => {
  const browser = await launch(browsername);
  const page = await browser.newPage();
  // A page just wide enough to show the field at its own size, one page pixel to each of its own.
  await page.setViewport({width: 368, height: 900});
  const lines = [], errors = [];
  page.on('console', message => (message.type() === 'error' ? errors : lines).push(message.text()));
  page.on('pageerror', error => errors.push(String(error)));
  const progress = () => lines.filter(line => line.startsWith('Please wait'));
  const loaded = async () => {
    await within(60, () => progress().length >= 100);
    return progress().slice(0, 100).every((line, i) => line === `Please wait...Texture ${i + 1} of 100 loading`);
  };
  // The page's clock stopped at the second, until its first screen is shot.
  // Every key as the page first hears it, to read afterwards whose default was prevented.
  await page.evaluateOnNewDocument(() => {
    window.keys = [];
    window.addEventListener('keydown', event => window.keys.push(event), true);
  });
  const stopped = shot && await page.evaluateOnNewDocument(second => {
    const now = Date.now;
    Date.now = () => (window.thawed ? now() : second * 1000);
  }, second);
  await page.goto(url);
  check('the hundred progress lines, in order, on the console', await loaded());
  check(`titled Hollowmint: ${await page.title()}`, await page.title() === 'Hollowmint');
  const canvas = await page.$('canvas');
  const box = await canvas.boundingBox();
  const drawn = await canvas.evaluate(canvas => `${canvas.width} x ${canvas.height}`);
  check(`a canvas of 320 x 240, shown at ${box.width} x ${box.height}`, drawn === '320 x 240' && box.width === 320);
  // The field between the bar and the counter, as the page shows it.
  const field = async () => (await page.screenshot({encoding: 'base64',
    clip: {x: box.x, y: box.y + 20, width: 320, height: 200}}));
  const still = async () => { const at = await field(); await sleep(300); return at === await field(); };
  if (shot) {
    check('the first screen settles', await within(60, still));
    fs.writeFileSync(shot, Buffer.from(await field(), 'base64'));
    await page.removeScriptToEvaluateOnNewDocument(stopped.identifier);
    await page.evaluate(() => { window.thawed = true; });
  }
  const moves = async arrow => {
    await within(60, still);
    const at = await field();
    await page.keyboard.down(arrow);
    const moved = await within(3, async () => (await field()) !== at);
    return {moved, release: () => page.keyboard.up(arrow)};
  };
  // Each arrow in turn, as one may push the character against an edge: the first that moves it, held.
  const moving = async () => {
    let held = null;
    for (const arrow of ['ArrowRight', 'ArrowLeft', 'ArrowUp']) {
      held = await moves(arrow);
      if (held.moved) break;
      await held.release();
    }
    return held;
  };
  let held = await moving();
  check('a held arrow moves or turns the character', held.moved);
  await held.release();
  check('releasing it stops the character', await within(10, still));
  // Held while another tab takes the keyboard: the page hears no release, and stops all the same.
  held = await moving();
  const other = await browser.newPage();
  await other.bringToFront();
  await page.bringToFront();
  const letgo = await within(10, () => page.evaluate(() => Module.arrowsdown === 0));
  check(`an arrow held while the page loses the keyboard stops too: moved ${held.moved}, let go ${letgo}`,
    held.moved && letgo && await within(10, still));
  await held.release();
  await other.close();
  await canvas.click(); // as a player gives the page the keyboard back
  // A round completed meanwhile, by a fall onto its goal, says nothing of Insert: tried again, up to three.
  const completions = () => lines.filter(line => line === 'completed').length;
  const newround = async press => {
    for (let attempt = 0; attempt < 3; attempt++) {
      const before = await field(), completed = completions();
      await press();
      if (await within(10, async () => (await field()) !== before) && completions() === completed) return true;
    }
    return false;
  };
  check('Insert lays out another field, without a point', await newround(() => page.keyboard.press('Insert')));
  check('so does the New round button', await newround(() => page.click('::-p-aria(New round)')));
  // The browser's own keys stay its own; the game's arrows never scroll the page.
  await page.evaluate(() => { window.keys.length = 0; });
  for (const key of ['Tab', 'F5', 'ArrowDown']) await page.keyboard.press(key);
  await page.keyboard.down('Control');
  await page.keyboard.press('r');
  await page.keyboard.up('Control');
  const prevented = await page.evaluate(() => window.keys.filter(key => key.defaultPrevented).map(key => key.key));
  check(`Tab, F5 and Ctrl+R keep their defaults, an arrow's is prevented: ${prevented}`, `${prevented}` === 'ArrowDown');
  // The field on a phone upright and sideways, and on a large screen: 4:3, on the page, crisp, and a
  // whole number of the screen's pixels to each of its own where two or more fit.
  for (const [width, height, scale] of [[390, 844, 3], [844, 390, 3], [1920, 1080, 1]]) {
    await page.setViewport({width, height, deviceScaleFactor: scale});
    await sleep(500);
    const shown = await canvas.boundingBox(), pixels = shown.width * scale / 320;
    const crisp = await page.$eval('canvas', canvas => getComputedStyle(canvas).imageRendering === 'pixelated');
    check(`at ${width} x ${height}, the field ${shown.width} x ${shown.height}, ${pixels} pixels to one`,
      Math.abs(shown.width * 3 - shown.height * 4) < 1 && shown.x >= 0 && shown.y >= 0 && crisp &&
      shown.x + shown.width <= width && shown.y + shown.height <= height &&
      (pixels < 2 || Math.abs(pixels - Math.round(pixels)) < 0.01));
  }
  await page.keyboard.press('Escape');
  const over = await within(10, () => page.$eval('#over', over => getComputedStyle(over).display !== 'none'));
  const score = await page.$eval('#score', score => Number(score.textContent));
  check(`Esc ends the game with the score, ${score}, and Play again has the keyboard`, over &&
    score === completions() && await page.evaluate(() => document.activeElement.id === 'again'));
  lines.length = 0;
  await page.keyboard.press('Enter');
  check('Enter plays again: the hundred lines', await loaded());
  check(`nothing on the console but the game's lines and warnings: ${errors.join('; ')}`, errors.length === 0);
  await browser.close();
  if (browsername === 'chromium') {
    const blind = await launch(browsername, ['--disable-3d-apis']);
    const nowebgl = await blind.newPage(), thrown = [];
    nowebgl.on('pageerror', error => thrown.push(String(error)));
    await nowebgl.goto(url);
    const said = await nowebgl.$eval('#status', status => status.textContent);
    check(`without WebGL, the page says so, and nothing else: ${said} ${thrown}`, /no WebGL/.test(said) && !thrown.length);
    await blind.close();
  }
  console.log(`play_test: ${passed} passed, ${failed} failed`);
  process.exit(failed > 0 ? 1 : 0);
})().catch(error => { console.log(`FAILED: ${browsername}: ${error}`); process.exit(1); });
