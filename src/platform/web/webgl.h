// webgl.h -- included first in every game source of the browser build: the GL calls that its WebGL
// lacks or takes otherwise go to web.cpp under these names, which makes them up there.
// SPDX-FileCopyrightText: 2026 The Hollowmint authors
// SPDX-License-Identifier: MIT
#pragma once
#define glGenLists webgenlists
#define glNewList webnewlist
#define glEndList webendlist
#define glCallList webcalllist
#define glDeleteLists webdeletelists
#define glBegin webbegin
#define glEnd webend
#define glTexCoord2f webtexcoord2f
#define glVertex3f webvertex3f
#define glTexImage2D webteximage2d
#define glLightModelfv weblightmodelfv
