# Sourced by the two renderers.
set -euo pipefail
export LC_ALL=C
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Without a runtime folder, the sound server's client library that fluidsynth loads links one into the home's
# configuration; given this one, it keeps what it makes here.
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work}

# gain_to FILE LEVEL: the gain in dB that brings the file's RMS level to LEVEL, or as near as its peaks allow.
gain_to() {
  sox -V1 "$1" -n stats 2>&1 | awk -v level="$2" '
    /^Pk lev dB/ { room = -1.5 - $4 }
    /^RMS lev dB/ { wanted = level - $4 }
    END { print (wanted < room ? wanted : room) }'
}
