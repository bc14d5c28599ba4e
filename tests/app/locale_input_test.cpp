// The program in a real terminal under a KOI8-R locale: a Cyrillic product
// name typed as the terminal sends it there (KOI8-R bytes) reaches the data
// file as code page 866, and no letter acts as a command. The screen is
// waited for by its Latin texts alone, whatever code set it is drawn in.
#include <gtest/gtest.h>

#include <string>

#include "support/built_locale.h"
#include "support/program_steps.h"
#include "support/scratch_folder.h"
#include "support/temporary_folder.h"
#include "support/terminal_session.h"
#include "text/cp866.h"

namespace {

TEST(LocaleInput, CyrillicTypedUnderKoi8rReachesTheDataFile) {
  if (!TerminalSession::Available()) GTEST_SKIP() << "tmux is not installed";
  ScratchFolder folder;
  const auto localePath = BuiltLocalePath("ru_RU.KOI8-R", folder.Path());
  if (!localePath) GTEST_SKIP() << "ru_RU.KOI8-R can not be made (localedef, locales)";
  std::string environment = "LANG=ru_RU.KOI8-R LC_ALL=ru_RU.KOI8-R";
  if (!localePath->empty()) environment += " LOCPATH=" + TerminalSession::Quoted(*localePath);
  ProgramTerminal terminal(folder.Path(), environment);
  ASSERT_TRUE(terminal.Started()) << terminal.Screen();

  // One apparatus, one product.
  terminal.Keys("F6");
  ASSERT_TRUE(terminal.WaitFor("Cancel")) << terminal.Screen();
  terminal.Text("1");
  terminal.Keys("Tab");
  terminal.Text("1");
  terminal.Keys("Tab");
  terminal.Text("20");
  terminal.Keys("Enter");
  ASSERT_TRUE(terminal.WaitGone("Cancel")) << terminal.Screen();

  // The name "Шаг Ьш" in KOI8-R: "Ь" is 0xF8, which read as a meta bit
  // would be Alt-X and end the program.
  terminal.Keys("F7");
  ASSERT_TRUE(terminal.WaitFor("Cancel")) << terminal.Screen();
  terminal.Keys("-H fb c1 c7 20 f8 db");
  for (const char* number : {"10", "30", "5", "45", "5"}) {
    terminal.Keys("Tab");
    terminal.Text(number);
  }
  terminal.Keys("Enter");
  ASSERT_TRUE(terminal.WaitGone("Cancel")) << terminal.Screen();

  // Saved as koi.dat, then Alt-X.
  terminal.Keys("F2");
  ASSERT_TRUE(terminal.WaitFor("Cancel")) << terminal.Screen();
  terminal.Text("koi");
  terminal.Keys("Enter");
  ASSERT_TRUE(terminal.WaitGone("Cancel")) << terminal.Screen();
  terminal.Keys("M-x");
  ASSERT_TRUE(terminal.EndedWith(0)) << terminal.Screen();

  const std::string saved = ReadBytes("koi.dat");
  EXPECT_NE(saved.find(Cp866("Шаг Ьш")), std::string::npos) << Cp866ToUtf8(saved);
}

}  // namespace
