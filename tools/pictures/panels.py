"""Panels, badges and buttons of the level select, challenge intro, play screen and overlays."""

from svg import (PALETTE, Picture, button_base, circle, disc, ellipse, group, path, rect,
                 ribbon, round_button, star_points)

BLUE = ("#7cc8ff", "#2f86db", "#1d5596")
GREEN = ("#8be0c0", "#17a583", "#0c6e57")
GOLD = ("#ffd35c", "#f59a12", "#b86a00")
VIOLET = ("#b9a2ff", "#7b5cf0", "#4b2f9e")
CORAL = ("#ff9a85", "#f2705b", "#c2412f")


def panel(pic, x, y, w, h, r, top, bottom, rim, inner="#ffffff"):
    """A raised panel with a rim and a thin light inner border."""
    return group([
        rect(x, y + 5, w, h - 5, r, fill=rim),
        rect(x, y, w, h - 6, r, fill=pic.linear(top, bottom), stroke=rim, stroke_width=4),
        rect(x + 10, y + 9, w - 20, h - 26, max(r - 8, 4), fill="none", stroke=inner,
             stroke_width=3, opacity="0.5"),
    ], filter=pic.shadow(dy=4, blur=3, opacity=0.3))


def plain(w, h, *colours, r=24):
    pic = Picture(w, h)
    pic.add(panel(pic, 4, 3, w - 8, h - 10, r, *colours))
    return pic


def big_button(w, h, colours, r=36):
    pic = Picture(w, h)
    pic.add(button_base(pic, 4, 4, w - 8, h - 10, r, *colours, depth=10))
    return pic


def round_icon(size, colours, icon):
    pic = Picture(size, size)
    c = size / 2
    pic.add(round_button(pic, c, c, c - 3, *colours, depth=max(4, size // 14)))
    pic.add(group([icon], transform=f"translate({c} {c}) scale({size / 100})"))
    return pic


WHITE_LINE = dict(stroke="#ffffff", stroke_width=10, stroke_linecap="round",
                  stroke_linejoin="round", fill="none")


def back_arrow():
    return path("M14 -22 L-14 0 L14 22", **WHITE_LINE)


def cross():
    return path("M-16 -18 L16 14 M16 -18 L-16 14", **WHITE_LINE)


def pause_bars():
    return group([rect(-20, -24, 14, 44, 4, fill="#ffffff"), rect(6, -24, 14, 44, 4, fill="#ffffff")])


def bulb():
    return group([
        circle(0, -10, 22, fill="#fff6b0", stroke="#ffffff", stroke_width=5),
        rect(-11, 12, 22, 14, 4, fill="#ffffff"),
        path("M-6 -14 Q0 -2 6 -14", fill="none", stroke="#e0a000", stroke_width=4,
             stroke_linecap="round"),
    ])


def play_triangle():
    return path("M-14 -22 L-14 22 L22 0 Z", fill="#ffffff", stroke="#ffffff", stroke_width=8,
                stroke_linejoin="round")


def grid_icon():
    return group([rect(x, y, 20, 20, 5, fill="#ffffff") for x in (-23, 3) for y in (-23, 3)])


def star(size, fill, rim, opacity="1"):
    pic = Picture(size, size)
    c = size / 2
    pic.add(group([path(star_points(c, c + 1, c - 2, c * 0.45), fill=fill, stroke=rim,
                        stroke_width=3, stroke_linejoin="round", opacity=opacity)],
                  filter=pic.shadow(dy=2, blur=1.2)))
    return pic


def thumb(selected):
    pic = Picture(172, 180)
    colours = ("#fff1b8", "#ffc94d", "#c98a1a") if selected else ("#e6e8ee", "#b9bdc8", "#8a8f9c")
    pic.add(panel(pic, 6, 4, 160, 170, 30, *colours))
    pic.add(rect(24, 124, 124, 38, 19, fill="#000000", opacity="0.12"))
    if not selected:
        pic.add(group([
            path("M145 24 L145 18 A7 7 0 0 1 159 18 L159 24", fill="none", stroke="#6a6f7a",
                 stroke_width=4),
            rect(140, 22, 24, 20, 5, fill="#7d828f", stroke="#5d616b", stroke_width=2),
            circle(152, 32, 3, fill="#e6e8ee"),
        ]))
    return pic


def level_banner():
    pic = Picture(380, 104)
    pic.add(ribbon(pic, 380, 104))
    return pic


def question_panel():
    pic = Picture(640, 250)
    pic.add(group([
        rect(6, -30, 628, 270, 40, fill="#1d5596"),
        rect(6, -30, 628, 262, 40, fill=pic.linear("#4aa3f0", "#2f6fc0"), stroke="#1d5596",
             stroke_width=5),
        rect(20, 134, 600, 100, 24, fill="#163f78", opacity="0.55"),
    ], filter=pic.shadow()))
    return pic


def timer_panel():
    pic = Picture(348, 112)
    pic.add(panel(pic, 4, 4, 340, 102, 40, *VIOLET))
    pic.add(group([circle(52, 52, 24, fill="#ffffff", stroke="#4b2f9e", stroke_width=4),
                   path("M52 36 L52 52 L64 60", fill="none", stroke="#4b2f9e", stroke_width=4,
                        stroke_linecap="round")]))
    return pic


# The level badge's picture is placed at (56, 1086), so it reaches past the screen's left and top
# edges: the badge itself is a rounded tile in the part that is on screen (picture x from 34,
# y from 27), around the number at (89, 94) and the caption at (88, 58).
def level_badge():
    pic = Picture(176, 150)
    x, y, w, h, r = 34, 27, 112, 112, 34
    pic.add(group([
        rect(x, y + 5, w, h - 3, r, fill="#1d5596"),
        rect(x, y, w, h - 4, r, fill=pic.radial("#8fd3ff", "#2f86db"), stroke="#1d5596",
             stroke_width=4),
        rect(x + 9, y + 8, w - 18, h - 22, r - 9, fill="none", stroke="#ffffff", stroke_width=3,
             opacity="0.5"),
    ], filter=pic.shadow(dy=4, blur=3)))
    return pic


# The title panel is shared: the intro hangs it from the top edge (top anchor at 1136), the
# solution overlay centres it at y 1094, where a 104-unit picture reaches 10 units past the top.
# So the panel is drawn in the lower 88 units and the picture's top is transparent.
def title_panel():
    pic = Picture(520, 104)
    pic.add(panel(pic, 4, 14, 512, 84, 32, "#ffd35c", "#f59a12", "#b86a00"))
    return pic


def coin():
    pic = Picture(50, 50)
    pic.add(disc(pic, 25, 24, 21, "#fff3a0", "#ffc21f", "#c98a00", ring=False))
    pic.add(circle(25, 24, 14, fill="none", stroke="#e0a000", stroke_width=2.5))
    pic.add(path(star_points(25, 24, 9, 4), fill="#e0a000"))
    return pic


def counter_panel(icon):
    pic = Picture(254, 84)
    pic.add(group([rect(4, 8, 246, 72, 36, fill="#1d5596"),
                   rect(4, 4, 246, 70, 35, fill=pic.linear("#ffffff", "#dff0ff"),
                        stroke="#1d5596", stroke_width=4)], filter=pic.shadow()))
    pic.add(icon)
    return pic


def clock_icon():
    return group([circle(36, 40, 22, fill="#ffd35c", stroke="#b86a00", stroke_width=4),
                  path("M36 26 L36 40 L46 46", fill="none", stroke="#b86a00", stroke_width=4,
                       stroke_linecap="round")])


def coin_icon():
    return group([circle(36, 40, 22, fill="#ffc21f", stroke="#c98a00", stroke_width=4),
                  path(star_points(36, 40, 10, 4.5), fill="#e0a000")])


def target_frame():
    pic = Picture(410, 170)
    pic.add(group([rect(4, 6, 402, 160, 34, fill="#c98a1a"),
                   rect(4, 4, 402, 156, 34, fill=pic.linear("#fff8de", "#ffe7a0"),
                        stroke="#c98a1a", stroke_width=4),
                   rect(86, 94, 312, 56, 22, fill="#f2c86a", opacity="0.35")],
                  filter=pic.shadow()))
    return pic


def seek_tag():
    pic = Picture(90, 76)
    pic.add(round_button(pic, 45, 38, 34, *GOLD, depth=5))
    pic.add(group([circle(40, 33, 13, fill="#ffffff", fill_opacity="0.4", stroke="#ffffff",
                          stroke_width=5),
                   path("M50 43 L60 53", stroke="#ffffff", stroke_width=7, stroke_linecap="round")]))
    return pic


def video_badge():
    pic = Picture(44, 30)
    pic.add(group([rect(2, 2, 40, 26, 8, fill=PALETTE["coral"], stroke="#ffffff", stroke_width=2.5),
                   path("M17 9 L17 21 L28 15 Z", fill="#ffffff")], filter=pic.shadow(dy=1, blur=1)))
    return pic


# The switch's caption stands above the track, at 105 in its space: the picture reaches up over
# it (transparent there), so the caption lies inside the switch and a tap on it switches too.
SWITCH_CAPTION_ROOM = 32


def switch_track(on):
    pic = Picture(184, 94 + SWITCH_CAPTION_ROOM)
    colours = ("#8be0c0", "#17a583", "#0c6e57") if on else ("#d5d8de", "#9a9fab", "#6a6f7a")
    top = SWITCH_CAPTION_ROOM
    pic.add(group([rect(6, top + 10, 172, 76, 38, fill=colours[2]),
                   rect(6, top + 8, 172, 74, 37, fill=pic.linear(colours[1], colours[0]),
                        stroke=colours[2], stroke_width=4)], filter=pic.shadow()))
    return pic


def knob():
    pic = Picture(76, 76)
    pic.add(group([circle(38, 40, 32, fill="#c9ccd4"),
                   circle(38, 37, 31, fill=pic.radial("#ffffff", "#e8eaf0"), stroke="#9a9fab",
                          stroke_width=3)], filter=pic.shadow()))
    return pic


def rate_button():
    pic = big_button(280, 90, GOLD, r=30)
    for i, x in enumerate((60, 110, 160, 210)):
        pic.add(path(star_points(x + 5, 38, 18 if i % 3 else 16, 8), fill="#ffffff",
                     stroke="#b86a00", stroke_width=2.5, stroke_linejoin="round"))
    return pic


def icon_card(colours, icon):
    pic = big_button(170, 110, colours, r=30)
    pic.add(group([icon], transform="translate(85 48) scale(1.1)"))
    return pic


def pause_title():
    pic = Picture(320, 90)
    pic.add(ribbon(pic, 320, 90, "PAUSE", 40))
    return pic


def hand():
    """A pointing hand: the index finger points straight up from the top centre."""
    pic = Picture(96, 120)
    skin = dict(fill="#ffd7b0", stroke="#b8713c", stroke_width=4, stroke_linejoin="round")
    pic.add(group([
        rect(30, 100, 56, 18, 6, fill="#56b4e9", stroke="#2f6fc0", stroke_width=3),
        path("M30 62 L80 62 C88 62 92 68 92 76 L92 92 C92 102 84 106 74 106 L42 106 "
             "C34 106 28 100 28 92 Z", **skin),
        rect(38, 4, 20, 70, 10, **skin),
        ellipse(74, 66, 16, 9, **skin), ellipse(76, 82, 16, 9, **skin),
        ellipse(72, 97, 14, 8, **skin),
        ellipse(34, 84, 18, 10, transform="rotate(-35 34 84)", **skin),
        ellipse(48, 14, 4, 5, fill="#ffffff", opacity="0.7"),
    ], filter=pic.shadow(dy=3, blur=2)))
    return pic


def particle_star():
    pic = Picture(32, 32)
    pic.add(circle(16, 16, 10, fill="#ffffff", opacity="0.35", filter=pic.blur(3)))
    pic.add(path(star_points(16, 16, 14, 5.5, points=4), fill="#ffffff"))
    return pic


def pictures():
    return {
        "Back": round_icon(80, BLUE, back_arrow()),
        "LevelBack": level_banner(),
        "Thumb_Select": thumb(True), "Thumb_Deselect": thumb(False),
        "LevelStar_Back": star(44, "#5a4a7a", "#3b2f5c", opacity="0.45"),
        "Level_Star": star(44, "#ffd23d", "#c98a00"),
        "Questionpanel": question_panel(),
        "ChallengePanel": title_panel(),
        "TimerPanel": timer_panel(),
        "StartButton": big_button(374, 136, GREEN, r=44),
        "ScorePanel_1": plain(520, 100, "#b9a2ff", "#7b5cf0", "#4b2f9e", r=34),
        "ScorePanel_4": counter_panel(clock_icon()),
        "ScorePanel_2": counter_panel(coin_icon()),
        # 80 and 82 units across, centres 82 apart: touch areas a finger can hit, not overlapping.
        "ScorePanel_3": round_icon(80, CORAL, pause_bars()),
        "Hint": round_icon(82, GOLD, bulb()),
        "VideoButton": video_badge(),
        "ScorePanel_Timer_3": level_badge(),
        "SubPanel_1": target_frame(), "SubPanel_2": seek_tag(),
        "Coin": coin(),
        "rateus_panel": plain(520, 500, "#d7ecff", "#9fcdf5", "#2f6fc0", r=44),
        "RateUs_Pause": pause_title(),
        "OnBack": switch_track(True), "OffBack": switch_track(False), "Soud": knob(),
        "Pause_Back": rate_button(),
        "RateUs_Level": icon_card(VIOLET, grid_icon()),
        "RateUs_Continue": icon_card(GREEN, play_triangle()),
        "Hand": hand(),
        "Particle_Star": particle_star(),
    }
