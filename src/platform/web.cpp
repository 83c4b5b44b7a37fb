// platform/web.cpp -- what the game asks of the browser: the arrows that are down, the page's icon and
// the end of the game, but no pads, which the page reads; and what the browser's GL and GLUT lack,
// made up for under the names that web/webgl.h gives the game's calls: display lists, uploads WebGL 1
// refuses, the local viewer and the keyboard's repeat.
// SPDX-FileCopyrightText: 2026 The Hollowmint authors
// SPDX-License-Identifier: MIT
#include <GL/glut.h>
#include <emscripten.h>

#include <chrono>
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "hollowmint.h"
#include "windowicons.h"

// A browser draws no frame for a hidden page and slows its timers itself; a sleep here would spin.
extern const std::chrono::milliseconds hiddenrest(0);

// The page's record of the arrows that are down, from its own key events, kept before GLUT hears
// them: a page that loses the keyboard hears no release, so losing it lets them all go. Repeats of a
// held key are dropped while glutSetKeyRepeat says so. The game takes its own keys alone, and keeps
// them from scrolling the page: every other key, and any with Ctrl, Alt or Meta, is kept from GLUT,
// which would cancel it, and so does for the page what it does on any page. An arrow's release
// always reaches GLUT.
EM_JS(void, listentokeys, (), {
    if (typeof window === 'undefined')
        return;
    var bits = {ArrowLeft: 1, ArrowUp: 2, ArrowRight: 4, ArrowDown: 8};
    var gamekeys = ['ArrowLeft', 'ArrowUp', 'ArrowRight', 'ArrowDown', 'Insert', 'Escape'];
    var gamekey = function(event) {
        return gamekeys.indexOf(event.key) >= 0 && !event.ctrlKey && !event.altKey && !event.metaKey;
    };
    Module.arrowsdown = 0;
    Module.keyrepeat = true;
    Module.keylisteners = {
        keydown: function(event) {
            if (!gamekey(event))
                return event.stopImmediatePropagation();
            event.preventDefault();
            if (event.repeat && !Module.keyrepeat)
                event.stopImmediatePropagation();
            else
                Module.arrowsdown |= bits[event.key] | 0;
        },
        keyup: function(event) {
            Module.arrowsdown &= ~(bits[event.key] | 0);
            if (!gamekey(event) && !(event.key in bits))
                event.stopImmediatePropagation();
        }
    };
    for (var type in Module.keylisteners)
        window.addEventListener(type, Module.keylisteners[type], true);
    window.addEventListener('blur', function() { Module.arrowsdown = 0; });
    // GLUT's touch listeners would cancel every touch and log each: the game takes no pointer, and the
    // page's pad plays by its own events.
    ['touchstart', 'touchmove', 'touchend', 'touchcancel'].forEach(function(type) {
        window.addEventListener(type, function(event) { event.stopImmediatePropagation(); }, {capture: true, passive: true});
    });
});

// The game is over: its keys are the page's again, for the buttons and scrolling.
EM_JS(void, letgokeys, (), {
    for (var type in Module.keylisteners)
        window.removeEventListener(type, Module.keylisteners[type], true);
});

// Before main, so that the page hears each key before GLUT, which listens from glutInit on.
[[maybe_unused]] static const bool listening = (listentokeys(), true);

EM_JS(unsigned, pagearrows, (), {
    return Module.arrowsdown >>> 0;
});

unsigned arrowsdown()
{
    return pagearrows();
}

EM_JS(void, setkeyrepeat, (bool repeat), {
    Module.keyrepeat = repeat;
});

extern "C" void glutSetKeyRepeat(int mode)
{
    setkeyrepeat(mode != GLUT_KEY_REPEAT_OFF);
}

EM_JS(void, addicon, (const unsigned char* png, unsigned long bytes), {
    var link = document.createElement('link');
    link.rel = 'icon';
    link.href = URL.createObjectURL(new Blob([HEAPU8.slice(png, png + bytes)], {type: 'image/png'}));
    document.head.appendChild(link);
});

// The page reads the gamepads itself (page.js), and presses the keys as the keyboard does.
padstate readpads()
{
    return {0, 0};
}

bool haskeyboard()
{
    return true;
}

// The strips are compiled into the page, in the runtime's own working folder.
void findpictures()
{
}

// The page's icon, at every size, from the PNGs compiled in.
void namewindow()
{
    for (const windowicon& size : windowicons)
        addicon(size.png, size.bytes);
}

// exit alone would only throw while GLUT's loop is pending: this ends the runtime, GLUT's listeners
// with it, and the page's Module.onExit says the game is over.
void closedisplay()
{
    letgokeys();
    emscripten_force_exit(0);
}

// Display lists, which the browser's GL lacks: each keeps the vertices drawn while it was open, with
// their texture coordinates, and draws them again when called.
struct vertex {
    GLfloat s, t, x, y, z;
};
struct drawing {
    GLenum mode;
    std::vector<vertex> vertices;
};
static std::map<GLuint, drawing> lists;
static GLuint nextlist = 1;
static drawing* recording = nullptr;
static GLfloat texcoords[2];

extern "C" GLuint webgenlists(GLsizei range)
{
    const GLuint first = nextlist;
    nextlist += static_cast<GLuint>(range);
    return first;
}

extern "C" void webnewlist(GLuint list, GLenum)
{
    recording = &lists[list];
    recording->vertices.clear();
}

extern "C" void webendlist()
{
    recording = nullptr;
}

extern "C" void webdeletelists(GLuint list, GLsizei range)
{
    for (GLsizei i = 0; i < range; i++)
        lists.erase(list + static_cast<GLuint>(i));
}

extern "C" void webbegin(GLenum mode)
{
    if (recording != nullptr)
        recording->mode = mode;
    else
        glBegin(mode);
}

extern "C" void webend()
{
    if (recording == nullptr)
        glEnd();
}

extern "C" void webtexcoord2f(GLfloat s, GLfloat t)
{
    texcoords[0] = s;
    texcoords[1] = t;
    if (recording == nullptr)
        glTexCoord2f(s, t);
}

extern "C" void webvertex3f(GLfloat x, GLfloat y, GLfloat z)
{
    if (recording != nullptr)
        recording->vertices.push_back({texcoords[0], texcoords[1], x, y, z});
    else
        glVertex3f(x, y, z);
}

extern "C" void webcalllist(GLuint list)
{
    const auto found = lists.find(list);
    if (found == lists.end())
        return;
    glBegin(found->second.mode);
    for (const vertex& v : found->second.vertices) {
        glTexCoord2f(v.s, v.t);
        glVertex3f(v.x, v.y, v.z);
    }
    glEnd();
}

// WebGL 1 takes the format as the internal format, and has no BGR or BGRA, in which DevIL hands over
// GIFs: those pixels go up in a copy, red and blue swapped.
extern "C" void webteximage2d(GLenum target, GLint level, GLint, GLsizei width, GLsizei height, GLint border,
                              GLenum format, GLenum type, const void* pixels)
{
    const bool bgr = format == GL_BGR || format == GL_BGRA;
    if (!bgr || type != GL_UNSIGNED_BYTE || pixels == nullptr) {
        glTexImage2D(target, level, static_cast<GLint>(format), width, height, border, format, type, pixels);
        return;
    }
    const std::size_t channels = format == GL_BGR ? 3 : 4;
    const auto* from = static_cast<const unsigned char*>(pixels);
    std::vector<unsigned char> swapped(from, from + channels * static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < swapped.size(); i += channels)
        std::swap(swapped[i], swapped[i + 2]);
    const GLenum rgb = channels == 3 ? GL_RGB : GL_RGBA;
    glTexImage2D(target, level, static_cast<GLint>(rgb), width, height, border, rgb, type, swapped.data());
}

// The browser's GL has no local viewer, and throws at being told there is none, as GL's default is.
extern "C" void weblightmodelfv(GLenum name, const GLfloat* values)
{
    if (name != GL_LIGHT_MODEL_LOCAL_VIEWER)
        glLightModelfv(name, values);
}
