// Round setup: the GL state it leaves, its draws in order, fresh rounds within a second, its invariants.
// SPDX-FileCopyrightText: 2026 The Hollowmint authors
// SPDX-License-Identifier: MIT
#include <GL/glut.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <ctime>
#include <sstream>

#include "glwindow.h"

TEST(round, leavesthescenesglstate)
{
    // Seed 77 is drawn three times and then restored, so the expectations below hold only if
    // setup's first three draws come from this same sequence, in blue, green, red order; each is 0
    // to 99 and becomes a clear channel out of 100, so a draw of 42 gives 0.42.
    std::srand(77);
    const int blue = std::rand() % 100, green = std::rand() % 100, red = std::rand() % 100;
    std::srand(77);
    // GL stores a light's position through the modelview matrix current at the time it is set, so
    // an identity here makes the position read back at 35 equal to the one setup passed.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    capturedinit();
    for (GLenum cap : {GL_LIGHTING, GL_LIGHT0, GL_AUTO_NORMAL, GL_NORMALIZE, GL_DEPTH_TEST, GL_BLEND})
        EXPECT_TRUE(glIsEnabled(cap)) << cap;
    GLint value;
    glGetIntegerv(GL_BLEND_SRC, &value);
    EXPECT_EQ(value, GL_SRC_ALPHA);
    glGetIntegerv(GL_BLEND_DST, &value);
    EXPECT_EQ(value, GL_ONE_MINUS_SRC_ALPHA);
    glGetIntegerv(GL_FRONT_FACE, &value);
    EXPECT_EQ(value, GL_CW);
    glGetIntegerv(GL_LIGHT_MODEL_LOCAL_VIEWER, &value);
    EXPECT_EQ(value, 0);
    GLfloat v[4];
    glGetLightfv(GL_LIGHT0, GL_POSITION, v);
    // A w of 0 makes LIGHT0 directional, shining from (0, 5, 20) rather than from a point.
    EXPECT_TRUE(v[0] == 0 && v[1] == 5 && v[2] == 20 && v[3] == 0);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, v);
    EXPECT_FLOAT_EQ(v[0], red / 100.0f);
    EXPECT_FLOAT_EQ(v[1], green / 100.0f);
    EXPECT_FLOAT_EQ(v[2], blue / 100.0f);
    EXPECT_EQ(v[3], 1.0f);
}

// Every width is used as a radius, and two objects touch when their centres are closer than the
// sum of their widths: widths 12 and 20 give a reach of 32, so centres 30 apart touch (1024 > 900)
// and centres exactly 32 apart do not.
static bool touchesanobstacle(const _object& c)
{
    for (int k = 0; k < numbackdrops; k++) {
        const double dx = c.movement.x - backdrop[k].movement.x;
        const double dy = c.movement.y - backdrop[k].movement.y;
        const int reach = c.width + backdrop[k].width;
        if (reach * reach > dx * dx + dy * dy)
            return true;
    }
    return false;
}

// A setup at the start of a fresh second reseeds from it; the others of that second do not.
static std::time_t setupinfreshsecond()
{
    // Waits for the clock to tick over, then runs setup, and keeps it only if the second has not
    // changed by the time setup returns; a setup that straddles a boundary is retried.
    for (;;) {
        const std::time_t start = std::time(nullptr);
        while (std::time(nullptr) == start)
            usleep(1000);
        const std::time_t second = std::time(nullptr);
        capturedinit();
        if (std::time(nullptr) == second)
            return second;
    }
}

TEST(round, drawsinorderfromtheseed)
{
    // Set before setup and checked at 99, so setup must leave the held arrow alone.
    character.movement.left = 1;
    const std::time_t seed = setupinfreshsecond();
    // Replaying the seed means every expectation below consumes one draw in setup's order; adding,
    // removing or moving a line shifts all later draws.
    std::srand(static_cast<unsigned>(seed));
    // Gives 0 to n - 1, so draw(24) + 12 spans 12 to 35.
    auto draw = [](int n) { return std::rand() % n; };
    EXPECT_EQ(numbackdrops, draw(5) + 1);
    EXPECT_EQ(numgoals, draw(10) + 1);
    EXPECT_EQ(character.width, draw(24) + 12);
    EXPECT_EQ(character.movement.type, draw(3));
    EXPECT_EQ(character.movement.angle, draw(360));
    // Kept aside because setup may not leave the character at this spot; it is checked only at 95.
    const float x = draw(320), y = draw(240);
    EXPECT_EQ(character.textureindex, draw(19));
    for (int i = 0; i < numbackdrops; i++) {
        EXPECT_EQ(backdrop[i].movement.x, draw(320)) << "obstacle " << i;
        EXPECT_EQ(backdrop[i].movement.y, draw(240)) << "obstacle " << i;
        EXPECT_EQ(backdrop[i].width, draw(24) + 12) << "obstacle " << i;
        EXPECT_EQ(backdrop[i].textureindex, draw(19)) << "obstacle " << i;
    }
    // A pair in the 320 by 240 range is drawn but not checked, only to keep goal[0]'s width and
    // tile aligned with setup's draws.
    draw(320), draw(240);
    EXPECT_EQ(goal[0].width, draw(24) + 12);
    EXPECT_EQ(goal[0].textureindex, draw(19));
    _object drawn = character;
    drawn.movement.x = x;
    drawn.movement.y = y;
    // If the drawn spot touches an obstacle, setup's later draws are not followed here, so the
    // position is not checked.
    if (!touchesanobstacle(drawn)) {
        EXPECT_EQ(character.movement.x, x);
        EXPECT_EQ(character.movement.y, y);
    }
    EXPECT_EQ(character.movement.left, 1) << "a held arrow outlasts the round";
    // Released so later tests start with no arrow held.
    character.movement.left = 0;
}

// Counts, the character's size, position and heading, and each obstacle's position; two setups
// with the same text give the same layout for these checks.
static std::string layoutof()
{
    std::ostringstream s;
    s << numbackdrops << ' ' << numgoals << ' ' << character.width << ' ' << character.movement.x << ' '
      << character.movement.y << ' ' << character.movement.angle;
    for (int i = 0; i < numbackdrops; i++)
        s << ' ' << backdrop[i].movement.x << ',' << backdrop[i].movement.y;
    return s.str();
}

TEST(round, setupswithinonesecondlayoutdifferentrounds)
{
    setupinfreshsecond();
    const std::string first = layoutof();
    // A second setup within the same second is not reseeded and continues the sequence, so its
    // layout is expected to differ.
    capturedinit();
    EXPECT_NE(layoutof(), first);
    // No runaway score: a round whose character starts on its last goal is not laid out again.
    const int before = score.points;
    // Output is captured only to keep the 2000 frames quiet, and is discarded.
    testing::internal::CaptureStdout();
    for (int frame = 0; frame < 2000; frame++) {
        update();
        display(); // a frame not drawn is one that a hidden window rests after
    }
    testing::internal::GetCapturedStdout();
    EXPECT_LT(score.points - before, 200);
    score.points = 0;
}

TEST(round, everyroundkeepsitspromises)
{
    for (int round = 0; round < 300; round++) {
        // The text setup printed; every line it holds must be "collected".
        std::istringstream said(capturedinit());
        int collected = 0;
        for (std::string line; std::getline(said, line); collected++)
            ASSERT_EQ(line, "collected");
        ASSERT_TRUE(numbackdrops >= 1 && numbackdrops <= 5) << numbackdrops;
        ASSERT_TRUE(numgoals >= 1 && numgoals <= 10) << numgoals;
        ASSERT_EQ(timer, maxtime);
        ASSERT_FALSE(touchesanobstacle(character)) << "round " << round;
        ASSERT_EQ(goal[numgoals - 1].goalstate, 1) << "the last goal always waits";
        int waiting = 0;
        for (int i = 0; i < numgoals; i++) {
            const _object& g = goal[i];
            ASSERT_TRUE(g.goalstate == 1 || g.goalstate == 2);
            // Square and 12 to 35 wide, the range of draw(24) + 12.
            ASSERT_TRUE(g.width == g.height && g.width >= 12 && g.width <= 35);
            ASSERT_TRUE(g.solid == 0 && g.green == 1.0 && g.textureindex < 19);
            waiting += g.goalstate == 1;
        }
        // Each goal with goalstate 2 accounts for exactly one printed line.
        ASSERT_EQ(collected, numgoals - waiting) << "one line for each goal taken out";
        for (int i = 0; i < numbackdrops; i++) {
            const _object& o = backdrop[i];
            ASSERT_TRUE(o.goalstate == 0 && o.solid == 1 && o.red == 1.0 && o.width == o.height);
        }
        ASSERT_TRUE(character.movement.x >= 0 && character.movement.x < 320);
        ASSERT_TRUE(character.movement.y >= 0 && character.movement.y < 240);
    }
}
