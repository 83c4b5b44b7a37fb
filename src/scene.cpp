// scene.cpp -- one frame drawn: the view, the objects, the character, the countdown bar and the
// score counter's place.
// SPDX-FileCopyrightText: 2026 The Hollowmint authors
// SPDX-License-Identifier: MIT
#include <GL/glu.h>
#include <GL/glut.h>

#include "hollowmint.h"

// The eye sits at z = viewdepth and sees from z = 0 (far) to 2 * viewdepth (near); the overlay lies
// halfway, in front of every object, which lie a step apart from z = 1.
const double viewdepth = 1000.0;
const float overlaydepth = 999.0f;
const float barleft = 4.0f, barbottom = 8.0f, bartop = 16.0f;
const double barspan = 312.0;  // bar length at a full countdown
const double barzero = 2.0;    // right edge once the countdown has run out
const float digitsize = 16.0f;

static void setview()
{
    const int w = glutGet(GLUT_WINDOW_WIDTH);
    const int h = glutGet(GLUT_WINDOW_HEIGHT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, w, 0, h, -viewdepth, viewdepth);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glViewport(0, 0, w, h);
    gluLookAt(0, 0, viewdepth, 0, 0, 0, 0, 1, 0);
}

static void setdiffuse(const _object& o)
{
    const GLfloat diffuse[] = {static_cast<float>(o.red), static_cast<float>(o.green),
                               static_cast<float>(o.blue), 1.0f};
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
}

static void drawobject(const _object& o, int depth)
{
    glPushMatrix();
        setdiffuse(o);
        glTranslatef(o.movement.x - o.width, o.movement.y - o.height, depth);
        glScalef(2 * o.width, 2 * o.height, 0);
        texture.print(o.textureindex);
    glPopMatrix();
}

// Turned about its centre; the divisor is the literal the headings are made of.
static void drawcharacter(int depth)
{
    const _object& c = character;
    glPushMatrix();
        setdiffuse(c);
        glTranslatef(c.movement.x, c.movement.y, depth);
        glRotatef(static_cast<float>(c.movement.angle * 180.0 / 3.14159265), 0, 0, 1);
        glTranslatef(-c.width, -c.height, 0);
        glScalef(2 * c.width, 2 * c.height, 0);
        texture.print(c.textureindex);
    glPopMatrix();
}

static void drawcountdown()
{
    const float right = static_cast<float>(timer / maxtime * barspan + barzero);
    glDisable(GL_LIGHTING);
    glBegin(GL_QUADS);
        glVertex3f(barleft, barbottom, overlaydepth);
        glVertex3f(barleft, bartop, overlaydepth);
        glVertex3f(right, bartop, overlaydepth);
        glVertex3f(right, barbottom, overlaydepth);
    glEnd();
}

static void drawscore()
{
    glPushMatrix();
        glTranslatef(score.x, score.y, overlaydepth);
        glScalef(digitsize, digitsize, digitsize);
        score.print();
    glPopMatrix();
}

// Each object lies one step nearer than the one before; depth 0 would sit on the far plane.
void display()
{
    framewaiting = false;
    const GLfloat ambient[] = {0.2f, 0.2f, 0.2f, 0.0f};
    const GLfloat specular[] = {0.0f, 0.0f, 0.0f, 1.0f};
    glEnable(GL_LIGHTING);
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT0, GL_SPECULAR, specular);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    setview();
    int depth = 1;
    // goals still waiting
    for (int i = 0; i < numgoals; i++) {
        if (goal[i].goalstate == 1)
            drawobject(goal[i], depth++);
    }
    // obstacles
    for (int i = 0; i < numbackdrops; i++)
        drawobject(backdrop[i], depth++);
    drawcharacter(depth++);
    drawcountdown();
    drawscore();
    glutSwapBuffers();
}
