"""The running call viewer read over AT-SPI, as a screen reader reads it.

Started by atspi_sicht.sh on an accessibility bus, with the viewer's path:
it starts the viewer once it listens.
Through one Fib(5) and a never-ending ggT(2, -4), every text that changes
must be readable after it changed (a name, a text, a state, with its event,
as a screen reader hears it), every action must have a key of its own and a
named Tab stop, and the call tree must show its focus. Keys go in through
xdotool.
Exit 0: all read; 1: a failure, said on stderr; 77: no bus to read.
"""

import atexit
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

WAIT = 10  # seconds for anything to show; a loaded machine is slow
program = sys.argv[1]


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


# What the program announced: (event type, source, value).
heard = []


def on_event(event):
    # A new name as the listener's cache holds it once the event came.
    value = event.source.get_name() if event.type.endswith("accessible-name") else event.any_data
    heard.append((event.type, event.source, value))


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait(what, probe, timeout=WAIT):
    """probe's first true answer, the bus's events taken in between."""
    end = time.monotonic() + timeout
    last = None
    while True:
        pump()
        try:
            last = probe()
        except GLib.Error as error:
            last = error
        if last and not isinstance(last, GLib.Error):
            return last
        if time.monotonic() > end:
            fail("no %s within %d s (last seen: %r)" % (what() if callable(what) else what, timeout, last))
        time.sleep(0.05)


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", "30", "--", text], check=True)


def has(obj, state):
    return obj.get_state_set().contains(state)


def every(root, depth=0):
    """root and all below it, with their depth."""
    yield root, depth
    for k in range(root.get_child_count()):
        child = root.get_child_at_index(k)
        if child is not None:
            yield from every(child, depth + 1)


def find(root, role, name=None, prefix=None, showing=None):
    """The first object of a role whose name is name or starts with prefix."""
    for obj, _ in every(root):
        if obj.get_role() != role:
            continue
        n = obj.get_name()
        if name is not None and n != name:
            continue
        if prefix is not None and not n.startswith(prefix):
            continue
        if showing is not None and has(obj, Atspi.StateType.SHOWING) != showing:
            continue
        return obj
    return None


def named(obj, name):
    """Waits until obj is called name, as the last name-change event said."""
    wait("name %r (is %r)" % (name, obj.get_name()), lambda: obj.get_name() == name)


def name_heard(obj, name):
    """The name change was announced, not just made."""
    wait(
        "announcement of %r" % name,
        lambda: any(t.startswith("object:property-change:accessible-name") and s == obj and v == name
                    for t, s, v in heard),
    )


def text_is(obj, text):
    wait("text %r in %r (is %r)" % (text, obj.get_name(), Atspi.Text.get_text(obj, 0, -1)),
         lambda: Atspi.Text.get_text(obj, 0, -1) == text)


def focused(since=0):
    """The object the last focus event named. Qt marks the outline's current
    row focused while the keys are elsewhere: a row counts only while its
    view has the focus."""
    for t, source, value in reversed(heard[since:]):
        if not t.startswith("object:state-changed:focused") or not value:
            continue
        if source.get_role() == Atspi.Role.TABLE_CELL and not has(source.get_parent(), Atspi.StateType.FOCUSED):
            continue
        return source
    return None


def wait_focus(what, test):
    wait("focus on " + what, lambda: (lambda f: f is not None and test(f))(focused()))


def tab(back=False):
    """Tab or Shift+Tab, and where the focus went."""
    was, before = focused(), len(heard)
    key("shift+Tab" if back else "Tab")
    return wait("focus moved by " + ("Shift+Tab" if back else "Tab"),
                lambda: (lambda f: f if f is not None and f != was else None)(focused(before)))


def spoken_row(cell):
    """An outline row as a screen reader speaks it: its name, then its
    folding from the cell's states."""
    text = cell.get_name()
    if has(cell, Atspi.StateType.EXPANDABLE):
        text += ", ausgeklappt" if has(cell, Atspi.StateType.EXPANDED) else ", eingeklappt"
    return text


def rows(tree):
    return [spoken_row(c) for c, _ in every(tree) if c.get_role() == Atspi.Role.TABLE_CELL]


def pixel(x, y):
    """The screen's colour at x, y as #rrggbb."""
    out = subprocess.run(["import", "-window", "root", "-crop", "1x1+%d+%d" % (x, y), "-depth", "8", "txt:-"],
                         check=True, capture_output=True, text=True).stdout
    return out.split()[-2] if "#" in out else out


def frame_pixels(obj):
    """Pixels on the inner edge of obj: left, top, right, bottom."""
    box = obj.get_extents(Atspi.CoordType.SCREEN)
    mx, my = box.x + box.width // 2, box.y + box.height // 2
    return [pixel(box.x + 1, my), pixel(mx, box.y + 1), pixel(box.x + box.width - 2, my),
            pixel(mx, box.y + box.height - 2)]


# --- The bus and the program on it -------------------------------------------

# The bus launched beside, its registry answering.
desktop = None
end = time.monotonic() + WAIT
while desktop is None:
    try:
        Atspi.init()
        desktop = Atspi.get_desktop(0)
        desktop.get_child_count()
    except GLib.Error as error:
        desktop = None
        if time.monotonic() > end:
            print("no accessibility bus: %s" % error, file=sys.stderr)
            sys.exit(77)
        time.sleep(0.2)

listener = Atspi.EventListener.new(on_event)
for kind in ("object:property-change:accessible-name", "object:state-changed:focused",
             "object:state-changed:showing", "object:state-changed:expanded", "object:text-changed:insert",
             "object:children-changed", "window:activate"):
    listener.register(kind)


viewer = subprocess.Popen([program])


@atexit.register
def end_viewer():
    viewer.terminate()
    try:
        viewer.wait(5)
    except subprocess.TimeoutExpired:
        viewer.kill()


def the_app():
    for k in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(k)
        if app is not None and app.get_name() == "torvex-sicht":
            return app
    return None


app = wait("torvex-sicht on the accessibility bus", the_app, timeout=30)
window = wait("its window", lambda: app.get_child_count() > 0
              and app.get_child_at_index(0).get_name() == "Torvex – Rekursion sichtbar"
              and app.get_child_at_index(0))
# The keys go to the window once it is active and a control has the focus.
subprocess.run("xdotool search --sync --onlyvisible --name '^Torvex – Rekursion sichtbar$' | head -n1"
               " | xargs -r xdotool windowactivate --sync", shell=True, timeout=WAIT)
wait("a control with the focus", lambda: focused() or any(
    has(obj, Atspi.StateType.FOCUSED) for obj, _ in every(window)))

R = Atspi.Role
combo = find(window, R.COMBO_BOX, name="Fibonacci-Zahlen: Fib(n)")
first = find(window, R.TEXT, showing=True)
banner = find(window, R.LABEL, prefix="Hinweis")
step = find(window, R.LABEL, prefix="Schritt")
depth = find(window, R.LABEL, prefix="Tiefe: ")
now = find(window, R.LABEL, prefix="Aktueller Schritt")
verdict = find(window, R.LABEL, prefix="Urteil")
memo = find(window, R.LABEL, prefix="Mit Gedächtnis")
so_far = find(window, R.TEXT, name="Aufrufe bisher")
total = find(window, R.TEXT, name="Aufrufe insgesamt")
result = find(window, R.TEXT, name="Ergebnis")
guess = find(window, R.TEXT, name="Vorhersage")
outline = find(window, R.TREE_TABLE) or find(window, R.TREE)
tree = find(window, R.FILLER, name="Aufrufbaum")
for what, obj in (("example list", combo), ("first number", first), ("banner", banner), ("step line", step),
                  ("depth", depth), ("current step", now), ("verdict", verdict), ("memo comparison", memo),
                  ("calls so far", so_far), ("calls in all", total), ("result", result), ("guess field", guess),
                  ("outline", outline), ("call tree", tree)):
    if obj is None:
        fail("no %s in the accessibility tree" % what)

# --- Fib(5): chosen and typed by keyboard ------------------------------------

# The list may have had the focus from the start: then no event comes. A
# window manager may still be giving the window the keys: once more then.
def on_list():
    return has(combo, Atspi.StateType.FOCUSED) or (
        lambda f: f is not None and (f == combo or f.get_parent() is not None and f.get_role() == R.LIST_ITEM))(
        focused())


for attempt in range(3):
    key("alt+b")
    end = time.monotonic() + 3
    while time.monotonic() < end and not on_list():
        pump()
        time.sleep(0.05)
    if on_list():
        break
wait("focus on the example list", on_list)
key("Home", "Down", "Down", "Down")
named(combo, "Fibonacci-Zahlen: Fib(n)")
key("alt+n")
wait_focus("the field n", lambda f: f == first)
key("ctrl+a")
typed("5")
key("Return")
named(step, "Schritt 0 von 18")
text_is(total, "9 = 2·F(5) − 1")
text_is(so_far, "0")
# Fib(5) has nothing to warn of: no banner to hear.
wait("the banner hidden", lambda: not has(banner, Atspi.StateType.SHOWING))
print("Fib(5) shown: step line, counters")

# --- Stepping: every changing text heard -------------------------------------

key("ctrl+Right")
named(step, "Schritt 1 von 18")
name_heard(step, "Schritt 1 von 18")
named(now, "Aktueller Schritt: Aufruf Fib(5) beginnt, Tiefe 1.")
named(depth, "Tiefe: jetzt 1, am tiefsten bisher 1")
text_is(so_far, "1")
wait("the first outline row", lambda: rows(outline) == [
    "Aufruf Fib(5), Tiefe 1, 9 Aufrufe, läuft noch, aktueller Aufruf"])

# --- Every action by keyboard, one step in so that every key is enabled -------


def keys_said(when):
    """Every push button, box, field and slider in sight and enabled has an
    access key or shortcut a screen reader can say, none the same as
    another's."""
    actions = {R.PUSH_BUTTON, R.TOGGLE_BUTTON, R.CHECK_BOX, R.TEXT, R.SLIDER, R.COMBO_BOX}
    unkeyed, owners = [], {}
    for obj, _ in every(window):
        if obj.get_role() not in actions or not has(obj, Atspi.StateType.SHOWING):
            continue
        what = "%s %r" % (obj.get_role_name(), obj.get_name())
        if not has(obj, Atspi.StateType.ENABLED):
            continue  # nothing to do there now, as "Ende" in a run without end
        if not has(obj, Atspi.StateType.FOCUSABLE):
            unkeyed.append(what + " (not focusable)")
            continue
        bindings = set()
        if "Action" in obj.get_interfaces():
            for k in range(Atspi.Action.get_n_actions(obj)):
                bindings |= {b.lower() for b in Atspi.Action.get_key_binding(obj, k).split(";")
                             if b.startswith(("Alt+", "Strg+", "Ctrl+", "F"))}
        for b in bindings:
            owners.setdefault(b, []).append(what)
        # A list opened with Down has its key on its caption.
        labelled = any(r.get_relation_type() == Atspi.RelationType.LABELLED_BY for r in obj.get_relation_set())
        if not bindings and not (obj.get_role() == R.COMBO_BOX and labelled):
            unkeyed.append(what)
    if unkeyed:
        fail("%s: actions without a key a screen reader can say: %s" % (when, "; ".join(unkeyed)))
    twice = {b: o for b, o in owners.items() if len(o) > 1}
    if twice:
        fail("%s: keys that act on two controls: %s" % (when, twice))
    return sorted(owners)


print("keys: " + ", ".join(keys_said("Fib(5)")))

# Each field's key puts the focus there; the large view's key turns it on
# and off again.
for obj, _ in list(every(window)):
    if obj.get_role() not in (R.TEXT, R.SLIDER) or not has(obj, Atspi.StateType.SHOWING):
        continue
    binding = Atspi.Action.get_key_binding(obj, 0).lower()
    if not binding.startswith("alt+"):
        continue
    key(binding)
    wait_focus("%r by %s" % (obj.get_name(), binding), lambda f: f == obj)
large = find(window, R.CHECK_BOX, name="Großansicht") or find(window, R.TOGGLE_BUTTON, name="Großansicht")
for on in (True, False):
    key("F9")
    wait("the large view " + ("on" if on else "off"), lambda: has(large, Atspi.StateType.CHECKED) == on)

# The call tree without focus, for the frame it gets with it.
unfocused = frame_pixels(tree)


def tab_round(when):
    """The Tab stops once round, each with a name to say; the call tree's
    edge pixels when it had the focus."""
    stops, shot = [], None
    for _ in range(60):
        f = tab()
        # A view's row takes the focus after the view.
        f = f.get_parent() if f.get_role() == R.TABLE_CELL else f
        if stops and f == stops[0]:
            break
        stops.append(f)
        if f == tree:
            shot = frame_pixels(tree)
    else:
        fail("%s: Tab did not come round: %s" % (when, ", ".join(s.get_name() for s in stops)))
    names = [s.get_name() for s in stops]
    nameless = ["%s after %r" % (s.get_role_name(), names[k - 1]) for k, s in enumerate(stops) if not s.get_name()]
    if nameless:
        fail("%s: Tab stops without a name: %s (stops: %s)" % (when, nameless, names))
    # The round may end in "Weg", which keeps the step keys for its words.
    key("alt+s")
    wait_focus("'Aufrufe bisher'", lambda f: f == so_far)
    return stops, shot


stops, shot = tab_round("Fib(5)")
names = [s.get_name() for s in stops]
for wanted in ("Fibonacci-Zahlen: Fib(n)", "n", "Anzeigen", "Großansicht", "Weg zu einem Aufruf", "Springen",
               "Mit Gedächtnis daneben", "Erst vorhersagen", "Speichern …", "Aufwand …", "Aufrufbaum",
               "Aufrufe bisher", "Aufrufe insgesamt", "Ergebnis", "Anfang", "Zurück", "Abspielen", "Ende",
               "Tempo beim Abspielen"):
    if wanted not in names:
        fail("Tab never reaches %r (stops: %s)" % (wanted, names))
if outline not in stops:
    fail("Tab never reaches the outline (stops: %s)" % names)
print("Tab: %d stops, each named: %s" % (len(stops), ", ".join(names)))

# The tree says it has the keys: a frame where there was none.
if shot is None:
    fail("Tab never reached the call tree")
if shot == unfocused or len(set(shot)) != 1:
    fail("no focus frame round the call tree: edges %s with focus, %s without" % (shot, unfocused))
print("call tree focus frame: %s, without focus %s" % (shot[0], unfocused))

# --- Stepping on: the outline row by row -------------------------------------

for _ in range(6):
    key("ctrl+Right")
named(step, "Schritt 7 von 18")
name_heard(now, "Aktueller Schritt: Fib(1) gibt 1 zurück (Basisfall).")
named(depth, "Tiefe: jetzt 3, am tiefsten bisher 4")
text_is(so_far, "5")
expected = [
    "Aufruf Fib(5), Tiefe 1, 9 Aufrufe, läuft noch, ausgeklappt",
    "Aufruf Fib(4), Tiefe 2, 5 Aufrufe, läuft noch, ausgeklappt",
    "Aufruf Fib(3), Tiefe 3, 3 Aufrufe, läuft noch, ausgeklappt",
    "Aufruf Fib(2), Tiefe 4, 1 Aufruf, gibt 1 zurück, Basisfall",
    "Aufruf Fib(1), Tiefe 4, 1 Aufruf, gibt 1 zurück, Basisfall, aktueller Aufruf",
]
wait(lambda: "the outline after 7 steps (is %s)" % rows(outline), lambda: rows(outline) == expected)

# In the outline by keyboard: back to it with Shift+Tab, its current row is
# Fib(3), folded with Left, and Return goes to it.
key("alt+v")  # one step on: Fib(3) returns
named(step, "Schritt 8 von 18")
for _ in range(30):
    f = tab(back=True)
    if f == outline or f.get_parent() == outline:
        break
else:
    fail("Shift+Tab never reaches the outline")
fib3 = wait("Fib(3)'s row current", lambda: find(outline, R.TABLE_CELL, prefix="Aufruf Fib(3),"))
if not has(fib3, Atspi.StateType.FOCUSED):
    fail("the current row is not Fib(3)'s: %s" % rows(outline))
key("Left")
wait("Fib(3)'s row folded", lambda: spoken_row(fib3).endswith(", eingeklappt"))
print("outline row: " + spoken_row(fib3))
key("Return")
named(now, "Aktueller Schritt: Aufruf Fib(3) beginnt, Tiefe 3.")
named(step, "Schritt 3 von 18")

key("ctrl+End")
named(step, "Schritt 18 von 18")
text_is(result, "5")
text_is(so_far, "9")
# A jump starts the outline afresh, unfolded only down to the current call.
wait(lambda: "the outline at the end (rows: %s)" % rows(outline), lambda: rows(outline)
     == ["Aufruf Fib(5), Tiefe 1, 9 Aufrufe, gibt 5 zurück, aktueller Aufruf, eingeklappt"])
print("Fib(5) stepped through: outline, counters, result")

# --- The buttons by their access keys ----------------------------------------


def window_titled(title):
    for k in range(app.get_child_count()):
        child = app.get_child_at_index(k)
        if child is not None and child.get_name() == title and has(child, Atspi.StateType.SHOWING):
            return child
    return None


key("alt+f")
named(step, "Schritt 0 von 18")
key("alt+e")
named(step, "Schritt 18 von 18")
key("alt+z")
named(step, "Schritt 17 von 18")
play = find(window, R.PUSH_BUTTON, name="Abspielen")
key("alt+a")
name_heard(play, "Anhalten")
# One step at two a second, then the player stops at the end by itself.
named(step, "Schritt 18 von 18")
named(play, "Abspielen")
key("alt+w")
typed("Fib(5) -> Fib(3)")
key("alt+p")
named(now, "Aktueller Schritt: Aufruf Fib(3) beginnt, Tiefe 2.")
key("alt+g")
named(step, "Schritt 0 von 18")
key("alt+c")
wait("the save dialog", lambda: window_titled("Ansicht speichern"))
key("Escape")
wait("the save dialog closed", lambda: window_titled("Ansicht speichern") is None)
key("alt+u")
wait("the cost window", lambda: window_titled("Aufwand von Fib(n)"))
key("alt+c")
wait("the cost window closed", lambda: window_titled("Aufwand von Fib(n)") is None)
# Back in the viewer's window, where the step keys act.
subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Torvex – Rekursion sichtbar$", "windowactivate",
                "--sync"], timeout=WAIT, check=False)
key("alt+s")
wait_focus("'Aufrufe bisher'", lambda f: f == so_far)
print("every button by its access key: steps, player, way, save dialog, cost window")

# --- A guess judged ----------------------------------------------------------

key("alt+h")
wait("'Erst vorhersagen' checked", lambda: has(find(window, R.CHECK_BOX, name="Erst vorhersagen"),
                                                Atspi.StateType.CHECKED))
key("ctrl+Home")
for _ in range(5):
    key("ctrl+Right")
# The fifth step would show Fib(2)'s value: the guess field asks first.
wait_focus("the guess field", lambda f: f == guess)
named(step, "Schritt 4 von 18")
typed("7")
key("Return")
named(verdict, "Urteil: Falsch: Fib(2) gibt 1 zurück, nicht 7.")
name_heard(verdict, "Urteil: Falsch: Fib(2) gibt 1 zurück, nicht 7.")
named(step, "Schritt 5 von 18")
key("ctrl+Right", "ctrl+Right")
wait_focus("the guess field again", lambda f: f == guess)
typed("1")
key("Return")
named(verdict, "Urteil: Richtig: Fib(1) gibt 1 zurück.")
key("alt+h")
print("guesses judged: " + verdict.get_name())

# --- The memo beside ---------------------------------------------------------

key("alt+m")
wait("the memo comparison shown", lambda: has(memo, Atspi.StateType.SHOWING)
     and memo.get_name().startswith("Mit Gedächtnis: Schritt"))
name_heard(memo, memo.get_name())
if "7 Aufrufe; ohne Gedächtnis 9 Aufrufe" not in memo.get_name():
    fail("memo comparison reads %r" % memo.get_name())
before = memo.get_name()
key("ctrl+Right")
wait("the memo comparison moved on", lambda: memo.get_name() != before)
name_heard(memo, memo.get_name())
memo_stops, _ = tab_round("with the memo")
if find(window, R.FILLER, name="Aufrufbaum mit Gedächtnis") not in memo_stops:
    fail("Tab never reaches the memo's tree")
print("memo: " + memo.get_name().replace("\n", " "))
key("alt+m")
wait("the memo comparison hidden", lambda: not has(memo, Atspi.StateType.SHOWING))

# --- ggT(2, -4): never ends, and the banner says so --------------------------

key("alt+b")
key("Home", "Down", "Down", "Down", "Down", "Down")
named(combo, "Größter gemeinsamer Teiler: ggT(m, n)")
key("Tab")
wait_focus("the field m", lambda f: f.get_role() == R.TEXT and f.get_name() == "m")
key("ctrl+a")
typed("2")
key("Tab")
wait_focus("the field n", lambda f: f.get_role() == R.TEXT and f.get_name() == "n")
key("ctrl+a")
typed("-4")
key("Return")
wait("the banner shown", lambda: has(banner, Atspi.StateType.SHOWING)
     and banner.get_name().startswith("Hinweis: Die Rekursion endet nie"))
name_heard(banner, banner.get_name())
named(step, "Schritt 0 von unendlich")
print("keys: " + ", ".join(keys_said("ggT(2, -4)")))
tab_round("ggT(2, -4)")
text_is(total, "unendlich")
for _ in range(3):
    key("ctrl+Right")
named(step, "Schritt 3 von unendlich")
named(now, "Aktueller Schritt: Aufruf ggT(2, -4) beginnt, Tiefe 3.")
wait(lambda: "the ggT rows (are %s)" % rows(outline), lambda: rows(outline)[-1]
     == "Aufruf ggT(2, -4), Tiefe 3, unendlich viele Aufrufe, läuft noch, aktueller Aufruf")
print("ggT(2, -4): " + banner.get_name().split("\n")[0])
print("read over AT-SPI: %d events heard" % len(heard))
