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

# shell_quoted TEXT: TEXT as one word of the shell, to be pasted into a command line.
shell_quoted() {
  if [[ $1 =~ ^[[:alnum:]/._+:@%=-]+$ ]]; then
    printf '%s' "$1"
  else
    printf "'%s'" "${1//\'/\'\\\'\'}"
  fi
}

# ask_root SECTION COMMAND [WHY]: says, after WHY, what root should run to install the missing packages. Root is asked
# once, for what both ./play and ./check need.
ask_root() {
  local section=$1 missing
  [[ $section != play ]] || section=check
  mapfile -t missing < <(missing_packages "$section")
  echo "These Debian packages are missing: ${missing[*]}" >&2
  echo "${3:+$3 }As root, run:" >&2
  echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
  echo "Then run $2 again, as yourself." >&2
}

# install_packages SECTION COMMAND: the packages from the top of the list to the end of that section. COMMAND is what
# the user ran, to be run again once root has installed them.
install_packages() {
  local missing as_root=() refusal log
  if ! command -v apt-get >/dev/null; then
    echo "This system has no apt-get. If the build fails, install its equivalents of what packages.txt lists." >&2
    return
  fi
  mapfile -t missing < <(missing_packages "$1")
  ((${#missing[@]})) || return 0

  if ((EUID != 0)) && ! command -v sudo >/dev/null; then
    ask_root "$1" "$2" "There is no sudo to install them with."
    return 1
  fi
  if ((EUID != 0)); then
    echo "Installing Debian packages with sudo, which may ask for your password: ${missing[*]}"
    # A user whom sudo turns away, one who is not in the sudoers file say, needs root as much as one without sudo,
    # which a failing apt-get would not tell them. sudo asks for the password on the terminal, not on what is kept.
    if ! refusal=$(sudo true 2>&1); then
      echo "sudo refused, saying:" >&2
      sed 's/^/  /' <<<"$refusal" >&2
      ask_root "$1" "$2"
      return 1
    fi
    as_root=(sudo)
  else
    echo "Installing Debian packages: ${missing[*]}"
  fi
  # What the package manager says goes to a log, whose end is shown only when it fails. Where the build folder cannot
  # be written, the log is a temporary file, which is kept only then, as the message names it.
  log=$PWD/build/packages.log
  mkdir -p build 2>/dev/null && : 2>/dev/null >"$log" || log=$(mktemp --tmpdir vellmoor-packages.XXXXXX.log)
  if ! { "${as_root[@]}" apt-get update &&
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
  } >>"$log" 2>&1; then
    echo "The installation failed. The end of its log, $log:" >&2
    tail -n 15 "$log" | sed 's/^/  /' >&2
    return 1
  fi
  [[ $log == "$PWD/build/packages.log" ]] || rm -f "$log"
}

# refuse_sudo COMMAND: fails, saying what to do, where sudo, doas or pkexec has made this process another user than
# the one who ran it, in a checkout of theirs: the build would leave files there that they cannot write. The commands
# ask sudo themselves for what they install. Root proper, as CI runs them, goes on, also where one of those made root
# root. doas names the user, whom the user database then has.
refuse_sudo() {
  local tool uid
  if [[ ${SUDO_UID:-} ]]; then
    tool=sudo uid=$SUDO_UID
  elif [[ ${DOAS_USER:-} ]]; then
    tool=doas uid=$(id -u "$DOAS_USER" 2>/dev/null) || return 0
  elif [[ ${PKEXEC_UID:-} ]]; then
    tool=pkexec uid=$PKEXEC_UID
  else
    return 0
  fi
  [[ $uid != "$EUID" && $(stat -c %u .) == "$uid" ]] || return 0
  echo "Run $1 without $tool, as $(user_called "$uid"): it uses sudo itself to install the packages it needs." >&2
  return 1
}

# refuse_missing_build: fails, saying what to do, where the build folder is a link to a place that is not there, on a
# disk that is not mounted say. mkdir would say only that the build folder is there, and a user would be told that it
# cannot be written.
refuse_missing_build() {
  [[ -L build && ! -e build ]] || return 0
  echo "$PWD/build is a symbolic link to $(readlink -m build), which is not there. Make that folder, or remove the \
link, and then run this again." >&2
  return 1
}

# hold_build: keeps the build folder to this process until let_go_of_build, or until it ends. Another ./play or
# ./check of the checkout waits meanwhile, and says so: two builds at once in one folder would undo each other, and a
# CMake that configures rewrites what a ctest that starts reads.
hold_build() {
  [[ -z ${build_lock:-} ]] || return 0
  mkdir -p build
  exec {build_lock}>>build/lock
  flock --nonblock "$build_lock" && return
  echo "Waiting for the other ./play or ./check in this checkout to finish its build."
  flock "$build_lock"
}

let_go_of_build() {
  [[ -z ${build_lock:-} ]] || exec {build_lock}>&-
  build_lock=
}

# build PRESET TARGET [CMAKE OPTION...]: silent when everything is up to date. CMake's report is shown when it warns or
# fails, and the build's whenever there is something to build. The build is held from then on; see hold_build.
build() {
  local preset=$1 target=$2 said status=0
  shift 2
  refuse_missing_build && refuse_unwritable_build "$preset" || return 1
  hold_build
  start_moved_build_afresh "$preset" || return 1
  # A build folder made with these options and presets is configured again only as Ninja finds it needed, when
  # something that CMake read has changed: CMake would write in the folder, where another ./check may be testing.
  if configured_alike "$preset" "$@"; then
    said=$(cd "build/$preset" && ninja build.ninja 2>&1) || status=$?
  else
    said=$(cmake --preset "$preset" "$@" 2>&1) || status=$?
  fi
  if ((status)) || grep -q '^CMake ' <<<"$said"; then printf '%s\n' "$said" >&2; fi
  ((status == 0)) || return "$status"
  ln -sf "build/$preset/compile_commands.json" .
  # Ninja re-checks the globbed source folders on every run, which has just been done. A dry run that names the
  # manifest by its full path leaves that check out, and tells whether anything is out of date.
  [[ $(cd "build/$preset" && ninja -n -f "$PWD/build.ninja" "$target" 2>&1) == "ninja: no work to do." ]] && return
  cmake --build "build/$preset" --target "$target"
}

# configured_alike PRESET [-DNAME=VALUE...]: whether CMake has configured the preset's build folder since the presets
# last changed, with each NAME set to VALUE, and generated it since: a configuring that failed leaves a cache newer
# than what Ninja builds from.
configured_alike() {
  local cache=build/$1/CMakeCache.txt option
  [[ -f $cache && -f build/$1/build.ninja && ! CMakePresets.json -nt $cache && ! $cache -nt build/$1/build.ninja ]] ||
    return 1
  for option in "${@:2}"; do
    [[ $option =~ ^-D([A-Za-z0-9_]+)=(.*)$ ]] || return 1
    [[ $(sed -n "s/^${BASH_REMATCH[1]}:[A-Z]*=//p" "$cache") == "${BASH_REMATCH[2]}" ]] || return 1
  done
}

# refuse_unwritable_build PRESET: fails, saying what to do, where the build would have to write a folder or file that
# this user may not. CMake would only say which file it could not open. The checkout gets the build folder and the
# link to its compile commands, and the build folder the lock that holds it. An installation made as root leaves its
# manifest behind, which the build never writes, so that alone does not count, nor do the links that the build makes
# in its folder: it replaces them, never writes through them, and the one to the plays leads into the checkout that the
# folder was made for, which may be gone. The build folder may be a link to one elsewhere, on another disk say, which
# is looked into as the build would.
refuse_unwritable_build() {
  local preset=$1 found place folder owner me
  ((EUID != 0)) || return 0
  if [[ -w . ]]; then
    found=$(find -H build \( -path 'build/*' ! -path build/lock ! -path "build/$preset" ! -path "build/$preset/*" \) \
      -prune -o -path "build/$preset/install_manifest*.txt" -prune -o -path "build/$preset/*" -type l -prune -o \
      ! -writable -print -quit 2>/dev/null) || true
    [[ $found ]] || return 0
    found=$PWD/$found place="build folder" folder=$PWD/build
    # Given a link, chown and rm -r act on the link alone unless its path ends in a slash.
    [[ ! -L build ]] || folder+=/
  else
    found=$PWD place=checkout folder=$PWD
  fi
  folder=$(shell_quoted "$folder")
  # Users are told apart by number, as a user need not have a name. What a link leads to is what cannot be written.
  owner=$(stat -L -c %u "$found" 2>/dev/null || stat -c %u "$found") me=$(id -u)
  if ((owner == me)); then
    echo "The build cannot write $found, which is read-only." >&2
    echo "Make the $place writable again with" >&2
    # The build writes only the checkout's own folder, and git keeps some of what is in it read-only.
    if [[ $place == checkout ]]; then echo "  chmod u+w $folder" >&2; else echo "  chmod -R u+w $folder" >&2; fi
  else
    echo "The build cannot write $found, which belongs to $(user_called "$owner"), so $(user_called "$me") \
cannot build here." >&2
    if [[ $place == checkout ]]; then
      echo "As root, give the checkout to $(user_called "$me") with" >&2
      echo "  chown -R $(owner_of_own) $folder" >&2
    else
      echo "As root, give the build folder back with" >&2
      echo "  chown -R $(owner_of_own) $folder" >&2
      # Each installation keeps its own list of what it installed, so the build folder's is no loss.
      echo "or remove it with" >&2
      echo "  rm -rf $folder" >&2
    fi
  fi
  echo "and then run this again." >&2
  return 1
}

# start_moved_build_afresh PRESET: a checkout moved or copied along with its build folder brings a build made for
# the old place, which CMake refuses, saying only that the folders differ. The folder holds nothing but what the build
# makes, and the compiler cache makes most of that again quickly, so it is started afresh. So is a build folder copied
# from another, as CMake refuses either folder alone. CMake tells the folders apart as files, not by their paths, and
# so does this: it records the path it was run from, and a checkout reached through a link is still the same one.
start_moved_build_afresh() {
  local cache=build/$1/CMakeCache.txt made_in made_for
  [[ -f $cache ]] || return 0
  made_in=$(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$cache")
  made_for=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache")
  [[ $made_in/CMakeCache.txt -ef $cache && $made_for -ef . ]] && return
  if [[ $made_for -ef . ]]; then
    echo "build/$1 was made as $made_in; starting it afresh."
  else
    echo "build/$1 was made for the checkout at $made_for; starting it afresh for this one."
  fi
  # rm does not follow the links in it, so what they lead to in the other checkout is left alone.
  rm -rf "build/$1"
}

# user_called UID: the name of the user with that number, or where the user database has none, "user UID".
user_called() {
  id -un "$1" 2>/dev/null || echo "user $1"
}

# owner_of_own: this user, as chown is to be given them to make a file theirs. Without a name, chown cannot find the
# user's group, so it is given by number too.
owner_of_own() {
  local name
  if name=$(id -un 2>/dev/null); then
    printf '%s:' "$(shell_quoted "$name")"
  else
    printf '%s:%s' "$(id -u)" "$(id -g)"
  fi
}
