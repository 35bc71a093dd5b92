/*
 * Maps a socket index to its pair of numbered gem fields through one table of member pointers,
 * shared by all four accessors, so a socket's id and value are picked by the same index.
 */
#include "core/player_parts.hpp"

#include <algorithm>

namespace stillpeak {
namespace {

struct Socket {
  std::string GemStone2::*id;
  int GemStone2::*att;
};

Socket SocketAt(int index) {
  using G = GemStone2;
  static constexpr Socket kSockets[kSocketCount] = {
      {&G::gem1id, &G::gem1att}, {&G::gem2id, &G::gem2att}, {&G::gem3id, &G::gem3att},
      {&G::gem4id, &G::gem4att}, {&G::gem5id, &G::gem5att}, {&G::gem6id, &G::gem6att},
      {&G::gem7id, &G::gem7att}, {&G::gem8id, &G::gem8att}, {&G::gem9id, &G::gem9att}};
  // An index outside the table is clamped: -1 reaches socket 0, and 9 reaches socket 8.
  return kSockets[std::clamp(index, 0, kSocketCount - 1)];
}

}  // namespace

std::string& GemStone2::Id(int socket) {
  return this->*SocketAt(socket).id;
}

const std::string& GemStone2::Id(int socket) const {
  return this->*SocketAt(socket).id;
}

int& GemStone2::Att(int socket) {
  return this->*SocketAt(socket).att;
}

int GemStone2::Att(int socket) const {
  return this->*SocketAt(socket).att;
}

}  // namespace stillpeak
