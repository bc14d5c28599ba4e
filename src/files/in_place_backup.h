// A text written over in place (a file with other hard links, or whose
// owner a new file cannot get) is copied first to a visible backup
// "<name>~" beside it, and until the new text is on the disk a note
// ".batchplan-….writing" (files/temporary_file.h) says which file the
// backup belongs to. A write that did not end (a kill, a crash, a power
// loss) leaves both, and the next load or write of the file puts the old
// text back from the backup.
#pragma once

#include <sys/stat.h>

#include <string>

#include "files/unfinished_write.h"

// The backup and the note of one in-place write, as names in its folder.
struct InPlaceBackup {
  std::string Backup;
  std::string Note;
};

// Copies the file `name` of the folder open as `folder`, whose status is
// `old`, to its backup, with the note, both on the disk; false, with errno
// set, when that fails, leaving neither.
bool MakeInPlaceBackup(int folder, const std::string& name, const struct stat& old,
                       InPlaceBackup& backup);

// Writes the backup's text over the file again; false leaves the backup,
// the one whole copy of the old text, and its note where they are.
bool WriteBackupBack(int folder, const std::string& name, const struct stat& old,
                     const InPlaceBackup& backup);

// Removes the note, then the backup: the new text is on the disk.
void RemoveInPlaceBackup(int folder, InPlaceBackup& backup);

// Leaves the backup and its note where they are after its text could not be
// written back, for the next load or write to put back, also in this process.
void LeaveInPlaceBackup(InPlaceBackup& backup);

// Puts back the old text of an in-place write of the file `name` (with the
// status `file`) that did not end and whose process is gone; `backup` gets
// the backup's name in the folder. A write still under way is left alone:
// one of another process that may still run, or one of this process that
// has not ended. Only a note and a backup of the user's own or of the
// file's owner are taken.
UnfinishedWrite RestoreUnfinishedWriteIn(int folder, const std::string& name,
                                         const struct stat& file, std::string& backup);

// Opens the file `name` of the folder for writing over in place, without
// following a link or waiting on a FIFO, and only while it is still the file
// `old` describes; -1 with errno set otherwise (EACCES for another file).
int OpenInPlace(int folder, const std::string& name, const struct stat& old);

// Makes the folder's entries durable; a folder that cannot be synced leaves
// them as the file system keeps them.
void SyncFolder(int folder);
