#!/usr/bin/env python3
"""Checks that the program's code folders stand in layers: no folder includes a header of a folder
that includes it back, directly or through others, and no folder's library links a library of a
folder above it.

Reads the `#include "folder/…"` lines of every source under the program's root (tests, resources,
benchmarks and the generated RPC messages left out) and the `target_link_libraries` lines of each
folder's CMakeLists.txt that name `filterapp_<folder>` libraries. Prints the folders floor by floor,
the lowest first; on a loop, prints the includes or links that make it and exits with 1.

Usage: folder_layers.py <the program's root folder>
"""
import pathlib
import re
import sys

LEFT_OUT = {"tests", "res", "benchmarks", "proto"}
INCLUDE = re.compile(r'\s*#\s*include\s*"([^"/]+)/[^"]+"')
LINK = re.compile(r"target_link_libraries\(\s*filterapp_(\w+)(.*?)\)", re.S)


def folders(root):
    return sorted(p.name for p in root.iterdir() if p.is_dir() and p.name not in LEFT_OUT
                  and not p.name.startswith("."))


def edges(root, names):
    """{(from, to): [where, …]} for every include and link between two different folders."""
    found = {}
    for name in names:
        for path in sorted((root / name).rglob("*")):
            if path.suffix in (".h", ".cpp"):
                for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
                    match = INCLUDE.match(line)
                    if match and match.group(1) in names and match.group(1) != name:
                        found.setdefault((name, match.group(1)), []).append(
                            f"{path.relative_to(root)}:{number} includes {match.group(1)}/")
            elif path.name == "CMakeLists.txt":
                for match in LINK.finditer(path.read_text()):
                    for other in re.findall(r"\bfilterapp_(\w+)", match.group(2)):
                        if other in names and other != name:
                            found.setdefault((name, other), []).append(
                                f"{path.relative_to(root)}: filterapp_{match.group(1)} links "
                                f"filterapp_{other}")
    return found


def loops(names, found):
    """The strongly connected groups of more than one folder (Tarjan)."""
    successors = {name: sorted({b for (a, b) in found if a == name}) for name in names}
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for successor in successors[node]:
            if successor not in index:
                visit(successor)
                low[node] = min(low[node], low[successor])
            elif successor in on_stack:
                low[node] = min(low[node], index[successor])
        if low[node] == index[node]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == node:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    for name in names:
        if name not in index:
            visit(name)
    return groups


def floors(names, found):
    """Each folder's floor: 0 for a folder that uses no other, else one above its highest use."""
    floor = {}

    def of(name):
        if name not in floor:
            floor[name] = 0  # guards the recursion; only called on a graph without loops
            floor[name] = max((of(b) + 1 for (a, b) in found if a == name), default=0)
        return floor[name]

    for name in names:
        of(name)
    return floor


def main():
    root = pathlib.Path(sys.argv[1])
    names = folders(root)
    found = edges(root, names)
    groups = loops(names, found)
    if groups:
        for group in groups:
            print("These folders use each other in a loop: " + ", ".join(group))
            for (a, b), places in sorted(found.items()):
                if a in group and b in group:
                    for place in places:
                        print("  " + place)
        return 1
    floor = floors(names, found)
    for level in range(max(floor.values()) + 1):
        print(f"floor {level}: " + ", ".join(n for n in names if floor[n] == level))
    return 0


if __name__ == "__main__":
    sys.exit(main())
