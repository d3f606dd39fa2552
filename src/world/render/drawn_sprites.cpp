/*
 * Creates one shared list on first use and returns it by reference.
 */
#include "world/render/drawn_sprites.h"

std::vector<DrawnSprite>& GetDrawnSpriteList() {
    static std::vector<DrawnSprite>* list = new std::vector<DrawnSprite>();  // never destroyed
    return *list;
}
