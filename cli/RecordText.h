#pragma once
// The value of one record field as the files write it.
#include "cli/RecordFields.h"

#include <QString>

// CSV: numbers with "." and the shortest round-trip digits, event times as
// "hh:mm:ss" zone time, signs and phases as their German names; empty where a
// value is missing.
QString CsvFieldText(const TRecordField& AField, const TLumivoData& AData);

// JSON: every value a number with the shortest round-trip digits (signs and
// the phase as their index), null where a value is missing.
QString JsonFieldValue(const TRecordField& AField, const TLumivoData& AData);
