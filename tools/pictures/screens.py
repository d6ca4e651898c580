"""Full-screen pictures and the main screen: backgrounds, splash, dimmer, frame, titles, boxes."""

import random

from svg import (PALETTE, Picture, button_base, circle, group, lettering, path, rect, ribbon,
                 round_button, star_points)
from animals import KINDS as ANIMALS

W, H = 640, 1136
# Main screen openings in picture pixels (y down): the four boxes and the three buttons.
BOX_SIZE = (270, 240)
BOX_CENTRES = [(170, 436), (481, 436), (163, 867), (482, 865)]
SHARE, PLAY, SOUND = (123, 647), (321, 645), (520, 646)
ROUND_BUTTON = 116
PLAY_SIZE = (200, 140)


def sparkles(seed, count, colours, area=(0, 0, W, H), size=(3, 9)):
    """Scattered soft four-point twinkles, the same for every build."""
    rng = random.Random(seed)
    parts = []
    for _ in range(count):
        x = rng.uniform(area[0], area[2])
        y = rng.uniform(area[1], area[3])
        s = rng.uniform(*size)
        parts.append(path(f"M{x:.1f} {y - s:.1f} Q{x:.1f} {y:.1f} {x + s:.1f} {y:.1f} "
                          f"Q{x:.1f} {y:.1f} {x:.1f} {y + s:.1f} Q{x:.1f} {y:.1f} {x - s:.1f} "
                          f"{y:.1f} Q{x:.1f} {y:.1f} {x:.1f} {y - s:.1f} Z",
                          fill=rng.choice(colours), opacity=f"{rng.uniform(0.4, 0.9):.2f}"))
    return parts


def bokeh(seed, count, colours, opacity=(0.08, 0.2)):
    rng = random.Random(seed)
    return [circle(f"{rng.uniform(0, W):.0f}", f"{rng.uniform(0, H):.0f}",
                   f"{rng.uniform(30, 110):.0f}", fill=rng.choice(colours),
                   opacity=f"{rng.uniform(*opacity):.2f}") for _ in range(count)]


def background():
    pic = Picture(W, H)
    pic.add(rect(0, 0, W, H, fill=pic.linear("#bfe9ff", "#d9f7e8")))
    pic.add(group(bokeh(7, 26, ["#ffffff", "#9fd8ff", "#fff3b0", "#c7f0dc"])))
    pic.add(group(sparkles(3, 40, ["#ffffff", "#fff3b0"])))
    return pic


def dimmer():
    pic = Picture(W, H)
    pic.add(rect(0, 0, W, H, fill="#000000", opacity="0.62"))
    return pic


def animal_at(pic, kind, cx, cy, size):
    scale = size / 200
    return group(ANIMALS[kind - 1](pic),
                 transform=f"translate({cx - size / 2:.1f} {cy - size / 2:.1f}) scale({scale:.3f})")


def title_word(x, y, size):
    return lettering(x, y, "Glimmerbox", size, "url(#title)", stroke=PALETTE["violet_dark"],
                     stroke_width=size // 6)


def title_gradient(pic):
    pic.defs.append('<linearGradient id="title" x1="0" y1="0" x2="0" y2="1">'
                    '<stop offset="0" stop-color="#fff7a8"/><stop offset="0.55" '
                    'stop-color="#ffc83d"/><stop offset="1" stop-color="#ff9a1f"/>'
                    '</linearGradient>')


def splash():
    pic = Picture(W, H)
    title_gradient(pic)
    pic.add(rect(0, 0, W, H, fill=pic.linear("#6a4fd6", "#3aa6e8")))
    pic.add(group(bokeh(11, 22, ["#ffffff", "#ffd6f0", "#b5f0ff"], (0.06, 0.16))))
    pic.add(group(sparkles(5, 60, ["#ffffff", "#fff3b0", "#ffd6f0"])))
    pic.add(group([title_word(W / 2, 430, 96)], filter=pic.shadow(dy=6, blur=4)))
    glow = pic.radial("#fff6c0", "#fff6c000", cy=0.5, r=0.5)
    pic.add(circle(W / 2, 820, 230, fill=glow, opacity="0.8"))
    pic.add(group([
        rect(170, 800, 300, 190, 30, fill="#c9853a"),
        rect(170, 790, 300, 186, 30, fill=pic.linear("#ffd98a", "#e8a64f"), stroke="#b87428",
             stroke_width=6),
        rect(150, 760, 340, 70, 26, fill=pic.linear("#ffe6a8", "#f0b860"), stroke="#b87428",
             stroke_width=6),
        path(star_points(W / 2, 900, 44, 19), fill="#fff3b0", stroke="#e0a000", stroke_width=4,
             stroke_linejoin="round"),
    ], filter=pic.shadow(dy=8, blur=6)))
    shade = pic.shadow(dy=5, blur=4, opacity=0.35)
    for i, kind in enumerate([1, 2, 3, 4, 5]):
        x = 80 + i * 120
        y = 640 + (0 if i % 2 == 0 else -40)
        pic.add(group([circle(x, y, 62, fill="#ffffff", opacity="0.25"),
                       animal_at(pic, kind, x, y, 110)], filter=shade))
    return pic


def framed_opening(x, y, w, h, r):
    return rect(x, y, w, h, r)


def openings():
    """Shapes of the holes of the main screen frame, slightly inside the pictures they show."""
    bw, bh = BOX_SIZE
    shapes = [framed_opening(cx - bw / 2 + 8, cy - bh / 2 + 8, bw - 16, bh - 16, 26)
              for cx, cy in BOX_CENTRES]
    shapes += [circle(cx, cy, ROUND_BUTTON / 2 - 3) for cx, cy in (SHARE, SOUND)]
    pw, ph = PLAY_SIZE
    shapes.append(framed_opening(PLAY[0] - pw / 2 + 3, PLAY[1] - ph / 2 + 3, pw - 6, ph - 10, 34))
    return shapes


def main_frame():
    pic = Picture(W, H)
    holes = "".join(s.replace("/>", ' fill="black"/>') for s in openings())
    cut = pic.mask(rect(0, 0, W, H, fill="white") + holes)
    rims = [s.replace("/>", ' fill="none" stroke="#ffd35c" stroke-width="14"/>') for s in openings()]
    inner = [s.replace("/>", ' fill="none" stroke="#b06e00" stroke-width="5"/>') for s in openings()]
    pic.add(group([
        rect(0, 0, W, H, fill=pic.linear("#7b5cf0", "#3aa0e8")),
        *bokeh(13, 24, ["#ffffff", "#ffd6f0", "#b5f0ff"], (0.06, 0.16)),
        *sparkles(9, 70, ["#ffffff", "#fff3b0", "#ffd6f0"]),
        rect(10, 10, W - 20, H - 20, 40, fill="none", stroke="#ffffff", stroke_width=4,
             opacity="0.45"),
        group(rims, filter=pic.shadow(dy=3, blur=3)), *inner,
    ], mask=cut))
    return pic


def title_one():
    pic = Picture(560, 150)
    title_gradient(pic)
    pic.add(group([title_word(280, 104, 86)], filter=pic.shadow(dy=5, blur=3)))
    pic.add(group(sparkles(21, 6, ["#ffffff"], (40, 10, 520, 60), (6, 12))))
    return pic


def title_two():
    pic = Picture(460, 86)
    pic.add(ribbon(pic, 460, 86, "Peek, turn, find!", 30))
    return pic


BOX_SCENES = [("#fff3a8", "#ffd25c", 1), ("#ffd9b0", "#ffa25c", 2),
              ("#c9f7e3", "#5fd6a6", 3), ("#cfe9ff", "#6cb8f5", 4)]


def main_box(index):
    top, bottom, kind = BOX_SCENES[index]
    w, h = BOX_SIZE
    pic = Picture(w, h)
    pic.add(rect(0, 0, w, h, 30, fill=pic.linear(top, bottom)))
    pic.add(group(sparkles(30 + index, 10, ["#ffffff"], (10, 10, w - 10, h - 10), (4, 8))))
    pic.add(rect(30, 150, w - 60, 80, 14, fill="#c9853a"))
    pic.add(rect(30, 150, w - 60, 22, 8, fill="#e0a458"))
    pic.add(group([animal_at(pic, kind, w / 2, 118, 150)], filter=pic.shadow(dy=4, blur=3)))
    pic.add(rect(30, 170, w - 60, 60, 12, fill="#e8a64f", stroke="#b87428", stroke_width=4))
    pic.add(path(star_points(w / 2, 200, 18, 8), fill="#fff3b0"))
    return pic


def play_button():
    w, h = PLAY_SIZE
    pic = Picture(w, h)
    pic.add(button_base(pic, 4, 4, w - 8, h - 10, 34, "#ffd35c", "#f59a12", "#b86a00", depth=8))
    pic.add(path("M34 42 L34 90 L72 66 Z", fill="#ffffff", stroke="#ffffff", stroke_width=6,
                 stroke_linejoin="round"))
    pic.add(lettering(128, 82, "PLAY", 40, "#ffffff", stroke="#b86a00", stroke_width=6))
    return pic


def icon_button(colours, icon):
    pic = Picture(ROUND_BUTTON, ROUND_BUTTON)
    c = ROUND_BUTTON / 2
    pic.add(round_button(pic, c, c, c - 4, *colours, depth=7))
    pic.add(icon)
    return pic


def share_icon():
    line = dict(stroke="#ffffff", stroke_width=6, stroke_linecap="round")
    return group([path("M40 56 L74 38 M40 56 L74 74", **line),
                  circle(38, 56, 11, fill="#ffffff"), circle(76, 36, 11, fill="#ffffff"),
                  circle(76, 76, 11, fill="#ffffff")])


def speaker(waves):
    parts = [path("M30 46 L44 46 L62 30 L62 82 L44 66 L30 66 Z", fill="#ffffff",
                  stroke="#ffffff", stroke_width=4, stroke_linejoin="round")]
    if waves:
        parts += [path("M72 44 Q80 56 72 68", fill="none", stroke="#ffffff", stroke_width=6,
                       stroke_linecap="round"),
                  path("M80 34 Q96 56 80 78", fill="none", stroke="#ffffff", stroke_width=6,
                       stroke_linecap="round")]
    else:
        parts.append(path("M72 44 L92 68 M92 44 L72 68", stroke="#ffffff", stroke_width=6,
                          stroke_linecap="round"))
    return group(parts)


GREEN = ("#8be0c0", "#17a583", "#0c6e57")
PINK = ("#ffb0d4", "#e0579a", "#9c2d66")
GREY = ("#d5d8de", "#9a9fab", "#6a6f7a")


def pictures():
    result = {"Background": background(), "Shape_BG_Black": dimmer(), "Splash": splash(),
              "Mainscreen_Bg": main_frame(), "Mainscreen_Title1": title_one(),
              "Mainscreen_Title2": title_two(), "Mainscreen_PLAY": play_button(),
              "Mainscreen_share": icon_button(GREEN, share_icon()),
              "SoundOn": icon_button(PINK, speaker(True)),
              "SoundOff": icon_button(GREY, speaker(False))}
    for i in range(4):
        result[f"Mainscreen_Box{i + 1}"] = main_box(i)
    return result
