"""Small helpers that write the SVG text of the game's pictures: documents, gradients, shapes."""

PALETTE = {
    "ink": "#3b2f5c",
    "white": "#ffffff",
    "cream": "#fff6e0",
    "gold": "#ffc83d",
    "gold_dark": "#e08a00",
    "sky": "#56b4e9",
    "blue": "#2f7fd0",
    "navy": "#24477e",
    "mint": "#43c6a0",
    "teal": "#0f9d83",
    "coral": "#f2705b",
    "coral_dark": "#c2412f",
    "violet": "#8c6be0",
    "violet_dark": "#5a3fa8",
    "pink": "#f59ac2",
    "orange": "#f5a623",
    "grey": "#b8bcc6",
    "grey_dark": "#7d828f",
}


class Picture:
    """One SVG document of a fixed pixel size; parts are appended as SVG text."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self.ids = 0

    def new_id(self, stem):
        self.ids += 1
        return f"{stem}{self.ids}"

    def add(self, text):
        self.body.append(text)
        return self

    def define(self, stem, markup):
        """Adds a definition whose markup holds `{id}`; returns the url() that refers to it."""
        ident = self.new_id(stem)
        self.defs.append(markup.replace("{id}", ident))
        return f"url(#{ident})"

    def linear(self, top, bottom, x2=0, y2=1):
        return self.define("g", f'<linearGradient id="{{id}}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
                                f'<stop offset="0" stop-color="{top}"/>'
                                f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')

    def radial(self, inner, outer, cx=0.5, cy=0.4, r=0.6):
        return self.define("r", f'<radialGradient id="{{id}}" cx="{cx}" cy="{cy}" r="{r}">'
                                f'<stop offset="0" stop-color="{inner}"/>'
                                f'<stop offset="1" stop-color="{outer}"/></radialGradient>')

    def shadow(self, dy=4, blur=3, opacity=0.35):
        return self.define("s", f'<filter id="{{id}}" x="-20%" y="-20%" width="140%" height="140%">'
                                f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur}"/>'
                                f'<feOffset dx="0" dy="{dy}" result="drop"/>'
                                f'<feFlood flood-color="#1d1433" flood-opacity="{opacity}"/>'
                                f'<feComposite in2="drop" operator="in"/><feMerge><feMergeNode/>'
                                f'<feMergeNode in="SourceGraphic"/></feMerge></filter>')

    def blur(self, amount):
        return self.define("b", f'<filter id="{{id}}" x="-50%" y="-50%" width="200%" height="200%">'
                                f'<feGaussianBlur stdDeviation="{amount}"/></filter>')

    def clip(self, shape):
        return self.define("c", f'<clipPath id="{{id}}">{shape}</clipPath>')

    def mask(self, content):
        return self.define("m", f'<mask id="{{id}}" maskUnits="userSpaceOnUse" x="-2000" y="-2000" '
                                f'width="6000" height="6000">{content}</mask>')

    def text(self):
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" '
            f'height="{self.height}" viewBox="0 0 {self.width} {self.height}">'
            f'<defs>{"".join(self.defs)}</defs>{"".join(self.body)}</svg>\n')


def attrs(**values):
    """SVG attributes from keyword arguments (underscores become dashes)."""
    return " ".join(f'{k.replace("_", "-")}="{v}"' for k, v in values.items() if v is not None)


def rect(x, y, w, h, r=0, **style):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" ry="{r}" {attrs(**style)}/>'


def circle(cx, cy, r, **style):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" {attrs(**style)}/>'


def ellipse(cx, cy, rx, ry, **style):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" {attrs(**style)}/>'


def path(d, **style):
    return f'<path d="{d}" {attrs(**style)}/>'


def group(content, **style):
    return f'<g {attrs(**style)}>{"".join(content)}</g>'


def star_points(cx, cy, outer, inner, points=5, turn=0.0):
    """Path data of a star with the given number of points, first point straight up."""
    import math
    parts = []
    for i in range(points * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.pi * i / points + turn - math.pi / 2
        parts.append(f"{cx + radius * math.cos(angle):.2f},{cy + radius * math.sin(angle):.2f}")
    return "M" + " L".join(parts) + " Z"


def lettering(x, y, words, size, fill, stroke="#3b2f5c", stroke_width=None, anchor="middle",
              family="Comfortaa", weight="bold"):
    """Drawn lettering for pictures that are only words; stroke painted under the fill."""
    width = stroke_width if stroke_width is not None else max(2, size // 8)
    return (f'<text x="{x}" y="{y}" font-family="{family}" font-weight="{weight}" '
            f'font-size="{size}" text-anchor="{anchor}" fill="{fill}" stroke="{stroke}" '
            f'stroke-width="{width}" stroke-linejoin="round" paint-order="stroke">{words}</text>')


def button_base(pic, x, y, w, h, r, top, bottom, rim, depth=6):
    """A pressable button body: a darker base under a glossy face, with a soft shadow."""
    shade = pic.shadow(dy=3, blur=2.5, opacity=0.35)
    face = pic.linear(top, bottom)
    gloss = pic.linear("#ffffff", "#ffffff00")
    return group([
        rect(x, y + depth, w, h - depth, r, fill=rim),
        rect(x, y, w, h - depth, r, fill=face),
        rect(x + r * 0.4, y + 3, w - r * 0.8, (h - depth) * 0.42, r * 0.8, fill=gloss,
             opacity="0.45"),
    ], filter=shade)


def round_button(pic, cx, cy, r, top, bottom, rim, depth=5):
    """A round pressable button centred at (cx, cy)."""
    shade = pic.shadow(dy=3, blur=2.5, opacity=0.35)
    face = pic.linear(top, bottom)
    gloss = pic.linear("#ffffff", "#ffffff00")
    return group([
        circle(cx, cy + depth / 2, r - depth / 2, fill=rim),
        circle(cx, cy - depth / 2, r - depth / 2, fill=face),
        ellipse(cx, cy - r * 0.45, r * 0.62, r * 0.32, fill=gloss, opacity="0.5"),
    ], filter=shade)


def ribbon(pic, w, h, words=None, size=32):
    """A pink banner with folded tails, optionally lettered."""
    tail = h * 0.6
    top = (h - tail) / 2 + 4
    parts = [
        path(f"M6 {top} L70 {top} L70 {top + tail} L6 {top + tail} L26 {top + tail / 2} Z",
             fill="#b83f7c"),
        path(f"M{w - 6} {top} L{w - 70} {top} L{w - 70} {top + tail} L{w - 6} {top + tail} "
             f"L{w - 26} {top + tail / 2} Z", fill="#b83f7c"),
        rect(40, 8, w - 80, h - 24, (h - 24) / 3, fill=pic.linear("#ff9ac8", "#e0579a"),
             stroke="#b83f7c", stroke_width=5),
        rect(54, 16, w - 108, (h - 24) / 4, 10, fill="#ffffff", opacity="0.25"),
    ]
    if words:
        parts.append(lettering(w / 2, 8 + (h - 24) / 2 + size * 0.36, words, size, "#ffffff",
                               stroke="#b83f7c", stroke_width=max(4, size // 7)))
    return group(parts, filter=pic.shadow(dy=3, blur=2))


def disc(pic, cx, cy, r, light, mid, rim, ring=True):
    """A raised coin-like disc with a rim and a light inner ring."""
    parts = [circle(cx, cy + r * 0.06, r * 1.02, fill=rim),
             circle(cx, cy, r, fill=pic.radial(light, mid), stroke=rim, stroke_width=max(2, r / 16))]
    if ring:
        parts.append(circle(cx, cy, r * 0.82, fill="none", stroke="#ffffff", stroke_width=max(2, r / 20),
                            opacity="0.5"))
    return group(parts, filter=pic.shadow(dy=max(2, r / 16), blur=max(1.2, r / 22)))
