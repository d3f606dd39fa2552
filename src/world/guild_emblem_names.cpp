// The guilds of the player community that have an emblem; the name at
// position k has emblem k. All lower case.
#include "world/guild_emblems.h"

namespace {

constexpr const char* kGuildEmblemNames[kGuildEmblemCount] = {
    "serpent's pledge", "mirith vanguard", "drevin vanguard", "lerilin vanguard",
    "andris vanguard", "gypsy", "three paths", "sect of the crystal", "rhovanion rebels",
    "the looting jesters", "whe-t'ang", "dragon riders", "samourai freiheit", "the gestalts",
    "children of the sun", "ordo illuminatis", "black roses", "diluculo guardians", "abashiri",
    "circle of friends", "s.r.c.n.", "red battalion", "equitas concilium", "tipsy socialists",
    "guardians", "shadow clan", "cavalier knights", "marali vanguard", "wardens of faith",
    "the peace givers", "phoenix dawn", "suzugane", "crystal raiders", "citrinitas aegis",
    "the pillars", "the lost souls", "gold of the gods", "the black hand", "black hand", "usc",
    "buckeye", "dragon's gate", "raven shield", "the arctic legion", "ebony empire", "scamp",
    "ordo chao", "the hidden vale", "f.i.v.e.",
};

}  // namespace

const char* GuildEmblemName(int k) {
    return k >= 0 && k < kGuildEmblemCount ? kGuildEmblemNames[k] : "";
}
