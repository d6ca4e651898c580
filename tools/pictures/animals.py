"""The five animal pictures: chick, cat, frog, whale and bunny, each its own shape and colour."""

from svg import Picture, circle, ellipse, group, path

SIZE = 200
# Everything of an animal stays inside this circle, so that a cover window sized for the
# circle shows the whole animal and a closed cover hides all of it.
CONTENT_RADIUS = 92


def eye(cx, cy, r=11):
    return group([
        circle(cx, cy, r, fill="#ffffff", stroke="#3b2f5c", stroke_width=3),
        circle(cx + r * 0.15, cy + r * 0.1, r * 0.58, fill="#2a2140"),
        circle(cx + r * 0.35, cy - r * 0.25, r * 0.22, fill="#ffffff"),
    ])


def cheeks(left, right, y, colour="#ff8fa3"):
    return group([ellipse(left, y, 11, 7, fill=colour, opacity="0.55"),
                  ellipse(right, y, 11, 7, fill=colour, opacity="0.55")])


def chick(pic):
    body = pic.radial("#fff27a", "#ffcc1f", cx=0.4, cy=0.35, r=0.7)
    return [
        path("M86 46 C80 24 96 20 100 40 C104 18 122 26 112 48 Z", fill="#ffcc1f",
             stroke="#c98a00", stroke_width=4, stroke_linejoin="round"),
        ellipse(100, 184, 26, 6, fill="#e07b00"),
        circle(100, 112, 68, fill=body, stroke="#c98a00", stroke_width=5),
        ellipse(40, 122, 16, 26, fill="#ffd83a", stroke="#c98a00", stroke_width=4,
                transform="rotate(20 40 122)"),
        ellipse(160, 122, 16, 26, fill="#ffd83a", stroke="#c98a00", stroke_width=4,
                transform="rotate(-20 160 122)"),
        eye(78, 100), eye(122, 100),
        path("M88 116 L112 116 L100 134 Z", fill="#ff8c1a", stroke="#c25e00", stroke_width=3,
             stroke_linejoin="round"),
        cheeks(62, 138, 126),
    ]


def cat(pic):
    fur = pic.radial("#ffc15e", "#f08c12", cx=0.45, cy=0.35, r=0.75)
    ear = dict(fill="#f59a1e", stroke="#a85a00", stroke_width=5, stroke_linejoin="round")
    return [
        path("M34 96 L48 28 L92 60 Z", **ear),
        path("M166 96 L152 28 L108 60 Z", **ear),
        path("M48 80 L54 44 L78 62 Z", fill="#ffb3c1"),
        path("M152 80 L146 44 L122 62 Z", fill="#ffb3c1"),
        ellipse(100, 116, 74, 62, fill=fur, stroke="#a85a00", stroke_width=5),
        path("M92 58 L96 74 M100 56 L100 74 M108 58 L104 74", stroke="#c46a00", stroke_width=5,
             stroke_linecap="round"),
        eye(72, 106, 12), eye(128, 106, 12),
        path("M92 124 L108 124 L100 133 Z", fill="#ff7f9c", stroke="#a8445a", stroke_width=2.5,
             stroke_linejoin="round"),
        path("M100 133 C96 143 86 143 84 137 M100 133 C104 143 114 143 116 137", fill="none",
             stroke="#5a3514", stroke_width=3.5, stroke_linecap="round"),
        path("M58 126 L22 120 M58 134 L24 140 M142 126 L178 120 M142 134 L176 140",
             stroke="#5a3514", stroke_width=3, stroke_linecap="round"),
        cheeks(56, 144, 140),
    ]


def frog(pic):
    skin = pic.radial("#5fe0a8", "#14a57a", cx=0.45, cy=0.3, r=0.8)
    line = dict(stroke="#0b6b50", stroke_width=5)
    return [
        circle(62, 66, 28, fill="#2fc08e", **line),
        circle(138, 66, 28, fill="#2fc08e", **line),
        ellipse(100, 122, 82, 58, fill=skin, **line),
        eye(62, 64, 15), eye(138, 64, 15),
        path("M48 124 C70 156 130 156 152 124", fill="none", stroke="#0b5a44", stroke_width=5,
             stroke_linecap="round"),
        circle(88, 104, 3.5, fill="#0b5a44"), circle(112, 104, 3.5, fill="#0b5a44"),
        ellipse(100, 158, 36, 12, fill="#b9f5d8", opacity="0.6"),
        cheeks(44, 156, 126, "#ff9fb0"),
    ]


def whale(pic):
    skin = pic.radial("#7cc4ff", "#2f7fd0", cx=0.4, cy=0.35, r=0.75)
    line = dict(stroke="#1c4f8c", stroke_width=5, stroke_linejoin="round")
    return [
        path("M92 44 C84 30 90 20 96 30 C100 16 108 16 106 30 C114 22 118 32 108 44",
             fill="none", stroke="#56b4e9", stroke_width=6, stroke_linecap="round"),
        path("M150 116 C160 100 164 84 158 66 C170 72 180 80 182 70 C184 92 176 112 156 130 Z",
             fill="#3d8fe0", **line),
        path("M22 118 C22 80 56 60 98 60 C140 60 166 90 162 124 C158 160 128 176 92 176 "
             "C52 176 22 152 22 118 Z", fill=skin, **line),
        path("M36 138 C56 164 118 168 150 140 C132 170 60 174 36 138 Z", fill="#d8efff"),
        eye(68, 108, 12),
        path("M44 130 C56 142 76 142 88 132", fill="none", stroke="#1c3f6e", stroke_width=4,
             stroke_linecap="round"),
        cheeks(46, 98, 124, "#ff9fc0"),
        circle(112, 96, 5, fill="#ffffff", opacity="0.7"),
    ]


def bunny(pic):
    fur = pic.radial("#ffe3f1", "#e98bbf", cx=0.45, cy=0.35, r=0.8)
    line = dict(stroke="#a04a7c", stroke_width=5)
    return [
        ellipse(76, 58, 17, 44, fill="#f2a7cf", transform="rotate(-10 76 58)", **line),
        ellipse(124, 58, 17, 44, fill="#f2a7cf", transform="rotate(10 124 58)", **line),
        ellipse(76, 60, 7, 30, fill="#ffd9ea", transform="rotate(-10 76 60)"),
        ellipse(124, 60, 7, 30, fill="#ffd9ea", transform="rotate(10 124 60)"),
        circle(100, 128, 58, fill=fur, **line),
        eye(78, 120, 11), eye(122, 120, 11),
        ellipse(100, 140, 8, 6, fill="#c2407e"),
        path("M100 146 L100 154 M100 154 C94 160 88 158 86 154 M100 154 C106 160 112 158 114 154",
             fill="none", stroke="#7a2c58", stroke_width=3.5, stroke_linecap="round"),
        path("M94 156 L94 166 L106 166 L106 156", fill="#ffffff", stroke="#7a2c58",
             stroke_width=2.5),
        cheeks(64, 136, 146, "#ff7fae"),
    ]


KINDS = [chick, cat, frog, whale, bunny]


def animal(kind):
    """The picture of animal kind 1 to 5, drawn inside a circle and clipped to it."""
    pic = Picture(SIZE, SIZE)
    keep = pic.clip(circle(SIZE / 2, SIZE / 2, CONTENT_RADIUS))
    shade = pic.shadow(dy=4, blur=3, opacity=0.3)
    pic.add(group([group(KINDS[kind - 1](pic), filter=shade)], clip_path=keep))
    return pic


def pictures():
    return {f"Animal_{k}": animal(k) for k in range(1, 6)}
