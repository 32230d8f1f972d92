#!/usr/bin/env bash
# The set-up of ./play and ./check, run on a copy of it by a user who is not root, in a checkout whose path has a space
# and a quote in it; when root runs this, by nobody and again by a user who has no name. Each PART is one case:
#
#   packages             what a user without sudo, or whom sudo refuses, is told to run as root, and a quiet
#                        installation by sudo
#   build-folder         a build folder of their own, or one it links to, or a checkout, that the user cannot write
#   build-folder-of-root the same after root made them, or only installed from the build; needs root, skipped otherwise
#
#   setup-test.sh SETUP_SCRIPT PART...
set -euo pipefail
readonly skipped=77
umask 022
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
chmod 755 "$work"
checkout="$work/my games/it's vellmoor"
mkdir -p "$work/bin" "$work/bin-sudo" "$work/bin-refusing-sudo" "$work/elsewhere" "$work/marks" "$work/tmp" \
  "$checkout/tests/plays"
cp "$1" "$work/setup.sh"
failures=0

# Stand-ins for the package manager, sudo and the build, and the tools that the set-up uses.
printf '#!/bin/sh\ncase "$3" in present*) echo installed ;; esac\n' >"$work/bin/dpkg-query"
cat >"$work/bin/apt-get" <<EOF
#!/bin/sh
[ -e "$work/marks/sudo-ran" ] || { echo "apt-get ran without sudo" >&2; exit 1; }
seq -f 'Unpacking thing %g' 300
[ "\$1" = install ] && [ -e "$work/apt-fails" ] && { echo "E: Unable to locate package \$4" >&2; exit 100; }
exit 0
EOF
printf '#!/bin/sh\n: >"%s/marks/sudo-ran"\nexec "$@"\n' "$work" >"$work/bin-sudo/sudo"
printf '#!/bin/sh\necho "guest is not in the sudoers file." >&2\nexit 1\n' >"$work/bin-refusing-sudo/sudo"
# CMake refuses, as the real one does, a cache made in another folder, and makes one with the build's link to the plays.
cat >"$work/bin/cmake" <<EOF
#!/bin/sh
cache=build/\$2/CMakeCache.txt
if [ -e "\$cache" ]; then
  made_in=\$(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "\$cache")
  [ "\$made_in/CMakeCache.txt" -ef "\$cache" ] || { echo "CMake Error: \$cache was created in \$made_in" >&2; exit 1; }
fi
mkdir -p "build/\$2" && ln -sfn "\$PWD/tests/plays" "build/\$2/plays" &&
  printf 'CMAKE_CACHEFILE_DIR:INTERNAL=%s\nCMAKE_HOME_DIRECTORY:INTERNAL=%s\n' "\$PWD/build/\$2" "\$PWD" >"\$cache"
echo ran >>"$work/marks/cmake-ran"
EOF
printf '#!/bin/sh\necho "ninja: no work to do."\n' >"$work/bin/ninja"
chmod 755 "$work/bin/dpkg-query" "$work/bin/apt-get" "$work/bin-sudo/sudo" "$work/bin-refusing-sudo/sudo" \
  "$work/bin/cmake" "$work/bin/ninja"
for tool in bash awk sed grep find stat id ln cat mkdir mktemp rm tail env seq true; do
  ln -s "$(type -P "$tool")" "$work/bin/$tool"
done
printf '%s\n' '[play]' present-sdl missing-play '' '[check]' present-gtest missing-check '# sanitizers' \
  '[sanitize]' missing-sanitize >"$checkout/packages.txt"

# be UID: the cases that follow run as the user with that number, in a checkout of theirs that has no build folder
# yet, as root can arrange for any user and others only for themselves. The set-up calls the user $user, and gives
# them back a folder with chown as $owner.
as_user=()
be() {
  local name
  uid=$1
  if ((EUID == 0)); then
    as_user=(setpriv --reuid="$uid" --regid="$uid" --clear-groups)
    rm -rf "$checkout/build" "$work/other disk" "$work/marks" "$work/tmp"
    mkdir "$work/marks" "$work/tmp"
    chown -R "$uid:$uid" "$checkout" "$work/marks" "$work/tmp"
  fi
  if name=$("${as_user[@]}" id -un 2>/dev/null); then
    user=$name owner=$name:
  else
    user="user $uid" owner=$uid:$("${as_user[@]}" id -g)
  fi
  if ! "${as_user[@]}" test -r "$work/setup.sh"; then
    echo "$user cannot reach $work, so these cases are left out. Set TMPDIR to a folder that others may enter."
    exit "$skipped"
  fi
}

# Runs the set-up's FUNCTION with ARGUMENTS in the checkout, as somebody other than root, with PATH set to $path and
# temporary files in $work/tmp.
path=$work/bin
as_user() {
  "${as_user[@]}" env -i PATH="$path" TMPDIR="$work/tmp" bash -c 'cd "$1" && source "$2" && "${@:3}"' - "$checkout" \
    "$work/setup.sh" "$@"
}

# run FUNCTION [ARGUMENT...]: as_user, keeping its status in $status and what it said in $said.
run() {
  status=0
  said=$(as_user "$@" 2>&1) || status=$?
}

fail() {
  printf 'FAILED as %s: %s\n' "$user" "$*" >&2
  failures=$((failures + 1))
}

# expect NAME STATUS TEXT [ABSENT TEXT]: the last run ended with STATUS and said TEXT, and not ABSENT TEXT.
expect() {
  if [[ $status != "$2" || $said != *"$3"* || (-n ${4:-} && $said == *"$4"*) ]]; then
    fail "$1: status $status, said:"$'\n'"$said"
  fi
}

# expect_pasted NAME COMMAND ARGUMENT...: of the commands that the last run offered to paste, the one that runs
# COMMAND gives it exactly these ARGUMENTs.
expect_pasted() {
  local name=$1 command=$2 line given
  shift 2
  line=$(grep -m 1 "^  $command " <<<"$said") || { fail "$name: no $command offered in:"$'\n'"$said"; return; }
  given=$(cd "$work/elsewhere" && bash -c "$command() { printf '%s\n' \"\$@\"; }; $line")
  [[ $given == "$(printf '%s\n' "$@")" ]] || fail "$name: pasting"$'\n'"$line"$'\n'"gives $command"$'\n'"$given"
}

# build_runs NAME: the build went on to CMake.
build_runs() {
  rm -f "$work/marks/cmake-ran"
  run build release vellmoor
  expect "$1" 0 ""
  [[ -e $work/marks/cmake-ran ]] || fail "$1: CMake did not run"
}

# build_refused NAME TEXT: the build stopped, saying TEXT, before CMake ran.
build_refused() {
  rm -f "$work/marks/cmake-ran"
  run build release vellmoor
  expect "$1" 1 "$2"
  [[ ! -e $work/marks/cmake-ran ]] || fail "$1: CMake ran"
}

packages() {
  local section command sudo log
  # Root is asked alike by a user without sudo and by one whom sudo turns away; only a failing apt-get is told apart.
  for sudo in none refusing; do
    path=$work/bin
    [[ $sudo == none ]] || path=$work/bin-$sudo-sudo:$path
    for section in play check; do
      command=./$section
      run install_packages "$section" "$command"
      expect "$sudo sudo, for $section" 1 \
        "  apt-get update && apt-get install --no-install-recommends missing-play missing-check
Then run $command again, as yourself." sanitize
      [[ $sudo == none ]] || expect "$sudo sudo, for $section" 1 "sudo refused, saying:
  guest is not in the sudoers file.
These Debian packages are missing: missing-play missing-check
As root, run:" "installation failed"
    done
  done
  path=$work/bin
  run install_packages sanitize "./check sanitize"
  expect "no sudo, for the sanitizers" 1 "--no-install-recommends missing-play missing-check missing-sanitize
Then run ./check sanitize again"

  # With sudo, one line says what is installed; the package manager's own lines go to a log.
  path=$work/bin-sudo:$work/bin
  run install_packages play ./play
  expect "with sudo" 0 "Installing Debian packages with sudo, which may ask for your password: missing-play"
  printed=$(as_user install_packages play ./play 2>/dev/null) || true
  [[ $said == "$printed" && $said != *$'\n'* ]] || fail "with sudo: said more than one line:"$'\n'"$said"
  grep -qx 'Unpacking thing 300' "$checkout/build/packages.log" || fail "with sudo: the log lacks apt-get's output"

  : >"$work/apt-fails"
  run install_packages check ./check
  expect "a failing installation" 1 "The installation failed. The end of its log, $checkout/build/packages.log:
  Unpacking thing 287" "Unpacking thing 286"
  expect "a failing installation" 1 "  E: Unable to locate package missing-play"
  rm "$work/apt-fails"

  # Where the build folder cannot be written, the log is a temporary file, left behind only to be read.
  rm "$checkout/build/packages.log"
  chmod 555 "$checkout/build"
  run install_packages play ./play
  expect "with sudo, logging elsewhere" 0 "Installing Debian packages"
  [[ -z $(find "$work/tmp" -mindepth 1) ]] || fail "with sudo, logging elsewhere: left $(find "$work/tmp" -mindepth 1)"
  : >"$work/apt-fails"
  run install_packages play ./play
  expect "failing, logging elsewhere" 1 "The installation failed. The end of its log, $work/tmp/vellmoor-packages."
  log=${said#*The end of its log, } log=${log%%:$'\n'*}
  grep -qx 'Unpacking thing 300' "$log" || fail "failing, logging elsewhere: $log lacks apt-get's output"
  rm "$work/apt-fails"
  chmod 755 "$checkout/build"
  path=$work/bin
}

# folders FOLDER...: makes them in the checkout, as the user's.
folders() {
  mkdir -p "$@"
  ((EUID != 0)) || chown -R "$uid:$uid" "$checkout"
}

build-folder() {
  folders "$checkout/build/release/CMakeFiles"
  build_runs "a build folder of one's own"

  chmod 555 "$checkout/build/release/CMakeFiles"
  build_refused "a folder one may not write" "The build cannot write $checkout/build/release/CMakeFiles, which is \
read-only.
Make the build folder writable again with"
  expect_pasted "making it writable" chmod -R u+w "$checkout/build"
  chmod 755 "$checkout/build/release/CMakeFiles"

  # Another preset's folder and the log of the package manager are not this build's business.
  folders "$checkout/build/debug"
  : >"$checkout/build/packages.log"
  chmod 555 "$checkout/build/debug"
  chmod 444 "$checkout/build/packages.log"
  build_runs "another preset's folder, and a log, that one may not write"

  # A build folder that links to one elsewhere, on another disk say, is looked into all the same.
  mv "$checkout/build" "$work/other disk"
  ln -s "$work/other disk" "$checkout/build"
  build_runs "a linked build folder"
  chmod 555 "$work/other disk/release/CMakeFiles"
  build_refused "a folder one may not write, in a linked build folder" "The build cannot write \
$checkout/build/release/CMakeFiles, which is read-only."
  expect_pasted "making it writable through the link" chmod -R u+w "$checkout/build/"
  chmod 755 "$work/other disk/release/CMakeFiles"
  rm "$checkout/build"
  mv "$work/other disk" "$checkout/build"

  # A checkout moved or copied with its build folder brings a build made for the old place, whose link to the plays
  # leads there, and which is started afresh. The old place, if it is still there, is left as it was.
  local made_for=$checkout checkout=$checkout how outside before
  for how in mv "cp -a"; do
    build_runs "a build folder to be moved by $how"
    checkout=$work/moved
    $how "$made_for" "$checkout"
    outside=(find "$work" \( -path "$checkout" -o -path "$work/marks" \) -prune -o -printf '%p %C@\n')
    before=$("${outside[@]}")
    build_runs "a build folder moved by $how"
    [[ $said == "build/release was made for the checkout at $made_for; starting it afresh for this one." ]] ||
      fail "a build folder moved by $how: said"$'\n'"$said"
    [[ $("${outside[@]}") == "$before" ]] || fail "a build folder moved by $how: changed what is outside the checkout"
    [[ -e $made_for ]] || mv "$checkout" "$made_for"
    rm -rf "$checkout" "$made_for/build"
    checkout=$made_for
  done

  # Nor can a checkout that cannot be written have a build folder made in it.
  rm -rf "$checkout/build"
  chmod 555 "$checkout"
  build_refused "a checkout one may not write" "The build cannot write $checkout, which is read-only.
Make the checkout writable again with"
  expect_pasted "making the checkout writable" chmod u+w "$checkout"
  chmod 755 "$checkout"
}

build-folder-of-root() {
  if ((EUID != 0)); then
    echo "Only root can give a build folder to somebody else."
    return "$skipped"
  fi
  # After ./play as root, the whole folder is root's.
  mkdir -p "$checkout/build/release/CMakeFiles"
  chown -R 0:0 "$checkout/build"
  build_refused "a build folder of root's" "The build cannot write $checkout/build, which belongs to root, so $user \
cannot build here.
As root, give the build folder back with"
  expect_pasted "giving it back" chown -R "$owner" "$checkout/build"
  expect "removing it" 1 "or remove it with"
  expect_pasted "removing it" rm -rf "$checkout/build"

  # After an installation as root, only its manifest is root's, and the build goes on.
  chown -R "$uid:$uid" "$checkout/build"
  echo /usr/local/bin/vellmoor >"$checkout/build/release/install_manifest.txt"
  build_runs "a build folder that root installed from"

  chown 0:0 "$checkout/build/release"
  build_refused "a folder of root's beside the manifest" \
    "The build cannot write $checkout/build/release, which belongs to root"
  expect "the installation's list is no loss" 1 "or remove it with"
  expect_pasted "removing it with the list" rm -rf "$checkout/build"

  # Offered for a build folder elsewhere, chown and rm act on what the link leads to, not on the link.
  rm -rf "$checkout/build"
  mkdir -p "$work/other disk/release"
  chown -R 0:0 "$work/other disk"
  ln -s "$work/other disk" "$checkout/build"
  chown -h "$uid:$uid" "$checkout/build"
  build_refused "a linked build folder of root's" "The build cannot write $checkout/build, which belongs to root"
  expect_pasted "giving it back through the link" chown -R "$owner" "$checkout/build/"
  expect_pasted "emptying it through the link" rm -rf "$checkout/build/"

  # A checkout that root made, before any build.
  rm "$checkout/build"
  chown 0:0 "$checkout"
  build_refused "a checkout of root's" "The build cannot write $checkout, which belongs to root, so $user cannot build \
here.
As root, give the checkout to $user with"
  expect_pasted "giving the checkout" chown -R "$owner" "$checkout"
  chown "$uid:$uid" "$checkout"
}

# Root runs the cases also as a user who has no name in the user database.
outcome=0
uids=("$(id -u)")
((EUID != 0)) || uids=(65534 54321)
for uid in "${uids[@]}"; do
  be "$uid"
  for part in "${@:2}"; do
    "$part" || outcome=$?
  done
done
((failures == 0)) || exit 1
exit "$outcome"
