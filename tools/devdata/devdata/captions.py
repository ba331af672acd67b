"""Captions drawn with the client's default font: captiontool (its path set
by the entry, CAPTION_TOOL) turns a text at a size into rows of alpha
digits 0-f, kept per text and size; caption_lines shrinks a caption until
it fits its width, and with_caption turns a recipe's "caption" into the
"label" rows the pictures and skins draw."""
import subprocess

from .common import fail


CAPTION_TOOL = None
CAPTIONS = {}
CAPTION_SIZE = 20


def caption_rows(text, size=CAPTION_SIZE):
    """The glyphs of a caption at a pixel size, drawn by captiontool with
    the client's default font: rows of alpha digits 0-f, top row first."""
    key = (text, int(size))
    if key not in CAPTIONS:
        if not CAPTION_TOOL:
            fail("a caption (%s) needs --captiontool" % text)
        run = subprocess.run([CAPTION_TOOL, str(int(size)), text], capture_output=True)
        if run.returncode != 0:
            fail("captiontool: " + run.stderr.decode("utf-8", "replace").strip())
        lines = run.stdout.decode("ascii").split()
        CAPTIONS[key] = lines[2:]
    return CAPTIONS[key]


def caption_lines(text, size):
    """The glyphs of a caption of one or more lines ("\n" between them),
    each line centred on the widest, 2 pixels apart."""
    lines = [caption_rows(line, size) for line in text.split("\n")]
    width = max(len(rows[0]) for rows in lines)
    out = []
    for i, rows in enumerate(lines):
        if i:
            out += ["0" * width] * 2
        left = (width - len(rows[0])) // 2
        out += ["0" * left + row + "0" * (width - len(row) - left) for row in rows]
    return out


def with_caption(spec):
    """A sprite or picture description whose "caption" (a text, at its
    "caption_size" in pixels, 20 by default, shrunk until it fits the
    width) becomes its "label", centred, or "caption_lift" pixels above
    the middle (below it when negative); a caption with "\n" in it is
    drawn line under line (a plate standing upright spells its words
    downwards)."""
    text = spec.get("caption")
    if not text or "label" in spec:
        return spec
    width = int(spec["width"]) - 2 * int(spec.get("thickness", 2)) - 4
    lift = int(spec.get("caption_lift", 0))
    size = int(spec.get("caption_size", min(CAPTION_SIZE, int(spec["height"]) - 6)))
    rows = caption_lines(text, size)
    while size > 8 and (len(rows[0]) > width or len(rows) + 2 * abs(lift) > int(spec["height"]) - 2):
        size -= 1
        rows = caption_lines(text, size)
    # "caption_shift": the caption stands that many pixels left of the middle
    # (right of it when negative).
    shift = int(spec.get("caption_shift", 0))
    rows = [row + "0" * (2 * shift) if shift >= 0 else "0" * (-2 * shift) + row for row in rows]
    blank = ["0" * len(rows[0])] * (2 * abs(lift))
    return dict(spec, label=rows + blank if lift >= 0 else blank + rows)
