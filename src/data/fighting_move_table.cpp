#include "data/fighting_move_table.h"

namespace {
constexpr uint8_t kFighter = 3;
constexpr uint8_t kRanger = 4;
constexpr uint8_t kRogue = 5;
using R = SpecialRequirement;

constexpr SpecialAttackRow kAttacks[] = {
    {2000, kRogue, {R::kTarget, R::kDagger}},         // Instant Strike
    {2001, kRogue, {R::kDagger, R::kNone}},           // Backstab
    {2002, kRogue, {R::kExplosiveDust, R::kTarget}},  // Explosive Dust
    {2003, kRogue, {R::kDagger, R::kNone}},           // Sting
    {2004, kRogue, {R::kDagger, R::kNone}},           // Decimate
    {2100, kRanger, {R::kTarget, R::kBow}},           // Double Shot
    {2101, kRanger, {R::kBowOrPole, R::kNone}},       // Ranger's Swiftness
    {2102, kRanger, {R::kTarget, R::kNone}},          // Escape Move
    {2103, kRanger, {R::kTarget, R::kBow}},           // Aimed Shot
    {2104, kRanger, {R::kTarget, R::kBow}},           // Grappling Shot
    {2105, kRanger, {R::kPole, R::kNone}},            // Discombobulating Blow
    {2200, kFighter, {R::kMelee, R::kNone}},          // Challenging Strike
    {2201, kFighter, {R::kMelee, R::kNone}},          // Double Strike
    {2202, kFighter, {R::kWeaponHand, R::kNone}},     // Battle Ready
    {2203, kFighter, {R::kShield, R::kNone}},         // Lesser Defensive Stance
    {2204, kFighter, {R::kMelee, R::kNone}},          // Knockback
    {2205, kFighter, {R::kMelee, R::kNone}},          // Rage
    {2206, kFighter, {R::kMelee, R::kNone}},          // Booming Blow
    {2207, kFighter, {R::kShield, R::kNone}},         // Greater Defensive Stance
};
}  // namespace

std::span<const SpecialAttackRow> SpecialAttackTable() { return kAttacks; }

const SpecialAttackRow* FindSpecialAttack(int32_t attackId) {
    for (const SpecialAttackRow& row : kAttacks)
        if (row.attackId == attackId) return &row;
    return nullptr;
}
