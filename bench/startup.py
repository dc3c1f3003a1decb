#!/usr/bin/env python3
"""Start-up of the program against a bare Qt Widgets program that shows two
empty windows, and against the same two windows holding the main menu's text
(title and captions in the menu's fonts and places, `startup_text`): what Qt
itself needs to draw that text from a cold start. They are started alternately
(interleaved, one of each per round) under one virtual display, each with a
fresh HOME, on the cores in CPUS (default 2-14). A run is timed from launch to
the first paint of its last window (the main menu mapped and painted); two
seconds later its memory is read from /proc/PID/smaps. Prints the medians, the
paired median ratios (the median of the rounds' ratios), the memory ratios and
the memory by library.

The display is held as a desktop holds it: the virtual display started here
does not reset when its last client leaves. Without that, every program that
ends makes the server reset and compile its keyboard map again (some 25 ms of
its time), and the next program's connection waits for it: a wait no desktop
session has, added to every program alike. RESET=1 times with the server's
default (resetting) behaviour, as figures before this were taken. With
DISPLAY already set, it uses that display as it is.

  RUNS=20 python3 bench/startup.py            # builds build-bench first
  BUILD=/other/build-bench python3 bench/startup.py   # another build's programs
  BEFORE=/older/build-bench python3 bench/startup.py  # an older build's program too, in the same rounds
  ALSO=/third/build-bench python3 bench/startup.py    # and a third one (with BEFORE: an A/B/C round)
With BEFORE it also prints the paired ratio of this build's program to the older one.
"""
import collections, os, shutil, statistics, subprocess, sys, tempfile, time

runs = int(os.environ.get("RUNS", "20"))
cpus = os.environ.get("CPUS", "2-14")
root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
build = os.environ.get("BUILD", os.path.join(root, "build-bench"))

reset = os.environ.get("RESET") == "1"
if "DISPLAY" not in os.environ:
    server = "-screen 0 1600x1000x24" + ("" if reset else " -noreset")
    os.execvpe("xvfb-run", ["xvfb-run", "-a", "-s", server, sys.executable] + sys.argv,
               dict(os.environ, STARTUP_BENCH_DISPLAY="reset by every program's end" if reset else "held"))
display = os.environ.get("STARTUP_BENCH_DISPLAY", f"{os.environ['DISPLAY']}, given")

if "BUILD" not in os.environ:
    subprocess.run(["cmake", "--preset", "bench"], cwd=root, check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", build, "--target", "startup_app", "startup_bare", "startup_text"],
                   cwd=root, check=True, stdout=subprocess.DEVNULL)
progs = {"bare": os.path.join(build, "bench", "startup_bare"),
         "text": os.path.join(build, "bench", "startup_text"),
         "pelbrook": os.path.join(build, "bench", "startup_app")}
if os.environ.get("BEFORE"):
    progs["before"] = os.path.join(os.environ["BEFORE"], "bench", "startup_app")
if os.environ.get("ALSO"):
    progs["also"] = os.path.join(os.environ["ALSO"], "bench", "startup_app")
pin = ["taskset", "-c", cpus] if shutil.which("taskset") else []


def smaps_by_library(pid):
    """Resident kB of the process by mapped file (base name); anonymous
    memory, the heap and the stack under their own names."""
    by = collections.Counter()
    name = None
    with open(f"/proc/{pid}/smaps") as f:
        for line in f:
            head = line.split(None, 5)
            if head and "-" in head[0] and len(head) >= 5 and ":" not in head[0]:
                path = head[5].strip() if len(head) > 5 else ""
                if path.startswith("/"):
                    name = os.path.basename(path)
                else:
                    name = path or "[anonymous]"
            elif line.startswith("Rss:"):
                by[name] += int(line.split()[1])
    return by


def one_run(path):
    home = tempfile.mkdtemp(prefix="pelbrook-startup-")
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_CACHE_HOME=os.path.join(home, ".cache"), XDG_DATA_HOME=os.path.join(home, ".local/share"))
    env.pop("XDG_RUNTIME_DIR", None)
    t0 = time.perf_counter()
    p = subprocess.Popen(pin + [path, "--stay"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env,
                         text=True)
    line = p.stdout.readline()
    elapsed = time.perf_counter() - t0
    if line.strip() != "painted":
        p.kill()
        raise SystemExit(f"{path} ended before its first paint")
    time.sleep(2.0)
    mem = smaps_by_library(p.pid)
    p.terminate()
    p.wait()
    shutil.rmtree(home, ignore_errors=True)
    return elapsed, mem


load_before = os.getloadavg()
times = {k: [] for k in progs}
rss = {k: [] for k in progs}
libs = {k: collections.defaultdict(list) for k in progs}
for i in range(runs + 2):
    for name, path in progs.items():
        elapsed, mem = one_run(path)
        if i < 2:  # two warm-up rounds
            continue
        times[name].append(elapsed)
        rss[name].append(sum(mem.values()))
        for lib, kb in mem.items():
            libs[name][lib].append(kb)
load_after = os.getloadavg()

ms = {k: statistics.median(v) * 1000 for k, v in times.items()}
mib = {k: statistics.median(v) / 1024 for k, v in rss.items()}
print(f"{runs} interleaved rounds on cores {cpus}; load average {load_before[0]:.1f} before, "
      f"{load_after[0]:.1f} after; display {display}")
for k in progs:
    print(f"{k:9s} menu usable: median {ms[k]:7.1f} ms   RSS 2 s later: median {mib[k]:6.1f} MiB")


def paired(a, b, of=times):
    return statistics.median(x / y for x, y in zip(of[a], of[b]))


for k in [k for k in progs if k != "bare"]:
    print(f"menu-usable ratio {k} / bare: {paired(k, 'bare'):.2f}x paired median "
          f"({ms[k] / ms['bare']:.2f}x by medians; target <= 1.1x)")
    print(f"RSS ratio {k} / bare: {paired(k, 'bare', rss):.2f}x paired median "
          f"({mib[k] / mib['bare']:.2f}x by medians; target <= 1.3x)")
for k in [k for k in progs if k not in ("bare", "text")]:
    print(f"menu-usable ratio {k} / text: {paired(k, 'text'):.2f}x paired median "
          f"({ms[k] - ms['text']:+.1f} ms by medians)")
if "before" in progs:
    print(f"menu-usable ratio pelbrook / before: {paired('pelbrook', 'before'):.2f}x paired median "
          f"({ms['pelbrook'] - ms['before']:+.1f} ms by medians)")

print("\nRSS by library (median kB; the largest, and every Qt library):")
names = set().union(*(libs[k] for k in progs))
med = {k: {n: statistics.median(libs[k][n] + [0] * (runs - len(libs[k][n]))) for n in names} for k in progs}
shown = sorted(names, key=lambda n: -max(med[k][n] for k in progs))
shown = [n for i, n in enumerate(shown) if i < 20 or "Qt6" in n or "cups" in n]
print("  " + f"{'library':40s}" + "".join(f" {k:>9s}" for k in progs))
for n in shown:
    print(f"  {n[:40]:40s}" + "".join(f" {med[k][n]:9.0f}" for k in progs))
print(f"  {'total':40s}" + "".join(f" {statistics.median(rss[k]):9.0f}" for k in progs))
