/*
 * Describes the event records' fields to Boost.Describe and applies STILLPEAK_JSON to the four
 * top-level records.
 */
#include "events/rules/records.hpp"

#include "core/record_fields.hpp"

namespace stillpeak {

// A field added to one of these structs must be named in its list too, or the description lacks
// it. Renaming one changes its JSON key.
BOOST_DESCRIBE_STRUCT(NiHongPlayer, (), (lv, id, nick, score, server, round, Whit, time))
BOOST_DESCRIBE_STRUCT(NiHongBOSS, (), (lv, hp, nick, maxhp, player, erro))
BOOST_DESCRIBE_STRUCT(WorldPlayer2, (), (lv, id, nick, server, Whit, time))
BOOST_DESCRIBE_STRUCT(WorldBOSS2, (), (lv, reset2, hp, maxhp, nick, erro, player, old))
BOOST_DESCRIBE_STRUCT(PoMieBOSS, (), (lv, hp, maxhp, score, player, erro, reset))
BOOST_DESCRIBE_STRUCT(FengYunPlayer2, (), (lv, id, ce, nick, kill, server, sign, icon))
BOOST_DESCRIBE_STRUCT(FengYun, (), (lv, reset, first, second, third, upCount, win, log, player, logWin, day))

STILLPEAK_JSON(NiHongBOSS);
STILLPEAK_JSON(WorldBOSS2);
STILLPEAK_JSON(PoMieBOSS);
STILLPEAK_JSON(FengYun);

}  // namespace stillpeak
