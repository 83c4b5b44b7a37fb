// page.js -- the page around the game: the field's size, and full screen; its lines on the console
// and the loading line under the field, what to do where the game can't start here, the New round
// button for keyboards without Insert, and Game over with the score and this browser's best, and
// Play again.
// SPDX-FileCopyrightText: 2026 The Hollowmint authors
// SPDX-License-Identifier: MIT
'use strict';
var game = document.getElementById('game');
var canvas = document.getElementById('canvas');
var statusline = document.getElementById('status');
var newround = document.getElementById('newround');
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
  var beside = innerWidth > innerHeight && document.fullscreenElement !== game;
  var aside = document.querySelector('aside');
  var width = innerWidth - margin - (beside ? aside.offsetWidth + margin : 0);
  var height = innerHeight - margin - statusline.offsetHeight;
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

// A scratch canvas, as the first context asked of the game's own fixes its settings.
function haswebgl() {
  try {
    return document.createElement('canvas').getContext('webgl') !== null;
  } catch (error) {
    return false;
  }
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

function gameover() {
  newround.disabled = true;
  document.getElementById('score').textContent = rounds;
  document.getElementById('best').textContent = best(rounds);
  document.getElementById('over').classList.add('shown');
  again.focus();
}

var Module = {
  canvas: canvas,
  noInitialRun: !haswebgl(),
  print: function(line) {
    console.log(line);
    if (line === 'completed')
      rounds++;
    if (/^Please wait/.test(line))
      statusline.textContent = / 100 of 100 /.test(line) ? '' : line;
    if (/ 100 of 100 /.test(line))
      newround.disabled = false;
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
if (Module.noInitialRun)
  say('This browser shows no WebGL, which the game draws with. Turn on WebGL or hardware ' +
      'acceleration in its settings, or play in another browser.');

// Esc ends the runtime from inside GLUT's key handler, by the exception that emscripten ends a
// runtime with: that one is no error.
window.addEventListener('error', function(event) {
  if (event.error && event.error.name === 'ExitStatus')
    event.preventDefault();
});
// The canvas takes the keyboard, and a click gives it back; so does New round, once it has laid out
// the round, so that Space or Enter next press no button.
canvas.addEventListener('click', function() { canvas.focus(); });
newround.addEventListener('click', function() {
  Module._webnewround();
  canvas.focus();
});
again.addEventListener('click', function() { location.reload(); });
// Full screen holds the field and its line; the browser's own Esc leaves it.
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
