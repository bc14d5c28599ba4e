// The data file reader on any bytes: it never crashes, and what it read is
// a plant that the writer and reader agree on: written, read and written
// again, it gives the same file twice. The first writing may still change
// the text of a value: a tiny negative one is written "-0.00" and read as
// 0, so the files compared are the second and third.
#include <cstdint>
#include <cstdlib>

#include "fuzz_folder.h"
#include "plant/data_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzFolder folder;
  folder.Write("input.dat", data, size);
  PlantData read;
  ReadDataFile(read, folder.File("input.dat"));

  for (const char* name : {"first.dat", "second.dat", "third.dat"}) {
    if (WriteDataFile(read, folder.File(name))) std::abort();
    read = PlantData{};
    if (ReadDataFile(read, folder.File(name))) std::abort();
  }
  if (folder.Read("second.dat") != folder.Read("third.dat")) std::abort();
  return 0;
}
