#!/bin/sh
# A static library hides a function defined in two of its objects, and a
# program linked from several libraries hides one defined in two of them: the
# linker takes whichever object it reaches first. This fails when any
# function is defined more than once in the libraries given.
set -eu
dups=$(nm --defined-only -A "$@" | awk '$2 == "T" { print $3 }' | sort | uniq -d | c++filt)
if [ -n "$dups" ]; then
  echo "Defined in more than one object of $*:"
  echo "$dups"
  exit 1
fi
echo "every function of the $# libraries is defined once"
