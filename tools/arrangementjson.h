#pragma once

#include "core/arrangementfile.h"

#include <QByteArray>
#include <QString>

// The JSON form of an arrangement: one object with "scene", "probe" and
// "fields" holding the values of the records in their layout order, numbers
// as exactNumber() writes them. Both directions keep the records' order.
// The form carries its version as "format" (docs/json-form.md): 2 since a
// field's extension may end after any of its elements; a text without the
// key is of the first form and read as ever.
// 3 since a text may hold a particle beam ("beam") or a measurement series
// ("series"); a text with neither is written as form 2 was, so that readers
// of that form read it.
constexpr int kArrangementJsonFormat = 3;
constexpr int kArrangementJsonFormatWithoutExtras = 2;
QByteArray arrangementToJson(const ArrangementRecords &records);

// Reads the JSON form back into records with the value types of the file
// layouts. Every key must be present and no other key is allowed, so that a
// misspelt name is not silently lost. The reason for a refusal is German.
bool arrangementFromJson(const QByteArray &json, ArrangementRecords *records, QString *reason);

// The arrangement as German text for the terminal, numbers in the default
// locale.
QString arrangementToText(const ArrangementRecords &records);
