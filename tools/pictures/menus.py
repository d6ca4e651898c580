"""The language pop-up and its buttons, the more-games button frames and the twinkling dots."""

from svg import Picture, circle, group, lettering, path, rect, round_button, star_points

# Language index to its code and its own name (0 Chinese ... 9 Portuguese, 10 English).
LANGUAGES = [("ZH", "中文"), ("FR", "Français"), ("NL", "Nederlands"), ("RU", "Русский"),
             ("JA", "日本語"), ("AR", "العربية"), ("DE", "Deutsch"), ("KO", "한국어"),
             ("ES", "Español"), ("PT", "Português"), ("EN", "English")]
BUTTON_COLOURS = [("#ffb0a0", "#f2705b", "#c2412f"), ("#7cc8ff", "#2f86db", "#1d5596"),
                  ("#ffd35c", "#f59a12", "#b86a00"), ("#b9a2ff", "#7b5cf0", "#4b2f9e"),
                  ("#8be0c0", "#17a583", "#0c6e57"), ("#ffb0d4", "#e0579a", "#9c2d66")]
NAME_FONTS = "Cantarell, DejaVu Sans, Droid Sans Fallback"


def language_button(index):
    code, name = LANGUAGES[index]
    pic = Picture(130, 130)
    pic.add(round_button(pic, 65, 65, 61, *BUTTON_COLOURS[index % len(BUTTON_COLOURS)], depth=7))
    pic.add(lettering(65, 70, code, 44, "#ffffff", stroke="#3b2f5c", stroke_width=6))
    size = 20 if len(name) < 9 else 16
    pic.add(lettering(65, 100, name, size, "#ffffff", stroke="#3b2f5c", stroke_width=4,
                      family=NAME_FONTS))
    return pic


def language_popup():
    """The panel is shown turned by 90 degrees, so it is drawn lying on its side."""
    pic = Picture(640, 500)
    pic.add(group([
        rect(8, 12, 624, 480, 50, fill="#4b2f9e"),
        rect(8, 8, 624, 478, 50, fill=pic.linear("#b9a2ff", "#7b5cf0", x2=1, y2=0),
             stroke="#4b2f9e", stroke_width=6),
        rect(26, 26, 588, 442, 36, fill="#ffffff", opacity="0.18"),
        rect(26, 26, 588, 442, 36, fill="none", stroke="#ffffff", stroke_width=3,
             opacity="0.6"),
    ], filter=pic.shadow(dy=6, blur=5)))
    return pic


def popup_close():
    pic = Picture(72, 72)
    pic.add(round_button(pic, 36, 36, 33, "#ff9a85", "#f2705b", "#c2412f", depth=5))
    pic.add(path("M25 23 L47 45 M47 23 L25 45", stroke="#ffffff", stroke_width=7,
                 stroke_linecap="round"))
    return pic


def more_button(frame):
    """One frame of the animated more-games button: the tiles take turns to light up."""
    pic = Picture(120, 120)
    pic.add(round_button(pic, 60, 60, 56, "#b9a2ff", "#7b5cf0", "#4b2f9e", depth=7))
    tiles = [(34, 32, "#ffd35c"), (62, 32, "#8be0c0"), (34, 60, "#7cc8ff"), (62, 60, "#ffb0d4")]
    for i, (x, y, colour) in enumerate(tiles):
        lit = i == frame or (frame == 2 and i == 3)
        grow = 3 if lit else 0
        pic.add(rect(x - grow, y - grow, 24 + 2 * grow, 24 + 2 * grow, 7, fill=colour,
                     stroke="#ffffff", stroke_width=3 if lit else 1.5))
    spark = [(94, 24), (100, 36), (88, 16)][frame]
    pic.add(path(star_points(*spark, 9, 3, points=4), fill="#ffffff"))
    return pic


DOTS = [(28, "#ffffff"), (36, "#fff3a0"), (24, "#ffd6f0"), (44, "#ffffff"), (32, "#b5f0ff")]


def dot(index):
    size, colour = DOTS[index]
    pic = Picture(size, size)
    c = size / 2
    pic.add(circle(c, c, c * 0.45, fill=colour, opacity="0.6", filter=pic.blur(size / 10)))
    pic.add(path(star_points(c, c, c - 1, c * 0.22, points=4), fill=colour))
    return pic


def pictures():
    result = {"Language_Popup": language_popup(), "PopUp_Close": popup_close()}
    for i in range(len(LANGUAGES)):
        result[f"Language_{i}"] = language_button(i)
    for frame in range(3):
        result[f"Vx_More_{frame + 1}"] = more_button(frame)
    for i in range(len(DOTS)):
        result[f"Dot_{i + 1}"] = dot(i)
    return result
