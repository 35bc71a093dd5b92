/*
 * Describes the members of shared records to Boost.Describe, so that generic code can walk them by
 * name. A member left out of a list stays invisible to that code, so a new field has to be added
 * here as well as to its struct.
 */
#pragma once

#include "core/equipment.hpp"
#include "core/json_codec.hpp"
#include "core/player_parts.hpp"
#include "core/table_rows.hpp"

// The field lists of the records that other records hold too. Only for source files that define a JSON form.

namespace stillpeak {

// The macros must stand in the records' own namespace, because Boost.Describe finds the lists by
// argument-dependent lookup. The empty parentheses mean no base classes.
BOOST_DESCRIBE_STRUCT(Item2, (),
                      (id, nick, count, countCode2, LSprice, YBprice, MBprice, Goldprice, useLevel, quality,
                       bigType, smallType, use, introduce, getAccess, useMax, att, lockItem, collcetion,
                       shop))
BOOST_DESCRIBE_STRUCT(Equipment2, (),
                      (id, ce, area, level, nick, baseAttack, baseDefence, baseHP, attack, defence, maxHp,
                       attackPoint, defencePoint, hpPoint, allPoint, finalHit, reduce, expMore, lvReduce,
                       baseAttPow, skillHit, pojia, price, quality, mde, lockItem, collcetion, made, icon,
                       star, attackP, zhuling))
BOOST_DESCRIBE_STRUCT(RankData, (), (id, icon, nick, level, ce, lst, sign))
BOOST_DESCRIBE_STRUCT(PoMiePlayer, (), (lv, id, nick, score, server, round, Whit))
BOOST_DESCRIBE_STRUCT(Monster2, (), (id, nick, level, attack, defence, hp, maxHp, lingshi, exp, introduce))
BOOST_DESCRIBE_STRUCT(WorldBOSSMonster, (),
                      (id, nick, level, attack, defence, hp, maxHp, lingshi, exp, introduce))

}  // namespace stillpeak
