/*
 * Builds the rows of a file list and matches a typed name against them. ChoicesIn lists the folder
 * and gives each row the text it would put in the input line, or none when that text cannot be
 * typed; Completed and FirstBeginningWith then work on those texts alone, without reading the
 * disk. Folder parts are either empty or end with "/", and the functions here rely on that.
 */
#include "commands/file_choices.h"

#include <algorithm>

#include "changes/file_extension.h"
#include "messages/failure_texts.h"
#include "system/folder_listing.h"
#include "text/cp866.h"

namespace {

// The kind of a file named `name` among `kinds`: the one whose extension it
// ends with, a name besides.
std::optional<FileKind> KindOfName(std::string_view name, std::span<const FileKind> kinds) {
  for (const FileKind kind : kinds) {
    const std::string_view extension = FileKindOf(kind).Extension;
    // A name that is nothing but the extension is no file of the kind. The first kind that fits
    // wins, so the order of the kinds matters.
    if (HasExtension(name, extension) && name.size() > extension.size()) return kind;
  }
  return std::nullopt;
}

// What a file's name puts in the input line: without its kind's extension
// as the program writes it, so that the request appends it again; a name
// with the extension in other letters keeps it (the request keeps it too).
std::string TypedName(std::string_view name, FileKind kind) {
  const std::string_view extension = FileKindOf(kind).Extension;
  if (name.ends_with(extension)) name.remove_suffix(extension.size());
  return std::string(name);
}

std::optional<std::string> Typeable(std::string typed, int maxLength) {
  // The limit covers the whole text, folder part included, not the name alone.
  if (static_cast<int>(typed.size()) > maxLength) return std::nullopt;
  return typed;
}

bool IsEntry(const FileChoice& choice) {
  return choice.What == ChoiceKind::Folder || choice.What == ChoiceKind::File;
}

}  // namespace

std::string_view FolderPart(std::string_view typed) {
  const std::size_t slash = typed.rfind('/');
  return slash == std::string_view::npos ? std::string_view{} : typed.substr(0, slash + 1);
}

std::optional<std::string> FolderAbove(std::string_view folder) {
  // Only slashes: this is the root, which has nothing above it. An empty part is the current
  // folder and goes on.
  if (!folder.empty() && folder.find_first_not_of('/') == std::string_view::npos)
    return std::nullopt;
  // Drops the closing slash: "a/b/" becomes "a/b", whose last name is "b", and the result is "a/".
  std::string_view inner = folder.substr(0, folder.empty() ? 0 : folder.size() - 1);
  const std::string_view last = inner.substr(inner.rfind('/') + 1);
  // A part that is empty or ends in ".." cannot be shortened, so it grows: "../" gives "../../".
  if (inner.empty() || last == "..") return std::string(folder) + "../";
  // A "." names the folder it stands in, so it is replaced: "./" gives "../", where cutting it off
  // would lead to the same folder.
  if (last == ".") return std::string(FolderPart(inner)) + "../";
  return std::string(FolderPart(inner));
}

FileChoices ChoicesIn(std::string_view folder, std::span<const FileKind> kinds,
                      const std::vector<RecentFile>& recent, int maxLength) {
  FolderListing listing = ListFolder(folder);
  FileChoices choices{
      .Folder = std::string(folder), .ShownFolder = listing.ShownFolder, .Rows = {}, .Problem = {}};
  for (const RecentFile& file : recent) {
    choices.Rows.push_back({.Shown = file.FullName,
                            .What = ChoiceKind::Recent,
                            .Typed = Typeable(TypedName(file.FullName, file.Kind), maxLength),
                            .Kind = file.Kind});
  }
  if (std::optional<std::string> above = FolderAbove(folder)) {
    choices.Rows.push_back(
        {.Shown = "../", .What = ChoiceKind::Up, .Typed = Typeable(std::move(*above), maxLength)});
  }
  // The recent files and the folder above are already in the rows, so the list still offers a way
  // out of a folder that cannot be read.
  if (listing.Error != 0) {
    choices.Problem = Cp866("Папка не читается: ") + SystemReasonText(listing.Error);
  }
  for (FolderEntry& entry : listing.Entries) {
    if (entry.IsFolder) {
      choices.Rows.push_back(
          {.Shown = entry.Shown + "/",
           .What = ChoiceKind::Folder,
           .Typed = entry.Name ? Typeable(std::string(folder) + *entry.Name + "/", maxLength)
                               : std::nullopt});
      continue;
    }
    // The kind is found from the shown name, before that name is moved into the row. Files of
    // other kinds are left out.
    const std::optional<FileKind> kind = KindOfName(entry.Shown, kinds);
    if (!kind) continue;
    choices.Rows.push_back(
        {.Shown = std::move(entry.Shown),
         .What = ChoiceKind::File,
         .Typed = entry.Name
                      ? Typeable(std::string(folder) + TypedName(*entry.Name, *kind), maxLength)
                      : std::nullopt,
         .Kind = *kind});
  }
  return choices;
}

std::optional<std::string> Completed(std::string_view typed, const FileChoices& choices) {
  // With nothing typed after the last slash, as in "a/", there is no name to complete.
  if (typed.size() == FolderPart(typed).size()) return std::nullopt;
  std::optional<std::string_view> shared;
  for (const FileChoice& choice : choices.Rows) {
    // Recent files and the folder above take no part, nor do rows without a text to type.
    if (!IsEntry(choice) || !choice.Typed || !choice.Typed->starts_with(typed)) continue;
    if (!shared) {
      shared = *choice.Typed;
      continue;
    }
    // Cuts the shared start down to what this text has in common with it: "plan1" and "plan2"
    // leave "plan". It cannot become shorter than the typed name, with which both begin.
    const auto [end, unused] = std::ranges::mismatch(*shared, *choice.Typed);
    shared = shared->substr(0, static_cast<std::size_t>(end - shared->begin()));
  }
  // Typing "plan" with those two adds nothing, so there is no completion.
  if (!shared || shared->size() <= typed.size()) return std::nullopt;
  return std::string(*shared);
}

int FirstBeginningWith(std::string_view typed, const FileChoices& choices) {
  for (std::size_t row = 0; row < choices.Rows.size(); ++row) {
    const FileChoice& choice = choices.Rows[row];
    // An empty typed name fits the first row that has a text, apart from the folder above.
    if (choice.What != ChoiceKind::Up && choice.Typed && choice.Typed->starts_with(typed))
      return static_cast<int>(row);
  }
  return -1;
}
