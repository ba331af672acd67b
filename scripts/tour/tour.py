#!/usr/bin/env python3
"""The window tour's two halves around the client's run (scripts/tour.sh):

  tour.py runs WINDOWS PART
      prints the number of client runs the part takes: a window no tap
      closes ends a run (the main screen under it takes no more taps), so
      the windows after it come in the next run, a fresh client's.
  tour.py input WINDOWS MAIN_INPUT OUT_DIR PART [RUN]
      writes OUT_DIR/tour.input (OUT_DIR/tour-RUN.input for a RUN after the
      first): the main job's input script (MAIN_INPUT), with a screenshot at
      each of its steps in the first run, then, for every window of the table
      WINDOWS in the part (K/N: the Kth of N parts of about the same frames; or NAME,NAME...: the
      windows of those names, in the table's order) and in the run (all of
      them when RUN is not given), a mark naming it (its part of the log
      begins there), the taps of its path by object name, a wait for the
      window, its rows, what lies over it and its screenshot; prints the
      frames the run may take.
  tour.py report WINDOWS REGISTERED LOG OUT_DIR PART [WORDS]
      reads the client's log (LOG; the logs of the part's runs in their order,
      separated by ':', when it takes more than one) and the registered window
      names (REGISTERED,
      one a line, from client --list-windows), writes OUT_DIR/index.md, the
      screenshots in its order in OUT_DIR/shots.txt, and
      prints one line for each failure: a registered window neither in the
      table nor left out, a window that did not open, sent none of its
      requests, or shows no row where the table says it fills rows; and
      what a player would see as wrong in a window (or in the main job):
      a sprite or file asked for and not found, an element on another UI
      layer than its panel, the window covered by another, a screenshot
      mostly one colour, and what its screenshot and the client's layout
      of it show (scripts/tour/looks.py: a text too faint on what lies
      behind it, an element past the window's frame or cut by the
      screen's edge, texts over each other, a plate of words left blank,
      a close button apart, covered or stacked, a button cut by the
      screen's edge, a text over its plate's edge; texts over the words
      drawn into the pictures it shows, sprites and loose pictures, from
      WORDS, the development sample's words.tsv; and on the main screen,
      at the main scene's step and in a view of a map, texts over each
      other, from the layout of the main screen's root; the popups and the
      notice band shown over the window or the main screen with them,
      each layout giving them after the window's own); a window closed again before its screenshot, and a
      close button of its path that never came (the window stays over the
      next ones). Exit status 1 when there is any.

The table, one window a line ('#' starts a comment):
  WINDOW  TAPS  REQUESTS  ROWS
    TAPS      the object names to tap in turn, comma-separated ('\\,' is a
              comma of a name, as in a marker named 'STAGE,GROUP'); a name
              PARENT/CHILD names a child below an element (the cells of a
              grid, named only by their index: the client's tap lookup); a
              tap that opens a window on the way which stays open under the
              next is written NAME>WINDOW (the tour waits for WINDOW before
              the next tap; a window that closes as it opens the next is not
              named, the wait for the next tap's element covers it). A step
              hold:NAME is a long press on the element instead of a tap
              (HOLD_FRAMES frames); late:NAME a tap on an element that
              comes in late (waited for LATE_FRAMES frames); next:NAME a
              tap on an element that goes again on a clock of its own (the
              buttons over a talk that ends by itself some seconds on):
              waited for from the frame after the tap before, not the
              usual 15 frames later, so that frames that run slow against
              the clock do not use up its seconds. A step
              /WORD[:ARG...] types the developer command WORD ARG... instead
              of a tap (the input's "command" step: message 12, which the
              world answers by its "on command WORD" section), only where
              the window's path is a message of the server. After the window's
              screenshot the tour closes it and then every window its path
              opened, the last opened first, each by a tap on its close
              button (CloseButton, or the taps a 'close' line gives).
    REQUESTS  message ids of which the window must send one, comma-separated
              ('-': none is named)
    ROWS      'rows' when the window fills rows from its replies, else '-'
  left-out WINDOW REASON...
  close NAME WINDOW...  windows whose close button carries the object name NAME
                        instead of CloseButton; NAME may be taps, as TAPS
                        (comma-separated: a window that closes only when
                        its entry is tapped again); NAME '-': no tap closes
                        them (such a window is on a 'last' line: it stays
                        open over the main screen)
  ends-run WINDOW... windows whose path moves the own character to another
                     map (the world's arrival): once such a window is closed
                     its client run ends, and the part's next window starts
                     a fresh client's run on the development map
  background ID...   packets every window's section has (heartbeat, clock),
                     left out of its requests and replies
  timed WINDOW...    windows that close themselves on a timer of their own a
                     few seconds after they open: shot as soon as they are
                     open (no wait for rows), then closed by their close tap
                     before the timer runs out
  settles WINDOW...  windows that build their page over some seconds after
                     they open (a reveal, then counting numbers and cells
                     fading in): shot once that has run (FRAMES_TO_SETTLE)
  view NAME[/CHILD]... lines of the table that name a view of the main screen
                     shown on a map, not a registered window (a map's panel):
                     after its taps the tour waits for an element of that
                     name (or for the element CHILD below it, for a view
                     whose root draws nothing a press could reach), shoots
                     it with the layout of the main screen's root (no
                     window's layout, rows or cover check) and
                     closes only the windows its path opened; no module
                     registers it, and it ends its run (an ends-run line)
  main-job WINDOW...  windows whose path needs what the main job's whole run
                     leaves (the quest its talk took, its fight's end): their
                     client run plays it, as the main job's own does; every
                     other run begins with the main job's way to the main
                     scene alone
  last WINDOW...     windows toured after all the others, in this order,
                     wherever their lines stand (one after which the main
                     screen takes no tap); one that no tap closes ends its
                     client run, and the part's next window starts a fresh
                     client's run
Bad lines: one line naming the file and line, exit status 2.
"""
import glob
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import looks  # noqa: E402

# The main job's steps, each shot where its input script marks it
# ("FRAME mark step NAME", after the wait for the step's screen), so that
# each shows its screen however long the screens before it took.
MAIN_STEPS = [
    ("sign-in", "the quick-login screen of the account service"),
    ("server-list", "the server selection window, after the guest sign-in"),
    ("role-creation", "the role creation screen, for an account without a role"),
    ("loading", "the loading screen on the way into the main scene"),
    ("main-scene", "the main scene on the development map, with the main screen"),
    ("talk", "the talk window of the village head, opened by the quest list's row"),
]
STEP_MARK = re.compile(r"^\s*(\d+)\s+mark\s+step\s+(\S+)\s*$")
# The step where the main job has reached the main scene.
MAIN_SCENE_STEP = "main-scene"
# The main job's step that shoots the power's change over the main screen.
POWER_CHANGE_STEP = "power-change"
BAG_LINE = "main screen: opening Module88Window from its entry button"
# The bag's entry in the main screen's feature menu at the top right.
BAG_ENTRY = (900, 600)
# The bag cell of a piece that raises the power once put on, the log line
# of the power's change (the popup shows with it), and the frames from the
# bag's close to the popup's shot: once the bag closes the main screen's
# panels slide back in for half a second (15 frames), and the popup shows
# the old value and the gain for 60 frames from the change (the close comes
# 15 after it), so the shot comes once the slide has ended, before the
# roll-over and (most often) before the prompt that offers the piece taken
# off for use.
POWER_PIECE = "BagSlot8"
POWER_CHANGE = "own character: power"
POWER_CHANGE_FRAMES = 18

FRAMES_TO_SHOW = 90    # the wait for an element to tap
LATE_FRAMES = 300      # ... for one that comes in late (late:NAME: a close button shown after some seconds)
FRAMES_TO_OPEN = 150   # a window's wait after its last tap
FRAMES_FOR_ROWS = 60   # then its replies arrive and its rows fill
FRAMES_TO_DRAW = 5     # ... or, for a window on a timer of its own, it draws once
FRAMES_TO_SETTLE = 110  # ... or, for one that builds its page in steps, those have run
FRAMES_TO_CLOSE = 60
HOLD_FRAMES = 30       # a long press (one second: a bag cell takes one longer than 5 ticks)


class TableError(Exception):
    pass


def split_taps(text):
    """The steps of a comma-separated path; '\\,' is a comma of a name."""
    steps, step, i = [], "", 0
    while i < len(text):
        if text.startswith("\\,", i):
            step, i = step + ",", i + 2
        elif text[i] == ",":
            steps, step, i = steps + [step], "", i + 1
        else:
            step, i = step + text[i], i + 1
    return steps + [step]


def read_steps(taps, where):
    steps = []
    for step in split_taps(taps):
        tap, _, opens = step.partition(">")
        if not tap or (">" in step and not opens) or ">" in opens or tap in ("hold:", "late:", "next:"):
            raise TableError(where + "a tap is NAME or NAME>WINDOW, not '%s'" % step)
        if tap.startswith("/") and not re.fullmatch(r"/[A-Za-z0-9_]+(:-?[0-9]+){0,3}", tap):
            raise TableError(where + "a command is /WORD with up to three :NUMBER arguments, not '%s'" % tap)
        steps.append((tap, opens))
    return steps


def read_table(path, background=None):
    windows, left_out, closers, last, ends, timed, settles, views, fights = [], {}, {}, [], [], [], [], [], []
    view_waits = {}
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            words = line.split()
            where = "%s:%d: " % (path, number)
            if words[0] == "background":
                if len(words) < 2 or not all(re.fullmatch(r"[0-9]+", i) for i in words[1:]):
                    raise TableError(where + "background needs message ids")
                if background is not None:
                    background.update(words[1:])
                continue
            # The lines that name windows for a list of their own.
            named = {"last": last, "ends-run": ends, "timed": timed, "settles": settles, "view": views,
                     "main-job": fights}.get(words[0])
            if named is not None:
                if len(words) < 2:
                    raise TableError(where + words[0] + " needs windows")
                for word in words[1:]:
                    name = word
                    if words[0] == "view" and "/" in word:
                        name = word.split("/", 1)[0]
                        view_waits[name] = word
                    named.append(name)
                continue
            if words[0] == "close":
                if len(words) < 3:
                    raise TableError(where + "close needs the button's name and windows")
                steps = [] if words[1] == "-" else read_steps(words[1], where)
                if any(o or is_command(t) for t, o in steps):
                    raise TableError(where + "a close is taps on names, not '%s'" % words[1])
                taps = [t for t, _ in steps] or ["-"]
                closers.update({w: taps for w in words[2:]})
                continue
            if words[0] == "left-out":
                if len(words) < 3:
                    raise TableError(where + "left-out needs a window and the reason")
                if words[1] in left_out or any(w["name"] == words[1] for w in windows):
                    raise TableError(where + "%s is in the table twice" % words[1])
                left_out[words[1]] = " ".join(words[2:])
                continue
            if len(words) != 4:
                raise TableError(where + "a window line is WINDOW TAPS REQUESTS ROWS")
            name, taps, requests, rows = words
            if rows not in ("rows", "-"):
                raise TableError(where + "ROWS is 'rows' or '-', not '%s'" % rows)
            ids = [] if requests == "-" else requests.split(",")
            if not all(re.fullmatch(r"[0-9]+", i) for i in ids):
                raise TableError(where + "REQUESTS are message ids, comma-separated, or '-'")
            if any(w["name"] == name for w in windows) or name in left_out:
                raise TableError(where + "%s is in the table twice" % name)
            steps = read_steps(taps, where)
            if steps[-1][1]:
                raise TableError(where + "the last tap opens the window itself: no '>%s'" % steps[-1][1])
            windows.append({"name": name, "steps": steps, "taps": [element(t) for t, _ in steps],
                            "opens": [o for _, o in steps if o],
                            "requests": ids, "rows": rows == "rows"})
    for word, names in (("last", last), ("ends-run", ends), ("timed", timed), ("settles", settles),
                        ("view", views), ("main-job", fights)):
        for name in names:
            if not any(w["name"] == name for w in windows):
                raise TableError("%s: %s: %s has no window line" % (path, word, name))
    for name in views:
        if name not in ends:
            raise TableError("%s: view: %s is shown on another map, so it ends its run (an ends-run line)"
                             % (path, name))
    windows = [w for w in windows if w["name"] not in last] + [
        w for name in last for w in windows if w["name"] == name]
    for w in windows:
        w["view"] = w["name"] in views
        if w["view"]:
            w["wait"] = view_waits.get(w["name"], w["name"])
        # A view has no close of its own: its run ends with it.
        w["closes"] = [closers.get(o, ["CloseButton"]) for o in w["opens"] + ([] if w["view"] else [w["name"]])]
        w["ends_run"] = w["name"] in ends
        w["timed"] = w["name"] in timed
        w["settles"] = w["name"] in settles
        w["last"] = w["name"] in last
        w["main_job"] = w["name"] in fights
        if ["-"] in w["closes"] and w["name"] not in last:
            raise TableError("%s: %s: no tap closes it, so it comes last (a 'last' line)" % (path, w["name"]))
    return windows, left_out


# The frames of the main job (scripts/input/guest_login.input, its waits as a
# quiet run takes them), and of its way to the main scene, which every other
# client run begins with: what a window that ends a run costs the part after
# it, and what a window that needs the whole main job costs, in the parts'
# balance below.
MAIN_JOB_FRAMES = 1300
MAIN_SCENE_FRAMES = 600


def window_frames(w):
    """The frames the input script gives the window (write_input's steps,
    each at least 15 frames: a next: step's shorter gap is left out, and
    without the waits), for balancing the parts."""
    frames = 0
    for tap, opens in w["steps"]:
        frames += 15 + (HOLD_FRAMES if not is_command(tap) and is_hold(tap) else 0) + (30 if opens else 0)
    frames += FRAMES_TO_DRAW if w.get("timed") else FRAMES_TO_SETTLE if w.get("settles") else FRAMES_FOR_ROWS
    frames += 2
    if w.get("main_job"):
        frames += MAIN_JOB_FRAMES - MAIN_SCENE_FRAMES
    for close in w["closes"]:
        if close != ["-"]:
            frames += 15 * (len(close) - 1) + FRAMES_TO_CLOSE
    return frames


def ends_a_run(w):
    """Whether nothing may follow the window in its client run: no tap closes
    it, its path leaves the map, or it leaves the main screen's entries
    hidden (a 'last' window, which comes after every other of its part)."""
    return ["-"] in w["closes"] or w["ends_run"] or w["last"]


def parts(windows, n):
    """The table's windows in N parts of about the same frames: each window
    that ends a client run (ends_a_run) goes first to the part with the
    fewest such windows, and last in it, so
    that no part pays for more fresh clients than it must; the others,
    longest first, each to the part with the fewest frames so far. Within a
    part the windows keep the table's order, those that end a run last."""
    load = [0] * n
    enders = [0] * n
    chosen = [[] for _ in range(n)]
    for i, w in enumerate(windows):
        if ends_a_run(w):
            k = min(range(n), key=lambda j: (enders[j], load[j], j))
            load[k] += window_frames(w) + (MAIN_SCENE_FRAMES if enders[k] else 0)
            enders[k] += 1
            chosen[k].append(i)
    others = sorted((i for i, w in enumerate(windows) if not ends_a_run(w)),
                    key=lambda i: (-window_frames(windows[i]), i))
    for i in others:
        k = min(range(n), key=lambda j: (load[j], j))
        load[k] += window_frames(windows[i])
        chosen[k].append(i)
    return [[windows[i] for i in sorted(c, key=lambda i: (ends_a_run(windows[i]), i))] for c in chosen]


def in_part(windows, part):
    if re.fullmatch(r"[0-9]+/[0-9]+", part):
        k, n = (int(x) for x in part.split("/"))
        return parts(windows, n)[k - 1]
    names = part.split(",")
    unknown = [name for name in names if not any(w["name"] == name for w in windows)]
    if unknown:
        raise TableError("not windows of the tour's table: %s" % ", ".join(unknown))
    return [w for w in windows if w["name"] in names]


def runs(windows):
    """The windows of a part in their client runs: a window no tap closes,
    or one whose path leaves the development map, ends its run."""
    out = [[]]
    for w in windows:
        out[-1].append(w)
        if ["-"] in w["closes"] or w["ends_run"]:
            out.append([])
    return [r for r in out if r] or [[]]


def is_first_part(part):
    """Part 1 of K/N carries the main job's steps and the table's check."""
    return re.fullmatch(r"1/[0-9]+", part) is not None


def shot(out_dir, name):
    return os.path.join(out_dir, name + ".png")


def layout(out_dir, name):
    return os.path.join(out_dir, name + ".layout")


def is_command(tap):
    return tap.startswith("/")


def is_hold(tap):
    return tap.startswith("hold:")


def is_late(tap):
    return tap.startswith("late:")


def is_next(tap):
    return tap.startswith("next:")


def step_gap(steps, i):
    """The frames from step I's first line to the next step's: one more
    after the tap when the next step follows at once (next:NAME, after a tap
    that opens no window), else 15."""
    tap, opens = steps[i]
    follows = i + 1 < len(steps) and is_next(steps[i + 1][0])
    return 2 if follows and not opens and not is_command(tap) else 15


def element(tap):
    """The element a step taps or holds (a command's own text)."""
    if is_late(tap) or is_next(tap):
        return tap[tap.index(":") + 1:]
    return tap[len("hold:"):] if is_hold(tap) else tap


def tap_lines(frame, tap):
    """The input lines of a tap or long press on an element, from FRAME:
    the wait for it (it may still be coming in), then the press."""
    name = element(tap)
    lines = ["%d wait-for %d %s" % (frame, LATE_FRAMES if is_late(tap) else FRAMES_TO_SHOW, name)]
    if is_hold(tap):
        lines += ["%d press-on %s" % (frame + 1, name), "%d release" % (frame + 1 + HOLD_FRAMES)]
    else:
        lines.append("%d tap-on %s" % (frame + 1, name))
    return lines


def command_text(tap):
    """The typed line of a /WORD:ARG... step: WORD ARG..."""
    return " ".join(tap[1:].split(":"))


def power_change_lines(lines, frame, out_dir):
    """The power's change, shot after the windows of the main job's run (before
    one nothing may follow): the bag opened again, a quick tap on a piece
    puts it on, the bag closed, and the popup shot over the main screen while
    it shows the old value and the gain. Last, because the piece taken off
    goes back to the bag, whose prompt may offer it for use over whatever
    comes after (when it shows depends on when the bag closes). Returns the
    frame after it."""
    lines.append("%d tap %d %d" % (frame, BAG_ENTRY[0], BAG_ENTRY[1]))
    lines.append("%d wait-log 300 %s" % (frame + 1, BAG_LINE))
    lines.append("%d wait-window %d Module88Window" % (frame + 2, FRAMES_TO_OPEN))
    frame += 31
    lines.append("%d tap-on %s" % (frame, POWER_PIECE))
    lines.append("%d wait-log %d %s" % (frame + 1, FRAMES_TO_OPEN, POWER_CHANGE))
    lines.append("%d tap-on CloseButton" % (frame + 15))
    frame += 15 + POWER_CHANGE_FRAMES
    lines.append("%d screenshot %s" % (frame, shot(out_dir, POWER_CHANGE_STEP)))
    lines.append("%d layout %s %s" % (frame, screen_root(), layout(out_dir, POWER_CHANGE_STEP)))
    return frame + 1


def write_input(windows, main_input, out_dir, first_part, name="tour.input"):
    lines = ["# Written by scripts/tour/tour.py: the main job, then the windows."]
    with open(main_input, encoding="utf-8") as f:
        main = f.read().splitlines()
    if not first_part and not any(w.get("main_job") for w in windows):
        # The runs after the main job's own begin where it reaches the main
        # scene (the resource update has ended by then): its talk and fight
        # are the main job's, shot and checked in its run alone (and played
        # in the runs of windows that need them).
        # (A main job without that step is played whole: part 1's report
        # names the step's missing screenshot.)
        ends = [i for i, l in enumerate(main) if (m := STEP_MARK.match(l)) and m.group(2) == MAIN_SCENE_STEP]
        main = main[:ends[0] + 1] if ends else main
    last = max(int(l.split()[0]) for l in main if l.strip() and not l.lstrip().startswith("#"))
    # Each step's screenshot right after its mark, in the same frame (a step
    # left unmarked has no screenshot, which the report names).
    for line in main:
        lines.append(line)
        m = STEP_MARK.match(line)
        if m and first_part:
            lines.append("%s screenshot %s" % (m.group(1), shot(out_dir, m.group(2))))
            if m.group(2) == MAIN_SCENE_STEP:
                lines.append("%s layout %s %s" % (m.group(1), screen_root(), layout(out_dir, m.group(2))))
    # After the main job's end (its fight, once it had closed the bag): the
    # bag opened again from its entry, then closed (shot in the main job's
    # run alone: the runs after it would write over its screenshot).
    frame = last + 1
    lines.append("%d tap %d %d" % (frame, BAG_ENTRY[0], BAG_ENTRY[1]))
    frame += 1
    lines.append("%d wait-log 300 %s" % (frame, BAG_LINE))
    lines.append("%d wait-window %d Module88Window" % (frame + 1, FRAMES_TO_OPEN))
    frame += 30
    if first_part:
        lines.append("%d screenshot %s" % (frame, shot(out_dir, "bag")))
        lines.append("%d layout Module88Window %s" % (frame, layout(out_dir, "bag")))
    lines.append("%d tap-on CloseButton" % (frame + 1))
    frame += FRAMES_TO_CLOSE
    power_shot = not first_part
    for w in windows:
        # The power's change comes before a window nothing may follow.
        if not power_shot and ends_a_run(w):
            frame, power_shot = power_change_lines(lines, frame, out_dir), True
        # Where the window's part of the log begins (its path may start with
        # a tap the window before ended with).
        lines.append("%d mark window %s" % (frame, w["name"]))
        for i, (tap, opens) in enumerate(w["steps"]):
            if is_command(tap):
                lines.append("%d command %s" % (frame, command_text(tap)))
                frame += 15
            else:
                # The element may still be coming back after the window
                # before closed, or coming in after the tap before.
                lines += tap_lines(frame, tap)
                frame += step_gap(w["steps"], i) + (HOLD_FRAMES if is_hold(tap) else 0)
            if opens:
                lines.append("%d wait-window %d %s" % (frame, FRAMES_TO_OPEN, opens))
                frame += 30
        if w.get("view"):
            # A view of the main screen: shown once its element is, and
            # whatever it loads has come in.
            lines.append("%d wait-for %d %s" % (frame, FRAMES_TO_OPEN, w["wait"]))
            frame += FRAMES_TO_SETTLE
            lines.append("%d screenshot %s" % (frame + 1, shot(out_dir, w["name"])))
            lines.append("%d layout %s %s" % (frame + 1, screen_root(), layout(out_dir, w["name"])))
        else:
            lines.append("%d wait-window %d %s" % (frame, FRAMES_TO_OPEN, w["name"]))
            frame += FRAMES_TO_DRAW if w.get("timed") else FRAMES_TO_SETTLE if w.get("settles") else FRAMES_FOR_ROWS
            lines.append("%d rows %s" % (frame, w["name"]))
            lines.append("%d on-top %s" % (frame, w["name"]))
            lines.append("%d screenshot %s" % (frame + 1, shot(out_dir, w["name"])))
            lines.append("%d layout %s %s" % (frame + 1, w["name"], layout(out_dir, w["name"])))
        # The window, then those its path opened, the last opened first.
        # Each close button may still be coming in (a window whose skin
        # loads late) or coming back (the window under the one closed).
        closes = [c for c in w["closes"][::-1] if c != ["-"]]
        frame += 2
        for close in closes:
            for j, tap in enumerate(close):
                lines += tap_lines(frame, tap)
                frame += FRAMES_TO_CLOSE if j + 1 == len(close) else 15
    if not power_shot:
        frame = power_change_lines(lines, frame + 1, out_dir)
    path = os.path.join(out_dir, name)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    # The frames the run may take: the last command's, and every wait run out.
    waits = sum(int(l.split()[2]) for l in lines if l.split()[1:2] in (["wait-log"], ["wait-for"], ["wait-window"]))
    return frame + waits + 100


MARK = re.compile(r"input script: frame \d+: mark window (\S+)$")
PACKET = re.compile(r"packet: (send|recv) (-?\d+)(?: code (-?\d+))?")


def sections(log_lines, windows):
    """The main job's log lines (before the first window's mark) and, for
    each window, its lines from the mark the tour's input wrote before its
    path to the next window's."""
    names = {w["name"] for w in windows}
    main, out, current = [], {}, None
    for line in log_lines:
        m = MARK.search(line)
        if m and m.group(1) in names:
            current = m.group(1)
            out[current] = []
        (out[current] if current else main).append(line)
    return main, out


def packets(lines, background=()):
    sent, received = [], []
    for line in lines:
        m = PACKET.search(line)
        if not m or m.group(2) in background:
            continue
        if m.group(1) == "send":
            sent.append(m.group(2))
        else:
            received.append(m.group(2) + ("" if m.group(3) in (None, "0") else " (code %s)" % m.group(3)))
    return sent, received


# What a player would see as wrong, as the client logs it.
SPRITE_MISSING = re.compile(r"UI (?:factory: no atlas holds the sprite|atlas sprite: the atlas holds no sprite) (\S+)")
DOWNLOAD_MISSING = re.compile(r"Download failed: \S*?/res/(\S+): (?:404|Not Found)")
LAYER_ELEMENT = re.compile(r"If you want to move elements to a different layer, parent them to a new panel instead\. "
                           r"\(in (.*)\)$")
COVERED = re.compile(r"input script: window (\S+) is covered by (\S+)")
COLOUR = re.compile(r"input script: screenshot (.+): (\d+)% (#[0-9A-F]{6})$")
# A screenshot with this share of one colour or more shows nothing to see.
ONE_COLOUR_PERCENT = 90


def unique(items):
    return list(dict.fromkeys(items))


def missing_pictures(lines):
    """The sprites and files asked for and not found, in the order asked."""
    out = []
    for line in lines:
        m = SPRITE_MISSING.search(line)
        if m:
            out.append("sprite " + m.group(1))
        m = DOWNLOAD_MISSING.search(line)
        if m:
            path = m.group(1)
            nameless = os.path.basename(path).startswith(".")
            out.append("file of no name (%s)" % path if nameless else "file " + path)
    return unique(out)


def faults(lines, name=None, screenshot=None):
    """The faults a player would see in a window's (or the main job's) log
    lines: pictures not found, elements on another layer than their panel,
    the window covered by another (NAME), its screenshot (SCREENSHOT: its
    file) mostly one colour."""
    out = []
    pictures = missing_pictures(lines)
    if pictures:
        out.append("pictures not found: " + ", ".join(pictures))
    layered = unique(m.group(1) for m in (LAYER_ELEMENT.search(l) for l in lines) if m)
    if layered:
        out.append("elements on another UI layer than their panel: " + ", ".join(layered))
    if name is not None:
        over = unique(m.group(2) for m in (COVERED.search(l) for l in lines) if m and m.group(1) == name)
        if over:
            out.append("covered by " + ", ".join(over))
    if screenshot is not None:
        out += one_colour(lines, screenshot)
    return out


def one_colour(lines, screenshot, what="the screenshot"):
    for line in lines:
        m = COLOUR.search(line)
        if m and os.path.basename(m.group(1)) == os.path.basename(screenshot) and int(m.group(2)) >= ONE_COLOUR_PERCENT:
            return ["%s is %s%% one colour (%s)" % (what, m.group(2), m.group(3))]
    return []


ELEMENT_MISSING = re.compile(r"input script line \d+: no visible element named (\S+) within")


def unclosed(lines, w):
    """The close taps (after the window's screenshot) whose element never
    came: the window, or one its path opened, stays over the next ones."""
    after = next((i for i, l in enumerate(lines) if "input script: screenshot " in l), None)
    if after is None:
        return []
    taps = {element(t) for close in w["closes"] for t in close}
    missing = unique(m.group(1) for m in (ELEMENT_MISSING.search(l) for l in lines[after:]) if m and m.group(1) in taps)
    return ["not closed: no %s to tap" % name for name in missing]


def worded_sprites():
    """The pictures with words the features' names files give (looks.py)."""
    here = os.path.dirname(os.path.abspath(__file__))
    texts = []
    for path in sorted(glob.glob(os.path.join(here, "..", "..", "src", "features", "*", "*Names.h"))):
        with open(path, encoding="utf-8") as f:
            texts.append(f.read())
    return looks.worded_sprites(texts)


def looks_wrong(out_dir, name, worded, pictures=None):
    """What a player sees wrong in the window's screenshot and layout
    (pictures: the words the sprites' pictures carry, looks.read_words)."""
    png, plan = shot(out_dir, name), layout(out_dir, name)
    if not os.path.exists(png):
        return []
    if not os.path.exists(plan):
        return ["no layout of its screenshot"]
    try:
        return looks.faults(plan, png, worded, pictures)
    except (OSError, ValueError, looks.zlib.error) as e:
        return ["its screenshot cannot be read (%s)" % e]


def screen_wrong(out_dir, name, pictures=None):
    """What a player sees wrong on the main screen in a screenshot (the
    main scene's step, a view of a map): its layout of the main screen's
    root (looks.screen_faults)."""
    if not os.path.exists(shot(out_dir, name)):
        return []
    plan = layout(out_dir, name)
    if not os.path.exists(plan):
        return ["no layout of the main screen in its screenshot"]
    try:
        return looks.screen_faults(plan, pictures)
    except (OSError, ValueError) as e:
        return ["its layout cannot be read (%s)" % e]


def screen_root():
    """The main screen's root object (kModule82RootName of the features'
    shared names): the main screen's layouts are of what it shows."""
    here = os.path.dirname(os.path.abspath(__file__))
    path = os.path.join(here, "..", "..", "src", "features", "names", "FeatureNames.h")
    with open(path, encoding="utf-8") as f:
        m = re.search(r'kModule82RootName\s*=\s*"([^"]+)"', f.read())
    if not m:
        raise TableError("%s names no kModule82RootName" % path)
    return m.group(1)


def read_log(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read().splitlines()


def read_known_looks(path):
    """The windows (or the main job's steps) whose look is known to be wrong
    still (looks_known.txt): window -> what is wrong, in the list's words. A
    missing list is empty."""
    known = {}
    if not os.path.exists(path):
        return known
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            parts = line.split(None, 1)
            if len(parts) != 2:
                raise TableError("%s:%d: a window and what still looks wrong in it" % (path, number))
            known[parts[0]] = parts[1]
    return known


def report(windows, left_out, registered, log_paths, out_dir, part, background=(), worded=frozenset(),
           known_looks=None, pictures=None):
    failures = []
    known_looks = known_looks or {}
    still_wrong = []
    first_part = is_first_part(part)
    if first_part:
        for name in registered:
            if name not in left_out and not any(w["name"] == name for w in windows):
                failures.append("%s: registered, but neither in the tour's table nor left out" % name)
        for name in list(left_out) + [w["name"] for w in windows if not w["view"]]:
            if name not in registered:
                failures.append("%s: in the tour's table, but no module registers it" % name)
    toured = in_part(windows, part)
    by_window, main_lines = {}, []
    groups = [toured] if len(log_paths) == 1 else runs(toured)
    if len(groups) != len(log_paths):
        raise ValueError("the part takes %d client run(s), not %d logs" % (len(groups), len(log_paths)))
    for group, path in zip(groups, log_paths):
        main, windows_lines = sections(read_log(path), group)
        main_lines += main
        by_window.update(windows_lines)
    # The main job's own faults (each run's start), once.
    failures += ["main job: " + f for f in faults(main_lines)]
    shots = []
    md = ["# The window tour", ""]
    if first_part:
        md += ["## The main job", "", "| step | what it shows | screenshot |", "|---|---|---|"]
        for step, what in MAIN_STEPS + [("bag", "the bag, opened from the main screen's entry button"),
                                        (POWER_CHANGE_STEP, "the power's change over the main screen, once a "
                                         "piece of the bag is put on and the bag closed")]:
            png = shot(out_dir, step)
            have = os.path.exists(png)
            if have:
                shots.append(png)
            md.append("| %s | %s | %s |" % (step, what, "[%s.png](%s.png)" % (step, step) if have else "missing"))
            if not have:
                failures.append("main job: no screenshot of the step %s" % step)
            failures += ["main job: " + f for f in one_colour(main_lines, png, "the step %s's screenshot" % step)]
            looks = []
            if step == "bag" and have:
                looks = ["main job: the bag: " + f for f in looks_wrong(out_dir, step, worded, pictures)]
            if step in (MAIN_SCENE_STEP, POWER_CHANGE_STEP) and have:
                looks = ["main job: the main screen at the step %s: " % step + f
                         for f in screen_wrong(out_dir, step, pictures)]
            if step in known_looks:
                # A step listed as still looking wrong: shown, not failed.
                still_wrong += looks
                if have and not looks:
                    print("tour: the step %s is listed in looks_known.txt, and nothing looks wrong in it now: "
                          "take it out" % step)
            else:
                failures += looks
        md.append("")
    md += ["## The feature windows (part %s)" % part, "",
           "| window | opened by | requests sent | replies received | rows shown | result |",
           "|---|---|---|---|---|---|"]
    for w in toured:
        name = w["name"]
        lines = by_window.get(name, [])
        sent, received = packets(lines, background)
        rows = None
        for line in lines:
            m = re.search(r"input script: window %s shows (\d+) rows" % re.escape(name), line)
            if m:
                rows = int(m.group(1))
        problems = []
        opened = bool(lines) and not any(("no visible element named %s " % w["wait"] if w["view"] else
                                          "the window %s did not open" % name) in l for l in lines)
        if not opened:
            problems.append("did not open")
        for on_the_way in w["opens"]:
            if any("the window %s did not open" % on_the_way in l for l in lines):
                problems.append("its path's window %s did not open" % on_the_way)
        if w["requests"] and not any(r in sent for r in w["requests"]):
            problems.append("sent none of %s" % ", ".join(w["requests"]))
        if w["rows"] and not rows:
            problems.append("shows no row")
        if opened and any("what lies over the window %s (it is not open)" % name in l for l in lines):
            problems.append("closed before its screenshot")
        if opened:
            problems += faults(lines, name, shot(out_dir, name))
            problems += unclosed(lines, w)
            # A view is of the main screen: its layout is the main screen's.
            looks = screen_wrong(out_dir, name, pictures) if w["view"] else looks_wrong(out_dir, name, worded,
                                                                                          pictures)
            if name in known_looks or "*" in known_looks:
                # Listed as still looking wrong: shown and counted, not failed.
                still_wrong += ["%s: %s" % (name, f) for f in looks]
                if not looks and name in known_looks:
                    print("tour: %s is listed in looks_known.txt, and nothing looks wrong in it now: take it out" % name)
            else:
                problems += looks
        for p in problems:
            failures.append("%s: %s" % (name, p))
        have = os.path.exists(shot(out_dir, name))
        if have:
            shots.append(shot(out_dir, name))
        md.append("| %s | %s | %s | %s | %s | %s |" % (
            "[%s](%s.png)" % (name, name) if have else name,
            "taps on " + " → ".join(("the developer command '%s'" % command_text(t) if is_command(t) else
                                     "a long press on %s" % element(t) if is_hold(t) else t) +
                                    (" (opens %s)" % o if o else "") for t, o in w["steps"]),
            ", ".join(sent) or "none",
            ", ".join(received) or "none",
            "-" if rows is None else str(rows),
            "; ".join(problems) or "ok"))
    if first_part and left_out:
        md += ["", "## Left out", "", "| window | why |", "|---|---|"]
        for name, why in sorted(left_out.items()):
            md.append("| %s | %s |" % (name, why))
    if still_wrong:
        md += ["", "## Still looking wrong (scripts/tour/looks_known.txt)", ""] + ["- " + f for f in still_wrong]
    if failures:
        md += ["", "## Failures", ""] + ["- " + f for f in failures]
    with open(os.path.join(out_dir, "index.md"), "w", encoding="utf-8") as f:
        f.write("\n".join(md) + "\n")
    with open(os.path.join(out_dir, "shots.txt"), "w", encoding="utf-8") as f:
        f.write("".join(p + "\n" for p in shots))
    for f in still_wrong:
        print("tour: still looks wrong (listed): " + f)
    for f in failures:
        print("tour: " + f)
    return failures


def main(argv):
    try:
        if len(argv) == 3 and argv[0] == "runs":
            windows, _ = read_table(argv[1])
            print(len(runs(in_part(windows, argv[2]))))
            return 0
        if len(argv) in (5, 6) and argv[0] == "input":
            windows, _ = read_table(argv[1])
            part = argv[4]
            toured = in_part(windows, part)
            run = 1
            if len(argv) == 6:
                groups = runs(toured)
                if not re.fullmatch(r"[1-9][0-9]*", argv[5]) or int(argv[5]) > len(groups):
                    raise TableError("the part takes %d client run(s): no run %s" % (len(groups), argv[5]))
                run = int(argv[5])
                toured = groups[run - 1]
            name = "tour.input" if run == 1 else "tour-%d.input" % run
            frames = write_input(toured, argv[2], argv[3], is_first_part(part) and run == 1, name)
            print(frames)
            return 0
        if len(argv) in (6, 7) and argv[0] == "report":
            background = set()
            windows, left_out = read_table(argv[1], background)
            with open(argv[2], encoding="utf-8") as f:
                registered = [l.strip() for l in f if l.strip()]
            logs = argv[3].split(":")
            known = read_known_looks(os.path.join(os.path.dirname(os.path.abspath(argv[1])), "looks_known.txt"))
            pictures = looks.read_words(argv[6]) if len(argv) == 7 else None
            return 1 if report(windows, left_out, registered, logs, argv[4], argv[5], background,
                               worded_sprites(), known, pictures) else 0
    except TableError as e:
        print("tour: %s" % e, file=sys.stderr)
        return 2
    except (OSError, ValueError) as e:
        print("tour: %s" % e, file=sys.stderr)
        return 2
    print("usage: tour.py runs WINDOWS PART | input WINDOWS MAIN_INPUT OUT_DIR PART [RUN] | report WINDOWS REGISTERED LOG OUT_DIR PART"
          " [WORDS] (PART: K/N or WINDOW,WINDOW...; WORDS: the sample's words.tsv)",
          file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
