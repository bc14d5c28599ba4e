// Code page 866 text with letter case set aside: every Latin and Cyrillic
// letter (Ё and the other letters of the code page's last row included) in
// its small form, for finding a text or a name whatever case it was typed in.
#pragma once

#include <string>
#include <string_view>

std::string FoldedCp866(std::string_view text);
// The same in place.
void FoldCp866(std::string& text);
