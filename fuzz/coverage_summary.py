#!/usr/bin/env python3
"""Reads `llvm-cov export -summary-only` JSON on stdin and prints the function, line and region
coverage of each named folder of the core's src/, file by file and in total."""

import json
import sys

CORE = "vornell_core/src/"
KINDS = ("functions", "lines", "regions")


def percent(covered, count):
    return f"{100.0 * covered / count:6.2f}%" if count else "     -"


def row(name, summary):
    cells = [f"{summary[k]['covered']:>5}/{summary[k]['count']:<5} {percent(summary[k]['covered'], summary[k]['count'])}"
             for k in KINDS]
    return f"{name:<44} " + "  ".join(cells)


def main():
    folders = sys.argv[1:]
    files = json.load(sys.stdin)["data"][0]["files"]
    print(f"{'file':<44} " + "  ".join(f"{k:<19}" for k in KINDS))
    for folder in folders:
        prefix = CORE + folder + "/"
        total = {k: {"covered": 0, "count": 0} for k in KINDS}
        for f in sorted(files, key=lambda f: f["filename"]):
            at = f["filename"].find(prefix)
            if at < 0:
                continue
            print(row(f["filename"][at + len(CORE):], f["summary"]))
            for k in KINDS:
                total[k]["covered"] += f["summary"][k]["covered"]
                total[k]["count"] += f["summary"][k]["count"]
        print(row(f"TOTAL {folder}/", total))


if __name__ == "__main__":
    main()
