"""Development models of the collection's treasures: each entry of the
collection window's first set shows a rigid model of its own shape (a
sword, a pair of wings, a feather, a ring, a lamp, a shield, a crown, a
mirror or an orb), in
the UI's unit (a pixel), standing on its origin, turned a little toward the
viewer. A treasure recipe: {"model": "treasure", "shape": NAME, "colour":
[r, g, b]} with colour parts 0-1."""

import math


def _quat_y(degrees):
    half = math.radians(degrees) / 2
    return (0.0, math.sin(half), 0.0, math.cos(half))


def _mix(colour, k):
    return tuple(min(1.0, c * k) for c in colour) + (1,)


def _shape_boxes(shape, colour):
    """The boxes (lo, hi, colour, material) of a shape about 150 units tall."""
    main, light, dark = _mix(colour, 1.0), _mix(colour, 1.35), _mix(colour, 0.6)
    gold = (0.9, 0.75, 0.3, 1)
    if shape == "sword":
        return [((-6, 0, -6), (6, 36, 6), (0.4, 0.24, 0.12, 1), 0),
                ((-30, 36, -8), (30, 46, 8), gold, 0),
                ((-8, 46, -3), (8, 150, 3), light, 0),
                ((-4, 150, -3), (4, 162, 3), light, 0)]
    if shape == "wings":
        boxes = [((-8, 40, -8), (8, 110, 8), gold, 0)]
        for side in (-1, 1):
            for k, (lo, hi) in enumerate(((10, 60), (14, 80), (18, 100))):
                x0, x1 = 8 + k * 22, 8 + (k + 1) * 22
                boxes.append(((min(side * x0, side * x1), lo - 10 * k, -4),
                              (max(side * x0, side * x1), hi + 40 - 6 * k, 4), main if k % 2 else light, 0))
        return boxes
    if shape == "feather":
        boxes = [((-3, 0, -3), (3, 150, 3), gold, 0)]
        for k in range(6):
            w = 34 - abs(k - 2.5) * 8
            boxes.append(((-w, 30 + 20 * k, -2), (w, 46 + 20 * k, 2), light if k % 2 else main, 0))
        return boxes
    if shape == "ring":
        boxes = []
        for k in range(16):
            a = 2 * math.pi * k / 16
            x, y = 55 * math.cos(a), 75 + 55 * math.sin(a)
            boxes.append(((x - 10, y - 10, -8), (x + 10, y + 10, 8), light if k % 2 else main, 0))
        boxes.append(((-12, 63, -12), (12, 87, 12), (1, 1, 1, 0.9), 1))
        return boxes
    if shape == "lamp":
        return [((-30, 0, -30), (30, 12, 30), dark, 0),
                ((-8, 12, -8), (8, 60, 8), gold, 0),
                ((-34, 60, -34), (34, 120, 34), main, 0),
                ((-18, 72, -18), (18, 108, 18), (1, 1, 0.8, 0.9), 1),
                ((-24, 120, -24), (24, 132, 24), gold, 0),
                ((-6, 132, -6), (6, 150, 6), gold, 0)]
    if shape == "shield":
        return [((-50, 40, -6), (50, 140, 6), main, 0),
                ((-38, 20, -6), (38, 40, 6), main, 0),
                ((-20, 6, -6), (20, 20, 6), main, 0),
                ((-8, 30, -10), (8, 130, 10), gold, 0),
                ((-40, 84, -10), (40, 96, 10), gold, 0)]
    if shape == "crown":
        boxes = [((-50, 30, -20), (50, 70, 20), gold, 0)]
        for x in (-40, -8, 24):
            boxes.append(((x, 70, -6), (x + 16, 110, 6), gold, 0))
        for x in (-32, 0, 32):
            boxes.append(((x - 7, 42, -24), (x + 7, 56, 24), light, 0))
        return boxes
    if shape == "mirror":
        # a round mirror of ice-light glass in a gold rim, on a short stem
        boxes = [((-24, 0, -14), (24, 10, 14), gold, 0), ((-6, 10, -6), (6, 40, 6), gold, 0)]
        for k in range(20):
            a = 2 * math.pi * k / 20
            x, y = 52 * math.cos(a), 96 + 52 * math.sin(a)
            boxes.append(((x - 8, y - 8, -6), (x + 8, y + 8, 6), gold, 0))
        boxes.append(((-44, 56, -3), (44, 136, 3), light, 1))
        boxes.append(((-30, 44, -3), (30, 148, 3), main, 1))
        return boxes
    if shape == "orb":
        # a glowing pearl on a three-legged stand: stacked slices of a ball
        boxes = [((-30, 0, -30), (30, 10, 30), dark, 0), ((-10, 10, -10), (10, 34, 10), gold, 0),
                 ((-26, 34, -26), (26, 44, 26), gold, 0)]
        for k in range(9):
            y0 = 44 + 11 * k
            r = 50 * math.sqrt(max(0.0, 1 - ((y0 + 5.5 - 94) / 50) ** 2))
            boxes.append(((-r, y0, -r), (r, y0 + 11, r), light if k in (5, 6) else main, 1 if k in (5, 6) else 0))
        return boxes
    raise ValueError("unknown treasure shape " + shape)


def treasure_model(shape, colour, stand=None):
    """A treasure's rigid model (nodes, clips, controller): one root node,
    turned 25 degrees about the upright axis, holding the shape's boxes;
    "stand" [x, y] moves it from its origin in the model's own axes, whose
    x runs against the window's (the collection window places the prefab's
    origin beside and above its stage picture)."""
    boxes = _shape_boxes(shape, tuple(float(c) for c in colour))
    node = {"name": "Treasure", "parent": None, "rotation": _quat_y(25), "boxes": boxes}
    if stand:
        node["translation"] = [float(stand[0]), float(stand[1]), 0.0]
    return [node], (), None
