#!/bin/sh
# Runs the demo program in a real terminal (a tmux pane, 80x25,
# TERM=tmux-256color) and checks what it shows after keys, mouse reports,
# resizes and signals, and that the terminal is restored when it ends.
#
#   tmux_demo_test.sh DEMO SCENARIO
#
# SCENARIO is one of: keys, windows, mouse, close, resize, external, signals. A private tmux
# server (-L) with its own configuration: a user's tmux is never touched.
# Every wait polls the screen with a time limit.
set -eu

demo=$1
scenario=$2
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 1; }

work=$(mktemp -d)
socket="batchplan-test-$$"
export LC_ALL=C.UTF-8
unset TMUX

tm() { tmux -L "$socket" "$@"; }
cleanup() {
  tm kill-server 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cat >"$work/tmux.conf" <<'EOF'
set -g default-terminal tmux-256color
set -g status off
set -g remain-on-exit on
EOF

fail() {
  echo "FAILED: $*"
  echo "--- screen ---"
  tm capture-pane -p -t demo || true
  exit 1
}

screen() { tm capture-pane -p -t demo; }
row() { screen | sed -n "$1p"; }

# Polls for up to 10 s until a check holds.
eventually() {
  what=$1
  shift
  tries=0
  until "$@"; do
    tries=$((tries + 1))
    [ "$tries" -le 200 ] || fail "$what"
    sleep 0.05
  done
}
shows() { screen | grep -qF -- "$1"; }
hides() { ! shows "$1"; }
row_shows() { row "$1" | grep -qF -- "$2"; }
wait_for() { eventually "no \"$1\" on the screen" shows "$1"; }
wait_gone() { eventually "\"$1\" stays on the screen" hides "$1"; }
wait_row() { eventually "no \"$2\" on row $1" row_shows "$1" "$2"; }
# Only the active window shows the close icon on its title row.
active() { screen | grep -F -- "$1" | grep -qF "[■]"; }
moved_to() { [ "$(column_of "$1")" -eq "$2" ]; }

keys() { tm send-keys -t demo "$@"; }
bytes() { tm send-keys -t demo -l "$1"; }
# A press and a release of the left button at a 0-based cell, as SGR
# mouse reports.
click() {
  bytes "$(printf '\033[<0;%d;%dM\033[<0;%d;%dm' $(($1 + 1)) $(($2 + 1)) $(($1 + 1)) $(($2 + 1)))"
}
# Where a text first shows: its 0-based column, and its screen line (from 1).
column_of() { row "$(row_of "$1")" | sed "s/$1.*//" | tr -d '\n' | wc -m; }
row_of() { screen | grep -n -m1 -F -- "$1" | cut -d: -f1; }

start() {
  tm -u -f "$work/tmux.conf" new-session -d -x 80 -y 25 -s demo \
    "sh -c 'stty -g >\"$work/before\"; \"$demo\"; echo \"exit status \$?\"; stty -g >\"$work/after\"; exec sleep 600'"
  wait_for "Журнал"
  wait_row 25 "Alt-X Выход"
}

demo_pid() {
  shell=$(tm display -p -t demo '#{pane_pid}')
  pid=$(cut -d' ' -f1 "/proc/$shell/task/$shell/children")
  [ -n "$pid" ] || fail "the demo is not running"
  echo "$pid"
}

# The program ended with the status and gave the terminal back: normal
# screen, cursor shown, mouse reports off, the terminal mode it found.
expect_end() {
  wait_for "exit status $1"
  flags=$(tm display -p -t demo \
    'alternate=#{alternate_on} cursor=#{cursor_flag} mouse=#{mouse_any_flag}#{mouse_button_flag}#{mouse_sgr_flag}')
  [ "$flags" = "alternate=0 cursor=1 mouse=000" ] || fail "terminal not restored: $flags"
  eventually "the shell did not go on after the program" test -s "$work/after"
  cmp -s "$work/before" "$work/after" ||
    fail "terminal mode not restored: $(cat "$work/before") became $(cat "$work/after")"
}

start
case $scenario in
keys)
  # F10 opens the menu, Enter chooses its first item.
  keys F10
  wait_for "Новое окно"
  keys Enter
  wait_for "Окно 2"
  # Alt with a function key as tmux sends it, and keys the demo logs.
  keys M-F5
  wait_for "Клавиша 6C00"
  keys F7 PageUp End
  wait_for "Клавиша 4F00"
  screen | grep -qF "Клавиша 4100" || fail "F7 not decoded"
  screen | grep -qF "Клавиша 4900" || fail "PgUp not decoded"
  # The second route: Esc, a pause, then 3 is F3 (a new window).
  keys Escape
  wait_for "Клавиша 011B"
  keys 3
  wait_for "Окно 3"
  # After a lone Esc the status line shows the route; a function key typed
  # then is itself (F3 opens a window, it is not Alt-F3 closing one).
  keys Escape
  wait_for "Esc: цифра = F1..F10"
  keys F3
  wait_for "Окно 4"
  wait_gone "Esc: цифра"
  # Unused, the route runs out after a second and the hint goes.
  keys Escape
  wait_for "Esc: цифра"
  wait_gone "Esc: цифра"
  # A dialog: Cyrillic typed in UTF-8, then Alt with the OK button's letter.
  keys F2
  wait_for "Ввод"
  bytes "Проба"
  keys M-o
  wait_gone "Ввод"
  wait_for "Введено: Проба"
  keys M-x
  expect_end 0
  ;;
windows)
  # Window keys: Alt with the number, Ctrl-F6, Shift-Ctrl-F6, Ctrl-F5, Ctrl-W.
  keys F3
  wait_for "Окно 2"
  keys M-1
  eventually "Alt-1 did not bring window 1 forward" active "Журнал"
  keys C-F6
  eventually "Ctrl-F6 did not bring the next window forward" active "Окно 2"
  keys C-S-F6
  eventually "Shift-Ctrl-F6 did not bring the previous window forward" active "Журнал"
  from=$(column_of "Журнал")
  keys C-F5 Right Right Enter
  eventually "Ctrl-F5 and the arrows did not move the window" moved_to "Журнал" $((from + 2))
  keys C-w
  wait_gone "Журнал"
  eventually "Ctrl-W left no active window" active "Окно 2"
  keys M-x
  expect_end 0
  ;;
mouse)
  # A click on the menu title opens it, a click on an item chooses it.
  click 3 0
  wait_for "Диалог..."
  click "$(column_of "Диалог")" $(($(row_of "Диалог") - 1))
  wait_for "Ввод"
  click $(($(column_of "Отмена") + 1)) $(($(row_of "Отмена") - 1))
  wait_gone "Ввод"
  # A press on the desktop reaches the application, in SGR and X10 form.
  click 70 20
  wait_for "Мышь 70,20"
  bytes "$(printf '\033[M %s%s' "$(printf "\\$(printf %03o $((33 + 60)))")" "$(printf "\\$(printf %03o $((33 + 18)))")")"
  wait_for "Мышь 60,18"
  # A click on the status line's "Alt-X Выход" ends the program.
  click 3 24
  expect_end 0
  ;;
close)
  keys F3
  wait_for "Окно 2"
  keys M-F3
  wait_gone "Окно 2"
  # xterm's own Alt-F3 bytes, the same as a cursor-position report.
  bytes "$(printf '\033[1;3R')"
  wait_gone "Журнал"
  keys M-x
  expect_end 0
  ;;
resize)
  tm resize-window -t demo -x 60 -y 20
  wait_row 20 "Alt-X Выход"
  # Below 80 x 25 the top row says so, in place of the menu bar.
  row 1 | grep -qF "Экран мал: нужно не менее 80 x 25" || fail "no too-small line"
  tm resize-window -t demo -x 20 -y 5
  wait_row 5 "Alt-X"
  tm resize-window -t demo -x 80 -y 25
  wait_row 25 "Alt-F3 Закрыть"
  wait_row 1 "Файл"
  wait_for "Журнал"
  # A resize while a dialog runs: the dialog keeps working.
  keys F2
  wait_for "Ввод"
  tm resize-window -t demo -x 70 -y 22
  wait_row 22 "Alt-X Выход"
  bytes "abc"
  keys Enter
  wait_gone "Ввод"
  wait_for "Введено: abc"
  keys M-x
  expect_end 0
  ;;
external)
  # The terminal is handed over in its normal mode and taken back.
  keys F4
  wait_for "external program, Enter ends it"
  flags=$(tm display -p -t demo 'alternate=#{alternate_on} cursor=#{cursor_flag} mouse=#{mouse_any_flag}#{mouse_sgr_flag}')
  [ "$flags" = "alternate=0 cursor=1 mouse=00" ] || fail "terminal not handed over: $flags"
  [ "$(stty -F "$(tm display -p -t demo '#{pane_tty}')" -g)" = "$(cat "$work/before")" ] ||
    fail "terminal not in its normal mode for the external program"
  keys Enter
  wait_for "Программа: 0"
  wait_row 25 "Alt-X Выход"
  wait_gone "external program"
  flags=$(tm display -p -t demo 'alternate=#{alternate_on} mouse=#{mouse_any_flag}#{mouse_sgr_flag}')
  [ "$flags" = "alternate=1 mouse=11" ] || fail "terminal not taken back: $flags"
  keys F3
  wait_for "Окно 2"
  keys M-x
  expect_end 0
  ;;
signals)
  for signal in INT TERM HUP; do
    case $signal in INT) number=2 ;; TERM) number=15 ;; HUP) number=1 ;; esac
    kill "-$signal" "$(demo_pid)"
    expect_end $((128 + number))
    [ "$signal" != HUP ] || break
    # A fresh server for the next signal (a new socket: the old server may
    # still be shutting down).
    tm kill-server
    socket="$socket-$signal"
    rm -f "$work/before" "$work/after"
    start
  done
  ;;
*)
  echo "unknown scenario: $scenario"
  exit 2
  ;;
esac
echo "passed: $scenario"
