#!/usr/bin/env bash
# Fails when anything in src/ or tests/ includes a header of a higher floor
# than its own, judged from what the compiler read, whatever the spelling:
#   - every object of the floors' libraries, of their test programs, of the
#     test support and of the loopback library, from the dependency record
#     Ninja keeps for it (ninja -t deps), against the floor of the library or
#     program that compiled it;
#   - every header of src/ and tests/ on its own, from the compiler's list of
#     what it includes (-MM), against the floor of its folder, so that a
#     header only higher floors include is judged too.
# Each path the compiler read is mapped to a floor by its real path; a folder
# belongs to the floor naming the longest folder it lies in, and tests/<dir>
# belongs with src/<dir>. It also fails when an include of src/ is spelled
# any other way than by its path from src/ in quotes, when an include of
# tests/ names our header in angle brackets or through "." or "..", when a
# source of src/ lies in no floor or is built into another floor's library.
# Run as
#   check-floors.sh <repository> <build folder> <ninja> <c++ compiler> <map>
# where the map is "base=platform,shell/base;data=data;..." bottom first (the
# order src/CMakeLists.txt declares).
set -euo pipefail
source_dir=$(realpath "$1")
build_dir=$(realpath "$2")
ninja=$3
cxx=$4
floor_map=$5
cd "$source_dir"

problems=$(mktemp)
work=$(mktemp -d)
trap 'rm -rf "$problems" "$work"' EXIT

# The floors: "<level> <name> <dir>" per folder.
level=0
IFS=';' read -ra entries <<<"$floor_map"
for entry in "${entries[@]}"; do
  name=${entry%%=*}
  IFS=',' read -ra dirs <<<"${entry#*=}"
  for dir in "${dirs[@]}"; do echo "$level $name $dir"; done
  level=$((level + 1))
done >"$work/floors"

# The floor folder of a path under src/ or tests/, from the table above.
floor_functions='
function load_floors(file,   line, f) {
  while ((getline line < file) > 0) {
    split(line, f, " ")
    dir_level[f[3]] = f[1]; dir_name[f[3]] = f[2]; floor_level[f[2]] = f[1]
  }
}
function floor_dir(path,   rest, dir, best) {
  if (path ~ /^src\//) rest = substr(path, 5)
  else if (path ~ /^tests\//) rest = substr(path, 7)
  else return ""
  best = ""
  for (dir in dir_level)
    if (index(rest, dir "/") == 1 && length(dir) > length(best)) best = dir
  return best
}'

# The spelling: an include of ours names its header in quotes by its path
# from src/ (or, in tests/, from tests/ or beside the test), never through
# "." or "..".
find src tests -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.inc' \) | sort >"$work/files"
xargs grep -HE '^[[:space:]]*#[[:space:]]*include' <"$work/files" >"$work/includes" || true
angled='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<]([^>]+)[>]'
quoted='^[[:space:]]*#[[:space:]]*include[[:space:]]*["]([^"]+)["]'
while IFS= read -r found; do
  file=${found%%:*}
  line=${found#*:}
  if [[ $line =~ $angled ]]; then
    header=${BASH_REMATCH[1]}
    if [[ -e src/$header || -e tests/$header || -e $header ]]; then
      echo "$file names our header <$header> in angle brackets: spell it \"$header\""
    fi
  elif [[ $line =~ $quoted ]]; then
    header=${BASH_REMATCH[1]}
    if [[ /$header/ == */./* || /$header/ == */../* ]]; then
      echo "$file includes \"$header\" through . or ..: spell it by its path from src/ or tests/"
    elif [[ $file == src/* && ! -e src/$header && -e $(dirname "$file")/$header ]]; then
      echo "$file includes \"$header\" from its own folder: spell it by its path from src/"
    fi
  fi
done <"$work/includes" >>"$problems"

# Every source of src/ lies in a floor.
awk -v floors="$work/floors" "$floor_functions"'
  BEGIN { load_floors(floors) }
  /^src\// && $0 != "src/main.cpp" && /\.cpp$/ && floor_dir($0) == "" { print $0 " lies in no floor" }
' "$work/files" >>"$problems"

# The objects to judge and the floor of the target that compiled each.
if [[ ! -f $build_dir/build.ninja ]]; then
  echo "the floor check reads Ninja's dependency record: configure $build_dir with -G Ninja" >&2
  exit 1
fi
"$ninja" -C "$build_dir" -t targets all |
  sed -nE 's#^(([^ ]*/)?CMakeFiles/([^/]+)\.dir/[^ ]*\.o): .*#\1 \3#p' |
  awk -v floors="$work/floors" "$floor_functions"'
    BEGIN { load_floors(floors) }
    {
      target = $2; floor = ""
      if (target == "drevin_loopback") floor = "net"
      else if (target ~ /^drevin_test_support_/) floor = substr(target, length("drevin_test_support_") + 1)
      else if (target ~ /^drevin_/) floor = substr(target, 8)
      else if (target ~ /^test_/) floor = substr(target, 6)
      if (floor in floor_level) print $1, target, floor
    }' >"$work/objects"
# No floor may go unjudged because the build folder is not the one expected.
for entry in "${entries[@]}"; do
  name=${entry%%=*}
  grep -q " drevin_$name $name\$" "$work/objects" || echo "no object of drevin_$name in $build_dir: is it the build folder?"
done >>"$problems"

# Ninja's record: "<object>: #deps N, deps mtime T (VALID)" and then one
# indented path per line; paths are made real and relative to the sources.
cut -d' ' -f1 "$work/objects" | xargs "$ninja" -C "$build_dir" -t deps >"$work/deps"
awk -v build="$build_dir" '
  /^[^ ]/ { next }
  NF { path = $1; if (path !~ /^\//) path = build "/" path; print path }
' "$work/deps" | sort -u >"$work/dep_paths"

# The headers on their own: the preprocessor follows only our includes
# (-nostdinc, and -MG lists a header it cannot find instead of failing), so
# this takes seconds.
find src tests -type f -name '*.h' | sort >"$work/headers"
xargs "$cxx" -std=c++20 -x c++ -MM -MG -nostdinc -nostdinc++ -I src -I tests -I . <"$work/headers" >"$work/header_deps"
# One line per header: its path, then what it includes.
sed -e ':join' -e '/\\$/{N; s/\\\n//; b join}' "$work/header_deps" | sed -E 's/^[^:]*: *//' >"$work/header_lines"
tr ' ' '\n' <"$work/header_lines" | grep -v '^$' | sort -u >"$work/header_paths"

# The real path of every path seen, relative to the sources.
cat "$work/dep_paths" "$work/header_paths" | sort -u >"$work/paths"
paste -d' ' "$work/paths" <(xargs -d '\n' realpath -m --relative-to="$source_dir" <"$work/paths") >"$work/real"

awk -v floors="$work/floors" -v real="$work/real" -v objects="$work/objects" -v deps="$work/deps" \
  -v headers="$work/header_lines" -v build="$build_dir" -v counts="$work/counts" "$floor_functions"'
  BEGIN { load_floors(floors) }
  FILENAME == real { relative[$1] = $2; next }
  FILENAME == objects { object_target[$1] = $2; object_floor[$1] = $3; next }
  FILENAME == deps {
    if ($0 ~ /^[^ ]/) {
      object = $1; sub(/:$/, "", object); source = ""
      if (!(object in object_target)) { object = ""; next }
      if ($0 ~ /deps not found/ || $0 !~ /\(VALID\)/) {
        print object " has no up-to-date dependency record: build first"
        object = ""
      }
      next
    }
    if (object == "" || NF == 0) next
    path = $1; if (path !~ /^\//) path = build "/" path
    file = relative[path]
    own = object_floor[object]
    if (source == "") {
      source = file
      if (file ~ /^(src|tests)\//) ++judged_objects
      dir = floor_dir(file)
      if (dir != "" && dir_name[dir] != own)
        print file " lies in the " dir_name[dir] " floor but is built into " object_target[object]
      next
    }
    dir = floor_dir(file)
    if (dir != "" && dir_level[dir] > floor_level[own] && !((source, file) in told)) {
      told[source, file] = 1
      print source " (" own ", in " object_target[object] ") reads " file " (" dir_name[dir] ")"
    }
    next
  }
  FILENAME == headers {
    n = split($0, part, " ")
    header = relative[part[1]]
    own_dir = floor_dir(header)
    if (own_dir == "") next
    ++judged_headers
    for (i = 2; i <= n; ++i) {
      file = relative[part[i]]
      dir = floor_dir(file)
      if (dir != "" && dir_level[dir] > dir_level[own_dir])
        print header " (" dir_name[own_dir] ") includes " file " (" dir_name[dir] ")"
    }
  }
  END {
    # Nothing judged means the record names none of these sources.
    if (judged_objects == 0 || judged_headers == 0) print "the compiler read no file of src/ or tests/ here"
    print judged_objects + 0, judged_headers + 0 > counts
  }
' "$work/real" "$work/objects" "$work/deps" "$work/header_lines" >>"$problems"

if [[ -s $problems ]]; then
  cat "$problems"
  echo "$(wc -l <"$problems") includes point to a higher floor or are spelled another way"
  exit 1
fi
read -r objects headers <"$work/counts"
echo "every include of the $objects objects and $headers headers points to its own floor or a lower one"
