#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kUsage =
    "usage: batchplan [--help | --version]\n"
    "Plans the preventive repairs and the batch calendar of a multi-product plant.\n"
    "Run it without arguments in a working folder to start the program.\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("batchplan %s\n", BATCHPLAN_VERSION);
    return 0;
  }
  if (argc != 1) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::fputs("batchplan: the screen is not built yet\n", stderr);
  return 0;
}
