#!/usr/bin/env python3
"""Writes content/RobotSamples.txt, the sample mazes of Robot Mazes, from the
pictures below. Rerun after changing a picture:

    python3 contentgen/robotsamples.py [OUTPUT]

Legend: '.' empty, 'S' start square, 'G' goal square, '#' wall, '~' puddle,
'K' key, 'T' transporter. Each maze is stored as two lines, its name and its
text: the characters of codes 64 + width and 64 + height, then one character
per cell (64 + its code), column by column, each column top to bottom.
"""
import os
import sys

CODES = {'.': 0, 'S': 1, 'G': 2, '#': 3, '~': 4, 'K': 5, 'T': 6}

SAMPLES = [
    ("Corridor", """
#######
S.....G
#######
"""),
    ("Puddle detour", """
S.~~.G
..~~..
......
"""),
    ("Fetch the key", """
S...#
.##.#
...K.
G....
"""),
    ("Transporters", """
S.T#....
...#....
...#..T.
...#...G
"""),
    ("The big hall", """
S......#.......
.......#.......
..###..#..###..
..#....#....#..
..#..~~~~~..#..
..#.........#..
.....#####.....
.......#.......
..###..#..###..
.......#.......
~~~....#.......
.......#......G
"""),
]


def maze_text(picture):
    rows = [r for r in picture.strip('\n').split('\n')]
    width, height = len(rows[0]), len(rows)
    assert all(len(r) == width for r in rows), "rows differ in length"
    assert 2 <= width <= 15 and 2 <= height <= 12, "size out of range"
    text = chr(64 + width) + chr(64 + height)
    for c in range(width):
        for r in range(height):
            text += chr(64 + CODES[rows[r][c]])
    return text


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', 'content', 'RobotSamples.txt')
    lines = []
    for name, picture in SAMPLES:
        lines += [name, maze_text(picture)]
    with open(out, 'wb') as f:
        f.write(''.join(line + '\r\n' for line in lines).encode('latin-1'))
    print(f"{out}: {len(SAMPLES)} mazes")


if __name__ == '__main__':
    main()
