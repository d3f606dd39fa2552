/*
 * Answers every tile lookup with one shared default record.
 */
#include "data/least_tables.h"

const TileDef& GetTileDef(int32_t) {
    static const TileDef kEmpty{};
    return kEmpty;
}
