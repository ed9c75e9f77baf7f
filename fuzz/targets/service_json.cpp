// The services' JSON answers on any text: decoded as a whole answer, and as
// the entries text inside one, and read by the leaderboard download.
#include "fuzz_support.h"
#include "runtime/files/json.h"
#include "state/global_state.h"
#include "state/services.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    fuzz::QuietLog();
    return true;
  }();
  (void)ready;
  GlobalState& g = G();
  g.STEAM_score_get = 1;
  g.STEAM_local_score_get = 2;
  g.STEAM_friend_score_get = 3;
  const std::string_view text = fuzz::Text(data, size);
  rt::AsyncEvent whole{rt::DecodeJson(text)};
  SteamDecryptLeaderboard(whole);
  rt::AsyncEvent wrapped;
  wrapped.map["id"] = 1 + static_cast<int>(size % 3);
  wrapped.map["entries"] = std::string(text);
  SteamDecryptLeaderboard(wrapped);
  return 0;
}
