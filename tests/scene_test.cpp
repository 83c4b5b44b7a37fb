// The scene: depth order, each object's own tile, the turned character, the bar and the counter; and a
// round and the strips written for comparing one build with another.
// SPDX-FileCopyrightText: 2026 The Hollowmint authors
// SPDX-License-Identifier: MIT
#include <GL/glut.h>
#include <gtest/gtest.h>

#include <fstream>

#include "glwindow.h"

// One unit of depth, as the window's depth buffer holds it.
const float depthunit = 1.0f / 2000;

// One unit nearer than the cleared depth per step: depthof(1) is 0.9995 and depthof(999) is
// 0.5005.
static float depthof(int d)
{
    return 1.0f - d * depthunit;
}

static bool white(rgb p)
{
    // All three channels must be above 230 out of 255.
    return p.r > 230 && p.g > 230 && p.b > 230;
}

// The character far from everything else, tile 3, heading 0.
static void placecharacter(float x, float y, double angle = 0)
{
    character.movement.x = x;
    character.movement.y = y;
    character.movement.angle = angle;
    character.width = character.height = 30;
    character.textureindex = 3;
}

TEST(scene, objectsareatdepthsinorderandcollectedgoalsareskipped)
{
    // The middle goal is given 2 where the others are given 1, and the depths below count only the
    // goals given 1, then the obstacles, then the character.
    layout({thing(40, 60, 15, 0, 1), thing(100, 60, 15, 1, 2), thing(160, 60, 15, 2, 1)},
           {thing(40, 160, 15, 4, 0, 1), thing(100, 160, 15, 5, 0, 1)});
    placecharacter(250, 150);
    showframe();
    // A depth of 1.0 means nothing was drawn there, as at the skipped goal.
    EXPECT_FLOAT_EQ(depthat(40, 60), depthof(1)) << "first waiting goal";
    EXPECT_FLOAT_EQ(depthat(100, 60), 1.0f) << "collected goal";
    EXPECT_FLOAT_EQ(depthat(160, 60), depthof(2)) << "second waiting goal";
    EXPECT_FLOAT_EQ(depthat(40, 160), depthof(3)) << "first obstacle";
    EXPECT_FLOAT_EQ(depthat(100, 160), depthof(4)) << "second obstacle";
    EXPECT_FLOAT_EQ(depthat(250, 150), depthof(5)) << "character";
    // The bar and the counter sit at depth 999, in front of every object.
    EXPECT_FLOAT_EQ(depthat(5, 12), depthof(999)) << "countdown bar";
    EXPECT_FLOAT_EQ(depthat(10, 228), depthof(999)) << "counter";
    GLfloat clear[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    // Read at the skipped goal's spot, where only the cleared background shows; a difference of
    // one level is allowed for the conversion to 0 to 255.
    const rgb background = pixel(100, 60);
    EXPECT_NEAR(background.r, clear[0] * 255, 1);
    EXPECT_NEAR(background.b, clear[2] * 255, 1);
}

TEST(scene, eachobjectshowsitsowntileandlateronescover)
{
    layout({thing(40, 60, 15, 7, 1), thing(100, 60, 15, 8, 1), thing(160, 60, 15, 9, 1)},
           {thing(40, 160, 15, 7, 0, 1), thing(240, 60, 15, 8, 0, 1), thing(240, 60, 30, 9, 0, 1)});
    placecharacter(250, 160);
    showframe();
    EXPECT_TRUE(alike(pixel(40, 60), pixel(40, 160))) << "same tile";
    EXPECT_FALSE(alike(pixel(40, 60), pixel(100, 60))) << "tiles 7 and 8";
    EXPECT_FALSE(alike(pixel(100, 60), pixel(160, 60))) << "tiles 8 and 9";
    EXPECT_TRUE(alike(pixel(240, 60), pixel(160, 60))) << "the later obstacle covers the earlier";
}

TEST(scene, thecharacteristurnedbyitsheading)
{
    // The goal and the obstacle sit in far corners, away from the character at the centre.
    layout({thing(300, 220, 12, 0, 1)}, {thing(20, 200, 12, 1, 0, 1)});
    // The eye sits in the tile's upper right, looking along the heading.
    placecharacter(160, 120, 0);
    showframe();
    // (171, 131) lies 11 pixels right of and 11 above the centre (160, 120), since GL's rows count
    // upwards.
    EXPECT_TRUE(white(pixel(171, 131))) << "upright: eye upper right";
    EXPECT_FALSE(white(pixel(171, 109))) << "upright: nothing lower right";
    // About pi / 2 radians, which moves the eye to the mirrored spot 11 pixels left of centre.
    placecharacter(160, 120, 1.570796325);
    showframe();
    EXPECT_TRUE(white(pixel(149, 131))) << "quarter turn: eye upper left";
    EXPECT_FALSE(white(pixel(171, 131))) << "quarter turn: upper right is body";
}

TEST(scene, thecountdownbarshrinkstowardsitsleftedge)
{
    layout({thing(300, 200, 12, 0, 1)}, {thing(20, 200, 12, 1, 0, 1)});
    placecharacter(160, 120);
    // For each share of maxtime, the bar is expected white through lastwhite on row 12 and clear
    // at firstclear: at 0.5 it ends by 157 and is gone at 159. Rows 8 and 17 bound its height.
    struct { double share; int lastwhite, firstclear; } cases[] = {
        {1.0, 313, 315}, {0.5, 157, 159}, {0.001, 3, 5},
    };
    for (const auto& c : cases) {
        timer = maxtime * c.share;
        showframe();
        EXPECT_TRUE(white(pixel(c.lastwhite, 12))) << c.share;
        EXPECT_FALSE(white(pixel(c.firstclear, 12))) << c.share;
        EXPECT_FALSE(white(pixel(c.lastwhite, 17))) << c.share;
        EXPECT_TRUE(white(pixel(c.lastwhite, 8))) << c.share;
    }
    // Restored so later tests start with a full timer.
    timer = maxtime;
}

static std::string counter(int points)
{
    score.points = points;
    showframe();
    // A strip 144 by 16 from (2, 220): nine 16-pixel digit cells side by side.
    return region(2, 220, 144, 16);
}

static std::string cell(const std::string& row, int i) // one 16 x 16 digit of a counter's picture
{
    std::string c;
    for (int y = 0; y < 16; y++)
        c += row.substr((y * 144 + i * 16) * 3, 16 * 3);
    return c;
}

TEST(scene, thecounterhasninedigitswithleadingzeros)
{
    layout({thing(300, 120, 12, 0, 1)}, {thing(200, 120, 12, 1, 0, 1)});
    placecharacter(100, 120);
    const std::string zero = counter(0), seven = counter(7);
    // With 7 shown, cells 0 to 7 are leading zeros and must all match the first cell of 0.
    for (int i = 0; i < 8; i++)
        EXPECT_TRUE(alike(cell(seven, i), cell(zero, 0))) << "cell " << i;
    EXPECT_FALSE(alike(cell(seven, 8), cell(zero, 8)));
    // Only the last nine digits are drawn, so 1234567890 looks like 234567890.
    EXPECT_TRUE(alike(counter(1234567890), counter(234567890))) << "a tenth digit is not shown";
    score.points = 0;
}

TEST(scene, displayleavesthestateitpromises)
{
    layout({thing(300, 120, 12, 0, 1)}, {thing(200, 120, 12, 1, 0, 1)});
    placecharacter(100, 120);
    // Expected to remain as LIGHT0's diffuse red once the frame is done.
    character.red = 0.25;
    showframe();
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    GLint mode, stack;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &stack);
    EXPECT_EQ(mode, GL_MODELVIEW);
    // A depth of 1 means every matrix the frame pushed was popped.
    EXPECT_EQ(stack, 1);
    GLfloat diffuse[4];
    glGetLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    EXPECT_FLOAT_EQ(diffuse[0], 0.25f);
    character.red = 0.0;
}

TEST(scene, alargerwindowshowsmorebackgroundwithnothingscaled)
{
    layout({thing(60, 60, 20, 0, 1)}, {thing(200, 120, 20, 1, 0, 1)});
    placecharacter(280, 200);
    showframe();
    const std::string before = region(0, 0, 320, 240);
    glutReshapeWindow(480, 360);
    settle();
    ASSERT_EQ(glutGet(GLUT_WINDOW_WIDTH), 480);
    showframe(); // the first frame after a resize may still see the old buffers
    showframe();
    EXPECT_TRUE(alike(region(0, 0, 320, 240), before)) << "the field stays where it was";
    const rgb background = pixel(60, 300);
    // Points beyond the 320 by 240 field, right and above it, must show the same background as
    // (60, 300).
    EXPECT_TRUE(alike(pixel(400, 100), background));
    EXPECT_TRUE(alike(pixel(400, 300), background));
    // Back to the field's size, so later tests read pixels as before.
    glutReshapeWindow(fieldwidth, fieldheight);
    settle();
}

// GL's rows, bottom row first, as a PAM picture with the top row first, for ImageMagick to read.
static bool writepam(const char* file, const std::string& rows, int width, int height, int depth)
{
    std::ofstream pam(file, std::ios::binary);
    pam << "P7\nWIDTH " << width << "\nHEIGHT " << height << "\nDEPTH " << depth << "\nMAXVAL 255\nTUPLTYPE "
        << (depth == 4 ? "RGB_ALPHA" : "RGB") << "\nENDHDR\n";
    // Bytes in one row; rows are written from the last GL row to the first, so GL's top row,
    // stored last, comes out first.
    const size_t row = static_cast<size_t>(width) * depth;
    for (int y = height - 1; y >= 0; y--)
        pam.write(rows.data() + y * row, static_cast<std::streamsize>(row));
    // False if the file could not be opened or a write failed.
    return static_cast<bool>(pam);
}

static bool writetexture(const char* file, GLuint name)
{
    GLint width = 0, height = 0;
    glBindTexture(GL_TEXTURE_2D, name);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    std::string texels(static_cast<size_t>(width) * height * 4, '\0');
    // Packing with alignment 1 gives rows with no padding, matching the width * 4 stride that
    // writepam steps by.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, &texels[0]);
    glBindTexture(GL_TEXTURE_2D, 0);
    return writepam(file, texels, width, height, 4);
}

// A round laid out here, drawn, and both strips as DevIL decoded them, written beside the strips: make
// test-windows compares the Windows build's with the Linux build's, pixel for pixel.
TEST(scene, aroundanditsstripsarewrittenforcomparing)
{
    layout({thing(40, 60, 15, 7, 1), thing(100, 190, 20, 12, 1)},
           {thing(160, 60, 25, 3, 0, 1), thing(250, 170, 18, 18, 0, 1)});
    placecharacter(230, 80, 0.5);
    score.points = 123456789;
    timer = maxtime / 3;
    // A fixed clear colour in place of setup's drawn one, so both builds' pictures share a
    // background.
    glClearColor(0.25f, 0.5f, 0.75f, 1.0f);
    showframe();
    EXPECT_TRUE(writepam("round.pam", region(0, 0, fieldwidth, fieldheight), fieldwidth, fieldheight, 3));
    EXPECT_TRUE(writetexture("textures.pam", texture.textures[0]));
    EXPECT_TRUE(writetexture("digits.pam", score.text.textures[0]));
    // Score and timer are reset for the tests that follow.
    score.points = 0;
    timer = maxtime;
}
