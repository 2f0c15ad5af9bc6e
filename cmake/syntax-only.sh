#!/bin/sh
# Compiler launcher of the header check and of the sanitizer build's look at
# the benchmarks: they need the parse, not the code, so the compile runs with
# -fsyntax-only, and an empty object is left where the build tool expects one
# so that the step counts as done.
out=
prev=
for arg in "$@"; do
  [ "$prev" = "-o" ] && out=$arg
  prev=$arg
done
"$@" -fsyntax-only || exit $?
[ -z "$out" ] || : > "$out"
