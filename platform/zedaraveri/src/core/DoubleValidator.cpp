#include <zedaraveri/core/DoubleValidator.h>

namespace core
{

DoubleValidator::DoubleValidator(double bottom, double top, int decimals, QObject *parent)
	: QDoubleValidator(bottom, top, decimals, parent)
{
	QLocale c = QLocale::c();
	c.setNumberOptions(QLocale::RejectGroupSeparator);
	setLocale(c);
	setNotation(StandardNotation);
}

QValidator::State DoubleValidator::validate(QString &input, int &pos) const
{
	input.replace(QLatin1Char(','), QLatin1Char('.'));
	return QDoubleValidator::validate(input, pos);
}

} // namespace core
