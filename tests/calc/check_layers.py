#!/usr/bin/env python3
"""The layers of calc/: no include circle, and the section calculation never
includes a header of the layer above it (the member: the loads mode and the
driver).

A header and the source file of the same name are one unit (Loads.h and
Loads.cpp): a unit depends on every calc/ header that one of its files
includes. The check fails on a circle among the units and on a file outside
the member layer that includes one of the member layer's headers.
"""
import os
import re
import sys

CALC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "calc")
# The units of the layer above the section: the loads mode, the driver and
# the section search (which runs the member's calculation for each section).
MEMBER = {"BeamLoad", "BeamSystem", "LoadCases", "Loads", "LoadsPass", "LoadsReport", "MemberCalc", "SectionSearch"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"calc/([^"]+)\.h"', re.M)


def read_units(folder):
    """The calc/ files with the headers each includes, and each unit's dependencies."""
    files, deps = [], {}
    for name in sorted(os.listdir(folder)):
        stem, ext = os.path.splitext(name)
        if ext not in (".h", ".cpp"):
            continue
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            included = INCLUDE.findall(f.read())
        files.append((name, stem, included))
        deps.setdefault(stem, set()).update(i for i in included if i != stem)
    return files, deps


def find_circle(deps):
    """A list of units that form a circle, or None."""
    state = {}
    stack = []

    def visit(u):
        state[u] = 1
        stack.append(u)
        for v in sorted(deps.get(u, ())):
            if state.get(v) == 1:
                return stack[stack.index(v):] + [v]
            if v not in state:
                found = visit(v)
                if found:
                    return found
        stack.pop()
        state[u] = 2
        return None

    for u in sorted(deps):
        if u not in state:
            found = visit(u)
            if found:
                return found
    return None


def main(folder):
    errors = []
    files, deps = read_units(folder)
    for name, stem, included in files:
        if stem in MEMBER:
            continue
        for header in included:
            if header in MEMBER:
                errors.append(f"{name} (section level) includes the member-level calc/{header}.h")
    circle = find_circle(deps)
    if circle:
        errors.append("include circle: " + " -> ".join(circle))
    for e in errors:
        print(e)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else CALC))
