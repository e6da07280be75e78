#include "../LogLines.h"

#include <TempFolder.h>

#include <zedaraveri/EditorSection.h>
#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/as_deps/IDependenciesPresenterSettings.h>
#include <zedaraveri/settingswindow/SettingsWindow.h>
#include <zedaraveri/translations/Translations.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace
{

class FakeDependenciesSettings : public as_deps::IDependenciesPresenterSettings
{
public:
	void setUserTextFileExtensions(const Orvanta::Vector<Orvanta::String> &extensions) override
	{
		values = extensions;
		++writes;
	}
	Orvanta::Vector<Orvanta::String> getUserTextFileExtensions() const override { return values; }

	QStringList list() const
	{
		QStringList result;
		for (int i = 0; i < values.size(); ++i)
			result.append(QString::fromUtf8(values[i].get()));
		return result;
	}

	Orvanta::Vector<Orvanta::String> values;
	int writes = 0;
};

TEST(SettingsWindowParseTest, ExtensionLists)
{
	const struct
	{
		const char *text;
		bool ok;
		QStringList extensions;
	} rows[] = {
		{"", true, {}},
		{"   ", true, {}},
		{"txt", true, {"txt"}},
		{"txt, .CSV;log", true, {"txt", "csv", "log"}},
		{"json json .JSON", true, {"json"}},
		{"my_ext, a-b\tc2", true, {"my_ext", "a-b", "c2"}},
		{"txt, *.md", false, {}},
		{"txt, ../x", false, {}},
		{".", false, {}},
		{"t xt/", false, {}},
	};
	for (const auto &row : rows)
	{
		SCOPED_TRACE(row.text);
		QStringList extensions{QStringLiteral("untouched")};
		QString error;
		EXPECT_EQ(SettingsWindow::parseExtensions(QString::fromUtf8(row.text), &extensions, &error), row.ok);
		if (row.ok)
		{
			EXPECT_EQ(extensions, row.extensions);
			EXPECT_TRUE(error.isEmpty());
		}
		else
		{
			EXPECT_EQ(extensions, QStringList{QStringLiteral("untouched")});
			EXPECT_TRUE(error.contains(QStringLiteral("is not a file extension"))) << error.toStdString();
		}
	}
}

class SettingsWindowTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		settings = std::make_unique<EditorSettings>(folder.file(QStringLiteral("Editor.ini")));
		settings->editor()->setLanguageName(QStringLiteral("de"));
		settings->editor()->setShowTooltips(false);
		deps.values = {Orvanta::String("txt"), Orvanta::String("csv")};
		window = std::make_unique<SettingsWindow>(nullptr, nullptr, nullptr);
	}
	void init() { window->init(nullptr, settings.get(), &deps, nullptr, nullptr, nullptr, nullptr); }
	// The size a page made at the next start takes from what was stored.
	QSize sizeAtTheNextStart()
	{
		EXPECT_TRUE(settings->sync());
		EditorSettings reread(folder.file(QStringLiteral("Editor.ini")));
		SettingsWindow again(nullptr, nullptr, nullptr);
		again.init(nullptr, &reread, &deps, nullptr, nullptr, nullptr, nullptr);
		return again.size();
	}

	TempFolder folder;
	std::unique_ptr<EditorSettings> settings;
	FakeDependenciesSettings deps;
	std::unique_ptr<SettingsWindow> window;
};

TEST_F(SettingsWindowTest, ShowsTheCurrentValues)
{
	EXPECT_FALSE(window->isEnabled());
	init();
	EXPECT_TRUE(window->isEnabled());
	EXPECT_EQ(window->objectName(), QStringLiteral("SettingsWindow"));
	EXPECT_EQ(window->languageBox()->currentData().toString(), QStringLiteral("de"));
	EXPECT_FALSE(window->toolTipsBox()->isChecked());
	EXPECT_EQ(window->extensionsEdit()->text(), QStringLiteral("txt, csv"));
	EXPECT_TRUE(window->messageLabel()->isHidden());
	EXPECT_EQ(deps.writes, 0);
}

TEST_F(SettingsWindowTest, LanguageChangeIsStoredAndAsksForARestart)
{
	init();
	QSignalSpy changed(window.get(), &SettingsWindow::languageChanged);
	window->languageBox()->setCurrentIndex(window->languageBox()->findData(QStringLiteral("ru")));
	EXPECT_EQ(settings->editor()->getLanguageName(), QStringLiteral("ru"));
	EXPECT_FALSE(window->messageLabel()->isHidden());
	EXPECT_TRUE(window->messageLabel()->text().contains(QStringLiteral("Restart")));
	window->languageBox()->setCurrentIndex(window->languageBox()->findData(QStringLiteral("de")));
	EXPECT_TRUE(window->messageLabel()->isHidden());
	window->languageBox()->setCurrentIndex(window->languageBox()->findData(QString()));
	EXPECT_EQ(settings->editor()->getLanguageName(), QString());
	ASSERT_EQ(changed.count(), 3);
	EXPECT_EQ(changed.at(0).at(0).toString(), QStringLiteral("ru"));
}

TEST_F(SettingsWindowTest, ToolTipsSwitchIsStored)
{
	init();
	window->toolTipsBox()->setChecked(true);
	EXPECT_TRUE(settings->editor()->getShowTooltips());
	window->toolTipsBox()->setChecked(false);
	EXPECT_FALSE(settings->editor()->getShowTooltips());
}

TEST_F(SettingsWindowTest, GoodExtensionsAreStoredCleaned)
{
	init();
	window->extensionsEdit()->setText(QStringLiteral(".TXT; log ,csv"));
	EXPECT_TRUE(window->applyExtensions());
	EXPECT_EQ(deps.list(), (QStringList{"txt", "log", "csv"}));
	EXPECT_EQ(window->extensionsEdit()->text(), QStringLiteral("txt, log, csv"));
	// Nothing changed: no write.
	const int writes = deps.writes;
	EXPECT_TRUE(window->applyExtensions());
	EXPECT_EQ(deps.writes, writes);
}

TEST_F(SettingsWindowTest, BadExtensionsChangeNothingAndSaySo)
{
	init();
	window->extensionsEdit()->setText(QStringLiteral("txt, *.md"));
	LogLines warnings(Orvanta::Log::LEVEL_WARNING);
	EXPECT_FALSE(window->applyExtensions());
	EXPECT_EQ(deps.list(), (QStringList{"txt", "csv"}));
	EXPECT_EQ(deps.writes, 0);
	EXPECT_FALSE(window->messageLabel()->isHidden());
	EXPECT_EQ(window->messageLabel()->text(),
		QStringLiteral("\"*.md\" is not a file extension: use letters, digits, '_' and '-' only."));
	EXPECT_EQ(warnings.countStartingWith(QStringLiteral("Settings: \"*.md\" is not a file extension")), 1);
	// Fixing the text clears the message.
	window->extensionsEdit()->setText(QStringLiteral("txt, md"));
	EXPECT_TRUE(window->applyExtensions());
	EXPECT_TRUE(window->messageLabel()->isHidden());
	EXPECT_EQ(deps.list(), (QStringList{"txt", "md"}));
}

TEST_F(SettingsWindowTest, ShutdownAppliesPendingTextAndKeepsTheFormSize)
{
	init();
	window->resize(420, 310);
	window->extensionsEdit()->setText(QStringLiteral("ini"));
	window->shutdown(settings.get());
	EXPECT_EQ(deps.list(), QStringList{QStringLiteral("ini")});
	EXPECT_EQ(sizeAtTheNextStart(), QSize(420, 310));
}

TEST_F(SettingsWindowTest, ControlsAreBuiltOnTheFirstShowWithTheValuesOfInit)
{
	EXPECT_TRUE(window->findChildren<QWidget *>().isEmpty());
	init();
	EXPECT_TRUE(window->isEnabled());
	EXPECT_TRUE(window->findChildren<QWidget *>().isEmpty());
	EXPECT_TRUE(window->findChildren<QLayout *>().isEmpty());

	window->show();
	const QList<QComboBox *> combos = window->findChildren<QComboBox *>();
	ASSERT_EQ(combos.size(), 1);
	EXPECT_EQ(combos[0], window->languageBox());
	EXPECT_EQ(combos[0]->count(), 1 + translations::supportedLanguages().size());
	EXPECT_EQ(combos[0]->currentData().toString(), QStringLiteral("de"));
	const QList<QCheckBox *> checks = window->findChildren<QCheckBox *>();
	ASSERT_EQ(checks.size(), 1);
	EXPECT_EQ(checks[0]->text(), QStringLiteral("Show tool-tips"));
	EXPECT_FALSE(checks[0]->isChecked());
	const QList<QLineEdit *> edits = window->findChildren<QLineEdit *>(QStringLiteral("userTextFileExtensions"));
	ASSERT_EQ(edits.size(), 1);
	EXPECT_TRUE(edits[0]->isEnabled());
	EXPECT_EQ(edits[0]->text(), QStringLiteral("txt, csv"));
	EXPECT_TRUE(edits[0]->isVisible());
	EXPECT_TRUE(window->messageLabel()->isHidden());
	// Filling the controls stored nothing.
	EXPECT_EQ(deps.writes, 0);
	EXPECT_EQ(settings->editor()->getLanguageName(), QStringLiteral("de"));
	EXPECT_FALSE(settings->editor()->getShowTooltips());
}

TEST_F(SettingsWindowTest, ShutdownOfAPageNeverOpenedKeepsItUnbuiltAndStoresItsSize)
{
	init();
	window->resize(430, 290);
	deps.values = {Orvanta::String("log")}; // changed elsewhere since init: not to be overwritten
	EXPECT_TRUE(window->applyExtensions());
	window->shutdown(settings.get());
	EXPECT_TRUE(window->findChildren<QWidget *>().isEmpty());
	EXPECT_EQ(deps.writes, 0);
	EXPECT_EQ(deps.list(), QStringList{QStringLiteral("log")});
	EXPECT_EQ(sizeAtTheNextStart(), QSize(430, 290));
}

TEST_F(SettingsWindowTest, WithoutDependencySettingsTheExtensionFieldIsOff)
{
	window->init(nullptr, settings.get(), nullptr, nullptr, nullptr, nullptr, nullptr);
	EXPECT_FALSE(window->extensionsEdit()->isEnabled());
	EXPECT_FALSE(window->applyExtensions());
	window->shutdown(settings.get());
}

} // namespace
