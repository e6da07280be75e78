#include <zedaraveri/translations/Translations.h>

#include <QTranslator>

#include <gtest/gtest.h>

namespace
{

TEST(Translations, SupportedLanguages)
{
	EXPECT_EQ(translations::supportedLanguages(), (QStringList{"de", "ru", "zh"}));
}

struct TranslatorCase
{
	QString language;
	bool expectTranslator;
};

// This test program's resources hold ":/translations/de.qm", whose catalogue translates "Close", and a
// damaged ":/translations/zh.qm".
TEST(Translations, CreatesATranslatorOnlyForASupportedLanguageThatLoads)
{
	const TranslatorCase cases[] = {
		{"", false},
		{"xx", false},
		{"DE", false},
		{"de_DE", false},
		{"../de", false},
		{"ru", false}, // supported, but its translation is missing
		{"zh", false}, // supported, but its translation is damaged
		{"de", true},
	};
	for (const TranslatorCase &c : cases)
	{
		const std::unique_ptr<QTranslator> translator = translations::createSupportedTranslator(c.language);
		ASSERT_EQ(translator != nullptr, c.expectTranslator) << c.language.toStdString();
		if (translator)
		{
			EXPECT_EQ(translator->translate("TranslationsTest", "Close"), QString::fromUtf8("Schließen"));
		}
	}
}

} // namespace
