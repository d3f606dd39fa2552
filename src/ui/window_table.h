#pragma once
// The state of every window, reached by WindowId. The named members of each
// window's family forward here.
#include "ui/window_id.h"

void SetWindowOpen(int id, bool open);
bool IsWindowOpen(int id);
void SetWindowPosition(int id, float x, float y);
WindowRect GetWindowRect(int id);
void ResetWindow(int id);
// Ids in stacking order, bottom first.
const int* GetStackingOrder();
void RaiseWindow(int id);
