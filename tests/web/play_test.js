// play_test.js -- the browser build as a player meets it, in a real browser: the hundred lines, the
// canvas, an arrow held and let go, an arrow held while the page loses the keyboard, Insert and New
// round, a gamepad's d-pad, stick and A, the browser's own keys left to it, the field's size on a
// phone and a large screen, Esc with the score, Play again from the keyboard, the gamepad's Back and
// A there, and nothing on the console but the game's lines and the runtime's warnings; in Chromium, a
// phone played by taps on the pad to the game's end and again, and a browser without WebGL told so.
// A press that lays out a round is judged by a new field within a second, with more of the countdown
// left. Given a second and a file, the first screen of the round laid out at that second is shot to
// the file.
// With PAGEFOLDER naming the zip's page, Chromium serves that folder itself, as a host that lets
// browsers keep its files for ten minutes: once its worker controls the page, it is installable;
// inside another site's frame the arrows reach it after a click and never scroll that site; a second
// version served in its place runs whole after two reloads; and with the server gone a reload plays,
// and Play again too.
// Usage: [PAGEFOLDER=FOLDER] node play_test.js chromium|firefox URL [SECOND FILE]
// SPDX-FileCopyrightText: 2026 The Hollowmint authors
// SPDX-License-Identifier: MIT
const fs = require('fs');
const http = require('http');
const path = require('path');
const {launch, phone, sleep, within} = require('./browsers');
const [browsername, url, second, shot] = process.argv.slice(2);
let passed = 0, failed = 0;
function check(what, ok) {
  console.log(`${ok ? 'ok' : 'FAILED'}: ${browsername}, ${what}`);
  ok ? passed++ : failed++;
}

// A page's console, its hundred lines, and its field between the bar and the counter as it shows it.
function watch(page) {
  const lines = [], errors = [];
  page.on('console', message => (message.type() === 'error' ? errors : lines).push(message.text()));
  page.on('pageerror', error => errors.push(String(error)));
  const progress = () => lines.filter(line => line.startsWith('Please wait'));
  const loaded = async () => {
    await within(60, () => progress().length >= 100);
    return progress().slice(0, 100).every((line, i) => line === `Please wait...Texture ${i + 1} of 100 loading`);
  };
  const field = async () => {
    const box = await (await page.$('canvas')).boundingBox();
    return page.screenshot({encoding: 'base64',
      clip: {x: box.x, y: box.y + box.height / 12, width: box.width, height: box.height * 5 / 6}});
  };
  const still = async () => { const at = await field(); await sleep(300); return at === await field(); };
  // The seconds left, from how far the countdown bar's white run reaches along the field's foot.
  const countdown = async () => {
    const box = await (await page.$('canvas')).boundingBox();
    const bar = await page.screenshot({encoding: 'base64', clip: {x: box.x, y: box.y + box.height * 228 / 240,
      width: box.width, height: 1}});
    const reach = await page.evaluate(async bar => {
      const picture = await createImageBitmap(await (await fetch(`data:image/png;base64,${bar}`)).blob());
      const context = new OffscreenCanvas(picture.width, 1).getContext('2d');
      context.drawImage(picture, 0, 0);
      const pixels = context.getImageData(0, 0, picture.width, 1).data;
      let x = Math.ceil(picture.width * 4 / 320);
      while (x < picture.width && pixels.slice(x * 4, x * 4 + 3).every(value => value > 252)) x++;
      return x / picture.width * 320;
    }, bar);
    return (reach - 2) / 31.2;
  };
  // Nothing moves, and four seconds of the round are left: a change within three is a key's doing.
  const settled = async () => await still() && await countdown() > 4;
  const completions = () => lines.filter(line => line === 'completed').length;
  // Each arrow in turn, as one may push the character against an edge: the first that moves it, held.
  const moving = async press => {
    for (const arrow of ['Right', 'Left', 'Up']) {
      await within(60, settled);
      const at = await field(), release = await press(arrow);
      if (await within(3, async () => (await field()) !== at)) return {moved: true, release};
      await release();
    }
    return {moved: false, release: () => {}};
  };
  // A round completed meanwhile, by a fall onto its goal, says nothing of a new round: tried again.
  const newround = async press => {
    for (let attempt = 0; attempt < 3; attempt++) {
      await within(60, settled);
      const before = await field(), completed = completions();
      await press();
      if (await within(1, async () => (await field()) !== before) && completions() === completed) return true;
    }
    return false;
  };
  const arrows = () => page.evaluate(() => Module.arrowsdown);
  const ended = () => within(2, () => page.$eval('#over', over => getComputedStyle(over).display !== 'none'));
  return {lines, errors, loaded, still, completions, moving, newround, arrows, ended};
}

// On a phone, by touch alone: a finger held on an arrow, a second finger on and off another, a finger
// slid off the pad, New round; nothing scrolls or zooms, and nothing is logged.
async function playbytouch(browser) {
  const page = await browser.newPage();
  await page.emulate(phone);
  const {lines, errors, loaded, still, moving, newround, arrows, ended} = watch(page);
  await page.goto(url);
  await loaded();
  const centre = async name => {
    const box = await (await page.$(`::-p-aria(${name})`)).boundingBox();
    return [box.x + box.width / 2, box.y + box.height / 2];
  };
  const held = await moving(async arrow => {
    const finger = await page.touchscreen.touchStart(...await centre(arrow));
    return () => finger.end();
  });
  check('a finger held on an arrow moves or turns the character', held.moved);
  const other = await page.touchscreen.touchStart(...await centre('Down'));
  await other.end();
  check('a second finger on and off another arrow leaves the first holding', await arrows() !== 0);
  await held.release();
  check('lifting it stops the character', await within(10, still) && await arrows() === 0);
  const sliding = await page.touchscreen.touchStart(...await centre('Up'));
  const holding = await within(3, async () => await arrows() !== 0);
  await sliding.move(...await centre('New round'));
  await sliding.move(10, 10);
  check('a finger slid off the pad lets go', holding && await within(3, async () => await arrows() === 0));
  await sliding.end();
  const tap = async name => (await page.touchscreen.touchStart(...await centre(name))).end();
  let laid = 0;
  for (const time of [1, 2, 3]) laid += await newround(() => tap('New round'));
  check(`New round, tapped, lays out another field: ${laid} times of 3`, laid === 3);
  const moved = await page.evaluate(() => [scrollX, scrollY, visualViewport.scale]);
  check(`nothing scrolls or zooms, and nothing is logged: ${moved} ${errors}`, `${moved}` === '0,0,1' && !errors.length);
  // Upright and sideways, the pad, the field and Full screen are all on the screen, the pad clear of the field.
  for (const [width, height] of [[390, 844], [844, 390]]) {
    await page.setViewport({width, height, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: width > height});
    await sleep(500);
    const [field, pad, full] = await Promise.all(['canvas', '#pad', '#fullscreen'].map(async name => (await page.$(name)).boundingBox()));
    const inside = box => box.x >= 0 && box.y >= 0 && box.x + box.width <= width && box.y + box.height <= height;
    const apart = field.x + field.width <= pad.x || pad.y >= field.y + field.height;
    check(`at ${width} x ${height}, the field, the pad and Full screen are on it, the pad clear of the field`,
      inside(field) && inside(pad) && inside(full) && apart);
  }
  // The game ended and begun again by taps alone.
  await tap('End game');
  const over = await ended(), again = over && await (await page.$('#again')).boundingBox();
  lines.length = 0;
  if (over) await tap('Play again');
  check(`End game, tapped, ends the game, and Play again, ${again && again.height} px high, plays again`,
    over && again.height >= 44 && await loaded());
}

// The second version: the same files, each marked as another version's where it can be, the WebAssembly
// with a section of its own at its end, which the runtime skips.
function secondversion(folder) {
  const second = fs.mkdtempSync('/tmp/hollowmint-second-');
  const version = path.basename(folder).match(/^hollowmint-(.*)-web$/)[1];
  for (const file of fs.readdirSync(folder).filter(file => !fs.statSync(`${folder}/${file}`).isDirectory())) {
    let bytes = fs.readFileSync(`${folder}/${file}`);
    if (/\.(html|js)$/.test(file)) bytes = Buffer.from(bytes.toString().replaceAll(version, `${version}.second`));
    if (file === 'index.js') bytes = Buffer.concat([bytes, Buffer.from('\n// second\n')]);
    if (file === 'index.wasm') bytes = Buffer.concat([bytes, Buffer.from([0, 7, 6, ...Buffer.from('second')])]);
    fs.writeFileSync(`${second}/${file}`, bytes);
  }
  return {second, name: `hollowmint-${version}.second`};
}

async function playoffline(browser, folder) {
  const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.png': 'image/png'};
  let serving = folder;
  // A portal's page, taller than the window, with the game in a frame of another origin.
  const portal = port => `<body style="height: 3000px"><iframe src="http://127.0.0.1:${port}/index.html" width="800"
    height="600"></iframe></body>`;
  const server = http.createServer((request, response) => {
    if (request.url === '/portal.html') return response.end(portal(server.address().port));
    // A plain host, with no page for a folder's own address.
    const file = path.join(serving, new URL(request.url, 'http://host').pathname);
    fs.readFile(file, (error, bytes) => {
      response.writeHead(error ? 404 : 200, {'Content-Type': types[path.extname(file)] || 'application/json',
        'Cache-Control': 'max-age=600', 'Last-Modified': new Date(0).toUTCString()});
      response.end(bytes);
    });
  });
  await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
  const page = await browser.newPage();
  const {lines, errors, loaded, ended} = watch(page);
  await page.goto(`http://127.0.0.1:${server.address().port}/index.html`);
  await loaded();
  const controlled = await within(30, () => page.evaluate(() => navigator.serviceWorker.controller !== null));
  const {installabilityErrors} = await (await page.createCDPSession()).send('Page.getInstallabilityErrors');
  check(`a worker controls the page, which is installable: ${installabilityErrors.map(error => error.errorId)}`,
    controlled && !installabilityErrors.length);
  const site = await browser.newPage();
  await site.goto(`http://localhost:${server.address().port}/portal.html`);
  const frame = await (await site.waitForSelector('iframe')).contentFrame();
  await within(60, () => frame.evaluate(() => !document.querySelector('[data-key]').disabled));
  await (await frame.$('canvas')).click();
  await site.keyboard.down('ArrowDown');
  const steered = await within(3, () => frame.evaluate(() => Module.arrowsdown === 8));
  await site.keyboard.up('ArrowDown');
  check(`in another site's frame, the arrows reach the game after a click, and never scroll the site`,
    steered && await site.evaluate(() => scrollY) === 0);
  await site.close();
  const {second, name} = secondversion(folder);
  serving = second;
  const kept = () => page.evaluate(async () => {
    const names = await caches.keys(), cache = await caches.open(names[0]);
    const text = async file => (await cache.match(file)).text();
    return [names, (await text('index.js')).endsWith('// second\n'), (await text('index.wasm')).endsWith('second')];
  });
  for (const reload of [1, 2]) {
    lines.length = 0;
    await page.reload();
    await loaded();
    await within(30, async () => `${(await kept())[0]}` === name);
  }
  const whole = await kept(), runs = await page.evaluate(name => document.documentElement.innerHTML.includes(name), name);
  check(`after two reloads the page runs the second version, whole: ${whole}`, runs && `${whole}` === `${name},true,true`);
  server.closeAllConnections();
  server.close();
  lines.length = 0;
  await page.reload();
  const reloaded = await loaded();
  await (await page.$('canvas')).click();
  await page.keyboard.press('Escape');
  await ended();
  lines.length = 0;
  await page.click('#again');
  check(`with the server gone, a reload plays, and so does Play again: ${errors}`, reloaded && await loaded());
  fs.rmSync(second, {recursive: true});
}

(async () => {
  const browser = await launch(browsername);
  const page = await browser.newPage();
  // A page just wide enough to show the field at its own size, one page pixel to each of its own.
  await page.setViewport({width: 368, height: 900});
  const {lines, errors, loaded, still, completions, moving, newround, arrows, ended} = watch(page);
  // Every key as the page first hears it, to read afterwards whose default was prevented; and a
  // gamepad in the standard layout, whose buttons and stick the test sets.
  await page.evaluateOnNewDocument(() => {
    window.keys = [];
    window.addEventListener('keydown', event => window.keys.push(event), true);
    window.gamepad = {connected: true, mapping: 'standard', axes: [0, 0, 0, 0],
      buttons: Array.from({length: 17}, () => ({pressed: false}))};
    Navigator.prototype.getGamepads = () => [window.gamepad];
  });
  // The page's clock stopped at the second, until its first screen is shot.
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
  if (shot) {
    check('the first screen settles', await within(60, still));
    fs.writeFileSync(shot, Buffer.from(await page.screenshot({encoding: 'base64',
      clip: {x: box.x, y: box.y + 20, width: 320, height: 200}}), 'base64'));
    await page.removeScriptToEvaluateOnNewDocument(stopped.identifier);
    await page.evaluate(() => { window.thawed = true; });
  }
  const bykey = async arrow => {
    await page.keyboard.down(`Arrow${arrow}`);
    return () => page.keyboard.up(`Arrow${arrow}`);
  };
  let held = await moving(bykey);
  check('a held arrow moves or turns the character', held.moved);
  await held.release();
  check('releasing it stops the character', await within(2, still) && await arrows() === 0);
  // Held while another tab takes the keyboard: the page hears no release, and stops all the same.
  held = await moving(bykey);
  const other = await browser.newPage();
  await other.bringToFront();
  await page.bringToFront();
  const letgo = await within(10, async () => await arrows() === 0);
  check(`an arrow held while the page loses the keyboard stops too: moved ${held.moved}, let go ${letgo}`,
    held.moved && letgo && await within(10, still));
  await held.release();
  await other.close();
  await canvas.click(); // as a player gives the page the keyboard back
  check('Insert lays out another field, without a point', await newround(() => page.keyboard.press('Insert')));
  check('so does the New round button', await newround(() => page.click('::-p-aria(New round)')));
  // The gamepad, polled each frame: its d-pad and its stick hold the arrows, and A lays out a round.
  const setpad = change => page.evaluate(change);
  await setpad(() => { gamepad.buttons[15].pressed = true; });
  const dpad = await within(3, async () => await arrows() === 4);
  await setpad(() => { gamepad.buttons[15].pressed = false; gamepad.axes[1] = -0.8; });
  const stick = await within(3, async () => await arrows() === 2);
  await setpad(() => { gamepad.axes[1] = 0; });
  check('a gamepad\'s d-pad and stick hold the arrows, and let go', dpad && stick && await within(3, async () => await arrows() === 0));
  check('and its A lays out another field', await newround(async () => {
    await setpad(() => { gamepad.buttons[0].pressed = true; });
    await sleep(200);
    await setpad(() => { gamepad.buttons[0].pressed = false; });
  }));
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
  const over = await ended(), score = await page.$eval('#score', score => Number(score.textContent));
  check(`Esc ends the game with the score, ${score}, and Play again has the keyboard`, over &&
    score === completions() && await page.evaluate(() => document.activeElement.id === 'again'));
  lines.length = 0;
  await page.keyboard.press('Enter');
  check('Enter plays again: the hundred lines', await loaded());
  // The gamepad's Back ends the game as Esc does, and there its A plays again.
  await setpad(() => { gamepad.buttons[8].pressed = true; });
  const overbypad = await ended();
  lines.length = 0;
  await setpad(() => { gamepad.buttons[0].pressed = true; });
  check('a gamepad\'s Back ends the game, and its A plays again', overbypad && await loaded());
  check(`nothing on the console but the game's lines and warnings: ${errors.join('; ')}`, errors.length === 0);
  if (browsername === 'chromium') await playbytouch(browser);
  if (process.env.PAGEFOLDER) await playoffline(browser, process.env.PAGEFOLDER);
  await browser.close();
  if (browsername === 'chromium') {
    const blind = await launch(browsername, ['--disable-3d-apis']);
    const nowebgl = await blind.newPage(), thrown = [];
    nowebgl.on('pageerror', error => thrown.push(String(error)));
    await nowebgl.goto(url);
    const said = () => nowebgl.$eval('#status', status => status.textContent);
    const told = await within(30, async () => /no WebGL/.test(await said()));
    check(`without WebGL, the page says so, and nothing else: ${await said()} ${thrown}`, told && !thrown.length);
    await blind.close();
  }
  console.log(`play_test: ${passed} passed, ${failed} failed`);
  process.exit(failed > 0 ? 1 : 0);
})().catch(error => { console.log(`FAILED: ${browsername}: ${error}`); process.exit(1); });
