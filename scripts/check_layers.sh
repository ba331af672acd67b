#!/usr/bin/env bash
# Checks the includes against the layer order of src/areas.txt.
#   scripts/check_layers.sh [ROOT]   ROOT: the project folder (default: this one)
# A file of src/<area>/ or tests/<area>/ may include "other/..." only when
# the table lets <area> use the area other; inside an area with an
# "area/*: TABLE" rule (TABLE a file under src/), a folder of the area
# includes the headers of another of its folders only where TABLE lists that
# folder among the ones it may use ("folder | what it is | the folders it
# includes | its calls", no cycle, every folder of the area listed once).
# The tests of such a folder (tests/<area>/<folder>/) keep to the area's
# line only: they drive the folder together with its neighbours. Prints one
# line per include broken and fails with status 1; status 2 for a bad table or root.
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root" || exit 2
table=src/areas.txt
if [ ! -f "$table" ]; then
  echo "check_layers: no $table under $root" >&2
  exit 2
fi

folders=""
for dir in src/*/; do
  if [ -d "$dir" ]; then folders+="$(basename "$dir") "; fi
done

dirs=(src)
[ -d tests ] && dirs+=(tests)
includes=$({ grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.inc' \
                '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"/]+/' "${dirs[@]}" || [ $? -eq 1 ]; } |
           sort -t: -k1,1 -k2,2n)

awk -v table="$table" -v folders="$folders" '
function fail(msg) { print "check_layers: " table ":" n ": " msg > "/dev/stderr"; bad_table = 1; exit 2 }
function tfail(file, line, msg) { print "check_layers: " file ":" line ": " msg > "/dev/stderr"; bad_table = 1; exit 2 }
# The folder table of an area: which folder of src/<area>/ may use which.
function read_folders(area, file,    line, ln, head, rest, nd, deps, i, d, cmd, dir, name, nf, field) {
  ln = 0
  if ((getline line < file) < 0) tfail(file, 0, "cannot be read (named by " table ")")
  do {
    ++ln
    sub(/#.*/, "", line)
    if (line ~ /^[[:space:]]*$/) continue
    # folder | what it is | the folders it includes | its calls; a line
    # "+folder | ..." only places more calls of a folder.
    nf = split(line, field, /\|/)
    head = field[1]; gsub(/[[:space:]]/, "", head)
    if ((nf != 3 && nf != 4) || head !~ /^\+?[a-z0-9_]+$/)
      tfail(file, ln, "expected \"folder | what it is | the folders it includes | its calls\", got \"" line "\"")
    if (head ~ /^\+/) continue
    rest = field[3]
    if ((area SUBSEP head) in listed) tfail(file, ln, head " is listed twice")
    listed[area SUBSEP head] = ln
    nheads[area]++
    heads[area SUBSEP nheads[area]] = head
    nd = split(rest, deps, /[[:space:]]+/)
    uses_list[area SUBSEP head] = ""
    for (i = 1; i <= nd; ++i) {
      d = deps[i]
      if (d == "") continue
      if (d == head) tfail(file, ln, head " names itself")
      uses[area SUBSEP head SUBSEP d] = ln
      uses_list[area SUBSEP head] = uses_list[area SUBSEP head] (uses_list[area SUBSEP head] == "" ? "" : ", ") d
    }
  } while ((getline line < file) > 0)
  close(file)
  for (fkey in uses) {
    split(fkey, fparts, SUBSEP)
    if (fparts[1] != area) continue
    if (!((area SUBSEP fparts[3]) in listed))
      tfail(file, uses[fkey], fparts[2] " uses " fparts[3] ", which the table does not list")
  }
  for (i = 1; i <= nheads[area]; ++i)
    if (!((area SUBSEP heads[area SUBSEP i]) in state)) visit(area, heads[area SUBSEP i], file, "")
  # Every folder of the area is listed.
  cmd = "cd src/" area " 2>/dev/null && ls -d */ 2>/dev/null"
  while ((cmd | getline dir) > 0) {
    name = dir; sub(/\/$/, "", name)
    if (!((area SUBSEP name) in listed)) { print "check_layers: src/" area "/" name "/ is not listed in " file; ++errors }
  }
  close(cmd)
}
# Depth-first over the uses; a folder met again on the way down closes a cycle.
function visit(area, node, file, path,    n, next_nodes, i, next_node) {
  state[area SUBSEP node] = 1
  n = split(uses_list[area SUBSEP node], next_nodes, /, /)
  for (i = 1; i <= n; ++i) {
    next_node = next_nodes[i]
    if (!((area SUBSEP next_node) in state)) visit(area, next_node, file, path node " -> ")
    else if (state[area SUBSEP next_node] == 1)
      tfail(file, uses[area SUBSEP node SUBSEP next_node], "a cycle: " path node " -> " next_node)
  }
  state[area SUBSEP node] = 2
}
function list(area,    i, s, k) {
  s = ""; k = 0
  for (i = 1; i <= count; ++i)
    if ((area SUBSEP order[i]) in allowed) s = s (k++ ? ", " : "") order[i]
  return s == "" ? "no other area" : s
}
BEGIN {
  while ((getline line < table) > 0) {
    ++n
    sub(/#.*/, "", line)
    if (line ~ /^[[:space:]]*$/) continue
    if (!match(line, /^[[:space:]]*[a-z_]+(\/\*)?[[:space:]]*:/)) fail("expected \"area: areas it uses\", got \"" line "\"")
    head = substr(line, 1, RLENGTH - 1); gsub(/[[:space:]]/, "", head)
    rest = substr(line, RLENGTH + 1)
    nd = split(rest, deps, /[[:space:]]+/)
    if (head ~ /\/\*$/) {
      area = substr(head, 1, length(head) - 2)
      if (!(area in known)) fail(area "/* names an area not listed above it")
      k = 0
      for (i = 1; i <= nd; ++i) if (deps[i] != "") { folder_table = deps[i]; ++k }
      if (k != 1) fail(area "/* names one folder table, got \"" rest "\"")
      apart[area] = "src/" folder_table
      continue
    }
    area = head
    if (area in known) fail(area " is listed twice")
    for (i = 1; i <= nd; ++i) {
      d = deps[i]
      if (d == "") continue
      if (!(d in known)) fail(area " uses " d ", which is not listed above it")
      allowed[area SUBSEP d] = 1
      for (j = 1; j <= count; ++j)
        if ((d SUBSEP order[j]) in allowed) allowed[area SUBSEP order[j]] = 1
    }
    known[area] = 1; order[++count] = area
  }
  close(table)
  for (area in apart) read_folders(area, apart[area])
  nf = split(folders, f, " ")
  for (i = 1; i <= nf; ++i)
    if (!(f[i] in known)) { print "check_layers: src/" f[i] "/ is not an area of " table; ++errors }
}
{
  # path:line:text
  p = index($0, ":"); path = substr($0, 1, p - 1); rest = substr($0, p + 1)
  p = index(rest, ":"); lineno = substr(rest, 1, p - 1); text = substr(rest, p + 1)
  if (!match(text, /"[^"]*"/)) next
  inc = substr(text, RSTART + 1, RLENGTH - 2)
  np = split(path, pp, "/"); ni = split(inc, ip, "/")
  if (np < 3) next                       # a file of src/ or tests/ itself
  area = pp[2]; used = ip[1]
  if (!(area in known) || !(used in known)) next  # tests/support, "stb/...", ...
  where = "check_layers: " path ":" lineno " includes \"" inc "\": "
  if (used != area) {
    if (!((area SUBSEP used) in allowed)) { print where area " may use " list(area); ++errors }
    next
  }
  if (!(area in apart) || pp[1] == "tests" || np < 4 || ni < 3 || pp[3] == ip[2]) next
  if ((area SUBSEP pp[3] SUBSEP ip[2]) in uses) next
  others = uses_list[area SUBSEP pp[3]]
  print where area "/" pp[3] " may use only its own headers" (others == "" ? "" : " and those of " others) \
    " (" apart[area] ")"; ++errors
}
END {
  if (bad_table) exit 2
  exit errors ? 1 : 0
}' <<<"$includes"
