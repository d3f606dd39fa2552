#include "platform/main_window.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/VideoMode.hpp>
#include <filesystem>
#include <system_error>

#include "platform/kept_for_life.h"
#include "platform/window_min_size.h"

namespace {
void SetIconWhenItLoads(sf::RenderWindow& window) {
    std::error_code error;
    // Checked first so that a missing icon costs no error line.
    if (!std::filesystem::is_regular_file(kWindowIconPath, error)) return;
    // The window library reads the pixels once, but a global image is never
    // destroyed either.
    static sf::Image& icon = KeptForLife<sf::Image>();
    if (!icon.loadFromFile(kWindowIconPath)) return;
    const sf::Vector2u size = icon.getSize();
    if (size.x == 0 || size.y == 0) return;
    window.setIcon(size.x, size.y, icon.getPixelsPtr());
}
}  // namespace

sf::RenderWindow& mw_GetWindow() {
    static sf::RenderWindow& window = KeptForLife<sf::RenderWindow>();
    return window;
}

bool mw_OpenMainWindow(uint32_t width, uint32_t height) {
    sf::RenderWindow& window = mw_GetWindow();
    window.create(sf::VideoMode(width, height, 32), kMainWindowTitle,
                  sf::Style::Titlebar | sf::Style::Resize | sf::Style::Close, sf::ContextSettings());
    if (!window.isOpen()) return false;
    // SFML 2.5.1 centres a new window by the desktop's width on both axes,
    // which puts a 512 x 512 window partly below a 1080-line screen; the
    // window opens centred on the desktop instead.
    const DesktopSize desktop = mw_GetDesktopSize();
    window.setPosition(sf::Vector2i((desktop.width - static_cast<int32_t>(width)) / 2,
                                    (desktop.height - static_cast<int32_t>(height)) / 2));
    SetIconWhenItLoads(window);
    SetNativeMinimumSize(static_cast<unsigned long>(window.getSystemHandle()), width, height);
    return true;
}

DesktopSize mw_GetDesktopSize() {
    const sf::VideoMode mode = sf::VideoMode::getDesktopMode();
    return DesktopSize{static_cast<int32_t>(mode.width), static_cast<int32_t>(mode.height)};
}
