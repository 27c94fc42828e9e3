#!/usr/bin/env bash
# The user guide as a reader gets it: Doc.pdf names this version and holds the table of typed
# letters with their Bangla (read back from the PDF's text), and the README points at the
# installer of this version.
# Usage: doc_test.sh DOC_PDF VERSION README
set -uo pipefail
doc=$1 version=$2 readme=$3
passed=0
failed=0
expect() { # NAME TEXT HAYSTACK
  if grep -qF -- "$2" <<<"$3"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL $1: no [$2]"; fi
}

text=$(pdftotext -layout "$doc" -) || { echo "FAIL pdftotext cannot read $doc"; exit 1; }
expect "title" "Quilo $version user guide" "$text"
# Cells of the letter tables, "spelling Bangla". Text extraction moves pre-base vowel signs away
# from their consonant, so the cells chosen here have none.
for cell in "o অ" "OI ঐ" "ka কা" "kI কী" "kh খ" "Ng ঙ" "NG ঞ" "Th ঠ" "Dh ঢ" "N ণ" "Sh ষ" "Rh ঢ়" \
            "t\`\` ৎ" "kk ক্ক" "nd ন্দ" "jNG জ্ঞ" "9 ৯" "\$ ৳"; do
  expect "letter table" "$cell" "$text"
done
expect "a worked example" "বাংলায় গান গাই" "$text"
expect "the installer's name in the guide" "Quilo-$version-setup.exe" "$text"
expect "the installer's name in the README" "Quilo-$version-setup.exe" "$(cat "$readme")"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
