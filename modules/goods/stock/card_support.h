// What the goods card and the windows opened from it share: the card's
// period as a condition on the journal, the steps of a work-table fill sent
// through a table's SQL channel, and the card's calendar-backed period
// entries.
#pragma once
#include <string>
#include <string_view>

#include "platform/db/file_manager.h"
#include "platform/db/engine.h"

namespace dh::goodsrow {

// "<alias>DATUM >= <ODDATUMA> AND <alias>DATUM <= <DODATUMA>": the working
// period, both ends included, as day numbers.
std::string CardPeriodSql(const std::string& alias);

// Sends one fill statement through the work table's file. A failure is shown
// as the runtime's error text, the step's tag (" #A ") and the engine's
// message; the caller goes on with its next step.
void CardStep(dh::db::FileManager& fm, std::string_view tag, const std::string& sql,
              const dh::db::Params& params = {});

// The fill statements of the card's work tables (ASTANJA for the chooser,
// KASTANJA for the totals by key), over the name its global holds:
//
// The INSERT of one row per article (and per value of `key`, an expression
// over the journal's alias R, when not empty) of the journal lines that
// pass `where` (over R): the sums of quantities and values in, out and their
// difference, the date of the latest line, the article's name; every other
// column empty or 0. Articles coded with a leading '%' or named with
// "AVANS" are left out.
std::string CardSumsInsert(const std::string& table, const std::string& key, const std::string& where);
// The UPDATE of unit, bar code, tariff, prices, category, origin and brand
// (and the description when withDescription) from the article's row of the
// same warehouse.
std::string CardArticleUpdate(const std::string& table, bool withDescription);
// The UPDATE of the seven display flags from the catalogue row '099'.
std::string CardFlagsUpdate(const std::string& table);

}  // namespace dh::goodsrow
