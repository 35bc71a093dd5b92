/*
 * Lists the notice's fields for the JSON codec and decodes a stored notice through the two layers
 * of its packing.
 */
#include "protocol/notice.hpp"

#include "core/json_codec.hpp"
#include "protocol/packing.hpp"

namespace stillpeak {

// Described members are what the codec can see, so a field added to either struct must be listed
// here too.
BOOST_DESCRIBE_STRUCT(DTime, (), (year, month, day, hour, minet, second))
BOOST_DESCRIBE_STRUCT(LMNotice, (),
                      (version, iosVersion, notice, morePlayerVersion, maxArea, error, maxce, maxlv, maxkb,
                       iosCheck, niHongDao, nihongStart, nihongEnd, nihongLimitHit, NHMaxHp, NHbossNick,
                       NHTitle, NHintroduce, PMHP, moreExp, manghe1, manghe2, manghe3, manghe4, openWorld,
                       worldHp, openFYZB, strongList, openYBTZ, openZhanli, openCaiShen, openXiaoFei,
                       openGuanAi, openStrong, openShengZhuang, openZhuling, openZhanling))

STILLPEAK_JSON(LMNotice);

std::optional<LMNotice> UnpackNotice(std::string_view playerData1) {
  // UnpackRecord expects a stored save, so the bare text is wrapped in one with its other fields
  // at their defaults.
  const auto text = UnpackRecord(Packing::Twice, {.playerData1 = std::string(playerData1)});
  return text ? FromJson<LMNotice>(*text) : std::nullopt;
}

}  // namespace stillpeak
