#pragma once

#include <QByteArray>
#include <QJsonObject>

/// The one serialisation of the bank's text files, so that files written by export compare
/// byte for byte: UTF-8, 2-space indent, one value per line, keys in the format's order (unknown
/// keys after them, sorted), non-ASCII written as is, LF line ends and a final LF.
namespace BankJson {

QByteArray Canonical(const QJsonObject& document);

/// A number in its short form: integers without a fraction ("1", "76"), others shortest ("0.5").
QByteArray NumberText(double value);

} // namespace BankJson
