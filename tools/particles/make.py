# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
"""Makes the kitchen's particle effects: the five descriptions of effects.tsv as assets/*.plist,
the textures they name, and a preview frame of each in docs/art/particles.png.

Every output is checked before the script ends: each description is read back with an XML parser
and must carry every key with the right type, each texture must exist at 32..64 px, and a short
simulation of each burst must die out quickly and stay well inside the 768 x 1024 screen.
Run with /usr/bin/python3 (Debian's python3-cairo); the same input gives byte-identical files.
"""

import math
import os
import random
import sys
import xml.etree.ElementTree as ET

import cairo

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.dirname(HERE))

import png_shrink  # noqa: E402
ASSETS = os.path.join(ROOT, "assets")
PREVIEW = os.path.join(ROOT, "docs", "art", "particles.png")

SCREEN_W, SCREEN_H = 768, 1024
INTEGER_KEYS = {"maxParticles", "emitterType", "blendFuncSource", "blendFuncDestination"}
STRING_KEYS = {"textureFileName"}
REQUIRED_KEYS = {"maxParticles", "duration", "particleLifespan", "textureFileName"}

# Where each effect is shown in the preview and the moment drawn: (emitter x, y, seconds).
PREVIEW_SHOTS = {
    "Orvelle_bg": (384, 512, 14.0),
    "Complete_Star_Blue_Particle": (384, 512, 0.8),
    "ToolCompleteParticle": (384, 420, 0.55),
    "dress": (384, 620, 0.5),
    "like": (384, 480, 0.6),
}
# Longest time a burst may leave particles on screen, and the largest share of the screen that the
# box around its live particles may cover at any moment. The bursts at the end of a stage (the
# flavour chosen, the mix whisked, the ice cream out of the machine, the ice cream finished) are
# the ones meant to fill the screen: their box must reach at least that share.
BURST_MAX_SECONDS = 2.0
BURST_MAX_SCREEN_SHARE = 0.6
FILL_THE_SCREEN = {"Complete_Star_Blue_Particle", "dress"}
# The most particles a burst may have alive at once, kept low for the tablets the page runs on.
BURST_MAX_PARTICLES = 80


# ---- the table ------------------------------------------------------------------------------

def read_table(path):
    """Returns {effect name: {key: value}} from the tab-separated table, in column order."""
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            rows.append(line.split("\t"))
    header, body = rows[0], rows[1:]
    if header[0] != "key":
        raise SystemExit(f"{path}: the first row must start with 'key'")
    effects = {name: {} for name in header[1:]}
    for row in body:
        if len(row) != len(header):
            raise SystemExit(f"{path}: row '{row[0]}' has {len(row) - 1} values, not {len(header) - 1}")
        key = row[0]
        for name, text in zip(header[1:], row[1:]):
            if key in STRING_KEYS:
                effects[name][key] = text
            elif key in INTEGER_KEYS:
                effects[name][key] = int(text)
            else:
                effects[name][key] = float(text)
    return effects


# ---- descriptions ---------------------------------------------------------------------------

def number_text(value):
    text = ("%.6f" % value).rstrip("0").rstrip(".")
    return "0" if text in ("", "-0") else text


def plist_text(values):
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        "<!DOCTYPE plist>",
        '<plist version="1.0">',
        "<dict>",
    ]
    for key in sorted(values):
        value = values[key]
        lines.append(f"\t<key>{key}</key>")
        if key in STRING_KEYS:
            lines.append(f"\t<string>{value}</string>")
        elif key in INTEGER_KEYS:
            lines.append(f"\t<integer>{value}</integer>")
        else:
            lines.append(f"\t<real>{number_text(value)}</real>")
    lines += ["</dict>", "</plist>", ""]
    return "\n".join(lines)


def read_plist(path):
    """Reads a description back the way the game's loader sees it: {key: value}."""
    root = ET.parse(path).getroot()
    if root.tag != "plist" or len(root) != 1 or root[0].tag != "dict":
        raise ValueError(f"{path}: not a property list holding one dict")
    items = list(root[0])
    values = {}
    for key_el, value_el in zip(items[0::2], items[1::2]):
        if key_el.tag != "key":
            raise ValueError(f"{path}: expected <key>, found <{key_el.tag}>")
        text = value_el.text or ""
        if value_el.tag == "real":
            values[key_el.text] = float(text)
        elif value_el.tag == "integer":
            values[key_el.text] = int(text)
        elif value_el.tag == "string":
            values[key_el.text] = text
        else:
            raise ValueError(f"{path}: unexpected <{value_el.tag}> for {key_el.text}")
    return values


# ---- textures: white shapes on transparent, which the descriptions tint, or pieces in their own colours

def star_path(ctx, cx, cy, outer, inner, points):
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = -math.pi / 2 + i * math.pi / points
        (ctx.move_to if i == 0 else ctx.line_to)(cx + r * math.cos(a), cy + r * math.sin(a))
    ctx.close_path()


# Candy colours of the celebrations' confetti, drawn into their textures: the descriptions of
# these tint them white, so each piece keeps its own colour, opaque and clear on light and dark
# screens alike (colours mixed by the tint's variance came out olive, brown and grey).
CANDY = {"pink": (1.0, 0.31, 0.55), "yellow": (1.0, 0.82, 0.2), "blue": (0.22, 0.66, 1.0),
         "green": (0.33, 0.84, 0.45), "purple": (0.66, 0.45, 1.0), "orange": (1.0, 0.55, 0.2)}
COLOURED_TEXTURES = {"particle_star.png", "particle_confetti.png"}


def edge(colour):
    return [c * 0.78 for c in CANDY[colour]]


def piece(ctx, colour, x, y, angle, shape, r):
    """One piece of confetti of `shape`, about r px from its centre, with a thin darker edge."""
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(angle)
    if shape == "wave":  # a curled ribbon
        ctx.move_to(-r, 0)
        ctx.curve_to(-r * 0.5, -r * 0.8, r * 0.5, r * 0.8, r, 0)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.set_line_width(r * 0.55)
        ctx.set_source_rgb(*edge(colour))
        ctx.stroke_preserve()
        ctx.set_line_width(r * 0.36)
        ctx.set_source_rgb(*CANDY[colour])
        ctx.stroke()
        ctx.restore()
        return
    if shape == "star":
        star_path(ctx, 0, 0, r, r * 0.47, 5)
    elif shape == "strip":
        ctx.rectangle(-r, -r * 0.36, 2 * r, r * 0.72)
    elif shape == "dot":
        ctx.arc(0, 0, r * 0.72, 0, 2 * math.pi)
    elif shape == "triangle":
        ctx.move_to(0, -r)
        ctx.line_to(r * 0.9, r * 0.6)
        ctx.line_to(-r * 0.9, r * 0.6)
        ctx.close_path()
    elif shape == "heart":
        ctx.move_to(0, r * 0.8)
        ctx.curve_to(-r * 1.1, 0, -r * 0.6, -r * 0.95, 0, -r * 0.35)
        ctx.curve_to(r * 0.6, -r * 0.95, r * 1.1, 0, 0, r * 0.8)
        ctx.close_path()
    ctx.set_source_rgb(*CANDY[colour])
    ctx.fill_preserve()
    ctx.set_line_width(max(1.0, r * 0.12))
    ctx.set_source_rgb(*edge(colour))
    ctx.stroke()
    ctx.restore()


def draw_star(ctx, s):
    """A fat yellow star with pieces of confetti of other colours and shapes flying off it: a
    whole handful of celebration in one particle."""
    piece(ctx, "yellow", s * 0.46, s * 0.52, 0.0, "star", s * 0.28)
    piece(ctx, "pink", s * 0.8, s * 0.18, 0.6, "strip", s * 0.15)
    piece(ctx, "blue", s * 0.83, s * 0.8, 0.0, "dot", s * 0.15)
    piece(ctx, "green", s * 0.17, s * 0.84, 1.1, "triangle", s * 0.14)
    piece(ctx, "purple", s * 0.17, s * 0.17, -0.4, "heart", s * 0.14)


def draw_confetti(ctx, s):
    """A handful of confetti: six pieces of six colours and shapes, so that a burst of a few dozen
    particles shows a few hundred pieces."""
    for colour, x, y, a, shape, r in (("pink", 0.3, 0.26, 0.5, "strip", 0.14),
                                      ("yellow", 0.73, 0.25, 0.2, "star", 0.16),
                                      ("blue", 0.24, 0.7, -0.3, "wave", 0.15),
                                      ("green", 0.55, 0.52, 0.9, "triangle", 0.12),
                                      ("purple", 0.8, 0.74, 0.0, "heart", 0.14),
                                      ("orange", 0.5, 0.87, 0.0, "dot", 0.1)):
        piece(ctx, colour, x * s, y * s, a, shape, r * s)


def draw_heart(ctx, s):
    c, top, bottom = s / 2, s * 0.3, s * 0.9
    ctx.move_to(c, bottom)
    ctx.curve_to(s * 0.02, s * 0.55, s * 0.02, s * 0.12, c - s * 0.22, s * 0.1)
    ctx.curve_to(c - s * 0.08, s * 0.09, c, top - s * 0.08, c, top)
    ctx.curve_to(c, top - s * 0.08, c + s * 0.08, s * 0.09, c + s * 0.22, s * 0.1)
    ctx.curve_to(s * 0.98, s * 0.12, s * 0.98, s * 0.55, c, bottom)
    ctx.close_path()
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.fill()


def draw_twinkle(ctx, s):
    """A soft glow with a little four-pointed glint: a twinkle that reads as magic on the menus
    and as a star on the night and space backgrounds, where soap bubbles did not belong."""
    c = s / 2
    glow = cairo.RadialGradient(c, c, 0, c, c, s * 0.46)
    glow.add_color_stop_rgba(0, 1, 1, 1, 0.75)
    glow.add_color_stop_rgba(0.35, 1, 1, 1, 0.3)
    glow.add_color_stop_rgba(1, 1, 1, 1, 0)
    ctx.arc(c, c, s * 0.46, 0, 2 * math.pi)
    ctx.set_source(glow)
    ctx.fill()
    star_path(ctx, c, c, s * 0.36, s * 0.07, 4)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.fill()


TEXTURES = {  # file name: (size in px, drawing)
    "particle_star.png": (64, draw_star),
    "particle_heart.png": (64, draw_heart),
    "particle_twinkle.png": (64, draw_twinkle),
    "particle_confetti.png": (64, draw_confetti),
}


def make_texture(name):
    size, draw = TEXTURES[name]
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, size, size)
    ctx = cairo.Context(surface)
    ctx.set_antialias(cairo.ANTIALIAS_BEST)
    draw(ctx, size)
    surface.flush()
    path = os.path.join(ASSETS, name)
    surface.write_to_png(path)
    png_shrink.shrink(path)  # small for the download, like every picture of the game
    return surface


# ---- simulation -----------------------------------------------------------------------------

class Particle:
    __slots__ = ("x", "y", "vx", "vy", "radial", "tangential", "life", "age", "color", "dcolor",
                 "size", "dsize", "rot", "drot", "angle", "dangle", "radius", "dradius")


def var(rng, base, spread):
    return base + spread * rng.uniform(-1.0, 1.0)


def spawn(d, rng, ex, ey):
    p = Particle()
    p.x = var(rng, ex, d.get("sourcePositionVariancex", 0.0))
    p.y = var(rng, ey, d.get("sourcePositionVariancey", 0.0))
    p.life = max(0.0, var(rng, d["particleLifespan"], d.get("particleLifespanVariance", 0.0)))
    p.age = 0.0
    start, finish = [], []
    for channel in ("Red", "Green", "Blue", "Alpha"):
        start.append(min(1.0, max(0.0, var(rng, d.get(f"startColor{channel}", 0.0),
                                           d.get(f"startColorVariance{channel}", 0.0)))))
        finish.append(min(1.0, max(0.0, var(rng, d.get(f"finishColor{channel}", 0.0),
                                            d.get(f"finishColorVariance{channel}", 0.0)))))
    life = max(p.life, 1e-6)
    p.color = start
    p.dcolor = [(f - s) / life for s, f in zip(start, finish)]
    p.size = max(0.0, var(rng, d.get("startParticleSize", 0.0), d.get("startParticleSizeVariance", 0.0)))
    end_size = max(0.0, var(rng, d.get("finishParticleSize", 0.0), d.get("finishParticleSizeVariance", 0.0)))
    p.dsize = (end_size - p.size) / life
    p.rot = var(rng, d.get("rotationStart", 0.0), d.get("rotationStartVariance", 0.0))
    p.drot = (var(rng, d.get("rotationEnd", 0.0), d.get("rotationEndVariance", 0.0)) - p.rot) / life
    a = math.radians(var(rng, d.get("angle", 0.0), d.get("angleVariance", 0.0)))
    if d.get("emitterType", 0) == 0:
        speed = var(rng, d.get("speed", 0.0), d.get("speedVariance", 0.0))
        p.vx, p.vy = math.cos(a) * speed, math.sin(a) * speed
        p.radial = var(rng, d.get("radialAcceleration", 0.0), d.get("radialAccelVariance", 0.0))
        p.tangential = var(rng, d.get("tangentialAcceleration", 0.0), d.get("tangentialAccelVariance", 0.0))
    else:
        p.angle = a
        p.radius = var(rng, d.get("maxRadius", 0.0), d.get("maxRadiusVariance", 0.0))
        end_radius = var(rng, d.get("minRadius", 0.0), d.get("minRadiusVariance", 0.0))
        p.dradius = (end_radius - p.radius) / life
        p.dangle = math.radians(var(rng, d.get("rotatePerSecond", 0.0), d.get("rotatePerSecondVariance", 0.0)))
    return p


def step(d, p, dt, ex, ey):
    p.age += dt
    if d.get("emitterType", 0) == 0:
        dx, dy = p.x - ex, p.y - ey
        length = math.hypot(dx, dy)
        nx, ny = (dx / length, dy / length) if length > 0 else (0.0, 0.0)
        ax = d.get("gravityx", 0.0) + nx * p.radial - ny * p.tangential
        ay = d.get("gravityy", 0.0) + ny * p.radial + nx * p.tangential
        p.vx += ax * dt
        p.vy += ay * dt
        p.x += p.vx * dt
        p.y += p.vy * dt
    else:
        p.angle += p.dangle * dt
        p.radius += p.dradius * dt
        p.x = ex - math.cos(p.angle) * p.radius
        p.y = ey - math.sin(p.angle) * p.radius
    p.color = [min(1.0, max(0.0, c + dc * dt)) for c, dc in zip(p.color, p.dcolor)]
    p.size = max(0.0, p.size + p.dsize * dt)
    p.rot += p.drot * dt


def simulate(d, ex, ey, until, seed, on_frame=None, dt=1 / 60):
    """Runs an emitter at (ex, ey) for `until` seconds; returns the live particles at the end.
    on_frame(t, particles) is called after every frame."""
    rng = random.Random(seed)
    rate = d.get("emissionRate") or d["maxParticles"] / d["particleLifespan"]
    duration = d["duration"]
    particles, credit, t = [], 0.0, 0.0
    frames = int(round(until / dt))
    for _ in range(frames):
        if duration < 0 or t < duration:
            credit += rate * dt
            while credit >= 1.0 and len(particles) < d["maxParticles"]:
                particles.append(spawn(d, rng, ex, ey))
                credit -= 1.0
            credit = min(credit, 1.0)
        for p in particles:
            step(d, p, dt, ex, ey)
        particles = [p for p in particles if p.age < p.life]
        t += dt
        if on_frame:
            on_frame(t, particles)
    return particles


# ---- preview --------------------------------------------------------------------------------

def draw_frame(ctx, d, particles, texture, scale):
    size = texture.get_width()
    coloured = d["textureFileName"] in COLOURED_TEXTURES
    additive = d.get("blendFuncDestination") == 1
    for p in particles:
        r, g, b, a = p.color
        if p.size <= 0 or a <= 0:
            continue
        ctx.save()
        ctx.translate(p.x * scale, (SCREEN_H - p.y) * scale)  # y up in the game, down on paper
        ctx.rotate(math.radians(p.rot))  # positive turns clockwise on screen
        k = p.size * scale / size
        ctx.scale(k, k)
        ctx.set_operator(cairo.OPERATOR_ADD if additive else cairo.OPERATOR_OVER)
        if coloured:  # tinted white: the texture as it is
            ctx.set_source_surface(texture, -size / 2, -size / 2)
            ctx.paint_with_alpha(a)
        else:
            ctx.set_source_rgba(r, g, b, a)
            ctx.mask_surface(texture, -size / 2, -size / 2)
        ctx.restore()


def make_preview(effects, textures):
    scale, margin, label = 1 / 2, 16, 44
    pw, ph = SCREEN_W * scale, SCREEN_H * scale
    width = int(margin + len(effects) * (pw + margin))
    height = int(margin + ph + label)
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, width, height)
    ctx = cairo.Context(surface)
    ctx.set_source_rgb(0.97, 0.95, 0.92)
    ctx.paint()
    for i, (name, d) in enumerate(effects.items()):
        ex, ey, when = PREVIEW_SHOTS[name]
        particles = simulate(d, ex, ey, when, seed=7)
        x0 = margin + i * (pw + margin)
        ctx.save()
        ctx.translate(x0, margin)
        ctx.rectangle(0, 0, pw, ph)
        ctx.clip()
        sky = cairo.LinearGradient(0, 0, 0, ph)
        sky.add_color_stop_rgb(0, 0.55, 0.72, 0.9)
        sky.add_color_stop_rgb(1, 0.95, 0.7, 0.8)
        ctx.set_source(sky)
        ctx.paint()
        if name != "Orvelle_bg":  # mark the finger
            ctx.arc(ex * scale, (SCREEN_H - ey) * scale, 3, 0, 2 * math.pi)
            ctx.set_source_rgba(0.2, 0.2, 0.3, 0.6)
            ctx.fill()
        draw_frame(ctx, d, particles, textures[d["textureFileName"]], scale)
        ctx.restore()
        ctx.set_source_rgb(0.25, 0.22, 0.3)
        ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
        ctx.set_font_size(14)
        ctx.move_to(x0, margin + ph + 18)
        ctx.show_text(f"{name}.plist")
        ctx.move_to(x0, margin + ph + 36)
        ctx.show_text(f"at {when:g} s, {len(particles)} particles")
    os.makedirs(os.path.dirname(PREVIEW), exist_ok=True)
    surface.write_to_png(PREVIEW)


# ---- checks ---------------------------------------------------------------------------------

def check(effects, all_keys):
    problems = []
    for name, d in effects.items():
        path = os.path.join(ASSETS, f"{name}.plist")
        try:
            back = read_plist(path)
        except (ET.ParseError, ValueError) as error:
            problems.append(f"{name}: {error}")
            continue
        if back != d:
            problems.append(f"{name}.plist does not read back as its table column")
        missing = (REQUIRED_KEYS | all_keys) - set(back)
        if missing:
            problems.append(f"{name}: missing {sorted(missing)}")
        texture = os.path.join(ASSETS, d["textureFileName"])
        if not os.path.exists(texture):
            problems.append(f"{name}: no texture {d['textureFileName']}")
        else:
            image = cairo.ImageSurface.create_from_png(texture)
            if not (32 <= image.get_width() <= 64 and 32 <= image.get_height() <= 64):
                problems.append(f"{name}: texture is {image.get_width()} x {image.get_height()} px")
        if d["textureFileName"] in COLOURED_TEXTURES:
            tint = [d[f"{k}Color{c}"] for k in ("start", "finish") for c in ("Red", "Green", "Blue")]
            spread = [d[f"{k}ColorVariance{c}"] for k in ("start", "finish")
                      for c in ("Red", "Green", "Blue", "Alpha")]
            if tint != [1.0] * 6 or any(spread):
                problems.append(f"{name}: its coloured texture must be tinted plain white")
        if d["duration"] < 0:
            continue
        # A burst: follow it until it must be over; it must die out and stay compact.
        ex, ey, _ = PREVIEW_SHOTS[name]
        widest = [0.0]

        def measure(t, particles):
            if particles:
                xs = [p.x for p in particles]
                ys = [p.y for p in particles]
                share = (max(xs) - min(xs)) * (max(ys) - min(ys)) / (SCREEN_W * SCREEN_H)
                widest[0] = max(widest[0], share)

        left = simulate(d, ex, ey, BURST_MAX_SECONDS, seed=1, on_frame=measure)
        if left:
            problems.append(f"{name}: {len(left)} particles still alive after {BURST_MAX_SECONDS} s")
        if name in FILL_THE_SCREEN:
            if widest[0] < BURST_MAX_SCREEN_SHARE:
                problems.append(f"{name}: covers only {widest[0]:.0%} of the screen at its widest")
        elif widest[0] > BURST_MAX_SCREEN_SHARE:
            problems.append(f"{name}: covers {widest[0]:.0%} of the screen at its widest")
        if d["maxParticles"] > BURST_MAX_PARTICLES:
            problems.append(f"{name}: {d['maxParticles']} particles, more than {BURST_MAX_PARTICLES}")
    return problems


def main():
    effects = read_table(os.path.join(HERE, "effects.tsv"))
    all_keys = set(next(iter(effects.values())))
    os.makedirs(ASSETS, exist_ok=True)
    textures = {}
    for name, d in effects.items():
        if d["textureFileName"] not in TEXTURES:
            raise SystemExit(f"{name}: no drawing for texture {d['textureFileName']}")
        if d["textureFileName"] not in textures:
            textures[d["textureFileName"]] = make_texture(d["textureFileName"])
        with open(os.path.join(ASSETS, f"{name}.plist"), "w", encoding="utf-8") as f:
            f.write(plist_text(d))
    make_preview(effects, textures)
    problems = check(effects, all_keys)
    for problem in problems:
        print(f"particles: {problem}", file=sys.stderr)
    if problems:
        sys.exit(1)
    print(f"{len(effects)} particle effects and {len(textures)} textures written to {ASSETS}, "
          f"preview {PREVIEW}")


if __name__ == "__main__":
    main()
