# Sourced by ./play and ./check: installs what packages.txt lists, and builds a preset.

# missing_packages SECTION: those from the top of the list to the end of that section that are not installed.
missing_packages() {
  local package
  for package in $(awk -v last="[$1]" '/^\[/ { if (reached) exit; reached = $0 == last; next } 1' packages.txt |
    sed 's/#.*//'); do
    dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null ||
      echo "$package"
  done
}

# install_packages SECTION: the packages from the top of the list to the end of that section.
install_packages() {
  local missing as_root=()
  if ! command -v apt-get >/dev/null; then
    echo "This system has no apt-get. If the build fails, install its equivalents of what packages.txt lists." >&2
    return
  fi
  mapfile -t missing < <(missing_packages "$1")
  ((${#missing[@]})) || return 0

  if ((EUID != 0)) && ! command -v sudo >/dev/null; then
    # Root is asked once, for what both ./play and ./check need.
    [[ $1 != play ]] || mapfile -t missing < <(missing_packages check)
    echo "These Debian packages are missing: ${missing[*]}" >&2
    echo "There is no sudo to install them with. As root, run:" >&2
    echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
    echo "Then run ./play or ./check again, as yourself." >&2
    return 1
  fi
  echo "Installing Debian packages: ${missing[*]}"
  if ((EUID != 0)); then
    echo "That needs root, so sudo may ask for your password."
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET TARGET [CMAKE OPTION...]: silent when everything is up to date. CMake's report is shown when it warns or
# fails, and the build's whenever there is something to build.
build() {
  local preset=$1 target=$2 said status=0 theirs=""
  shift 2
  # After a run as root, CMake cannot write in the build folder, and would only say which file it could not open.
  ((EUID == 0)) || theirs=$(find build \( -path 'build/*' ! -path "build/$preset" ! -path "build/$preset/*" \) \
    -prune -o ! -user "$EUID" -print -quit 2>/dev/null) || true
  if [[ $theirs ]]; then
    echo "$PWD/$theirs belongs to $(stat -c %U "$theirs"), who ran ./play or ./check in this folder, so" \
      "$(id -un) cannot build here. As root, give the build folder back with" >&2
    echo "  chown -R $(id -un): $PWD/build" >&2
    echo "or remove it with" >&2
    echo "  rm -rf $PWD/build" >&2
    echo "and then run this again." >&2
    return 1
  fi
  said=$(cmake --preset "$preset" "$@" 2>&1) || status=$?
  if ((status)) || grep -q '^CMake ' <<<"$said"; then printf '%s\n' "$said" >&2; fi
  ((status == 0)) || return "$status"
  ln -sf "build/$preset/compile_commands.json" .
  # Ninja re-checks the globbed source folders on every run, which CMake has just done. A dry run that names the
  # manifest by its full path leaves that check out, and tells whether anything is out of date.
  [[ $(cd "build/$preset" && ninja -n -f "$PWD/build.ninja" "$target" 2>&1) == "ninja: no work to do." ]] && return
  cmake --build "build/$preset" --target "$target"
}
