/*
 * Adds each message as a row from a pool, under a container that is looked up on first use, then
 * scrolls down.
 */
#include "shell/chat.hpp"

namespace stillpeak {
namespace {

const ScriptType<Chat> kChat("Chat");

}  // namespace

void Chat::AddChat(const std::string& info) {
  if (!ljt) ljt = Find("Viewport/Content");
  list.Next(ljt).SetText(info);
  ljt.ScrollToEnd();
}

std::vector<std::string> Chat::Rows() const {
  std::vector<std::string> rows;
  for (const Node& row : list) rows.push_back(row.Text());
  return rows;
}

}  // namespace stillpeak
