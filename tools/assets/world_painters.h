#pragma once
// The stand-in pictures of the world's objects, of the character layers and
// of what lies on the ground, each drawn so that a screenshot tells them
// apart: trees, rocks, walls, doors, arches and roofs, torches; a
// character's body and each worn layer over it in its own place (boots,
// legs, torso, arms, head, hair, shield, weapon), and the ghost; a beast
// on four legs; piles of goods, coins and logs, and a corpse.
#include "canvas.h"
#include "tools/dev_world_ground.h"

enum class ObjectLook : uint8_t { kTree, kRock, kWall, kDoor, kTall, kTorch, kFurniture };
// Without a number: a world with numbers on its trees reads as a debug view.
void PaintWorldObject(Canvas& canvas, PixelRect rect, ObjectLook look, Rgba colour);

enum class LayerLook : uint8_t { kBody, kLegs, kTorso, kArms, kHead, kHair, kShield, kWeapon, kFeet, kGhost };
// Worn layers are painted light, so that the colour a worn item is tinted
// with shows; the body and the natural metals keep their own colours.
void PaintCharacterLayer(Canvas& canvas, PixelRect rect, LayerLook look, int direction, int frame);

// A beast on four legs in the colour, its head towards the direction (0 to
// 7: north, then clockwise), its legs and tail in the frame's step, so that
// every direction and every frame of a walk differ; without a number.
void PaintBeast(Canvas& canvas, PixelRect rect, Rgba colour, int direction, int frame);

// Lying on the bottom middle of the picture over its shadow, without a
// number: goods are a sack or a crate in one of a few colours, chosen by
// the number, so that neighbouring piles differ.
void PaintGroundItem(Canvas& canvas, PixelRect rect, GroundLook look, int number);
