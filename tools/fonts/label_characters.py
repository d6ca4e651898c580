#!/usr/bin/python3
"""Writes the characters a bundled label face must carry, for pyftsubset's --text-file.

  label_characters.py CATALOGUE.json OUT.txt LANGUAGE...

The characters are those of the catalogue's texts in the given languages (the "Lang%d" keys),
plus printable ASCII, since numbers and the screens' fixed texts are drawn with the same face.
"""

import json
import sys


def main():
    catalogue_path, out_path, languages = sys.argv[1], sys.argv[2], sys.argv[3:]
    with open(catalogue_path, encoding="utf-8") as f:
        catalogue = json.load(f)
    characters = {chr(code) for code in range(0x20, 0x7F)}
    for texts in catalogue.values():
        for language in languages:
            characters.update(texts.get(f"Lang{language}", ""))
    characters.discard("\n")
    with open(out_path, "w", encoding="utf-8") as f:
        f.write("".join(sorted(characters)))


if __name__ == "__main__":
    main()
