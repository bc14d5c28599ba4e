// The plant's JSON reader on any bytes: it never crashes, and a plant it
// reads is one the data file and its companion file hold as read: written
// and read back, it is the same plant.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "cli/plant_json.h"
#include "companion/companion_file.h"
#include "fuzz_folder.h"
#include "plant/data_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzFolder folder;
  PlantData plant;
  if (ReadPlantJson({reinterpret_cast<const char*>(data), size}, plant)) return 0;
  const std::string file = folder.File("plant.dat");
  if (WriteDataFile(plant, file) || WriteCompanionFile(plant, file)) std::abort();
  PlantData back;
  if (ReadDataFile(back, file) || ReadCompanionFile(back, file)) std::abort();
  if (!(back == plant)) std::abort();
  return 0;
}
