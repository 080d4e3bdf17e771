#pragma once

// What the calculation dialogs share: reading a field as a whole number and
// writing a result into a field.

#include <QLineEdit>

#include <cstdint>

// The field's text as a signed 32-bit integer; throws ConversionError.
std::int32_t fieldInteger(const QLineEdit *field);

void setFieldDecimal(QLineEdit *field, std::int64_t value);
