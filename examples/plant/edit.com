#!/bin/sh
# The editor that batchplan starts for "Печать+редактирование": opens a code
# page 866 file with CR LF line ends in the user's own editor as UTF-8 text
# and writes it back as code page 866 with CR LF. The file is left untouched
# when the editor fails or the edited text has characters that code page 866
# lacks; the edited text is then kept beside it and the reason is told, in
# Russian and in the terminal's own code set, naming the file the user edits.
set -u

# Writes a message to standard error in the locale's code set.
say() {
  charmap=$(locale charmap 2>/dev/null || echo UTF-8)
  if [ "$charmap" = UTF-8 ]; then
    printf '%s\n' "$*" >&2
  else
    printf '%s\n' "$*" | iconv -f UTF-8 -t "$charmap//TRANSLIT" >&2 2>/dev/null ||
      printf '%s\n' "$*" >&2
  fi
}

if [ $# -ne 1 ]; then
  say "Вызов: edit.com ФАЙЛ"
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
    say "Нажмите Enter, чтобы вернуться в программу."
    read -r _ || true
  fi
}

fail() {
  say "edit.com: $*"
  pause
  exit 1
}

[ -f "$file" ] || fail "файл $file не найден"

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
  [ -n "$editor" ] || fail "редактор не найден: задайте VISUAL или EDITOR"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/edit.com.XXXXXX") ||
  fail "не удалось создать временную папку; файл $file не изменён"
trap 'rm -rf "$work"' EXIT
text="$work/$(basename "$file").txt"

# Code page 866 maps every byte, so reading never fails; CR before LF goes.
iconv -f CP866 -t UTF-8 "$file" | awk '{ sub(/\r$/, ""); print }' >"$text" ||
  fail "файл $file не удаётся прочитать"
cp "$text" "$work/original"

# VISUAL and EDITOR may hold options ("emacs -nw"), so they are split at blanks.
# shellcheck disable=SC2086
$editor "$text" || fail "редактор завершился с ошибкой; файл $file не изменён"

cmp -s "$text" "$work/original" && exit 0

awk '{ printf "%s\r\n", $0 }' "$text" >"$work/crlf" ||
  fail "не удалось преобразовать текст; файл $file не изменён"
if ! iconv -f UTF-8 -t CP866 "$work/crlf" >"$work/back" 2>/dev/null; then
  # The first line that does not convert: where the text without the
  # characters that lack a form first differs from the edited one.
  { iconv -c -f UTF-8 -t CP866 "$work/crlf" 2>/dev/null || true; } | iconv -f CP866 -t UTF-8 |
    awk '{ sub(/\r$/, ""); print }' >"$work/convertible"
  line=$(awk 'NR == FNR { kept[NR] = $0; next } kept[FNR] != $0 { print FNR; exit }' \
    "$work/convertible" "$text")
  kept="$file.utf8"
  if cp "$text" "$kept" 2>/dev/null; then
    kept="правленый текст сохранён в $kept"
  else
    kept="правленый текст не сохранён: в папку $(dirname "$file") нельзя писать"
  fi
  fail "в строке ${line:-?} есть знаки, которых нет в кодовой странице 866;" \
    "файл $file не изменён, $kept"
fi

# Replace the file in one step, so that a failure leaves the old one whole.
dir=$(dirname "$file")
new=$(mktemp "$dir/.edit.com.XXXXXX") || fail "в папку $dir нельзя писать; файл $file не изменён"
if ! cp "$work/back" "$new" || ! chmod --reference="$file" "$new" || ! mv -f "$new" "$file"; then
  rm -f "$new"
  fail "не удалось записать файл $file; он не изменён"
fi
