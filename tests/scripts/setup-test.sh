#!/usr/bin/env bash
# ./play, ./check and their set-up, run on a copy of them by a user who is not root, in a checkout whose path has a
# space and a quote in it; when root runs this, by nobody and again by a user who has no name. Each PART is one case:
#
#   packages             what a user without sudo, or whom sudo refuses, is told to run as root, and a quiet
#                        installation by sudo
#   build-folder         a build folder of their own, or one it links to, or a checkout, that the user cannot write;
#                        one made for another checkout or folder; a link to a build folder that is not there
#   build-folder-of-root the same after root made them, or only installed from the build, and both commands under
#                        sudo, doas or pkexec; needs root, skipped otherwise
#   commands             ./check interrupted once or twice, two at once, and beside a ./play
#
#   setup-test.sh SOURCE_FOLDER PART...
set -euo pipefail
readonly skipped=77
umask 022
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
chmod 755 "$work"
# The cases run as other users, who cannot reach a TMPDIR private to root, as one in a checkout in root's home is.
if ((EUID == 0)) && ! setpriv --reuid=65534 --regid=65534 --clear-groups test -x "$work"; then
  rmdir "$work"
  work=$(mktemp -d -p /tmp)
  chmod 755 "$work"
fi
checkout="$work/my games/it's vellmoor"
mkdir -p "$work/bin" "$work/bin-sudo" "$work/bin-refusing-sudo" "$work/elsewhere" "$work/marks" "$work/tmp" \
  "$checkout/tests/plays" "$checkout/tests/scripts" "$checkout/tools"
cp "$1/check" "$1/play" "$checkout"
cp "$1/tools/setup.sh" "$checkout/tools"
cp "$1/tests/scripts/in-own-folder.sh" "$checkout/tests/scripts"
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
# hold MARK, in a stand-in: waits while MARK is in $work/marks, for ten seconds at most.
hold="hold() { i=0; while [ -e \"$work/marks/\$1\" ] && [ \$i -lt 100 ]; do sleep 0.1; i=\$((i + 1)); done; }"
# CMake refuses, as the real one does, a cache made in another folder or for another checkout, and makes one with the
# build's links to the plays and to the game. Like the real one, it records the path that it was run from, through
# whatever links that path goes. It builds only while "out-of-date" is marked, and while "hold-build" is, it waits.
cat >"$work/bin/cmake" <<EOF
#!/bin/sh
$hold
if [ "\$1" = --build ]; then
  : >"$work/marks/building"
  hold hold-build
  rm -f "$work/marks/out-of-date"
  exit
fi
cache=build/\$2/CMakeCache.txt
if [ -e "\$cache" ]; then
  made_in=\$(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "\$cache")
  made_for=\$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "\$cache")
  [ "\$made_in/CMakeCache.txt" -ef "\$cache" ] || { echo "CMake Error: \$cache was created in \$made_in" >&2; exit 1; }
  [ "\$made_for" -ef . ] || { echo "CMake Error: the source does not match \$made_for" >&2; exit 1; }
fi
mkdir -p "build/\$2" && ln -sfn "\$PWD/tests/plays" "build/\$2/plays" && ln -sfn "$work/game" "build/\$2/vellmoor" &&
  printf 'CMAKE_CACHEFILE_DIR:INTERNAL=%s\nCMAKE_HOME_DIRECTORY:INTERNAL=%s\n' "\$PWD/build/\$2" "\$PWD" >"\$cache"
echo ran >>"$work/marks/cmake-ran"
EOF
cat >"$work/bin/ninja" <<EOF
#!/bin/sh
if [ -e "$work/marks/out-of-date" ]; then echo "[1/1] Linking vellmoor"; else echo "ninja: no work to do."; fi
EOF
# The tests write the report that they are asked for, as ctest writes it, in which two were skipped: one whose
# GoogleTest output says why, and one that said why as it ended with the status of a skip.
cat >"$work/results.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<testsuite name="(empty)" tests="3" failures="0" disabled="0" skipped="2" hostname="" time="0">
	<testcase name="app.Suite.Skips" classname="app.Suite.Skips" time="0.003" status="notrun">
		<skipped message="SKIP_REGULAR_EXPRESSION_MATCHED"/>
		<system-out>Running main()
[ RUN      ] Suite.Skips
x.cpp:5: Skipped
user 65534 cannot reach "a &amp; b &lt;c&gt;"

[  SKIPPED ] Suite.Skips (0 ms)
</system-out>
	</testcase>
	<testcase name="scripts.part" classname="scripts.part" time="0.002" status="notrun">
		<skipped message="SKIP_RETURN_CODE=77"/>
		<system-out>Only root can do it.
</system-out>
	</testcase>
	<testcase name="ok" classname="ok" time="0.002" status="run">
		<system-out></system-out>
	</testcase>
</testsuite>
EOF
# Like the real one, ctest finds the tests in the build folder that it runs in, or that it is sent to, saying so; ends
# with a summary by label unless told not to; and ends with status 8 on SIGINT. The tests fail unless other users, whom
# some of them run as, can enter every folder from the run's down to their TMPDIR. They leave there a file, and a
# folder that they made read-only with a file in it. While "tests-wait" is marked, the first to start waits in a folder
# of its own, as a play does, and then finds its file still there. What waits marks that it does itself, so that
# SIGINT, once the mark is there, reaches it.
cat >"$work/bin/ctest" <<EOF
#!/bin/sh
trap 'setsid "$work/linger" </dev/null >/dev/null 2>&1 & exit 8' INT
summary=yes
while [ \$# -gt 0 ]; do
  case \$1 in
    --test-dir) echo "Internal ctest changing into directory: \$2"; cd "\$2" || exit; shift ;;
    --output-junit) cat "$work/results.xml" >"\$2" || exit; shift ;;
    --no-label-summary) summary= ;;
  esac
  shift
done
[ -f CMakeCache.txt ] || { echo "No tests were found!!!" >&2; exit 8; }
closed=\$(find "\${TMPDIR%/*}" "\$TMPDIR" -maxdepth 0 ! -perm -001)
[ -z "\$closed" ] || { echo "Other users cannot enter \$closed" >&2; exit 1; }
mktemp -p "\$TMPDIR" left.XXXXXX >/dev/null && mkdir "\$TMPDIR/read-only" && : >"\$TMPDIR/read-only/left" &&
  chmod 555 "\$TMPDIR/read-only" || exit
if [ -e "$work/marks/tests-wait" ]; then
  checkout=\$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' CMakeCache.txt)
  sh "\$checkout/tests/scripts/in-own-folder.sh" sh -c 'mkdir "$work/marks/tests-running" 2>/dev/null || exit 0
$hold; hold tests-wait'
fi
[ -n "\$(ls "\$TMPDIR")" ] || { echo "the tests' TMPDIR was emptied while they ran" >&2; exit 1; }
[ -z "\$summary" ] || printf '\nLabel Time Summary:\nscripts    =   0.01 sec*proc (1 test)\n'
EOF
# What an interrupted test leaves behind, in a session of its own as some processes that the real ones start are: it
# holds what it inherited for a second, and for as long as "linger" is marked, and then makes a folder in its TMPDIR,
# as CMake making its folders would.
cat >"$work/linger" <<EOF
#!/bin/sh
$hold
sleep 1
hold linger
mkdir -p "\$TMPDIR/late"
: >"$work/marks/lingered"
EOF
cat >"$work/game" <<EOF
#!/bin/sh
$hold
mkdir "$work/marks/game-running"
hold game-wait
EOF
chmod 755 "$work/bin/dpkg-query" "$work/bin/apt-get" "$work/bin-sudo/sudo" "$work/bin-refusing-sudo/sudo" \
  "$work/bin/cmake" "$work/bin/ninja" "$work/bin/ctest" "$work/linger" "$work/game"
for tool in bash awk sed grep find stat id ln cat mkdir mktemp rm tail env seq true chmod dirname flock ls nproc \
  readlink sh sleep setsid; do
  ln -s "$(type -P "$tool")" "$work/bin/$tool"
done
printf '%s\n' '[play]' present-sdl missing-play '' '[check]' present-gtest missing-check '# sanitizers' \
  '[sanitize]' missing-sanitize >"$work/missing-packages.txt"
printf '%s\n' '[play]' present-sdl '' '[check]' present-gtest >"$work/installed-packages.txt"
cp "$work/missing-packages.txt" "$checkout/packages.txt"

# be UID: the cases that follow run as the user with that number, in a checkout of theirs that has no build folder
# yet, as root can arrange for any user and others only for themselves. The set-up calls the user $user, and gives
# them back a folder with chown as $owner. $name is the user's name, if they have one.
as_user=()
be() {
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
    name='' user="user $uid" owner=$uid:$("${as_user[@]}" id -g)
  fi
  if ! "${as_user[@]}" test -r "$checkout/tools/setup.sh"; then
    echo "$user cannot reach $work, so these cases are left out. Set TMPDIR to a folder that others may enter."
    exit "$skipped"
  fi
}

# Runs the set-up's FUNCTION with ARGUMENTS in the checkout, as somebody other than root, with PATH set to $path and
# temporary files in $work/tmp.
path=$work/bin
as_user() {
  "${as_user[@]}" env -i PATH="$path" TMPDIR="$work/tmp" bash -c 'cd "$1" && source tools/setup.sh && "${@:2}"' - \
    "$checkout" "$@"
}

# start NAME COMMAND [ARGUMENT...]: runs COMMAND in the checkout as as_user runs a function, in a process group of its
# own, as a terminal would, until finish NAME. What it says goes to $work/NAME. SIGINT ends it as it would from a
# terminal, also where whatever started the tests has it ignored.
start() {
  local name=$1
  shift
  set -m
  "${as_user[@]}" env -i --default-signal=INT PATH="$path" TMPDIR="$work/tmp" bash -c 'cd "$1" && exec "${@:2}"' - \
    "$checkout" "$@" >"$work/$name" 2>&1 &
  set +m
  started[$name]=$!
}
declare -A started

# finish NAME: waits for what start NAME started, ten seconds at most, and then keeps its status in $status and what it
# said in $said. One that does not end by then is killed, and counts as failed.
finish() {
  local i
  for ((i = 0; i < 100; i++)); do
    kill -0 "${started[$1]}" 2>/dev/null || break
    sleep 0.1
  done
  ((i < 100)) || { kill -KILL -- "-${started[$1]}"; fail "$1: did not end"; }
  status=0
  wait "${started[$1]}" 2>/dev/null || status=$?
  said=$(cat "$work/$1")
}

# soon WHAT COMMAND [ARGUMENT...]: waits ten seconds at most for COMMAND to succeed, failing, said to be WHAT, if it
# does not.
soon() {
  local what=$1 i
  shift
  for ((i = 0; i < 100; i++)); do
    "$@" && return
    sleep 0.1
  done
  fail "$what"
}

# run FUNCTION [ARGUMENT...]: as_user, keeping its status in $status and what it said in $said.
run() {
  status=0
  said=$(as_user "$@" 2>&1) || status=$?
}

# as_root [NAME=VALUE...] COMMAND: runs COMMAND in the checkout as root, with what as_user sets and the NAMEs in its
# environment, keeping its status in $status and what it said in $said.
as_root() {
  status=0
  said=$(cd "$checkout" && env -i PATH="$path" TMPDIR="$work/tmp" "$@" 2>&1) || status=$?
}

fail() {
  printf 'FAILED as %s: %s\n' "$user" "$*" >&2
  failures=$((failures + 1))
}

# expect NAME STATUS TEXT [ABSENT TEXT...]: the last run ended with STATUS and said TEXT, and none of the ABSENT TEXTs.
expect() {
  local absent met=yes
  [[ $status == "$2" && $said == *"$3"* ]] || met=
  for absent in "${@:4}"; do
    [[ $said != *"$absent"* ]] || met=
  done
  [[ $met ]] || fail "$1: status $status, said:"$'\n'"$said"
}

# one_line NAME: the last run said one line at most.
one_line() {
  [[ $said != *$'\n'* ]] || fail "$1: said more than one line:"$'\n'"$said"
}

# ended_within NAME SINCE SECONDS: what finish NAME waited for ended less than SECONDS after SINCE, an
# $EPOCHREALTIME.
ended_within() {
  local taken=$(((${EPOCHREALTIME/[.,]/} - ${2/[.,]/}) / 1000))
  ((taken < $3 * 1000)) || fail "$1: ended $taken ms after the signal"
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

  # One that links to a place that is not there, on a disk that is not mounted say, is refused before anything else is
  # said or installed, and the place is left as it is, for root as for the user.
  mv "$work/other disk" "$work/unmounted disk"
  local refusal="$checkout/build is a symbolic link to $work/other disk, which is not there. Make that folder, or \
remove the link, and then run this again." command who
  build_refused "a link to a missing build folder" "$refusal"
  for command in ./play ./check; do
    for who in "$user" root; do
      if [[ $who != root ]]; then
        run "$command"
      elif ((EUID == 0)); then
        as_root "$command"
      else
        continue
      fi
      expect "$command through a link to a missing build folder, as $who" 1 "$refusal"
      one_line "$command through a link to a missing build folder, as $who"
      [[ ! -e "$work/other disk" ]] || fail "$command through a link to a missing build folder, as $who: made it"
    done
  done
  mv "$work/unmounted disk" "$work/other disk"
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

  # CMake run through a link to the checkout, by hand say, records the path through the link, where ./play and
  # ./check run from the checkout itself: the same build, which is kept.
  ln -s "$made_for" "$work/link"
  checkout=$work/link
  build_runs "a build made through a link to the checkout"
  checkout=$made_for
  build_runs "a build made through a link, from the checkout"
  [[ $said != *afresh* ]] || fail "a build made through a link, from the checkout: said"$'\n'"$said"
  rm -rf "$work/link" "$checkout/build"

  # A copy whose build folder links to one elsewhere shares its cache with the original: only the checkout differs. A
  # build folder copied from another preset's differs only in its cache. CMake refuses either alone.
  folders "$checkout/build"
  mv "$checkout/build" "$work/other disk"
  ln -s "$work/other disk" "$checkout/build"
  build_runs "a linked build folder, to be copied"
  checkout=$work/copy
  cp -a "$made_for" "$checkout"
  build_runs "a copy of a checkout with a linked build folder"
  [[ $said == "build/release was made for the checkout at $made_for; starting it afresh for this one." ]] ||
    fail "a copy of a checkout with a linked build folder: said"$'\n'"$said"
  rm -rf "$checkout" "$work/other disk" "$made_for/build"
  checkout=$made_for
  run build debug vellmoor
  cp -a "$checkout/build/debug" "$checkout/build/release"
  build_runs "a build folder copied from another preset's"
  [[ $said == "build/release was made as $checkout/build/debug; starting it afresh." ]] ||
    fail "a build folder copied from another preset's: said"$'\n'"$said"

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

  # A checkout moved with a build folder of root's is refused as it is, rather than started afresh, which the user
  # could not do.
  build_runs "a build folder to be moved and given to root"
  local made_for=$checkout checkout=$work/moved
  chown -R 0:0 "$made_for/build"
  mv "$made_for" "$checkout"
  build_refused "a moved checkout with a build folder of root's" \
    "The build cannot write $checkout/build, which belongs to root" afresh
  [[ -e $checkout/build/release/CMakeCache.txt ]] || fail "a moved checkout with a build folder of root's: emptied it"
  rm -rf "$checkout/build"
  mv "$checkout" "$made_for"
  checkout=$made_for

  # On behalf of the user who ran them, by sudo, doas or pkexec, in a checkout of theirs, neither command writes
  # anything, nor first installs what is missing. doas names the user, who must have a name for it.
  local command behalf tool
  local behalves=("sudo SUDO_UID=$uid" "pkexec PKEXEC_UID=$uid")
  [[ -z $name ]] || behalves+=("doas DOAS_USER=$name")
  for command in ./play ./check; do
    for behalf in "${behalves[@]}"; do
      tool=${behalf%% *}
      as_root "${behalf#* }" "$command"
      expect "$command under $tool" 1 "Run $command without $tool, as $user: it uses sudo itself to install the \
packages it needs."
      one_line "$command under $tool"
      [[ ! -e $checkout/build ]] || { fail "$command under $tool: wrote $checkout/build"; rm -rf "$checkout/build"; }
    done
  done

  # Root proper, as CI runs them, goes on, in the user's checkout as in one of root's own, also where sudo, doas or
  # pkexec made root root.
  cp "$work/installed-packages.txt" "$checkout/packages.txt"
  rm -f "$work/marks/cmake-ran"
  as_root ./play
  expect "./play as root" 0 ""
  [[ -e $work/marks/cmake-ran ]] || fail "./play as root: CMake did not run"
  rm -rf "$checkout/build" "$work/marks/game-running"
  chown -R 0:0 "$checkout"
  for behalf in SUDO_UID=0 DOAS_USER=root PKEXEC_UID=0; do
    as_root "$behalf" ./check
    expect "./check as root with $behalf" 0 ""
  done
  rm -rf "$checkout/build" "$work/marks/cmake-ran"
  chown -R "$uid:$uid" "$checkout"
  cp "$work/missing-packages.txt" "$checkout/packages.txt"
}

commands() {
  cp "$work/installed-packages.txt" "$checkout/packages.txt"
  # Ctrl-C in the middle of the tests returns at once, as interrupted, saying at most that it waits for what the tests
  # left running, which it then does before it removes the run's folder. TMPDIR is left as it was. A run cut shorter
  # still, by SIGKILL, leaves its folder in the checkout, which the next run removes.
  local signal found sent
  for signal in INT KILL; do
    found=$(ls -A "$work/tmp")
    : >"$work/marks/tests-wait"
    start "SIG$signal" ./check
    soon "SIG$signal: the tests never started" test -e "$work/marks/tests-running"
    # Else the shell would say that it was killed.
    [[ $signal != KILL ]] || disown "${started[SIG$signal]}"
    sent=$EPOCHREALTIME
    kill "-$signal" -- "-${started[SIG$signal]}"
    finish "SIG$signal"
    if [[ $signal == INT ]]; then
      ended_within SIGINT "$sent" 5
      expect SIGINT 130 ""
      [[ -z $said || $said == "Waiting for "* ]] || fail "SIGINT: said"$'\n'"$said"
      one_line SIGINT
      soon "SIGINT: what the tests left running never ended" test -e "$work/marks/lingered"
      rm -f "$work/marks/lingered"
      [[ -z $(ls -A "$checkout/build/runs") ]] || fail "SIGINT: left $(ls -A "$checkout/build/runs") in build/runs"
    fi
    [[ $(ls -A "$work/tmp") == "$found" ]] || fail "SIG$signal: left in TMPDIR:"$'\n'"$(ls -A "$work/tmp")"
    rm -rf "$work/marks/tests-wait" "$work/marks/tests-running"
    start "after SIG$signal" ./check
    finish "after SIG$signal"
    expect "after SIG$signal" 0 ""
    [[ -z $(ls -A "$checkout/build/runs" 2>/dev/null) ]] ||
      fail "after SIG$signal: left $(ls -A "$checkout/build/runs") in $checkout/build/runs"
  done

  # Ctrl-C again while it waits returns at once, and leaves the run's folder to the next run, which waits in turn,
  # saying so, for what the tests left running to end, and then removes it.
  local left
  found=$(ls -A "$work/tmp")
  : >"$work/marks/tests-wait"
  : >"$work/marks/linger"
  start twice ./check
  soon "Ctrl-C twice: the tests never started" test -e "$work/marks/tests-running"
  kill -INT -- "-${started[twice]}"
  soon "Ctrl-C twice: never said that it waits" grep -q "^Waiting for " "$work/twice"
  sent=$EPOCHREALTIME
  kill -INT -- "-${started[twice]}"
  finish twice
  ended_within "Ctrl-C twice" "$sent" 2
  expect "Ctrl-C twice" 130 "Waiting for "
  one_line "Ctrl-C twice"
  left=$(ls -A "$checkout/build/runs")
  rm -r "$work/marks/tests-wait" "$work/marks/tests-running"
  start "after Ctrl-C twice" ./check
  soon "after Ctrl-C twice: never said that it waits" grep -q "^Waiting for .*build/runs/$left" \
    "$work/after Ctrl-C twice"
  rm "$work/marks/linger"
  finish "after Ctrl-C twice"
  expect "after Ctrl-C twice" 0 "Waiting for "
  one_line "after Ctrl-C twice"
  soon "after Ctrl-C twice: what the tests left running never ended" test -e "$work/marks/lingered"
  rm -f "$work/marks/lingered"
  [[ -z $(ls -A "$checkout/build/runs") ]] ||
    fail "after Ctrl-C twice: left $(ls -A "$checkout/build/runs") in build/runs"
  [[ $(ls -A "$work/tmp") == "$found" ]] || fail "Ctrl-C twice: left in TMPDIR:"$'\n'"$(ls -A "$work/tmp")"

  # So does Ctrl-C during the build.
  : >"$work/marks/out-of-date"
  : >"$work/marks/hold-build"
  rm -f "$work/marks/building"
  start "SIGINT in the build" ./check
  soon "SIGINT in the build: it never built" test -e "$work/marks/building"
  sent=$EPOCHREALTIME
  kill -INT -- "-${started[SIGINT in the build]}"
  finish "SIGINT in the build"
  ended_within "SIGINT in the build" "$sent" 2
  expect "SIGINT in the build" 130 ""
  rm "$work/marks/out-of-date" "$work/marks/hold-build" "$work/marks/building"

  # The plays run in a folder of their own, which Ctrl-C removes too, also under dash.
  found=$(ls -A "$work/tmp")
  : >"$work/marks/game-wait"
  start in-own-folder sh tests/scripts/in-own-folder.sh "$work/game"
  soon "in-own-folder.sh never ran the game" test -e "$work/marks/game-running"
  kill -INT -- "-${started[in-own-folder]}"
  finish in-own-folder
  [[ $(ls -A "$work/tmp") == "$found" ]] ||
    fail "in-own-folder.sh under SIGINT: left in TMPDIR:"$'\n'"$(ls -A "$work/tmp")"
  rm -rf "$work/marks/game-wait" "$work/marks/game-running"

  # Two at once after a change: the second waits for the first's build, saying so, and then leaves alone the folder of
  # the first's tests, which are still running.
  local waiting="Waiting for the other ./play or ./check in this checkout to finish its build."
  : >"$work/marks/out-of-date"
  : >"$work/marks/hold-build"
  : >"$work/marks/tests-wait"
  rm -f "$work/marks/cmake-ran" "$work/marks/building"
  start first ./check
  soon "the first ./check never built" test -e "$work/marks/building"
  start second ./check
  soon "the second ./check never said that it waits" grep -qF "$waiting" "$work/second"
  [[ $(<"$work/marks/cmake-ran") == ran ]] || fail "the second ./check ran CMake during the first's build"
  rm "$work/marks/hold-build"
  soon "the first ./check never tested" test -e "$work/marks/tests-running"
  finish second
  expect "the second of two at once" 0 "$waiting"
  [[ $said == "$waiting" ]] || fail "the second of two at once said more than one line:"$'\n'"$said"
  rm "$work/marks/tests-wait"
  finish first
  expect "the first of two at once" 0 ""
  rm -r "$work/marks/tests-running"

  # ./play keeps ./check waiting while it builds, but not while the game runs.
  : >"$work/marks/out-of-date"
  : >"$work/marks/hold-build"
  : >"$work/marks/game-wait"
  rm -f "$work/marks/building"
  start play ./play
  soon "./play never built" test -e "$work/marks/building"
  start check ./check
  soon "./check never said that it waits for ./play" grep -qF "$waiting" "$work/check"
  rm "$work/marks/hold-build"
  soon "the game never started" test -e "$work/marks/game-running"
  finish check
  expect "./check beside a game" 0 "$waiting"
  kill -0 "${started[play]}" 2>/dev/null || fail "./check waited for the game to end"
  rm "$work/marks/game-wait"
  finish play
  expect "./play beside a ./check" 0 ""
  rm -r "$work/marks/game-running"

  # On a terminal, the run ends by saying why each skipped test was skipped, from the report that it has ctest write;
  # into a pipe, it adds nothing to ctest's own lines.
  local skips='app.Suite.Skips was skipped: user 65534 cannot reach "a & b <c>"
scripts.part was skipped: Only root can do it.'
  status=0
  said=$(cd "$checkout" && "${as_user[@]}" env -i PATH="$path" TMPDIR="$work/tmp" SHELL=/bin/sh \
    "$(type -P script)" -qec ./check /dev/null 2>&1) || status=$?
  said=${said//$'\r'/}
  expect "./check on a terminal" 0 "$skips" "Internal ctest changing into directory" "Label Time Summary"
  start piped ./check
  finish piped
  expect "./check into a pipe" 0 "" "was skipped"
  cp "$work/missing-packages.txt" "$checkout/packages.txt"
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
