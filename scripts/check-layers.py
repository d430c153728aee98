#!/usr/bin/env python3
"""Checks that the includes under src/ follow the layers and that no folders include each other."""
import graphlib
import re
import sys
from collections import defaultdict
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"

# Each layer and the layers directly beneath it; it may also include whatever those may.
LAYERS = {
    "math": [],
    "host": ["math"],
    "engine/util": ["host"],
    "engine/storage": ["engine/util"],
    "engine/input": ["engine/storage"],
    "engine/draw": ["engine/input"],
    "engine/core": ["engine/draw"],
    "engine/ui": ["engine/core"],
    "engine/toolkit2d": ["engine/ui"],
    "voxel": ["engine/core"],
    "voxel/render": ["voxel"],
    "editor": ["voxel/render", "engine/ui"],
    "platform": ["host"],
    "app": ["editor", "platform"],
}

# Headers of the device's libraries, and the only layers that may include them.
LIBRARIES = {"SDL": ["host", "platform"], "GLES": ["platform"], "AL/": ["platform"], "CLI/": ["app"]}

INCLUDE = re.compile(r'^\s*#\s*include\s+(["<])([^">]+)', re.MULTILINE)


def layer_of(path):
    return max((layer for layer in LAYERS if path.startswith(layer + "/")), key=len, default=None)


def reach(layer):
    return {layer}.union(*(reach(lower) for lower in LAYERS[layer]))


def includes():
    """Yields (file, header, whether the header is one of ours)."""
    for file in sorted(SOURCES.rglob("*")):
        if file.suffix in (".h", ".cpp"):
            for delimiter, header in INCLUDE.findall(file.read_text()):
                yield file.relative_to(SOURCES).as_posix(), header, delimiter == '"'


def is_allowed(file, header, ours):
    layer = layer_of(file)
    if ours:
        return layer is not None and layer_of(header) in reach(layer)
    return all(layer in users for prefix, users in LIBRARIES.items() if header.startswith(prefix))


def find_circle():
    """Describes one circle of folders, by an include for each step, or returns nothing."""
    uses = defaultdict(dict)
    for file, header, ours in includes():
        if ours and Path(file).parent != Path(header).parent:
            uses[Path(file).parent][Path(header).parent] = f"{file} includes {header}"
    try:
        graphlib.TopologicalSorter(uses).prepare()
    except graphlib.CycleError as error:
        folders = error.args[1]
        return [uses[user][used] for used, user in zip(folders, folders[1:])]
    return []


def main():
    faults = [f"{file} may not include {header}"
              for file, header, ours in includes() if not is_allowed(file, header, ours)]
    faults += [f"circle of folders: {step}" for step in find_circle()]
    print("\n".join(faults) or "The includes follow the layers.")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
