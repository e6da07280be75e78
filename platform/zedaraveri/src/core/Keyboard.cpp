#include <zedaraveri/core/Keyboard.h>

#include "KeyboardLayouts.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace core
{

namespace
{

QString familyName(Keyboard::Family family)
{
	switch (family)
	{
	case Keyboard::Family::AZERTY:
		return QStringLiteral("AZERTY");
	case Keyboard::Family::QWERTZ:
		return QStringLiteral("QWERTZ");
	case Keyboard::Family::QWERTY:
		break;
	}
	return QStringLiteral("QWERTY");
}

Keyboard::Layout layoutOf(const QLocale &locale)
{
	return (Keyboard::Layout(locale.country()) << 16) | Keyboard::Layout(locale.language());
}

} // namespace

Keyboard &Keyboard::get()
{
	static Keyboard keyboard;
	return keyboard;
}

QLocale Keyboard::locale() const
{
	if (!override_.isEmpty())
		return QLocale(override_);
	if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) && QGuiApplication::inputMethod())
		return QGuiApplication::inputMethod()->locale();
	return QLocale::system();
}

QString Keyboard::getUserLocale() const
{
	return locale().name();
}

QVector<Keyboard::Layout> Keyboard::getUserLayouts() const
{
	return {getCurrentLayout()};
}

Keyboard::Layout Keyboard::getCurrentLayout() const
{
	return layoutOf(locale());
}

QString Keyboard::getLayoutName(Layout layout) const
{
	const Layout language = layout & 0xffff;
	const Layout country = (layout >> 16) & 0xffff;
	if ((layout >> 32) != 0 || language <= QLocale::C || language > QLocale::LastLanguage ||
		country > QLocale::LastCountry)
		return QString();
	QString name = QLocale::languageToString(QLocale::Language(language));
	if (country != QLocale::AnyCountry)
		name += QStringLiteral(" (%1)").arg(QLocale::countryToString(QLocale::Country(country)));
	return name + QStringLiteral(" - ") + familyName(getLayoutFamily(layout));
}

Keyboard::Family Keyboard::getLayoutFamily(Layout layout)
{
	const auto language = QLocale::Language(layout & 0xffff);
	const auto country = QLocale::Country((layout >> 16) & 0xffff);
	if (language == QLocale::French &&
		(country == QLocale::France || country == QLocale::Belgium || country == QLocale::Monaco))
		return Family::AZERTY;
	switch (language)
	{
	case QLocale::German:
	case QLocale::Czech:
	case QLocale::Slovak:
	case QLocale::Hungarian:
	case QLocale::Slovenian:
	case QLocale::Croatian:
		return Family::QWERTZ;
	default:
		break;
	}
	return country == QLocale::Switzerland ? Family::QWERTZ : Family::QWERTY;
}

uint Keyboard::keyToUnicode(int key, bool unshifted) const
{
	const bool shift = !unshifted && qobject_cast<QGuiApplication *>(QCoreApplication::instance()) &&
		(QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier);
	return keyToUnicode(getLayoutFamily(getCurrentLayout()), key, shift);
}

uint Keyboard::keyToUnicode(Family family, int key, bool shift)
{
	return keyboard_layouts::character(family, key, shift);
}

void Keyboard::setUserLocale(const QString &name)
{
	override_ = name;
}

} // namespace core
