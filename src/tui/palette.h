// The colours of the classic look, as Color attributes (foreground in the low
// nibble, background in the high one). Mapping them to 8 colours or to
// monochrome is the terminal back end's job.
#pragma once

#include "tui/backend.h"

namespace tui::Palette {

inline constexpr unsigned char kDesktopPattern = 0xB1;  // medium shade
inline constexpr Color Desktop = 0x71;                  // blue on grey
// What lies in a window's shadow keeps its characters in dark grey on black.
inline constexpr Color Shadow = 0x08;

// Menu bar, its drop-down boxes and the status line.
inline constexpr Color MenuNormal = 0x70, MenuHotkey = 0x74;
inline constexpr Color MenuSelected = 0x20, MenuSelectedHotkey = 0x24;

// Dialogs and their controls.
inline constexpr Color DialogInterior = 0x70, DialogFrame = 0x70, DialogActiveFrame = 0x7F;
inline constexpr Color DialogTitle = 0x7F, DialogIcons = 0x7A;
inline constexpr Color LabelNormal = 0x70, LabelHotkey = 0x74;
inline constexpr Color LabelLit = 0x7F, LabelLitHotkey = 0x7E;
inline constexpr Color ButtonNormal = 0x20, ButtonDefault = 0x2B, ButtonFocused = 0x2F;
inline constexpr Color ButtonHotkey = 0x2E, ButtonShadow = 0x70;
inline constexpr Color InputNormal = 0x1F, InputSelected = 0x2F, InputArrows = 0x1A;
inline constexpr Color ClusterNormal = 0x30, ClusterFocused = 0x3F;
// A list: its rows, the selected one while the list has the focus and while not.
inline constexpr Color ListNormal = 0x30, ListFocused = 0x2F, ListSelected = 0x3F;

// Windows (blue) and their scroll bars.
inline constexpr Color WindowInterior = 0x1E, WindowFrame = 0x17, WindowActiveFrame = 0x1F;
inline constexpr Color WindowTitle = 0x1F, WindowIcons = 0x1A;
inline constexpr Color ScrollBarPage = 0x31, ScrollBarIcons = 0x31;

}  // namespace tui::Palette
