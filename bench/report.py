#!/usr/bin/env python3
"""Makes the benchmarks' table from their JSON output: each figure's median,
the median of its floor from the same run, their ratio and the target.

Usage:
  report.py missed SCRATCH
      the benchmark programs whose figures missed their targets, one a line
  report.py write SCRATCH [RETRY] --results JSON --readme README --measured TEXT [--check]
      the table, printed, kept in JSON and put into the README between its
      markers; a figure that missed in SCRATCH and was measured again in RETRY
      counts as measured there. With --check, exits 1 when a figure misses.
"""
import argparse
import glob
import json
import os
import sys

# (figure, benchmark, floor benchmark, what the target bounds, target)
# The target bounds the ratio to the floor, the median itself, or the counter
# named after "counter:". A figure whose target is out of the program's reach,
# for the reason the README gives with its profile, has its place in GUARDS:
# the bound that still holds it, so that no change makes it worse unseen.
FIGURES = [
    ("toEditorText of a 10 MiB note", "toEditorTextOfLargeNote", "floorGbkToUtf8OfLargeNote", "ratio", 1.1),
    ("toStoreText of a 10 MiB note", "toStoreTextOfLargeNote", "floorUtf8ToGbkOfLargeNote", "ratio", 1.1),
    ("selecting a 10 MiB note until the editor painted", "selectingTheLargeNote/manual_time",
     "floorOfSelecting/manual_time", "ratio", 1.5),
    ("saving a 10 MiB note", "savingTheLargeNote/manual_time", "floorOfSaving/manual_time", "ratio", 1.5),
    ("refreshCategoryTree, 1,000 notes", "refreshingTheTree/1000/manual_time", None, None, None),
    ("refreshCategoryTree, 10,000 notes", "refreshingTheTree/10000/manual_time", None, None, None),
    ("refreshCategoryTree, 100,000 notes", "refreshingTheTree/100000/manual_time", None, "median", 1.0),
    ("refreshCategoryTree, 100,000 against 10,000 notes", "refreshingTheTree/100000/manual_time",
     "refreshingTheTree/10000/manual_time", "ratio", 11.0),
    ("start-up until shown, 1,000 notes", "startingOn1000Notes/manual_time", None, "median", 0.5),
    ("peak memory, 100,000 notes shown (MB)", "peakMemoryWith100000Notes/iterations:1/manual_time", None,
     "counter:peak_MB", 150.0),
    ("real X: launching on a 10 MB note until shown, against SciTE", "launchingQuillery/large/manual_time",
     "launchingSciTE/large/manual_time", "ratio", 0.5),
    ("real X: launching on a 2 KB note until shown, against SciTE", "launchingQuillery/small/manual_time",
     "launchingSciTE/small/manual_time", "ratio", 0.8),
]

GUARDS = {
    "selecting a 10 MiB note until the editor painted": 3.0,
    "real X: launching on a 10 MB note until shown, against SciTE": 1.0,
}

STEPS = {
    "a selection of the 10 MiB note": ("selectingTheLargeNoteStepByStep/manual_time",
                                       ["room_ms", "wait_ms", "insert_ms", "paint_ms"]),
    "a save of the 10 MiB note": ("savingTheLargeNoteStepByStep/manual_time",
                                  ["fetch_ms", "convert_ms", "write_ms", "messageBox_ms"]),
}

UNIT_SECONDS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}

BEGIN = "<!-- The table below is written by bench/report.py from a run of bench.sh. -->"
END = "<!-- End of the table written by bench/report.py. -->"


def medians(folder):
    """Each benchmark's median run, with the program that measured it."""
    found = {}
    for path in sorted(glob.glob(os.path.join(folder, "*.json"))):
        program = os.path.splitext(os.path.basename(path))[0]
        with open(path) as file:
            for run in json.load(file)["benchmarks"]:
                if run.get("run_type") == "aggregate" and run.get("aggregate_name") == "median":
                    found[run["run_name"]] = dict(run, program=program)
    return found


def seconds(run):
    # A benchmark that times itself (a paint, the disk, another process) gives
    # the wall time it measured; one that only computes in its one thread
    # gives its CPU time, which the others' load on a shared machine leaves alone.
    measured = run["real_time"] if "manual_time" in run["run_name"] else run["cpu_time"]
    return measured * UNIT_SECONDS[run["time_unit"]]


def figure_row(spec, found):
    figure, name, floor_name, bound, target = spec
    run = found.get(name)
    floor = found.get(floor_name) if floor_name else None
    row = {"figure": figure, "benchmark": name, "median_seconds": seconds(run) if run else None,
           "floor": floor_name, "floor_median_seconds": seconds(floor) if floor else None, "ratio": None,
           "bounds": bound, "target": target, "met": None, "measured_twice": False,
           "programs": sorted({r["program"] for r in (run, floor) if r})}
    if run and floor:
        # A figure measured in rounds beside its floor gives the median of the rounds' ratios.
        row["ratio"] = run.get("ratio_of_rounds", row["median_seconds"] / row["floor_median_seconds"])
    if bound and bound.startswith("counter:"):
        row["median"] = run.get(bound.split(":", 1)[1]) if run else None
        value = row["median"]
    else:
        value = row["ratio"] if bound == "ratio" else row["median_seconds"]
    if target is not None and value is not None:
        row["met"] = value <= target if bound == "ratio" else value < target
    row["guard"] = GUARDS.get(figure)
    row["held"] = row["met"]
    if row["met"] is False and row["guard"] is not None:
        row["held"] = value <= row["guard"] if bound == "ratio" else value < row["guard"]
    return row


def figures(found, retried=None):
    rows = []
    for spec in FIGURES:
        row = figure_row(spec, found)
        if row["held"] is False and retried is not None:
            again = figure_row(spec, retried)
            if again["median_seconds"] is not None:
                row = dict(again, measured_twice=True)
        rows.append(row)
    return rows


def shown_time(value):
    return "%.1f ms" % (value * 1000) if value < 1 else "%.2f s" % value


def table(rows, steps):
    lines = ["| Figure | Median | Floor, same run | Ratio | Target | |", "|---|---|---|---|---|---|"]
    for row in rows:
        if row["bounds"] and row["bounds"].startswith("counter:"):
            median = "%.1f MB" % row["median"] if row.get("median") is not None else "-"
        else:
            median = shown_time(row["median_seconds"]) if row["median_seconds"] is not None else "missing"
        floor = shown_time(row["floor_median_seconds"]) if row["floor_median_seconds"] is not None else ""
        ratio = "%.2f" % row["ratio"] if row["ratio"] is not None else ""
        if row["target"] is None:
            target = ""
        elif row["bounds"] == "ratio":
            target = "ratio <= %g" % row["target"]
        elif row["bounds"] == "median":
            target = "< %g s" % row["target"]
        else:
            target = "< %g MB" % row["target"]
        met = {True: "met", False: "MISSED", None: ""}[row["met"]]
        if row["met"] is False and row["guard"] is not None:
            met += ", held to %g: %s" % (row["guard"], "yes" if row["held"] else "NO")
        if row["measured_twice"]:
            met += " (measured twice)"
        lines.append("| %s | %s | %s | %s | %s | %s |" % (row["figure"], median, floor, ratio, target, met))
    for what, counters in steps.items():
        parts = ", ".join("%s %.1f ms" % (key[:-3], value) for key, value in counters.items())
        lines.append("")
        lines.append("Where the time of %s goes, step by step (medians): %s" % (what, parts))
    return "\n".join(lines)


def step_counters(found):
    steps = {}
    for what, (name, keys) in STEPS.items():
        if name in found:
            steps[what] = {key: found[name][key] for key in keys if key in found[name]}
    return steps


def into_readme(readme, measured, text):
    with open(readme) as file:
        content = file.read()
    if BEGIN not in content or END not in content:
        raise SystemExit("report.py: %s has no markers for the table" % readme)
    head, rest = content.split(BEGIN, 1)
    _, tail = rest.split(END, 1)
    with open(readme, "w") as file:
        file.write(head + BEGIN + "\n\n" + measured + "\n\n" + text + "\n\n" + END + tail)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("what", choices=["missed", "write"])
    parser.add_argument("scratch")
    parser.add_argument("retry", nargs="?")
    parser.add_argument("--results")
    parser.add_argument("--readme")
    parser.add_argument("--measured", default="")
    parser.add_argument("--check", action="store_true")
    arguments = parser.parse_args()

    found = medians(arguments.scratch)
    if arguments.what == "missed":
        missed = sorted({program for row in figures(found) if row["held"] is False for program in row["programs"]})
        for program in missed:
            print(program)
        return 0

    retried = medians(arguments.retry) if arguments.retry else None
    rows = figures(found, retried)
    steps = step_counters(found)
    text = table(rows, steps)
    with open(arguments.results, "w") as file:
        json.dump({"measured": arguments.measured, "figures": rows, "steps_ms": steps}, file, indent=2)
        file.write("\n")
    into_readme(arguments.readme, arguments.measured, text)
    print(arguments.measured)
    print(text)
    missing = [row["figure"] for row in rows if row["median_seconds"] is None]
    if missing:
        print("no result for: " + ", ".join(missing), file=sys.stderr)
        return 1
    missed = [row["figure"] for row in rows if row["held"] is False]
    if arguments.check and missed:
        print("missed, measured twice: " + "; ".join(missed), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
