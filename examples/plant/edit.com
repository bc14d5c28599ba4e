#!/bin/sh
# The editor that batchplan starts for "Печать+редактирование": opens a code
# page 866 file with CR LF line ends in the user's own editor as UTF-8 text
# and writes it back as code page 866 with CR LF. The file is left untouched
# when the editor fails or the edited text has characters that code page 866
# lacks; the edited text is then kept beside it and the reason is told, in
# Russian and in the terminal's own code set, naming the file the user edits.
# Both are written as the program saves a file: links kept and followed only
# where that is safe, owner, group and bits kept.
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

# Where the name $1 leads once its symbolic links are followed as the program
# follows them, part by part of the path: in a folder that others (its group
# or everyone) may write, only a link of the user's own or of the folder's
# owner, so that no one plants a link that leads the write to another file
# of the user's.
resolve() {
  rest=$1
  case $rest in
    /*) done=/ ;;
    *) done="" ;;
  esac
  links=0
  while [ -n "$rest" ]; do
    part=${rest%%/*}
    case $rest in
      */*) rest=${rest#*/} ;;
      *) rest="" ;;
    esac
    case $part in "" | .) continue ;; esac
    case $done in
      "") next=$part ;;
      */) next=$done$part ;;
      *) next=$done/$part ;;
    esac
    if [ -L "$next" ]; then
      links=$((links + 1))
      [ "$links" -le 40 ] || return 1
      folder=${done:-.}
      bits=$(stat -L -c %a -- "$folder") || return 1
      if [ $((0$bits & 022)) -ne 0 ]; then
        owner=$(stat -c %u -- "$next")
        [ "$owner" = "$(id -u)" ] || [ "$owner" = "$(stat -L -c %u -- "$folder")" ] || return 1
      fi
      link=$(readlink -- "$next") || return 1
      case $link in /*) done=/ ;; esac
      rest=$link${rest:+/$rest}
    else
      done=$next
    fi
  done
  printf '%s\n' "${done:-.}"
}

# Writes the file $1 under the name $2 as the program saves: where the name
# leads (resolve), in one step through a new file beside it that gets the
# old file's owner, group and bits (a new name: the bits of $3). A file with
# other hard links, or whose owner cannot be kept, is written over in place
# after a copy "<name>~" beside it, removed once the new text is on the
# disk. A file whose bits allow no writing is refused, also to the
# superuser. Sets "saved" to what became of the old text after a failure.
save() {
  saved="он не изменён"
  target=$(resolve "$2") || return 1
  dir=$(dirname -- "$target")
  reference=$3
  if [ -e "$target" ] || [ -L "$target" ]; then
    [ -f "$target" ] && [ ! -L "$target" ] && [ -w "$target" ] || return 1
    [ $((0$(stat -c %a -- "$target") & 0222)) -ne 0 ] || return 1
    reference=$target
  fi
  if [ "$reference" != "$target" ] || [ "$(stat -c %h -- "$target")" -eq 1 ]; then
    new=$(mktemp "$dir/.edit.com.XXXXXX") || return 1
    if cp -- "$1" "$new" && chmod --reference="$reference" -- "$new" &&
      { [ "$reference" != "$target" ] || chown --reference="$target" -- "$new" 2>/dev/null; } &&
      sync -- "$new" && mv -fT -- "$new" "$target"; then
      new=""
      return 0
    fi
    rm -f -- "$new"
    new=""
    [ -f "$target" ] && [ "$reference" = "$target" ] || return 1
  fi
  # In place, so that the file stays the one file of all its names.
  backup=$target~
  new=$(mktemp "$dir/.edit.com.XXXXXX") || return 1
  if ! cp -- "$target" "$new" || ! chmod --reference="$target" -- "$new" ||
    ! sync -- "$new" || ! mv -fT -- "$new" "$backup"; then
    rm -f -- "$new"
    new=""
    return 1
  fi
  new=""
  if cat -- "$1" >"$target" && sync -- "$target"; then
    rm -f -- "$backup"
    return 0
  fi
  if cat -- "$backup" >"$target" && sync -- "$target"; then
    rm -f -- "$backup"
  else
    saved="его прежний текст в $backup"
  fi
  return 1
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
# The hidden new file of a write under way goes too; an end signal ends the
# script by its status, once the editor it waits for has ended.
new=""
trap 'rm -rf "$work"; [ -z "$new" ] || rm -f -- "$new"' EXIT
trap 'exit 129' HUP
trap 'exit 143' TERM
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
  if save "$text" "$kept" "$file" 2>/dev/null; then
    kept="правленый текст сохранён в $kept"
  else
    kept="правленый текст не сохранён: в $kept нельзя писать"
  fi
  fail "в строке ${line:-?} есть знаки, которых нет в кодовой странице 866;" \
    "файл $file не изменён, $kept"
fi

save "$work/back" "$file" "$file" || fail "не удалось записать файл $file; $saved"
