"""The models made in code, as glTF 2.0 binaries (X.glb): {"model":
"character"} a skinned two-bone figure with idle, run and attack clips,
the attack's animation events and its animator controller; "mount",
"sword", "tree", "ground", "sparkle", "status", "routemark" rigid models;
"npc" a non-player character with its "top" point and hidden "effect";
"treasure" the collection's treasures (treasures.py). A rigid model takes
"points", "namedPoints", "parts", "hiddenParts", a "scale", a "parameter"
and a render "queue". rigid_glb writes any list of boxes with clips and a
controller; the clips and controller of the animated figures are here too."""
import json
import math
import struct

from . import treasures
from .common import fail


def scaled_model(model, k):
    """A rigid model k times its size: places, boxes and the particles'
    sizes, speeds and pull (for effects shown in the UI, whose unit is a
    pixel)."""
    nodes, clips, controller = model
    out = []
    for node in nodes:
        node = dict(node)
        if node.get("translation"):
            node["translation"] = tuple(v * k for v in node["translation"])
        node["boxes"] = [(tuple(v * k for v in lo), tuple(v * k for v in hi), colour, material)
                         for lo, hi, colour, material in node.get("boxes", [])]
        particles = (node.get("extras") or {}).get("particles")
        if particles:
            particles = dict(particles)
            for key in ("size", "speed"):
                if key in particles:
                    particles[key] = [v * k for v in particles[key]]
            if "gravity" in particles:
                particles["gravity"] = particles["gravity"] * k
            node["extras"] = dict(node["extras"], particles=particles)
        out.append(node)
    clips = [dict(clip, channels=[(n, path, times, [tuple(v * k for v in value) for value in values]
                                   if path == "translation" else values)
                                  for n, path, times, values in clip["channels"]]) for clip in clips]
    return out, clips, controller


def offset_model(model, offset):
    """A rigid model moved by the offset from its origin (the top-level
    nodes' places, kept by their moving clips): a figure centred on the
    place a window gives it rather than standing on it."""
    nodes, clips, controller = model
    moved = lambda at: tuple(a + b for a, b in zip(at, offset))
    top = {i for i, node in enumerate(nodes) if node.get("parent") is None}
    nodes = [dict(node, translation=moved(node.get("translation") or (0, 0, 0))) if i in top else node
             for i, node in enumerate(nodes)]
    clips = [dict(clip, channels=[(n, path, times, [moved(v) for v in values])
                                  if path == "translation" and n in top else (n, path, times, values)
                                  for n, path, times, values in clip["channels"]]) for clip in clips]
    return nodes, clips, controller


def quat_mul(a, b):
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return (aw * bx + ax * bw + ay * bz - az * by, aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw, aw * bw - ax * bx - ay * by - az * bz)


def quat_apply(q, v):
    x, y, z, _ = quat_mul(quat_mul(q, (v[0], v[1], v[2], 0)), (-q[0], -q[1], -q[2], q[3]))
    return (round(x, 6), round(y, 6), round(z, 6))


def turned_model(model, q):
    """A rigid model turned by the rotation q about its origin (the
    top-level nodes' places and turns, kept by their moving clips): a
    figure a window turns as it places it stands as it should."""
    nodes, clips, controller = model
    top = {i for i, node in enumerate(nodes) if node.get("parent") is None}
    turn = lambda node: dict(node, translation=quat_apply(q, node.get("translation") or (0, 0, 0)),
                             rotation=quat_mul(q, node.get("rotation") or (0, 0, 0, 1)))
    nodes = [turn(node) if i in top else node for i, node in enumerate(nodes)]
    channel = lambda n, path, times, values: (n, path, times, [quat_apply(q, v) for v in values]) \
        if path == "translation" else (n, path, times, [quat_mul(q, v) for v in values])
    clips = [dict(clip, channels=[channel(n, path, times, values) if n in top and path in ("translation", "rotation")
                                  else (n, path, times, values) for n, path, times, values in clip["channels"]])
             for clip in clips]
    return nodes, clips, controller


def glb(recipe):
    """A glTF 2.0 binary of one of the development models; a rigid one may
    be given a "scale" and a "turn" (a rotation [x, y, z, w] about its
    origin)."""
    kind = recipe.get("model")
    if kind in RIGID_MODELS or kind == "npc":
        model = npc_model(recipe["robe"], recipe["trim"]) if kind == "npc" else RIGID_MODELS[kind]()
        if "points" in recipe:
            nodes, clips, controller = model
            points = [{"name": name, "parent": None, "translation": tuple(float(v) for v in at)}
                      for name, at in sorted(recipe["points"].items())]
            model = (nodes + points, clips, controller)
        if kind == "npc" and "effect" in recipe:
            # A child of that name, hidden at first: a burst of sparks about
            # the body that the scene switches on to play it.
            nodes, clips, controller = model
            effect = {"name": recipe["effect"], "parent": None, "translation": (0, 90, 0),
                      "rotation": quat((1, 0, 0), -90),
                      "extras": {"active": False,
                                 "particles": {"duration": 1.0, "loop": True, "rate": 40,
                                               "bursts": [{"time": 0, "count": 20}], "lifetime": [0.5, 0.9],
                                               "speed": [80.0, 160.0], "size": [6.0, 12.0],
                                               "color": [0.4, 0.85, 1, 1], "gravity": 30.0, "cone": 60,
                                               "maxParticles": 200, "seed": 11, "additive": True}}}
            model = (nodes + [effect], clips, controller)
        if "parts" in recipe:
            # Further drawn children at those places ({NAME: [x, y, z]}): a
            # small glowing box each, whose material the client may retexture.
            nodes, clips, controller = model
            parts = [{"name": name, "parent": None, "translation": tuple(float(v) for v in at),
                      "boxes": [((-0.2, -0.2, -0.02), (0.2, 0.2, 0.02), (1, 1, 1, 0.9), 1)]}
                     for name, at in sorted(recipe["parts"].items())]
            model = (nodes + parts, clips, controller)
        if "hiddenParts" in recipe:
            # The same drawn children, inactive at first: parts that a window
            # switches on.
            nodes, clips, controller = model
            parts = [{"name": name, "parent": None, "translation": tuple(float(v) for v in at),
                      "extras": {"active": False},
                      "boxes": [((-0.2, -0.2, -0.02), (0.2, 0.2, 0.02), (1, 1, 1, 0.9), 1)]}
                     for name, at in sorted(recipe["hiddenParts"].items())]
            model = (nodes + parts, clips, controller)
        if "scale" in recipe:
            model = scaled_model(model, float(recipe["scale"]))
        if "offset" in recipe:
            model = offset_model(model, tuple(float(v) for v in recipe["offset"]))
        if "turn" in recipe:
            model = turned_model(model, tuple(float(v) for v in recipe["turn"]))
        if "parameter" in recipe and model[2]:
            # An integer parameter of that name added to the model's animator.
            nodes, clips, controller = model
            parameters = controller["parameters"] + [{"name": recipe["parameter"], "type": "int", "default": 0}]
            model = (nodes, clips, dict(controller, parameters=parameters))
        return rigid_glb(*model, queue=recipe.get("queue"))
    if kind == "cellpet":
        return rigid_glb(*cell_pet_model(recipe["body"], recipe["accent"]), queue=recipe.get("queue"))
    if kind == "treasure":
        model = treasures.treasure_model(recipe["shape"], recipe["colour"], recipe.get("stand"))
        if "scale" in recipe:
            model = scaled_model(model, float(recipe["scale"]))
        return rigid_glb(*model)
    if kind != "character":
        fail("unknown model recipe %r" % kind)
    return character_glb()


def quat(axis, degrees):
    h = math.radians(degrees) / 2
    s = math.sin(h)
    return (axis[0] * s, axis[1] * s, axis[2] * s, math.cos(h))


class GltfBuffer:
    """The one binary buffer of a glTF 2.0 binary, with its views and accessors."""

    def __init__(self):
        self.blob = bytearray()
        self.views, self.accessors = [], []

    def add(self, fmt, rows, gltf_type, component=5126, target=None, minmax=False):
        """Appends the rows (struct format fmt, 4-byte aligned) as a view and an accessor; the accessor's index."""
        blob = self.blob
        while len(blob) % 4:
            blob.append(0)
        start = len(blob)
        for r in rows:
            blob.extend(struct.pack("<" + fmt, *r))
        view = {"buffer": 0, "byteOffset": start, "byteLength": len(blob) - start}
        if target:
            view["target"] = target
        self.views.append(view)
        acc = {"bufferView": len(self.views) - 1, "componentType": component, "count": len(rows), "type": gltf_type}
        if minmax:
            acc["min"] = [min(r[i] for r in rows) for i in range(len(rows[0]))]
            acc["max"] = [max(r[i] for r in rows) for i in range(len(rows[0]))]
        self.accessors.append(acc)
        return len(self.accessors) - 1

    def pack(self, gltf):
        """The binary file of the JSON part and the buffer, both padded to 4 bytes."""
        blob = self.blob
        text = json.dumps(gltf, separators=(",", ":"), sort_keys=True).encode()
        while len(text) % 4:
            text += b" "
        while len(blob) % 4:
            blob.append(0)
        body = struct.pack("<II", len(text), 0x4E4F534A) + text + struct.pack("<II", len(blob), 0x004E4942) + bytes(blob)
        return struct.pack("<III", 0x46546C67, 2, 12 + len(body)) + body


def rigid_glb(nodes, clips=(), controller=None, queue=None):
    """A model of rigid parts: every node may hold boxes (lo, hi, colour,
    material), drawn by its own mesh; clips move the nodes. nodes: dicts with
    name, parent (an index, or None for the scene's roots), translation,
    boxes and extras; clips: dicts with name, channels (node index, path,
    times, values) and extras. Materials: 0 opaque, 1 additive, 2 blended
    without depth."""
    buf = GltfBuffer()
    add = buf.add

    faces = [(0, 2, 3, 1), (4, 5, 7, 6), (0, 1, 5, 4), (2, 6, 7, 3), (0, 4, 6, 2), (1, 3, 7, 5)]
    meshes, gnodes = [], []
    for node in nodes:
        g = {"name": node["name"]}
        if node.get("translation"):
            g["translation"] = list(node["translation"])
        if node.get("rotation"):
            g["rotation"] = list(node["rotation"])
        if node.get("extras"):
            g["extras"] = node["extras"]
        primitives = []
        by_material = {}
        for lo, hi, colour, material in node.get("boxes", []):
            by_material.setdefault(material, []).append((lo, hi, colour))
        for material in sorted(by_material):
            positions, colors, indices = [], [], []
            for lo, hi, colour in by_material[material]:
                corners = [(x, y, z) for z in (lo[2], hi[2]) for y in (lo[1], hi[1]) for x in (lo[0], hi[0])]
                for f, quad in enumerate(faces):
                    base = len(positions)
                    shade = 0.7 + 0.05 * f
                    for c in quad:
                        positions.append(corners[c])
                        colors.append((colour[0] * shade, colour[1] * shade, colour[2] * shade, colour[3]))
                    indices += [base, base + 1, base + 2, base, base + 2, base + 3]
            primitives.append({
                "attributes": {"POSITION": add("3f", positions, "VEC3", target=34962, minmax=True),
                               "COLOR_0": add("4f", colors, "VEC4", target=34962)},
                "indices": add("H", [(i,) for i in indices], "SCALAR", component=5123, target=34963),
                "material": material})
        if primitives:
            g["mesh"] = len(meshes)
            meshes.append({"name": node["name"], "primitives": primitives})
        gnodes.append(g)
    for i, node in enumerate(nodes):
        if node.get("parent") is not None:
            gnodes[node["parent"]].setdefault("children", []).append(i)
    if queue is not None:
        for g in gnodes:
            particles = g.get("extras", {}).get("particles")
            if particles:
                g["extras"] = dict(g["extras"], particles=dict(particles, renderQueue=int(queue)))
    animations = []
    for clip in clips:
        samplers, channels = [], []
        for node_index, path, times, values in clip["channels"]:
            width = 4 if path == "rotation" else 3
            t = add("f", [(x,) for x in times], "SCALAR", minmax=True)
            v = add("%df" % width, values, "VEC4" if width == 4 else "VEC3")
            samplers.append({"input": t, "output": v, "interpolation": "LINEAR"})
            channels.append({"sampler": len(samplers) - 1, "target": {"node": node_index, "path": path}})
        animation = {"name": clip["name"], "samplers": samplers, "channels": channels}
        if clip.get("extras"):
            animation["extras"] = clip["extras"]
        animations.append(animation)
    gltf = {
        "asset": {"version": "2.0", "generator": "devdata"},
        "scene": 0,
        "scenes": [{"nodes": [i for i, n in enumerate(nodes) if n.get("parent") is None]}],
        "nodes": gnodes,
        "materials": [{"name": "opaque", "pbrMetallicRoughness": {"baseColorFactor": [1, 1, 1, 1]}},
                      {"name": "glow", "alphaMode": "BLEND",
                       "extras": dict({"additive": True}, **({"renderQueue": int(queue)} if queue is not None else {})),
                       "pbrMetallicRoughness": {"baseColorFactor": [1, 1, 1, 1]}},
                      {"name": "blend", "alphaMode": "BLEND", "pbrMetallicRoughness": {"baseColorFactor": [1, 1, 1, 1]}}],
        "buffers": [{"byteLength": len(buf.blob)}],
        "bufferViews": buf.views,
        "accessors": buf.accessors,
    }
    if meshes:
        gltf["meshes"] = meshes
    if animations:
        gltf["animations"] = animations
    if controller:
        gltf["extras"] = {"animator": controller}
    return buf.pack(gltf)


def mount_model():
    """A four-legged mount: a body with a head, legs that swing when it runs,
    and the child point "Body/Saddle" where a rider sits."""
    brown, dark, mane = (0.55, 0.35, 0.2, 1), (0.3, 0.2, 0.12, 1), (0.15, 0.1, 0.08, 1)
    nodes = [
        {"name": "Body", "parent": None, "translation": (0, 0.9, 0),
         "boxes": [((-0.35, -0.3, -0.8), (0.35, 0.3, 0.8), brown, 0)]},
        {"name": "Head", "parent": 0, "translation": (0, 0.35, 0.85),
         "boxes": [((-0.2, -0.15, -0.1), (0.2, 0.45, 0.45), brown, 0), ((-0.05, 0.0, -0.3), (0.05, 0.5, 0.0), mane, 0)]},
        {"name": "Saddle", "parent": 0, "translation": (0, 0.35, 0)},
    ]
    legs = []
    for x in (-0.25, 0.25):
        for z in (-0.6, 0.6):
            legs.append(len(nodes))
            nodes.append({"name": "Leg%d" % len(legs), "parent": 0, "translation": (x, -0.3, z),
                          "boxes": [((-0.08, -0.6, -0.08), (0.08, 0.0, 0.08), dark, 0)]})
    swing = []
    for k, leg in enumerate(legs):
        sign = 1 if k in (0, 3) else -1
        swing.append((leg, "rotation", [0, 0.2, 0.4],
                      [quat((1, 0, 0), 30 * sign), quat((1, 0, 0), -30 * sign), quat((1, 0, 0), 30 * sign)]))
    clips = [
        {"name": "idle", "channels": [(1, "rotation", [0, 1, 2],
                                       [quat((1, 0, 0), 0), quat((1, 0, 0), 12), quat((1, 0, 0), 0)])]},
        {"name": "run", "channels": swing + [(0, "translation", [0, 0.2, 0.4],
                                               [(0, 0.9, 0), (0, 1.0, 0), (0, 0.9, 0)])]},
    ]
    controller = {
        "parameters": [{"name": "speed", "type": "float", "default": 0}],
        "defaultState": "idle",
        "states": [{"name": "idle", "clip": "idle", "tag": "Idle"}, {"name": "run", "clip": "run", "tag": "Move"}],
        "transitions": [
            {"from": "idle", "to": "run", "conditions": [{"parameter": "speed", "mode": "greater", "threshold": 0.1}]},
            {"from": "run", "to": "idle", "conditions": [{"parameter": "speed", "mode": "less", "threshold": 0.1}]},
        ],
    }
    return nodes, clips, controller


def sword_model():
    """A held item: a sword whose root "Grip" goes into a hand, with the
    child point "Grip/Tip" at the blade's end."""
    nodes = [
        {"name": "Grip", "parent": None,
         "boxes": [((-0.04, -0.15, -0.04), (0.04, 0.1, 0.04), (0.35, 0.2, 0.1, 1), 0),
                   ((-0.18, 0.1, -0.05), (0.18, 0.16, 0.05), (0.8, 0.7, 0.2, 1), 0),
                   ((-0.05, 0.16, -0.02), (0.05, 1.1, 0.02), (0.85, 0.88, 0.92, 1), 0)]},
        {"name": "Tip", "parent": 0, "translation": (0, 1.1, 0)},
    ]
    return nodes, (), None


def tree_model():
    """A scenery object: a tree of a trunk and two crown blocks, and the two
    parts its scenery switches on (inactive at first): "occupied", a straw
    band round the trunk while the own character hides in it, and "reveal",
    a red flag over the crown when the one hidden in it is found."""
    nodes = [
        {"name": "Trunk", "parent": None,
         "boxes": [((-0.15, 0, -0.15), (0.15, 1.2, 0.15), (0.4, 0.26, 0.13, 1), 0)]},
        {"name": "Crown", "parent": 0, "translation": (0, 1.2, 0),
         "boxes": [((-0.7, 0, -0.7), (0.7, 0.8, 0.7), (0.2, 0.55, 0.2, 1), 0),
                   ((-0.45, 0.8, -0.45), (0.45, 1.4, 0.45), (0.25, 0.65, 0.25, 1), 0)]},
        {"name": "occupied", "parent": None, "extras": {"active": False},
         "boxes": [((-0.22, 0.4, -0.22), (0.22, 0.7, 0.22), (0.85, 0.75, 0.35, 1), 0)]},
        {"name": "reveal", "parent": None, "translation": (0, 2.7, 0), "extras": {"active": False},
         "boxes": [((-0.03, 0, -0.03), (0.03, 0.6, 0.03), (0.3, 0.2, 0.1, 1), 0),
                   ((0.03, 0.35, -0.02), (0.4, 0.6, 0.02), (0.9, 0.15, 0.1, 1), 0)]},
    ]
    return nodes, (), None


def ground_model():
    """A ground tile: 4 x 4 units of grass in a checker of two greens, its
    top at y 0."""
    boxes = []
    for i in range(4):
        for j in range(4):
            colour = (0.3, 0.55, 0.25, 1) if (i + j) % 2 == 0 else (0.35, 0.62, 0.28, 1)
            boxes.append(((i - 2.0, -0.1, j - 2.0), (i - 1.0, 0.0, j - 1.0), colour, 0))
    return [{"name": "Tile", "parent": None, "boxes": boxes}], (), None


def sparkle_model():
    """An effect: a glowing core that spins ("spin" clip) and a looping
    burst of sparks, drawn additively."""
    nodes = [
        {"name": "Core", "parent": None, "translation": (0, 0.5, 0),
         "boxes": [((-0.15, -0.15, -0.15), (0.15, 0.15, 0.15), (1, 0.8, 0.3, 0.9), 1)]},
        {"name": "Sparks", "parent": None, "translation": (0, 0.5, 0), "rotation": quat((1, 0, 0), -90),
         "extras": {"particles": {"duration": 1.5, "loop": True, "rate": 30, "bursts": [{"time": 0, "count": 12}],
                                  "lifetime": [0.6, 1.0], "speed": [1.0, 2.0], "size": [0.06, 0.14],
                                  "color": [1, 0.75, 0.3, 1], "gravity": 0.4, "cone": 35, "maxParticles": 150,
                                  "seed": 7, "additive": True}}},
    ]
    clips = [{"name": "spin", "channels": [(0, "rotation", [0, 0.5, 1],
                                            [quat((0, 1, 0), 0), quat((0, 1, 0), 180), quat((0, 1, 0), 360)])]}]
    return nodes, clips, None


def cell_pet_model(body, accent):
    """A record's figure for a 100 x 100 picture cell, in pixels: a small
    beast facing the camera, drawn in the order of its parts without
    depth (material 2). The cell turns its model half round about the
    vertical and the view's axes, which stands it upside down, so the figure
    is made head down and comes out upright."""
    body, accent = tuple(body) + (1,), tuple(accent) + (1,)
    dark = (0.12, 0.1, 0.14, 1)
    parts = [((-14, -40, -1), (-7, -28, 1), accent), ((7, -40, -1), (14, -28, 1), accent),
             ((18, -22, -1), (32, -12, 1), accent),
             ((-20, -30, -1), (20, 4, 1), body),
             ((-15, 28, -1), (-6, 40, 1), accent), ((6, 28, -1), (15, 40, 1), accent),
             ((-16, 4, -1), (16, 30, 1), body),
             ((-10, 14, -2), (-4, 20, 2), dark), ((4, 14, -2), (10, 20, 2), dark),
             ((-4, 8, -2), (4, 11, 2), dark)]
    # The figure stands in the cell's lower half, its ears a few pixels
    # under the glyphs of the cell's name label across the middle (a label
    # 20 high on the cell's centre line), so that the name reads over its
    # head and not across it.
    scale, lift = 0.44, 31
    parts = [((lo[0] * scale, lo[1] * scale - lift, lo[2]), (hi[0] * scale, hi[1] * scale - lift, hi[2]), colour)
             for lo, hi, colour in parts]
    flipped = [((lo[0], -hi[1], lo[2]), (hi[0], -lo[1], hi[2]), colour, 2) for lo, hi, colour in parts]
    return [{"name": "Figure", "parent": None, "boxes": flipped}], (), None


def npc_model(robe, trim):
    """A non-player character in map units (about 150 high, as the player
    bodies): legs, a long robe in its own colour with a trim, arms and head,
    and the point "top" over the head where the scene hangs its name; an
    idle clip that breathes, a walk, and a fall whose end tells the actor
    that its death is complete; the animator of the player bodies drives
    them."""
    skin, dark = (0.95, 0.8, 0.65, 1), (0.25, 0.2, 0.2, 1)
    robe, trim = tuple(robe) + (1,), tuple(trim) + (1,)
    nodes = [
        {"name": "legs", "parent": None, "boxes": [((-18, 0, -10), (-4, 40, 10), dark, 0),
                                                   ((4, 0, -10), (18, 40, 10), dark, 0)]},
        {"name": "body", "parent": None, "translation": (0, 30, 0),
         "boxes": [((-28, 0, -15), (28, 90, 15), robe, 0), ((-29, 40, -16), (29, 48, 16), trim, 0),
                   ((-40, 35, -9), (-28, 85, 9), robe, 0), ((28, 35, -9), (40, 85, 9), robe, 0),
                   ((-15, 90, -15), (15, 122, 15), skin, 0)]},
        {"name": "top", "parent": None, "translation": (0, 175, 0)},
    ]
    clips = [{"name": "idle", "channels": [(1, "translation", [0, 1.5, 3], [(0, 30, 0), (0, 32, 0), (0, 30, 0)])]},
             {"name": "run", "channels": [(1, "rotation", [0, 0.25, 0.5],
                                           [quat((0, 1, 0), -15), quat((0, 1, 0), 15), quat((0, 1, 0), -15)])]},
             {"name": "dead", "channels": [(1, "rotation", [0, 0.5], [quat((1, 0, 0), 0), quat((1, 0, 0), -80)])],
              "extras": DEATH_EVENTS},
             attack_clip((0, 30, 0))]
    return nodes, clips, player_controller()


def status_model():
    """A status shown over an entity, in map units: a glowing ring over the
    head (a body is about 150 high), the five points "slot1" to "slot5" on
    it where stack objects hang, and the point "mark" at its centre."""
    glow = (0.55, 0.85, 1, 0.9)
    boxes = []
    for i in range(8):
        a = 2 * math.pi * i / 8
        x, z = 40 * math.cos(a), 40 * math.sin(a)
        boxes.append(((x - 7, 182, z - 7), (x + 7, 188, z + 7), glow, 1))
    nodes = [{"name": "Ring", "parent": None, "boxes": boxes}]
    for i in range(1, 6):
        a = 2 * math.pi * (i - 1) / 5
        nodes.append({"name": "slot%d" % i, "parent": None, "translation": (40 * math.cos(a), 190, 40 * math.sin(a))})
    nodes.append({"name": "mark", "parent": None, "translation": (0, 185, 0),
                  "boxes": [((-5, -5, -5), (5, 5, 5), (1, 0.9, 0.4, 1), 1)]})
    return nodes, (), None


def route_mark_model():
    """A ground mark of the route display, in map units: a flat arrow
    pointing along +x, its top just over the ground."""
    colour = (1, 0.85, 0.3, 0.9)
    return [{"name": "Arrow", "parent": None,
             "boxes": [((-40, 0, -8), (20, 2, 8), colour, 1), ((20, 0, -20), (32, 2, 20), colour, 1),
                       ((32, 0, -12), (42, 2, 12), colour, 1), ((42, 0, -5), (50, 2, 5), colour, 1)]}], (), None


RIGID_MODELS = {"mount": mount_model, "sword": sword_model, "tree": tree_model, "ground": ground_model,
                "sparkle": sparkle_model, "status": status_model, "routemark": route_mark_model}


def character_glb():
    # Two stacked boxes: the lower one follows the joint "Hips", the upper
    # one "Spine" (one unit above); "Hand" is an attach point on the spine.
    def box(x0, y0, z0, x1, y1, z1):
        corners = [(x, y, z) for z in (z0, z1) for y in (y0, y1) for x in (x0, x1)]
        faces = [(0, 2, 3, 1), (4, 5, 7, 6), (0, 1, 5, 4), (2, 6, 7, 3), (0, 4, 6, 2), (1, 3, 7, 5)]
        return corners, faces
    positions, colors, joints, weights, indices = [], [], [], [], []
    for joint, (lo, hi, colour) in enumerate([((-0.4, 0.0, -0.25), (0.4, 1.0, 0.25), (0.85, 0.3, 0.25, 1)),
                                              ((-0.5, 1.0, -0.3), (0.5, 2.0, 0.3), (0.25, 0.45, 0.9, 1))]):
        corners, faces = box(*lo, *hi)
        for f, quad in enumerate(faces):
            base = len(positions)
            shade = 0.7 + 0.05 * f
            for c in quad:
                positions.append(corners[c])
                colors.append((colour[0] * shade, colour[1] * shade, colour[2] * shade, 1.0))
                joints.append((joint, 0, 0, 0))
                weights.append((1.0, 0.0, 0.0, 0.0))
            # counter-clockwise seen from outside, as glTF wants
            indices += [base, base + 1, base + 2, base, base + 2, base + 3]
    buf = GltfBuffer()
    add = buf.add
    a_pos = add("3f", positions, "VEC3", target=34962, minmax=True)
    a_col = add("4f", colors, "VEC4", target=34962)
    a_joint = add("4H", joints, "VEC4", component=5123, target=34962)
    a_weight = add("4f", weights, "VEC4", target=34962)
    a_index = add("H", [(i,) for i in indices], "SCALAR", component=5123, target=34963)
    ident = (1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1)
    spine_inv = (1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1, 0, 1)  # column-major: translate(0, -1, 0)
    a_bind = add("16f", [ident, spine_inv], "MAT4")
    samplers, channels = [], []
    def channel(times, values, node, path, fmt, gltf_type, interpolation="LINEAR"):
        t = add("f", [(x,) for x in times], "SCALAR", minmax=True)
        v = add(fmt, values, gltf_type)
        samplers.append({"input": t, "output": v, "interpolation": interpolation})
        channels.append({"sampler": len(samplers) - 1, "target": {"node": node, "path": path}})
    animations = []
    # idle: the spine sways 10 degrees about z and back over two seconds
    channel([0, 1, 2], [quat((0, 0, 1), 0), quat((0, 0, 1), 10), quat((0, 0, 1), 0)], 2, "rotation", "4f", "VEC4")
    animations.append({"name": "idle", "samplers": samplers, "channels": channels})
    samplers, channels = [], []
    # run: the hips bob, the spine leans forward and twists
    channel([0, 0.25, 0.5], [(0, 0, 0), (0, 0.2, 0), (0, 0, 0)], 1, "translation", "3f", "VEC3")
    channel([0, 0.25, 0.5], [quat((0, 1, 0), -25), quat((0, 1, 0), 25), quat((0, 1, 0), -25)], 2, "rotation", "4f",
            "VEC4")
    animations.append({"name": "run", "samplers": samplers, "channels": channels})
    samplers, channels = [], []
    # attack: the spine swings forward 40 degrees and back
    channel([0, 0.3, 0.6], [quat((1, 0, 0), 0), quat((1, 0, 0), 40), quat((1, 0, 0), 0)], 2, "rotation", "4f",
            "VEC4")
    # Its events call the actor's receiver by name: the hit at the swing's
    # peak, the end of the action when it is back.
    animations.append({"name": "attack", "samplers": samplers, "channels": channels,
                       "extras": {"events": [{"time": 0.3, "function": "OnEvent1"},
                                             {"time": 0.6, "function": "OnEvent2"}]}})
    # The animator controller travels with the model (see Animator.h).
    controller = {
        "parameters": [{"name": "speed", "type": "float", "default": 0},
                       {"name": "attack", "type": "trigger"},
                       {"name": "State", "type": "int", "default": 0}],
        "defaultState": "idle",
        "states": [{"name": "idle", "clip": "idle", "tag": "Idle"},
                   {"name": "run", "clip": "run", "tag": "Move", "speed": 1.5},
                   {"name": "attack", "clip": "attack", "tag": "Attack", "loop": False}],
        "transitions": [
            {"from": "any", "to": "attack", "conditions": [{"parameter": "attack", "mode": "if"}]},
            {"from": "idle", "to": "run", "conditions": [{"parameter": "speed", "mode": "greater", "threshold": 0.1}]},
            # The actors' model animator writes "State" (0 idle, 1 run).
            {"from": "idle", "to": "run", "conditions": [{"parameter": "State", "mode": "equals", "threshold": 1}]},
            {"from": "run", "to": "idle", "conditions": [{"parameter": "speed", "mode": "less", "threshold": 0.1},
                                                         {"parameter": "State", "mode": "equals", "threshold": 0}]},
            {"from": "attack", "to": "idle", "exitTime": 1.0},
        ],
    }
    gltf = {
        "asset": {"version": "2.0", "generator": "devdata"},
        "extras": {"animator": controller},
        "scene": 0,
        "scenes": [{"nodes": [0, 1]}],
        "nodes": [
            {"name": "Body", "mesh": 0, "skin": 0},
            {"name": "Hips", "children": [2]},
            {"name": "Spine", "translation": [0, 1, 0], "children": [3]},
            {"name": "Hand", "translation": [0.6, 0.8, 0]},
        ],
        "meshes": [{"name": "Body", "primitives": [{
            "attributes": {"POSITION": a_pos, "COLOR_0": a_col, "JOINTS_0": a_joint, "WEIGHTS_0": a_weight},
            "indices": a_index, "material": 0}]}],
        "materials": [{"name": "character", "pbrMetallicRoughness": {"baseColorFactor": [1, 1, 1, 1]}}],
        "skins": [{"joints": [1, 2], "inverseBindMatrices": a_bind}],
        "animations": animations,
        "buffers": [{"byteLength": len(buf.blob)}],
        "bufferViews": buf.views,
        "accessors": buf.accessors,
    }
    return buf.pack(gltf)


# The end of a fall calls the actor's third animation-event hook: its death
# is complete.
DEATH_EVENTS = {"events": [{"time": 0.5, "function": "OnEvent3"}]}

# A cast's swing: the upper body (node 1) leans forward and back; its events
# call the actor's hooks by name, the hit at the swing's peak and the end of
# the action once it is back (the actor's next cast waits for that end).
ATTACK_EVENTS = {"events": [{"time": 0.25, "function": "OnEvent1"}, {"time": 0.5, "function": "OnEvent2"}]}


def attack_clip(rest):
    """The swing over the upper body standing at REST (its translation)."""
    return {"name": "attack", "channels": [(1, "rotation", [0, 0.25, 0.5],
                                            [quat((1, 0, 0), 0), quat((1, 0, 0), 30), quat((1, 0, 0), 0)]),
                                           (1, "translation", [0, 0.5], [rest, rest])],
            "extras": ATTACK_EVENTS}


def player_controller(ride=False):
    """The body's animator: one integer "State" as the model animator writes
    it (0 idle, 1 run, 4 dead; riding 2000 + state; a cast its animation,
    the skill's id or 10000 and more, with the combo step's thousands from
    the second step on: the swing, once, then back to idle, from where a
    next cast's value swings again)."""
    states = [{"name": "idle", "clip": "idle", "tag": "Idle"}, {"name": "run", "clip": "run", "tag": "Move"},
              {"name": "dead", "clip": "dead", "tag": "Dead", "loop": False},
              {"name": "ride", "clip": "idle", "tag": "Ride"}, {"name": "riderun", "clip": "run", "tag": "Ride"},
              {"name": "attack", "clip": "attack", "tag": "Attack", "loop": False}]
    values = {"idle": 0, "run": 1, "dead": 4, "ride": 2000, "riderun": 2001}
    transitions = [{"from": "any", "to": name, "conditions": [{"parameter": "State", "mode": "equals",
                                                                "threshold": value}]}
                   for name, value in values.items()]
    transitions.append({"from": "any", "to": "attack",
                        "conditions": [{"parameter": "State", "mode": "greater", "threshold": 9999}]})
    transitions.append({"from": "attack", "to": "idle", "exitTime": 1.0})
    return {"parameters": [{"name": "State", "type": "int", "default": 0}], "defaultState": "idle",
            "states": states, "transitions": transitions}


def add_glb_extras(data, extras):
    """The glTF binary with the members of `extras` added to its file extras."""
    json_length = struct.unpack("<I", data[12:16])[0]
    gltf = json.loads(data[20:20 + json_length].decode())
    gltf["extras"] = dict(gltf.get("extras", {}), **extras)
    blob = data[20 + json_length + 8:]
    text = json.dumps(gltf, separators=(",", ":"), sort_keys=True).encode()
    while len(text) % 4:
        text += b" "
    body = struct.pack("<II", len(text), 0x4E4F534A) + text + struct.pack("<II", len(blob), 0x004E4942) + blob
    return struct.pack("<III", 0x46546C67, 2, 12 + len(body)) + body
# A UI effect: the spinning sparkle, large enough to be seen over a window.
UI_EFFECT = {"model": "sparkle", "scale": 40}
