#!/bin/sh
# Runs a command in a new empty folder, removed afterwards, so that what the command writes where it runs goes nowhere
# else. Exits as the command did.
#
#   in-own-folder.sh COMMAND [ARGUMENT...]
folder=$(mktemp -d) || exit
trap 'rm -rf "$folder"' EXIT
# dash leaves the EXIT trap out when a signal ends it, as when Ctrl-C stops ctest: the folder is removed first, and the
# signal then ends the shell as it would have.
for signal in HUP INT TERM; do
  trap 'rm -rf "$folder"; trap - '"$signal"' EXIT; kill -'"$signal"' $$' "$signal"
done
cd "$folder" || exit
"$@"
