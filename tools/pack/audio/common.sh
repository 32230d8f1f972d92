# Sourced by the two renderers.
set -euo pipefail
export LC_ALL=C
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# gain_to FILE LEVEL: the gain in dB that brings the file's RMS level to LEVEL, or as near as its peaks allow.
gain_to() {
  sox -V1 "$1" -n stats 2>&1 | awk -v level="$2" '
    /^Pk lev dB/ { room = -1.5 - $4 }
    /^RMS lev dB/ { wanted = level - $4 }
    END { print (wanted < room ? wanted : room) }'
}
