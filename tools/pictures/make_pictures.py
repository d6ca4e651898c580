#!/usr/bin/python3
"""Writes the SVG source of every picture of the game; the build renders each one to PNG.

  make_pictures.py --list        print the picture names, one a line
  make_pictures.py --out DIR     write DIR/NAME.svg, leaving files whose text is unchanged alone
                                 so that only changed pictures are rendered again
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of compiled files

import animals  # noqa: E402
import board  # noqa: E402
import menus  # noqa: E402
import panels  # noqa: E402
import screens  # noqa: E402


def all_pictures():
    result = {}
    for module in (animals, board, screens, panels, menus):
        result.update(module.pictures())
    return result


def write_if_changed(file_name, text):
    if os.path.exists(file_name):
        with open(file_name, encoding="utf-8") as existing:
            if existing.read() == text:
                return
    with open(file_name, "w", encoding="utf-8") as out:
        out.write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--out")
    args = parser.parse_args()
    pictures = all_pictures()
    if args.list:
        print("\n".join(sorted(pictures)))
        return 0
    if not args.out:
        parser.error("give --list or --out DIR")
    os.makedirs(args.out, exist_ok=True)
    for name, picture in pictures.items():
        write_if_changed(os.path.join(args.out, name + ".svg"), picture.text())
    return 0


if __name__ == "__main__":
    sys.exit(main())
