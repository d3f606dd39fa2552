/*
 * Resolves the two halves of a key binding, the key name and the action command, by searching two
 * constant tables from the top. Both lookups expect text that is already in lower case and return
 * a pointer into static storage, or null when nothing matches. They share no changing state, so
 * they can be called in either order.
 */
#include "data/hotkey_tables.h"

#include <array>

namespace {
// The array size follows from the rows, so a key can be added without changing a count.
constexpr auto kKeyNames = std::to_array<HotkeyKeyName>({
    {"f1", 85, "F1"},   {"f2", 86, "F2"},   {"f3", 87, "F3"},   {"f4", 88, "F4"},   {"f5", 89, "F5"},
    {"f6", 90, "F6"},   {"f7", 91, "F7"},   {"f8", 92, "F8"},   {"f9", 93, "F9"},   {"f10", 94, "F10"},
    {"f11", 95, "F11"}, {"f12", 96, "F12"}, {"f13", 97, "F13"}, {"f14", 98, "F14"}, {"f15", 99, "F15"},
});

// Several commands may lead to one item id: both spellings of Ranger's Swiftness give 2101, and
// each potion has two rows. Going from an id back to a command is therefore ambiguous. The special
// attack ids are those of the attack table in fighting_move_table.cpp, while 2300 has no row
// there, so FindSpecialAttack returns null for it.
constexpr auto kActions = std::to_array<HotkeyAction>({
    // Spells.
    {"/lesser heal", 312}, {"/lesser detoxify", 313}, {"/elevate mind", 323}, {"/strength", 325},
    {"/greater heal", 328}, {"/greater detoxify", 329}, {"/agility", 322}, {"/reflective armor", 332},
    {"/magic reflection", 333}, {"/remove curse", 435}, {"/full detoxify", 367}, {"/turn undead", 370},
    {"/full heal", 368}, {"/resurrect", 369}, {"/mass heal", 1006}, {"/smite", 1027}, {"/holy arrow", 1028},
    {"/radiance", 1029}, {"/purifying flames", 1030}, {"/reveal", 316}, {"/heal pet", 315},
    {"/night vision", 318}, {"/invisibility", 327}, {"/create food", 317}, {"/calm", 375},
    {"/summon pet", 326}, {"/lesser shapeshift", 1019}, {"/teleport", 336}, {"/summon creature", 340},
    {"/provocation", 374}, {"/shapeshift", 1020}, {"/evasion", 1008}, {"/greater summon creature", 740},
    {"/greater shapeshift", 1021}, {"/shapeshift dragon", 1023}, {"/shapeshift all", 1022}, {"/pacify", 1026},
    {"/simple mind", 320}, {"/magic arrow", 1001}, {"/clumsy", 319}, {"/weaken", 321}, {"/poison", 330},
    {"/magic trap", 324}, {"/magic disarm", 314}, {"/explosion", 339}, {"/paralyze", 338},
    {"/lightning bolt", 331}, {"/fire field", 335}, {"/drain mana", 334}, {"/disorient", 337},
    {"/paralyze field", 277}, {"/poison field", 276}, {"/fireball", 1000}, {"/disorient field", 1007},
    // Special attacks.
    {"/challenging strike", 2200}, {"/double strike", 2201}, {"/battle ready", 2202},
    {"/lesser defensive stance", 2203}, {"/knockback", 2204}, {"/rage", 2205}, {"/booming blow", 2206},
    {"/greater defensive stance", 2207}, {"/double shot", 2100}, {"/ranger's swiftness", 2101},
    {"/rangers swiftness", 2101}, {"/escape move", 2102}, {"/aimed shot", 2103},
    {"/discombobulating blow", 2105}, {"/grappling shot", 2104}, {"/instant strike", 2000}, {"/sting", 2003},
    {"/explosive dust", 2002}, {"/backstab", 2001}, {"/decimate", 2004},
    // Potions, each also with a final "s".
    {"/lesser heal potion", 282}, {"/lesser heal potions", 282},
    {"/greater heal potion", 361}, {"/greater heal potions", 361},
    {"/full heal potion", 362}, {"/full heal potions", 362},
    {"/lesser mana potion", 283}, {"/lesser mana potions", 283},
    {"/greater mana potion", 806}, {"/greater mana potions", 806},
    {"/lesser detoxify potion", 342}, {"/lesser detoxify potions", 342},
    {"/greater detoxify potion", 363}, {"/greater detoxify potions", 363},
    {"/full detoxify potion", 364}, {"/full detoxify potions", 364},
    {"/strength potion", 343}, {"/strength potions", 343},
    {"/agility potion", 344}, {"/agility potions", 344},
    {"/elevate mind potion", 345}, {"/elevate mind potions", 345},
    {"/night vision potion", 346}, {"/night vision potions", 346},
    {"/invisibility potion", 365}, {"/invisibility potions", 365},
    {"/nourish potion", 366}, {"/nourish potions", 366},
    {"/evasion potion", 524}, {"/evasion potions", 524},
    {"/swift strides", 2300},
});
}  // namespace

// The span refers to the static table itself, so it stays valid and its length follows the rows.
std::span<const HotkeyAction> HotkeyActionTable() { return kActions; }

const HotkeyKeyName* FindHotkeyKeyName(std::string_view lowered) {
    for (const HotkeyKeyName& row : kKeyNames) {
        // The whole name has to match, so "f1" does not stop at "f10", and "F1" finds nothing.
        if (lowered == row.name) return &row;
    }
    return nullptr;
}

// A command must be passed with its slash and without further text. "/lesser heal" gives the spell
// 312 and "/lesser heal potion" the potion 282; neither is taken for the other, since prefixes do
// not count as matches.
const HotkeyAction* FindHotkeyAction(std::string_view lowered) {
    for (const HotkeyAction& row : kActions) {
        if (lowered == row.command) return &row;
    }
    return nullptr;
}
