#pragma once

#include <QDoubleValidator>

namespace core
{

// A decimal number in a range with at most so many decimals, always written with "." as the
// decimal point: the text is read back with QString::toFloat, which knows no other. No exponent,
// no group separators; a "," typed (the keypad's decimal key in many locales) becomes ".".
class DoubleValidator : public QDoubleValidator
{
	Q_OBJECT

public:
	DoubleValidator(double bottom, double top, int decimals, QObject *parent = nullptr);

	State validate(QString &input, int &pos) const override;
};

} // namespace core
