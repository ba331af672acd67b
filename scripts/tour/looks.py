"""What a player sees wrong in a window, read from the client's layout of it
(client input script 'layout NAME FILE': the screen, the window's frame,
every text, sprite and element drawn, in the screenshot's pixels from the
top-left corner) and from its screenshot:
  - a text whose colour is too close to what lies behind it (a contrast
    under 3 : 1 between the text's colour and the pixels behind its glyphs);
  - an element or text that reaches past its window's frame (one standing
    mostly inside it, not across its edge), or that the screen's edge cuts;
  - two texts drawn over each other: the window's texts and the words
    drawn into its pictures, its sprites' and the loose pictures it loads
    (the development sample's words list: a tag over another tag, a state
    text over the caption of an icon), a text over the rest of a picture
    being fine;
  - a plate whose picture carries words (a title, header, caption, banner
    or heading sprite of a feature's names file) shown with no words on
    it: no text over it and no letters drawn in its picture;
  - the same for the plates the client marks as carrying words: the
    frame's shown title bar, a plain button or tab (its caption);
  - a close button standing apart from its window (its frame and all it
    draws), one a press at
    its centre does not reach (another object lies over it), and two close
    buttons on one spot (one of the window's over or touching another
    window's, dimmed under a backdrop or not, short of lying wholly on
    it, or another of its own);
  - a button (what a press reaches) that the screen's edge cuts;
  - a text running over the edge of the plate it is drawn on (the sprite of
    the object above it, or the background of the button it captions);
  - a header's word (a word of the client's word-by-word label block, one
    of whose words stands over the rows below it) that stands over none of
    the columns below it: the header's words bunched apart from their
    columns.
The frame's own objects (title bar, title, close button: paths under
NAME[frame]) are the frame: they are checked against the screen, not
against the frame's box. So are the popups and the notice band shown over
the window or the main screen (paths under ROOT[popup], the band's under
ROOT[band]), which are checked with the rest: their texts and pictures'
words against the window's (but for the band's over a window's, which it
runs over by its place) and the main screen's.
Each fault names the element by its path below the window."""
import re
import struct
import zlib

MIN_CONTRAST = 3.0
# An element of a window may stand this many pixels past its frame (a close
# button on the frame's corner, an edge's ornament) before it is out of it.
FRAME_SLACK = 8
# An element with this share of its box inside the frame or more stands in
# it; one with less stands across the frame's edge or beside it.
INSIDE_SHARE = 0.6
# A piece standing on the frame's top edge (a title plate, a tab, a close
# button on a top corner, an ornament) is at most this share of the frame's
# height: a pane crossing the edge is taller.
TOP_PIECE_SHARE = 0.2
# ... and past the screen's edge (rounding of the box).
SCREEN_SLACK = 2
# Two texts are over each other when this share of the smaller one's glyph
# box is under the other's (touching lines share a pixel row or two).
OVERLAP_SHARE = 0.3
# Two close buttons this many pixels apart or nearer touch (the rounding
# of their boxes): the player sees one X against the other.
CLOSE_GAP = 2
# A text may reach this many pixels over the edge of its plate (the
# rounding of the glyph box, an outline) before it runs over it.
EDGE_SLACK = 2
# The words of a label block (the client's word-by-word labels: the block's
# object and its word labels, by their names).
BLOCK_MARK = "/Label Block/Word "
# A header's word stands over a column when a text or picture below it, its
# top at most this many pixels under the word, shares with it this share of
# the narrower one's width; one this many times wider than the word (a
# row's plate, a separator) is no column.
COLUMN_REACH = 120
COLUMN_SHARE = 0.3
COLUMN_WIDEST = 4
# The lines of a layout that mark what a press reaches and what carries
# words (the rest are drawn elements).
MARKS = ("button", "close", "other-close", "worded")
FRAME_MARK = "[frame]"
POPUP_MARK = "[popup]"
# The notice band: the ticker strip, which runs across the screen's top
# over the open window when the main screen's panels have slid away, as it
# is placed to, drawn above the windows opened from the main screen: its
# words over a window's are not a fault of the window (on the main screen
# the strip stands clear of the panels, and its words over theirs are).
BAND_MARK = "[band]"


def read_png(path):
    """(width, height, rows): an 8-bit RGB or RGBA PNG, each row its RGB bytes."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("%s is not a PNG" % path)
    at, idat, head = 8, [], None
    while at + 8 <= len(data):
        length, tag = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if tag == b"IHDR":
            head = struct.unpack(">IIBBBBB", body)
        elif tag == b"IDAT":
            idat.append(body)
        elif tag == b"IEND":
            break
        at += 12 + length
    if not head:
        raise ValueError("%s has no header" % path)
    w, h, depth, kind, _, _, interlace = head
    if depth != 8 or kind not in (2, 6) or interlace:
        raise ValueError("%s: only 8-bit RGB or RGBA PNGs without interlace are read" % path)
    n = 3 if kind == 2 else 4
    raw = zlib.decompress(b"".join(idat))
    stride = w * n
    rows, prev = [], bytearray(stride)
    for y in range(h):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if f == 1:
            for i in range(n, stride):
                line[i] = (line[i] + line[i - n]) & 255
        elif f == 2:
            line = bytearray((a + b) & 255 for a, b in zip(line, prev))
        elif f == 3:
            for i in range(stride):
                line[i] = (line[i] + ((line[i - n] if i >= n else 0) + prev[i]) // 2) & 255
        elif f == 4:
            for i in range(stride):
                a = line[i - n] if i >= n else 0
                b, c = prev[i], prev[i - n] if i >= n else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        prev = line
        rows.append(bytes(line) if n == 3 else bytes(b for i, b in enumerate(line) if i % 4 != 3))
    return w, h, rows


def luminance(rgb):
    def channel(v):
        v /= 255.0
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(v) for v in rgb[:3])
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def colour(text):
    """#RRGGBBAA (or #RRGGBB) as a tuple of four channels."""
    v = text.lstrip("#")
    return tuple(int(v[i:i + 2], 16) for i in range(0, len(v), 2)) + ((255,) if len(v) == 6 else ())


def read_layout(path):
    """The screen's size, the frame's box, the elements drawn, each a dict
    (kind, path, box, and for a text its colour, effect, effect colour and
    text; for a sprite its name), and the marks of what a press reaches and
    what carries words (kind button, close, other-close or worded; path,
    box, and for a close what a press at its centre reaches, for a worded
    plate what its words are, for another window's close whether it is
    dimmed under the backdrop)."""
    screen, frame, elements, marks = None, None, [], []
    with open(path, encoding="utf-8", errors="replace") as f:
        for raw in f:
            w = raw.rstrip("\n").split("\t")
            if w[0] in MARKS and len(w) >= 6:
                m = {"kind": w[0], "path": w[1], "box": tuple(int(v) for v in w[2:6])}
                if w[0] in ("close", "worded", "other-close") and len(w) >= 7:
                    m["what"] = w[6]
                marks.append(m)
            elif w[0] == "screen" and len(w) == 3:
                screen = (int(w[1]), int(w[2]))
            elif w[0] == "frame" and len(w) == 5:
                frame = tuple(int(v) for v in w[1:5])
            elif w[0] in ("text", "sprite", "element") and len(w) >= 6:
                e = {"kind": w[0], "path": w[1], "box": tuple(int(v) for v in w[2:6])}
                if w[0] == "text" and len(w) >= 10:
                    e.update(colour=colour(w[6]), effect=w[7], effect_colour=colour(w[8]),
                             text="\t".join(w[9:]).replace("\\n", "\n"))
                elif w[0] == "sprite" and len(w) >= 7:
                    e["sprite"] = w[6]
                    # Its whole box before the clipping, where its picture's
                    # parts stand (the clipped box when it is not given), and
                    # where its picture lies in its atlas (the texture's size,
                    # the picture's place in it), which tells the pictures of
                    # one name in several atlases apart.
                    e["whole"] = tuple(int(v) for v in w[7:11]) if len(w) >= 11 else e["box"]
                    if len(w) >= 15 and all(v.lstrip("-").isdigit() for v in w[11:15]):
                        e["packed"] = tuple(int(v) for v in w[11:15])
                    if len(w) >= 16 and w[15].lstrip("-").isdigit():
                        e["depth"] = int(w[15])
                elif w[0] == "element" and len(w) >= 14 and all(v.lstrip("-").isdigit() for v in w[7:14]):
                    # A loaded picture: the name it was loaded under, its
                    # whole box, the picture's size and its draw depth.
                    e["file"] = w[6]
                    e["whole"] = tuple(int(v) for v in w[7:11])
                    e["size"] = (int(w[11]), int(w[12]))
                    e["depth"] = int(w[13])
                elif w[0] != "element":
                    continue
                elements.append(e)
    return screen, frame, elements, marks


def area(b):
    return max(0, b[2] - b[0]) * max(0, b[3] - b[1])


def intersect(a, b):
    return (max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3]))


def pixels(rows, box, width, height):
    x0, y0 = max(0, box[0]), max(0, box[1])
    x1, y1 = min(width, box[2]), min(height, box[3])
    for y in range(y0, y1):
        row = rows[y]
        for x in range(x0, x1):
            yield row[3 * x:3 * x + 3]


def near_segment(p, a, b, reach=24):
    """Whether the colour p lies within reach (in every channel) of a colour
    between a and b: a blend of the two."""
    d = [b[i] - a[i] for i in range(3)]
    n = sum(v * v for v in d)
    t = 0.0 if n == 0 else max(0.0, min(1.0, sum((p[i] - a[i]) * d[i] for i in range(3)) / n))
    return max(abs(p[i] - (a[i] + t * d[i])) for i in range(3)) <= reach


def behind(rows, box, width, height, ink, effect=None):
    """The colour behind a text: the most common colour (to a step of 16
    in each channel) of the pixels in its glyph box that are not drawn in
    the text's own colour, nor in its outline's or shadow's colour or a
    blend of the two (all of them when every one is), and of those the
    half farthest from the ink, as their mean.
    The edges of small glyphs blend the ink into the plate in every shade
    between, and an outline rings every stroke, so in a narrow box they can
    outnumber the plate's own pixels: a median would read them as the
    plate."""
    seen = list(pixels(rows, box, width, height))
    if not seen:
        return None
    if effect is None:
        others = [p for p in seen if max(abs(p[i] - ink[i]) for i in range(3)) > 24]
    else:
        others = [p for p in seen if not near_segment(p, ink, effect)]
    others = others or seen
    # Of those, the half standing farthest from the ink: in a glyph box as
    # dense as a Chinese text's, the stroke edges' blends are as many as
    # the plate's own pixels.
    def away(p):
        return max(abs(p[i] - ink[i]) for i in range(3))
    others = sorted(others, key=away, reverse=True)[:max(1, (len(others) + 1) // 2)]
    groups = {}
    for p in others:
        groups.setdefault((p[0] // 16, p[1] // 16, p[2] // 16), []).append(p)
    most = max(groups.values(), key=len)
    return tuple(round(sum(p[i] for p in most) / len(most)) for i in range(3))


def faint_texts(elements, rows, width, height):
    out = []
    for e in elements:
        if e["kind"] != "text" or not e["text"].strip() or e["colour"][3] == 0:
            continue
        ink = e["colour"]
        effect = e["effect_colour"] if e["effect"] != "none" and e["effect_colour"][3] >= 128 else None
        bg = behind(rows, e["box"], width, height, ink, effect)
        if bg is None:
            continue
        a = ink[3] / 255.0
        drawn = tuple(round(a * ink[i] + (1 - a) * bg[i]) for i in range(3))
        ratio = contrast(drawn, bg)
        # An outline or a shadow sets the glyphs off in its own colour.
        if e["effect"] != "none" and e["effect_colour"][3] >= 128:
            ratio = max(ratio, contrast(drawn, e["effect_colour"]))
        if ratio < MIN_CONTRAST:
            out.append("text %s ('%s') reads at %.1f : 1 on what lies behind it" % (
                e["path"], short(e["text"]), ratio))
    return out


def short(text):
    text = text.replace("\n", " ")
    return text if len(text) <= 16 else text[:15] + "…"


def on_top_edge(b, frame):
    """Whether a box stands on the frame's top edge as a title plate, a tab,
    a close button or an ornament is drawn there: across the edge with the
    greater part of its height on the frame, low beside the frame, and past
    no other edge (at a top corner, by less than half its own width)."""
    height, width = b[3] - b[1], b[2] - b[0]
    if not b[1] < frame[1] < b[3] or b[3] > frame[3]:
        return False
    if 2 * (frame[1] - b[1]) > height or height > TOP_PIECE_SHARE * (frame[3] - frame[1]):
        return False
    return max(frame[0] - b[0], b[2] - frame[2]) <= max(FRAME_SLACK, width / 2)


def is_frames(path):
    """Whether a path is of the standard frame's objects (NAME[frame]/...)."""
    return path.split("/", 1)[0].endswith(FRAME_MARK)


def is_popups(path):
    """Whether a path is of a popup's or the notice band's objects, shown
    over the window from a root of their own (ROOT[popup]/..., ROOT[band]/...)."""
    top = path.split("/", 1)[0]
    return top.endswith(POPUP_MARK) or top.endswith(BAND_MARK)


def is_band(path):
    """Whether a path is of the notice band's objects (ROOT[band]/...)."""
    return path.split("/", 1)[0].endswith(BAND_MARK)


def out_of_place(screen, frame, elements):
    """Elements the screen's edge cuts, and those standing in the frame
    (most of their box inside it) that reach past it (an element that covers the whole frame, a backdrop
    or a dimming layer, is not inside it)."""
    out, named = [], []
    w, h = screen
    # What stands across the frame's edge (a header band over its top) and
    # what lies on such a band stands with it.
    across = [e["box"] for e in elements if frame and not is_popups(e["path"]) and area(intersect(e["box"], frame))
              and area(intersect(e["box"], frame)) < INSIDE_SHARE * area(e["box"])]
    for e in elements:
        b = e["box"]
        # The parts of an element already named go with it.
        if any(e["path"].startswith(p + "/") for p in named):
            continue
        what = "%s %s" % ("text" if e["kind"] == "text" else "element", e["path"])
        on = intersect(b, (0, 0, w, h))
        # A backdrop that covers the whole screen bleeds past every edge on
        # purpose: no part of the screen is left for it to be cut from.
        if b[0] <= 0 and b[1] <= 0 and b[2] >= w and b[3] >= h:
            continue
        if area(on) and (b[0] < -SCREEN_SLACK or b[1] < -SCREEN_SLACK or b[2] > w + SCREEN_SLACK or
                         b[3] > h + SCREEN_SLACK):
            out.append("%s is cut by the screen's edge" % what)
            named.append(e["path"])
            continue
        # The frame's own title bar, title and close button are the frame;
        # a popup over the window stands on the screen, not in the frame.
        if is_frames(e["path"]) or is_popups(e["path"]):
            continue
        # One that covers the whole frame (to the rounding of the boxes) is a
        # backdrop or a larger frame the window draws over its own.
        if not frame or (b[0] <= frame[0] + SCREEN_SLACK and b[1] <= frame[1] + SCREEN_SLACK and
                         b[2] >= frame[2] - SCREEN_SLACK and b[3] >= frame[3] - SCREEN_SLACK):
            continue
        # One standing across the frame's edge (a header band over its top,
        # a close button on its corner, a tab beside it) is the frame's own.
        if area(intersect(b, frame)) < INSIDE_SHARE * area(b):
            continue
        if any(area(intersect(b, band)) >= 0.9 * area(b) for band in across):
            continue
        if on_top_edge(b, frame):
            continue
        past = max(frame[0] - b[0], frame[1] - b[1], b[2] - frame[2], b[3] - frame[3])
        if past > FRAME_SLACK:
            out.append("%s reaches %d pixels past the window's frame" % (what, past))
            named.append(e["path"])
    return out


def read_words(path):
    """The words the sprites carry in their pictures (the development
    sample's words.tsv): (sprite name, where it is packed: texture width,
    height, x, y) -> [(width, height, border (left, bottom, right, top), box
    (left, top, right, bottom))], in the picture's pixels from its top-left
    corner. A loose picture (a file the client loads by name) is listed by
    its path below the served tree, its size as the texture's and 0 0 as
    its place."""
    words = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if not line.strip() or line.startswith("#"):
                continue
            w = line.rstrip("\n").split("\t")
            if len(w) != 15:
                raise ValueError("%s:%d: a sprite, where it is packed, its size, its border and the box of its words"
                                 % (path, number))
            v = [int(x) for x in w[1:]]
            words.setdefault((w[0],) + tuple(v[0:4]), []).append((v[4], v[5], tuple(v[6:10]), tuple(v[10:14])))
    return words


def sliced(at, size, low, high, drawn_from, drawn_to):
    """Where a picture's coordinate lands in the drawn box: the borders keep
    their pixels, the middle stretches (a picture without borders scales)."""
    length = drawn_to - drawn_from
    if low + high <= 0 or low + high >= size or low + high >= length:
        return drawn_from + at * length / max(1, size)
    if at <= low:
        return drawn_from + at
    if at >= size - high:
        return drawn_to - (size - at)
    return drawn_from + low + (at - low) * (length - low - high) / (size - low - high)


def file_words(e, pictures):
    """The words listed for a loaded picture: its name ends in the path the
    words list gives it (a name is the address or the local path it was
    loaded from), and its size is the listed one. (path, words)."""
    steps = e["file"].split("/")
    for i in range(len(steps)):
        key = ("/".join(steps[i:]),) + e["size"] + (0, 0)
        if key in pictures:
            return key[0], pictures[key]
    return None, ()


def picture_words(elements, pictures):
    """The words drawn into the pictures shown (the sprites' and the loaded
    pictures'), as texts: each box of a picture's words placed in its whole
    drawn box and cut to what the clipping leaves of it."""
    out = []
    for n, e in enumerate(elements):
        whole = e.get("whole", e["box"])
        if e["kind"] == "sprite" and "packed" in e:
            name, listed = e.get("sprite"), pictures.get((e.get("sprite"),) + e["packed"], ())
        elif "file" in e:
            name, listed = file_words(e, pictures)
        else:
            continue
        for w, h, border, box in listed:
            left, bottom, right, top = border
            placed = (sliced(box[0], w, left, right, whole[0], whole[2]),
                      sliced(box[1], h, top, bottom, whole[1], whole[3]),
                      sliced(box[2], w, left, right, whole[0], whole[2]),
                      sliced(box[3], h, top, bottom, whole[1], whole[3]))
            cut = tuple(int(round(v)) for v in intersect(placed, e["box"]))
            if area(cut) and not hidden(cut, e, elements):
                out.append({"kind": "words", "path": e["path"], "box": cut, "owner": n, "sprite": e,
                            "picture": name, "text": "the words of its picture %s" % name})
    return out


def words_under_pictures(words):
    """A picture with words drawn over part of another picture's words (a
    tag over another tag): the words under it are cut. Wholly covered words
    are hidden (picture_words); a picture under the words is their plate."""
    def over(a, b):
        pa, pb = a["sprite"], b["sprite"]
        return "depth" in pa and "depth" in pb and pb["depth"] >= pa["depth"] and \
            area(intersect(pb["box"], a["box"])) >= OVERLAP_SHARE * area(a["box"])
    out = []
    for i, a in enumerate(words):
        for b in words[i + 1:]:
            # Words over words are named as texts over each other.
            if a["owner"] == b["owner"] or overlap(a["box"], b["box"]):
                continue
            for under, top in ((a, b), (b, a)):
                if over(under, top):
                    out.append("the picture %s %s is drawn over %s" % (top["picture"], top["path"], named(under)))
                    break
    return out


def hidden(box, sprite, elements):
    """Whether a picture's words lie wholly under another picture drawn over
    it (a lock over a locked row's name plate; a sprite or a loaded
    picture): the player does not see them."""
    if "depth" not in sprite:
        return False
    return any(o is not sprite and (o["kind"] == "sprite" or "file" in o) and o.get("depth", -1) > sprite["depth"] and
               area(intersect(o["box"], box)) == area(box) for o in elements)


def texts_over_texts(elements, pictures=None, band_over_window=False):
    """Two texts drawn over each other: the labels, and the words drawn into
    the pictures shown (pictures: read_words), a picture's own words not
    against each other; and a picture with words drawn over part of
    another's words. With band_over_window, the notice band's words over
    the window's own are left out (BAND_MARK)."""
    texts = [e for e in elements if e["kind"] == "text" and e["text"].strip()]
    words = picture_words(elements, pictures or {})
    texts += words
    out = words_under_pictures(words)
    for i, a in enumerate(texts):
        for b in texts[i + 1:]:
            if "owner" in a and a.get("owner") == b.get("owner"):
                continue
            if band_over_window and is_band(a["path"]) != is_band(b["path"]) and \
                    not (is_popups(a["path"]) and is_popups(b["path"])):
                continue
            if overlap(a["box"], b["box"]):
                out.append("%s and %s are drawn over each other" % (named(a), named(b)))
    return list(dict.fromkeys(out))


def overlap(a, b):
    """Whether two texts' boxes lie over each other: the share of the
    smaller one under the other (touching lines share a row or two)."""
    common = area(intersect(a, b))
    return common > 0 and common >= OVERLAP_SHARE * min(area(a), area(b))


def named(t):
    if t["kind"] == "words":
        return "%s %s" % (t["text"], t["path"])
    return "text %s ('%s')" % (t["path"], short(t["text"]))


WORDED_CONSTANT = re.compile(r"inline constexpr const char\* (k\w*(?:Title|Header|Caption|Banner|Heading)\w*)"
                             r"\s*=\s*\"([^\"]+)\"")


def worded_sprites(header_texts):
    """The sprite names a feature's names files give a picture with words:
    constants of a title, header, caption, banner or heading picture."""
    out = set()
    for text in header_texts:
        for m in WORDED_CONSTANT.finditer(text):
            if "Sprite" in m.group(1) or "Picture" in m.group(1) or "Plate" in m.group(1):
                out.add(m.group(2))
    return out


def has_letters(rows, box, width, height):
    """Whether the inner part of a box shows letters: sharp steps of
    brightness from one pixel to the next along its rows (a plain plate or
    a gradient has none)."""
    x0, y0, x1, y1 = box
    inset_x, inset_y = (x1 - x0) // 8, (y1 - y0) // 5
    x0, x1 = max(0, x0 + inset_x), min(width, x1 - inset_x)
    y0, y1 = max(0, y0 + inset_y), min(height, y1 - inset_y)
    if x1 - x0 < 3 or y1 - y0 < 3:
        return False
    steps = 0
    for y in range(y0, y1):
        row = rows[y]
        last = None
        for x in range(x0, x1):
            p = row[3 * x:3 * x + 3]
            v = p[0] * 3 + p[1] * 6 + p[2]
            if last is not None and abs(v - last) > 400:
                steps += 1
            last = v
    return steps >= max(6, (y1 - y0) // 2)


def empty_plates(elements, worded, rows, width, height):
    """Plates of words with no words: neither a text over them, nor letters
    drawn in their picture, nor a lettered plate of words standing on them
    (the centre piece of a header band that carries the band's words)."""
    texts = [e for e in elements if e["kind"] == "text" and e["text"].strip()]
    plates = [e for e in elements if e["kind"] == "sprite" and e.get("sprite") in worded]
    lettered = [e for e in plates if has_letters(rows, e["box"], width, height)]
    out = []
    for e in plates:
        if e in lettered:
            continue
        if any(area(intersect(t["box"], e["box"])) >= 0.5 * area(t["box"]) for t in texts):
            continue
        if not any(area(intersect(p["box"], e["box"])) >= OVERLAP_SHARE * area(p["box"]) for p in lettered
                   if p["sprite"] != e["sprite"]):
            out.append("plate %s (%s) shows no words" % (e["path"], e["sprite"]))
    return out


def worded_without_words(elements, marks, rows, width, height):
    """The plates the client marks as carrying words (the frame's title bar,
    a plain button's or tab's caption) that show none: no text over them
    and no letters drawn in their picture."""
    texts = [e for e in elements if e["kind"] == "text" and e["text"].strip()]
    out = []
    for m in marks:
        if m["kind"] != "worded":
            continue
        b = m["box"]
        if any(area(intersect(t["box"], b)) >= 0.5 * area(t["box"]) for t in texts):
            continue
        if has_letters(rows, b, width, height):
            continue
        what = {"title": "title bar", "caption": "button"}.get(m.get("what"), "plate")
        words = {"title": "no title", "caption": "no caption"}.get(m.get("what"), "no words")
        out.append("%s %s shows %s" % (what, m["path"], words))
    return out


def grown(b, by):
    return (b[0] - by, b[1] - by, b[2] + by, b[3] + by)


def close_buttons(screen, frame, elements, marks):
    """Close buttons apart from the window (touching neither its frame nor
    anything else it draws), covered, or stacked on another close button
    (over it or touching it: another window's, shown or dimmed under the
    backdrop of a window above it, or another of its own)."""
    out = []
    own = [m for m in marks if m["kind"] == "close"]
    # Another window's dimmed under the backdrop of this one still shows:
    # the player sees two X on one spot and may take the dimmed one for
    # this window's.
    others = [m for m in marks if m["kind"] == "other-close"]
    w, h = screen
    # What the window draws besides its close buttons (a backdrop over the
    # whole screen touches everything; a full-screen window's frame is the
    # screen, and its close button stands on it wherever it is).
    # (A popup shown over the window is not the window's.)
    drawn = [e["box"] for e in elements if not any(e["path"] == c["path"] or e["path"].startswith(c["path"] + "/")
                                                   for c in own) and not is_popups(e["path"]) and
             not (e["box"][0] <= 0 and e["box"][1] <= 0 and e["box"][2] >= w and e["box"][3] >= h)]
    for i, c in enumerate(own):
        b = c["box"]
        near = ([frame] if frame else []) + drawn
        if near and not any(area(intersect(grown(b, FRAME_SLACK), d)) for d in near):
            gap = min(max(d[0] - b[2], b[0] - d[2], d[1] - b[3], b[1] - d[3]) for d in near)
            out.append("close button %s stands %d pixels apart from its window" % (c["path"], gap))
        reaches = c.get("what", "self")
        if reaches == "-":
            out.append("close button %s: a press at its centre reaches nothing" % c["path"])
        elif reaches != "self":
            out.append("close button %s is covered by %s" % (c["path"], reaches))
        for o in others + own[i + 1:]:
            if area(intersect(grown(b, CLOSE_GAP), o["box"])):
                whose = "another window's" if o["kind"] == "other-close" else "another of the window's"
                if o.get("what") == "dimmed":
                    whose += " dimmed"
                out.append("close button %s is stacked on %s close button %s" % (c["path"], whose, o["path"]))
    return out


def buttons_cut(screen, marks):
    """Buttons the screen's edge cuts (one wholly off the screen, or an
    area as wide or as tall as the screen taking presses, is not cut)."""
    w, h = screen
    out = []
    for m in marks:
        if m["kind"] not in ("button", "close"):
            continue
        b = m["box"]
        if m["kind"] == "close" and any(o["kind"] == "button" and o["path"] == m["path"] and o["box"] == b
                                        for o in marks):
            continue
        if not area(intersect(b, (0, 0, w, h))):
            continue
        # One as wide or as tall as the screen is an area that takes the
        # presses around a panel, not a button.
        if b[2] - b[0] >= w or b[3] - b[1] >= h:
            continue
        past = max(-b[0], -b[1], b[2] - w, b[3] - h)
        if past > SCREEN_SLACK:
            out.append("button %s is cut by the screen's edge (%d pixels past it)" % (m["path"], past))
    return out


def texts_over_edges(elements):
    """Texts running over the edge of the plate they are drawn on: the
    sprite of the nearest object above the text that has one, or the
    background of the button above it, when it is large enough to hold the
    text. A text wholly off its plate (a name under an icon) does not cross
    its edge."""
    sprites = {}
    for e in elements:
        if e["kind"] == "sprite":
            sprites.setdefault(e["path"], []).append(e)
    out = []
    for t in elements:
        if t["kind"] != "text" or not t["text"].strip():
            continue
        steps = t["path"].split("/")
        plate = None
        for n in range(len(steps) - 1, 0, -1):
            above = "/".join(steps[:n])
            found = sprites.get(above, []) + sprites.get(above + "/Background", [])
            found = [p for p in found if p is not t]
            if found:
                plate = max(found, key=lambda p: area(intersect(p["box"], t["box"])))
                break
        if plate is None:
            continue
        tb, pb = t["box"], plate["box"]
        # A mark smaller than the text (a dot on a map under its name) is
        # not a box the text is written in.
        if pb[2] - pb[0] < tb[2] - tb[0] - EDGE_SLACK or pb[3] - pb[1] < tb[3] - tb[1] - EDGE_SLACK:
            continue
        inside = area(intersect(tb, pb))
        if not inside or inside == area(tb):
            continue
        past = max(pb[0] - tb[0], pb[1] - tb[1], tb[2] - pb[2], tb[3] - pb[3])
        if past > EDGE_SLACK:
            out.append("text %s ('%s') runs %d pixels over the edge of its plate %s" % (
                t["path"], short(t["text"]), past, plate["path"]))
    return out


def headers_off_columns(elements):
    """The words of a header that stand over no column of the rows below
    it: a label block is a header when one of its words stands over a text
    or picture of its window below it; its other words must too."""
    blocks = {}
    for e in elements:
        if e["kind"] == "text" and BLOCK_MARK in e["path"] and e["text"].strip():
            blocks.setdefault(e["path"].split(BLOCK_MARK)[0], []).append(e)
    out = []
    for root, words in blocks.items():
        window = root.split("/")[0]

        def over_column(word):
            b = word["box"]
            for e in elements:
                if e is word or BLOCK_MARK in e["path"] or e["path"].split("/")[0] != window:
                    continue
                eb = e["box"]
                if eb[1] < b[3] or eb[1] - b[3] > COLUMN_REACH:
                    continue
                narrower = min(b[2] - b[0], eb[2] - eb[0])
                if eb[2] - eb[0] > COLUMN_WIDEST * max(1, b[2] - b[0]) or narrower <= 0:
                    continue
                if min(b[2], eb[2]) - max(b[0], eb[0]) >= COLUMN_SHARE * narrower:
                    return True
            return False
        over = [over_column(w) for w in words]
        if len(words) >= 2 and any(over):
            out += ["header word %s ('%s') stands over no column of the rows below it" % (w["path"], short(w["text"]))
                    for w, ok in zip(words, over) if not ok]
    return out


# A formatter's placeholder ({0}, {1} ...) left in a shown text.
PLACEHOLDER = re.compile(r"\{\d+\}")


def unfilled_placeholders(elements):
    """The texts that show a formatter's placeholder as it stands: a text
    with a slot shown without its value, or put together with one."""
    return ["text %s ('%s') shows the placeholder %s unfilled" % (e["path"], short(e["text"]), m.group(0))
            for e in elements if e["kind"] == "text"
            for m in [PLACEHOLDER.search(e["text"])] if m]


def faults(layout_path, png_path, worded=frozenset(), pictures=None):
    screen, frame, elements, marks = read_layout(layout_path)
    if screen is None:
        return ["the layout %s names no screen" % layout_path]
    width, height, rows = read_png(png_path)
    out = faint_texts(elements, rows, width, height)
    out += out_of_place(screen, frame, elements)
    out += texts_over_texts(elements, pictures, band_over_window=True)
    out += empty_plates(elements, worded, rows, width, height)
    out += worded_without_words(elements, marks, rows, width, height)
    out += close_buttons(screen, frame, elements, marks)
    out += buttons_cut(screen, marks)
    out += texts_over_edges(elements)
    out += headers_off_columns(elements)
    out += unfilled_placeholders(elements)
    return out


def screen_faults(layout_path, pictures=None):
    """What a player sees wrong on the main screen (its layout: everything
    its root shows, no window's frame, and the popups and the notice band
    over it): texts over each other."""
    screen, _, elements, _ = read_layout(layout_path)
    if screen is None:
        return ["the layout %s names no screen" % layout_path]
    return texts_over_texts(elements, pictures) + unfilled_placeholders(elements)
