"""Joins the text files, each {"key": ["English", "Hindi"]}, into one table per language.

Each file also gives a header, texts/<name>.hpp, with its keys as constants, so that the compiler checks
every key that code uses.

Usage: make_tables.py OUTPUT_FOLDER TEXT_FILE...
"""

import json
import re
import sys
from pathlib import Path

LANGUAGES = ("English", "Hindi")


def write_header(path, keys):
    constants = "".join(f'inline constexpr TextKey {re.sub(r"[^0-9A-Za-z]", "_", key)}{{"{key}"}};\n' for key in keys)
    text = f'#pragma once\n\n#include "engine/localisation.hpp"\n\nnamespace textkey {{\n{constants}}}\n'
    path.parent.mkdir(parents=True, exist_ok=True)
    # An unchanged header keeps its date, so rewording a text recompiles nothing.
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.write_text(text, encoding="utf-8")


def main(output, sources):
    texts, homes = {}, {}
    for source in sources:
        entries = json.loads(source.read_text(encoding="utf-8"), object_pairs_hook=list)
        for key, wordings in entries:
            if key in homes:
                sys.exit(f'{source}: "{key}" is already in {homes[key].name}')
            if len(wordings) != len(LANGUAGES):
                sys.exit(f'{source}: "{key}" needs one text per language')
            texts[key], homes[key] = wordings, source
        write_header(output / "include" / "texts" / f"{source.stem}.hpp", [key for key, _ in entries])
    for column, language in enumerate(LANGUAGES):
        table = {"resultObject": {key: [wordings[column]] for key, wordings in texts.items()}}
        (output / f"{language}.json").write_text(json.dumps(table, ensure_ascii=False), encoding="utf-8")


if __name__ == "__main__":
    main(Path(sys.argv[1]), [Path(name) for name in sys.argv[2:]])
