#pragma once
// The live UI scale, always within 0.5 to 2.0; 1.0 at start. Setting it
// neither marks the settings changed nor rescales the windows: callers do both.
void SetUiScale(float scale);
float GetUiScale();
