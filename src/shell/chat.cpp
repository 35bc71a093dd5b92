#include "shell/chat.hpp"

namespace stillpeak {
namespace {

constexpr std::size_t kMostRows = 100;

const ScriptType<Chat> kChat("Chat");

}  // namespace

void Chat::AddChat(const std::string& info) {
  if (!ljt) ljt = Find("Viewport/Content");
  if (list.size() < kMostRows) {
    list.push_back(ljt.Instantiate("Prefab/ChatItem"));
  } else {
    list.push_back(list.front());
    list.pop_front();
  }
  list.back().SetText(info);
  list.back().MoveToFront();
  ljt.ScrollToEnd();
}

std::vector<std::string> Chat::Rows() const {
  std::vector<std::string> rows;
  for (const Node& row : list) rows.push_back(row.Text());
  return rows;
}

}  // namespace stillpeak
