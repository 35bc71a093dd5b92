/*
 * Packs a content folder into a resource folder. All packing is done in memory before the first
 * write, so faulty content leaves the resource folder as it was.
 */
#include <cstdlib>
#include <exception>

#include <fmt/core.h>

#include "packer/pack.hpp"

int main(int argc, char** argv) {
  using namespace stillpeak::packer;
  if (argc != 3) {
    fmt::print(stderr, "usage: stillpeak-pack CONTENT_FOLDER RESOURCE_FOLDER\n");
    return EXIT_FAILURE;
  }
  try {
    const std::filesystem::path content = argv[1];
    Resources resources = PackTableFolder(content / "tables");
    // merge keeps the entry already present if a path occurs twice.
    resources.merge(PackTextFolder(content / "texts"));
    resources.merge(PackServerAddresses(content / "settings.toml"));
    WriteResources(resources, argv[2]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
