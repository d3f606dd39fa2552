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
FramedWindow& FramedWindowRecord<kTextLogWindow>();
inline constexpr auto& LayoutTextLogWindow = FramedLayout<kTextLogWindow>;
inline constexpr auto& DrawTextLogWindow = FramedDraw<kTextLogWindow>;
inline constexpr auto& IsTextLogWindowOpen = FramedIsOpen<kTextLogWindow>;
inline constexpr auto& SetTextLogWindowOpen = FramedSetOpen<kTextLogWindow>;
inline constexpr auto& SetTextLogWindowPosition = FramedSetPosition<kTextLogWindow>;
inline constexpr auto& GetTextLogWindowRect = FramedGetRect<kTextLogWindow>;
