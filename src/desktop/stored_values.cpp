/*
 * Keeps string pairs in memory and writes the whole set as one JSON object after each change.
 * Reading prefers the file to the keyring, while Store tries the keyring first and falls back to
 * the file. A failed write is remembered, and the next change or the destructor tries again.
 */
#include "desktop/stored_values.hpp"

#include <cstdio>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include "desktop/keyring.hpp"

namespace stillpeak::desktop {

StoredValues::StoredValues(engine::Files& files, const std::string& fileName, Place place)
    : files_(files), path_(files.DataFolder() + "/" + fileName), place_(place) {
  // The file goes whenever the keyring takes a change, so one that is there is the newer of the two.
  std::optional<std::string> text = files_.Read(path_);
  if (!text && place_ == Place::Keyring) text = ReadFromKeyring(path_);

  boost::json::error_code error;
  boost::json::parse_options options;
  // Values may hold bytes that are not UTF-8, and one such value would otherwise make the whole
  // text unreadable.
  options.allow_invalid_utf8 = true;
  // With an error code the parser does not throw on bad syntax but gives null, which the next
  // check turns into an empty store.
  const boost::json::value json = boost::json::parse(text.value_or("{}"), error, {}, options);
  if (!json.is_object()) return;
  for (const auto& [key, value] : json.get_object()) {
    // Entries that are not strings are skipped, and so are gone after the next Store.
    if (value.is_string()) values_[std::string(key)] = std::string(value.get_string());
  }
}

StoredValues::~StoredValues() {
  // This may write through files_, which therefore has to outlive the store.
  if (unstored_) Store();
}

std::optional<std::string> StoredValues::Get(const std::string& key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void StoredValues::Set(const std::string& key, const std::string& value) {
  values_[key] = value;
  Store();
}

void StoredValues::Clear() {
  values_.clear();
  Store();
}

void StoredValues::Store() {
  boost::json::object json;
  for (const auto& [key, value] : values_) json[key] = value;
  const std::string text = boost::json::serialize(json);
  unstored_ = false;
  if (place_ == Place::Keyring && WriteToKeyring(path_, text)) {
    // The file goes only once the keyring has the text. Left behind, it would win over the keyring
    // at the next start.
    std::remove(path_.c_str());
  } else if (!files_.Write(path_, text)) {
    unstored_ = true;
    std::fprintf(stderr, "stillpeak: cannot write %s\n", path_.c_str());  // must not throw on a full disk
  }
}

}  // namespace stillpeak::desktop
