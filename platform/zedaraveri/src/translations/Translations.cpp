#include <zedaraveri/translations/Translations.h>

#include <QTranslator>

namespace translations
{

QStringList supportedLanguages()
{
	return {QStringLiteral("de"), QStringLiteral("ru"), QStringLiteral("zh")};
}

std::unique_ptr<QTranslator> createSupportedTranslator(const QString &language)
{
	if (!supportedLanguages().contains(language))
		return nullptr;
	auto translator = std::make_unique<QTranslator>();
	// The codes hold no '_' or '.', so load() looks for "<language>.qm" and nothing shorter.
	if (!translator->load(language, QStringLiteral(":/translations")))
		return nullptr;
	return translator;
}

} // namespace translations
