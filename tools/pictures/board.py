"""The board pictures: the box, the four cover pieces with their windows, the tray and its buttons."""

from svg import (PALETTE, Picture, circle, ellipse, group, path, rect, round_button)
from animals import CONTENT_RADIUS, SIZE as ANIMAL_SIZE

BOX_W, BOX_H = 296, 320
# Slot centres in the box's own coordinates (y up), as the game places its animals.
SLOTS = {0: (68, 73), 1: (68, 242), 2: (148, 160), 3: (242, 248), 4: (242, 73)}
# Corner slots in clockwise order on screen: a piece turned by 90 degrees moves each corner
# window one step along this ring; the centre slot stays where it is.
RING = [0, 1, 3, 4]
# Windows at angle 0, by piece kind.
WINDOWS = {1: [0], 2: [1, 4], 3: [3, 4], 4: [0, 2]}
# How far an animal reaches from its slot in the box: it is scaled to fit 100 x 100.
ANIMAL_REACH = CONTENT_RADIUS * 100 / ANIMAL_SIZE
WINDOW_MARGIN = 3.5
CORNER_ROUNDING = 40
# A piece is a square centred on the box (148, 160), so that it covers the same area at every
# resting angle; the box's inner floor is a smaller square under it, and only the box's rim
# (mostly above and below, the box being taller than wide) shows around a laid piece.
PIECE_SIDE = 292
PIECE_LEFT = (BOX_W - PIECE_SIDE) / 2
PIECE_TOP = (BOX_H - PIECE_SIDE) / 2
PIECE_ROUNDING = 26
FLOOR_SIDE = 276
FLOOR_LEFT = (BOX_W - FLOOR_SIDE) / 2
FLOOR_TOP = (BOX_H - FLOOR_SIDE) / 2
PIECE_COLOURS = {
    1: ("#a98bf5", "#6f4fd1", "#4b2f9e"),
    2: ("#5ddcb6", "#17a583", "#0c6e57"),
    3: ("#7fc6ff", "#2f86db", "#1d5596"),
    4: ("#ffd35c", "#f0a020", "#b06e00"),
}


def pixel(slot):
    """Slot centre in picture pixels (y down), relative to the box centre."""
    x, y = SLOTS[slot]
    return x - BOX_W / 2, (BOX_H - y) - BOX_H / 2


def turned_back(offset, quarter_turns):
    """Undo `quarter_turns` clockwise turns on screen of an offset from the centre (y down)."""
    x, y = offset
    for _ in range(quarter_turns % 4):
        x, y = y, -x
    return x, y


def corner_window(slot):
    """The window cut at corner `slot` at angle 0: it holds every animal that a turn brings under it.

    Turning the piece by k quarters carries this window over the corner k steps further along
    the ring; seen from the piece, that animal sits where the turn back puts it. The corners are
    not placed exactly symmetrically, so the four spots differ by up to a dozen pixels and the
    window is the rounded box around all four animals.
    """
    start = RING.index(slot)
    spots = [turned_back(pixel(RING[(start + k) % 4]), k) for k in range(4)]
    reach = ANIMAL_REACH + WINDOW_MARGIN
    left = min(x for x, _ in spots) - reach + BOX_W / 2
    right = max(x for x, _ in spots) + reach + BOX_W / 2
    top = min(y for _, y in spots) - reach + BOX_H / 2
    bottom = max(y for _, y in spots) + reach + BOX_H / 2
    return rect(round(left, 2), round(top, 2), round(right - left, 2), round(bottom - top, 2),
                CORNER_ROUNDING)


def window_shape(slot):
    if slot == 2:
        return circle(BOX_W / 2, BOX_H / 2, round(ANIMAL_REACH + WINDOW_MARGIN + 2, 2))
    return corner_window(slot)


def box():
    pic = Picture(BOX_W, BOX_H)
    wood = pic.linear("#ffe9b8", "#ffd27a")
    pic.add(rect(2, 4, BOX_W - 4, BOX_H - 6, 30, fill="#c9853a"))
    pic.add(rect(2, 2, BOX_W - 4, BOX_H - 8, 30, fill=wood, stroke="#c9853a", stroke_width=4))
    pic.add(rect(FLOOR_LEFT, FLOOR_TOP, FLOOR_SIDE, FLOOR_SIDE, 22, fill="#fff7e3",
                 stroke="#f2c272", stroke_width=3))
    well = pic.radial("#fff2d6", "#f6d9a0", cy=0.6, r=0.55)
    for slot in SLOTS:
        x, y = pixel(slot)
        cx, cy = x + BOX_W / 2, y + BOX_H / 2
        pic.add(circle(cx, cy, 48, fill=well, stroke="#efc98a", stroke_width=2))
        pic.add(ellipse(cx, cy + 30, 30, 7, fill="#e7b66a", opacity="0.35"))
    return pic


def piece_body(pic, kind):
    """The cover of a piece, drawn at full board size, with its windows cut out."""
    light, mid, dark = PIECE_COLOURS[kind]
    holes = "".join(window_shape(s).replace("/>", ' fill="black"/>') for s in WINDOWS[kind])
    square = rect(PIECE_LEFT, PIECE_TOP, PIECE_SIDE, PIECE_SIDE, PIECE_ROUNDING, fill="white")
    cut = pic.mask(square + holes)
    face = pic.linear(light, mid)
    left, top, side = PIECE_LEFT, PIECE_TOP, PIECE_SIDE
    dots = group([circle(x, y, 7, fill="#ffffff", opacity="0.18")
                  for y in range(30, BOX_H, 40) for x in range(30 + (y // 40 % 2) * 20, BOX_W, 40)])
    rims = [window_shape(s).replace("/>", f' fill="none" stroke="{dark}" stroke-width="12"/>')
            + window_shape(s).replace("/>", ' fill="none" stroke="#ffffff" stroke-width="5" '
                                            'opacity="0.8"/>')
            for s in WINDOWS[kind]]
    return group([
        rect(left, top, side, side, PIECE_ROUNDING, fill=dark),
        rect(left + 2, top + 1, side - 4, side - 6, PIECE_ROUNDING - 2, fill=face),
        rect(left + 12, top + 10, side - 24, side - 26, 18, fill="none", stroke="#ffffff",
             stroke_width=3, opacity="0.35"),
        dots, *rims,
    ], mask=cut)


def piece(kind):
    pic = Picture(BOX_W, BOX_H)
    pic.add(piece_body(pic, kind))
    return pic


TRAY_W, TRAY_H = 140, 150
# The tray piece's square: the rightmost piece (centre x 563) must end inside the tray's right
# edge (x 619 on screen) at every start angle.
TRAY_PIECE_SIDE = 104


def tray_piece(kind):
    """The same piece, small enough for the tray, centred in a picture that is its touch area."""
    pic = Picture(TRAY_W, TRAY_H)
    scale = TRAY_PIECE_SIDE / PIECE_SIDE
    dx = TRAY_W / 2 - BOX_W / 2 * scale
    dy = TRAY_H / 2 - BOX_H / 2 * scale
    pic.add(group([piece_body(pic, kind)],
                  transform=f"translate({dx:.3f} {dy:.3f}) scale({scale:.5f})"))
    return pic


def tray():
    pic = Picture(620, 200)
    face = pic.linear("#8fd3ff", "#4a9fe0")
    pic.add(group([rect(2, 12, 616, 182, 36, fill="#2b6fae"),
                   rect(2, 6, 616, 180, 36, fill=face, stroke="#2b6fae", stroke_width=4)],
                  filter=pic.shadow()))
    pic.add(rect(14, 18, 592, 156, 28, fill="none", stroke="#ffffff", stroke_width=3,
                 opacity="0.5"))
    # A well under each tray piece (centres 160 apart at y 201 on screen, the tray at (311, 202)).
    well = TRAY_PIECE_SIDE + 10
    for x in (82, 242, 402, 562):
        pic.add(rect(x - well / 2, 101 - well / 2, well, well, 20, fill="#1f5f9a",
                     opacity="0.28"))
    return pic


# The turn and close buttons draw a 60-unit disc inside an 84-unit picture: the game hit-tests
# the picture's box, and 84 units are about the 48 dp a finger needs on a phone.
BUTTON_TOUCH = 84
BUTTON_INSET = (BUTTON_TOUCH - 60) / 2


def rotation_button():
    pic = Picture(BUTTON_TOUCH, BUTTON_TOUCH)
    pic.add(group([
        round_button(pic, 30, 30, 27, "#7cc8ff", "#2f86db", "#1d5596", depth=4),
        path("M18 30 A12 12 0 1 1 30 42", fill="none", stroke="#ffffff", stroke_width=5,
             stroke_linecap="round"),
        path("M11 27 L18 36 L25 27 Z", fill="#ffffff", stroke="#ffffff", stroke_width=2,
             stroke_linejoin="round"),
    ], transform=f"translate({BUTTON_INSET} {BUTTON_INSET})"))
    return pic


def close_button():
    pic = Picture(BUTTON_TOUCH, BUTTON_TOUCH)
    pic.add(group([
        round_button(pic, 30, 30, 27, "#ff9a85", PALETTE["coral"], PALETTE["coral_dark"],
                     depth=4),
        path("M21 19 L39 37 M39 19 L21 37", stroke="#ffffff", stroke_width=6,
             stroke_linecap="round"),
    ], transform=f"translate({BUTTON_INSET} {BUTTON_INSET})"))
    return pic


def pictures():
    result = {"BoardBox": box(), "Piece_Panel": tray(), "Rotation": rotation_button(),
              "BoxClose": close_button()}
    for kind in range(1, 5):
        result[f"UsePieces_{kind}"] = piece(kind)
        result[f"PieceSelection_{kind}"] = tray_piece(kind)
    return result
