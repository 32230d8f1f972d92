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

  echo "Installing Debian packages: ${missing[*]}"
  if ((EUID != 0)); then
    echo "That needs root, so sudo may ask for your password."
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET TARGET [CMAKE OPTION...]
build() {
  local preset=$1 target=$2
  shift 2
  cmake --preset "$preset" --log-level=WARNING "$@" >/dev/null
  ln -sf "build/$preset/compile_commands.json" .
  cmake --build "build/$preset" --target "$target"
}
