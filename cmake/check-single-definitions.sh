#!/bin/sh
# A static library hides a function defined in two of its objects: the linker
# takes whichever object it reaches first. This fails when any function is
# defined more than once in the library.
set -eu
lib="$1"
dups=$(nm --defined-only -A "$lib" | awk '$2 == "T" { print $3 }' | sort | uniq -d | c++filt)
if [ -n "$dups" ]; then
  echo "Defined in more than one object of $lib:"
  echo "$dups"
  exit 1
fi
echo "every function of $lib is defined once"
