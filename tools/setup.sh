# Sourced by ./play and ./check: installs what packages.txt lists, and builds a preset.

# install_packages SECTION: the packages from the top of the list to the end of that section.
install_packages() {
  local wanted missing=() package as_root=()
  wanted=$(awk -v last="[$1]" '/^\[/ { if (reached) exit; reached = $0 == last; next } 1' packages.txt)
  if ! command -v apt-get >/dev/null; then
    echo "This system has no apt-get. If the build fails, install its equivalents of what packages.txt lists." >&2
    return
  fi
  for package in $(sed 's/#.*//' <<<"$wanted"); do
    dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ((EUID != 0)) && ! command -v sudo >/dev/null; then
    echo "These Debian packages are missing: ${missing[*]}" >&2
    echo "There is no sudo to install them with. As root, run:" >&2
    echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
    echo "and then this again." >&2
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
  local preset=$1 target=$2 said status=0
  shift 2
  said=$(cmake --preset "$preset" "$@" 2>&1) || status=$?
  if ((status)) || grep -q '^CMake ' <<<"$said"; then printf '%s\n' "$said" >&2; fi
  ((status == 0)) || return "$status"
  ln -sf "build/$preset/compile_commands.json" .
  # Ninja re-checks the globbed source folders on every run, which CMake has just done. A dry run that names the
  # manifest by its full path leaves that check out, and tells whether anything is out of date.
  [[ $(cd "build/$preset" && ninja -n -f "$PWD/build.ninja" "$target" 2>&1) == "ninja: no work to do." ]] && return
  cmake --build "build/$preset" --target "$target"
}
