#!/usr/bin/env bash
# Each folder of src/ may include its own headers and those of the folders
# below it, never one above. Prints every include that points upwards.
set -u
src=${1:?source directory}
layers=(tv runtime common designstate editors controls design designfile output app)
rank() { local i; for i in "${!layers[@]}"; do [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }; done; echo -1; }
bad=0
for dir in "${layers[@]}"; do
  [ -d "$src/$dir" ] || continue
  own=$(rank "$dir")
  while IFS=: read -r file line text; do
    target=$(sed -E 's/^#include "([^/"]+)\/.*/\1/' <<<"$text")
    r=$(rank "$target")
    if [ "$r" -gt "$own" ]; then
      echo "$file:$line: $dir includes $target: $text"
      bad=1
    fi
  done < <(grep -rn --include='*.h' --include='*.cpp' -E '^#include "[^"]+/' "$src/$dir")
done
exit $bad
