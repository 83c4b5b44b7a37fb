// main.cpp -- the world, start-up and the window, the key callbacks and the frame update.
// Keys: arrows steer the character, Insert lays out a new round, Esc quits; a gamepad presses them too.
// SPDX-FileCopyrightText: 2026 The Hollowmint authors
// SPDX-License-Identifier: MIT
#include <GL/freeglut.h>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "hollowmint.h"

_object character;
_object* backdrop = nullptr;
_object* goal = nullptr;
int numbackdrops = 0;
int numgoals = 0;
double timer = 0.0;
double maxtime = 10.0;
_score score;
_texture texture;
int z = 0;

const char* const windowtitle = "Hollowmint";
const unsigned char escapekey = 27;

// GLUT draws only a window that is seen, so a frame posted and still not drawn at the next update
// means the window is hidden: minimized, unmapped or covered. The game plays on, each step measured
// as ever, but rests between frames for the windowing system's hiddenrest.
bool framewaiting = false;

void openwindow(int* argc, char** argv)
{
    glutInit(argc, argv);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(fieldwidth, fieldheight);
    glutInitWindowPosition(fieldwidth, fieldheight);
    glutCreateWindow(windowtitle);
    namewindow();
}

static void registercallbacks()
{
    glutKeyboardFunc(keyboard);
    glutSpecialFunc(skeydown);
    glutSpecialUpFunc(skeyup);
    glutDisplayFunc(display);
    glutIdleFunc(update);
}

void startup(int* argc, char** argv)
{
    findpictures();
    openwindow(argc, argv);
    score.points = 0;
    init(); // after the window: it sets GL state and loads the strips
    registercallbacks();
}

// The display is closed now, while the GL driver is whole: left to exit's handlers, it would come
// after the driver's own teardown, which crashes Mesa's JIT on riscv64.
void keyboard(unsigned char key, int, int)
{
    if (key == escapekey) {
        closedisplay();
        std::exit(0);
    }
}

// Who holds which arrow, as arrowsdown() gives them: the keyboard, whose holds the poll below checks
// against the windowing system's keys, and the pads, which press the same callbacks through padkey.
// An arrow is let go when the last that holds it lets it go.
static unsigned keyarrows = 0, padarrows = 0;
static unsigned* holder = &keyarrows;

static unsigned arrowbit(int key)
{
    return key >= GLUT_KEY_LEFT && key <= GLUT_KEY_DOWN ? 1u << (key - GLUT_KEY_LEFT) : 0;
}

void skeydown(int key, int, int)
{
    _movement& m = character.movement;
    *holder |= arrowbit(key);
    switch (key) {
    case GLUT_KEY_LEFT:   m.left = 1; break;
    case GLUT_KEY_UP:     m.up = 1; break;
    case GLUT_KEY_RIGHT:  m.right = 1; break;
    case GLUT_KEY_DOWN:   m.down = 1; break;
    case GLUT_KEY_INSERT: init(); break;
    }
}

// Releasing any arrow stops the character; keys still held accelerate it again from rest.
void skeyup(int key, int, int)
{
    _movement& m = character.movement;
    *holder &= ~arrowbit(key);
    if ((keyarrows | padarrows) & arrowbit(key))
        return;
    switch (key) {
    case GLUT_KEY_LEFT:  m.speed = 0.0; m.left = 0; break;
    case GLUT_KEY_UP:    m.speed = 0.0; m.up = 0; break;
    case GLUT_KEY_RIGHT: m.speed = 0.0; m.right = 0; break;
    case GLUT_KEY_DOWN:  m.speed = 0.0; m.down = 0; break;
    }
}

// Asking the windowing system may wait for the display server: once in a few milliseconds is enough.
static bool timetoask(std::chrono::steady_clock::time_point& last)
{
    const std::chrono::milliseconds askevery(4);
    const auto now = std::chrono::steady_clock::now();
    if (now - last < askevery)
        return false;
    last = now;
    return true;
}

// An arrow let go while another window has the keyboard sends the game no release: the windowing
// system's own record of the keys that are down ends it as skeyup would. Asked only while a pressed
// arrow is held.
static void letgoreleasedarrows()
{
    static std::chrono::steady_clock::time_point lastpoll;
    if (keyarrows == 0 || !timetoask(lastpoll))
        return;
    const unsigned released = keyarrows & ~arrowsdown();
    for (int key = GLUT_KEY_LEFT; key <= GLUT_KEY_DOWN; key++) {
        if (released & arrowbit(key))
            skeyup(key, 0, 0);
    }
}

// A key callback, pressed by the pads: what it holds is theirs.
static void padkey(void (*callback)(int, int, int), int key)
{
    holder = &padarrows;
    callback(key, 0, 0);
    holder = &keyarrows;
}

// Whether the game has the keyboard, asked only while the pads hold or press something.
static bool focused(const padstate& pads, unsigned pressed)
{
    static std::chrono::steady_clock::time_point lastasked;
    static bool answer = true;
    if (pressed != 0 || (pads.arrows != 0 && timetoask(lastasked)))
        answer = haskeyboard();
    return answer;
}

// As the keys do, a pad holds nothing and presses nothing while another window has the keyboard: a
// button pressed meanwhile is not acted on later. Each press acts once, whichever pads press it.
void playpads(const padstate& pads)
{
    static unsigned buttonsbefore = 0;
    const unsigned pressed = pads.buttons & ~buttonsbefore;
    buttonsbefore = pads.buttons;
    const bool playing = focused(pads, pressed);
    const unsigned held = playing ? pads.arrows : 0;
    for (int key = GLUT_KEY_LEFT; key <= GLUT_KEY_DOWN; key++) {
        if (held & ~padarrows & arrowbit(key))
            padkey(skeydown, key);
        else if (padarrows & ~held & arrowbit(key))
            padkey(skeyup, key);
    }
    if (playing && (pressed & padstart))
        padkey(skeydown, GLUT_KEY_INSERT);
    if (playing && (pressed & padback))
        keyboard(escapekey, 0, 0);
}

// An obstacle the character touches puts it back where it stood.
static void bumpobstacles()
{
    for (int i = 0; i < numbackdrops; i++)
        arecollidingbb(&character, &backdrop[i]);
}

// Touched goals are collected; returns the goals still waiting.
static int collectgoals()
{
    int waiting = 0;
    for (int j = 0; j < numgoals; j++) {
        arecollidingbb(&character, &goal[j]);
        if (goal[j].goalstate == 1)
            waiting += 1;
    }
    return waiting;
}

static void completeround()
{
    score.points += 1;
    std::cout << "completed" << std::endl;
    init();
}

void update()
{
    letgoreleasedarrows();
    const float dt = static_cast<float>(updatetime());
    playpads(readpads()); // after the clock's reading: what reading them takes counts in the next step
    character.movement.move(dt);
    bumpobstacles();
    if (collectgoals() == 0)
        completeround();
    timer = timer - dt;
    if (timer <= 0.0)
        init();
    glutPostRedisplay();
    if (framewaiting)
        std::this_thread::sleep_for(hiddenrest);
    framewaiting = true;
}
