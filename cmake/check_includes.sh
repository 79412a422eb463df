#!/bin/sh
# check_includes.sh FOLDER 'layer|layer': fails when a file in the folder includes one of those layers.
if grep -rsnE "^#include \"($2)/" "$1"; then
    echo "error: $(basename "$1") must not include the headers above" >&2
    exit 1
fi
