"""The drawing helpers of the outlined art (the character and the world objects): SVG shapes in flat
fills with the one ink outline of the house style, round-joined. Imported by the generators of
player/ and world/; see README.md for the rules they follow.
"""

INK = "#1d263b"
OUTLINE = 6  # ink outline, pixels at 256 pixels per world unit


def svg(width, height, body):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}">\n{body}</svg>\n'
    )


def ink(width=OUTLINE):
    return f' stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def path(d, fill, outlined=True, width=OUTLINE):
    return f'  <path d="{d}" fill="{fill}"{ink(width) if outlined else ""}/>\n'


def line(d, width=OUTLINE, colour=INK, opacity=1.0):
    fade = f' stroke-opacity="{opacity}"' if opacity < 1.0 else ""
    return (
        f'  <path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}"{fade} '
        f'stroke-linecap="round" stroke-linejoin="round"/>\n'
    )


def ellipse(cx, cy, rx, ry, fill, outlined=True):
    return f'  <ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}"{ink() if outlined else ""}/>\n'


def circle(cx, cy, r, fill, outlined=True, width=OUTLINE):
    return f'  <circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"{ink(width) if outlined else ""}/>\n'


def rect(x, y, w, h, rx, fill, outlined=True, width=OUTLINE):
    return f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}"{ink(width) if outlined else ""}/>\n'
