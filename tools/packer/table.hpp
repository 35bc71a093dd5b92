#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "packer/column.hpp"
#include "packer/formulas.hpp"

namespace stillpeak::packer {

struct PackedTable {
  std::string resource;
  std::string place;           // where it is declared
  std::string text;            // rows joined by '&', fields by '^'
  std::set<std::string> keys;  // of the first column, if that is a key
};

// Every "[resource ...]" of one .table file.
std::vector<PackedTable> PackTables(const std::filesystem::path& file, const Formulas& formulas,
                                    const ItemIds& items);

}  // namespace stillpeak::packer
