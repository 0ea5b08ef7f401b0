#!/usr/bin/env python3
"""Draws the command bar pictures, the logo and the window icons, each also at twice the size,
and writes them to image_data.h as raw RGB arrays (the mask colour marks transparent pixels).

Only needed to re-draw the artwork: the generated header and icons are kept with the sources.

    python3 make_images.py [--preview DIR] [--icons DIR] [--header FILE] [--check]

--preview also writes each picture as PNG, 8 times enlarged and at its own size on grey.
--icons writes the desktop icons as DIR/NxN/apps/zidovade-config.png, transparent where masked.
--header writes the header there instead of beside this script.
--check writes nothing and fails unless the header and the icons kept with the sources are
what the artwork draws now.
"""

import argparse
import filecmp
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

MASK = (236, 233, 216)

# Outlines
INK = (40, 40, 40)
PAGE_EDGE = (96, 96, 96)
FOLDER_EDGE = (150, 100, 20)
GREEN_EDGE = (0, 96, 0)
RED_EDGE = (140, 0, 0)
BLUE_EDGE = (20, 40, 110)

# Fills
WHITE = (255, 255, 255)
PAGE_SHADE = (226, 226, 226)
FOLD = (200, 200, 200)
TEXT_LINE = (140, 140, 150)
FOLDER_BACK = (230, 178, 50)
FOLDER_FRONT = (255, 220, 100)
FOLDER_LIGHT = (255, 240, 170)
GREEN = (40, 180, 40)
GREEN_LIGHT = (130, 230, 110)
RED = (225, 40, 30)
RED_LIGHT = (255, 130, 110)
DISK = (60, 90, 190)
DISK_DARK = (40, 60, 140)
DISK_LIGHT = (110, 140, 230)
METAL = (200, 204, 212)
METAL_DARK = (120, 124, 134)
LABEL_LINE = (150, 170, 220)
TREE_DOT = (80, 80, 80)
PIN = (90, 90, 90)
DIAMOND_DARK = (20, 50, 140)
DIAMOND = (50, 100, 210)
DIAMOND_LIGHT = (110, 160, 240)
BULB_EDGE = (170, 120, 0)
BULB = (255, 225, 40)
BULB_LIGHT = (255, 250, 190)
BASE = (170, 170, 180)
BASE_DARK = (90, 90, 100)


# Pictures are drawn on a grid of logical pixels; at scale 2 each is 2 x 2 device pixels, and
# shapes are traced again on the finer grid, so edges and gradients get sharper, not blockier.
SCALE = 1


def at_scale(scale, draw, *args):
    global SCALE
    SCALE, before = scale, SCALE
    try:
        return draw(*args)
    finally:
        SCALE = before


class Canvas:
    def __init__(self, size):
        self.size = size * SCALE
        self.px = [[MASK] * self.size for _ in range(self.size)]

    def _set(self, x, y, colour):
        assert colour != MASK, "a picture colour would turn transparent"
        if 0 <= x < self.size and 0 <= y < self.size:
            self.px[y][x] = colour

    def put(self, x, y, colour):
        """One logical pixel."""
        for dx in range(SCALE):
            for dy in range(SCALE):
                self._set(SCALE * x + dx, SCALE * y + dy, colour)

    def paint(self, shape, fill=None, outline=None):
        """Fills a set of device pixels; with an outline, its 4-connected border one logical pixel
        wide gets that colour. A fill function gets logical coordinates."""
        for x, y in shape:
            edge = outline is not None and any(
                n not in shape
                for d in range(1, SCALE + 1)
                for n in ((x - d, y), (x + d, y), (x, y - d), (x, y + d))
            )
            if edge:
                self._set(x, y, outline)
            elif fill is not None:
                if callable(fill):
                    lx, ly = (x - (SCALE - 1) / 2) / SCALE, (y - (SCALE - 1) / 2) / SCALE
                    self._set(x, y, fill(lx, ly))
                else:
                    self._set(x, y, fill)

    def rgb(self):
        return bytes(c for row in self.px for p in row for c in p)


# Shapes are sets of device pixel coordinates, made from logical ones; logical pixel (x, y) has
# its centre at (x, y).


def rect(x0, y0, x1, y1):
    return {
        (x, y)
        for x in range(SCALE * x0, SCALE * (x1 + 1))
        for y in range(SCALE * y0, SCALE * (y1 + 1))
    }


def pixels(*points):
    return set().union(*(rect(x, y, x, y) for x, y in points))


def mirror_x(shape, axis):
    """The shape mirrored so that logical x becomes axis - x."""
    return {(SCALE * (axis + 1) - 1 - x, y) for x, y in shape}


def _on_segment(px, py, ax, ay, bx, by):
    cross = (bx - ax) * (py - ay) - (by - ay) * (px - ax)
    if abs(cross) > 1e-6:
        return False
    return min(ax, bx) - 1e-6 <= px <= max(ax, bx) + 1e-6 and (
        min(ay, by) - 1e-6 <= py <= max(ay, by) + 1e-6
    )


def _traced(inside, x0, y0, x1, y1):
    """The device pixels over the logical box whose block reaches a point that `inside` takes.
    At scale 1 that is the pixel centre; above, the block's corners, so a logical pixel whose
    centre is in covers its whole block and outlines meet the rectangles beside them."""
    reach = (SCALE - 1) / (2 * SCALE)
    offsets = [(0, 0)] if SCALE == 1 else [(dx, dy) for dx in (-reach, reach) for dy in (-reach, reach)]
    shape = set()
    for y in range(SCALE * (int(y0) - 1), SCALE * (int(y1) + 2)):
        for x in range(SCALE * (int(x0) - 1), SCALE * (int(x1) + 2)):
            lx, ly = (x - (SCALE - 1) / 2) / SCALE, (y - (SCALE - 1) / 2) / SCALE
            if any(inside(lx + dx, ly + dy) for dx, dy in offsets):
                shape.add((x, y))
    return shape


def poly(*points):
    """Pixels whose centre lies inside the polygon or on its edges."""
    n = len(points)

    def inside(x, y):
        for i in range(n):
            (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
            if _on_segment(x, y, ax, ay, bx, by):
                return True
        result = False
        for i in range(n):
            (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                result = not result
        return result

    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return _traced(inside, min(xs), min(ys), max(xs), max(ys))


def ellipse(cx, cy, rx, ry):
    def inside(x, y):
        return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0 + 1e-6

    return _traced(inside, cx - rx, cy - ry, cx + rx, cy + ry)


def line(x0, y0, x1, y1):
    """Logical pixels of the line, each a block on the device grid."""
    shape = set()
    dx, dy = abs(x1 - x0), -abs(y1 - y0)
    sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
    err = dx + dy
    while True:
        shape |= rect(x0, y0, x0, y0)
        if (x0, y0) == (x1, y1):
            return shape
        e2 = 2 * err
        if e2 >= dy:
            err += dy
            x0 += sx
        if e2 <= dx:
            err += dx
            y0 += sy


def vertical_gradient(top, bottom, y0, y1):
    def colour(_x, y):
        t = min(max((y - y0) / max(y1 - y0, 1), 0.0), 1.0)
        return tuple(round(a + (b - a) * t) for a, b in zip(top, bottom))

    return colour


def diagonal_gradient(first, last, span):
    def colour(x, y):
        t = min(max((x + y) / span, 0.0), 1.0)
        return tuple(round(a + (b - a) * t) for a, b in zip(first, last))

    return colour


# Reusable parts -------------------------------------------------------------------------


def page(c, x0, y0, x1, y1, corner, text_lines=()):
    """A sheet with its top right corner folded down; text_lines are (y, x_from, x_to)."""
    sheet = poly((x0, y0), (x1 - corner, y0), (x1, y0 + corner), (x1, y1), (x0, y1))
    c.paint(sheet, diagonal_gradient(WHITE, PAGE_SHADE, x1 + y1), PAGE_EDGE)
    fold = poly((x1 - corner, y0), (x1 - corner, y0 + corner), (x1, y0 + corner))
    c.paint(fold, FOLD, PAGE_EDGE)
    for y, a, b in text_lines:
        c.paint(rect(a, y, b, y), TEXT_LINE)


def closed_folder(c, x0, y0, x1, y1):
    tab = rect(x0, y0, x0 + (x1 - x0) // 2 - 1, y0 + 2)
    c.paint(tab | rect(x0, y0 + 2, x1, y1), FOLDER_BACK, FOLDER_EDGE)
    front = rect(x0, y0 + 3, x1, y1)
    c.paint(front, vertical_gradient(FOLDER_LIGHT, FOLDER_BACK, y0 + 3, y1), FOLDER_EDGE)


def floppy(c, x0, y0, s):
    """A 3.5 inch disk of s x s pixels: shutter at the top, label at the bottom."""
    x1, y1 = x0 + s - 1, y0 + s - 1
    body = poly((x0, y0), (x1 - 2, y0), (x1, y0 + 2), (x1, y1), (x0, y1))
    c.paint(body, vertical_gradient(DISK_LIGHT, DISK, y0, y1), BLUE_EDGE)
    sw = s * 9 // 16
    sx = x0 + (s - sw) // 2 + 1
    shutter = rect(sx, y0, sx + sw - 1, y0 + s * 5 // 16)
    c.paint(shutter, METAL, METAL_DARK)
    c.paint(rect(sx + sw - 4, y0 + 1, sx + sw - 3, y0 + s * 5 // 16 - 1), BLUE_EDGE)
    label = rect(x0 + 2, y0 + s * 7 // 16 + 1, x1 - 2, y1)
    c.paint(label, WHITE, BLUE_EDGE)
    for y in range(y0 + s * 7 // 16 + 3, y1 - 1, 2):
        c.paint(rect(x0 + 4, y, x1 - 4, y), LABEL_LINE)
    c.put(x0 + 1, y1 - 1, DISK_DARK)


def tree_lines(c, x, y0, y1, branches, x_end):
    for y in range(y0, y1 + 1, 2):
        c.put(x, y, TREE_DOT)
    for by in branches:
        for bx in range(x + 2, x_end + 1, 2):
            c.put(bx, by, TREE_DOT)


def arrow_right(x0, cy, length, head, shaft):
    """A fat arrow pointing right; head is the half height of the arrow head."""
    hx = x0 + length - head - 1
    body = rect(x0, cy - shaft, hx, cy + shaft)
    tip = poly((hx, cy - head), (x0 + length - 1, cy), (hx, cy + head))
    return body | tip


# Tool pictures ---------------------------------------------------------------------------


def draw_new():
    c = Canvas(24)
    page(c, 4, 1, 19, 22, 5)
    return c


def draw_open():
    c = Canvas(24)
    back = rect(1, 6, 7, 8) | rect(1, 8, 17, 20)
    c.paint(back, FOLDER_BACK, FOLDER_EDGE)
    front = poly((5, 12), (22, 12), (18, 20), (1, 20))
    c.paint(front, vertical_gradient(FOLDER_LIGHT, FOLDER_FRONT, 12, 20), FOLDER_EDGE)
    # A bent arrow leaving the folder upwards and turning right.
    shaftv = rect(11, 4, 13, 10)
    shafth = rect(11, 3, 17, 5)
    tip = poly((17, 0), (21, 4), (17, 8))
    c.paint(shaftv | shafth | tip, GREEN, GREEN_EDGE)
    c.paint(pixels((12, 5), (12, 6), (12, 7), (12, 8), (13, 4), (14, 4), (15, 4), (16, 4)), GREEN_LIGHT)
    return c


def draw_save():
    c = Canvas(24)
    floppy(c, 2, 2, 20)
    return c


def draw_save_as():
    c = Canvas(24)
    floppy(c, 0, 0, 17)
    page(c, 11, 8, 22, 23, 4, [(13, 13, 17), (15, 13, 20), (17, 13, 20), (19, 13, 20), (21, 13, 18)])
    return c


def draw_tree_arrow(right):
    c = Canvas(24)
    closed_folder(c, 1, 1, 13, 10)
    tree_lines(c, 4, 12, 22, [16, 22], 8)
    arrow = arrow_right(10, 16, 14, 6, 2)
    if not right:
        arrow = mirror_x(arrow, 33)
    c.paint(arrow, RED, RED_EDGE)
    return c


def draw_generate():
    c = Canvas(24)
    page(c, 1, 0, 15, 20, 4, [(4, 3, 9), (6, 3, 12), (8, 3, 12), (10, 3, 8), (12, 3, 10), (14, 3, 7)])
    # An integrated circuit: legs on both sides, notch at the top.
    for y in range(12, 23, 3):
        c.paint(rect(9, y, 22, y), PIN)
    chip = rect(12, 10, 19, 23)
    c.paint(chip, vertical_gradient(RED_LIGHT, RED, 10, 23), RED_EDGE)
    c.paint(rect(15, 10, 16, 11), RED_EDGE)
    return c


def draw_review():
    """A page of lines under a magnifying glass."""
    c = Canvas(24)
    page(c, 2, 0, 16, 20, 4, [(4, 5, 10), (7, 5, 13), (10, 5, 13), (13, 5, 9), (16, 5, 11)])
    c.paint(line(16, 17, 21, 22) | line(17, 17, 22, 22) | line(16, 18, 21, 23), INK)
    c.paint(ellipse(12, 13, 5, 5), vertical_gradient(WHITE, DISK_LIGHT, 8, 18), BLUE_EDGE)
    c.paint(ellipse(10.5, 11.5, 1.5, 1.5), WHITE)
    return c


# Logo and icons --------------------------------------------------------------------------


def draw_logo(s):
    """A yellow light bulb on a blue diamond, s x s pixels."""
    c = Canvas(s)
    m = (s - 1) / 2
    diamond = {(x, y) for x in range(s) for y in range(s) if abs(x - m) + abs(y - m) <= m + 0.5}
    c.paint(diamond, diagonal_gradient(DIAMOND_LIGHT, DIAMOND, 1.4 * s), DIAMOND_DARK)
    k = s / 32
    glass = ellipse(m, 12.5 * k, 7.5 * k, 7.5 * k) | poly(
        (m - 5 * k, 17 * k), (m + 5 * k, 17 * k), (m + 3.5 * k, 21 * k), (m - 3.5 * k, 21 * k)
    )
    c.paint(glass, BULB, BULB_EDGE)
    c.paint(ellipse(m - 2.5 * k, 10 * k, 2 * k, 2.5 * k), BULB_LIGHT)
    base = rect(round(m - 3.5 * k), round(21.5 * k), round(m + 3.5 * k), round(25.5 * k))
    c.paint(base, BASE, BASE_DARK)
    if s >= 32:
        for y in range(round(22.5 * k), round(25.5 * k), 2):
            c.paint(rect(round(m - 3.5 * k), y, round(m + 3.5 * k), y), BASE_DARK)
    c.paint(rect(round(m - 1.5 * k), round(26 * k), round(m + 1.5 * k), round(27 * k)), BASE_DARK)
    return c


# Output ----------------------------------------------------------------------------------

TOOLS = [
    ("new", draw_new),
    ("open", draw_open),
    ("save", draw_save),
    ("save_as", draw_save_as),
    ("expand", lambda: draw_tree_arrow(True)),
    ("collapse", lambda: draw_tree_arrow(False)),
    ("generate", draw_generate),
    ("review", draw_review),
]


def c_array(name, data, comment):
    body = ", ".join("0x%02X" % b for b in data)
    return "// %s\nconst unsigned char %s[%d] = {%s};\n" % (comment, name, len(data), body)


def tool_array(name, tools, size):
    parts = ["const unsigned char %s[%d][%d * %d * 3] = {\n" % (name, len(tools), size, size)]
    for tool, canvas in tools:
        assert canvas.size == size
        body = ", ".join("0x%02X" % b for b in canvas.rgb())
        parts.append("    // %s\n    {%s},\n" % (tool.replace("_", " "), body))
    parts.append("};\n")
    return "".join(parts)


def write_header(path, tools, tools2x, logo, logo2x, icons):
    parts = [
        "#pragma once\n\n",
        "// Generated by make_images.py: raw RGB rows, top to bottom; the colour 236, 233, 216\n",
        "// is transparent. The _2X pictures are the same drawn at twice the size.\n\n",
        tool_array("COMMAND_BAR_PIXELS", tools, 24),
        "\n",
        tool_array("COMMAND_BAR_PIXELS_2X", tools2x, 48),
        "\n",
        c_array("LOGO_PIXELS", logo.rgb(), "light bulb on a diamond, 32 x 32"),
        "\n",
        c_array("LOGO_PIXELS_2X", logo2x.rgb(), "light bulb on a diamond, 64 x 64"),
    ]
    for size, canvas in icons:
        parts.append("\n")
        parts.append(c_array("ICON%d_PIXELS" % size, canvas.rgb(), "window icon, %d x %d" % (size, size)))
    text = "".join(parts)
    if shutil.which("clang-format"):
        # Styled as the header beside this script, wherever it is written.
        here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "image_data.h")
        text = subprocess.run(
            ["clang-format", "--assume-filename=" + here], input=text, capture_output=True, text=True, check=True
        ).stdout
    with open(path, "w") as f:
        f.write(text)


def png(path, rows, alpha=False):
    """rows of RGB pixels; with alpha, the mask colour is written fully transparent."""
    if alpha:
        rows = [[p + ((0,) if p == MASK else (255,)) for p in row] for row in rows]
    raw = b"".join(b"\0" + bytes(c for p in row for c in p) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    head = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 6 if alpha else 2, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def on_grey(canvases, zoom, gap):
    """The pictures side by side on a tool bar grey, transparent pixels showing the grey."""
    grey = (212, 208, 200)
    height = max(c.size for c in canvases) * zoom + 2 * gap
    width = sum(c.size * zoom + gap for c in canvases) + gap
    rows = [[grey] * width for _ in range(height)]
    left = gap
    for c in canvases:
        for y in range(c.size * zoom):
            for x in range(c.size * zoom):
                p = c.px[y // zoom][x // zoom]
                if p != MASK:
                    rows[gap + y][left + x] = p
        left += c.size * zoom + gap
    return rows


def checker(canvas, zoom):
    """Enlarged, with transparent pixels as a checker board."""
    rows = []
    for y in range(canvas.size * zoom):
        row = []
        for x in range(canvas.size * zoom):
            p = canvas.px[y // zoom][x // zoom]
            if p == MASK:
                p = (200, 200, 200) if ((x // zoom + y // zoom) % 2) else (170, 170, 170)
            row.append(p)
        rows.append(row)
    return rows


def preview(directory, name, canvas):
    png(os.path.join(directory, name + "_8x.png"), checker(canvas, 8))
    png(os.path.join(directory, name + "_1x.png"), on_grey([canvas], 1, 4))


ICONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "icons", "hicolor")


def check():
    here = os.path.dirname(os.path.abspath(__file__))
    with tempfile.TemporaryDirectory() as fresh:
        subprocess.run([sys.executable, __file__, "--header", os.path.join(fresh, "h"), "--icons", fresh], check=True)
        pairs = [(os.path.join(fresh, "h"), os.path.join(here, "image_data.h"))]
        for size in (16, 32, 48):
            name = os.path.join("%dx%d" % (size, size), "apps", "zidovade-config.png")
            pairs.append((os.path.join(fresh, name), os.path.join(ICONS, name)))
        stale = [kept for drawn, kept in pairs if not os.path.exists(kept) or not filecmp.cmp(drawn, kept, False)]
    for kept in stale:
        print("not what make_images.py draws now:", os.path.normpath(kept))
    return 1 if stale else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--preview", metavar="DIR")
    parser.add_argument("--icons", metavar="DIR")
    parser.add_argument("--header", metavar="FILE")
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    if args.check:
        return check()

    tools = [(name, draw()) for name, draw in TOOLS]
    tools2x = [(name, at_scale(2, draw)) for name, draw in TOOLS]
    logo = draw_logo(32)
    logo2x = draw_logo(64)
    # 32 and 64 are the logo's own; 16 and 48 at twice the size are 32 and 96.
    icons = [(16, draw_logo(16)), (48, draw_logo(48)), (96, draw_logo(96))]
    here = os.path.dirname(os.path.abspath(__file__))
    write_header(args.header or os.path.join(here, "image_data.h"), tools, tools2x, logo, logo2x, icons)
    if args.icons:
        for size in (16, 32, 48):
            folder = os.path.join(args.icons, "%dx%d" % (size, size), "apps")
            os.makedirs(folder, exist_ok=True)
            png(os.path.join(folder, "zidovade-config.png"), draw_logo(size).px, alpha=True)
    if args.preview:
        os.makedirs(args.preview, exist_ok=True)
        for i, (name, canvas) in enumerate(tools):
            preview(args.preview, "tool%d_%s" % (i, name), canvas)
            preview(args.preview, "tool%d_%s_2x" % (i, name), tools2x[i][1])
        preview(args.preview, "logo", logo)
        for size, canvas in icons:
            preview(args.preview, "icon%d" % size, canvas)
        bar = [canvas for _name, canvas in tools]
        png(os.path.join(args.preview, "toolbar_1x.png"), on_grey(bar, 1, 4))
        png(os.path.join(args.preview, "toolbar_4x.png"), on_grey(bar, 4, 8))
        png(os.path.join(args.preview, "toolbar_2x_2x.png"), on_grey([c for _n, c in tools2x], 2, 8))
        logos = [icons[0][1], logo, icons[1][1], logo2x, icons[2][1]]
        png(os.path.join(args.preview, "logos_1x.png"), on_grey(logos, 1, 4))
        png(os.path.join(args.preview, "logos_4x.png"), on_grey(logos, 4, 8))


if __name__ == "__main__":
    sys.exit(main())
