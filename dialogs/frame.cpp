/*
 * Converts between the text of a line edit and whole numbers.
 */
#include "frame.h"

#include "inttext.h"

std::int32_t fieldInteger(const QLineEdit *field)
{
    return toInteger(field->text().toStdString());
}

void setFieldDecimal(QLineEdit *field, std::int64_t value)
{
    field->setText(QString::fromStdString(decimalText(value)));
}
