# Sourced first by each script with its arguments: -h or --help prints the
# script's opening comment, which is its usage, and exits 0.
if [ "${1:-}" = "-h" ] || [ "${1:-}" = "--help" ]; then
  sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"
  exit 0
fi
