#pragma once
// What the character creation screen shows, compared from frame to frame,
// so that the frame loop draws the screen again only when its picture has
// changed. Main thread only.

// True when the form as drawn (fields, carets, focus, choices, skill levels,
// the terms box, the Create button's state, the result box) differs from
// the last call's.
bool CreationPictureChanged();
