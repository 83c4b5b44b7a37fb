// page.js -- the page around the game: the field's size, and full screen; the pad that a finger
// plays and a gamepad's poll, both pressing the game's keys as the keyboard presses them; its lines on
// the console and the loading line under the field, what to do where the game can't start here, the
// New round buttons, for keyboards without Insert and for the pad, the pad's End game, and Game over
// with the score and this browser's best, and Play again.
// SPDX-FileCopyrightText: 2026 The Hollowmint authors
// SPDX-License-Identifier: MIT
'use strict';
var game = document.getElementById('game');
var canvas = document.getElementById('canvas');
var statusline = document.getElementById('status');
var below = document.getElementById('below');
var pad = document.getElementById('pad');
var keybuttons = document.querySelectorAll('[data-key]');
var over = document.getElementById('over');
var again = document.getElementById('again');
var rounds = 0; // rounds completed, as the game's own lines count them
var bestkey = 'hollowmint-best';
var fieldwidth = 320, fieldheight = 240; // the canvas's own pixels, as the game draws them
var margin = 48; // page pixels kept clear beside the field

// The field at the largest size that fits, keeping 4:3, its pixels square and crisp: a whole number
// of the screen's own pixels to each of the field's where two or more fit, else the largest size
// that fits. Beside the words where the page is wider than high, above them where not; alone in full
// screen.
function fit() {
  var wide = innerWidth > innerHeight, touch = getComputedStyle(pad).display !== 'none';
  var beside = wide && !touch && document.fullscreenElement !== game;
  var aside = document.querySelector('aside');
  var width = innerWidth - margin - (beside ? aside.offsetWidth + margin : 0) - (touch && wide ? pad.offsetWidth : 0);
  var height = innerHeight - margin - below.offsetHeight - (touch && !wide ? pad.offsetHeight : 0);
  var most = Math.max(Math.min(width / fieldwidth, height / fieldheight), 0.25);
  var whole = Math.floor(most * devicePixelRatio);
  var scale = whole >= 2 ? whole / devicePixelRatio : most;
  game.style.setProperty('--width', fieldwidth * scale + 'px');
  game.style.setProperty('--height', fieldheight * scale + 'px');
}

function say(words) {
  statusline.textContent = words;
  statusline.classList.add('said');
}

// The game's context, made once its code is ready, as GLUT makes it for the game's window (double-
// buffered, with depth, no alpha), and taken by the runtime as its own: a browser without WebGL is
// told so and the game not started, and no second context is made to ask.
function start() {
  var context = canvas.getContext('webgl', {antialias: false, alpha: false, depth: true, stencil: false});
  if (!context)
    return say('This browser shows no WebGL, which the game draws with. Turn on WebGL or hardware ' +
               'acceleration in its settings, or play in another browser.');
  Module.preinitializedWebGLContext = context;
  Module.callMain();
  keepforoffline();
}

// Served by a web host, the page keeps its files for play with no network (worker.js) and can be
// installed (its manifest). A new version, once the worker has fetched it whole, takes over now that
// this page's own files are loaded: the next start plays it. Offline, registering fails, and the
// worker already there serves on.
function keepforoffline() {
  if (!/^https?:$/.test(location.protocol) || !('serviceWorker' in navigator))
    return;
  var manifest = document.createElement('link');
  manifest.rel = 'manifest';
  manifest.href = 'manifest.webmanifest';
  document.head.appendChild(manifest);
  navigator.serviceWorker.register('worker.js').then(function(registration) {
    var takeover = function() {
      if (registration.waiting)
        registration.waiting.postMessage('takeover');
    };
    takeover();
    registration.addEventListener('updatefound', function() {
      registration.installing.addEventListener('statechange', takeover);
    });
  }).catch(function() {});
}

// The best score in this browser; a browser that keeps nothing for the page has the score alone.
function best(score) {
  try {
    var kept = Math.max(Number(localStorage.getItem(bestkey)) || 0, score);
    localStorage.setItem(bestkey, String(kept));
    return kept;
  } catch (error) {
    return score;
  }
}

// The buttons that press the game's keys, while the game takes them.
function enablekeys(enabled) {
  keybuttons.forEach(function(button) { button.disabled = !enabled; });
}

function gameover() {
  letgoall();
  enablekeys(false);
  document.getElementById('score').textContent = rounds;
  document.getElementById('best').textContent = best(rounds);
  over.classList.add('shown');
  again.focus();
}

var Module = {
  canvas: canvas,
  noInitialRun: true,
  onRuntimeInitialized: start,
  print: function(line) {
    console.log(line);
    if (line === 'completed')
      rounds++;
    if (/^Please wait/.test(line))
      statusline.textContent = / 100 of 100 /.test(line) ? '' : line;
    if (/ 100 of 100 /.test(line))
      enablekeys(true);
  },
  printErr: function(line) { (/^WARNING: /.test(line) ? console.warn : console.error)(line); },
  // A page opened from a disk whose browser refuses it the game's files.
  onAbort: function() {
    if (location.protocol === 'file:')
      say('This browser does not load the game\'s files from a disk. Open the game in one file, ' +
          'hollowmint-@packageversion@.html, or put this folder on a web host.');
  },
  onExit: gameover
};

// Esc ends the runtime from inside GLUT's key handler, by the exception that emscripten ends a
// runtime with: that one is no error.
window.addEventListener('error', function(event) {
  if (event.error && event.error.name === 'ExitStatus')
    event.preventDefault();
});

// The page reaches the game one way only, by its keys: a key pressed and let go, as the browser
// sends it, with the code that GLUT reads.
function key(type, name, code) {
  dispatchEvent(new KeyboardEvent(type, {key: name, keyCode: code, bubbles: true}));
}
var keycodes = {Insert: 45, Escape: 27};
function press(name) {
  if (!keybuttons[0].disabled) {
    key('keydown', name, keycodes[name]);
    key('keyup', name, keycodes[name]);
  }
}
// The canvas takes the keyboard, and a click gives it back; so does a button that presses a key, so
// that Space or Enter next press no button, unless it ended the game, whose Play again takes it.
canvas.addEventListener('click', function() { canvas.focus(); });
keybuttons.forEach(function(button) {
  button.addEventListener('click', function() {
    canvas.focus();
    press(button.dataset.key);
  });
});
again.addEventListener('click', function() { location.reload(); });

// Who holds which arrow: a finger by its pointer, or the gamepad. An arrow is pressed as its key is
// when the first takes it, and let go as its key is when the last lets it go.
var arrowkeys = {Left: 37, Up: 38, Right: 39, Down: 40};
var holds = {};
function arrowkey(type, arrow) {
  key(type, 'Arrow' + arrow, arrowkeys[arrow]);
}
function held(arrow) {
  return Object.keys(holds).some(function(holder) { return holds[holder] === arrow; });
}
function letgo(holder) {
  var arrow = holds[holder];
  delete holds[holder];
  if (arrow && !held(arrow))
    arrowkey('keyup', arrow);
}
function hold(holder, arrow) {
  if (holds[holder] === arrow)
    return;
  letgo(holder);
  if (!arrow)
    return;
  var first = !held(arrow);
  holds[holder] = arrow;
  if (first)
    arrowkey('keydown', arrow);
}
function letgoall() {
  Object.keys(holds).forEach(letgo);
}

// A pressed button keeps its finger, wherever it slides: the arrow under the finger is found anew at
// each move, and off the pad it holds none.
function arrowunder(event) {
  var under = document.elementFromPoint(event.clientX, event.clientY);
  return under && under.parentNode === pad ? under.dataset.arrow : undefined;
}
pad.addEventListener('pointerdown', function(event) { hold(event.pointerId, arrowunder(event)); });
pad.addEventListener('pointermove', function(event) {
  if (event.pointerId in holds || arrowunder(event))
    hold(event.pointerId, arrowunder(event));
});
['pointerup', 'pointercancel'].forEach(function(type) {
  pad.addEventListener(type, function(event) { letgo(event.pointerId); });
});
pad.addEventListener('contextmenu', function(event) { event.preventDefault(); });
// A touch on an arrow or the canvas neither scrolls nor zooms the page. Cancelled here rather than
// refused by touch-action, with which Chromium draws no frame for a tenth of a second after a touch;
// but a cancelled touch makes no click, so the buttons that a tap presses have touch-action instead.
['touchstart', 'touchmove'].forEach(function(type) {
  addEventListener(type, function(event) {
    if (event.cancelable && event.target.closest('[data-arrow], canvas'))
      event.preventDefault();
  }, {capture: true, passive: false});
});
document.addEventListener('visibilitychange', letgoall);
addEventListener('blur', letgoall);

// The first gamepad in the standard layout, polled once a frame: the d-pad and the left stick past
// half way hold the arrows; A or Start, pressed, lays out a new round, or plays again once the game
// has ended; and Back ends it.
var gamepadarrows = {Up: [12, 1, -1], Down: [13, 1, 1], Left: [14, 0, -1], Right: [15, 0, 1]}; // button, axis, sign
var gamepadbuttons = {start: [0, 9], end: [8]};
var pressedbefore = {};
function gamepadpressed(gamepad, name) {
  var pressed = !!gamepad && gamepadbuttons[name].some(function(button) { return gamepad.buttons[button].pressed; });
  var first = pressed && !pressedbefore[name];
  pressedbefore[name] = pressed;
  return first && !document.hidden;
}
function pollgamepad() {
  var gamepad = Array.prototype.find.call(navigator.getGamepads ? navigator.getGamepads() : [], function(found) {
    return found && found.connected && found.mapping === 'standard';
  });
  for (var arrow in gamepadarrows) {
    var way = gamepadarrows[arrow];
    var on = !!gamepad && !document.hidden && (gamepad.buttons[way[0]].pressed || gamepad.axes[way[1]] * way[2] > 0.5);
    hold('gamepad' + arrow, on ? arrow : undefined);
  }
  if (gamepadpressed(gamepad, 'start'))
    over.classList.contains('shown') ? again.click() : press('Insert');
  if (gamepadpressed(gamepad, 'end'))
    press('Escape');
  requestAnimationFrame(pollgamepad);
}
requestAnimationFrame(pollgamepad);

// Full screen holds the field, its line and, on a touch screen, the pad; the browser's own Esc leaves it.
var fullscreen = document.getElementById('fullscreen');
fullscreen.hidden = !document.fullscreenEnabled;
fullscreen.addEventListener('click', function() {
  game.requestFullscreen().catch(function() {});
  canvas.focus();
});
addEventListener('resize', fit);
document.addEventListener('fullscreenchange', fit);
fit();
canvas.focus();
