#!/bin/sh
# The editor that batchplan starts for "Печать+редактирование": opens a code
# page 866 file with CR LF line ends in the user's own editor as UTF-8 text
# and writes it back as code page 866 with CR LF. The file is left untouched
# when the editor fails or the edited text has characters that code page 866
# lacks; the edited text is then kept beside it and the reason is told.
set -u

if [ $# -ne 1 ]; then
  echo "usage: edit.com FILE" >&2
  exit 2
fi
file=$1
# A name that begins with "-" is not taken for an option by the tools below.
case $file in
  -*) file=./$file ;;
esac

# Waits for Enter, so that the message stays readable before the program
# takes the screen back.
pause() {
  if [ -t 0 ]; then
    printf 'Press Enter to return. ' >&2
    read -r _ || true
  fi
}

fail() {
  echo "edit.com: $*" >&2
  pause
  exit 1
}

[ -f "$file" ] || fail "$file: no such file"

if [ -n "${VISUAL:-}" ]; then
  editor=$VISUAL
elif [ -n "${EDITOR:-}" ]; then
  editor=$EDITOR
else
  editor=""
  for candidate in sensible-editor nano vi; do
    if command -v "$candidate" >/dev/null 2>&1; then
      editor=$candidate
      break
    fi
  done
  [ -n "$editor" ] || fail "no editor found: set VISUAL or EDITOR"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/edit.com.XXXXXX") || fail "cannot make a temporary folder"
trap 'rm -rf "$work"' EXIT
text="$work/$(basename "$file").txt"

# Code page 866 maps every byte, so reading never fails; CR before LF goes.
iconv -f CP866 -t UTF-8 "$file" | awk '{ sub(/\r$/, ""); print }' >"$text" ||
  fail "$file: cannot be read"
cp "$text" "$work/original"

# VISUAL and EDITOR may hold options ("emacs -nw"), so they are split at blanks.
# shellcheck disable=SC2086
$editor "$text" || fail "the editor ended with an error; $file is unchanged"

cmp -s "$text" "$work/original" && exit 0

awk '{ printf "%s\r\n", $0 }' "$text" >"$work/crlf" || fail "cannot convert the text"
if ! iconv -f UTF-8 -t CP866 "$work/crlf" >"$work/back" 2>"$work/why"; then
  kept="$file.utf8"
  cp "$text" "$kept" 2>/dev/null || kept="(not kept: $(dirname "$file") is not writable)"
  fail "the text has characters without a code page 866 form ($(cat "$work/why"));" \
    "$file is unchanged, the edited text is in $kept"
fi

# Replace the file in one step, so that a failure leaves the old one whole.
dir=$(dirname "$file")
new=$(mktemp "$dir/.edit.com.XXXXXX") || fail "cannot write in $dir; $file is unchanged"
if ! cp "$work/back" "$new" || ! chmod --reference="$file" "$new" || ! mv -f "$new" "$file"; then
  rm -f "$new"
  fail "cannot write $file; it is unchanged"
fi
