// The shipped editor stand-in "edit.com": the user's editor gets the code
// page 866 file as UTF-8 with LF, and the file comes back as code page 866
// with CR LF, or stays as it was when that cannot be done.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/scratch_folder.h"
#include "text/cp866.h"

namespace fs = std::filesystem;

namespace {

const std::string kEditCom = std::string(BATCHPLAN_SOURCE_DIR) + "/examples/plant/edit.com";

struct Edited {
  int Status;
  std::string Message;  // what edit.com said on standard error
};

// Runs edit.com on `file` with a stand-in editor, the shell text `editor`
// acting on the text file "$1". edit.com speaks in the locale's code set
// (in the C locale it transliterates), so it runs in a UTF-8 locale, one that
// every Debian system has, whatever the caller's own is.
Edited EditWith(const std::string& editor, const std::string& file) {
  WriteBytes("editor", "#!/bin/sh\n" + editor + "\n");
  fs::permissions("editor", fs::perms::owner_all);
  const int status = std::system(
      ("LC_ALL=C.UTF-8 VISUAL=./editor '" + kEditCom + "' '" + file + "' </dev/null 2>message")
          .c_str());
  return {WEXITSTATUS(status), ReadBytes("message")};
}

TEST(EditCom, EditsAsUtf8AndWritesBackCodePage866WithCrLf) {
  ScratchFolder folder;
  const std::string original = Cp866("  1  0  24.00 \r\nР1\r\n");
  const struct {
    const char* how;
    std::string file;
    std::string editor;
    std::string after;
    int status;
    std::string said;  // part of the message; none when it succeeds
  } cases[] = {
      {"a line added", "a.dat", "printf 'Ф2 x\\n' >> \"$1\"", original + Cp866("Ф2 x\r\n"), 0, ""},
      {"the last line without its end", "b.dat", "printf 'end' >> \"$1\"", original + "end\r\n", 0,
       ""},
      {"a name that looks like an option", "-c.dat", "printf 'z\\n' >> \"$1\"", original + "z\r\n",
       0, ""},
      {"a character without a code page 866 form", "d.dat", "printf '\\342\\202\\254\\n' >> \"$1\"",
       original, 1,
       "в строке 3 есть знаки, которых нет в кодовой странице 866; файл d.dat не изменён"},
      {"the editor fails", "e.dat", "printf 'lost\\n' >> \"$1\"; exit 3", original, 1,
       "редактор завершился с ошибкой; файл e.dat не изменён"},
      {"nothing changed", "f.dat", "true", original, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    WriteBytes(c.file, original);
    // The editor sees UTF-8 text with LF line ends.
    WriteBytes("seen", "");
    EditWith("cp \"$1\" seen; " + c.editor, c.file);
    EXPECT_EQ(ReadBytes("seen"), Cp866ToUtf8(Cp866("  1  0  24.00 \nР1\n")));
    WriteBytes(c.file, original);
    const Edited edited = EditWith(c.editor, c.file);
    EXPECT_EQ(edited.Status, c.status) << edited.Message;
    EXPECT_EQ(ReadBytes(c.file), c.after);
    if (c.said.empty()) {
      EXPECT_EQ(edited.Message, "");
    } else {
      EXPECT_NE(edited.Message.find(c.said), std::string::npos) << edited.Message;
    }
  }
  // The text that could not be converted is kept beside the file.
  EXPECT_EQ(ReadBytes("d.dat.utf8"), Cp866ToUtf8(Cp866("  1  0  24.00 \nР1\n")) + "\u20ac\n");
}

}  // namespace
