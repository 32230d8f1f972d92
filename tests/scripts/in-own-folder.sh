#!/bin/sh
# Runs a command in a new empty folder, removed afterwards, so that what the command writes where it runs goes nowhere
# else. Exits as the command did.
#
#   in-own-folder.sh COMMAND [ARGUMENT...]
folder=$(mktemp -d) || exit
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit
"$@"
