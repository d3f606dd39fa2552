// Item types that are never worn: materials, food and drink, potions,
// reagents, crystals, dyes, curios and the like.
// An icon of 1000 marks the few with no picture at all.
#include <cstdint>
#include <span>

#include "data/item_type_content.h"

namespace {
constexpr ItemTypeRow kGoodsRows[] = {
    // id, equip kind, category, icon, weight, colour
    {168, kEquipNone, kCategorySextant,                101,   2,  9},  // Sextant
    {256, kEquipNone, kCategoryFood,                     0,   1,  9},  // Loaf of Bread
    {257, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Empty Bottle
    {258, kEquipNone, kCategoryMaterial,                 0,  10,  9},  // Log
    {259, kEquipNone, kCategoryBandage,                  0,   1,  9},  // Bandage
    {260, kEquipNone, kCategoryRawFood,                  0,   3,  9},  // Trout
    {261, kEquipNone, kCategoryCookedFood,               0,   2,  9},  // Steak
    {262, kEquipNone, kCategoryCookedFood,               0,   1,  9},  // Roasted Gaper Stalk
    {263, kEquipNone, kCategoryMaterial,                 0,  10,  9},  // Ferrite
    {264, kEquipNone, kCategoryCookedFood,               0,   1,  9},  // Fish Steak
    {265, kEquipNone, kCategoryCookedFood,               0,   2,  9},  // Eel Pie
    {266, kEquipNone, kCategoryCookedFood,               0,   2,  9},  // Lobster Pie
    {267, kEquipNone, kCategoryCookedFood,               0,   3,  9},  // Dried Trout
    {268, kEquipNone, kCategoryFood,                     0,   2,  9},  // Apple Pie
    {269, kEquipNone, kCategoryFood,                     0,   2,  9},  // Ginger Bread
    {270, kEquipNone, kCategoryFood,                     0,   2,  9},  // Oat Meal Cake
    {271, kEquipNone, kCategoryCookedFood,               0,   2,  9},  // Lobster Soup
    {272, kEquipNone, kCategoryRawFood,                  0,   3,  9},  // Lobster
    {273, kEquipNone, kCategoryMaterial,                 0,   2,  9},  // Pack of Nails
    {274, kEquipNone, kCategoryMaterial,                 0,   2,  9},  // Bottles of Poison
    {275, kEquipNone, kCategoryReagent,                  0,   1,  9},  // Dragon Tooth
    {278, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Board
    {279, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Arrow
    {280, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Bolt
    {282, kEquipNone, kCategoryPotion,                   0,   2,  9},  // Lesser Heal Potion
    {283, kEquipNone, kCategoryPotion,                   0,   2,  9},  // Lesser Mana Potion
    {284, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Diamond
    {285, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Ruby
    {290, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Shaft
    {291, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Feather
    {292, kEquipNone, kCategoryClothAndHide,             0,  10,  9},  // Roll of Cloth
    {293, kEquipNone, kCategoryClothAndHide,             0,  10,  9},  // Leather Hide
    {294, kEquipNone, kCategoryReagent,                  0,   1,  9},  // Ginseng
    {295, kEquipNone, kCategoryReagent,                  0,   1,  9},  // Lotus Flower
    {296, kEquipNone, kCategoryReagent,                  0,   1,  9},  // Mandrake Root
    {297, kEquipNone, kCategoryReagent,                  0,   1,  9},  // Amber
    {298, kEquipNone, kCategoryReagent,                  0,   1,  9},  // Garlic
    {299, kEquipNone, kCategoryReagent,                  0,   1,  9},  // Volcanic Ash
    {300, kEquipNone, kCategoryReagent,                  0,   1,  9},  // Poison Gland
    {301, kEquipNone, kCategoryReagent,                  0,   1,  9},  // Piece of Coal
    {302, kEquipNone, kCategoryRawFood,                  0,   1,  9},  // Electric Eel
    {303, kEquipNone, kCategoryDye,                      0,   1,  1},  // Bottle of Light Blue Dye
    {304, kEquipNone, kCategoryDye,                      0,   1,  2},  // Bottle of Red Dye
    {305, kEquipNone, kCategoryDye,                      0,   1,  3},  // Bottle of Blue Dye
    {306, kEquipNone, kCategoryDye,                      0,   1,  4},  // Bottle of Brown Dye
    {307, kEquipNone, kCategoryDye,                      0,   1,  5},  // Bottle of Black Dye
    {308, kEquipNone, kCategoryDye,                      0,   1,  6},  // Bottle of Green Dye
    {309, kEquipNone, kCategoryDye,                      0,   1,  7},  // Bottle of Purple Dye
    {310, kEquipNone, kCategoryDye,                      0,   1,  8},  // Bottle of Yellow Dye
    {311, kEquipNone, kCategoryMaterial,                 0,   5,  9},  // Fur
    {341, kEquipNone, kCategoryMaterial,                 0, 100,  9},  // Raft
    {342, kEquipNone, kCategoryPotion,                   0,   2,  9},  // Lesser Detoxify Potion
    {343, kEquipNone, kCategoryPotion,                   0,   2,  9},  // Strength Potion
    {344, kEquipNone, kCategoryPotion,                   0,   2,  9},  // Agility Potion
    {345, kEquipNone, kCategoryPotion,                   0,   2,  9},  // Elevate Mind Potion
    {346, kEquipNone, kCategoryPotion,                   0,   2,  9},  // Night Vision Potion
    {347, kEquipNone, kCategoryMaterial,                 0,   2,  9},  // Lock
    {348, kEquipNone, kCategoryMaterial,                 0,  10,  9},  // Turtle Shell
    {351, kEquipNone, kCategoryAleAndMead,               0,   1,  9},  // Mug Of Ale
    {352, kEquipNone, kCategoryRawFood,                  0,   2,  9},  // Raw Steak
    {353, kEquipNone, kCategoryMaterial,                 0,   5,  9},  // Bundle of Wool
    {354, kEquipNone, kCategoryMaterial,                 0,   2,  9},  // Trap
    {355, kEquipNone, kCategoryFood,                     0,   1,  9},  // Apple
    {356, kEquipNone, kCategoryFood,                     0,   1,  9},  // Banana
    {357, kEquipNone, kCategoryOrb,                      0,   1,  9},  // Orb of Seeing
    {358, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Red Rose
    {359, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Yellow Rose
    {360, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Black Rose
    {361, kEquipNone, kCategoryPotion,                   0,   2,  9},  // Greater Heal Potion
    {362, kEquipNone, kCategoryPotion,                   0,   2,  9},  // Full Heal Potion
    {363, kEquipNone, kCategoryPotion,                   0,   2,  9},  // Greater Detoxify Potion
    {364, kEquipNone, kCategoryPotion,                   0,   2,  9},  // Full Detoxify Potion
    {365, kEquipNone, kCategoryPotion,                   0,   2,  9},  // Invisibility Potion
    {366, kEquipNone, kCategoryPotion,                   0,   2,  9},  // Nourish Potion
    {371, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Rat Tail
    {372, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Ingot
    {373, kEquipNone, kCategoryMaterial,                 0,   5,  9},  // Bundle of Kindling
    {376, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Scorpion Stinger
    {377, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Queen's Ruby
    {378, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Skull
    {379, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Dragon Scale
    {380, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Gaper Stalk
    {381, kEquipNone, kCategoryMaterial,                 0,  20,  9},  // Sack of Spice
    {382, kEquipNone, kCategoryCookedFood,               0,   2,  9},  // Boiled Lobster
    {383, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Bag of Flour
    {384, kEquipNone, kCategoryFood,                     0,   2,  9},  // Banana Pie
    {385, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Ancient Tome
    {386, kEquipNone, kCategoryCrystal,                  0,   1,  9},  // Ice Crystal
    {387, kEquipNone, kCategoryCrystal,                  0,   1,  9},  // Green Crystal
    {388, kEquipNone, kCategoryCrystal,                  0,   1,  9},  // Red Crystal
    {389, kEquipNone, kCategoryCrystal,                  0,   1,  9},  // Blue Crystal
    {390, kEquipNone, kCategoryCrystal,                  0,   1,  9},  // Purple Crystal
    {391, kEquipNone, kCategoryCrystal,                  0,   1,  9},  // Orange Crystal
    {392, kEquipNone, kCategoryCrystal,                  0,   1,  9},  // Yellow Crystal
    {393, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Brigand Head
    {394, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Sorcerer Head
    {395, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Pirate Head
    {396, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Bracken Seed
    {397, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Gold Mirror
    {398, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Books of the Dead
    {399, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Magic Rune
    {400, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Silver Dragon Claw
    {401, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Ruby Heart
    {402, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Books of the Star
    {403, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // King's Seal
    {404, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Crystal Flask
    {405, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Silver Leaf
    {406, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Tome of the Damned
    {407, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Tome of Life
    {408, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Golden Fleece
    {409, kEquipNone, kCategoryCrystal,                  0,   1,  9},  // Fire Crystal
    {410, kEquipNone, kCategoryFood,                     0,   1,  9},  // Piece of Candy
    {411, kEquipNone, kCategoryFood,                     0,   1,  9},  // Red Egg
    {412, kEquipNone, kCategoryFood,                     0,   1,  9},  // Purple Egg
    {413, kEquipNone, kCategoryFood,                     0,   1,  9},  // Green Egg
    {414, kEquipNone, kCategoryFood,                     0,   1,  9},  // Blue Egg
    {415, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Guild Hall Deed
    {416, kEquipNone, kCategoryCrystal,                  0,   1,  9},  // Black Crystal
    {417, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Blue Flag
    {418, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Red Flag
    {419, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Green Flag
    {420, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Yellow Flag
    {421, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Spider Fang
    {431, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Shattered Crystal Skull
    {432, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // King's Portrait
    {433, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Prayer Rug
    {434, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // House Deed
    {443, kEquipNone, kCategoryMoonCurioThird,           0,  50,  9},  // Mirith's Moon Curio Third
    {444, kEquipNone, kCategoryMoonCurioThird,           0,  50,  9},  // Andris's Moon Curio Third
    {445, kEquipNone, kCategoryMoonCurioThird,           0,  50,  9},  // Marali's Moon Curio Third
    {446, kEquipNone, kCategoryMoonCurio,                0, 150,  9},  // Moon Curio
    {447, kEquipNone, kCategoryMoonCurioFragment,        0,  10,  9},  // Moon Curio Fragment
    {448, kEquipNone, kCategoryMaterial,                 0, 100,  9},  // Golden Box
    {449, kEquipNone, kCategoryMaterial,                 0, 200,  9},  // Body
    {450, kEquipNone, kCategoryCrystal,                  0,  10,  9},  // Pure Blue Crystal
    {451, kEquipNone, kCategoryCrystal,                  0,  10,  9},  // Pure Red Crystal
    {452, kEquipNone, kCategoryCrystal,                  0,  10,  9},  // Pure Yellow Crystal
    {453, kEquipNone, kCategoryCrystal,                  0,  10,  9},  // Pure Orange Crystal
    {454, kEquipNone, kCategoryCrystal,                  0,  10,  9},  // Pure Green Crystal
    {455, kEquipNone, kCategoryCrystal,                  0,  10,  9},  // Pure Purple Crystal
    {456, kEquipNone, kCategoryCrystal,                  0,  10,  9},  // Pure Fire Crystal
    {457, kEquipNone, kCategoryCrystal,                  0,  10,  9},  // Pure Ice Crystal
    {458, kEquipNone, kCategoryCrystal,                  0,  10,  9},  // Pure Black Crystal
    {459, kEquipNone, kCategoryMaterial,                 0,   5,  9},  // Small Bag
    {460, kEquipNone, kCategoryMaterial,                 0,   5,  9},  // Lockbox
    {461, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Paper
    {462, kEquipNone, kCategoryMaterial,                 0,   2,  9},  // Magic Stone
    {463, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Small Key
    {464, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Message
    {465, kEquipNone, kCategoryMaterial,                 0,  94,  9},  // Crate
    {466, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Vial of Blood
    {467, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Document
    {468, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Letter
    {469, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Rusty Key
    {470, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Iron Key
    {471, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Bronze Key
    {472, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Golden Bolt
    {473, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Silver Bolt
    {474, kEquipNone, kCategoryMaterial,                 0,   5,  9},  // Green Dragon Egg
    {475, kEquipNone, kCategoryMaterial,                 0,   8,  9},  // Snake Skin
    {476, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Sunstone Ring
    {477, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Flask of Perfume
    {478, kEquipNone, kCategoryMaterial,                 0,   5,  9},  // Little Statue
    {479, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Lock of Hair
    {480, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Jar
    {481, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Parchment
    {482, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Bone Knife
    {483, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Pearl Necklace
    {484, kEquipNone, kCategoryMaterial,                 0,  25,  9},  // Statue of Elara
    {485, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Mystic Sigil
    {486, kEquipNone, kCategoryMaterial,                 0,   2,  9},  // Arcane Grimoire
    {487, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Silver Chalice
    {488, kEquipNone, kCategoryMaterial,                 0,   2,  9},  // Infernal Tome
    {489, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Emerald Prism
    {490, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Sapphire Prism
    {491, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Amethyst Prism
    {492, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Ruby Prism
    {493, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Topaz Prism
    {494, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Diamond Prism
    {495, kEquipNone, kCategoryMaterial,                 0,   2,  9},  // Gold Candelabra
    {496, kEquipNone, kCategoryMaterial,                 0,   2,  9},  // Book of Moons
    {497, kEquipNone, kCategoryMaterial,                 0,   5,  9},  // Blink Hound Fur
    {498, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Zionidic Crystal
    {499, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Verma Stone
    {500, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Spiral Charm
    {501, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Gold Thread
    {502, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Vial of Centaur Blood
    {504, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Mirith Token
    {505, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Marali Token
    {506, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Andris Token
    {507, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Mayor's Seal
    {508, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Senate's Seal
    {509, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Commander's Seal
    {510, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Store Token
    {511, kEquipNone, kCategoryMaterial,                 0,   5,  9},  // Ivory Tusk
    {512, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Portrait of Shevarash
    {513, kEquipNone, kCategoryMaterial,                 0,   5,  9},  // Golden Dragon Egg
    {514, kEquipNone, kCategoryMaterial,                 0,   5,  9},  // Black Dragon Egg
    {515, kEquipNone, kCategoryMaterial,                 0,   5,  9},  // Red Dragon Egg
    {516, kEquipNone, kCategoryMaterial,                 0,   5,  9},  // Ice Dragon Egg
    {517, kEquipNone, kCategoryMaterial,                 0,   5,  9},  // Abyss Dragon Egg
    {524, kEquipNone, kCategoryPotion,                   0,   2,  9},  // Evasion Potion
    {534, kEquipNone, kCategoryEtherite,                 0,   1,  9},  // Extract Etherite (Log)
    {535, kEquipNone, kCategoryEtherite,                 0,   1,  9},  // Extract Etherite (Ferrite)
    {536, kEquipNone, kCategoryEtherite,                 0,   1,  9},  // Etherite
    {537, kEquipNone, kCategoryInfusedCrystal,           0,   1,  9},  // Infused Green Crystal
    {538, kEquipNone, kCategoryInfusedCrystal,           0,   1,  9},  // Infused Red Crystal
    {539, kEquipNone, kCategoryInfusedCrystal,           0,   1,  9},  // Infused Blue Crystal
    {540, kEquipNone, kCategoryInfusedCrystal,           0,   1,  9},  // Infused Yellow Crystal
    {541, kEquipNone, kCategoryInfusedCrystal,           0,   1,  9},  // Infused Orange Crystal
    {542, kEquipNone, kCategoryInfusedCrystal,           0,   1,  9},  // Infused Purple Crystal
    {543, kEquipNone, kCategoryInfusedCrystal,           0,   1,  9},  // Infused Black Crystal
    {544, kEquipNone, kCategoryInfusedCrystal,           0,   1,  9},  // Infused Pure Green Crystal
    {545, kEquipNone, kCategoryInfusedCrystal,           0,   1,  9},  // Infused Pure Red Crystal
    {546, kEquipNone, kCategoryInfusedCrystal,           0,   1,  9},  // Infused Pure Blue Crystal
    {547, kEquipNone, kCategoryInfusedCrystal,           0,   1,  9},  // Infused Pure Yellow Crystal
    {548, kEquipNone, kCategoryInfusedCrystal,           0,   1,  9},  // Infused Pure Orange Crystal
    {549, kEquipNone, kCategoryInfusedCrystal,           0,   1,  9},  // Infused Pure Purple Crystal
    {550, kEquipNone, kCategoryInfusedCrystal,           0,   1,  9},  // Infused Pure Black Crystal
    {551, kEquipNone, kCategoryInfusedCrystal,           0,   1,  9},  // Infused Fire Crystal
    {552, kEquipNone, kCategoryInfusedCrystal,           0,   1,  9},  // Infused Ice Crystal
    {553, kEquipNone, kCategoryInfusedCrystal,           0,   1,  9},  // Infused Crystal Skull
    {554, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Gaper Eye
    {557, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Bracken Root
    {558, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Bone Mage Stave
    {559, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Harpie Beak
    {561, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Bat Wing
    {562, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Spider Leg
    {563, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Slime
    {564, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Zombie Brain
    {566, kEquipNone, kCategoryRawFood,                  0,   1,  9},  // Giant Heart
    {569, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Goo
    {571, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Ancient Rune
    {572, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Nevia Flower
    {573, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Small Moon Fragment
    {574, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Merfolk Hair
    {575, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Tarnished Necklace
    {576, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Pure Crystal Ring
    {577, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Enchanted Cloth
    {578, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Diamond Dust
    {580, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Spectral Obsidian
    {590, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Explosive Dust
    {593, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Zephyrite
    {594, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Enduring Garnet
    {595, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Radiant Quartz
    {599, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Essence of Power
    {600, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Essence of Durability
    {601, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Essence of Speed
    {602, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Blue Ticket
    {603, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Blood Amulet
    {604, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Blood Stained Moonstone
    {605, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Blood Tome
    {606, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Crystal Necklace
    {607, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Moonstone Ring
    {608, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Journal
    {609, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Torn Note
    {610, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Crystal Skull
    {611, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Crystal Chalice
    {612, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Bloody Journal
    {613, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Bloody Note
    {614, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Skeleton Key
    {615, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // North Stone
    {616, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // South Stone
    {617, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // East Stone
    {618, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // West Stone
    {619, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Thread
    {620, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Bead
    {621, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Broken Necklace
    {622, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Ruined Book
    {623, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Blood-Stained Cloth
    {624, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Muddy Boot
    {625, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Ornate Stave
    {626, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Moldy Book
    {627, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Logbook
    {628, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Register
    {629, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Shredded Tome
    {630, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Torn Page
    {631, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Glowing Bottle
    {632, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Crystal Dragon Statue
    {633, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Silver Figurine
    {634, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Star Diamond
    {635, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Shadowed Orb
    {636, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Silver Tipped Quill
    {637, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Crystal Goddess Charm
    {638, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Jeweled Hair Pin
    {639, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Mercenary Token
    {640, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Crystal Token
    {641, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Decorative Vase
    {642, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Winning Ticket
    {643, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Betting Slip
    {644, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Leader Pin
    {645, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Old Sword
    {646, kEquipNone, kCategoryWineAndSpirits,           0,   1,  9},  // Red Wine
    {647, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Copper Mug
    {648, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Copper Lantern
    {649, kEquipNone, kCategoryAleAndMead,               0,   1,  9},  // Mirith Pale Ale
    {650, kEquipNone, kCategoryWineAndSpirits,           0,   1,  9},  // Marali Whiskey
    {651, kEquipNone, kCategoryWineAndSpirits,           0,   1,  9},  // Andris Champagne
    {652, kEquipNone, kCategoryBeer,                     0,   1,  9},  // Buckeye Beer
    {653, kEquipNone, kCategoryAleAndMead,               0,   1,  9},  // Lerilin Creme Ale
    {654, kEquipNone, kCategoryWineAndSpirits,           0,   1,  9},  // Red Nate's Rotgut Rum
    {655, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Golden Scale
    {656, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Wooden Trinket
    {657, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Petrified Gaper Eye
    {658, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Silk Pouche
    {659, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Ornate Walking Stick
    {660, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Goddess Charm
    {661, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Crystal Spider Web
    {662, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Wooden Flute
    {663, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Lute
    {664, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Silver Flute
    {665, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Gold Ladle
    {666, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Statue of Charnath
    {667, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Dark Ruby
    {668, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Pestles and Mortar
    {669, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Book of Fairy Tales
    {670, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Jeweled Dagger
    {671, kEquipNone, kCategoryDye,                      0,   1,  0},  // Bottle of Gray Dye
    {672, kEquipNone, kCategoryFood,                     0,   1,  9},  // Garlic Bread
    {673, kEquipNone, kCategoryMilkAndWater,             0,   1,  9},  // Sheep Milk
    {674, kEquipNone, kCategoryCookedFood,               0,   2,  9},  // Steak Flambé
    {675, kEquipNone, kCategoryCookedFood,               0,   1,  9},  // Chirashizushi
    {676, kEquipNone, kCategoryCookedFood,               0,   1,  9},  // Harpie Egg Omelette
    {677, kEquipNone, kCategoryCookedFood,               0,   1,  9},  // Sea Serpent Omelette
    {678, kEquipNone, kCategoryMilkAndWater,             0,   1,  9},  // Jug of Water
    {679, kEquipNone, kCategoryFood,                     0,   3,  9},  // Rum Cake
    {680, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Pipe
    {681, kEquipNone, kCategoryMushroom,                 0,   1,  9},  // Mushroom
    {682, kEquipNone, kCategoryFood,                     0,   1,  9},  // Candied Apple
    {683, kEquipNone, kCategoryFood,                     0,   1,  9},  // Mushroom Flatbread
    {684, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Blue Rose
    {685, kEquipNone, kCategoryAleAndMead,               0,   1,  9},  // Mug of Mead
    {686, kEquipNone, kCategoryWineAndSpirits,           0,   1,  9},  // Blue Moon Gin
    {687, kEquipNone, kCategoryWineAndSpirits,           0,   1,  9},  // Hayate's Sake
    {688, kEquipNone, kCategoryFood,                     0,   1,  9},  // Pumpkin Pie
    {689, kEquipNone, kCategoryWineAndSpirits,           0,   1,  9},  // Port Gast's Moonshine
    {690, kEquipNone, kCategoryWineAndSpirits,           0,   1,  9},  // Foehan Vodka
    {691, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Wizard Token
    {692, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Druid Token
    {693, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Cleric Token
    {694, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Fighter Token
    {695, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Ranger Token
    {696, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Rogue Token
    {698, kEquipNone, kCategoryMaterial,                 0,  10,  9},  // Black Ferrite
    {699, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Black Ingot
    {708, kEquipNone, kCategoryCookedFood,               0,   1,  9},  // Zombie Brain Stew
    {709, kEquipNone, kCategoryFood,                     0,   1,  9},  // Mandrake Cookie
    {710, kEquipNone, kCategoryEtherite,                 0,   1,  9},  // Extract Etherite (Black Ferrite)
    {711, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Jinker Doll
    {712, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Voodoo Doll
    {713, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Privateer Head
    {714, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Tuna
    {715, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Sea Bass
    {716, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Copper Spoon
    {717, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Silver Button
    {718, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Tin Plate
    {719, kEquipNone, kCategoryFood,                     0,   1,  9},  // Sake Sea Bass
    {720, kEquipNone, kCategoryWineAndSpirits,           0,   1,  9},  // White Wine
    {721, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Crystal Brooch
    {722, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Torn Cloth
    {723, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Books of Blood
    {724, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Rusty Sextant
    {725, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Amulet of Stars
    {726, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Amulet of Sky
    {727, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Amulet of the Moon
    {728, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Cerulean Diamond
    {729, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Jeweled Ring
    {730, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Broken Ring
    {731, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Drift Wood Figurine
    {732, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Silver Sea Shell
    {733, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Tiny Sea Shell
    {734, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Reed
    {735, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Kelp
    {736, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Charm of the Sea
    {737, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Ornate Shell Horn
    {738, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Braided Kelp Charm
    {739, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Book of Sky
    {741, kEquipNone, kCategoryCookedFood,               0,   1,  9},  // Stuffed Giant Heart
    {742, kEquipNone, kCategoryMilkAndWater,             0,   1,  9},  // Egg Nog
    {743, kEquipNone, kCategoryCookedFood,               0,   1,  9},  // Andris Banana Cake
    {744, kEquipNone, kCategoryFood,                     0,   1,  9},  // Morgans' Gingerbread
    {745, kEquipNone, kCategoryPotion,                   0,   1,  9},  // Book of The Wizard
    {746, kEquipNone, kCategoryPotion,                   0,   1,  9},  // Book of The Cleric
    {747, kEquipNone, kCategoryPotion,                   0,   1,  9},  // Book of The Druid
    {748, kEquipNone, kCategoryPotion,                   0,   1,  9},  // Book of The Fighter
    {749, kEquipNone, kCategoryPotion,                   0,   1,  9},  // Book of The Ranger
    {750, kEquipNone, kCategoryPotion,                   0,   1,  9},  // Book of The Rogue
    {751, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Pixie Dust
    {752, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Copper Coin
    {753, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // King Figurine
    {754, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Queen Figurine
    {755, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Bishop Figurine
    {756, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Knight Figurine
    {757, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Rook Figurine
    {758, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Pawn Figurine
    {759, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Silver Coin
    {760, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Red Token
    {761, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Black Token
    {762, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Silver Token
    {763, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Grain of Red Sand
    {764, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Candle
    {765, kEquipNone, kCategoryFood,                     0,   1,  9},  // Birthday Cake
    {766, kEquipNone, kCategoryFood,                     0,   1,  9},  // Black Egg
    {767, kEquipNone, kCategoryFood,                     0,   1,  9},  // Gohoran Chocolate
    {768, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Spider Egg Sac
    {769, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Bear Skin
    {770, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Shark Fin
    {771, kEquipNone, kCategoryCookedFood,               0,   1,  9},  // Shark Fin Soup
    {772, kEquipNone, kCategoryCookedFood,               0,   1,  9},  // Troll House Cookie
    {776, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Needle
    {777, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Silver Leaf Token
    {779, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Jade Pin
    {780, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Jade Statue
    {781, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Jade Box
    {783, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Iridescent Token
    {784, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Brigand Insignia
    {785, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Blue Metal
    {787, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Portrait of a Lady
    {788, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Portrait of Tirana
    {789, kEquipNone, kCategoryElixirOfLove,             0,   1,  9},  // Elixir of Love
    {790, kEquipNone, kCategoryElixirOfForgetfulness,    0,   1,  9},  // Elixir of Forgetfulness
    {791, kEquipNone, kCategoryElixirOfZimm,             0,   1,  9},  // Elixir of Zimm
    {792, kEquipNone, kCategoryElixirOfSpirit,           0,   1,  9},  // Elixir of Spirit
    {793, kEquipNone, kCategoryElixir,                   0,   1,  9},  // Elixir
    {795, kEquipNone, kCategoryDye,                      0,   1, 10},  // Bottle of Orange Dye
    {796, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Purple Rose
    {797, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Tome of the Lost
    {799, kEquipNone, kCategoryMaterial,                 0,   2,  9},  // Jade Dust
    {802, kEquipNone, kCategoryMaterial,                 0,   2,  9},  // Jade Dust Pin
    {803, kEquipNone, kCategoryMaterial,                 0,   2,  9},  // Jade Dust Box
    {804, kEquipNone, kCategoryMaterial,                 0,   2,  9},  // Jade Dust Statue
    {805, kEquipNone, kCategoryMaterial,                 0,   2,  9},  // Jade Dust Necklace
    {806, kEquipNone, kCategoryPotion,                   0,   2,  9},  // Greater Mana Potion
    {808, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Wooden Bead
    {809, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Glass Bead
    {810, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Stone Bead
    {876, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Leather Ball
    {877, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Seashell Horn
    {878, kEquipNone, kCategoryFood,                     0,   1,  9},  // Indigo Egg
    {879, kEquipNone, kCategoryReagent,                  0,   1,  9},  // Amber Fossil
    {880, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Sylph Dust
    {881, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Lion Tooth
    {882, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Lion Balm
    {883, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Swivel Knife
    {884, kEquipNone, kCategoryPotion,                   0,   2,  9},  // Light Skintone Potion
    {885, kEquipNone, kCategoryPotion,                   0,   2,  9},  // Medium Skintone Potion
    {886, kEquipNone, kCategoryPotion,                   0,   2,  9},  // Dark Skintone Potion
    {887, kEquipNone, kCategoryPotion,                   0,   2,  9},  // Mharan Skintone Potion
    {888, kEquipNone, kCategoryPotion,                   0,   2,  9},  // Undead Skintone Potion
    {889, kEquipNone, kCategoryRawFood,               1000,   3,  9},  // Red Moon Sturgeon
    {890, kEquipNone, kCategoryMaterial,              1000,   1,  9},  // Red Moon Ribbon
    {891, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Jacinth
    {892, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Opal
    {893, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Emerald
    {894, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Sapphire
    {895, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Topaz
    {896, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Aquamarine
    {897, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Pearl
    {898, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Amethyst
    {899, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Ivory Drinking Horn
    {900, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Jade Game Board
    {901, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Bone Dice
    {902, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Gold Chalice
    {903, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Copper Chalice
    {904, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Obsidian Statuette
    {905, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Silver Brooch
    {906, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Gold Brooch
    {907, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Gold Locket
    {908, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Gold Comb
    {909, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Tapestry
    {910, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Masterpiece Painting
    {911, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Bronze Crown
    {912, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Silver Crown
    {913, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Ivory Statuette
    {914, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Bone Statuette
    {915, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Silk Handkerchief
    {916, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Gold Bracelet
    {917, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Silver Bell
    {918, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Harp
    {919, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Mandolin
    {920, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Lyre
    {921, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Cittern
    {922, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Quill
    {923, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Basket
    {924, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Oil
    {925, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Rope
    {926, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Soap
    {927, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Fiber
    {928, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Green Tea Leaf
    {929, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Chamomile
    {930, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Jasmine
    {931, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Mint Leaf
    {932, kEquipNone, kCategoryTea,                      0,   1,  9},  // Andrisian Chamomile Tea
    {933, kEquipNone, kCategoryTea,                      0,   1,  9},  // Brigobaen Black Tea
    {934, kEquipNone, kCategoryTea,                      0,   1,  9},  // Gohoran Green Tea
    {935, kEquipNone, kCategoryTea,                      0,   1,  9},  // Jasmine Dragon Tea
    {936, kEquipNone, kCategoryTea,                      0,   1,  9},  // Lerilin Ginseng Tea
    {937, kEquipNone, kCategoryTea,                      0,   1,  9},  // Lord Grey Tea
    {938, kEquipNone, kCategoryTea,                      0,   1,  9},  // Marali Mint Tea
    {939, kEquipNone, kCategoryTea,                      0,   1,  9},  // Pinewood Black Tea
    {940, kEquipNone, kCategoryTea,                      0,   1,  9},  // Winterspice Tea
    {941, kEquipNone, kCategoryTea,                      0,   1,  9},  // Hibiscus Tea
    {942, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Black Tea Leaf
    {943, kEquipNone, kCategoryFood,                     0,   1,  9},  // Lemon
    {944, kEquipNone, kCategoryFood,                     0,   1,  9},  // Orange
    {945, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Hibiscus
    {978, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Bronze Ring
    {979, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Ruby Ring
    {980, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Diamond Ring
    {981, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Azurite
    {982, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Bloodstone
    {983, kEquipNone, kCategoryMaterial,                 0,   1,  9},  // Star Ruby
    {988, kEquipNone, kCategoryMaterial,              1000,   1,  9},  // Loaded Dice
    {989, kEquipNone, kCategoryMaterial,              1000,   1,  9},  // Hunter's Badge
};
static_assert(IdsBelow(kGoodsRows, kHighestDefinedItemId + 1));

// The potions whose names carry the player's strain of their kind.
constexpr PotionStrainRow kPotionStrainRows[] = {
    {282, kHealStrain},      // Lesser Heal Potion
    {361, kHealStrain},      // Greater Heal Potion
    {362, kHealStrain},      // Full Heal Potion
    {283, kManaStrain},      // Lesser Mana Potion
    {806, kManaStrain},      // Greater Mana Potion
    {342, kDetoxifyStrain},  // Lesser Detoxify Potion
    {363, kDetoxifyStrain},  // Greater Detoxify Potion
    {364, kDetoxifyStrain},  // Full Detoxify Potion
};

}  // namespace

std::span<const ItemTypeRow> GoodsTypes() { return kGoodsRows; }
std::span<const PotionStrainRow> PotionStrains() { return kPotionStrainRows; }
