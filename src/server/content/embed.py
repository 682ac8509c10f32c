"""embed.py OUTPUT PATH=FILE...: writes the source of server::defaultContent()."""

import pathlib
import sys


def entry(argument):
    path, _, file = argument.partition("=")
    data = pathlib.Path(file).read_bytes()
    escaped = "".join(f"\\{byte:03o}" for byte in data)
    return f'        {{"{path}", {{"{escaped}", {len(data)}}}}},\n'


output, *arguments = sys.argv[1:]
pathlib.Path(output).write_text(
    '#include "server/content/content_folder.hpp"\n\n'
    "std::span<const server::DefaultFile> server::defaultContent() {\n"
    "    static constexpr DefaultFile files[] = {\n" + "".join(map(entry, arguments)) + "    };\n"
    "    return files;\n}\n"
)
