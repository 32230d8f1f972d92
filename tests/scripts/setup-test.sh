#!/usr/bin/env bash
# What the set-up of ./play and ./check tells a user who is not root and has no sudo: one command for root that
# installs what both need, and what to do about a build folder that root has made.
#
#   setup-test.sh SETUP_SCRIPT
set -euo pipefail
setup=$(readlink -f "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
mkdir "$work/bin" "$work/checkout"
failures=0

# The tools that the set-up uses, with stand-ins for the package manager and the build; there is no sudo.
for tool in bash awk sed grep find stat id ln cat; do ln -s "$(command -v "$tool")" "$work/bin/$tool"; done
printf '#!/bin/sh\ncase "$3" in present*) echo installed ;; esac\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\necho "apt-get ran" >&2\nexit 1\n' >"$work/bin/apt-get"
printf '#!/bin/sh\necho ran >"%s/checkout/cmake-ran"\n' "$work" >"$work/bin/cmake"
printf '#!/bin/sh\necho "ninja: no work to do."\n' >"$work/bin/ninja"
chmod 755 "$work"/bin/*
printf '%s\n' '[play]' present-sdl missing-play '' '[check]' present-gtest missing-check '# sanitizers' \
  '[sanitize]' missing-sanitize >"$work/checkout/packages.txt"

# Runs the set-up's FUNCTION with ARGUMENTS in the checkout, as somebody other than root.
as_user() {
  local command=(env -i PATH="$work/bin" bash -c 'cd "$1" && source "$2" && "${@:3}"' - "$work/checkout" "$setup" "$@")
  if ((EUID == 0)); then setpriv --reuid=65534 --regid=65534 --clear-groups "${command[@]}"; else "${command[@]}"; fi
}

fail() {
  printf 'FAILED: %s\n' "$*" >&2
  failures=$((failures + 1))
}

# expect NAME STATUS TEXT [ABSENT TEXT]: the last run ended with STATUS and said TEXT, and not ABSENT TEXT.
expect() {
  if [[ $status != "$2" || $said != *"$3"* || (-n ${4:-} && $said == *"$4"*) ]]; then
    fail "$1: status $status, said:"$'\n'"$said"
  fi
}

for section in play check; do
  status=0
  said=$(as_user install_packages "$section" 2>&1) || status=$?
  expect "no sudo, for $section" 1 "  apt-get update && apt-get install --no-install-recommends missing-play missing-check
Then run ./play or ./check again, as yourself." sanitize
done
status=0
said=$(as_user install_packages sanitize 2>&1) || status=$?
expect "no sudo, for the sanitizers" 1 "--no-install-recommends missing-play missing-check missing-sanitize"

if ((EUID == 0)); then
  mkdir -p "$work/checkout/build/release/CMakeFiles"
  chown 65534 "$work/checkout"
  status=0
  said=$(as_user build release vellmoor 2>&1) || status=$?
  expect "a build folder of root's" 1 "$work/checkout/build belongs to root, who ran ./play or ./check in this folder"
  expect "how to give it back" 1 $'As root, give the build folder back with\n  chown -R nobody: '"$work/checkout/build"
  [[ ! -e $work/checkout/cmake-ran ]] || fail "CMake ran in a folder of root's"

  chown -R 65534 "$work/checkout/build"
  status=0
  said=$(as_user build release vellmoor 2>&1) || status=$?
  expect "a build folder of one's own" 0 ""
  [[ -e $work/checkout/cmake-ran ]] || fail "CMake did not run in one's own folder"
else
  echo "Only root can give a build folder to somebody else, so that case is left out."
fi
((failures == 0))
