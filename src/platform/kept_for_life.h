#pragma once
// Objects that live until the process ends: made on the heap and never
// destroyed, so that exit runs none of their destructors. The graphics
// library's objects (fonts, textures, shaders, the window) could otherwise be
// destroyed after the graphics context they belong to. Keep the result in a
// function-local static, which makes it once, on first use, on any thread:
//     static auto& sheets = KeptForLife<std::array<sf::Texture, SHEET_COUNT>>();
#include <utility>

template <typename T, typename... Args>
T& KeptForLife(Args&&... args) {
    return *new T(std::forward<Args>(args)...);
}
