#!/usr/bin/env python3
"""The rules of check_layers.py on small nm listings: which symbols make a
call between files, and what a circle and a call across the layers report."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402


def graph(nm_text):
    return check_layers.call_graph(*check_layers.read_symbols(nm_text))


class CallGraph(unittest.TestCase):
    def test_only_strong_definitions_make_a_call(self):
        # Both objects carry the same inline function (W) and a local one (t);
        # only A's use of B's function (T) is a call.
        listing = "\n".join([
            "lib.a[A.cpp.o]: _Z6Inlinev W 0 10",
            "lib.a[A.cpp.o]: _Z5Localv t 10 4",
            "lib.a[A.cpp.o]: _Z4Mainv T 20 8",
            "lib.a[A.cpp.o]: _Z5Usedv U",
            "lib.a[B.cpp.o]: _Z6Inlinev W 0 10",
            "lib.a[B.cpp.o]: _Z5Localv t 10 4",
            "lib.a[B.cpp.o]: _Z5Usedv T 20 8",
            "lib.a[B.cpp.o]: _Z6Inlinev U",
            "lib.a[B.cpp.o]: _Z5Localv U",
            "lib.a[B.cpp.o]: memcpy U",
        ])
        self.assertEqual(graph(listing), {"A.cpp": {"B.cpp": "_Z5Usedv"}, "B.cpp": {}})

    def test_a_circle_names_its_files(self):
        # A -> B -> C -> A, D outside it; object files given one by one.
        listing = "\n".join([
            "build/A.cpp.o: _Z1av T 0 1", "build/A.cpp.o: _Z1bv U",
            "build/B.cpp.o: _Z1bv D 0 1", "build/B.cpp.o: _Z1cv U",
            "build/C.cpp.o: _Z1cv B 0 1", "build/C.cpp.o: _Z1av U",
            "build/D.cpp.o: _Z1dv R 0 1", "build/D.cpp.o: _Z1av U",
        ])
        errors = check_layers.call_errors(graph(listing))
        self.assertEqual(len(errors), 1)
        self.assertTrue(errors[0].startswith("call circle among 3 files: A.cpp, B.cpp, C.cpp\n"))
        self.assertIn("A.cpp (_Z1bv) -> B.cpp (_Z1cv) -> C.cpp (_Z1av) -> A.cpp", errors[0])

    def test_the_section_never_calls_the_member_layer(self):
        listing = "\n".join([
            "lib.a[LoadsPass.cpp.o]: _Z4Passv T 0 1", "lib.a[LoadsPass.cpp.o]: _Z5Checkv U",
            "lib.a[CheckTable.cpp.o]: _Z5Checkv T 0 1", "lib.a[CheckTable.cpp.o]: _Z4Passv U",
        ])
        errors = check_layers.call_errors(graph(listing))
        self.assertIn("CheckTable.cpp (section level) calls _Z4Passv of the member-level LoadsPass.cpp",
                      errors)


if __name__ == "__main__":
    unittest.main()
