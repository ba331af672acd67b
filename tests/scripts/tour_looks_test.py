#!/usr/bin/env python3
"""The tour's checks of what a player sees (scripts/tour/looks.py) on small
screenshots and layouts written here: a faint text, an element past its
window's frame or cut by the screen's edge, two texts over each other and
a plate of words left blank are each named by the element; what a grader
reads as fine (a light text on a dark plate, an outlined text, a close
button on the frame's corner, a backdrop larger than the frame, lines that
touch, a plate with its words) is not. The report names the window."""
import os
import struct
import sys
import tempfile
import unittest
import zlib

looks = None
tour = None

W, H = 60, 40


def encode_png(rows, filters):
    """An RGB PNG of rows of (r, g, b) pixels, each row under its filter
    (0 none, 1 sub, 2 up, 4 the predictor of the three)."""
    raw, prev = bytearray(), bytes(3 * len(rows[0]))
    for y, row in enumerate(rows):
        line = bytes(v for p in row for v in p)
        f = filters[y % len(filters)]
        out = bytearray()
        for i, v in enumerate(line):
            a = line[i - 3] if i >= 3 else 0
            b, c = prev[i], prev[i - 3] if i >= 3 else 0
            if f == 1:
                v -= a
            elif f == 2:
                v -= b
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                v -= a if pa <= pb and pa <= pc else b if pb <= pc else c
            out.append(v & 255)
        raw += bytes([f]) + out
        prev = line

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(bytes(raw))) + chunk(b"IEND", b""))


def picture(fill, boxes=(), w=W, h=H):
    """w x h pixels of one colour with boxes (x0, y0, x1, y1, colour) over it."""
    rows = [[fill] * w for _ in range(h)]
    for x0, y0, x1, y1, c in boxes:
        for y in range(y0, y1):
            for x in range(x0, x1):
                rows[y][x] = c
    return rows


def glyphs(x0, y0, x1, y1, c):
    """Letter strokes: one-pixel columns two apart across the box."""
    return [(x, y0, x + 1, y1, c) for x in range(x0, x1, 2)]


class Looks(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)

    def check(self, rows, layout, worded=frozenset(), pictures=None):
        png, plan = os.path.join(self.dir.name, "w.png"), os.path.join(self.dir.name, "w.layout")
        with open(png, "wb") as f:
            f.write(encode_png(rows, [0]))
        with open(plan, "w", encoding="utf-8") as f:
            f.write("screen\t%d\t%d\n" % (len(rows[0]), len(rows)) + "".join("\t".join(str(v) for v in l) + "\n" for l in layout))
        return looks.faults(plan, png, worded, pictures)

    def test_the_rows_read_the_same_under_every_filter(self):
        rows = picture((10, 200, 30), [(5, 5, 20, 30, (250, 4, 128))] + glyphs(30, 2, 58, 38, (0, 0, 255)))
        for filters in ([0], [1], [2], [4], [1, 4, 2, 0]):
            path = os.path.join(self.dir.name, "f.png")
            with open(path, "wb") as f:
                f.write(encode_png(rows, filters))
            w, h, got = looks.read_png(path)
            self.assertEqual((w, h), (W, H))
            self.assertEqual(got, [bytes(v for p in r for v in p) for r in rows], filters)

    def test_a_text_too_close_to_what_lies_behind_it(self):
        dark, grey, white = (30, 30, 40), (70, 70, 80), (240, 240, 240)
        cases = [
            # (what the text is drawn in, its effect, the effect's colour, faint)
            ("#464650FF", "none", "#000000FF", True),
            ("#F0F0F0FF", "none", "#000000FF", False),
            # Light text, mostly see-through: it reads as the plate.
            ("#F0F0F020", "none", "#000000FF", True),
            # Grey on dark, set off by a light outline.
            ("#464650FF", "outline", "#F0F0F0FF", False),
            ("#464650FF", "shadow", "#00000080", True),
        ]
        for ink, effect, effect_colour, faint in cases:
            c = looks.colour(ink)
            rows = picture(dark, glyphs(10, 10, 40, 20, c[:3] if c[3] == 255 else white if c[0] > 128 else grey))
            got = self.check(rows, [("text", "Root/Title", 10, 10, 40, 20, ink, effect, effect_colour, "标题")])
            self.assertEqual(bool(got), faint, (ink, effect, got))
            if faint:
                self.assertIn("Root/Title", got[0])
        # The plate behind the text is what counts, not the screen's colour.
        rows = picture(white, [(5, 5, 45, 25, dark)] + glyphs(10, 10, 40, 20, white))
        self.assertEqual(self.check(rows, [("text", "Root/Name", 10, 10, 40, 20, "#F0F0F0FF", "none",
                                             "#000000FF", "名字")]), [])

    def test_the_plate_is_read_past_glyph_edges_and_outlines(self):
        # Small glyphs blend the ink into the plate, and an outline rings
        # every stroke: in a narrow box these pixels outnumber the plate's
        # own, yet the plate is what the text is read against.
        plate, white, black, brown = (86, 66, 43), (255, 255, 255), (0, 0, 0), (130, 65, 21)
        blends = [(200, 190, 180), (150, 140, 130)]
        digit = [(x, 10, x + 1, 20, [white, blends[0], blends[1], plate, plate][(x - 10) % 5]) for x in range(10, 40)]
        self.assertEqual(self.check(picture(plate, digit), [("text", "Root/Count", 10, 10, 40, 20, "#FFFFFFFF",
                                                              "none", "#000000FF", "8")]), [])
        gold = (166, 122, 58)
        outlined = [(x, 10, x + 1, 20, [brown, black, brown, gold][(x - 10) % 4]) for x in range(10, 40)]
        self.assertEqual(self.check(picture(gold, outlined), [("text", "Root/Tab", 10, 10, 40, 20, "#000000FF",
                                                               "outline", "#824115FF", "属性")]), [])
        # The same black on the outline's own brown, without the outline, is faint.
        got = self.check(picture(brown, glyphs(10, 10, 40, 20, black)),
                         [("text", "Root/Tab", 10, 10, 40, 20, "#000000FF", "none", "#000000FF", "属性")])
        self.assertEqual(len(got), 1, got)

    def test_the_smoothed_edges_of_dense_glyphs_are_not_the_plate(self):
        # White strokes on a brown plate (5 : 1), each stroke with two
        # columns of its smoothed edge, blends of the two: in a glyph box as
        # dense as a Chinese text's the blends are as many as the plate's
        # own pixels, and the median of all that is not the text's colour
        # would be a blend (under 3 : 1).
        plate, white = (150, 95, 45), (255, 255, 255)
        strokes = []
        for x in range(10, 40, 4):
            strokes += [(x, 10, x + 1, 20, white), (x + 1, 10, x + 2, 20, (235, 220, 205)),
                        (x + 2, 10, x + 3, 20, (215, 190, 165))]
        rows = picture(plate, strokes)
        self.assertEqual(self.check(rows, [("text", "Root/Name", 10, 10, 40, 20, "#FFFFFFFF", "none", "#000000FF",
                                            "雷霆")]), [])
        # The same strokes in the plate's own colour, edges and all, still read as faint.
        rows = picture(plate, [(x0, y0, x1, y1, (170, 112, 60)) for x0, y0, x1, y1, _ in strokes])
        got = self.check(rows, [("text", "Root/Name", 10, 10, 40, 20, "#AA703CFF", "none", "#000000FF", "雷霆")])
        self.assertEqual(len(got), 1, got)
        self.assertIn("Root/Name", got[0])

    def test_elements_past_the_frame_or_the_screen(self):
        rows = picture((0, 0, 0))
        frame = ("frame", 10, 2, 50, 28)
        cases = [
            # (the element's box, what is named, or None)
            ((12, 4, 48, 26), None),
            # A pane inside the frame that runs 8 + 2 pixels below it.
            ((12, 6, 48, 38), "reaches 10 pixels past the window's frame"),
            # A close button on the frame's corner, a header band across
            # its top edge.
            ((45, 0, 57, 12), None),
            ((8, 0, 52, 10), None),
            # A backdrop or dimming layer larger than the frame, or a larger
            # frame of the window's own over it, short of its top by the
            # rounding of the boxes.
            ((0, 0, 60, 40), None),
            ((0, 4, 55, 28), None),
            # ... but not one short of it by more.
            ((2, 6, 60, 28), "reaches 10 pixels past the window's frame"),
            # A backdrop bleeding past every edge of the screen: it covers
            # the screen, nothing of it is cut away that could be seen.
            ((-5, -5, 65, 45), None),
            # ... but one reaching past one edge only is cut by it.
            ((12, 6, 48, 45), "is cut by the screen's edge"),
            # A side tab standing beside the frame, cut by the screen's left edge.
            ((-10, 12, 8, 20), "is cut by the screen's edge"),
            # Wholly off the screen (waiting to slide in): nobody sees it.
            ((-30, 12, -12, 20), None),
        ]
        # The title on a header band across the frame's top edge stands with the band.
        band = ("sprite", "Root/Band", 8, 0, 52, 10, "dev_header_strip")
        title = ("text", "Root/Band/Title", 20, 1, 40, 9, "#FFFFFFFF", "none", "#000000FF", "幸运棋盘")
        self.assertEqual(self.check(picture((0, 0, 0), glyphs(20, 1, 40, 9, (255, 255, 255))), [frame, band, title]),
                         [])
        for box, named in cases:
            got = self.check(rows, [frame, ("element", "Root/Pane") + box])
            if named is None:
                self.assertEqual(got, [], box)
            else:
                self.assertEqual(len(got), 1, (box, got))
                self.assertIn("element Root/Pane", got[0])
                self.assertIn(named, got[0])

    def test_pieces_on_the_frames_top_edge_stand_with_the_frame(self):
        # A window frame of 300 x 220 on a screen of 400 x 330: a title
        # plate, a tab or a close button drawn on its top edge or a top
        # corner, as such windows are drawn, is the frame's own; a pane
        # running past the frame is not, however it stands on the edge.
        rows = picture((0, 0, 0), w=400, h=330)
        frame = ("frame", 50, 60, 350, 280)
        cases = [
            # (the element's box, what is named, or None)
            ((150, 46, 250, 86), None),
            ((330, 46, 370, 86), None),
            ((300, 46, 340, 86), None),
            ((41, 50, 155, 90), None),
            # A pane that runs 30 below the frame (the centre pane of a
            # window placed 30 too low).
            ((100, 100, 300, 310), "reaches 30 pixels past the window's frame"),
            # A pane across the top edge: too tall for a piece of the edge.
            ((100, 20, 300, 200), "reaches 40 pixels past the window's frame"),
        ]
        for box, named in cases:
            got = self.check(rows, [frame, ("element", "Root/Piece") + box])
            if named is None:
                self.assertEqual(got, [], box)
            else:
                self.assertEqual(len(got), 1, (box, got))
                self.assertIn("element Root/Piece " + named, got[0])

    def test_texts_over_each_other(self):
        rows = picture((0, 0, 0), glyphs(0, 0, 60, 40, (255, 255, 255)))
        one = ("text", "Root/A", 10, 10, 40, 20, "#FFFFFFFF", "none", "#000000FF", "当前：35")
        over = ("text", "Root/B", 14, 12, 44, 22, "#FFFFFFFF", "none", "#000000FF", "100")
        below = ("text", "Root/C", 10, 19, 40, 29, "#FFFFFFFF", "none", "#000000FF", "下一行")
        got = self.check(rows, [one, over, below])
        self.assertEqual(len(got), 1, got)
        self.assertIn("Root/A", got[0])
        self.assertIn("Root/B", got[0])

    def test_texts_over_the_words_of_pictures(self):
        # Words drawn into pictures (the sample's words list) are texts: a
        # tag over another tag, a state text over an icon's caption. A text
        # over the rest of a picture, or a picture's words beside another's,
        # is fine.
        # The words list keys a picture by its name and where it is packed
        # (the texture's size, its place in it).
        rows = picture((0, 0, 0))
        pictures = {("leader", 128, 64, 2, 2): [(40, 22, (6, 0, 6, 0), (8, 5, 32, 17))],
                    ("offline", 128, 64, 44, 2): [(40, 22, (6, 0, 6, 0), (8, 5, 32, 17))],
                    ("entry", 128, 64, 2, 26): [(48, 48, (0, 0, 0, 0), (10, 34, 38, 46))]}
        leader = ("sprite", "Card/Leader", 30, 2, 50, 13, "leader", 30, 2, 50, 13, 128, 64, 2, 2)
        offline = ("sprite", "Card/State", 28, 0, 48, 11, "offline", 28, 0, 48, 11, 128, 64, 44, 2)
        got = self.check(rows, [leader, offline], pictures=pictures)
        self.assertEqual(len(got), 1, got)
        self.assertIn("the words of its picture leader Card/Leader", got[0])
        self.assertIn("the words of its picture offline Card/State", got[0])
        # A tag drawn over half the other's words hides them in part, its
        # own words beside them.
        half = ("sprite", "Card/State", 20, 0, 40, 11, "offline", 20, 0, 40, 11, 128, 64, 44, 2, 7)
        got = self.check(rows, [leader + (7,), half], pictures=pictures)
        self.assertEqual(len(got), 1, got)
        self.assertIn("the picture offline Card/State is drawn over the words of its picture leader Card/Leader",
                      got[0])
        apart = ("sprite", "Card/State", 5, 0, 25, 11, "offline", 5, 0, 25, 11, 128, 64, 44, 2)
        self.assertEqual(self.check(rows, [leader, apart], pictures=pictures), [])
        # A picture of the same name from another atlas carries other words
        # (none here: a frame named as the icon it holds).
        other = ("sprite", "Card/State", 28, 0, 48, 11, "offline", 28, 0, 48, 11, 256, 64, 44, 2)
        self.assertEqual(self.check(rows, [leader, other], pictures=pictures), [])
        # An entry drawn 24 x 24: its caption stands in its lowest quarter.
        entry = ("sprite", "Menu/Entry", 10, 10, 34, 34, "entry", 10, 10, 34, 34, 128, 64, 2, 26)
        middle = ("text", "Menu/Entry/Label", 12, 18, 32, 26, "#FF9B00FF", "outline", "#000000FF", "进行中")
        low = ("text", "Menu/Entry/Label", 12, 27, 32, 33, "#FF9B00FF", "outline", "#000000FF", "进行中")
        self.assertEqual(self.check(rows, [entry, middle], pictures=pictures), [])
        got = self.check(rows, [entry, low], pictures=pictures)
        self.assertEqual(len(got), 1, got)
        self.assertIn("text Menu/Entry/Label ('进行中') and the words of its picture entry Menu/Entry", got[0])
        # Clipped to its upper half, the picture shows no words there.
        clipped = ("sprite", "Menu/Entry", 10, 10, 34, 22, "entry", 10, 10, 34, 34, 128, 64, 2, 26)
        self.assertEqual(self.check(rows, [clipped, low], pictures=pictures), [])
        # A sliced picture keeps its borders' pixels: stretched to 80 wide,
        # its words begin 11 pixels in (6 of its border, then the middle
        # stretched), not 16 in, as a scaled picture's would.
        wide = ("sprite", "Card/Leader", 0, 20, 80, 31, "leader", 0, 20, 80, 31, 128, 64, 2, 2)
        over = ("text", "Card/Name", 9, 21, 15, 30, "#FFFFFFFF", "none", "#000000FF", "队")
        got = self.check(picture((0, 0, 0), w=100), [wide, over], pictures=pictures)
        self.assertEqual(len(got), 1, got)
        # Words wholly under a picture drawn over them (a lock over a
        # locked row's name plate) are hidden; under it, they show.
        plate = ("sprite", "Row/Plate", 30, 2, 50, 13, "leader", 30, 2, 50, 13, 128, 64, 2, 2, 4)
        lock = ("sprite", "Row/Lock", 20, 0, 60, 16, "offline", 20, 0, 60, 16, 128, 64, 44, 2)
        self.assertEqual(self.check(rows, [plate, lock + (5,)], pictures=pictures), [])
        self.assertEqual(len(self.check(rows, [plate, lock + (3,)], pictures=pictures)), 1)
        # Without the words list, pictures are only pictures.
        self.assertEqual(self.check(rows, [leader, offline]), [])

    def test_texts_over_the_words_of_loaded_pictures(self):
        # A loose picture (a status icon's 攻) is listed by its path below
        # the served tree; the layout names it by the address it was loaded
        # from, with its whole box, its size and its draw depth.
        rows = picture((0, 0, 0))
        pictures = {("file/icon/status/status_301_face", 40, 40, 0, 0): [(40, 40, (0, 0, 0, 0), (7, 7, 33, 33))],
                    ("tag", 128, 64, 2, 2): [(40, 20, (0, 0, 0, 0), (8, 4, 32, 16))]}
        at = "http://127.0.0.1:8000/res/file/icon/status/status_301_face"
        icon = ("element", "Root/Status/TextureCell/TextureCellQuad", 10, 10, 30, 30, at, 10, 10, 30, 30, 40, 40, 100)
        count = ("text", "Root/Count", 15, 15, 25, 25, "#FFFFFFFF", "none", "#000000FF", "3")
        got = self.check(rows, [icon, count], pictures=pictures)
        self.assertEqual(len(got), 1, got)
        self.assertIn("text Root/Count ('3') and the words of its picture file/icon/status/status_301_face "
                      "Root/Status/TextureCell/TextureCellQuad", got[0])
        # Beside the words, the text is over the rest of the picture.
        self.assertEqual(self.check(rows, [icon, ("text", "Root/Count", 10, 26, 30, 30, "#FFFFFFFF", "none",
                                                  "#000000FF", "3")], pictures=pictures), [])
        # A plate with words drawn over half the icon's words; under the
        # icon, the plate's words are cut instead.
        plate = ("sprite", "Popup/Plate", 0, 20, 40, 40, "tag", 0, 20, 40, 40, 128, 64, 2, 2)
        got = self.check(rows, [icon, plate + (200,)], pictures=pictures)
        self.assertEqual(len(got), 1, got)
        self.assertIn("the picture tag Popup/Plate is drawn over the words of its picture "
                      "file/icon/status/status_301_face", got[0])
        got = self.check(rows, [icon, plate + (50,)], pictures=pictures)
        self.assertEqual(len(got), 1, got)
        self.assertIn("the picture file/icon/status/status_301_face Root/Status/TextureCell/TextureCellQuad "
                      "is drawn over the words of its picture tag Popup/Plate", got[0])
        # Shown through a texture rectangle (its left half, drawn 10 wide),
        # the words stand where that part puts them: the whole box is twice
        # as wide.
        half = ("element", "Root/Half", 10, 10, 20, 30, at, 10, 10, 30, 30, 40, 40, 100)
        self.assertEqual(len(self.check(rows, [half, ("text", "Root/N", 12, 15, 18, 25, "#FFFFFFFF", "none",
                                                      "#000000FF", "3")], pictures=pictures)), 1)
        # Another picture of that name (another size), a picture of a path
        # the list does not give, a quad without a picture: only pictures.
        for other in (icon[:11] + (64, 64, 100), icon[:6] + ("http://127.0.0.1:8000/res/file/other",) + icon[7:],
                      icon[:6]):
            self.assertEqual(self.check(rows, [other, count], pictures=pictures), [], other)

    def test_popups_over_the_window_are_checked_with_it(self):
        # A notice and the power's change shown over a window from roots of
        # their own (ROOT[popup]): their texts against the window's, and they
        # stand on the screen, not in the window's frame.
        rows = picture((0, 0, 0), w=100, h=60)
        frame = ("frame", 20, 10, 80, 50)
        name = ("text", "W/Name", 30, 20, 60, 30, "#FFFFFFFF", "none", "#000000FF", "云天行")
        notice = ("text", "Notice[popup]/Child", 35, 22, 65, 32, "#FFFFFFFF", "none", "#000000FF", "背包已满")
        got = self.check(rows, [frame, name, notice])
        self.assertEqual(len(got), 1, got)
        self.assertIn("text W/Name ('云天行') and text Notice[popup]/Child ('背包已满') are drawn over each other", got[0])
        # Mostly over the frame and reaching past it, it is not past the
        # frame; cut by the screen's edge, it is.
        band = ("element", "ScrollingNotice[popup]/Child", 22, 36, 90, 46)
        self.assertEqual(self.check(rows, [frame, name, band]), [])
        got = self.check(rows, [frame, name, ("element", "ScrollingNotice[popup]/Child", -10, 52, 100, 58)])
        self.assertEqual(len(got), 1, got)
        self.assertIn("element ScrollingNotice[popup]/Child is cut by the screen's edge", got[0])
        # A popup beside the window is none of the window's: a close button
        # apart from the window stands apart from the popup too.
        close = ("close", "W[frame]/CloseButton", 2, 2, 8, 8, "self")
        plate = ("element", "ValueChangePopup[popup]/Plate", 0, 0, 12, 12)
        got = self.check(rows, [frame, close, plate])
        self.assertEqual(len(got), 1, got)
        self.assertIn("close button W[frame]/CloseButton stands", got[0])
        # The notice band runs over the open window's top by its place: its
        # words over the window's are none of the window's faults, over a
        # popup's they are.
        ticker = ("text", "ScrollingNotice[band]/Child", 32, 21, 62, 31, "#FFFFFFFF", "none", "#000000FF", "【公告】")
        self.assertEqual(self.check(rows, [frame, name, ticker]), [])
        got = self.check(rows, [frame, notice, ticker])
        self.assertEqual(len(got), 1, got)
        self.assertIn("text Notice[popup]/Child ('背包已满') and text ScrollingNotice[band]/Child", got[0])
        # On the main screen the popups' words and the band's count as its
        # own texts.
        plan = os.path.join(self.dir.name, "screen.layout")
        for over in (notice, ticker):
            with open(plan, "w", encoding="utf-8") as f:
                f.write("screen\t100\t60\n" + "".join("\t".join(str(v) for v in l) + "\n" for l in [name, over]))
            self.assertEqual(len(looks.screen_faults(plan)), 1, over)

    def test_a_plate_of_words_left_blank(self):
        plate = ("sprite", "Root/TitlePlate", 10, 5, 50, 20, "dev_title_plate")
        blank = picture((30, 30, 40), [(10, 5, 50, 20, (150, 110, 60))])
        worded = {"dev_title_plate"}
        got = self.check(blank, [plate], worded)
        self.assertEqual(len(got), 1, got)
        self.assertIn("Root/TitlePlate", got[0])
        # Words drawn into its picture, or a text of the window over it.
        lettered = picture((30, 30, 40), [(10, 5, 50, 20, (150, 110, 60))] + glyphs(16, 8, 44, 17, (255, 240, 200)))
        self.assertEqual(self.check(lettered, [plate], worded), [])
        title = ("text", "Root/Title", 20, 8, 40, 17, "#FFF0C8FF", "none", "#000000FF", "转盘")
        self.assertEqual(self.check(lettered, [plate, title], worded), [])
        # A header band in two halves whose centre plate carries the words.
        halves = [("sprite", "Root/Band", 0, 5, 30, 20, "dev_header"), ("sprite", "Root/Band", 30, 5, 60, 20,
                                                                       "dev_header")]
        centre = ("sprite", "Root/BandCentre", 22, 6, 38, 19, "dev_header_centre")
        band = picture((30, 30, 40), [(0, 5, 60, 20, (150, 110, 60))] + glyphs(27, 8, 33, 17, (255, 240, 200)))
        worded = {"dev_header", "dev_header_centre"}
        self.assertEqual(self.check(band, halves + [centre], worded), [])
        plain = picture((30, 30, 40), [(0, 5, 60, 20, (150, 110, 60))])
        self.assertEqual(len(self.check(plain, halves + [centre], worded)), 3)
        # A plate no names file gives words is only a plate.
        self.assertEqual(self.check(blank, [plate]), [])

    def test_close_buttons_apart_covered_or_stacked(self):
        # A frame of 300 x 220 on a screen of 400 x 330, its close button on
        # the top right corner.
        rows = picture((0, 0, 0), w=400, h=330)
        frame = ("frame", 50, 60, 350, 280)
        corner = (330, 46, 370, 86)
        own = "W[frame]/CloseButton"
        cases = [
            # (the window's close buttons: box and what a press reaches;
            #  the other windows' close buttons; what is named, or None)
            ([(corner, "self")], [], None),
            # Another window's elsewhere on the screen.
            ([(corner, "self")], [(10, 10, 50, 50)], None),
            # The window below's close button on the same corner, 20 pixels
            # to the right (its frame placed apart from this one's).
            ([(corner, "self")], [(350, 46, 390, 86)], "stacked on another window's close button Below/CloseButton"),
            # ... dimmed under this window's backdrop beside it, or touching
            # its edge: still two X where the player looks for one.
            ([(corner, "self")], [((350, 46, 390, 86), "dimmed")],
             "stacked on another window's dimmed close button Below/CloseButton"),
            ([(corner, "self")], [((371, 50, 411, 90), "dimmed")], "stacked on another window's dimmed close button"),
            # A dimmed one a hand's width away is another window's corner;
            # one on the very spot is still shown there (a covered window
            # hides its own): two X drawn on one spot.
            ([(corner, "self")], [((380, 46, 399, 86), "dimmed")], None),
            ([(corner, "self")], [(331, 45, 371, 86)], "stacked on another window's close button Below/CloseButton"),
            ([(corner, "self")], [((330, 46, 370, 86), "dimmed")],
             "stacked on another window's dimmed close button Below/CloseButton"),
            # Two of its own on one spot: the frame's and the window's.
            ([(corner, "self"), ((334, 48, 368, 82), "self")], [], "stacked on another of the window's"),
            # A pane of the window over it takes the press.
            ([(corner, "UI Root/Panel/W/Pane")], [], "is covered by UI Root/Panel/W/Pane"),
            ([(corner, "-")], [], "reaches nothing"),
            # On the frame's right edge, within the frame's slack; then 42
            # pixels right of it, beside nothing.
            ([((354, 100, 390, 130), "self")], [], None),
            ([((392, 100, 399, 130), "self")], [], "42 pixels apart from its window"),
        ]
        for closes, others, named in cases:
            layout = [frame]
            for i, (box, reaches) in enumerate(closes):
                path = own if i == 0 else "W/Close"
                layout += [("button", path) + box, ("close", path) + box + (reaches,)]
            layout += [("other-close", "Below/CloseButton") + (o[0] + (o[1],) if len(o) == 2 else o + ("shown",))
                       for o in others]
            got = self.check(rows, layout)
            if named is None:
                self.assertEqual(got, [], (closes, others))
            else:
                self.assertEqual(len(got), 1, (closes, others, got))
                self.assertIn(named, got[0])
                self.assertIn("close button " + own if closes[0][0] == corner else "close button", got[0])

    def test_a_close_button_apart_from_its_panel(self):
        # A window with no frame of the window base: its panel in the middle
        # over a dimming layer on the whole screen, and the close button in
        # the screen's corner, or on the panel's. A full-screen window (its
        # frame the screen) has its close button on it anywhere.
        rows = picture((0, 0, 0), w=400, h=330)
        backdrop = ("sprite", "W/Dim", -5, -5, 405, 335, "dev_dim")
        panel = ("sprite", "W/Panel", 100, 100, 300, 230, "dev_panel")
        for frame, box, named in ((("frame", 100, 100, 300, 230), (360, 10, 390, 40), "stands 60 pixels apart from "
                                                                                        "its window"),
                                  (("frame", 100, 100, 300, 230), (285, 85, 315, 115), None),
                                  (("frame", -5, -5, 405, 335), (360, 10, 390, 40), None)):
            got = self.check(rows, [frame, backdrop, panel, ("button", "W/Close") + box,
                                    ("close", "W/Close") + box + ("self",)])
            if named is None:
                self.assertEqual(got, [], box)
            else:
                self.assertEqual(len(got), 1, (box, got))
                self.assertIn("close button W/Close " + named, got[0])

    def test_buttons_cut_by_the_screens_edge(self):
        rows = picture((0, 0, 0), w=400, h=330)
        cases = [
            ((10, 10, 60, 40), False),
            # Past the top by the rounding of the box.
            ((10, -2, 60, 40), False),
            ((10, -20, 60, 40), True),
            ((370, 300, 420, 340), True),
            # Wholly off the screen, or taking presses on the whole screen.
            ((-80, 10, -20, 40), False),
            ((-10, -10, 410, 340), False),
            ((-50, -400, 1900, 300), False),
        ]
        for box, cut in cases:
            got = self.check(rows, [("button", "W/Buy") + box])
            self.assertEqual(len(got), 1 if cut else 0, (box, got))
            if cut:
                self.assertIn("button W/Buy is cut by the screen's edge", got[0])

    def test_the_frames_title_bar_and_plain_buttons_carry_words(self):
        bar = (10, 5, 50, 20)
        blank = picture((30, 30, 40), [bar + ((150, 110, 60),)])
        lettered = picture((30, 30, 40), [bar + ((150, 110, 60),)] + glyphs(16, 8, 44, 17, (255, 240, 200)))
        title = ("text", "W[frame]/TitleLabel", 20, 8, 40, 17, "#FFF0C8FF", "none", "#000000FF", "背包")
        cases = [
            # (the picture, the layout, what is named, or None)
            (blank, [("worded", "W[frame]/TitleBar") + bar + ("title",)], "title bar W[frame]/TitleBar shows no title"),
            (blank, [("worded", "W[frame]/TitleBar") + bar + ("title",), title], None),
            (blank, [("worded", "W/Buy") + bar + ("caption",)], "button W/Buy shows no caption"),
            # A button whose words are drawn in its picture.
            (lettered, [("worded", "W/Buy") + bar + ("caption",)], None),
            # A text beside the button is not its caption.
            (blank, [("worded", "W/Buy") + bar + ("caption",),
                     ("text", "W/Price", 52, 8, 58, 17, "#FFF0C8FF", "none", "#000000FF", "9")], "W/Buy shows no caption"),
        ]
        for rows, layout, named in cases:
            got = [f for f in self.check(rows, layout) if "reads at" not in f]
            if named is None:
                self.assertEqual(got, [], layout)
            else:
                self.assertEqual(len(got), 1, (layout, got))
                self.assertIn(named, got[0])

    def test_a_text_over_the_edge_of_its_plate(self):
        rows = picture((0, 0, 0), glyphs(0, 0, 60, 40, (255, 255, 255)))
        plate = ("sprite", "W/Row/Coin", 20, 10, 40, 30, "dev_coin")
        button = [("sprite", "W/Row/Get/Background", 10, 20, 50, 36, "dev_button_normal")]
        cases = [
            # (the text's path and box, the plates, what is named, or None)
            ("W/Row/Coin/Count", (24, 14, 36, 26), [plate], None),
            ("W/Row/Coin/Count", (30, 14, 48, 26), [plate], "runs 8 pixels over the edge of its plate W/Row/Coin"),
            # A name wholly under its icon does not cross the icon's edge.
            ("W/Row/Coin/Name", (20, 31, 40, 39), [plate], None),
            # A caption spilling out of its button's background.
            ("W/Row/Get/Label", (14, 14, 46, 30), button, "runs 6 pixels over the edge of its plate W/Row/Get/Background"),
            ("W/Row/Get/Label", (14, 22, 46, 34), button, None),
            # A name over a map's dot smaller than it: the dot is no box of it.
            ("W/Row/Dot/Name", (20, 16, 40, 26), [("sprite", "W/Row/Dot", 26, 10, 34, 20, "points")], None),
            # Within the rounding of the glyph box.
            ("W/Row/Coin/Count", (24, 8, 36, 26), [plate], None),
        ]
        for path, box, plates, named in cases:
            text = ("text", path) + box + ("#FFFFFFFF", "none", "#000000FF", "花费20")
            got = [f for f in self.check(rows, plates + [text]) if "reads at" not in f]
            if named is None:
                self.assertEqual(got, [], (path, box))
            else:
                self.assertEqual(len(got), 1, (path, box, got))
                self.assertIn("text %s ('花费20') %s" % (path, named), got[0])

    def test_a_headers_words_bunched_apart_from_their_columns(self):
        rows = picture((0, 0, 0), w=300, h=120)
        white = ("#FFFFFFFF", "none", "#000000FF")

        def word(i, x0, text):
            return ("text", "W/Content/Label Block/Word %d" % i, x0, 10, x0 + 40, 30) + white + (text,)

        # A row under the header: a rank, a name, a score and a row plate
        # across them all (no column).
        row = [("text", "W/Grid/Row0/Rank", 24, 50, 34, 70) + white + ("1",),
               ("text", "W/Grid/Row0/Name", 120, 50, 180, 70) + white + ("云天行",),
               ("text", "W/Grid/Row0/Score", 230, 50, 260, 70) + white + ("980",),
               ("sprite", "W/Grid/Row0/Plate", 0, 45, 300, 75, "dev_list_row")]
        cases = [
            # (the header's words' left edges, the words named)
            ((10, 130, 225), []),
            # Bunched at the left: only the first stands over its column.
            ((10, 46, 78), ["名字", "积分"]),
        ]
        for lefts, named in cases:
            header = [word(i, x, t) for i, (x, t) in enumerate(zip(lefts, ("名次", "名字", "积分")))]
            got = [f for f in self.check(rows, header + row) if "header word" in f]
            self.assertEqual(len(got), len(named), (lefts, got))
            for n, f in zip(named, got):
                self.assertIn("('%s') stands over no column" % n, f)
        # A block of words over nothing (a line of text, no header) is no header.
        alone = [word(i, x, t) for i, (x, t) in enumerate(zip((10, 56), ("第一章", "序")))]
        self.assertEqual([f for f in self.check(rows, alone) if "header word" in f], [])

    def test_a_text_showing_a_formatters_placeholder(self):
        rows = picture((0, 0, 0), w=300, h=120)
        white = ("#FFFFFFFF", "none", "#000000FF")
        cases = [
            ("已解锁·第{0}阶三", "{0}"),
            ("{1}胜 {2}负", "{1}"),
            ("已解锁·第三", None),
            ("{活动}奖励", None),
        ]
        for text, shown in cases:
            label = [("text", "W/Content/State", 10, 10, 200, 30) + white + (text,)]
            got = [f for f in self.check(rows, label) if "placeholder" in f]
            self.assertEqual(got, ["text W/Content/State ('%s') shows the placeholder %s unfilled" % (text, shown)]
                             if shown else [], text)

    def test_the_frames_own_pieces_are_checked_against_the_screen_only(self):
        rows = picture((0, 0, 0), w=400, h=330)
        frame = ("frame", 50, 60, 350, 280)
        # The title bar over the frame's top, wider than a piece of the edge:
        # it is the frame's own.
        bar = ("element", "W[frame]/TitleBar", 40, 20, 360, 120)
        self.assertEqual(self.check(rows, [frame, bar]), [])
        # The frame's close button past the screen's top.
        close = ("element", "W[frame]/CloseButton/Background", 330, -20, 370, 20)
        got = self.check(rows, [frame, close])
        self.assertEqual(len(got), 1, got)
        self.assertIn("W[frame]/CloseButton/Background is cut by the screen's edge", got[0])

    def test_the_names_files_give_the_pictures_with_words(self):
        header = '''inline constexpr const char* kModule18HeaderSpriteA = "module18_header_a";
inline constexpr const char* kModule18TitleSprite = "module18_title";
inline constexpr const char* kModule18PointerSprite = "module18_pointer";
inline constexpr const char* kModule18TitleText = "转盘";
'''
        self.assertEqual(looks.worded_sprites([header]), {"module18_header_a", "module18_title"})

    def test_the_report_names_the_window_and_the_element(self):
        d = self.dir.name
        with open(os.path.join(d, "Faint.png"), "wb") as f:
            f.write(encode_png(picture((30, 30, 40), glyphs(10, 10, 40, 20, (60, 60, 70))), [0]))
        with open(os.path.join(d, "Faint.layout"), "w") as f:
            f.write("screen\t60\t40\ntext\tFaint/Rules\t10\t10\t40\t20\t#3C3C46FF\tnone\t#000000FF\t规则\n")
        with open(os.path.join(d, "Plain.png"), "wb") as f:
            f.write(encode_png(picture((30, 30, 40)), [0]))
        self.assertEqual(tour.looks_wrong(d, "Plain", set()), ["no layout of its screenshot"])
        got = tour.looks_wrong(d, "Faint", set())
        self.assertEqual(len(got), 1, got)
        self.assertIn("text Faint/Rules ('规则')", got[0])
        # A close button stacked on the window below's.
        with open(os.path.join(d, "Stacked.png"), "wb") as f:
            f.write(encode_png(picture((30, 30, 40)), [0]))
        with open(os.path.join(d, "Stacked.layout"), "w") as f:
            f.write("screen\t60\t40\nframe\t5\t5\t50\t35\n"
                    "close\tStacked[frame]/CloseButton\t44\t2\t56\t14\tself\n"
                    "other-close\tUI Root/Below/WindowFrame/CloseButton\t50\t2\t62\t14\n")
        got = tour.looks_wrong(d, "Stacked", set())
        self.assertEqual(len(got), 1, got)
        self.assertIn("close button Stacked[frame]/CloseButton is stacked on another window's close button", got[0])


if __name__ == "__main__":
    path = sys.argv.pop(1)
    sys.path.insert(0, os.path.dirname(path))
    import looks  # noqa: E402,F811
    import tour  # noqa: E402,F811
    unittest.main(verbosity=1)
