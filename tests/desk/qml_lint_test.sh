#!/usr/bin/env bash
# Qt's QML linter over every QML file under a folder (the simulated head unit's screens and the
# desk kit's example): any file it rejects fails the test, named with the linter's message.
#   qml_lint_test.sh QMLLINT FOLDER
set -euo pipefail
qmllint=$1 folder=$2
mapfile -t files < <(find "$folder" -name '*.qml' | sort)
[ "${#files[@]}" -gt 0 ] || { echo "FAILED: no QML file under $folder"; exit 1; }
failed=0
for file in "${files[@]}"; do
    if ! "$qmllint" "$file"; then
        echo "FAILED: qmllint rejects ${file#"$folder"/}"
        failed=$((failed + 1))
    fi
done
[ "$failed" -eq 0 ] || exit 1
echo "qmllint: ${#files[@]} files pass"
