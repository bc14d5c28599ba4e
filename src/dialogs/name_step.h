// The step that stores a typed name: the text padded with blanks (or cut)
// to the name's width, as the plant's name tables hold names. A name is
// never refused.
#pragma once

#include <string>

#include "dialogs/data_dialog.h"

StoreStep StoreName(int field, std::string& target, int width);
