#!/usr/bin/env python3
"""Draws the sample's pictures and composes its sounds. The results are committed: run this only after
changing it. It needs the MP3 encoder `lame`."""

import io
import json
import struct
import subprocess
import wave
import zlib
from math import atan2, cos, exp, hypot, pi, radians, sin, tau
from pathlib import Path

CONTENT = Path(__file__).parent / "game/content"

# A shape gives the distance from (x, y) to its edge, below 0 inside. A picture spans -1 to 1, with y up.


def disc(cx, cy, radius):
    return lambda x, y: hypot(x - cx, y - cy) - radius


def box(cx, cy, half_width, half_height, radius):
    def distance(x, y):
        dx, dy = abs(x - cx) - half_width + radius, abs(y - cy) - half_height + radius
        return hypot(max(dx, 0), max(dy, 0)) + min(max(dx, dy), 0) - radius

    return distance


def stroke(radius, *points):
    def to_segment(x, y, ax, ay, bx, by):
        along = ((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / hypot(bx - ax, by - ay) ** 2
        along = clamp(along)
        return hypot(x - ax - (bx - ax) * along, y - ay - (by - ay) * along)

    return lambda x, y: min(to_segment(x, y, *a, *b) for a, b in zip(points, points[1:])) - radius


def polygon(rounding, *points):
    edge = stroke(0, *points, points[0])

    def distance(x, y):
        crossings = sum((ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay)
                        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]))
        return edge(x, y) * (-1 if crossings % 2 else 1) - rounding

    return distance


def star(cx, cy, tips, outer, inner, rounding=0.04):
    corners = [(inner if i % 2 else outer, pi * i / tips) for i in range(2 * tips)]
    return polygon(rounding, *((cx + r * sin(angle), cy + r * cos(angle)) for r, angle in corners))


def union(*shapes):
    return lambda x, y: min(shape(x, y) for shape in shapes)


def cut(shape, *holes):
    return lambda x, y: max(shape(x, y), *(-hole(x, y) for hole in holes))


def outline(shape, radius):
    return lambda x, y: abs(shape(x, y)) - radius


def turned(degrees, shape, squash=1):
    c, s = cos(radians(degrees)), sin(radians(degrees))
    return lambda x, y: shape(x * c + y * s, (y * c - x * s) / squash) * squash**0.5


def clamp(value):
    return min(max(value, 0), 1)


# A paint gives red, green and blue from 0 to 255 and an opacity from 0 to 1, at (x, y).


def flat(color, opacity=1):
    channels = (*bytes.fromhex(color), opacity)
    return lambda x, y: channels


def fade(top, bottom):
    ends = list(zip(bytes.fromhex(bottom), bytes.fromhex(top)))
    return lambda x, y: (*(low + (high - low) * clamp(y * 0.6 + 0.5) for low, high in ends), 1)


def draw(size, layers):
    """The rows of RGBA bytes of the (shape, paint) layers, the lowest first."""
    def pixel(x, y):
        # Even a clear pixel has the colour of the lowest layer, so that filtering leaves no dark fringe.
        rgb, alpha = layers[0][1](x, y)[:3], 0
        for shape, paint in layers:
            *color, opacity = paint(x, y)
            cover = opacity * clamp(0.5 - shape(x, y) * size / 2)
            if cover:
                alpha += cover * (1 - alpha)
                rgb = [old + (new - old) * cover / alpha for old, new in zip(rgb, color)]
        return bytes([*map(round, rgb), round(alpha * 255)])

    steps = [(2 * i + 1) / size - 1 for i in range(size)]
    return [b"".join(pixel(x, -y) for x in steps) for y in steps]


def write(key, data):
    (CONTENT / key).parent.mkdir(parents=True, exist_ok=True)
    (CONTENT / key).write_bytes(data)


def write_png(key, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    head = struct.pack(">IIBBBBB", len(rows[0]) // 4, len(rows), 8, 6, 0, 0, 0)
    pixels = zlib.compress(b"".join(b"\0" + row for row in rows), 9)
    write(key, b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", pixels) + chunk(b"IEND", b""))


def write_atlas(key, size, columns, pictures, borders=()):
    """Each picture gets a margin of copies of its edge, which keeps its neighbours out of the mipmaps."""
    margin, rows, entries = 8, [], []
    cell = size + 2 * margin
    for index, (name, layers) in enumerate(pictures.items()):
        left, top = index % columns * cell, index // columns * cell
        if left == 0:
            rows += [b""] * cell
        picture = [row[:4] * margin + row + row[-4:] * margin for row in draw(size, layers)]
        for y, row in enumerate(picture[:1] * margin + picture + picture[-1:] * margin):
            rows[top + y] += row
        entry = {"rect": [left + margin, top + margin, size, size]}
        if name in borders:
            entry["border"] = [size // 2 - 2] * 4
        entries.append(f'  "{name}": {json.dumps(entry)}')
    write_png(key + ".png", [row.ljust(columns * cell * 4, b"\0") for row in rows])
    write(key + ".atlas", (f'{{"texture": "{key}.png", "sprites": {{\n' + ",\n".join(entries) + "\n}}\n").encode())


WHITE = flat("FFFFFF")
EVERYWHERE = disc(0, 0, 2)
GOLD = fade("FFF0B3", "FFB938")
CRESCENT = cut(disc(0, 0, 0.86), disc(0.42, 0.3, 0.72))

# White, to be tinted.
ICONS = {
    "panel": box(0, 0, 0.97, 0.97, 0.92),
    "disc": disc(0, 0, 0.98),
    "back": stroke(0.13, (0.25, 0.6), (-0.35, 0), (0.25, -0.6)),
    "more": stroke(0.13, (-0.6, 0.25), (0, -0.35), (0.6, 0.25)),
    "star": star(0, -0.06, 5, 0.82, 0.42, 0.1),
    "cloud": union(box(0, -0.2, 0.92, 0.28, 0.28), disc(-0.32, 0.04, 0.36), disc(0.2, 0.14, 0.46)),
    "widgets": union(*(box(x, y, 0.36, 0.36, 0.14) for x, y in [(-0.45, 0.45), (-0.45, -0.45), (0.45, -0.45)]),
                     disc(0.45, 0.45, 0.38)),
    "effects": union(star(-0.18, -0.14, 4, 0.74, 0.24), star(0.58, 0.58, 4, 0.32, 0.1)),
    "server": cut(union(box(0, 0.15, 0.88, 0.62, 0.36), polygon(0.06, (-0.5, -0.3), (-0.5, -0.8), (0.1, -0.3))),
                  *(disc(x, 0.15, 0.12) for x in (-0.4, 0, 0.4))),
    "update": union(stroke(0.11, (0, 0.78), (0, -0.22)), stroke(0.11, (-0.42, 0.16), (0, -0.26), (0.42, 0.16)),
                    stroke(0.11, (-0.74, -0.36), (-0.74, -0.74), (0.74, -0.74), (0.74, -0.36))),
    "bridges": turned(45, union(outline(box(-0.5, 0, 0.42, 0.3, 0.3), 0.1), outline(box(0.5, 0, 0.42, 0.3, 0.3), 0.1),
                                stroke(0.1, (-0.36, 0), (0.36, 0)))),
    "sound": union(disc(-0.5, -0.56, 0.3), disc(0.46, -0.38, 0.3), stroke(0.09, (-0.29, -0.56), (-0.29, 0.5)),
                   stroke(0.09, (0.67, -0.38), (0.67, 0.6)),
                   polygon(0.09, (-0.29, 0.4), (-0.29, 0.58), (0.67, 0.78), (0.67, 0.6))),
}

PICTURES = {
    "glow": [(EVERYWHERE, lambda x, y: (255, 255, 255, clamp(1 - hypot(x, y)) ** 2))],
    "coin": [(disc(0, 0, 0.95), fade("FFDD75", "F59E1B")), (disc(0, 0, 0.72), fade("F5A623", "FFD25E")),
             (star(0, -0.02, 5, 0.46, 0.23, 0.06), flat("FFF6D6"))],
    "moon": [(CRESCENT, GOLD), (star(0.42, 0.26, 4, 0.26, 0.08, 0.02), flat("FFF6D6"))],
    "sun": [(disc(0, 0, 0.56), GOLD),
            (union(*(turned(a, stroke(0.06, (0.74, 0), (0.9, 0))) for a in range(0, 360, 30))), GOLD)],
    "record": [(disc(0, 0, 0.98), flat("14152F")),
               (union(*(outline(disc(0, 0, r), 0.008) for r in (0.55, 0.66, 0.77, 0.88))), flat("3A3D78")),
               (disc(0, 0, 0.94), lambda x, y: (255, 255, 255, 0.16 * cos(atan2(y, x) - 1) ** 16)),
               (cut(disc(0, 0, 0.38), disc(0, 0, 0.06)), fade("FF9D6C", "FF6FA5"))],
    # The left half of a moth, for MirrorImage.
    "wing": [(turned(35, disc(0.1, -0.75, 0.5), 0.8), fade("7C6CFF", "4CC3FF")),
             (turned(-22, disc(-0.06, 0.48, 0.88), 0.55), fade("FF6FA5", "8F6CFF")),
             (union(turned(0, disc(-0.2, 0.66, 0.26), 0.55), turned(0, disc(0.36, -0.78, 0.17), 0.55)), GOLD),
             (union(box(1, -0.08, 0.2, 0.56, 0.2), stroke(0.025, (0.95, 0.4), (0.8, 0.72), (0.55, 0.86))),
              flat("EDEBFF"))],
}

RING = turned(18, outline(disc(0, 0, 0.86), 0.09), 0.3)
PLANET = [(RING, GOLD), (disc(0, 0, 0.54), fade("FF9D6C", "C9489B")),
          (cut(union(*(turned(18, box(0, y, 1, 0.04, 0)) for y in (0.3, 0.1))), cut(EVERYWHERE, disc(0, 0, 0.54))),
           flat("FFFFFF", 0.25)),
          (cut(RING, turned(18, box(0, 1, 2, 1, 0))), GOLD)]

TREASURES = {
    "moon": PICTURES["moon"],
    "gem": [(polygon(0.04, (-0.85, 0.25), (-0.45, 0.7), (0.45, 0.7), (0.85, 0.25), (0, -0.8)), fade("8FE6FF", "3D8BFF")),
            (polygon(0, (-0.34, 0.25), (0, 0.72), (0.34, 0.25), (0, -0.8)), flat("FFFFFF", 0.35)),
            (stroke(0.015, (-0.86, 0.25), (0.86, 0.25)), flat("FFFFFF", 0.7))],
    "potion": [(union(disc(0, -0.26, 0.64), box(0, 0.45, 0.22, 0.3, 0.04)), flat("DAD9FF")),
               (cut(disc(0, -0.26, 0.53), box(0, 0.5, 1, 0.55, 0)), fade("7DFFC6", "12A877")),
               (union(disc(-0.16, -0.3, 0.08), disc(0.18, -0.48, 0.06)), flat("FFFFFF", 0.7)),
               (box(0, 0.76, 0.3, 0.12, 0.08), flat("D98A4E"))],
    "key": [(turned(45, union(outline(disc(0.52, 0, 0.32), 0.11), stroke(0.1, (0.2, 0), (-0.9, 0), (-0.9, -0.32)),
                              stroke(0.1, (-0.55, 0), (-0.55, -0.26)))), GOLD)],
}


def write_gem(key, sides=8):
    """Two rings of corners between the middle of the top and the tip."""
    rings = [(radius * cos(tau * (i + shift) / sides), y, radius * sin(tau * (i + shift) / sides))
             for radius, y, shift in [(0.58, 0.66, 0), (1, 0.24, 0.5)] for i in range(sides)]
    lines = ["v %.3f %.3f %.3f" % corner for corner in [(0, 0.66, 0), (0, -0.9, 0), *rings]]
    for i in range(sides):
        a, b = 3 + i, 3 + (i + 1) % sides
        lines += ["f %d %d %d" % face
                  for face in [(1, b, a), (a, b, a + sides), (b, b + sides, a + sides), (a + sides, b + sides, 2)]]
    write(key, "".join(line + "\n" for line in lines).encode())


RATE = 22050


def write_sound(key, seconds, notes):
    """A note is (start, semitones above middle C, loudness, seconds of decay). What rings past the end
    sounds at the beginning, so that the music loops."""
    samples = [0.0] * int(seconds * RATE)
    for start, pitch, loudness, decay in notes:
        frequency = 261.63 * 2 ** (pitch / 12)
        for i in range(int(decay * 6 * RATE)):
            t = i / RATE
            tone = sin(tau * frequency * t) + 0.3 * sin(2 * tau * frequency * t) * exp(-2 * t / decay)
            samples[(int(start * RATE) + i) % len(samples)] += loudness * tone * clamp(t * 250) * exp(-t / decay)
    plain = io.BytesIO()
    with wave.open(plain, "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(sample * 32767) for sample in samples)))
    write(key, subprocess.check_output(["lame", "--quiet", "-b", "32", "-", "-"], input=plain.getvalue()))


def lullaby():
    for bar, chord in enumerate([(-3, 0, 4, 7), (-7, -3, 0, 4), (0, 4, 7, 11), (-5, -1, 2, 9)]):
        yield bar * 3.2, chord[0] - 12, 0.2, 1.1
        for beat, index in enumerate((0, 2, 3, 1, 2, 3, 2, 1)):
            yield bar * 3.2 + beat * 0.4, chord[index] + 12 * (beat % 4 > 0), 0.11, 0.45


if __name__ == "__main__":
    icons = {name: [(shape, WHITE)] for name, shape in ICONS.items()}
    write_atlas("ui/Icons", 96, 4, icons, borders=["panel"])
    write_atlas("ui/Pictures", 192, 3, PICTURES)
    write_atlas("inventProp", 128, 4, TREASURES)
    write_png("postcard/planet.png", draw(192, PLANET))
    write_gem("effects/gem.obj")
    write_sound("sounds/tap.mp3", 0.2, [(0, 19, 0.3, 0.025)])
    write_sound("sounds/coin.mp3", 0.7, [(0, 23, 0.25, 0.05), (0.07, 28, 0.25, 0.1)])
    write_sound("sounds/lullaby.mp3", 12.8, lullaby())
