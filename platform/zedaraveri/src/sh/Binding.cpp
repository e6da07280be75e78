#include <zedaraveri/sh/Binding.h>

#include <QKeySequence>
#include <QStringList>

namespace sh
{

namespace
{

QString buttonName(int button)
{
	switch (button)
	{
	case Qt::LeftButton:
		return QStringLiteral("Left Button");
	case Qt::RightButton:
		return QStringLiteral("Right Button");
	case Qt::MiddleButton:
		return QStringLiteral("Middle Button");
	case Qt::BackButton:
		return QStringLiteral("Back Button");
	case Qt::ForwardButton:
		return QStringLiteral("Forward Button");
	default:
		return QStringLiteral("Button %1").arg(button);
	}
}

} // namespace

QKeySequence Binding::toKeySequence() const
{
	if (key == 0 || button != 0 || wheel != 0)
		return QKeySequence();
	const int modifiers = modifier & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier |
		Qt::KeypadModifier);
	return QKeySequence(key | modifiers);
}

QString Binding::toString() const
{
	if (isEmpty())
		return QString();
	QStringList parts;
	if (modifier & Qt::ControlModifier)
		parts << QStringLiteral("Ctrl");
	if (modifier & Qt::AltModifier)
		parts << QStringLiteral("Alt");
	if (modifier & Qt::ShiftModifier)
		parts << QStringLiteral("Shift");
	if (modifier & Qt::MetaModifier)
		parts << QStringLiteral("Meta");
	if (key != 0)
	{
		const QString name = QKeySequence(key).toString(QKeySequence::PortableText);
		parts << ((modifier & Qt::KeypadModifier) ? QStringLiteral("Num ") + name : name);
	}
	for (int bit = 1; bit <= int(Qt::MaxMouseButton) && bit > 0; bit <<= 1)
		if (button & bit)
			parts << buttonName(bit);
	if (wheel > 0)
		parts << QStringLiteral("Wheel Up");
	else if (wheel < 0)
		parts << QStringLiteral("Wheel Down");
	return parts.join(QLatin1Char('+'));
}

QString Binding::toSettingsText() const
{
	return QStringLiteral("%1,%2,%3,%4").arg(key).arg(modifier).arg(button).arg(wheel);
}

bool Binding::fromSettingsText(const QString &text, Binding *binding)
{
	const QStringList parts = text.split(QLatin1Char(','));
	if (parts.size() != 4)
		return false;
	int values[4] = {};
	for (int i = 0; i < 4; ++i)
	{
		bool ok = false;
		values[i] = parts[i].trimmed().toInt(&ok);
		if (!ok)
			return false;
	}
	*binding = Binding{values[0], values[1], values[2], values[3]};
	return true;
}

} // namespace sh
