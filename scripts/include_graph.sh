#!/bin/sh
# Prints the include edges between top-level source folders ("app -> output") and fails when
# they form a cycle. Usage: scripts/include_graph.sh [repository root]
cd "${1:-$(dirname "$0")/..}" || exit 2
python3 - <<'PY'
import os, re, sys
folders = ["app", "capture", "effects", "output", "settings", "update", "hooklib", "gfx", "ui"]
include = re.compile(r'^\s*#\s*include\s+"([^"/]+)/')
edges = {}
for top in folders:
    for root, _, files in os.walk(top):
        for name in files:
            if not name.endswith((".h", ".cpp")):
                continue
            with open(os.path.join(root, name), encoding="utf-8", errors="replace") as f:
                for line in f:
                    m = include.match(line)
                    if m and m.group(1) in folders and m.group(1) != top:
                        edges.setdefault(top, set()).add(m.group(1))
for a in sorted(edges):
    for b in sorted(edges[a]):
        print(f"{a} -> {b}")
# Depth-first search for a cycle.
state, stack = {}, []
def visit(n):
    state[n] = 1
    stack.append(n)
    for m in sorted(edges.get(n, ())):
        if state.get(m) == 1:
            cycle = stack[stack.index(m):] + [m]
            print("cycle: " + " -> ".join(cycle), file=sys.stderr)
            sys.exit(1)
        if not state.get(m):
            visit(m)
    stack.pop()
    state[n] = 2
for n in sorted(edges):
    if not state.get(n):
        visit(n)
PY
