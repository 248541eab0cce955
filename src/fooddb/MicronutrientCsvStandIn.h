#pragma once

#include "storage/Micronutrients.h"

#include <QByteArray>
#include <QString>

#include <functional>

// STAND-IN: a minimal reader of the foods' micronutrient file ("id,calcium,...,water", then one
// line per food of amounts per 100 g, empty where unknown), until the file's own reader is
// merged; it is then to be replaced by that reader and removed.
namespace MicronutrientCsvStandIn {

// Whether the first line of a file is the header of the micronutrient file.
bool IsHeader(const QByteArray& line);
// Reads the file line by line; the visitor returns false to stop. False with *error naming the
// file and the line when the file cannot be read or a line is not of the format.
bool ReadEach(const QString& path, const std::function<bool(quint32 id, const MicronutrientValues&)>& visit,
              QString* error);

} // namespace MicronutrientCsvStandIn
