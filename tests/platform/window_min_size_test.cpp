/*
 * Sets a minimum size on a real X window through its native handle, reads it back, and reads it
 * again after the window library has resized the window.
 */
#include <gtest/gtest.h>

#include <SFML/Window/Window.hpp>
#include <cstdlib>

#include "platform/window_min_size.h"
#include "support/x_display_hold.h"

TEST(WindowMinimumSize, SetAsSizeHintsAndReadBack) {
    if (!HoldXDisplay()) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    sf::Window window(sf::VideoMode(300, 200), "min size", sf::Style::Titlebar | sf::Style::Resize | sf::Style::Close);
    ASSERT_TRUE(window.isOpen());
    const unsigned long handle = static_cast<unsigned long>(window.getSystemHandle());
    ASSERT_TRUE(SetNativeMinimumSize(handle, 300, 200));
    uint32_t width = 0, height = 0;
    ASSERT_TRUE(GetNativeMinimumSize(handle, width, height));
    EXPECT_EQ(width, 300u);
    EXPECT_EQ(height, 200u);
    // The library's own resizes leave the hints of a resizable window alone.
    window.setSize(sf::Vector2u(640, 480));
    // The window is now 640 x 480, so hints rewritten to the new size would no longer read 300 x
    // 200.
    ASSERT_TRUE(GetNativeMinimumSize(handle, width, height));
    EXPECT_EQ(width, 300u);
    EXPECT_EQ(height, 200u);
}
