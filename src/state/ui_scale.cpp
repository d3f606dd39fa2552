/*
 * Holds the live scale. Setting clamps it, so 3.0 is stored as 2.0; NaN is turned away first
 * because it would pass through the clamp.
 */
#include "state/ui_scale.h"

#include <algorithm>
#include <cmath>

#include "state/settings_keys.h"

namespace {
float g_uiScale = kDefaultUiScale;
}

void SetUiScale(float scale) {
    if (std::isnan(scale)) return;  // keeps the scale within its range
    g_uiScale = std::clamp(scale, kMinUiScale, kMaxUiScale);
}

float GetUiScale() { return g_uiScale; }
