/*
 * Keeps the single identification result, edited through the returned reference and cleared by
 * assigning a default-built one.
 */
#include "state/identification_result.h"

namespace {
IdentificationResult g_result;
}

IdentificationResult& GetIdentificationResult() { return g_result; }
void ClearIdentificationRecord() { g_result = IdentificationResult{}; }
