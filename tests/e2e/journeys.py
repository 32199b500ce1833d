#!/usr/bin/env python3
"""End-to-end journeys: the program as a person uses it, on a real X server
with a window manager. Each journey is a short list of steps and checks; a
failing one leaves a screenshot and the program's output in the output
folder, under the journey's name.

    journeys.py BIN_FOLDER OUT_FOLDER [JOURNEY ...]

With no journey named, all run. scripts/e2e.sh starts the X server and the
window manager and calls this.
"""
import os
import shutil
import sys
import tempfile
import time
import traceback

from desktop import (SCREEN_H, SCREEN_W, JourneyFailure, Program, active_x_window, centre_of, click,
                     controls, key, region_colours, run, screenshot, type_text, window)

JOURNEYS = {}


def journey(function):
    JOURNEYS[function.__name__] = function
    return function


def check(condition, message):
    if not condition:
        raise JourneyFailure(message)


def eventually(step, timeout=5):
    """Runs a step of checks until it passes, for what the window manager
    settles a moment later (a frame moved or decorated); its last failure
    stands."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            return step()
        except JourneyFailure:
            if time.monotonic() >= deadline:
                raise
        time.sleep(0.1)


# ------------------------------------------------------------------ the menu

def open_from_menu(program, category, item):
    """Opens an activity as a person would with the keyboard: Down to the
    category, Return, Down to the item, Return."""
    def highlight_to(level_key, caption):
        state = program.state()
        captions = state["menu"][level_key]
        check(caption in captions, f"{caption!r} is not in the menu ({captions})")
        target = captions.index(caption)
        for _ in range(len(captions) + 1):
            if state["menu"]["highlight"] == target:
                return
            key("Down")
            state = program.wait_for(lambda s, h=state["menu"]["highlight"]: s["menu"]["highlight"] != h,
                                     "the menu's highlight to move")
        raise JourneyFailure(f"could not highlight {caption!r}")

    state = program.state()
    if state["menu"]["state"] == "submenu" and state["menu"]["category"] != category:
        key("Escape")
        program.wait_for(lambda s: s["menu"]["state"] == "main", "the main menu")
    if program.state()["menu"]["state"] != "submenu":
        highlight_to("main", category)
        key("Return")
        program.wait_for(lambda s: s["menu"]["state"] == "submenu" and s["menu"]["category"] == category,
                         f"the {category} items")
    highlight_to("items", item)
    key("Return")


def new_active_window(program, before=("frmMenu",), timeout=15):
    """Waits until a window other than those named is the program's active
    one and its frame has settled (the same in two readings in a row)."""
    state = program.wait_for(lambda s: s["activeWindow"] and s["activeWindow"] not in before,
                             "a new window to become active", timeout=timeout)
    cls = state["activeWindow"]
    last = window(state, cls)["frame"]

    def settled(s):
        nonlocal last
        w = window(s, cls)
        if w is None:
            return True
        same = w["frame"] == last and w["frame"][2] > 1 and w["frame"][3] > 1
        last = w["frame"]
        return same
    try:
        state = program.wait_for(settled, f"{cls}'s frame to settle", timeout=5)
    except JourneyFailure:
        # The program may not learn its final frame at once; the checks of
        # place read the window manager's view and wait for it themselves.
        state = program.state()
    found = window(state, cls) or window(state, state["activeWindow"])
    check(found is not None, f"{cls} went away before it could be checked")
    return state, found


def open_activity(program, category, item, cls):
    """Opens a menu item by keyboard and returns its first window, which must be of class cls."""
    open_from_menu(program, category, item)
    _, win = new_active_window(program)
    check(win["class"] == cls, f"{item} opened {win['class']}, not {cls}")
    return win


def press_button(win, caption):
    """Clicks a window's visible button by its caption."""
    buttons = controls(win, "QPushButton", caption)
    check(buttons, f"{win['class']} shows no {caption!r} button")
    click(*centre_of(buttons[0]["screen"]))


def wm_agrees_active(win, timeout=5):
    """The window manager holds the same window active as the program does."""
    deadline = time.monotonic() + timeout
    seen = None
    while time.monotonic() < deadline:
        seen = active_x_window()
        if seen and seen[0] == win["title"]:
            return seen
        time.sleep(0.05)
    raise JourneyFailure(f"the window manager's active window is {seen}, not {win['title']!r}")


def lies_on_screen(win):
    x, y, w, h = win["frame"]
    check(x >= 0 and y >= 0 and x + w <= SCREEN_W and y + h <= SCREEN_H,
          f"{win['class']} lies off the screen: frame {win['frame']}")


def menu_active_again(program):
    state = program.wait_for(lambda s: s["activeWindow"] == "frmMenu" and len(s["windows"]) == 1,
                             "the menu to be active and alone again")
    wm_agrees_active(window(state, "frmMenu"))


def answer_boxes(program, keys="Return"):
    """Answers a message box on top, if any, with the given key."""
    state = program.state()
    if state["activeWindow"] == "frmMessageBox":
        key(keys)
        return True
    return False


# ----------------------------------------------------------- the catalogue

# Windows that open where their activity places them, not centred: their
# class and why.
PLACED = {
    "frmScreenSaver": "covers the screen",
    "frmLowerCase": "covers the screen", "frmLettersPictures": "covers the screen",
    "frmFindFirstSound": "covers the screen", "frmLetterSounds": "covers the screen",
    "frmShapesColors": "covers the screen", "frmDrawing": "covers the screen",
    "frmBouncingChars": "covers the screen",
}

# How an activity's first window closes, where Esc does not: the button to click.
CLOSE_BUTTON = ("Exit", "Close", "Cancel", "Quit", "Done", "OK", "Return to Menu")


def close_window(program, win):
    """Closes one window as a person would: Esc, else a button of its own
    (Exit, Close...), else the close button of its title bar. A message box
    is answered Yes where it asks, else with Return."""
    cls = win["class"]
    if cls == "frmMessageBox":
        key("y" if controls(win, "QPushButton", "Yes") else "Return")
    else:
        key("Escape")
    try:
        program.wait_for(lambda s: window(s, cls) is None or s["activeWindow"] != cls,
                         f"{cls} to close with Esc", timeout=2)
        return
    except JourneyFailure:
        pass
    current = window(program.state(), cls)
    if current is None:
        return
    buttons = [c for name in CLOSE_BUTTON for c in controls(current, text=name)
               if c["class"] == "QPushButton" and c["enabled"]]
    if buttons:
        click(*centre_of(buttons[0]["screen"]))
    else:
        run("wmctrl", "-c", ":ACTIVE:")
    program.wait_for(lambda s: window(s, cls) is None or s["activeWindow"] != cls, f"{cls} to close")


def close_activity(program, timeout=20):
    """Closes whatever the activity shows (a start dialog, then its game, a
    question or a closing message on the way out) until the menu is alone."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        state = program.state()
        active = state["activeWindow"]
        others = [w for w in state["windows"] if w["class"] != "frmMenu"]
        if not others and active == "frmMenu":
            return
        if active and active != "frmMenu":
            close_window(program, window(state, active))
        time.sleep(0.1)
    raise JourneyFailure("the activity did not close")


def placed_as_expected(win, timeout=5):
    """The window manager shows the window wholly on the screen and centred
    on it, or covering it for a full-screen activity. Polled: the frame is
    final only once the window manager has decorated the window."""
    deadline = time.monotonic() + timeout
    problem = None
    while time.monotonic() < deadline:
        seen = active_x_window()
        if seen and seen[0] == win["title"]:
            x, y, w, h = seen[1:]
            if x < 0 or y < 0 or x + w > SCREEN_W or y + h > SCREEN_H:
                problem = f"{win['class']} lies off the screen: frame {seen[1:]}"
            elif win["class"] in PLACED:
                problem = None if (x, y, w, h) == (0, 0, SCREEN_W, SCREEN_H) else \
                    f"{win['class']} does not cover the screen: frame {seen[1:]}"
            else:
                centred = abs(x + w / 2 - SCREEN_W / 2) <= 2 and abs(y + h / 2 - SCREEN_H / 2) <= 16
                problem = None if centred else f"{win['class']} is not centred: frame {seen[1:]}"
            if problem is None:
                return
        else:
            problem = f"the window manager's active window is {seen}, not {win['title']!r}"
        time.sleep(0.1)
    raise JourneyFailure(problem)


@journey
def catalogue(program):
    """Every activity of the menu opens by keyboard, lies on the screen,
    opens centred (or where its activity places it), is active, closes with
    its own key or button, and gives the keyboard back to the menu."""
    failures = []
    catalogue = program.state()["catalogue"]
    only = os.environ.get("E2E_ONLY")
    for category in catalogue:
        for item in category["items"]:
            if not item["registered"] or (only and only not in item["caption"]):
                continue
            name = f"{category['caption']} / {item['caption']}"
            try:
                open_from_menu(program, category["caption"], item["caption"])
                state, win = new_active_window(program)
                lies_on_screen(win)
                wm_agrees_active(win)
                placed_as_expected(win)
                close_activity(program)
                menu_active_again(program)
                print(f"  ok   {name}", flush=True)
            except JourneyFailure as failure:
                failures.append(f"{name}: {failure}")
                print(f"  FAIL {name}: {failure}", flush=True)
                program.save_failure(name)
                program.restart()
    check(not failures, f"{len(failures)} activities failed:\n    " + "\n    ".join(failures))


# ----------------------------------------------------- faults met by users

@journey
def palindromes_snatch(program):
    """A letter selected in the word box is snatched by a click on Snatch and
    by Tab then Space."""
    win = open_activity(program, "Other Games", "Divivezuza Riverazu", "frmPalindromes")

    def used(s):
        w = window(s, "frmPalindromes")
        return [c["text"] for c in controls(w, "QLabel") if c["text"].startswith("Snatches used")][0]

    word = controls(win, "QLineEdit")[0]
    before = used(program.state())
    # The first letter, selected with the keyboard; Snatch clicked.
    click(*centre_of(word["screen"]))
    key("Home", "shift+Right")
    program.wait_for(lambda s: len(controls(window(s, "frmPalindromes"), "QLineEdit")[0]["selectedText"]) == 1,
                     "one letter selected")
    press_button(win, "Snatch")
    state = program.wait_for(lambda s: used(s) != before or s["activeWindow"] == "frmMessageBox",
                             "the snatch to count (clicked)", timeout=5)
    answer_boxes(program)
    # Again, Tab to the button and Space.
    state = program.wait_for(lambda s: s["activeWindow"] == "frmPalindromes", "the game again")
    before = used(state)
    word = controls(window(state, "frmPalindromes"), "QLineEdit")[0]
    click(*centre_of(word["screen"]))
    key("Home", "shift+Right")
    program.wait_for(lambda s: len(controls(window(s, "frmPalindromes"), "QLineEdit")[0]["selectedText"]) == 1,
                     "one letter selected")
    key("Tab")
    program.wait_for(lambda s: controls(window(s, "frmPalindromes"), "QPushButton", "Snatch")[0]["focus"],
                     "Snatch to have the focus")
    key("space")
    program.wait_for(lambda s: used(s) != before or s["activeWindow"] == "frmMessageBox",
                     "the snatch to count (Tab, Space)", timeout=5)
    answer_boxes(program)


@journey
def drawing_keeps_keyboard(program):
    """After saving (a name typed and confirmed) and after the load list,
    the drawing has the keyboard: a key typed goes to it, not to the menu."""
    win = open_activity(program, "For Kids", "Drawings", "frmDrawing")
    key("F9")
    program.wait_for(lambda s: s["activeWindow"] == "frmInput", "the name prompt")
    type_text("Journey")
    key("Return")
    state = program.wait_for(lambda s: s["activeWindow"] == "frmDrawing", "the drawing to be active again")
    wm_agrees_active(window(state, "frmDrawing"))
    key("a", "Return")
    time.sleep(0.3)
    state = program.state()
    check(sorted(w["class"] for w in state["windows"]) == ["frmDrawing", "frmMenu"],
          f"typing after the save opened {[w['class'] for w in state['windows']]}")
    check(state["activeWindow"] == "frmDrawing", f"the keyboard went to {state['activeWindow']}")
    key("F8")
    program.wait_for(lambda s: s["activeWindow"] == "frmChooseDrawing", "the list of saved drawings")
    key("Escape")
    state = program.wait_for(lambda s: s["activeWindow"] == "frmDrawing", "the drawing to be active after the list")
    wm_agrees_active(window(state, "frmDrawing"))
    key("Escape")
    menu_active_again(program)


@journey
def slide_show_full_screen(program):
    """The slide show player covers the whole screen."""
    win = open_activity(program, "Everything Else", "Slide Show Creator", "frmSlideShow")
    press_button(win, "Open")
    state = program.wait_for(lambda s: s["activeWindow"] == "frmList", "the list of shows")
    items = controls(window(state, "frmList"), "QListWidget")[0]["items"]
    check(any("Sample" in i for i in items), f"no sample show offered: {items}")
    while controls(window(program.state(), "frmList"), "QListWidget")[0]["currentRow"] != \
            [i for i, t in enumerate(items) if "Sample" in t][0]:
        key("Down")
    key("Return")
    state = program.wait_for(lambda s: s["activeWindow"] == "frmSlideShow", "the editor with the show")
    press_button(window(state, "frmSlideShow"), "Start Show!")
    program.wait_for(lambda s: s["activeWindow"] == "frmShowSlides", "the player")

    def full_screen():
        player = window(program.state(), "frmShowSlides")
        check(player["frame"] == [0, 0, SCREEN_W, SCREEN_H], f"the player is not full screen: {player['frame']}")
        seen = wm_agrees_active(player)
        check(seen[1:] == (0, 0, SCREEN_W, SCREEN_H), f"the window manager shows the player at {seen[1:]}")
    eventually(full_screen)
    key("Escape")
    program.wait_for(lambda s: s["activeWindow"] == "frmSlideShow", "the editor again")


@journey
def stereogram_zoom_whole(program):
    """The zoom window shows its whole grid and both scroll bars."""
    win = open_activity(program, "Everything Else", "Stereograms", "frmStereogram")
    press_button(win, "Zoom In")
    state = program.wait_for(lambda s: s["activeWindow"] == "frmStereogramZoom", "the zoom window")
    zoom = window(state, "frmStereogramZoom")
    lies_on_screen(zoom)
    cx, cy, cw, ch = zoom["client"]
    for control in zoom["controls"]:
        x, y, w, h = control["screen"]
        check(x >= cx and y >= cy and x + w <= cx + cw and y + h <= cy + ch,
              f"{control['class']} at {control['screen']} is cut off by the client area {zoom['client']}")
    check(len(controls(zoom, "QScrollBar")) == 2, "the zoom window lacks a scroll bar")
    key("Escape")


@journey
def dots_largest_board_on_screen(program):
    """Dots on its largest board stays wholly on the screen."""
    win = open_activity(program, "Board Games", "Dots", "frmStartGame")
    key("Return")  # two humans are enough to see the board
    state = program.wait_for(lambda s: s["activeWindow"] == "frmDots", "the Dots window")
    dots = window(state, "frmDots")
    custom = controls(dots, "QRadioButton", "Custom") or controls(dots, "QRadioButton", "&Custom")
    check(custom, f"no Custom size: {[c.get('text') for c in dots['controls']]}")
    click(*centre_of(custom[0]["screen"]))
    for box in controls(program.state() and window(program.state(), "frmDots"), "QLineEdit"):
        click(*centre_of(box["screen"]), repeat=3)
        type_text("99")
    press_button(window(program.state(), "frmDots"), "OK")
    state = program.wait_for(lambda s: window(s, "frmDots")["frame"][3] > dots["frame"][3],
                             "the Dots window to grow")

    def on_screen():
        lies_on_screen(window(program.state(), "frmDots"))
        seen = active_x_window()
        check(seen and seen[0] == "Dots" and seen[2] >= 0 and seen[2] + seen[4] <= SCREEN_H,
              f"the window manager shows Dots at {seen}")
    eventually(on_screen)


def start_regular_level(program, startup):
    """Chooses the regular levels' first level in Vud's Blocks' start window and starts it."""
    sets, levels = controls(startup, "QListWidget")
    x, y, w, h = sets["screen"]
    click(x + 20, y + 8)
    key("Down")
    program.wait_for(lambda s: controls(window(s, "frmVudStartup"), "QListWidget")[0]["currentRow"] == 1,
                     "the regular levels chosen")
    x, y, w, h = levels["screen"]
    click(x + 20, y + 8)
    press_button(startup, "Start Playing!")


@journey
def vud_board_under_question(program):
    """While "Are you sure you want to quit?" is open the board stays drawn;
    N answers No and the game goes on."""
    win = open_activity(program, "Action Games", "Vud's Blocks", "frmVudStartup")
    start_regular_level(program, win)
    state = program.wait_for(lambda s: s["activeWindow"] == "frmViroBlocks", "the game window", timeout=15)
    game = window(state, "frmViroBlocks")
    gx, gy, gw, gh = game["client"]
    # The board's top rows, above where the question box sits (the first
    # regular level has Vud and a block there).
    region = (gx + 4, gy + 4, gw - 8, 120)
    drawn = region_colours(*region)
    check(len(drawn) > 1, f"the board is not drawn before the question: {drawn}")
    key("q")
    program.wait_for(lambda s: s["activeWindow"] == "frmMessageBox", "the question")
    time.sleep(0.3)  # the board would go blank now
    under = region_colours(*region)
    check(under == drawn, f"the board changed under the question: {len(drawn)} colours before, {under} now")
    key("n")
    state = program.wait_for(lambda s: s["activeWindow"] == "frmViroBlocks", "the game again after N")
    wm_agrees_active(window(state, "frmViroBlocks"))


@journey
def message_box_keys(program):
    """A message box is answered by Return, a Yes/No box by Y and by N."""
    win = open_activity(program, "Action Games", "Vud's Blocks", "frmVudStartup")
    start_regular_level(program, win)
    program.wait_for(lambda s: s["activeWindow"] == "frmViroBlocks", "the game window", timeout=15)
    key("q")
    program.wait_for(lambda s: s["activeWindow"] == "frmMessageBox", "the question")
    key("n")
    program.wait_for(lambda s: s["activeWindow"] == "frmViroBlocks", "the game after N")
    key("q")
    program.wait_for(lambda s: s["activeWindow"] == "frmMessageBox", "the question again")
    key("y")
    program.wait_for(lambda s: window(s, "frmViroBlocks") is None, "the game to end after Y")
    # An OK box answered by Return: a show with no slides cannot start.
    state = program.wait_for(lambda s: s["activeWindow"] == "frmVudStartup", "the start window again")
    press_button(window(state, "frmVudStartup"), "Exit")
    menu_active_again(program)
    win = open_activity(program, "Everything Else", "Slide Show Creator", "frmSlideShow")
    press_button(win, "Start Show!")
    state = program.wait_for(lambda s: s["activeWindow"] == "frmMessageBox", "the message")
    box = window(state, "frmMessageBox")
    check("no slides" in " ".join(c.get("text", "") for c in box["controls"]), "another message came")
    key("Return")
    state = program.wait_for(lambda s: s["activeWindow"] == "frmSlideShow", "the editor after Return")
    wm_agrees_active(window(state, "frmSlideShow"))


@journey
def hanoi_score(program):
    """Solving a puzzle puts the player's name in its hall of fame, and the
    scores are saved in the user's data folder."""
    fame = os.path.join(program.data_folder(), "4GP29T7.dat")
    before = os.path.getsize(fame) if os.path.exists(fame) else 0
    win = open_activity(program, "Puzzles", "Towers of Hanoi", "frmHanoi")
    # Two disks, the fewest that earn a place in a hall of fame.
    combo = controls(win, "QComboBox")
    check(combo, "the puzzle shows no list of disk numbers")
    click(*centre_of(combo[0]["screen"]))
    time.sleep(0.5)
    key("Down", "Return")
    time.sleep(1)
    pegs = sorted(controls(window(program.state(), "frmHanoi"), "HanoiPegArea"), key=lambda c: c["screen"][0])
    check(len(pegs) == 3, f"the puzzle shows {len(pegs)} pegs")
    for start, end in ((0, 1), (0, 2), (1, 2)):
        click(*centre_of(pegs[start]["screen"]))
        time.sleep(0.3)
        click(*centre_of(pegs[end]["screen"]))
        time.sleep(2)  # the disk glides down
    program.wait_for(lambda s: s["activeWindow"] == "frmMessageBox", "the praise for a solved puzzle", timeout=20)
    key("Return")
    program.wait_for(lambda s: s["activeWindow"] == "frmInput", "the hall of fame's name prompt")
    type_text("Kim")
    key("Return")
    program.wait_for(lambda s: s["activeWindow"] == "frmHallOfFame", "the hall of fame")
    check(os.path.exists(fame) and os.path.getsize(fame) > before,
          f"the score was not saved in {fame}")
    key("Escape")
    # "Try it with three disks?": no.
    program.wait_for(lambda s: s["activeWindow"] == "frmMessageBox", "the question of more disks")
    key("n")
    program.wait_for(lambda s: s["activeWindow"] == "frmHanoi", "the puzzle after the questions")
    close_activity(program)
    menu_active_again(program)


def main():
    bin_folder, out_folder = sys.argv[1], sys.argv[2]
    wanted = sys.argv[3:] or list(JOURNEYS)
    unknown = [name for name in wanted if name not in JOURNEYS]
    if unknown:
        print(f"unknown journey: {', '.join(unknown)}; journeys: {', '.join(JOURNEYS)}")
        return 2
    os.makedirs(out_folder, exist_ok=True)
    passed = failed = 0
    for name in wanted:
        work = tempfile.mkdtemp(prefix=f"quillory-e2e-{name}-")
        program = Program(bin_folder, work)

        def save_failure(step, program=program, name=name):
            folder = os.path.join(out_folder, name)
            os.makedirs(folder, exist_ok=True)
            safe = "".join(ch if ch.isalnum() else "-" for ch in step)
            screenshot(os.path.join(folder, f"{safe}.png"))
            if os.path.exists(program.log_path):
                shutil.copy(program.log_path, os.path.join(folder, f"{safe}.log"))

        def restart(program=program):
            program.stop()
            program.start()

        program.save_failure = save_failure
        program.restart = restart
        started = time.monotonic()
        try:
            program.start()
            JOURNEYS[name](program)
            passed += 1
            print(f"ok   {name} ({time.monotonic() - started:.1f} s)", flush=True)
        except Exception as failure:  # a journey's failure, or the driver's own
            failed += 1
            save_failure(name)
            detail = str(failure) if isinstance(failure, JourneyFailure) else traceback.format_exc()
            print(f"FAIL {name}: {detail}\n     screenshot and output in {os.path.join(out_folder, name)}",
                  flush=True)
        finally:
            program.stop()
            shutil.rmtree(work, ignore_errors=True)
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
