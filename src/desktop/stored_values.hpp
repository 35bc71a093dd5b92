#pragma once

#include <map>
#include <string>

#include "engine/platform.hpp"

namespace stillpeak::desktop {

// Keys and values kept as one JSON object. A damaged one reads as empty.
class StoredValues : public engine::KeyValueStore {
 public:
  enum class Place {
    File,
    Keyring,  // the desktop's, with the file standing in whenever none answers
  };

  StoredValues(engine::Files& files, const std::string& fileName, Place place);
  // Tries once more to store a change that could not be stored.
  ~StoredValues() override;

  std::optional<std::string> Get(const std::string& key) const override;
  void Set(const std::string& key, const std::string& value) override;
  void Clear() override;

 private:
  void Store();

  engine::Files& files_;
  std::string path_;
  Place place_;
  std::map<std::string, std::string> values_;
  bool unstored_ = false;
};

}  // namespace stillpeak::desktop
