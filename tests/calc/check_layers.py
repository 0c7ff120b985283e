#!/usr/bin/env python3
"""The layers of calc/: no circle of includes or of calls among its files, and
the section calculation never uses the layer above it (the member: the loads
mode, the driver and the section search).

Includes: a header and the source file of the same name are one unit
(Loads.h and Loads.cpp); a unit depends on every calc/ header that one of
its files includes.

Calls: with the calc library built (its archive or its object files given
with --objects), a file depends on every file whose objects define a symbol
it leaves undefined. Only strong definitions count (nm types T, D, B, R):
the inline functions and templates that several objects carry are weak, and
an object's local symbols cannot be reached from another one.

The check fails on a circle, naming its files, and on a file outside the
member layer that includes a member-level header or calls into a member-level
file.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys

CALC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "calc")
# The units of the layer above the section: the loads mode, the driver and
# the section search (which runs the member's calculation for each section).
MEMBER = {"AssumptionsReport", "BeamLoad", "BeamSystem", "LoadCases", "LoadTableReport", "Loads", "LoadsPass",
          "LoadsReport", "MemberCalc", "MemberLoads", "Reactions", "ReactionsReport", "SectionSearch",
          "SupportShear", "TakenLoads", "TakenLoadsReport"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"calc/([^"]+)\.h"', re.M)
# nm -P -A: "archive[member.o]: symbol type value size" or "member.o: symbol type ...".
NM_LINE = re.compile(r"^(?:.*\[(?P<member>[^\]]+)\]|(?P<object>[^:]+)): (?P<symbol>\S+) (?P<type>\S)")
STRONG = set("TDBR")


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


def object_source(path):
    """The source file of an object: "Loads.cpp.o" and "Loads.cpp.obj" are Loads.cpp."""
    name = os.path.basename(path)
    for ext in (".o", ".obj"):
        if name.endswith(ext):
            return name[: -len(ext)]
    return name


def read_symbols(nm_text):
    """From the text of nm -P -A: each source file's strong definitions and undefined symbols."""
    defined, undefined = {}, {}
    for line in nm_text.splitlines():
        m = NM_LINE.match(line)
        if not m:
            continue
        source = object_source(m.group("member") or m.group("object"))
        defined.setdefault(source, set())
        undefined.setdefault(source, set())
        kind = m.group("type")
        if kind in STRONG:
            defined[source].add(m.group("symbol"))
        elif kind == "U":
            undefined[source].add(m.group("symbol"))
    return defined, undefined


def call_graph(defined, undefined):
    """File -> {file it calls: one symbol it uses there}, over strong definitions only."""
    owner = {}
    for source in sorted(defined):
        for symbol in defined[source]:
            owner.setdefault(symbol, source)
    graph = {}
    for source in sorted(undefined):
        edges = graph.setdefault(source, {})
        for symbol in sorted(undefined[source]):
            target = owner.get(symbol)
            if target and target != source:
                edges.setdefault(target, symbol)
    return graph


def circles(graph):
    """The groups of files that reach one another (strongly connected, more than one file)."""
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(u):
        index[u] = low[u] = len(index)
        stack.append(u)
        on_stack.add(u)
        for v in sorted(graph.get(u, ())):
            if v not in index:
                visit(v)
                low[u] = min(low[u], low[v])
            elif v in on_stack:
                low[u] = min(low[u], index[v])
        if low[u] == index[u]:
            group = []
            while True:
                v = stack.pop()
                on_stack.discard(v)
                group.append(v)
                if v == u:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    for u in sorted(graph):
        if u not in index:
            visit(u)
    return sorted(groups)


def circle_path(graph, group):
    """One closed path through a group's first file, within the group."""
    start, members = group[0], set(group)
    paths = {start: [start]}
    queue = [start]
    while queue:
        u = queue.pop(0)
        for v in sorted(graph.get(u, ())):
            if v == start:
                return paths[u] + [start]
            if v in members and v not in paths:
                paths[v] = paths[u] + [v]
                queue.append(v)
    return [start]


def demangle(nm, symbols):
    """The symbols readable, with the c++filt beside nm when there is one."""
    folder, name = os.path.split(nm)
    filt = os.path.join(folder, name[: -len("nm")] + "c++filt") if name.endswith("nm") else ""
    filt = filt if filt and os.path.exists(filt) else shutil.which("c++filt")
    if not filt or not symbols:
        return dict(zip(symbols, symbols))
    out = subprocess.run([filt], input="\n".join(symbols), capture_output=True, text=True)
    readable = out.stdout.splitlines()
    return dict(zip(symbols, readable)) if len(readable) == len(symbols) else dict(zip(symbols, symbols))


def call_errors(graph, name=lambda s: s):
    """The layer and circle errors of a call graph; name makes a symbol readable."""
    errors = []
    for source in sorted(graph):
        if source.split(".")[0] in MEMBER:
            continue
        for target, symbol in sorted(graph[source].items()):
            if target.split(".")[0] in MEMBER:
                errors.append(f"{source} (section level) calls {name(symbol)} "
                              f"of the member-level {target}")
    for group in circles(graph):
        path = circle_path(graph, group)
        steps = " -> ".join(f"{a} ({name(graph[a][b])})" for a, b in zip(path, path[1:]))
        errors.append(f"call circle among {len(group)} files: {', '.join(group)}\n"
                      f"  for example {steps} -> {path[-1]}")
    return errors


def include_errors(folder):
    errors = []
    files, deps = read_units(folder)
    for name, stem, included in files:
        if stem in MEMBER:
            continue
        for header in included:
            if header in MEMBER:
                errors.append(f"{name} (section level) includes the member-level calc/{header}.h")
    for group in circles(deps):
        errors.append(f"include circle among {len(group)} units: {', '.join(group)}")
    return errors


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", nargs="?", default=CALC, help="the calc/ sources")
    parser.add_argument("--nm", default="nm", help="the nm of the toolchain that built the objects")
    parser.add_argument("--objects", nargs="+", default=[],
                        help="the calc library's archive or object files (or one ;-separated list)")
    parser.add_argument("--graph", action="store_true", help="print the call graph")
    args = parser.parse_args(argv)

    errors = include_errors(args.folder)
    # CMake hands $<TARGET_OBJECTS:...> over as one ";"-separated argument.
    objects = [o for arg in args.objects for o in arg.split(";") if o]
    if objects:
        out = subprocess.run([args.nm, "-P", "-A"] + objects, capture_output=True, text=True)
        if out.returncode != 0:
            print(f"{args.nm} failed: {out.stderr.strip()}")
            return 1
        graph = call_graph(*read_symbols(out.stdout))
        if len(graph) < 2:
            print(f"no objects of calc/ in {' '.join(objects)}")
            return 1
        used = sorted({s for edges in graph.values() for s in edges.values()})
        readable = demangle(args.nm, used)
        if args.graph:
            for source in sorted(graph):
                print(f"{source} -> {', '.join(sorted(graph[source])) or '-'}")
        errors += call_errors(graph, lambda s: readable.get(s, s))
    for e in errors:
        print(e)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
