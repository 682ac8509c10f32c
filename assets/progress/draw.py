"""Draws the pictures of the framework's loading overlays into assets/streaming. Needs rsvg-convert."""

import math
import pathlib
import subprocess

FOLDER = pathlib.Path(__file__).parent.parent / "streaming/VantoraGamesPlugins/ProgressBar"
COLOURS = ["#f03e4d", "#1fb45b", "#ffcb1f", "#2589f5"]
CORNERS = [(-1, -1), (1, 1), (1, -1), (-1, 1), (-1, 0), (1, 0)]


def die(face, side):
    pips = CORNERS[: face - face % 2] + [(0, 0)] * (face % 2)
    body = '<rect x="-50" y="{}" width="100" height="100" rx="22" fill="{}"/>'
    return (
        f'<g transform="scale({side / 100})">'
        + body.format(-44, "#c9b78f")
        + body.format(-50, "#fff6e3")
        + "".join(f'<circle cx="{x * 25}" cy="{y * 25}" r="10" fill="#2a2160"/>' for x, y in pips)
        + "</g>"
    )


def arcs(radius, width):
    dashes = f"{radius * 0.95} {radius * 2 * math.pi}"
    return "".join(
        f'<circle r="{radius}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round"'
        f' stroke-dasharray="{dashes}" transform="rotate({90 * index})"/>'
        for index, colour in enumerate(COLOURS)
    )


PICTURES = {str(face - 1): die(face, 68) for face in range(1, 7)} | {
    "loading_not_rotate": die(5, 34),
    "loading_rotate": arcs(36, 9),
    "loading_rotate_0": arcs(38, 6),
    "loading_rotate_1": arcs(29, 4),
}

FOLDER.mkdir(parents=True, exist_ok=True)
for name, shapes in PICTURES.items():
    drawing = f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="-42 -42 84 84">{shapes}</svg>'
    subprocess.run(["rsvg-convert", "-w", "168", "-o", FOLDER / f"{name}.png"], input=drawing.encode(), check=True)
