#!/usr/bin/env bash
# Checks the includes against the layer order of src/areas.txt.
#   scripts/check_layers.sh [ROOT]   ROOT: the project folder (default: this one)
# A file of src/<area>/ or tests/<area>/ may include "other/..." only when
# the table lets <area> use the area other; inside an area with an
# "area/*: shared" rule, a folder includes no other folder of the area but
# the shared ones. Prints one line per include broken and fails with status
# 1; status 2 for a bad table or root.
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
      apart[area] = 1
      for (i = 1; i <= nd; ++i) {
        if (deps[i] == "") continue
        shared[area SUBSEP deps[i]] = 1
        shared_list[area] = shared_list[area] (shared_list[area] == "" ? "" : ", ") area "/" deps[i]
      }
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
  if (!(area in apart) || np < 4 || ni < 3 || pp[3] == ip[2] || ((area SUBSEP ip[2]) in shared)) next
  others = shared_list[area] == "" ? "" : " and " shared_list[area]
  print where "a folder of " area "/ may use only its own headers" others; ++errors
}
END {
  if (bad_table) exit 2
  exit errors ? 1 : 0
}' <<<"$includes"
