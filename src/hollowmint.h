// hollowmint.h -- the game's records, its world and the constants that modules share.
// Every module reads and writes the world below directly, by name.
// SPDX-FileCopyrightText: 2026 The Hollowmint authors
// SPDX-License-Identifier: MIT
#pragma once

#include <GL/gl.h>

#include <chrono>

// The field is fieldwidth x fieldheight units, origin at the bottom-left, y up;
// one unit is one window pixel, and the window opens at the field's size.
const int fieldwidth = 320;
const int fieldheight = 240;

const int striptiles = 100; // tiles in "textures.gif"
const int digittiles = 10;  // tiles in "text.png", tile d showing digit d

// Position and motion state of a game object; only the character's is used in full.
class _movement {
public:
    float x, y;       // centre, field units
    float oldx, oldy; // centre when the latest move began, so a blocked mover can be put back
    int type;         // movement mode: 0 four-way, 1 turn and drive, 2 platform
    double speed;     // units per second, shared by all four keys
    double maxspeed;  // units per second
    double xaccel;    // acceleration factor of horizontal moves
    double yaccel;    // acceleration factor of vertical moves and of driving
    double angle;     // heading, radians counter-clockwise from +x
    int up, right, down, left; // 1 while that arrow is held
    int jumpheight;   // jump counter value at which a rise ends, units
    int jumpprogress; // height gained in the current jump, whole units
    int jumpstate;    // 0 on the ground and ready, 1 rising, 2 falling
    double gravity;   // fall speed and jump rate, units per second

    void move(float dt); // one frame of dt seconds, then keep the centre on the field
};

// Character, obstacle and goal alike: one record, told apart by goalstate and solid.
struct _object {
    int goalstate; // 0 not a goal, 1 waiting, 2 collected
    int solid;     // > 0: blocks a mover that touches it
    int width;     // half extent along x, and the radius of its contact circle
    int height;    // half extent along y
    _movement movement;
    // Light 0's diffuse colour while it is drawn, 0.0 to 1.0: every tile is drawn unlit, so it never shows.
    double red, green, blue;
    int textureindex;        // its tile of the strip
};

// An image strip turned into one texture and one display list per tile.
class _text {
public:
    GLuint textures[digittiles];
    GLuint lists[digittiles];

    void initialise();  // loads "text.png" from the working directory
    void print(int i);  // the unit tile of digit i, unlit
};

class _texture {
public:
    GLuint textures[striptiles];
    GLuint lists[striptiles];

    void initialise();  // loads "textures.gif", one progress line per tile
    void print(int i);  // the unit tile i, unlit
};

// The bound DevIL image as a new GL texture, made as ILUT makes it, where DevIL's ILUT has no OpenGL.
GLuint bindteximage();
// The bound DevIL image as a new GL texture: ILUT's upload where it has OpenGL, bindteximage where not.
GLuint uploadimage();

// The picture guard reads a strip file once, before DevIL does, and tells whether DevIL's decoder for
// its name's ending takes it safely. DevIL trusts what a picture's file says: past these it crashes,
// writes outside its buffers or spends seconds a load. Such a file is refused, and its tiles are blank.
const unsigned maxpictureside = 16384;           // a PNG of 200,000 pixels a side crashes it
const unsigned long maxpicturepixels = 1ul << 24; // a picture, or a GIF's frames, each a whole screen
const int maxgifframes = 1024;                    // it walks its list of frames for every new one
const int minlzwcodesize = 2, maxlzwcodesize = 8; // as GIF allows
const unsigned long maxpicturebytes = 64ul << 20; // the guard holds the whole file
// What the guard read of a safe picture's size: its screen, and the frames a decode makes of it.
struct picturesize {
    unsigned width, height, frames;
};
bool picturesafe(const char* file, picturesize* size = nullptr);

// What one strip may cost, as every tile decodes the whole picture again and holds it all in its
// texture: the pixels a decode makes, or the texels a texture holds, times the tiles. Past it, the
// tiles are blank, judged by the size the guard read, with no decode (or, should DevIL decode more
// than it read, after one).
const unsigned long maxstrippixels = 7ul << 25; // 896 MiB of textures at four bytes a texel
// The digit strip is loaded again at every round setup, between two frames, so its ten tiles may come
// to 12 Mi pixels at most: under a fifth of a second here. Digits of 256 x 256 pixels each take 6.5
// million (10.5 where the GL wants sides of powers of two) and a tenth of a second. A round then
// starts at once, and the frame step that counts its setup stays short.
const unsigned long maxdigitstrippixels = 12ul << 20;

// The strip loader's steps: loadpicture fills the bound DevIL image from a file, decoded where the
// guard passed it, or blanks it. loadstrip keeps a strip within the budget given, in pixels.
void loadpicture(const char* file, bool safe);
void loadstrip(const char* file, int count, GLuint* textures, GLuint* lists, bool progress, unsigned long budget);

// Rounds completed, drawn as nine digits.
class _score {
public:
    int points; // rounds completed, never negative
    _text text;
    float x, y; // bottom-left corner of the counter, field units

    void print(); // nine unit cells from x = 0 to 9, units digit rightmost
};

extern _object character;
extern _object* backdrop; // the obstacles, numbackdrops of them, remade every round
extern _object* goal;     // numgoals goals, remade every round
extern int numbackdrops;  // 1 to 5
extern int numgoals;      // 1 to 10
extern double timer;      // seconds left in the round
extern double maxtime;    // seconds in a round
extern _score score;
extern _texture texture;
extern int z;             // 0 until the first round setup loads the tile strip, then 1: it loads once

extern double lasttime; // clock reading of the previous frame, seconds

double updatetime(); // seconds since the previous call
// Contact by bounding box (bb), and its effects: a goal collected, a solid other pushing the mover back.
int arecollidingbb(_object* mover, _object* other); // 0 apart, 1 touching, 2 touching and collected

void keyboard(unsigned char key, int x, int y);
void skeydown(int key, int x, int y);
void skeyup(int key, int x, int y);
void update();
extern bool framewaiting; // update has posted a frame that display has not drawn yet

void init();    // round.cpp: lays out a new round, at start-up and at every round's end or Insert
void display(); // scene.cpp: draws one frame and shows it

void openwindow(int* argc, char** argv); // the game's window, current for GL
void startup(int* argc, char** argv);    // the window, the first round and the callbacks: all before the loop

// What every pad connected holds now, all together: the arrows, as bits like arrowsdown()'s below, and
// the buttons, a press shorter than a frame among them.
const unsigned padstart = 1, padback = 2; // A or Start; Back
struct padstate {
    unsigned arrows, buttons;
};
// The pads' state, once a frame, through the key callbacks: the d-pad and the left stick hold the
// arrows, A or Start presses Insert and Back presses Esc.
void playpads(const padstate& pads);

// The windowing system's own part, one file per system in platform/ (x11.cpp, win32.cpp or web.cpp,
// with evdev.cpp reading Linux's pads beside x11.cpp), as the build picks.
// Arrows are bits, 1 << (GLUT's key code - GLUT_KEY_LEFT): left, up, right, down.
const unsigned arrowleft = 1, arrowup = 2, arrowright = 4, arrowdown = 8;
unsigned arrowsdown(); // the arrows that are down now, whichever window has the keyboard
void findpictures();   // before anything is loaded: the folder the strips are read from becomes current
void namewindow();     // tells the desktop whose window it is: the taskbar's icon and grouping
void closedisplay();   // the window and the display, once every frame is shown
extern const std::chrono::milliseconds hiddenrest; // update's rest between frames while the window is hidden
bool haskeyboard();    // whether the game's window has the keyboard now
padstate readpads();   // what the pads sent since the last read; with no pad it costs next to nothing
