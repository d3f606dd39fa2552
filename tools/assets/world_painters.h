#pragma once
// The stand-in pictures of the world's objects and of the character layers,
// each drawn so that a screenshot tells them apart: trees, rocks, walls,
// doors, arches and roofs, torches; a character's body and each worn layer
// over it in its own place (legs, torso, arms, head, hair, shield, weapon,
// cape), and the ghost.
#include "canvas.h"

enum class ObjectLook : uint8_t { kTree, kRock, kWall, kDoor, kTall, kTorch, kFurniture };
// Without a number: a world with numbers on its trees reads as a debug view.
void PaintWorldObject(Canvas& canvas, PixelRect rect, ObjectLook look, Rgba colour);

enum class LayerLook : uint8_t { kBody, kLegs, kTorso, kArms, kHead, kHair, kShield, kWeapon, kBack, kGhost };
// Worn layers are painted light, so that the colour a worn item is tinted
// with shows; the body and the natural metals keep their own colours.
void PaintCharacterLayer(Canvas& canvas, PixelRect rect, LayerLook look, int direction, int frame);
