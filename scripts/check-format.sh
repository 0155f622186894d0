#!/usr/bin/env bash
# Fails when a tracked source file is not formatted as the project's formatters write it: the C++
# by .clang-format, the page's and its tests' JavaScript by .prettierrc.json. Run after
# `npm ci` in tests/web/browser, which brings the JavaScript formatter.
set -euo pipefail
cd "$(dirname "$0")/.."

git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
git ls-files -z 'web/*.js' 'web/*.html' 'web/*.css' 'tests/web/*.mjs' 'tests/web/*.js' |
    xargs -0 tests/web/browser/node_modules/.bin/prettier --check --log-level warn
echo "check-format: every file as its formatter writes it"
