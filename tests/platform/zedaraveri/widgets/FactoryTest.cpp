#include <zedaraveri/Dialogs.h>
#include <zedaraveri/controls/EditorShortcuts.h>
#include <zedaraveri/widgets/Factory.h>

#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace
{

TEST(HelpButton, AClickOpensTheDocumentationPageItWasMadeFor)
{
	QVector<QUrl> opened;
	Dialogs::Functions answers;
	answers.openUrl = [&opened](const QUrl &url) { opened.append(url); };
	const Dialogs::Override override(answers);

	QWidget window;
	QToolButton *button = widgets::factory::createHelpButton("editor2/managing_packages/#export", &window);
	ASSERT_NE(button, nullptr);
	EXPECT_EQ(button->parentWidget(), &window);
	EXPECT_EQ(button->text(), "?");
	EXPECT_EQ(button->toolTip(), "Help");
	window.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
	EXPECT_TRUE(opened.isEmpty());

	QTest::mouseClick(button, Qt::LeftButton);
	const QString docs = EditorShortcuts::getUrl(EditorShortcuts::LINK_DOCUMENTATION).toString();
	ASSERT_EQ(opened.size(), 1);
	EXPECT_EQ(opened[0].toString(), docs + "/editor2/managing_packages/#export");
	EXPECT_EQ(opened[0].fragment(), "export");
	EXPECT_TRUE(opened[0].path().endsWith("/editor2/managing_packages/"));
}

} // namespace
