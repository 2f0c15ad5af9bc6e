#!/usr/bin/env bash
# Checks the documents: their line limits, a page for every library and
# the host, and every relative Markdown link (file and heading anchor) of
# README.md, docs/*.md and */README.md. Fails naming each fault.
#   scripts/documents.sh                 every check but the README's limit
#   scripts/documents.sh readme          the README's limit only
#   scripts/documents.sh all             both
#   scripts/documents.sh pages <root>    the checks on another source tree
# CTest runs it as documents and documents_readme.
set -uo pipefail
source "$(dirname "$0")/usage.sh" "$@"
what="${1:-pages}"
root="$(cd "${2:-$(dirname "$0")/..}" && pwd)"
readme_limit=250
architecture_limit=800
page_limit=150
cd "$root" || exit 1
export LC_ALL=C.UTF-8
faults=0
fault() {
  echo "documents: $*" >&2
  faults=$((faults + 1))
}

at_most() {  # <file> <lines>
  local lines
  lines=$(wc -l < "$1")
  [ "$lines" -le "$2" ] || fault "$1 has $lines lines, at most $2"
}

# The libraries in their build order, as the top CMakeLists.txt sets them.
libraries() {
  sed -n '/^set(TUNDRALIS_LIBRARIES/,/)/p' CMakeLists.txt | tr '()\t' '   ' | tr -s ' ' '\n' |
    grep -v -e '^set$' -e '^TUNDRALIS_LIBRARIES$' -e '^$'
}

# Lines outside fenced blocks, with inline code spans taken out ("keep":
# only their backticks).
prose() {
  awk -v keep="${2:-}" '/^[[:space:]]*(```|~~~)/ { fenced = !fenced; next }
    !fenced { if (keep) gsub(/`/, ""); else gsub(/`[^`]*`/, ""); print }' "$1"
}

# The anchors of a file's headings as the Markdown renderer makes them:
# lower case, only letters, digits, spaces, "-" and "_", spaces as "-",
# a repeated one numbered from 1.
anchors() {
  prose "$1" keep | sed -n 's/^#\{1,6\}[[:space:]]\{1,\}//p' | sed 's/[[:space:]]*#*[[:space:]]*$//' |
    awk '{ s = tolower($0); gsub(/[^[:alnum:] _-]/, "", s); gsub(/ /, "-", s)
           if (s in seen) { n = seen[s]++; print s "-" n } else { seen[s] = 1; print s } }'
}

check_links() {  # <markdown file>
  local file="$1" dir target path anchor
  dir="$(dirname "$file")"
  while IFS= read -r target; do
    target="${target%% *}"   # a link's title follows a space
    target="${target#<}"; target="${target%>}"
    case "$target" in
      ''|[a-zA-Z]*:*|//*) continue ;;   # another site, mail: not ours to check
    esac
    path="${target%%#*}"
    anchor=""
    [[ "$target" == *#* ]] && anchor="${target#*#}"
    if [ -n "$path" ]; then
      if [[ "$path" == /* ]]; then
        fault "$file links $target: a link is relative to its file"
        continue
      fi
      path="$dir/$path"
      [ -e "$path" ] || { fault "$file links $target: no such file"; continue; }
    else
      path="$file"
    fi
    if [ -n "$anchor" ] && [ -f "$path" ] && [[ "$path" == *.md ]]; then
      anchors "$path" | grep -qxF -- "$anchor" || fault "$file links $target: no such heading"
    fi
  done < <(prose "$file" | grep -o -e '\](\([^()]*\))' -e '^\[[^]]*\]:[[:space:]]*[^[:space:]]*' |
             sed -e 's/^\](\(.*\))$/\1/' -e 's/^\[[^]]*\]:[[:space:]]*//')
}

check_readme() {
  if [ -f README.md ]; then at_most README.md "$readme_limit"; else fault "README.md is missing"; fi
}

check_pages() {
  if [ -f docs/ARCHITECTURE.md ]; then
    at_most docs/ARCHITECTURE.md "$architecture_limit"
  else
    fault "docs/ARCHITECTURE.md is missing"
  fi
  local folder listed
  listed="$(libraries)"
  [ -n "$listed" ] || fault "CMakeLists.txt sets no TUNDRALIS_LIBRARIES"
  for folder in $listed app; do
    if [ -f "$folder/README.md" ]; then
      at_most "$folder/README.md" "$page_limit"
    else
      fault "$folder/ has no README.md"
    fi
  done
  local file
  for file in README.md docs/*.md */README.md; do
    [ -f "$file" ] && check_links "$file"
  done
}

case "$what" in
  readme) check_readme ;;
  pages) check_pages ;;
  all) check_readme; check_pages ;;
  *) echo "documents: unknown check '$what' (readme, pages or all)" >&2; exit 2 ;;
esac
if [ "$faults" -gt 0 ]; then
  echo "documents: $faults fault(s)" >&2
  exit 1
fi
echo "documents: $what fine"
