#include <zedaraveri/widgets/BuildOnShow.h>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace
{

// A window whose form is one label and one hidden label, counting its builds; its objectNameChanged
// stands in for a window's own signals.
struct LazyWindow
{
	QWidget window;
	QPointer<QLabel> label;
	QPointer<QLabel> hidden;
	int builds = 0;
	widgets::BuildOnShow *lazy = nullptr;

	LazyWindow()
	{
		new QVBoxLayout(&window);
		lazy = new widgets::BuildOnShow(&window, [this] {
			++builds;
			label = new QLabel(QStringLiteral("built"));
			hidden = new QLabel(QStringLiteral("hidden"));
			hidden->hide();
			window.layout()->addWidget(label);
			window.layout()->addWidget(hidden);
		});
	}

	void setText(const QString &text)
	{
		lazy->whenBuilt([this, text] {
			label->setText(text);
			window.setObjectName(text);
		});
	}
};

TEST(BuildOnShow, BuildsOnFirstShowAndShowsTheFormAtOnce)
{
	LazyWindow w;
	// Polishing a hidden window (a scroll area does it when it takes the window) does not build it.
	QScrollArea scroll;
	scroll.setWidget(&w.window);
	EXPECT_EQ(w.builds, 0);
	EXPECT_FALSE(w.lazy->isBuilt());

	scroll.show();
	EXPECT_EQ(w.builds, 1);
	EXPECT_TRUE(w.lazy->isBuilt());
	ASSERT_TRUE(w.label);
	EXPECT_TRUE(w.label->isVisible()) << "the form is on screen without a turn of the event loop";
	EXPECT_FALSE(w.hidden->isVisible()) << "a widget the build hid stays hidden";
	EXPECT_GT(w.window.sizeHint().height(), w.label->sizeHint().height() - 1);

	scroll.hide();
	scroll.show();
	EXPECT_EQ(w.builds, 1);
	scroll.takeWidget();
}

TEST(BuildOnShow, SetsMadeBeforeTheBuildReachTheFormInOrderWithoutEchoes)
{
	LazyWindow w;
	QSignalSpy echoes(&w.window, &QObject::objectNameChanged);
	w.setText(QStringLiteral("first"));
	w.setText(QStringLiteral("second"));
	EXPECT_EQ(w.builds, 0);

	w.window.show();
	EXPECT_EQ(w.label->text(), QStringLiteral("second"));
	EXPECT_EQ(w.window.objectName(), QStringLiteral("second"));
	EXPECT_EQ(echoes.count(), 0);

	// Once built, a set acts at once and the window speaks again.
	w.setText(QStringLiteral("third"));
	EXPECT_EQ(w.label->text(), QStringLiteral("third"));
	EXPECT_EQ(echoes.count(), 1);
}

// The window's callers connect to it before it is built: the values the form starts with while it is
// filled are not theirs to hear, and would overwrite what they hold.
TEST(BuildOnShow, TheFormSaysNothingWhileItIsBuilt)
{
	QWidget window;
	new QVBoxLayout(&window);
	QPointer<QLineEdit> edit;
	new widgets::BuildOnShow(&window, [&] {
		edit = new QLineEdit;
		QObject::connect(edit, &QLineEdit::textChanged, &window, &QObject::setObjectName);
		edit->setText(QStringLiteral("the form's default"));
		window.layout()->addWidget(edit);
	});
	QSignalSpy told(&window, &QObject::objectNameChanged);
	window.show();
	ASSERT_TRUE(edit);
	EXPECT_EQ(told.count(), 0);
	EXPECT_FALSE(window.signalsBlocked());

	edit->setText(QStringLiteral("typed"));
	ASSERT_EQ(told.count(), 1);
	EXPECT_EQ(told.at(0).at(0).toString(), QStringLiteral("typed"));
}

TEST(BuildOnShow, EnsureBuiltBuildsOnceBeforeAnyShow)
{
	LazyWindow w;
	w.setText(QStringLiteral("early"));
	w.lazy->ensureBuilt();
	EXPECT_EQ(w.builds, 1);
	EXPECT_EQ(w.label->text(), QStringLiteral("early"));
	EXPECT_FALSE(w.label->isVisible());

	w.window.show();
	w.lazy->ensureBuilt();
	EXPECT_EQ(w.builds, 1);
	EXPECT_TRUE(w.label->isVisible());
}

TEST(BuildOnShow, AWindowAlreadyShownIsBuiltAtOnce)
{
	QWidget window;
	new QVBoxLayout(&window);
	window.show();
	QPointer<QLabel> label;
	auto *lazy = new widgets::BuildOnShow(&window, [&] { window.layout()->addWidget(label = new QLabel); });
	EXPECT_TRUE(lazy->isBuilt());
	ASSERT_TRUE(label);
	EXPECT_TRUE(label->isVisible());
}

} // namespace
