// browsers.js -- Debian's Chromium and Firefox ESR, headless, as the play test and the bench drive them.
// Chromium draws WebGL on SwiftShader; Firefox, with no X display, on llvmpipe through EGL.
// SPDX-FileCopyrightText: 2026 The Hollowmint authors
// SPDX-License-Identifier: MIT
const puppeteer = require('puppeteer-core');
const browsers = {
  chromium: {executablePath: '/usr/lib/chromium/chromium', args: ['--no-sandbox', '--use-angle=swiftshader',
    '--enable-unsafe-swiftshader', '--disable-background-networking', '--no-first-run']},
  firefox: {browser: 'firefox', executablePath: '/usr/lib/firefox-esr/firefox-esr',
    extraPrefsFirefox: {'webgl.force-enabled': true}, env: {...process.env, MOZ_WEBGL_FORCE_EGL: '1'}},
};
exports.launch = (name, args = []) => puppeteer.launch({headless: true, protocolTimeout: 60000, ...browsers[name],
  args: [...(browsers[name].args || []), ...args]});
exports.phone = puppeteer.KnownDevices['iPhone 13']; // its viewport, scale and touch, as puppeteer knows them
exports.sleep = ms => new Promise(resolve => setTimeout(resolve, ms));
exports.within = async (seconds, test) => { // polls by time, as every wait here is bounded
  for (const until = Date.now() + seconds * 1000; Date.now() < until; await exports.sleep(100))
    if (await test()) return true;
  return false;
};
