#!/usr/bin/env python3
"""Runs every benchmark executable and prints its figures as `bench: NAME = VALUE UNIT`.

Arguments after the build folder name figures (or prefixes such as `plist`): only those
figures are printed, and each benchmark reads KEFT_BENCH_ONLY to skip the work of the others.
"""
import os
import subprocess
import sys
from pathlib import Path

build = Path(sys.argv[1])
wanted = sys.argv[2:]
env = dict(os.environ)
env.setdefault("QT_QPA_PLATFORM", "offscreen")
if os.geteuid() == 0:
    env.setdefault("QTWEBENGINE_DISABLE_SANDBOX", "1")
env["KEFT_BENCH_ONLY"] = ",".join(wanted)
env["KEFT_BENCH_PYTHON"] = sys.executable
failed = False
for exe in sorted((build / "bench").glob("bench_*")):
    if not os.access(exe, os.X_OK) or exe.is_dir():
        continue
    proc = subprocess.run([str(exe)], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    for line in proc.stdout.splitlines():
        figure = line[len("bench:"):].strip().split(" ")[0] if line.startswith("bench:") else ""
        if proc.returncode != 0 or (figure and (not wanted or any(figure.startswith(w) for w in wanted))):
            print(line, flush=True)
    if proc.returncode != 0:
        print(f"bench: {exe.name} failed with exit code {proc.returncode}", file=sys.stderr)
        failed = True
sys.exit(1 if failed else 0)
