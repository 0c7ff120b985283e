#!/usr/bin/env python3
"""Projects of N members for the benchmarks: the members of the project test
(tests/cli/project/project12.json) repeated, each named "E<i> <element>", written
as <folder>/p<N>.json.  Usage: make_projects.py <folder> N [N ...]"""
import json
import os
import sys

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "cli", "project",
                      "project12.json")


def main():
    folder, counts = sys.argv[1], [int(n) for n in sys.argv[2:]]
    project = json.load(open(SOURCE, encoding="utf-8"))
    members = project["members"]
    for count in counts:
        p = dict(project, members=[dict(members[i % len(members)],
                                        element=f"E{i + 1} " + members[i % len(members)]["element"])
                                   for i in range(count)])
        json.dump(p, open(f"{folder}/p{count}.json", "w", encoding="utf-8"), ensure_ascii=False)


if __name__ == "__main__":
    main()
