/*
 * Lists the members of each wire record so that the JSON code can go through them by name, and
 * sets up that code for each record. PGLogin needs no entry, being another name for PGData.
 */
#include "protocol/wire.hpp"

#include "core/json_codec.hpp"

namespace stillpeak {

// A member added to a struct in wire.hpp must be listed here as well.
BOOST_DESCRIBE_STRUCT(PlayerData, (),
                      (account, password, roleId, areaId, nick_name, notice, roleType, playerData1,
                       playerData2, playerData3, time, message, last_ip, ios))
BOOST_DESCRIBE_STRUCT(PGData, (), (code, roleInfo, message, token, time))
BOOST_DESCRIBE_STRUCT(PGSave, (),
                      (playerData1, playerData2, playerData3, notice, nick_name, version, reCloud, reward,
                       readNum))
BOOST_DESCRIBE_STRUCT(PCode, (), (code, message, time))
BOOST_DESCRIBE_STRUCT(UpRole, (), (update, account, token))
BOOST_DESCRIBE_STRUCT(GTime, (), (code, time))
BOOST_DESCRIBE_STRUCT(DataDelete, (), (roleId, secret))

STILLPEAK_JSON(PlayerData);
STILLPEAK_JSON(PGData);
STILLPEAK_JSON(PGSave);
STILLPEAK_JSON(PCode);
STILLPEAK_JSON(UpRole);
STILLPEAK_JSON(GTime);
STILLPEAK_JSON(DataDelete);

}  // namespace stillpeak
