// GL/freeglut.h -- for the browser build, whose GLUT has only GL/glut.h: that already declares
// freeglut's additions, of which web.cpp supplies what the game calls and the browser lacks.
// SPDX-FileCopyrightText: 2026 The Hollowmint authors
// SPDX-License-Identifier: MIT
#pragma once
#include <GL/glut.h>
