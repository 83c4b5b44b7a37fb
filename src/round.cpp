// round.cpp -- round setup: a new field, the character, the background and the GL state, all rolled
// from the C runtime's sequence in a fixed order.
// SPDX-FileCopyrightText: 2026 The Hollowmint authors
// SPDX-License-Identifier: MIT
#include <GL/freeglut.h>
#include <cstdlib>
#include <ctime>

#include "hollowmint.h"

// Counts, sizes and the character's motion.
const int maxbackdrops = 5;
const int maxgoals = 10;
const int minsize = 12;   // half extent, units
const int sizerange = 24; // sizes run from minsize to minsize + sizerange - 1
const int headingrange = 360; // a whole number of radians, not degrees
const int usedtiles = 19;
const int movementmodes = 3;
const double characterspeedcap = 300.0;
const double charactergravity = 200.0;
const int characterjumpheight = 100;
const double characteraccel = 2.0;
const float scorex = 2.0f, scorey = 220.0f;
const int colourlevels = 100; // each background channel runs 0.00 to 0.99

// A number from 0 to n - 1, rolled from the C runtime's sequence.
static int roll(int n)
{
    return std::rand() % n;
}

static int rollsize()
{
    return roll(sizerange) + minsize;
}

// The background's colour is rolled before the reseed, from where the previous round left the sequence.
static void setupgl()
{
    const GLfloat lightposition[] = {0.0f, 5.0f, 20.0f, 0.0f};
    const GLfloat localviewer[] = {0.0f};
    glLightfv(GL_LIGHT0, GL_POSITION, lightposition);
    glLightModelfv(GL_LIGHT_MODEL_LOCAL_VIEWER, localviewer);
    const int blue = roll(colourlevels);
    const int green = roll(colourlevels);
    const int red = roll(colourlevels);
    const float level = colourlevels;
    glClearColor(red / level, green / level, blue / level, 1.0f);
    glFrontFace(GL_CW);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_AUTO_NORMAL);
    glEnable(GL_NORMALIZE);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glutSetKeyRepeat(GLUT_KEY_REPEAT_OFF);
}

// Reseeding within the same second would lay out the same round again.
static void reseed()
{
    static bool seeded = false;
    static std::time_t lastseed = 0;
    const std::time_t now = std::time(nullptr);
    if (seeded && now == lastseed)
        return;
    std::srand(static_cast<unsigned>(now));
    seeded = true;
    lastseed = now;
}

static void placeatrandom(_movement& m)
{
    m.x = roll(fieldwidth);
    m.y = roll(fieldheight);
}

static void setupcharacter()
{
    _object& c = character;
    _movement& m = c.movement;
    c.width = c.height = rollsize();
    c.red = 0.0;
    c.green = 0.0;
    c.blue = 1.0;
    m.type = roll(movementmodes);
    m.maxspeed = characterspeedcap;
    m.speed = 0.0;
    m.gravity = charactergravity;
    m.jumpheight = characterjumpheight;
    m.xaccel = characteraccel;
    m.yaccel = characteraccel;
    m.jumpprogress = 0;
    m.jumpstate = 0;
    m.angle = roll(headingrange);
    placeatrandom(m);
    c.textureindex = roll(usedtiles);
}

static void setupobject(_object& o, double red, double green, int goalstate, int solid)
{
    placeatrandom(o.movement);
    o.width = o.height = rollsize();
    o.red = red;
    o.green = green;
    o.blue = 0.0;
    o.goalstate = goalstate;
    o.solid = solid;
    o.textureindex = roll(usedtiles);
}

static void setupobstacles()
{
    delete[] backdrop;
    backdrop = new _object[numbackdrops]();
    for (int i = 0; i < numbackdrops; i++)
        setupobject(backdrop[i], 1.0, 0.0, 0, 1);
}

// A goal laid over a waiting one collects it and moves on; records not yet laid are zero.
static void setupgoals()
{
    delete[] goal;
    goal = new _object[numgoals]();
    for (int i = 0; i < numgoals; i++) {
        setupobject(goal[i], 0.0, 1.0, 1, 0);
        for (int j = 0; j < numgoals; j++) {
            if (j != i && arecollidingbb(&goal[i], &goal[j]))
                placeatrandom(goal[i].movement);
        }
    }
}

static bool touchesobstacle()
{
    bool touched = false;
    for (int k = 0; k < numbackdrops; k++) {
        if (arecollidingbb(&character, &backdrop[k]))
            touched = true;
    }
    return touched;
}

static void keepcharacterclear()
{
    while (touchesobstacle())
        placeatrandom(character.movement);
}

void init()
{
    setupgl();
    reseed();
    score.x = scorex;
    score.y = scorey;
    score.text.initialise();
    if (z == 0) {
        texture.initialise();
        z = z + 1;
    }
    numbackdrops = roll(maxbackdrops) + 1;
    numgoals = roll(maxgoals) + 1;
    timer = maxtime;
    setupcharacter();
    setupobstacles();
    setupgoals();
    keepcharacterclear();
}
