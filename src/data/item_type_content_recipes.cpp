// Crafting recipes: the skill, minimum level, yield and ingredients of
// every item type that can be made.
// A type without a row cannot be made (skill 255).
#include <cstdint>
#include <span>

#include "data/item_type_content.h"

namespace {
constexpr ItemRecipeRow kCraftingRecipeRows[] = {
    // id, skill, minimum level, yield, ingredients {count, item id} in slot order
    // Blacksmithing (skill 4)
    {  1, 4,  5, 1, {{2, 372}, {1, 278}}},  // Katana
    { 28, 4,  7, 1, {{4, 372}, {1, 278}}},  // Long Sword
    { 29, 4,  2, 1, {{2, 372}, {1, 278}}},  // Broad Sword
    { 30, 4,  5, 1, {{3, 372}, {1, 278}}},  // Scimitar
    { 31, 4,  1, 1, {{1, 372}, {1, 278}}},  // Dagger
    { 34, 4,  6, 1, {{2, 372}, {2, 278}}},  // Sickle
    { 36, 4,  4, 1, {{2, 372}, {1, 278}}},  // Flail
    { 38, 4,  8, 1, {{3, 372}, {1, 278}}},  // Battle Axe
    { 39, 4,  1, 1, {{2, 372}, {1, 278}}},  // Hand Axe
    { 40, 4,  8, 1, {{2, 372}, {2, 278}}},  // Glaive
    { 41, 4,  3, 1, {{1, 372}, {2, 278}}},  // Spear
    { 42, 4,  5, 1, {{1, 372}, {1, 278}}},  // War Hammer
    { 43, 4,  4, 1, {{1, 372}, {1, 278}}},  // Mace
    { 44, 4,  1, 1, {{2, 372}, {1, 278}, {1, 273}}},  // Mining Axe
    { 48, 4,  8, 1, {{12, 372}}},  // Plate Breast
    { 57, 4, 13, 1, {{20, 699}}},  // Black Plate Breast
    { 58, 4,  6, 1, {{9, 372}}},  // Chain Breast
    { 62, 4,  7, 1, {{8, 372}}},  // Plate Legs
    { 63, 4, 12, 1, {{18, 699}}},  // Black Plate Legs
    { 64, 4,  5, 1, {{5, 372}}},  // Metal Shield
    { 74, 4,  5, 1, {{6, 372}}},  // Open Plate Helmet
    { 75, 4,  7, 1, {{4, 372}}},  // Plate Gauntlets
    { 76, 4,  1, 1, {{2, 372}, {1, 278}, {1, 273}}},  // Blacksmith Hammer
    { 77, 4,  1, 1, {{1, 372}, {1, 278}, {1, 273}}},  // Carving Knife
    { 78, 4,  5, 1, {{8, 372}}},  // Slotted Plate Helmet
    { 79, 4,  6, 1, {{10, 372}}},  // Closed Plate Helmet
    { 80, 4,  5, 1, {{7, 372}}},  // Viking Helmet
    { 81, 4,  3, 1, {{4, 372}}},  // Chain Mail Coif
    { 83, 4,  4, 1, {{6, 372}}},  // Chain Mail Legs
    { 84, 4,  4, 1, {{6, 372}}},  // Chain Mail Arms
    { 85, 4,  7, 1, {{8, 372}}},  // Plate Arms
    { 86, 4, 11, 1, {{16, 699}}},  // Black Plate Arms
    { 87, 4,  5, 1, {{3, 372}}},  // Chain Mail Gloves
    { 88, 4,  9, 1, {{9, 699}}},  // Black Plate Gauntlets
    { 89, 4,  9, 1, {{12, 699}}},  // Black Open Plate Helmet
    { 90, 4,  9, 1, {{12, 699}}},  // Black Slotted Plate Helmet
    { 91, 4, 10, 1, {{12, 699}}},  // Black Closed Plate Helmet
    { 92, 4, 11, 1, {{13, 699}}},  // Black Viking Helmet
    {214, 4, 13, 1, {{20, 699}}},  // Black Metal Shield
    {372, 4,  1, 3, {{1, 263}}},  // Ingot
    {699, 4,  1, 3, {{1, 698}}},  // Black Ingot
    // Woodcrafting (skill 31)
    {  3, 31, 2,  1, {{1, 372}, {2, 278}, {1, 273}}},  // Fishing Pole
    { 33, 31, 4,  1, {{2, 278}}},  // Stave
    { 35, 31, 3,  1, {{2, 278}}},  // Club
    { 37, 31, 5,  1, {{2, 278}}},  // Short Bow
    { 47, 31, 6,  1, {{4, 278}}},  // Long Bow
    { 82, 31, 5,  1, {{5, 278}, {1, 372}, {1, 273}}},  // Wooden Shield
    {278, 31, 1,  3, {{1, 258}}},  // Board
    {279, 31, 5,  1, {{1, 290}, {1, 291}}},  // Arrow
    {290, 31, 5, 20, {{1, 278}}},  // Shaft
    {341, 31, 8,  1, {{8, 258}, {3, 273}}},  // Raft
    {373, 31, 1,  1, {{1, 258}}},  // Bundle of Kindling
    // Tailoring (skill 27)
    // The coloured members of a family take one bottle of their dye (303 to 310
    // for the colours 1 to 8) after the family's ingredients.
    {  2, 27,  3,  1, {{2, 577}}},  // Gray Wizard Hat
    {  4, 27,  1,  1, {{1, 292}}},  // Gray Shirt
    {  5, 27,  1,  1, {{1, 292}, {1, 303}}},  // Light Blue Shirt
    {  6, 27,  1,  1, {{1, 292}, {1, 304}}},  // Red Shirt
    {  7, 27,  1,  1, {{1, 292}, {1, 305}}},  // Blue Shirt
    {  8, 27,  1,  1, {{1, 292}, {1, 306}}},  // Brown Shirt
    {  9, 27,  1,  1, {{1, 292}, {1, 307}}},  // Black Shirt
    { 10, 27,  1,  1, {{1, 292}, {1, 308}}},  // Green Shirt
    { 11, 27,  1,  1, {{1, 292}, {1, 309}}},  // Purple Shirt
    { 12, 27,  2,  1, {{1, 292}}},  // Gray Pants
    { 13, 27,  2,  1, {{1, 292}, {1, 303}}},  // Light Blue Pants
    { 14, 27,  2,  1, {{1, 292}, {1, 304}}},  // Red Pants
    { 15, 27,  2,  1, {{1, 292}, {1, 305}}},  // Blue Pants
    { 16, 27,  2,  1, {{1, 292}, {1, 306}}},  // Brown Pants
    { 17, 27,  2,  1, {{1, 292}, {1, 307}}},  // Black Pants
    { 18, 27,  2,  1, {{1, 292}, {1, 308}}},  // Green Pants
    { 19, 27,  2,  1, {{1, 292}, {1, 309}}},  // Purple Pants
    { 20, 27,  3,  1, {{2, 292}}},  // Gray Robe
    { 21, 27,  3,  1, {{2, 292}, {1, 303}}},  // Light Blue Robe
    { 22, 27,  3,  1, {{2, 292}, {1, 304}}},  // Red Robe
    { 23, 27,  3,  1, {{2, 292}, {1, 305}}},  // Blue Robe
    { 24, 27,  3,  1, {{2, 292}, {1, 306}}},  // Brown Robe
    { 25, 27,  3,  1, {{2, 292}, {1, 307}}},  // Black Robe
    { 26, 27,  3,  1, {{2, 292}, {1, 308}}},  // Green Robe
    { 27, 27,  3,  1, {{2, 292}, {1, 309}}},  // Purple Robe
    { 32, 27,  3,  1, {{2, 577}, {1, 304}}},  // Red Wizard Hat
    { 49, 27,  3,  1, {{2, 577}, {1, 305}}},  // Blue Wizard Hat
    { 50, 27,  3,  1, {{2, 577}, {1, 306}}},  // Brown Wizard Hat
    { 51, 27,  3,  1, {{2, 577}, {1, 309}}},  // Purple Wizard Hat
    { 55, 27,  3,  1, {{2, 577}, {1, 308}}},  // Green Wizard Hat
    { 56, 27,  3,  1, {{2, 577}, {1, 303}}},  // Light Blue Wizard Hat
    { 59, 27,  1,  1, {{1, 292}, {1, 310}}},  // Yellow Shirt
    { 60, 27,  3,  1, {{2, 292}, {1, 310}}},  // Yellow Robe
    { 61, 27,  2,  1, {{1, 292}, {1, 310}}},  // Yellow Pants
    { 65, 27,  3,  1, {{2, 577}, {1, 307}}},  // Black Wizard Hat
    { 66, 27,  4,  1, {{1, 293}, {1, 303}}},  // Pair of Light Blue Boots
    { 67, 27,  4,  1, {{1, 293}, {1, 304}}},  // Pair of Red Boots
    { 68, 27,  4,  1, {{1, 293}, {1, 305}}},  // Pair of Blue Boots
    { 69, 27,  4,  1, {{1, 293}}},  // Pair of Brown Boots
    { 70, 27,  4,  1, {{1, 293}, {1, 307}}},  // Pair of Black Boots
    { 71, 27,  4,  1, {{1, 293}, {1, 308}}},  // Pair of Green Boots
    { 72, 27,  4,  1, {{1, 293}, {1, 309}}},  // Pair of Purple Boots
    { 73, 27,  4,  1, {{1, 293}, {1, 310}}},  // Pair of Yellow Boots
    { 93, 27,  3,  1, {{2, 577}, {1, 310}}},  // Yellow Wizard Hat
    {170, 27, 12,  1, {{1, 574}, {3, 577}}},  // Gray Robe of Protection
    {171, 27, 12,  1, {{1, 574}, {3, 577}, {1, 303}}},  // Light Blue Robe of Protection
    {172, 27, 12,  1, {{1, 574}, {3, 577}, {1, 304}}},  // Red Robe of Protection
    {173, 27, 12,  1, {{1, 574}, {3, 577}, {1, 305}}},  // Blue Robe of Protection
    {174, 27, 12,  1, {{1, 574}, {3, 577}, {1, 306}}},  // Brown Robe of Protection
    {175, 27, 12,  1, {{1, 574}, {3, 577}, {1, 307}}},  // Black Robe of Protection
    {176, 27, 12,  1, {{1, 574}, {3, 577}, {1, 308}}},  // Green Robe of Protection
    {177, 27, 12,  1, {{1, 574}, {3, 577}, {1, 309}}},  // Purple Robe of Protection
    {178, 27, 12,  1, {{1, 574}, {3, 577}, {1, 310}}},  // Yellow Robe of Protection
    {179, 27, 11,  1, {{1, 572}, {3, 577}}},  // Gray Robe of Resistance
    {180, 27, 11,  1, {{1, 572}, {3, 577}, {1, 303}}},  // Light Blue Robe of Resistance
    {181, 27, 11,  1, {{1, 572}, {3, 577}, {1, 304}}},  // Red Robe of Resistance
    {182, 27, 11,  1, {{1, 572}, {3, 577}, {1, 305}}},  // Blue Robe of Resistance
    {183, 27, 11,  1, {{1, 572}, {3, 577}, {1, 306}}},  // Brown Robe of Resistance
    {184, 27, 11,  1, {{1, 572}, {3, 577}, {1, 307}}},  // Black Robe of Resistance
    {185, 27, 11,  1, {{1, 572}, {3, 577}, {1, 308}}},  // Green Robe of Resistance
    {186, 27, 11,  1, {{1, 572}, {3, 577}, {1, 309}}},  // Purple Robe of Resistance
    {187, 27, 11,  1, {{1, 572}, {3, 577}, {1, 310}}},  // Yellow Robe of Resistance
    {198, 27,  6,  1, {{1, 292}}},  // Gray Jester Hat
    {199, 27,  6,  1, {{1, 292}, {1, 303}}},  // Light Blue Jester Hat
    {200, 27,  6,  1, {{1, 292}, {1, 304}}},  // Red Jester Hat
    {201, 27,  6,  1, {{1, 292}, {1, 305}}},  // Blue Jester Hat
    {202, 27,  6,  1, {{1, 292}, {1, 306}}},  // Brown Jester Hat
    {203, 27,  6,  1, {{1, 292}, {1, 307}}},  // Black Jester Hat
    {204, 27,  6,  1, {{1, 292}, {1, 308}}},  // Green Jester Hat
    {205, 27,  6,  1, {{1, 292}, {1, 309}}},  // Purple Jester Hat
    {206, 27,  6,  1, {{1, 292}, {1, 310}}},  // Yellow Jester Hat
    {217, 27,  4,  1, {{1, 293}, {1, 671}}},  // Pair of Gray Boots
    {234, 27,  8,  1, {{3, 293}, {5, 307}, {6, 292}}},  // Black Leather Breast
    {235, 27, 25,  1, {{3, 293}, {5, 308}, {6, 292}}},  // Green Leather Breast
    {236, 27, 25,  1, {{3, 293}, {5, 309}, {6, 292}}},  // Purple Leather Breast
    {237, 27,  8,  1, {{3, 293}, {5, 310}, {6, 292}}},  // Yellow Leather Breast
    {238, 27, 25,  1, {{3, 293}, {5, 305}, {6, 292}}},  // Blue Leather Breast
    {239, 27,  7,  1, {{3, 293}, {4, 307}, {4, 292}}},  // Black Leather Legs
    {240, 27, 25,  1, {{3, 293}, {4, 308}, {4, 292}}},  // Green Leather Legs
    {241, 27, 25,  1, {{3, 293}, {4, 309}, {4, 292}}},  // Purple Leather Legs
    {242, 27,  7,  1, {{3, 293}, {4, 310}, {4, 292}}},  // Yellow Leather Legs
    {243, 27, 25,  1, {{3, 293}, {4, 305}, {4, 292}}},  // Blue Leather Legs
    {244, 27,  6,  1, {{3, 293}, {2, 307}, {2, 292}}},  // Black Leather Arms
    {245, 27, 25,  1, {{3, 293}, {2, 308}, {2, 292}}},  // Green Leather Arms
    {246, 27, 25,  1, {{3, 293}, {2, 309}, {2, 292}}},  // Purple Leather Arms
    {247, 27,  6,  1, {{3, 293}, {2, 310}, {2, 292}}},  // Yellow Leather Arms
    {248, 27, 25,  1, {{3, 293}, {2, 305}, {2, 292}}},  // Blue Leather Arms
    {249, 27,  6,  1, {{3, 293}}},  // Leather Breast
    {250, 27,  5,  1, {{3, 293}}},  // Leather Legs
    {251, 27,  4,  1, {{3, 293}}},  // Leather Arms
    {259, 27,  1, 10, {{1, 292}}},  // Bandage
    {292, 27,  1,  1, {{3, 353}}},  // Roll of Cloth
    {293, 27,  5,  2, {{1, 769}}},  // Leather Hide
    {350, 27,  1,  1, {{1, 293}}},  // Leather Belt
    // Tinkering (skill 29)
    { 45, 29,  1, 1, {{1, 372}, {1, 278}, {1, 273}}},  // Set of Woodworking Tools
    { 46, 29,  2, 1, {{1, 372}, {1, 278}, {1, 273}}},  // Set of Tinkering Tools
    {145, 29,  3, 1, {{1, 372}}},  // Pairs of Shear
    {168, 29,  3, 1, {{1, 372}, {1, 273}}},  // Sextant
    {273, 29,  4, 1, {{1, 372}}},  // Pack of Nails
    {347, 29, 99, 1, {{1, 372}, {1, 273}}},  // Lock
    {354, 29,  5, 1, {{1, 372}, {1, 273}, {2, 299}}},  // Trap
    {802, 29,  7, 2, {{1, 779}}},  // Jade Dust Pin
    {803, 29,  7, 7, {{1, 781}}},  // Jade Dust Box
    {804, 29,  7, 9, {{1, 780}}},  // Jade Dust Statue
    {805, 29,  7, 5, {{1, 778}}},  // Jade Dust Necklace
    // Cooking (skill 5)
    {256, 5,  1,  1, {{1, 383}}},  // Loaf of Bread
    {261, 5,  2,  1, {{1, 352}}},  // Steak
    {262, 5,  3,  1, {{1, 380}}},  // Roasted Gaper Stalk
    {264, 5,  1,  3, {{1, 260}}},  // Fish Steak
    {265, 5,  6,  1, {{2, 302}, {1, 383}}},  // Eel Pie
    {266, 5,  7,  1, {{1, 272}, {1, 383}}},  // Lobster Pie
    {267, 5,  3,  1, {{1, 260}}},  // Dried Trout
    {268, 5,  4,  1, {{5, 355}, {1, 383}}},  // Apple Pie
    {271, 5, 12,  1, {{1, 681}, {1, 673}, {1, 298}, {2, 272}}},  // Lobster Soup
    {384, 5,  5,  1, {{5, 356}, {1, 383}}},  // Banana Pie
    {672, 5,  2,  1, {{4, 298}, {2, 383}}},  // Garlic Bread
    {674, 5,  8,  1, {{1, 352}, {2, 650}, {1, 681}}},  // Steak Flambé
    {675, 5,  9,  1, {{2, 295}, {2, 302}, {2, 294}, {1, 714}}},  // Chirashizushi
    {676, 5,  5,  1, {{2, 411}, {2, 673}, {1, 681}}},  // Harpie Egg Omelette
    {677, 5,  7,  1, {{2, 412}, {2, 673}, {1, 681}}},  // Sea Serpent Omelette
    {679, 5, 10,  1, {{5, 411}, {2, 673}, {1, 654}, {1, 383}}},  // Rum Cake
    {682, 5,  1,  1, {{1, 410}, {1, 355}}},  // Candied Apple
    {683, 5, 11,  1, {{3, 681}, {1, 383}, {1, 298}, {1, 673}}},  // Mushroom Flatbread
    {708, 5, 12,  1, {{1, 564}, {1, 678}, {2, 298}, {1, 681}}},  // Zombie Brain Stew
    {709, 5,  6, 12, {{6, 296}, {1, 383}, {1, 673}}},  // Mandrake Cookie
    {719, 5, 13,  1, {{1, 687}, {1, 715}, {1, 298}, {1, 681}}},  // Sake Sea Bass
    {741, 5,  9,  1, {{1, 566}, {2, 380}, {1, 298}, {2, 681}}},  // Stuffed Giant Heart
    {742, 5,  4,  1, {{1, 654}, {1, 673}, {2, 411}}},  // Egg Nog
    {743, 5,  8,  1, {{1, 651}, {1, 673}, {1, 411}, {1, 383}, {2, 356}}},  // Andris Banana Cake
    {765, 5,  5,  1, {{1, 411}, {1, 673}, {1, 383}, {3, 764}}},  // Birthday Cake
    {771, 5,  6,  1, {{1, 770}, {1, 673}, {1, 298}, {1, 681}}},  // Shark Fin Soup
    {772, 5, 11, 13, {{1, 383}, {1, 673}, {1, 767}, {1, 411}}},  // Troll House Cookie
    {932, 5,  3,  1, {{1, 678}, {1, 929}}},  // Andrisian Chamomile Tea
    {933, 5,  5,  1, {{1, 678}, {1, 942}}},  // Brigobaen Black Tea
    {934, 5,  4,  1, {{1, 678}, {1, 928}}},  // Gohoran Green Tea
    {935, 5,  6,  1, {{1, 678}, {1, 928}, {1, 930}}},  // Jasmine Dragon Tea
    {936, 5,  2,  1, {{1, 678}, {1, 294}}},  // Lerilin Ginseng Tea
    {937, 5,  8,  1, {{1, 678}, {1, 942}, {1, 944}}},  // Lord Grey Tea
    {938, 5,  7,  1, {{1, 678}, {1, 931}, {1, 943}}},  // Marali Mint Tea
    {939, 5,  9,  1, {{1, 678}, {1, 942}, {1, 258}}},  // Pinewood Black Tea
    {940, 5, 10,  1, {{1, 678}, {1, 942}, {1, 355}, {1, 929}}},  // Winterspice Tea
    {941, 5, 12,  1, {{1, 678}, {1, 945}}},  // Hibiscus Tea
    {942, 5,  2,  1, {{1, 928}}},  // Black Tea Leaf
    // Alchemy/Cleric (skill 0)
    {282, 0, 1, 1, {{1, 257}, {1, 294}}},  // Lesser Heal Potion
    {283, 0, 5, 1, {{1, 257}, {1, 294}, {1, 296}, {1, 301}}},  // Lesser Mana Potion
    {342, 0, 1, 1, {{1, 257}, {1, 296}}},  // Lesser Detoxify Potion
    {343, 0, 3, 1, {{1, 257}, {1, 294}, {1, 301}, {1, 298}}},  // Strength Potion
    {344, 0, 4, 1, {{1, 257}, {1, 294}, {1, 296}, {1, 301}}},  // Agility Potion
    {345, 0, 2, 1, {{1, 257}, {1, 294}, {1, 295}, {1, 301}}},  // Elevate Mind Potion
    {361, 0, 4, 1, {{1, 257}, {1, 294}, {1, 295}}},  // Greater Heal Potion
    {362, 0, 7, 1, {{1, 257}, {1, 294}, {1, 295}, {1, 275}}},  // Full Heal Potion
    {363, 0, 4, 1, {{1, 257}, {1, 295}, {1, 296}}},  // Greater Detoxify Potion
    {364, 0, 6, 1, {{1, 257}, {1, 295}, {1, 296}, {1, 275}}},  // Full Detoxify Potion
    {806, 0, 8, 1, {{1, 257}, {3, 294}, {3, 296}, {3, 301}}},  // Greater Mana Potion
    // Alchemy/Druid (skill 1)
    {346, 1, 2, 1, {{1, 257}, {1, 295}, {1, 296}, {1, 297}}},  // Night Vision Potion
    {365, 1, 3, 1, {{1, 257}, {1, 294}, {1, 301}, {1, 298}}},  // Invisibility Potion
    {366, 1, 1, 1, {{1, 257}, {1, 301}, {1, 295}, {1, 298}}},  // Nourish Potion
    {524, 1, 5, 1, {{1, 257}, {1, 301}, {1, 297}, {1, 302}}},  // Evasion Potion
    // Enchanting (skill 7)
    {357, 7,  3, 1, {{1, 554}, {1, 555}, {1, 578}, {30, 536}}},  // Orb of Seeing
    {437, 7, 11, 1, {{10, 555}, {1, 558}, {1, 557}, {1, 576}, {110, 536}}},  // Ring of Lightning Bolt
    {534, 7,  1, 1, {{1, 258}}},  // Extract Etherite (Log)
    {535, 7,  1, 1, {{1, 263}}},  // Extract Etherite (Ferrite)
    {537, 7,  1, 1, {{1, 387}, {10, 536}}},  // Infused Green Crystal
    {538, 7,  2, 1, {{1, 388}, {20, 536}}},  // Infused Red Crystal
    {539, 7,  2, 1, {{1, 389}, {20, 536}}},  // Infused Blue Crystal
    {540, 7,  3, 1, {{1, 392}, {30, 536}}},  // Infused Yellow Crystal
    {541, 7,  3, 1, {{1, 391}, {30, 536}}},  // Infused Orange Crystal
    {542, 7,  4, 1, {{1, 390}, {40, 536}}},  // Infused Purple Crystal
    {543, 7,  5, 1, {{1, 416}, {50, 536}}},  // Infused Black Crystal
    {544, 7,  6, 1, {{1, 454}, {60, 536}}},  // Infused Pure Green Crystal
    {545, 7,  7, 1, {{1, 451}, {70, 536}}},  // Infused Pure Red Crystal
    {546, 7,  7, 1, {{1, 450}, {70, 536}}},  // Infused Pure Blue Crystal
    {547, 7,  8, 1, {{1, 452}, {80, 536}}},  // Infused Pure Yellow Crystal
    {548, 7,  8, 1, {{1, 453}, {80, 536}}},  // Infused Pure Orange Crystal
    {549, 7,  9, 1, {{1, 455}, {90, 536}}},  // Infused Pure Purple Crystal
    {550, 7, 10, 1, {{1, 458}, {100, 536}}},  // Infused Pure Black Crystal
    {551, 7, 10, 1, {{1, 409}, {100, 536}}},  // Infused Fire Crystal
    {552, 7, 10, 1, {{1, 386}, {100, 536}}},  // Infused Ice Crystal
    {553, 7, 10, 1, {{1, 431}, {100, 536}}},  // Infused Crystal Skull
    {577, 7,  1, 1, {{1, 292}, {2, 555}, {10, 536}}},  // Enchanted Cloth
    {578, 7,  2, 1, {{1, 284}, {1, 559}, {20, 536}}},  // Diamond Dust
    {579, 7,  5, 1, {{1, 978}, {1, 497}, {1, 562}, {50, 536}}},  // Discretion Ring
    {590, 7,  4, 2, {{1, 556}, {1, 569}, {1, 555}, {1, 563}, {40, 536}}},  // Explosive Dust
    {592, 7,  6, 1, {{1, 289}, {1, 497}, {1, 562}, {1, 539}, {60, 536}}},  // Ring of Stealth
    {598, 7,  7, 1, {{1, 288}, {1, 497}, {1, 562}, {1, 546}, {1, 573}, {70, 536}}},  // Ring of Shadow
    {599, 7, 11, 1, {{1, 553}, {1, 571}, {110, 536}}},  // Essence of Power
    {600, 7, 10, 1, {{1, 551}, {1, 462}, {100, 536}}},  // Essence of Durability
    {601, 7, 12, 1, {{1, 552}, {1, 573}, {120, 536}}},  // Essence of Speed
    {710, 7,  1, 1, {{1, 698}}},  // Extract Etherite (Black Ferrite)
    {946, 7,  9, 1, {{1, 896}, {1, 286}, {1, 566}, {1, 541}, {90, 536}}},  // Ring of Strength
    {947, 7, 10, 1, {{1, 896}, {1, 576}, {1, 566}, {1, 548}, {1, 982}, {100, 536}}},  // Ring of Brute Strength
    {948, 7, 10, 1, {{1, 892}, {1, 576}, {1, 879}, {100, 536}}},  // Lesser Meditation Ring
    {949, 7, 11, 1, {{1, 892}, {1, 979}, {1, 879}, {1, 551}, {110, 536}}},  // Medium Meditation Ring
    {950, 7, 12, 1, {{1, 892}, {1, 980}, {1, 879}, {1, 551}, {1, 552}, {120, 536}}},  // Greater Meditation Ring
    {951, 7,  9, 1, {{1, 981}, {1, 286}, {1, 559}, {90, 536}}},  // Ring of Beast Mastery
    {952, 7, 10, 1, {{1, 981}, {1, 576}, {1, 559}, {1, 538}, {100, 536}}},  // Ring of Feral Might
    {953, 7, 11, 1, {{1, 981}, {1, 979}, {1, 559}, {1, 545}, {1, 572}, {110, 536}}},  // Ring of Primal Dominance
    {954, 7,  9, 0, {{1, 893}, {1, 286}, {1, 558}, {90, 536}}},  // Lesser Amplification Ring
    {955, 7, 10, 1, {{1, 893}, {1, 576}, {1, 558}, {1, 542}, {100, 536}}},  // Medium Amplification Ring
    {956, 7, 11, 1, {{1, 893}, {1, 979}, {1, 558}, {1, 549}, {1, 877}, {110, 536}}},  // Greater Amplification Ring
    {957, 7,  9, 1, {{1, 895}, {1, 286}, {1, 400}, {90, 536}}},  // Lesser Restoration Ring
    {958, 7, 10, 1, {{1, 895}, {1, 576}, {1, 400}, {1, 542}, {100, 536}}},  // Medium Restoration Ring
    {959, 7, 11, 1, {{1, 895}, {1, 979}, {1, 400}, {1, 549}, {1, 897}, {110, 536}}},  // Greater Restoration Ring
    {960, 7, 11, 1, {{1, 634}, {1, 979}, {1, 578}, {110, 536}}},  // Ring of Sharpness
    {961, 7, 12, 1, {{1, 634}, {1, 980}, {1, 578}, {1, 540}, {120, 536}}},  // Ring of Piercing
    {962, 7, 13, 1, {{1, 634}, {1, 607}, {1, 578}, {1, 547}, {1, 573}, {130, 536}}},  // Ring of Shattering
    {963, 7, 11, 1, {{1, 894}, {1, 576}, {1, 561}, {100, 536}}},  // Ring of Lesser Haste
    {964, 7, 12, 1, {{1, 894}, {1, 979}, {1, 561}, {1, 537}, {110, 536}}},  // Ring of Medium Haste
    {965, 7, 13, 1, {{1, 894}, {1, 980}, {1, 561}, {1, 544}, {1, 573}, {120, 536}}},  // Ring of Greater Haste
    {966, 7,  9, 1, {{1, 982}, {1, 286}, {1, 421}, {90, 536}}},  // Ring of Vicious Strikes
    {967, 7, 10, 1, {{1, 982}, {1, 576}, {1, 421}, {1, 543}, {100, 536}}},  // Ring of Deadly Strikes
    {968, 7, 11, 1, {{1, 982}, {1, 979}, {1, 421}, {1, 550}, {1, 573}, {110, 536}}},  // Ring of Assassination
    {969, 7,  9, 1, {{1, 891}, {1, 286}, {1, 566}, {90, 536}}},  // Lesser Vitality Ring
    {970, 7, 10, 1, {{1, 891}, {1, 576}, {1, 566}, {1, 538}, {100, 536}}},  // Medium Vitality Ring
    {971, 7, 11, 1, {{1, 891}, {1, 979}, {1, 566}, {1, 545}, {1, 462}, {110, 536}}},  // Greater Vitality Ring
    {972, 7,  7, 1, {{1, 898}, {1, 288}, {1, 557}, {70, 536}}},  // Ring of Lesser Mana
    {973, 7,  8, 1, {{1, 898}, {1, 287}, {1, 557}, {1, 542}, {80, 536}}},  // Ring of Medium Mana
    {974, 7,  9, 1, {{1, 898}, {1, 286}, {1, 557}, {1, 549}, {1, 571}, {90, 536}}},  // Ring of Greater Mana
    {975, 7, 11, 1, {{1, 983}, {1, 979}, {1, 511}, {110, 536}}},  // Lesser Endurance Ring
    {976, 7, 12, 1, {{1, 983}, {1, 980}, {1, 511}, {1, 538}, {120, 536}}},  // Medium Endurance Ring
    {977, 7, 13, 1, {{1, 983}, {1, 607}, {1, 511}, {1, 545}, {1, 551}, {130, 536}}},  // Greater Endurance Ring
    {984, 7,  5, 1, {{1, 564}, {1, 543}, {1, 575}, {1, 558}, {50, 536}}},  // Charm of Undead Cleansing
    {985, 7,  6, 1, {{1, 537}, {1, 540}, {4, 562}, {5, 555}, {60, 536}}},  // Charm of Swiftness
    {986, 7,  6, 1, {{1, 538}, {1, 572}, {1, 554}, {1, 570}, {60, 536}}},  // Charm of Loyalty
    {987, 7,  7, 1, {{1, 564}, {1, 543}, {1, 575}, {5, 555}, {70, 536}}},  // Charm of Purity
    // Poisoning (skill 20)
    {274, 20, 1, 1, {{1, 257}, {1, 300}, {1, 301}, {1, 298}}},  // Bottles of Poison
    // Magic variants: one base item, one essence (600 durability, 599 power,
    // 601 speed) and ten ingots (blacksmithed bases) or five boards (woodcrafted
    // bases). Poisoned variants: one base item and one bottle of poison, at the
    // base's level. The Hand Axe variants 141 to 143 and the Silver variants
    // cannot be made.
    { 94,  4, 10, 1, {{1, 1}, {1, 600}, {10, 372}}},  // Katana of Durability
    { 95,  4, 11, 1, {{1, 1}, {1, 599}, {10, 372}}},  // Katana of Power
    { 96,  4, 12, 1, {{1, 1}, {1, 601}, {10, 372}}},  // Katana of Speed
    { 98, 20,  5, 1, {{1, 1}, {1, 274}}},  // Poison Katana
    { 99,  4, 10, 1, {{1, 28}, {1, 600}, {10, 372}}},  // Long Sword of Durability
    {100,  4, 11, 1, {{1, 28}, {1, 599}, {10, 372}}},  // Long Sword of Power
    {101,  4, 12, 1, {{1, 28}, {1, 601}, {10, 372}}},  // Long Sword of Speed
    {103, 20,  7, 1, {{1, 28}, {1, 274}}},  // Poison Long Sword
    {104,  4, 10, 1, {{1, 29}, {1, 600}, {10, 372}}},  // Broad Sword of Durability
    {105,  4, 11, 1, {{1, 29}, {1, 599}, {10, 372}}},  // Broad Sword of Power
    {106,  4, 12, 1, {{1, 29}, {1, 601}, {10, 372}}},  // Broad Sword of Speed
    {108, 20,  2, 1, {{1, 29}, {1, 274}}},  // Poison Broad Sword
    {109,  4, 10, 1, {{1, 30}, {1, 600}, {10, 372}}},  // Scimitar of Durability
    {110,  4, 11, 1, {{1, 30}, {1, 599}, {10, 372}}},  // Scimitar of Power
    {111,  4, 12, 1, {{1, 30}, {1, 601}, {10, 372}}},  // Scimitar of Speed
    {113, 20,  5, 1, {{1, 30}, {1, 274}}},  // Poison Scimitar
    {114,  4, 10, 1, {{1, 31}, {1, 600}, {10, 372}}},  // Dagger of Durability
    {115,  4, 11, 1, {{1, 31}, {1, 599}, {10, 372}}},  // Dagger of Power
    {116,  4, 12, 1, {{1, 31}, {1, 601}, {10, 372}}},  // Dagger of Speed
    {118, 20,  1, 1, {{1, 31}, {1, 274}}},  // Poison Dagger
    {119, 31,  9, 1, {{1, 33}, {1, 600}, {5, 278}}},  // Stave of Durability
    {120, 31, 10, 1, {{1, 33}, {1, 599}, {5, 278}}},  // Stave of Power
    {121, 31, 11, 1, {{1, 33}, {1, 601}, {5, 278}}},  // Stave of Speed
    {122,  4, 10, 1, {{1, 34}, {1, 600}, {10, 372}}},  // Sickle of Durability
    {123,  4, 11, 1, {{1, 34}, {1, 599}, {10, 372}}},  // Sickle of Power
    {124,  4, 12, 1, {{1, 34}, {1, 601}, {10, 372}}},  // Sickle of Speed
    {126, 20,  6, 1, {{1, 34}, {1, 274}}},  // Poison Sickle
    {127, 31,  9, 1, {{1, 35}, {1, 600}, {5, 278}}},  // Club of Durability
    {128, 31, 10, 1, {{1, 35}, {1, 599}, {5, 278}}},  // Club of Power
    {129, 31, 11, 1, {{1, 35}, {1, 601}, {5, 278}}},  // Club of Speed
    {130,  4, 10, 1, {{1, 36}, {1, 600}, {10, 372}}},  // Flail of Durability
    {131,  4, 11, 1, {{1, 36}, {1, 599}, {10, 372}}},  // Flail of Power
    {132,  4, 12, 1, {{1, 36}, {1, 601}, {10, 372}}},  // Flail of Speed
    {133, 31, 10, 1, {{1, 37}, {1, 600}, {5, 278}}},  // Short Bow of Durability
    {134, 31, 11, 1, {{1, 37}, {1, 599}, {5, 278}}},  // Short Bow of Power
    {135, 31, 12, 1, {{1, 37}, {1, 601}, {5, 278}}},  // Short Bow of Speed
    {136,  4, 10, 1, {{1, 38}, {1, 600}, {10, 372}}},  // Battle Axe of Durability
    {137,  4, 11, 1, {{1, 38}, {1, 599}, {10, 372}}},  // Battle Axe of Power
    {138,  4, 12, 1, {{1, 38}, {1, 601}, {10, 372}}},  // Battle Axe of Speed
    {140, 20,  8, 1, {{1, 38}, {1, 274}}},  // Poison Battle Axe
    {146, 20,  1, 1, {{1, 39}, {1, 274}}},  // Poison Hand Axe
    {147,  4, 10, 1, {{1, 40}, {1, 600}, {10, 372}}},  // Glaive of Durability
    {148,  4, 11, 1, {{1, 40}, {1, 599}, {10, 372}}},  // Glaive of Power
    {149,  4, 12, 1, {{1, 40}, {1, 601}, {10, 372}}},  // Glaive of Speed
    {151, 20,  8, 1, {{1, 40}, {1, 274}}},  // Poison Glaive
    {152,  4, 10, 1, {{1, 41}, {1, 600}, {10, 372}}},  // Spear of Durability
    {153,  4, 11, 1, {{1, 41}, {1, 599}, {10, 372}}},  // Spear of Power
    {154,  4, 12, 1, {{1, 41}, {1, 601}, {10, 372}}},  // Spear of Speed
    {156, 20,  3, 1, {{1, 41}, {1, 274}}},  // Poison Spear
    {157,  4, 10, 1, {{1, 43}, {1, 600}, {10, 372}}},  // Mace of Durability
    {158,  4, 11, 1, {{1, 43}, {1, 599}, {10, 372}}},  // Mace of Power
    {159,  4, 12, 1, {{1, 43}, {1, 601}, {10, 372}}},  // Mace of Speed
    {160,  4, 10, 1, {{1, 42}, {1, 600}, {10, 372}}},  // War Hammer of Durability
    {161,  4, 11, 1, {{1, 42}, {1, 599}, {10, 372}}},  // War Hammer of Power
    {162,  4, 12, 1, {{1, 42}, {1, 601}, {10, 372}}},  // War Hammer of Speed
    {163, 31, 10, 1, {{1, 47}, {1, 600}, {5, 278}}},  // Long Bow of Durability
    {164, 31, 11, 1, {{1, 47}, {1, 599}, {5, 278}}},  // Long Bow of Power
    {165, 31, 12, 1, {{1, 47}, {1, 601}, {5, 278}}},  // Long Bow of Speed
};
static_assert(IdsBelow(kCraftingRecipeRows, kHighestDefinedItemId + 1));

}  // namespace

std::span<const ItemRecipeRow> CraftingRecipes() { return kCraftingRecipeRows; }
