#!/usr/bin/env python3
"""The window tour's report (scripts/tour/tour.py) on a small table and a
client log written by hand: a window that opened, sent its request and shows
rows is ok; one that did not open, one that sent none of its requests, one
that shows no row, one that asked for pictures not found, placed elements
on another layer than their panel, lies under another window or shows a
screenshot of one colour, the main job's own faults, a registered window
missing from the table and a table window nobody registers are each named;
bad table lines are refused."""
import os
import subprocess
import sys
import tempfile
import unittest

TOUR = None

TABLE = """# window taps requests rows
Good  EntryA          100,101  rows
Shut  EntryB          -        -
Mute  EntryC,Inner    200      -
Bare  EntryD          300      rows
Deep  EntryE>Outer,Inner>Middle,Last  400  -
Lost  EntryF>Gone,Last  -  -
TwinA  Group,InA  500  -
TwinB  Group,InB  600  -
Told  /open_told:3:-1  701  rows
Gift  /open_gift,Group,InG  800  -
TwinC  Group,InC  900  -
Faded  EntryG  -  -
Layered  EntryH  -  -
Under  EntryI  -  -
Blank  EntryJ  -  -
Gone  EntryK  -  -
left-out Hidden  opened only by a server message
close Shut Outer
background 10999999 440
"""
REGISTERED = "Good\nShut\nMute\nBare\nDeep\nLost\nTwinA\nTwinB\nTold\nGift\nTwinC\nFaded\nLayered\nUnder\nBlank\nGone\nHidden\nStray\n"
LOG = """UI factory: no atlas holds the sprite num_yellow_0
input script: screenshot tour/loading.png: 99% #000000
input script: screenshot tour/talk.png: 60% #203040
input script: frame 1398: mark window Good
input script: frame 1399: wait-for 90 EntryA
packet: send 10999999
input script: frame 1400: tap-on EntryA
packet: send 101
packet: recv 440 code 1798456567
packet: recv 102 code 0
packet: recv 103 code -5
input script: window Good shows 4 rows
input script: window Good is on top
input script: screenshot tour/Good.png: 40% #102030
input script: frame 1499: mark window Shut
input script: frame 1500: tap-on EntryB
input script line 12: the window Shut did not open within 150 frames
input script line 13: no rows of the window Shut (it is not open)
input script: frame 1699: mark window Mute
input script: frame 1700: tap-on EntryC
input script: frame 1715: tap-on Inner
packet: send 999
input script: frame 1899: mark window Bare
input script: frame 1900: tap-on EntryD
packet: send 300
input script: window Bare shows 0 rows
input script: frame 2099: mark window Deep
input script: frame 2100: tap-on EntryE
input script: frame 2115: tap-on Inner
input script: frame 2130: tap-on Last
packet: send 400
input script: frame 2299: mark window Lost
input script: frame 2300: tap-on EntryF
input script line 40: the window Gone did not open within 150 frames
input script: frame 2315: tap-on Last
input script: frame 2498: mark window TwinA
input script: frame 2499: wait-for 90 Group
input script: frame 2500: tap-on Group
input script: frame 2515: tap-on InA
packet: send 500
input script: frame 2698: mark window TwinB
input script: frame 2699: wait-for 90 Group
input script: frame 2700: tap-on Group
input script: frame 2715: tap-on InB
packet: send 600
input script: frame 2899: mark window Told
input script: frame 2900: command open_told 3 -1
packet: send 12
packet: recv 700
packet: send 701
input script: window Told shows 2 rows
input script: frame 3099: mark window Gift
input script: frame 3100: command open_gift
input script: frame 3115: wait-for 90 Group
input script: frame 3116: tap-on Group
input script: frame 3131: wait-for 90 InG
input script: frame 3132: tap-on InG
packet: send 800
input script: frame 3133: tap-on Group
input script: frame 3299: mark window TwinC
input script: frame 3300: wait-for 90 Group
input script: frame 3301: tap-on Group
input script: frame 3316: tap-on InC
packet: send 900
input script: frame 3499: mark window Faded
input script: frame 3500: tap-on EntryG
UI factory: no atlas holds the sprite dev_caption_1
UI atlas sprite: the atlas holds no sprite 1000001 (in Icon (UIAtlasSprite))
UI factory: no atlas holds the sprite dev_caption_1
Download failed: http://127.0.0.1:4000/res/ui/banner.iphone.assetbundle: 404 Not Found
http://127.0.0.1:4000/res/ui/banner.iphone.assetbundle failed to load: 404 Not Found
Download failed: http://127.0.0.1:4000/res/model/.iphone.assetbundle: 404 Not Found
input script: frame 3699: mark window Layered
input script: frame 3700: tap-on EntryH
You can't place elements on a layer different than the UIRenderPanel that manages them.
If you want to move elements to a different layer, parent them to a new panel instead. (in Pip0 (UIAtlasSprite))
You can't place elements on a layer different than the UIRenderPanel that manages them.
If you want to move elements to a different layer, parent them to a new panel instead. (in Child (UILabel))
input script: frame 3899: mark window Under
input script: frame 3900: tap-on EntryI
input script: window Under is covered by Popup
input script: frame 3999: mark window Gone
input script: frame 4000: tap-on EntryK
input script: frame 4015: wait-window 150 Gone
input script line 140: cannot tell what lies over the window Gone (it is not open)
input script: frame 4099: mark window Blank
input script: frame 4100: tap-on EntryJ
input script: screenshot tour/Blank.png: 96% #F8F8F8
input script: frame 4102: wait-for 90 CloseButton
input script line 150: no visible element named CloseButton within 90 frames
"""


def run(*args):
    return subprocess.run([sys.executable, TOUR, *args], capture_output=True, text=True, timeout=60)


class Report(unittest.TestCase):
    def test_each_failure_is_named_and_the_good_window_is_ok(self):
        with tempfile.TemporaryDirectory() as d:
            paths = {n: os.path.join(d, n) for n in ("windows.txt", "registered.txt", "client.log")}
            for name, text in (("windows.txt", TABLE), ("registered.txt", REGISTERED), ("client.log", LOG)):
                with open(paths[name], "w") as f:
                    f.write(text)
            r = run("input", paths["windows.txt"], os.devnull, d, "2/2")
            self.assertNotEqual(r.returncode, 0, "an empty main job input has no frames")
            # The main job's steps are shot where its input marks them, after
            # the wait for their screens.
            steps = ["sign-in", "server-list", "role-creation", "loading", "main-scene", "talk"]
            with open(os.path.join(d, "main.input"), "w") as f:
                f.write("20 tap 1 1\n21 wait-log 900 screen up\n22 mark step sign-in\n" +
                        "".join("%d mark step %s\n" % (30 + i, s) for i, s in enumerate(steps[1:])))
            r = run("input", paths["windows.txt"], os.path.join(d, "main.input"), d, "1/1")
            self.assertEqual(r.returncode, 0, r.stderr)
            with open(os.path.join(d, "tour.input")) as f:
                lines = f.read().splitlines()
            at = lines.index("22 mark step sign-in")
            self.assertEqual(lines[at - 1:at + 2], ["21 wait-log 900 screen up", "22 mark step sign-in",
                                                    "22 screenshot " + os.path.join(d, "sign-in.png")])
            for i, s in enumerate(steps[1:]):
                at = lines.index("%d mark step %s" % (30 + i, s))
                self.assertEqual(lines[at + 1], "%d screenshot %s" % (30 + i, os.path.join(d, s + ".png")))
            # The main scene's step has the layout of the main screen's root.
            at = lines.index("33 mark step main-scene")
            self.assertEqual(lines[at + 2], "33 layout Module82Root " + os.path.join(d, "main-scene.layout"))
            self.assertGreater(int(r.stdout), 4 * 150)
            with open(os.path.join(d, "tour.input")) as f:
                script = f.read()
            self.assertIn("tap-on EntryC\n", script)
            self.assertIn("tap-on Inner\n", script)
            self.assertIn("wait-window 150 Mute\n", script)
            # Each window's part of the log starts at its mark, before its
            # path; what lies over it is asked before its screenshot.
            steps = [l.split(None, 1)[1] for l in script.splitlines()]
            at = steps.index("mark window Mute")
            self.assertEqual(steps[at + 1:at + 3], ["wait-for 90 EntryC", "tap-on EntryC"])
            at = steps.index("on-top Mute")
            self.assertEqual(steps[at - 1:at + 2], ["rows Mute", "on-top Mute",
                                                    "screenshot " + os.path.join(d, "Mute.png")])
            # A developer command step is typed, not waited for or tapped.
            steps = [l.split(None, 1)[1] for l in script.splitlines()]
            at = steps.index("command open_told 3 -1")
            self.assertEqual(steps[at - 2:at + 2], ["tap-on CloseButton", "mark window Told",
                                                    "command open_told 3 -1", "wait-window 150 Told"])
            # A path through two windows: each is waited for before the next
            # tap, and after the shot the three close, the toured one first.
            steps = [l.split(None, 1)[1] for l in script.splitlines()]
            steps = steps[steps.index("tap-on EntryE"):steps.index("wait-for 90 EntryF")]
            self.assertEqual([s for s in steps if not s.startswith(("rows", "on-top", "screenshot", "layout", "mark"))], [
                "tap-on EntryE", "wait-window 150 Outer", "wait-for 90 Inner", "tap-on Inner",
                "wait-window 150 Middle", "wait-for 90 Last", "tap-on Last", "wait-window 150 Deep",
                "wait-for 90 CloseButton", "tap-on CloseButton", "wait-for 90 CloseButton", "tap-on CloseButton",
                "wait-for 90 Shut", "tap-on Shut"])
            # The report reads the log as the client wrote it.
            r = run("report", paths["windows.txt"], paths["registered.txt"], paths["client.log"], d, "1/1")
            self.assertEqual(r.returncode, 1, r.stdout + r.stderr)
            failures = sorted(l for l in r.stdout.splitlines() if l.startswith("tour: "))
            self.assertEqual(failures, sorted([
                "tour: Stray: registered, but neither in the tour's table nor left out",
                "tour: Shut: did not open",
                "tour: Mute: sent none of 200",
                "tour: Bare: shows no row",
                "tour: Lost: its path's window Gone did not open",
                "tour: Faded: pictures not found: sprite dev_caption_1, sprite 1000001, "
                "file ui/banner.iphone.assetbundle, file of no name (model/.iphone.assetbundle)",
                "tour: Layered: elements on another UI layer than their panel: Pip0 (UIAtlasSprite), Child (UILabel)",
                "tour: Under: covered by Popup",
                "tour: Gone: closed before its screenshot",
                "tour: Blank: the screenshot is 96% one colour (#F8F8F8)",
                "tour: Blank: not closed: no CloseButton to tap",
                "tour: main job: pictures not found: sprite num_yellow_0",
                "tour: main job: the step loading's screenshot is 99% one colour (#000000)",
            ] + ["tour: main job: no screenshot of the step %s" % s for s in
                 ("sign-in", "server-list", "role-creation", "loading", "main-scene", "talk", "bag",
                  "power-change")]))
            with open(os.path.join(d, "index.md")) as f:
                index = f.read()
            self.assertIn("| Good | taps on EntryA | 101 | 102, 103 (code -5) | 4 | ok |", index)
            self.assertIn("| Mute | taps on EntryC → Inner | 999 | none | - | sent none of 200 |", index)
            self.assertIn("| Hidden | opened only by a server message |", index)
            self.assertIn("| Deep | taps on EntryE (opens Outer) → Inner (opens Middle) → Last | 400 | none | - | ok |",
                          index)
            self.assertIn("| TwinA | taps on Group → InA | 500 | none | - | ok |", index)
            self.assertIn("| TwinB | taps on Group → InB | 600 | none | - | ok |", index)
            self.assertIn("| Told | taps on the developer command 'open_told 3 -1' | 12, 701 | 700 | 2 | ok |", index)
            # A later step of a path that is the next window's first tap
            # stays with its own window.
            self.assertIn("| Gift | taps on the developer command 'open_gift' → Group → InG | 800 | none | - | ok |",
                          index)
            self.assertIn("| TwinC | taps on Group → InC | 900 | none | - | ok |", index)
            self.assertIn("| Under | taps on EntryI | none | none | - | covered by Popup |", index)

    def test_a_main_job_step_listed_as_still_wrong_is_shown_not_failed(self):
        over = ("screen\t100\t60\n"
                "text\tModule82Root/A\t10\t10\t40\t20\t#FFFFFFFF\tnone\t#000000FF\t攻\n"
                "text\tValueChangePopup[popup]/B\t14\t12\t44\t22\t#FFFFFFFF\tnone\t#000000FF\t战力\n")
        named = ("main job: the main screen at the step power-change: text Module82Root/A ('攻') and text "
                 "ValueChangePopup[popup]/B ('战力') are drawn over each other")
        with tempfile.TemporaryDirectory() as d:
            table = os.path.join(d, "windows.txt")
            with open(table, "w") as f:
                f.write("# no windows\n")
            with open(os.path.join(d, "power-change.png"), "wb") as f:
                f.write(b"\x89PNG\r\n\x1a\n")
            with open(os.path.join(d, "power-change.layout"), "w", encoding="utf-8") as f:
                f.write(over)
            r = run("report", table, os.devnull, os.devnull, d, "1/1")
            self.assertIn("tour: " + named, r.stdout.splitlines())
            with open(os.path.join(d, "looks_known.txt"), "w", encoding="utf-8") as f:
                f.write("# why\npower-change   the popup stands where its place is given\n")
            r = run("report", table, os.devnull, os.devnull, d, "1/1")
            self.assertNotIn("tour: " + named, r.stdout.splitlines())
            self.assertIn("tour: still looks wrong (listed): " + named, r.stdout.splitlines())
            with open(os.path.join(d, "index.md"), encoding="utf-8") as f:
                self.assertIn("- " + named, f.read().split("## Still looking wrong")[1])
            # Listed, and right again: named for taking out.
            with open(os.path.join(d, "power-change.layout"), "w", encoding="utf-8") as f:
                f.write("screen\t100\t60\n")
            r = run("report", table, os.devnull, os.devnull, d, "1/1")
            self.assertIn("tour: the step power-change is listed in looks_known.txt, and nothing looks wrong in it "
                          "now: take it out", r.stdout.splitlines())

    def test_bad_table_lines_are_refused_with_their_line(self):
        cases = [
            ("Good EntryA 100\n", "windows.txt:1: a window line is WINDOW TAPS REQUESTS ROWS"),
            ("Good EntryA 10x rows\n", "windows.txt:1: REQUESTS are message ids"),
            ("Good EntryA - many\n", "windows.txt:1: ROWS is 'rows' or '-', not 'many'"),
            ("\nleft-out Good\n", "windows.txt:2: left-out needs a window and the reason"),
            ("Good A - -\nleft-out Good why\n", "windows.txt:2: Good is in the table twice"),
            ("background\n", "windows.txt:1: background needs message ids"),
            ("close X\n", "windows.txt:1: close needs the button's name and windows"),
            ("close - Open\nOpen A - -\nNext B - -\n", "windows.txt: Open: no tap closes it, so it comes last"),
            ("close A,>W Open\nOpen A - -\n", "windows.txt:1: a tap is NAME or NAME>WINDOW, not '>W'"),
            ("close A>W,B Open\nOpen A - -\n", "windows.txt:1: a close is taps on names, not 'A>W,B'"),
            ("close /shut Open\nOpen A - -\n", "windows.txt:1: a close is taps on names, not '/shut'"),
            ("Good A,hold: - -\n", "windows.txt:1: a tap is NAME or NAME>WINDOW, not 'hold:'"),
            ("Good A,next: - -\n", "windows.txt:1: a tap is NAME or NAME>WINDOW, not 'next:'"),
            ("Good A>W,B - -\nDeep A>,B - -\n", "windows.txt:2: a tap is NAME or NAME>WINDOW, not 'A>'"),
            ("Good >W,B - -\n", "windows.txt:1: a tap is NAME or NAME>WINDOW, not '>W'"),
            ("Good A,B>W - -\n", "windows.txt:1: the last tap opens the window itself: no '>W'"),
            ("last\n", "windows.txt:1: last needs windows"),
            ("Good /open:x - -\n", "windows.txt:1: a command is /WORD with up to three :NUMBER arguments, not '/open:x'"),
            ("Good /a:1:2:3:4 - -\n", "windows.txt:1: a command is /WORD with up to three"),
            ("Good A - -\nlast Gone\n", "windows.txt: last: Gone has no window line"),
        ]
        for text, error in cases:
            with self.subTest(text=text), tempfile.TemporaryDirectory() as d:
                table = os.path.join(d, "windows.txt")
                with open(table, "w") as f:
                    f.write(text)
                r = run("report", table, os.devnull, os.devnull, d, "1/1")
                self.assertEqual(r.returncode, 2, r.stdout + r.stderr)
                self.assertEqual(len(r.stderr.strip().splitlines()), 1, r.stderr)
                self.assertIn(error, r.stderr)

    def test_a_list_of_names_tours_those_windows_in_the_table_order(self):
        with tempfile.TemporaryDirectory() as d:
            table, main = os.path.join(d, "windows.txt"), os.path.join(d, "main.input")
            with open(table, "w") as f:
                f.write(TABLE)
            with open(main, "w") as f:
                f.write("10 tap 1 1\n")
            r = run("input", table, main, d, "Deep,Good")
            self.assertEqual(r.returncode, 0, r.stderr)
            with open(os.path.join(d, "tour.input")) as f:
                taps = [l.split()[2] for l in f if l.split()[1:2] == ["tap-on"]]
            # The bag's close, then Good's path and close, then Deep's path
            # and its closes (Deep's own, Middle's, Outer's by its named
            # button); a run of named windows is not the main job's, which
            # alone shoots the power's change.
            self.assertEqual(taps, ["CloseButton", "EntryA", "CloseButton", "EntryE", "Inner", "Last",
                                    "CloseButton", "CloseButton", "Shut"])
            self.assertNotIn("screenshot " + os.path.join(d, "sign-in.png"), open(os.path.join(d, "tour.input")).read())
            r = run("input", table, main, d, "Good,Nowhere")
            self.assertEqual(r.returncode, 2)
            self.assertIn("not windows of the tour's table: Nowhere", r.stderr)

    def test_step_kinds_and_closing_paths(self):
        # A name holding a comma, a child named by its index below a named
        # parent, a long press; a window closed by its entry tapped again;
        # two windows no tap closes, each the last of its part; taps that
        # follow the one before at once (next:).
        table = ("Marked Entry>Outer,2\\,1,Grid/0 - -\n"
                 "Pressed Bag,hold:Slot3 - -\n"
                 "Hurried Door,late:Note,next:Hole,next:Over/Button - -\n"
                 "Toggled Group,Toggled - -\n"
                 "close Group,Toggled Toggled\n"
                 "StuckA A - -\nStuckB B - -\nclose - StuckA StuckB\nlast StuckA StuckB\n")
        with tempfile.TemporaryDirectory() as d:
            with open(os.path.join(d, "windows.txt"), "w") as f:
                f.write(table)
            with open(os.path.join(d, "main.input"), "w") as f:
                f.write("20 tap 1 1\n")
            r = run("input", os.path.join(d, "windows.txt"), os.path.join(d, "main.input"), d, "1/1")
            self.assertEqual(r.returncode, 0, r.stderr)
            with open(os.path.join(d, "tour.input")) as f:
                lines = f.read().splitlines()
            steps = [l.split(None, 1)[1] for l in lines]
            steps = [s for s in steps[steps.index("wait-for 90 Entry"):] if not s.startswith(("rows", "on-top", "screenshot", "layout", "mark"))]
            self.assertEqual(steps[:steps.index("wait-window 150 Marked") + 1], [
                "wait-for 90 Entry", "tap-on Entry", "wait-window 150 Outer", "wait-for 90 2,1", "tap-on 2,1",
                "wait-for 90 Grid/0", "tap-on Grid/0", "wait-window 150 Marked"])
            at = steps.index("press-on Slot3")
            self.assertEqual(steps[at - 1:at + 3], ["wait-for 90 Slot3", "press-on Slot3", "release",
                                                    "wait-window 150 Pressed"])
            frames = {l.split(None, 1)[1]: int(l.split()[0]) for l in lines if not l.startswith("#")}
            self.assertGreaterEqual(frames["release"] - frames["press-on Slot3"], 10)
            at = steps.index("tap-on Note")
            self.assertEqual(steps[at - 1:at + 6], ["wait-for 300 Note", "tap-on Note", "wait-for 90 Hole",
                                                    "tap-on Hole", "wait-for 90 Over/Button", "tap-on Over/Button",
                                                    "wait-window 150 Hurried"])
            self.assertEqual([frames[s] for s in steps[at:at + 5]], list(range(frames["tap-on Note"],
                                                                                 frames["tap-on Note"] + 5)))
            self.assertGreaterEqual(frames["wait-for 300 Note"] - frames["tap-on Door"], 14)
            at = steps.index("wait-window 150 Toggled")
            self.assertEqual(steps[at + 1:at + 5], ["wait-for 90 Group", "tap-on Group", "wait-for 90 Toggled",
                                                    "tap-on Toggled"])
            self.assertEqual(steps[-4:], ["wait-window 150 StuckA", "wait-for 90 B", "tap-on B",
                                          "wait-window 150 StuckB"])
            log = ("input script: frame 99: mark window Pressed\n"
                   "input script: frame 100: wait-for 90 Bag\ninput script: frame 101: tap-on Bag\n"
                   "input script: frame 115: wait-for 90 Slot3\ninput script: frame 116: press-on Slot3\n"
                   "packet: send 77\n")
            with open(os.path.join(d, "client.log"), "w") as f:
                f.write(log)
            r = run("report", os.path.join(d, "windows.txt"), os.devnull, os.path.join(d, "client.log"), d,
                    "Pressed")
            self.assertEqual(r.returncode, 0, r.stdout + r.stderr)
            with open(os.path.join(d, "index.md")) as f:
                self.assertIn("| Pressed | taps on Bag → a long press on Slot3 | 77 | none | - | ok |", f.read())
        # In two parts each stuck window ends its own (one to a part, so
        # that neither part takes a second client run).
        for part, last in (("1/2", "A"), ("2/2", "B")):
            with tempfile.TemporaryDirectory() as d:
                with open(os.path.join(d, "windows.txt"), "w") as f:
                    f.write(table)
                with open(os.path.join(d, "main.input"), "w") as f:
                    f.write("20 tap 1 1\n")
                r = run("input", os.path.join(d, "windows.txt"), os.path.join(d, "main.input"), d, part)
                self.assertEqual(r.returncode, 0, r.stderr)
                with open(os.path.join(d, "tour.input")) as f:
                    taps = [l.split()[2] for l in f if l.split()[1:2] == ["tap-on"]]
                self.assertEqual(taps[-1], last)
                self.assertNotIn("A" if last == "B" else "B", taps)

    def test_last_windows_come_at_the_end_and_a_part_may_name_windows(self):
        table = "Stuck A - -\nlast Stuck\nOne B - -\nTwo C - -\nThree D - -\n"
        cases = [
            ("1/1", ["B", "C", "D", "A"]),
            # Two parts: the last window ends part 1's run, with Two;
            # One and Three here.
            ("2/2", ["B", "D"]),
            ("Stuck,Two", ["C", "A"]),
            ("Three", ["D"]),
        ]
        for part, taps in cases:
            with self.subTest(part=part), tempfile.TemporaryDirectory() as d:
                with open(os.path.join(d, "windows.txt"), "w") as f:
                    f.write(table)
                with open(os.path.join(d, "main.input"), "w") as f:
                    f.write("20 tap 1 1\n30 mark step sign-in\n")
                r = run("input", os.path.join(d, "windows.txt"), os.path.join(d, "main.input"), d, part)
                self.assertEqual(r.returncode, 0, r.stderr)
                with open(os.path.join(d, "tour.input")) as f:
                    tapped = [l.split()[2] for l in f if l.split()[1:2] == ["tap-on"] and l.split()[2] in "ABCD"]
                self.assertEqual(tapped, taps)
                # Only part 1 of N has the main job's steps.
                with open(os.path.join(d, "tour.input")) as f:
                    self.assertEqual("screenshot %s" % os.path.join(d, "sign-in.png") in f.read(), part == "1/1")
        with tempfile.TemporaryDirectory() as d:
            with open(os.path.join(d, "windows.txt"), "w") as f:
                f.write(table)
            r = run("input", os.path.join(d, "windows.txt"), os.devnull, d, "One,Nope")
            self.assertEqual(r.returncode, 2, r.stdout + r.stderr)
            self.assertIn("not windows of the tour's table: Nope", r.stderr)

    def test_windows_no_tap_closes_each_end_a_client_run(self):
        # Two stuck windows in one part: two runs, the second a
        # fresh client's (its own input, without the main job's shots), and
        # the report reads each run's windows from that run's log.
        table = ("StuckA A 1 -\nStuckB B 2 -\nOne C 3 -\nTwo D 4 -\nclose - StuckA StuckB\n"
                 "last StuckA StuckB\n")
        with tempfile.TemporaryDirectory() as d:
            paths = {n: os.path.join(d, n) for n in ("windows.txt", "main.input", "registered.txt")}
            for name, text in (("windows.txt", table), ("main.input", "20 tap 1 1\n30 mark step sign-in\n"),
                               ("registered.txt", "StuckA\nStuckB\nOne\nTwo\n")):
                with open(paths[name], "w") as f:
                    f.write(text)
            for part, count in (("1/1", 2), ("StuckA,StuckB", 2), ("One,Two", 1), ("1/2", 1), ("Two,StuckB", 1)):
                r = run("runs", paths["windows.txt"], part)
                self.assertEqual((r.returncode, r.stdout.strip()), (0, str(count)), (part, r.stderr))
            expected = {1: ("tour.input", ["C", "D", "A"]), 2: ("tour-2.input", ["B"])}
            for number, (name, taps) in expected.items():
                r = run("input", paths["windows.txt"], paths["main.input"], d, "1/1", str(number))
                self.assertEqual(r.returncode, 0, r.stderr)
                with open(os.path.join(d, name)) as f:
                    script = f.read()
                self.assertEqual([l.split()[2] for l in script.splitlines()
                                  if l.split()[1:2] == ["tap-on"] and l.split()[2] in "ABCD"], taps)
                self.assertEqual("screenshot %s" % os.path.join(d, "sign-in.png") in script, number == 1)
            r = run("input", paths["windows.txt"], paths["main.input"], d, "1/1", "3")
            self.assertEqual(r.returncode, 2)
            self.assertIn("the part takes 2 client run(s): no run 3", r.stderr)
            logs = []
            for number, text in enumerate(["input script: frame 899: mark window One\n"
                                           "input script: frame 900: tap-on C\npacket: send 3\n"
                                           "input script: frame 1099: mark window StuckA\n"
                                           "input script: frame 1100: tap-on A\npacket: send 1\n",
                                           "input script: frame 899: mark window StuckB\n"
                                           "input script: frame 900: tap-on B\npacket: send 2\n"], 1):
                logs.append(os.path.join(d, "client-%d.log" % number))
                with open(logs[-1], "w") as f:
                    f.write(text)
            r = run("report", paths["windows.txt"], paths["registered.txt"], ":".join(logs), d, "StuckB,One,StuckA")
            self.assertEqual(r.returncode, 0, r.stdout + r.stderr)
            with open(os.path.join(d, "index.md")) as f:
                index = f.read()
            self.assertIn("| One | taps on C | 3 | none | - | ok |", index)
            self.assertIn("| StuckA | taps on A | 1 | none | - | ok |", index)
            self.assertIn("| StuckB | taps on B | 2 | none | - | ok |", index)
            r = run("report", paths["windows.txt"], paths["registered.txt"], logs[0] + ":" + ":".join(logs), d, "1/1")
            self.assertEqual(r.returncode, 2)
            self.assertIn("the part takes 2 client run(s), not 3 logs", r.stderr)

    def test_runs_after_the_main_jobs_own_begin_at_the_main_scene(self):
        # The main job's run plays it whole (its talk at frame 500); the
        # others stop at its main-scene step, unless a window of the run is
        # on a main-job line.
        table = ("StuckA A 1 -\nStuckB B 2 -\nOne C 3 -\nTwo D 4 -\nclose - StuckA StuckB\n"
                 "last StuckA StuckB\nmain-job Two\n")
        main = "30 mark step sign-in\n400 mark step main-scene\n500 tap 568 320\n"
        with tempfile.TemporaryDirectory() as d:
            paths = {n: os.path.join(d, n) for n in ("windows.txt", "main.input")}
            for name, text in (("windows.txt", table), ("main.input", main)):
                with open(paths[name], "w") as f:
                    f.write(text)
            for part, run_number, name, talk in (("1/1", "1", "tour.input", True), ("One,StuckA", "1", "tour.input", False),
                                                 ("StuckA,StuckB", "2", "tour-2.input", False),
                                                 ("Two,StuckA", "1", "tour.input", True)):
                r = run("input", paths["windows.txt"], paths["main.input"], d, part, run_number)
                self.assertEqual(r.returncode, 0, r.stderr)
                with open(os.path.join(d, name)) as f:
                    lines = f.read().splitlines()
                self.assertEqual("500 tap 568 320" in lines, talk, (part, run_number))
                self.assertIn("400 mark step main-scene", lines)
                # The windows follow what was played of the main job.
                first = min(int(l.split()[0]) for l in lines if " mark window " in l)
                self.assertGreater(first, 500 if talk else 400)
                self.assertLess(first, 600 if talk else 500, (part, run_number))

    def test_a_window_that_leaves_the_map_is_closed_and_ends_its_run(self):
        # Closed by its close button, then the next window comes in a fresh
        # client's run; an ends-run line must name a window of the table.
        with tempfile.TemporaryDirectory() as d:
            paths = {n: os.path.join(d, n) for n in ("windows.txt", "bad.txt", "main.input")}
            for name, text in (("windows.txt", "Away A 1 -\nOne C 3 -\nTwo D 4 -\nends-run Away\n"),
                               ("bad.txt", "One C 3 -\nends-run Away\n"), ("main.input", "20 tap 1 1\n")):
                with open(paths[name], "w") as f:
                    f.write(text)
            # Named with the others it comes in the table's order and the
            # windows after it in a second run; in a part of K/N it comes
            # last, so that the part needs no second client.
            for part, count in (("Away,One,Two", 2), ("1/1", 1), ("One,Two", 1), ("Away", 1)):
                r = run("runs", paths["windows.txt"], part)
                self.assertEqual((r.returncode, r.stdout.strip()), (0, str(count)), (part, r.stderr))
            for number, taps in ((1, ["A", "CloseButton"]), (2, ["C", "CloseButton", "D", "CloseButton"])):
                r = run("input", paths["windows.txt"], paths["main.input"], d, "Away,One,Two", str(number))
                self.assertEqual(r.returncode, 0, r.stderr)
                with open(os.path.join(d, "tour.input" if number == 1 else "tour-2.input")) as f:
                    script = f.read().splitlines()
                # After the bag's close; a run ended by a window that leaves
                # the map shoots no power's change.
                self.assertEqual([l.split()[2] for l in script if l.split()[1:2] == ["tap-on"]][1:], taps)
            r = run("runs", paths["bad.txt"], "1/1")
            self.assertEqual(r.returncode, 2)
            self.assertIn("ends-run: Away has no window line", r.stderr)

    def test_a_window_that_builds_its_page_in_steps_is_shot_once_they_have_run(self):
        # A reveal and counting numbers take seconds after the window opens:
        # a settling window's screenshot comes later than a plain one's, and
        # a settles line must name a window of the table.
        with tempfile.TemporaryDirectory() as d:
            for name, text in (("windows.txt", "Plain A - -\nSlow B - -\nsettles Slow\n"),
                               ("bad.txt", "Plain A - -\nsettles Slow\n"), ("main.input", "20 tap 1 1\n")):
                with open(os.path.join(d, name), "w") as f:
                    f.write(text)
            r = run("input", os.path.join(d, "windows.txt"), os.path.join(d, "main.input"), d, "1/1")
            self.assertEqual(r.returncode, 0, r.stderr)
            with open(os.path.join(d, "tour.input")) as f:
                frames = {" ".join(l.split()[1:]): int(l.split()[0]) for l in f if l.strip() and not l.startswith("#")}
            wait = {w: next(v for k, v in frames.items() if k.startswith("wait-window") and k.endswith(" " + w))
                    for w in ("Plain", "Slow")}
            shot = {w: next(v for k, v in frames.items() if k.startswith("screenshot") and k.endswith(w + ".png"))
                    for w in ("Plain", "Slow")}
            # Two seconds of a reveal and two of counting (30 frames a second) come first.
            self.assertGreaterEqual(shot["Slow"] - wait["Slow"], shot["Plain"] - wait["Plain"] + 45)
            r = run("input", os.path.join(d, "bad.txt"), os.path.join(d, "main.input"), d, "1/1")
            self.assertEqual(r.returncode, 2)
            self.assertIn("settles: Slow has no window line", r.stderr)

    def test_a_view_of_another_map_is_shot_once_shown_and_ends_its_run(self):
        # A map's panel of the main screen, reached by a travel from a
        # window: the tour waits for its element and shoots it with the
        # main screen's layout (no rows), closes the window its path opened
        # and ends the run; no module registers it. A view that does not end
        # its run is refused.
        with tempfile.TemporaryDirectory() as d:
            for name, text in (("windows.txt", "Panel A>MapWindow,Go - -\nOne C 3 -\nview Panel\nends-run Panel\n"),
                               ("bad.txt", "Panel A - -\nview Panel\n"), ("main.input", "20 tap 1 1\n"),
                               ("registered.txt", "MapWindow\nOne\n")):
                with open(os.path.join(d, name), "w") as f:
                    f.write(text)
            r = run("runs", os.path.join(d, "windows.txt"), "Panel,One")
            self.assertEqual((r.returncode, r.stdout.strip()), (0, "2"), r.stderr)
            r = run("input", os.path.join(d, "windows.txt"), os.path.join(d, "main.input"), d, "Panel,One", "1")
            self.assertEqual(r.returncode, 0, r.stderr)
            with open(os.path.join(d, "tour.input")) as f:
                script = [" ".join(l.split()[1:]) for l in f if l.strip() and not l.startswith("#")]
            at = script.index("mark window Panel")
            mine = script[at:]
            self.assertIn("wait-for 150 Panel", mine)
            self.assertIn("screenshot " + os.path.join(d, "Panel.png"), mine)
            self.assertFalse(any(l.split()[0] in ("rows", "on-top") for l in mine), mine)
            self.assertIn("layout Module82Root " + os.path.join(d, "Panel.layout"), mine)
            self.assertEqual([l.split()[1] for l in mine if l.startswith("tap-on")], ["A", "Go", "CloseButton"])
            # Shown: ok without a registration; not shown: named.
            for shown, result in ((True, "ok"), (False, "did not open")):
                with open(os.path.join(d, "client.log"), "w") as f:
                    f.write("input script: frame 1000: mark window Panel\ninput script: frame 1001: tap-on A\n" +
                            ("input script: screenshot %s: 40%% #102030\n" % os.path.join(d, "Panel.png") if shown
                             else "input script line 9: no visible element named Panel within 150 frames\n"))
                r = run("report", os.path.join(d, "windows.txt"), os.path.join(d, "registered.txt"),
                        os.path.join(d, "client.log"), d, "Panel")
                with open(os.path.join(d, "index.md")) as f:
                    row = next(l for l in f if l.startswith("| Panel") or l.startswith("| [Panel]"))
                self.assertTrue(row.rstrip().endswith("| %s |" % result), row)
                self.assertNotIn("no module registers it", r.stdout)
            # Two texts of the main screen over each other are named.
            with open(os.path.join(d, "Panel.png"), "wb") as f:
                f.write(b"")
            with open(os.path.join(d, "Panel.layout"), "w") as f:
                f.write("screen\t60\t40\ntext\tModule82Root/A\t10\t10\t40\t20\t#FFFFFFFF\tnone\t#000000FF\t进行中\n"
                        "text\tModule82Root/B\t12\t11\t38\t19\t#FFFFFFFF\tnone\t#000000FF\t巡逻\n")
            with open(os.path.join(d, "client.log"), "w") as f:
                f.write("input script: frame 1000: mark window Panel\ninput script: frame 1001: tap-on A\n")
            r = run("report", os.path.join(d, "windows.txt"), os.path.join(d, "registered.txt"),
                    os.path.join(d, "client.log"), d, "Panel")
            self.assertIn("Panel: text Module82Root/A ('进行中') and text Module82Root/B ('巡逻') are drawn over each other",
                          r.stdout)
            r = run("runs", os.path.join(d, "bad.txt"), "1/1")
            self.assertEqual(r.returncode, 2)
            self.assertIn("view: Panel is shown on another map", r.stderr)
            # A view whose root draws nothing to press is waited for by the
            # child named after it, and not shown when that child is not.
            with open(os.path.join(d, "child.txt"), "w") as f:
                f.write("Panel A>MapWindow,Go - -\nview Panel/Help\nends-run Panel\n")
            r = run("input", os.path.join(d, "child.txt"), os.path.join(d, "main.input"), d, "Panel", "1")
            self.assertEqual(r.returncode, 0, r.stderr)
            with open(os.path.join(d, "tour.input")) as f:
                self.assertIn("wait-for 150 Panel/Help", f.read())
            with open(os.path.join(d, "client.log"), "w") as f:
                f.write("input script: frame 1000: mark window Panel\n"
                        "input script line 9: no visible element named Panel/Help within 150 frames\n")
            run("report", os.path.join(d, "child.txt"), os.path.join(d, "registered.txt"),
                os.path.join(d, "client.log"), d, "Panel")
            with open(os.path.join(d, "index.md")) as f:
                row = next(l for l in f if l.startswith("| Panel") or l.startswith("| [Panel]"))
            self.assertTrue(row.rstrip().endswith("| did not open |"), row)

    def test_parts_share_the_windows_by_their_frames(self):
        # Six windows, two of them ending a client run, of unequal length
        # (a long press, a window opened on the way): in two parts each
        # window is toured once, each part ends one run with its stuck
        # window, and the parts' frames differ by less than the longest
        # window's.
        table = ("Long Bag,hold:Slot,Inner>Deep,Long - -\nA A - -\nB B - -\nC C - -\n"
                 "StuckA SA - -\nStuckB SB - -\nclose - StuckA StuckB\nlast StuckA StuckB\n")
        with tempfile.TemporaryDirectory() as d:
            with open(os.path.join(d, "windows.txt"), "w") as f:
                f.write(table)
            with open(os.path.join(d, "main.input"), "w") as f:
                f.write("20 tap 1 1\n")
            toured, lengths = [], []
            for part in ("1/2", "2/2"):
                r = run("runs", os.path.join(d, "windows.txt"), part)
                self.assertEqual((r.returncode, r.stdout.strip()), (0, "1"), (part, r.stderr))
                r = run("input", os.path.join(d, "windows.txt"), os.path.join(d, "main.input"), d, part)
                self.assertEqual(r.returncode, 0, r.stderr)
                with open(os.path.join(d, "tour.input")) as f:
                    lines = [l for l in f.read().splitlines() if l.strip() and not l.startswith("#")]
                names = [l.split()[3] for l in lines if l.split()[1:3] == ["mark", "window"]]
                self.assertTrue(names[-1].startswith("Stuck"), names)
                toured += names
                first = next(int(l.split()[0]) for l in lines if l.split()[1:3] == ["mark", "window"])
                lengths.append(int(lines[-1].split()[0]) - first)
            self.assertEqual(sorted(toured), ["A", "B", "C", "Long", "StuckA", "StuckB"])
            self.assertLess(abs(lengths[0] - lengths[1]), 150, lengths)


if __name__ == "__main__":
    TOUR = sys.argv.pop(1)
    unittest.main(verbosity=1)
