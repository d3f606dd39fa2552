#pragma once
// Reading what a window's content builder returned: its pictures, texts and
// rectangles in drawing order, and a text found by its words.
#include <string>
#include <vector>

#include "ui/window_content.h"

template <typename T>
std::vector<T> ItemsOf(const WindowContent& content) {
    std::vector<T> items;
    for (const ContentItem& item : content.items)
        if (const T* found = std::get_if<T>(&item)) items.push_back(*found);
    return items;
}
inline std::vector<ContentPicture> PicturesOf(const WindowContent& content) { return ItemsOf<ContentPicture>(content); }
inline std::vector<ContentText> TextsOf(const WindowContent& content) { return ItemsOf<ContentText>(content); }
inline std::vector<ContentRect> RectsOf(const WindowContent& content) { return ItemsOf<ContentRect>(content); }

// The words of every text, in order.
inline std::vector<std::string> WordsOf(const WindowContent& content) {
    std::vector<std::string> words;
    for (const ContentText& text : TextsOf(content)) words.push_back(text.text);
    return words;
}

// The first text that reads exactly so; nullptr when none does. The texts
// must outlive the pointer, so a list made in the call is refused.
inline const ContentText* FindText(const std::vector<ContentText>& texts, const std::string& words) {
    for (const ContentText& text : texts)
        if (text.text == words) return &text;
    return nullptr;
}
const ContentText* FindText(std::vector<ContentText>&& texts, const std::string& words) = delete;
