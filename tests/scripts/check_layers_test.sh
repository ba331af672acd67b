#!/usr/bin/env bash
# scripts/check_layers.sh against small trees. Each case builds a tree with
# the project's table and the files given as PATH=TEXT (TEXT through printf
# %b), runs the script on it and compares its status and its output.
#   check_layers_test.sh CHECK_LAYERS_SCRIPT AREAS_TABLE
set -uo pipefail
script=$1
table=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# check NAME WANT_STATUS WANT_OUTPUT PATH=TEXT...
check() {
  local name=$1 want_status=$2 want=$3
  shift 3
  local tree=$work/$name
  mkdir -p "$tree/src/features"
  cp "$table" "$tree/src/areas.txt"
  # The feature folders' table of every tree (a case may add lines to it).
  printf 'shared | what they share | |\nmodule101 | the first | shared |\nmodule102 | the second | module101 shared |\n' >"$tree/src/features/modules.txt"
  local spec
  for spec in "$@"; do
    mkdir -p "$(dirname "$tree/${spec%%=*}")"
    printf '%b' "${spec#*=}" >>"$tree/${spec%%=*}"
  done
  local got status
  got=$(bash "$script" "$tree" 2>&1)
  status=$?
  if [ "$status" -ne "$want_status" ] || [ "$got" != "$want" ]; then
    printf 'FAIL %s: status %s (want %s)\n--- output\n%s\n--- wanted\n%s\n' "$name" "$status" "$want_status" \
      "$got" "$want"
    failures=$((failures + 1))
  fi
}

nl='\n\n\n\n\n\n\n\n\n\n\n'  # eleven empty lines: the include is line 12

check framework_includes_uikit 1 \
  'check_layers: src/framework/mvc/Foo.cpp:12 includes "uikit/UITools.h": framework may use engine, net' \
  "src/framework/mvc/Foo.cpp=${nl}#include \"uikit/UITools.h\"\n"

# Own headers, named areas and the areas below them, system headers that
# share an area's name, non-area folders, commented-out includes, programs
# and test support, a feature module's own folder, the shared folder and
# the area's top-level headers.
check allowed 0 '' \
  'src/framework/mvc/A.cpp=#include "framework/data/B.h"\n#include "net/Wire.h"\n#include "engine/core/C.h"\n' \
  'src/framework/mvc/A.cpp=#include <net/if.h>\n#include "stb/stb_image.h"\n// #include "uikit/UITools.h"\n' \
  'src/native/A.cpp=#include "platform/Log.h"\n#include "engine/core/Debug.h"\n' \
  'src/uikit/panel/A.h=  #  include "engine/core/Object.h"\n' \
  'src/app/main.cpp=#include "features/module101/M.h"\n#include "native/Bridge.h"\n#include "tween/Tween.h"\n' \
  'src/features/module101/A.cpp=#include "features/module101/B.h"\n#include "features/shared/C.h"\n' \
  'src/features/module102/A.cpp=#include "features/module101/B.h"\n#include "features/shared/C.h"\n' \
  'src/features/module101/A.cpp=#include "features/Registry.h"\n#include "framework/mvc/Facade.h"\n' \
  'src/features/Modules.cpp=#include "features/module101/A.h"\n#include "features/module102/A.h"\n' \
  'tests/framework/a_test.cpp=#include "framework/mvc/Facade.h"\n#include "engine/core/Object.h"\n' \
  'tests/support/S.h=#include "uikit/UITools.h"\n#include "framework/mvc/Facade.h"\n' \
  'tools/devserver/main.cpp=#include "native/Bridge.h"\n#include "framework/mvc/Facade.h"\n'

# Every include that points up or sideways: one line each, in file and line
# order.
check upward_includes 1 \
  'check_layers: src/engine/core/A.cpp:2 includes "net/Wire.h": engine may use no other area
check_layers: src/net/Wire.cpp:1 includes "engine/core/Debug.h": net may use no other area
check_layers: src/platform/A.cpp:1 includes "framework/mvc/Facade.h": platform may use engine
check_layers: src/tween/A.cpp:1 includes "uikit/UITools.h": tween may use engine
check_layers: src/uikit/panel/A.cpp:1 includes "tween/Tween.h": uikit may use engine
check_layers: tests/uikit/a_test.cpp:2 includes "framework/mvc/Facade.h": uikit may use engine' \
  'src/engine/core/A.cpp=#include "engine/core/B.h"\n#include "net/Wire.h"\n' \
  'src/net/Wire.cpp=#include "engine/core/Debug.h"\n' \
  'src/platform/A.cpp=#include "framework/mvc/Facade.h"\n' \
  'src/tween/A.cpp=#include "uikit/UITools.h"\n' \
  'src/uikit/panel/A.cpp=#include "tween/Tween.h"\n' \
  'tests/uikit/a_test.cpp=#include "uikit/UITools.h"\n#include "framework/mvc/Facade.h"\n'

# A feature folder includes only the folders its line of the folder table
# names (not those they use in turn, nor a folder that names it); the
# features area uses no program; a folder's tests keep to the area's line
# only (they drive the folder with its neighbours).
check feature_folders_apart 1 \
  'check_layers: src/features/module101/A.cpp:2 includes "features/module102/B.h": features/module101 may use only its own headers and those of shared (src/features/modules.txt)
check_layers: src/features/module101/A.cpp:3 includes "app/StartUI.h": features may use engine, net, platform, framework, uikit, tween, ui, native, boot, scene
check_layers: src/features/shared/C.h:1 includes "features/module102/B.h": features/shared may use only its own headers (src/features/modules.txt)
check_layers: tests/features/module103/T.cpp:2 includes "app/StartUI.h": features may use engine, net, platform, framework, uikit, tween, ui, native, boot, scene' \
  'src/features/module101/A.cpp=#include "features/shared/C.h"\n#include "features/module102/B.h"\n#include "app/StartUI.h"\n' \
  'src/features/shared/C.h=#include "features/module102/B.h"\n' \
  'src/features/module102/B.h=#include "features/module102/D.h"\n' \
  'src/features/modules.txt=module103 | the third | |\n' \
  'tests/features/module103/T.cpp=#include "features/module101/B.h"\n#include "app/StartUI.h"\n'

check folder_not_in_the_table 1 'check_layers: src/features/module104/ is not listed in src/features/modules.txt' \
  'src/features/module104/A.cpp=#include "features/module104/B.h"\n'

# A folder table with a cycle, a folder it does not list, a folder listed
# twice or a line that is not a rule is refused.
check_folders() {
  local name=$1 want=$2 text=$3
  mkdir -p "$work/$name/src/features"
  cp "$table" "$work/$name/src/areas.txt"
  printf '%b' "$text" >"$work/$name/src/features/modules.txt"
  local got status
  got=$(bash "$script" "$work/$name" 2>&1)
  status=$?
  if [ "$status" -ne 2 ] || [ "$got" != "$want" ]; then
    printf 'FAIL %s: status %s (want 2)\n--- output\n%s\n--- wanted\n%s\n' "$name" "$status" "$got" "$want"
    failures=$((failures + 1))
  fi
}
check_folders folders_in_a_cycle \
  'check_layers: src/features/modules.txt:4: a cycle: a -> b -> c -> a' \
  '# a cycle of three\na | one | b |\nb | two | c |\nc | three | a |\n'
check_folders folder_not_listed 'check_layers: src/features/modules.txt:1: a uses b, which the table does not list' \
  'a | one | b |\n'
check_folders folder_listed_twice 'check_layers: src/features/modules.txt:2: a is listed twice' 'a | one | |\na | two | |\n'
check_folders folder_line_without_columns \
  'check_layers: src/features/modules.txt:1: expected "folder | what it is | the folders it includes | its calls", got "a: b"' \
  'a: b\n'
# A line that only places more calls of a folder names no includes of its own.
check_folders folder_more_calls_only 'check_layers: src/features/modules.txt:2: a uses b, which the table does not list' \
  '+a | more calls | | RegisterA\na | one | b |\n'

check folder_without_an_area 1 'check_layers: src/widgets/ is not an area of src/areas.txt' \
  'src/widgets/W.cpp=#include "engine/core/Object.h"\n'

# A table that names an area before it is listed, or one twice, is refused.
check_table() {
  local name=$1 want=$2 text=$3
  mkdir -p "$work/$name/src"
  printf '%b' "$text" >"$work/$name/src/areas.txt"
  local got status
  got=$(bash "$script" "$work/$name" 2>&1)
  status=$?
  if [ "$status" -ne 2 ] || [ "$got" != "$want" ]; then
    printf 'FAIL %s: status %s (want 2)\n--- output\n%s\n--- wanted\n%s\n' "$name" "$status" "$got" "$want"
    failures=$((failures + 1))
  fi
}
check_table table_uses_an_area_above 'check_layers: src/areas.txt:1: net uses engine, which is not listed above it' \
  'net: engine\nengine:\n'
check_table table_lists_an_area_twice 'check_layers: src/areas.txt:3: engine is listed twice' \
  '# bottom\nengine:\nengine:\n'
check_table table_line_without_colon 'check_layers: src/areas.txt:1: expected "area: areas it uses", got "engine net"' \
  'engine net\n'

if [ "$failures" -ne 0 ]; then
  echo "$failures case(s) failed"
  exit 1
fi
echo "all cases passed"
