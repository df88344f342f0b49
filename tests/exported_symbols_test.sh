#!/usr/bin/env bash
# Lists the symbols libtavrelControl.so defines for others and compares them with the ones it
# is meant to export.
set -euo pipefail
lib=$1
expected="CreateAppControl
DestroyAppControl
UFS_CheckFileExists
UFS_Close
UFS_DeleteFile
UFS_Open
UFS_Read
UFS_Write
g_city_code"
# Sanitizer builds add their own runtime hooks; only the library's own names count.
actual=$(nm -D --defined-only "$lib" | awk '$2 ~ /^[A-Z]$/ {print $3}' | grep -v -E '^(__asan|__ubsan|__sanitizer|__lsan|_init$|_fini$|_edata$|_end$|__bss_start$)' | sort)
if [ "$actual" != "$expected" ]; then
    echo "exported symbols differ:"
    diff <(echo "$expected") <(echo "$actual") || true
    exit 1
fi
echo "exported symbols: ok"
