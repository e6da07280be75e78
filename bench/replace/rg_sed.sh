#!/bin/sh
# The plain-tools replacement the editor's is measured against: every file naming one GUID found by
# rg and rewritten by sed. Each run goes the other way from the last (the state is kept beside the
# tree), so repeated runs have the same work. Usage: rg_sed.sh <tree> <GUID a> <GUID b>
set -eu
tree=$1 a=$2 b=$3
if [ -e "$tree.sed-replaced" ]; then
	old=$b new=$a
	rm "$tree.sed-replaced"
else
	old=$a new=$b
	: > "$tree.sed-replaced"
fi
rg -j1 -l -F "$old" "$tree" | xargs -r sed -i "s/$old/$new/g"
