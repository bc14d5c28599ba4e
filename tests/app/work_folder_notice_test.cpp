// The status line's word on a working folder that the run command made.
#include "app/work_folder_notice.h"

#include <gtest/gtest.h>

#include <string>

#include "text/cp866.h"

namespace {

TEST(WorkFolderNotice, NamesTheFolderFromHomeWhereItLiesThere) {
  const struct {
    const char* Folder;
    const char* Home;
    const char* Shown;
  } cases[] = {
      {"/home/planner/batchplan", "/home/planner", "~/batchplan - новая рабочая папка"},
      {"/home/planner/batchplan", "/home/planner/", "~/batchplan - новая рабочая папка"},
      {"/home/planner", "/home/planner", "~ - новая рабочая папка"},
      // Another folder that only begins with the same letters, the root, none.
      {"/home/planner2/plans", "/home/planner", "/home/planner2/plans - новая рабочая папка"},
      {"/srv/plans", "/", "/srv/plans - новая рабочая папка"},
      {"/srv/планы", "", "/srv/планы - новая рабочая папка"},
      // A name that code page 866 cannot show.
      {"/srv/\xE2\x82\xAC", "", "Создана новая рабочая папка"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Folder);
    EXPECT_EQ(Cp866ToUtf8(NewWorkFolderNotice(c.Folder, c.Home)), c.Shown);
  }
}

}  // namespace
