#!/usr/bin/env bash
# run.sh JAVA JAR LIBRARY PROBE ASSETS: a first and a second start on one save, each in a JVM of its own.
set -euo pipefail
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

exported=$(nm -D --defined-only "$3" | awk '{ print $3 }')
if grep -vE '^(JNI_OnLoad|Java_com_quillbarrow_ghastreaper2_Game(Surface|Activity)_native\w+)$' <<<"$exported"; then
    echo "The library exports the names above, which are not its JNI functions."
    exit 1
fi

for start in first second; do
    echo "The $start start"
    ALSOFT_DRIVERS=null "$1" -Xcheck:jni -cp "$2" com.quillbarrow.ghastreaper2.JavaHostTest "$3" "$4" "$5" "$data"
done
