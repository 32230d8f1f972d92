#!/usr/bin/env bash
# Runs every ```sh example of a document as written, each in a folder of its own laid out like a checkout: the source's
# tests folder, and the build folder under test as build/release. An example passes when it ends well and leaves a PNG
# behind for every .png file that it names.
#
#   docs-examples-test.sh DOCUMENT TESTS_FOLDER BUILD_FOLDER
set -euo pipefail
document=$1 tests=$(readlink -f "$2") build=$(readlink -f "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0 examples=0

fail() {
  printf 'FAILED: %s\n' "$1" >&2
  failures=$((failures + 1))
}

# Runs the example that began at $line, kept in $example.
run_example() {
  local checkout=$work/$examples said status=0 png
  mkdir -p "$checkout/build" "$checkout/tmp" "$checkout/home"
  ln -s "$tests" "$checkout/tests"
  ln -s "$build" "$checkout/build/release"
  # Whatever the example leaves, even in a temporary folder or the home folder, stays in its checkout.
  said=$(cd "$checkout" && env TMPDIR="$checkout/tmp" HOME="$checkout/home" XDG_CACHE_HOME="$checkout/home/.cache" \
    bash -euo pipefail -c "$example" 2>&1 </dev/null) || status=$?
  if ((status)); then
    fail "$document:$line: this ended with status $status:"$'\n'"$example""It said:"$'\n'"$said"
    return
  fi
  while read -r png; do
    if [[ $(head -c 8 "$checkout/$png" 2>/dev/null | od -An -tx1 | tr -d ' \n') != 89504e470d0a1a0a ]]; then
      fail "$document:$line: this left no picture in $png:"$'\n'"$example""It said:"$'\n'"$said"
    fi
  done < <(grep -o '[[:alnum:]_./-]*\.png' <<<"$example" | sort -u)
}

number=0 line=0 example="" inside=false
while IFS= read -r text || [[ $text ]]; do
  number=$((number + 1))
  if ! $inside && [[ $text == '```sh' ]]; then
    inside=true line=$((number + 1)) example=""
  elif $inside && [[ $text == '```' ]]; then
    inside=false examples=$((examples + 1))
    run_example
  elif $inside; then
    example+=$text$'\n'
  fi
done <"$document"

if $inside; then fail "$document:$line: the example is never closed"; fi
if ((examples == 0)); then fail "$document has no example"; fi
((failures == 0))
