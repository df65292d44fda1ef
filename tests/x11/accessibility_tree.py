"""Reads the running window through AT-SPI as a screen reader does and checks
what a user of one needs: the window is a frame with its caption buttons, a
combo box tells its choice and its open list shows its items, a progress bar
reads its value and cannot be set, the maker's link can be pressed, the job list's rows can be
selected."""
import sys
import time

import pyatspi

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def eventually(find, seconds=10.0):
    end = time.time() + seconds
    while time.time() < end:
        found = find()
        if found:
            return found
        time.sleep(0.2)
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "Quillon":
            return app
    return None


def walk(acc, depth=0):
    if acc is None or depth > 14:
        return
    yield acc
    for i in range(acc.childCount):
        yield from walk(acc.getChildAtIndex(i), depth + 1)


def find(root, role, name=None):
    for acc in walk(root):
        try:
            if acc.getRoleName() == role and (name is None or acc.name == name):
                return acc
        except Exception:
            pass
    return None


def actions(acc):
    try:
        action = acc.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def text(acc):
    t = acc.queryText()
    return t.getText(0, -1)


# A loaded machine (ctest runs two at once) takes its time to start the
# program and register it on the bus.
app = eventually(application, 40.0)
if app is None:
    desktop = pyatspi.Registry.getDesktop(0)
    seen = [desktop.getChildAtIndex(i).name for i in range(desktop.childCount) if desktop.getChildAtIndex(i)]
    print("FAILED: the program is not on the accessibility bus (it holds %s)" % seen)
    sys.exit(1)
frame = eventually(lambda: find(app, "frame"))
check(frame is not None and frame.name.startswith("Quillon"), "the main window is a frame named by its title")
if frame is not None:
    buttons = {frame.getChildAtIndex(i).name: frame.getChildAtIndex(i) for i in range(frame.childCount)
               if frame.getChildAtIndex(i).getRoleName() == "push button"}
    for name in ("Close", "Minimize", "Maximize", "System menu"):
        check(name in buttons and "Press" in actions(buttons[name]), "the caption's %s button can be pressed" % name)

combo = find(app, "combo box", "Audio file format(kHz)")
check(combo is not None and text(combo) == "MP3", "the format box reads its choice")
progress = find(app, "progress bar")
check(progress is not None and text(progress) == "0%", "the progress bar reads its percentage")
# Its value as a number, which cannot be set (the toolkit's bridge lists an
# increase and a decrease for every value; they change nothing).
if progress is not None:
    value = progress.queryValue()
    check(value.currentValue == 0 and value.maximumValue == 100, "the progress bar reads its value")
    value.currentValue = 50
    check(value.currentValue == 0, "the progress bar's value cannot be set")
    check(set(actions(progress)) <= {"Increase", "Decrease", "increase", "decrease"},
          "the progress bar offers nothing to press: " + str(actions(progress)))
link = find(app, "link", "Orvella Software")
check(link is not None and "Press" in actions(link), "the maker's link can be pressed")

table = find(app, "tree", "Video File List")
check(table is not None, "the job list is in the tree")
if table is not None:
    rows = table.queryTable()
    check(rows.nRows == 1, "the job list has its row")
    if rows.nRows == 1:
        rows.addRowSelection(0)
        check(eventually(lambda: rows.isRowSelected(0), 3), "a row can be selected")

# The format box's list, open.
if combo is not None:
    combo.queryAction().doAction(0)
    items = eventually(lambda: [acc for acc in walk(app) if acc.getRoleName() == "list item"], 5) or []
    names = [item.name for item in items]
    check("MP3" in names and "WAV" in names, "the open list shows its items (%s)" % names[:9])
    selected = [item.name for item in items if item.getState().contains(pyatspi.STATE_SELECTED)]
    check(selected == ["MP3"], "the open list's chosen item is MP3 (%s)" % selected)

for failure in failures:
    print("FAILED:", failure)
print("PASSED" if not failures else "%d failed" % len(failures))
sys.exit(1 if failures else 0)
