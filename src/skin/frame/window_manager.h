#pragma once
// Whether a window manager runs on the display: it decorates, moves,
// minimizes and stacks windows. On X11 one announces itself with
// _NET_SUPPORTING_WM_CHECK on the root window; without one, a window must
// do all of that itself (a bare X server).

class QWidget;

namespace quillon {

bool WindowManagerPresent();

// Makes the window's next map a normal one. The toolkit writes "start
// iconic" into the window's WM_HINTS when it minimizes a window and clears it
// only through its own restore; a window the window manager brought back
// keeps the mark, and when hidden and shown again it is mapped iconic, out of
// reach.
void ClearIconicStart(QWidget &window);

} // namespace quillon
