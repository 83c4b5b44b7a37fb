// main.cpp -- the world, start-up and the window, the key callbacks and the frame update.
// Keys: arrows steer the character, Insert lays out a new round, Esc quits.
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

// The arrows that a key press in the window holds, as arrowsdown() gives them, for the poll below.
static unsigned pressedarrows = 0;

static unsigned arrowbit(int key)
{
    return key >= GLUT_KEY_LEFT && key <= GLUT_KEY_DOWN ? 1u << (key - GLUT_KEY_LEFT) : 0;
}

void skeydown(int key, int, int)
{
    _movement& m = character.movement;
    pressedarrows |= arrowbit(key);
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
    pressedarrows &= ~arrowbit(key);
    switch (key) {
    case GLUT_KEY_LEFT:  m.speed = 0.0; m.left = 0; break;
    case GLUT_KEY_UP:    m.speed = 0.0; m.up = 0; break;
    case GLUT_KEY_RIGHT: m.speed = 0.0; m.right = 0; break;
    case GLUT_KEY_DOWN:  m.speed = 0.0; m.down = 0; break;
    }
}

// An arrow let go while another window has the keyboard sends the game no release: the windowing
// system's own record of the keys that are down ends it as skeyup would. Asked only while a pressed
// arrow is held, and not again within a few milliseconds, as asking may wait for the display server.
static void letgoreleasedarrows()
{
    const std::chrono::milliseconds pollevery(4);
    static std::chrono::steady_clock::time_point lastpoll;
    if (pressedarrows == 0)
        return;
    const auto now = std::chrono::steady_clock::now();
    if (now - lastpoll < pollevery)
        return;
    lastpoll = now;
    const unsigned released = pressedarrows & ~arrowsdown();
    for (int key = GLUT_KEY_LEFT; key <= GLUT_KEY_DOWN; key++) {
        if (released & arrowbit(key))
            skeyup(key, 0, 0);
    }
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
