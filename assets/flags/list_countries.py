"""Prints "code=name" for each country that has a flag, as a CMake list in the order of the names."""

import json
import pathlib
import sys
import unicodedata

# Where the standard's name is not the one that a player would look for.
EVERYDAY_NAMES = {
    "BN": "Brunei",
    "BQ": "Caribbean Netherlands",
    "CD": "DR Congo",
    "FK": "Falkland Islands",
    "FM": "Micronesia",
    "GS": "South Georgia",
    "MF": "Saint Martin",
    "PS": "Palestine",
    "RU": "Russia",
    "SH": "Saint Helena",
    "SX": "Sint Maarten",
    "VA": "Vatican City",
    "VG": "British Virgin Islands",
    "VI": "US Virgin Islands",
}


def alphabetical(name):
    return "".join(c for c in unicodedata.normalize("NFD", name) if not unicodedata.combining(c)).casefold()


def main(standard, flags):
    names = {}
    for country in json.loads(pathlib.Path(standard).read_text(encoding="utf-8"))["3166-1"]:
        code = country["alpha_2"]
        if pathlib.Path(flags, f"{code.lower()}.png").exists():
            names[code.lower()] = EVERYDAY_NAMES.get(code) or country.get("common_name") or country["name"]
    entries = (f"{code}={names[code]}" for code in sorted(names, key=lambda code: alphabetical(names[code])))
    sys.stdout.buffer.write(";".join(entries).encode())


if __name__ == "__main__":
    main(*sys.argv[1:])
