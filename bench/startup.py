#!/usr/bin/env python3
"""Start-up time of the program against a bare Qt Widgets program that shows
two empty windows: both run alternately (interleaved) under one virtual
display, each to its last window's first paint; prints the medians and ratio."""
import os, statistics, subprocess, sys, time

runs = int(os.environ.get("RUNS", "20"))
root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
build = os.path.join(root, "build-bench")
subprocess.run(["cmake", "--preset", "bench"], cwd=root, check=True, stdout=subprocess.DEVNULL)
subprocess.run(["cmake", "--build", build, "--target", "startup_app", "startup_bare"],
               cwd=root, check=True, stdout=subprocess.DEVNULL)
progs = {"bare": os.path.join(build, "bench", "startup_bare"),
         "pelbrook": os.path.join(build, "bench", "startup_app")}

if "DISPLAY" not in os.environ:
    os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", "-screen 0 1600x1000x24", sys.executable] + sys.argv)

times = {k: [] for k in progs}
for i in range(runs + 2):
    for name, path in progs.items():
        t0 = time.perf_counter()
        subprocess.run([path], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if i >= 2:  # two warm-up rounds
            times[name].append(time.perf_counter() - t0)
med = {k: statistics.median(v) * 1000 for k, v in times.items()}
for k, v in med.items():
    print(f"{k:9s} median {v:7.1f} ms over {runs} runs")
print(f"ratio pelbrook / bare: {med['pelbrook'] / med['bare']:.2f}")
