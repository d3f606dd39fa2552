#pragma once
// The text log window (window 16, title "Log"): the text log's rows
// (ui/text_log.h), 40 at a time, in a colour per kind, with a scroll bar of
// two arrow buttons and a thumb, and wheel scrolling. It has no reset of its
// own: the session reset leaves the log and the window alone.
#include "platform/view_mapping.h"
#include "state/window_id.h"
#include "ui/framed_window_family.h"
#include "ui/text_log.h"

// The family from the window's frame (ui/framed_window_family.h), by the
// names other modules call.
template <>
FramedWindow& FramedWindowFamily<kTextLogWindow>::Record();
inline constexpr auto& DrawTextLogWindow = FramedWindowFamily<kTextLogWindow>::Draw;
inline constexpr auto& IsTextLogWindowOpen = FramedWindowFamily<kTextLogWindow>::IsOpen;
inline constexpr auto& SetTextLogWindowOpen = FramedWindowFamily<kTextLogWindow>::SetOpen;
inline constexpr auto& SetTextLogWindowPosition = FramedWindowFamily<kTextLogWindow>::SetPosition;
inline constexpr auto& GetTextLogWindowRect = FramedWindowFamily<kTextLogWindow>::GetRect;
