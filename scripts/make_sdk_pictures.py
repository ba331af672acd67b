#!/usr/bin/env python3
"""Draws the sign-in screens' and the account centre's pictures of the development bundle
(data/dev/native/bundle/halvexsdkresources.bundle): plain shapes in the
screens' colours, written as PNG with the standard library only (the logo's
name drawn by captiontool)."""
import math
import os
import struct
import subprocess
import sys
import zlib

OUT = os.path.join(os.path.dirname(__file__), "..", "data", "dev", "native", "bundle", "halvexsdkresources.bundle")


def png(path, w, h, pixel):
    rows = b""
    for y in range(h):
        rows += b"\0" + b"".join(bytes(pixel(x, y)) for x in range(w))

    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    with open(os.path.join(OUT, path), "wb") as f:
        f.write(data)


def rounded(w, h, r, x, y):
    cx = min(max(x + 0.5, r), w - r)
    cy = min(max(y + 0.5, r), h - r)
    return (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r


def button(top, bottom):
    def px(x, y):
        if not rounded(230, 38, 6, x, y):
            return (0, 0, 0, 0)
        t = y / 37
        return tuple(int(a + (b - a) * t) for a, b in zip(top, bottom)) + (255,)
    return px


def circle(size, colour, ring=None):
    def px(x, y):
        d = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2)
        if d > size / 2:
            return (0, 0, 0, 0)
        if ring and d > size / 2 - 2:
            return ring + (255,)
        return colour + (255,)
    return px


def caption(text, size):
    """The glyphs of a text at a pixel size (rows of alpha digits 0-f) from
    captiontool, the program named on the command line."""
    run = subprocess.run([sys.argv[1], str(size), text], capture_output=True, check=True)
    return run.stdout.decode("ascii").split()[2:]


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_sdk_pictures.py CAPTIONTOOL (build-test/bin/captiontool)")
    os.makedirs(OUT, exist_ok=True)
    png("buttombackground.png", 16, 16, lambda x, y: (236, 240, 246, 255) if (x + y) % 8 else (226, 231, 240, 255))
    png("quicklogingreen.png", 230, 38, button((92, 196, 96), (52, 150, 60)))
    png("quickloginyellow.png", 230, 38, button((250, 190, 60), (226, 150, 20)))
    png("quickloginblue.png", 230, 38, button((80, 150, 240), (40, 104, 210)))

    def edit(x, y):
        if not rounded(230, 38, 5, x, y):
            return (0, 0, 0, 0)
        if not rounded(230, 38, 5, x - 1 if x > 0 else x, y) or x in (0, 229) or y in (0, 37):
            return (180, 186, 196, 255)
        return (255, 255, 255, 255)
    png("login_edit_background.png", 230, 38, edit)
    png("editbackground.png", 230, 38, edit)

    # The logo: the service's name in white on its blue plate, drawn with the
    # client's default font by captiontool.
    word = caption("Halvex", 24)
    wx, wy = (95 - len(word[0])) // 2, (38 - len(word)) // 2

    def logo(x, y):
        if not rounded(95, 38, 8, x, y):
            return (0, 0, 0, 0)
        a = int(word[y - wy][x - wx], 16) / 15 if 0 <= y - wy < len(word) and 0 <= x - wx < len(word[0]) else 0
        return tuple(int(round(b + (255 - b) * a)) for b in (0, 112, 237)) + (255,)
    png("halvex_trel_logo.png", 95, 38, logo)

    def back(pressed):
        def px(x, y):
            base = circle(40, (0, 112, 237) if not pressed else (0, 80, 180))(x, y)
            if base[3] == 0:
                return base
            # A left-pointing chevron.
            if abs((x - 16) - abs(y - 20)) <= 2 and 10 <= y <= 30 and x >= 14:
                return (255, 255, 255, 255)
            return base
        return px
    png("backbtn_port.png", 40, 40, back(False))
    png("backbtn_port_c.png", 40, 40, back(True))
    png("halvex_logo_r.png", 25, 25, circle(25, (0, 112, 237)))
    png("halvex_logo_s.png", 25, 25, circle(25, (240, 150, 30)))
    png("company.png", 33, 33, circle(33, (0, 112, 237), (255, 255, 255)))
    png("arrow.png", 30, 30,
        lambda x, y: (90, 96, 110, 255) if 10 <= y <= 20 and abs(x + 0.5 - 15) <= (20 - y) * 0.9 else (0, 0, 0, 0))
    png("telephone_click.png", 65, 65, circle(65, (80, 190, 100), (255, 255, 255)))
    png("emial_check.png", 65, 65, circle(65, (0, 112, 237), (255, 255, 255)))

    # The account centre: back buttons, row arrows, title plates (plain
    # bars in place of lettering), the floating button and its menu.
    def centre_back(pressed):
        def px(x, y):
            base = circle(30, (255, 255, 255) if not pressed else (200, 214, 230))(x, y)
            if base[3] == 0:
                return base
            if abs((x - 11) - abs(y - 15)) <= 1.5 and 7 <= y <= 23 and x >= 10:
                return (70, 130, 180, 255)
            return base
        return px
    png("back.png", 30, 30, centre_back(False))
    png("back_cl.png", 30, 30, centre_back(True))
    png("ac_down.png", 20, 20,
        lambda x, y: (255, 255, 255, 255) if abs((y - 10) - 0) <= 1.5 + 0 * x and 4 <= x <= 15 or
        (abs(x - 11 - (-(abs(y - 10)))) <= 1.5 and 5 <= y <= 15 and x >= 5) else (0, 0, 0, 0))

    def plate(w, h, colour):
        return lambda x, y: colour + (255,) if rounded(w, h, 3, x, y) and (y in range(h // 3, h - h // 3)) else (0, 0, 0, 0)
    for name in ("ac_menu_change.png", "ac_menu_bang.png", "ac_menu_email.png"):
        png(name, 82, 22, plate(82, 22, (255, 255, 255)))
    for name in ("icon_meun_ser.png", "icon_meun_ac.png"):
        png(name, 49, 17, plate(49, 17, (90, 96, 110)))
    for name in ("icon_meun_bangding.png", "icon_meun_change_pw.png", "icon_meun_bangemail.png"):
        png(name, 76, 17, plate(76, 17, (90, 96, 110)))
    # The floating centre's button: the service's initial on its blue disc.
    mark = caption("H", 30)
    mx, my = (50 - len(mark[0])) // 2, (50 - len(mark)) // 2

    def company(x, y):
        c = circle(50, (0, 112, 237), (255, 255, 255))(x, y)
        a = int(mark[y - my][x - mx], 16) / 15 if 0 <= y - my < len(mark) and 0 <= x - mx < len(mark[0]) else 0
        return tuple(int(round(b + (255 - b) * a)) for b in c[:3]) + (c[3],) if c[3] else c
    png("halvex_company_logo.png", 50, 50, company)

    def nobind(x, y):
        if math.hypot(x + 0.5 - 41, y + 0.5 - 9) <= 6:
            return (230, 40, 40, 255)
        return company(x, y)
    png("halvex_company_logo_nobind.png", 50, 50, nobind)
    back_plate = lambda x, y: (40, 44, 52, 220) if rounded(100, 53, 10, x, y) else (0, 0, 0, 0)
    png("halvex_float_background.png", 100, 53, back_plate)
    png("halvex_right_background.png", 100, 53, back_plate)

    def icon(colour, dot=False):
        def px(x, y):
            if dot and math.hypot(x + 0.5 - 36, y + 0.5 - 12) <= 4:
                return (230, 40, 40, 255)
            if math.hypot(x + 0.5 - 22.5, y + 0.5 - 22) <= 11:
                return colour + (255,)
            return (0, 0, 0, 0)
        return px
    png("icon_ser.png", 45, 50, icon((120, 200, 255)))
    png("icon_ser_cl.png", 45, 50, icon((60, 140, 220)))
    png("icon_ac.png", 45, 50, icon((255, 200, 90)))
    png("icon_ac_cl.png", 45, 50, icon((220, 150, 40)))
    png("icon_ac_nobind.png", 45, 50, icon((255, 200, 90), True))

    # The other-games list: row plates, the three row buttons and the six
    # game-kind tags (plain colours in place of lettering).
    row_plate = lambda x, y: (244, 246, 250, 255) if rounded(300, 150, 8, x, y) else (0, 0, 0, 0)
    png("listbg.png", 300, 150, row_plate)
    png("listbg1.png", 300, 150, row_plate)
    for name, colour in (("gfjs.png", (64, 150, 240)), ("lbdy.png", (150, 156, 170)), ("djxz.png", (80, 190, 100))):
        png(name, 80, 25, lambda x, y, c=colour: c + (255,) if rounded(80, 25, 5, x, y) else (0, 0, 0, 0))
    kinds = (("cl.png", (230, 120, 60)), ("dz.png", (200, 70, 70)), ("hh.png", (150, 90, 200)),
             ("kp.png", (60, 160, 160)), ("qb.png", (220, 180, 40)), ("rpg.png", (70, 120, 220)))
    for name, colour in kinds:
        png(name, 44, 30, lambda x, y, c=colour: c + (255,) if rounded(44, 30, 6, x, y) and 4 <= y < 26 else (0, 0, 0, 0))
    return 0


if __name__ == "__main__":
    sys.exit(main())
