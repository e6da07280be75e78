#include "build_tool/Presenter.h"

#include <Orvanta/Trace.h>

#include "TraceRecording.h"

#include <zedaraveri/Dialogs.h>

#include <QMainWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace build
{
// Stand-ins for the factory kinds; the presenter only keeps them in order.
class PreActionFactoryInterface
{
public:
	int id = 0;
};
class FilesSourceFactoryInterface
{
public:
	int id = 0;
};
} // namespace build

namespace
{

TEST(BuildPresenter, RecordsItsLifeAndTakesItsWindowWithIt)
{
	QMainWindow mainWindow;
	Orvanta::Trace::setEnabled(true);
	takeTrace();
	auto *presenter = new build::Presenter(&mainWindow, nullptr, false, nullptr);
	QPointer<QWidget> window = presenter->window();
	ASSERT_NE(window, nullptr);
	EXPECT_FALSE(window->isVisible());
	EXPECT_EQ(window->windowTitle(), QStringLiteral("Create Build"));
	delete presenter;
	EXPECT_EQ(window, nullptr);
	EXPECT_EQ(takeTrace(), (std::vector<std::string>{"created build::Presenter", "destroyed build::Presenter"}));
	Orvanta::Trace::setEnabled(false);
}

TEST(BuildPresenter, ToggleShowsAndHidesTheWindow)
{
	QMainWindow mainWindow;
	build::Presenter presenter(&mainWindow, nullptr, true, nullptr);
	presenter.toggleUI();
	EXPECT_TRUE(presenter.window()->isVisible());
	presenter.toggleUI();
	EXPECT_FALSE(presenter.window()->isVisible());
}

TEST(BuildPresenter, FactoriesKeepTheirOrder)
{
	build::Presenter presenter(nullptr, nullptr, false, nullptr);
	for (int id : {3, 1, 2})
	{
		auto pre = std::make_shared<build::PreActionFactoryInterface>();
		pre->id = id;
		presenter.add_pre_action_factory(pre);
		auto source = std::make_shared<build::FilesSourceFactoryInterface>();
		source->id = id * 10;
		presenter.add_files_source_factory(source);
	}
	std::vector<int> pre;
	for (const auto &factory : presenter.preActionFactories())
		pre.push_back(factory->id);
	std::vector<int> sources;
	for (const auto &factory : presenter.filesSourceFactories())
		sources.push_back(factory->id);
	EXPECT_EQ(pre, (std::vector<int>{3, 1, 2}));
	EXPECT_EQ(sources, (std::vector<int>{30, 10, 20}));
}

TEST(BuildPresenter, PreBuildCheckDecidesWhetherABuildRuns)
{
	struct Case
	{
		bool installed;
		bool allowed;
		int finished;
	};
	const Case cases[] = {{false, false, 1}, {true, true, 1}, {true, false, 0}};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(testing::Message() << "installed " << c.installed << ", allowed " << c.allowed);
		build::Presenter presenter(nullptr, nullptr, false, nullptr);
		int checks = 0;
		if (c.installed)
			presenter.set_pre_build_check([&](const build::UserOptions &options, QString &, QString &) {
				++checks;
				EXPECT_EQ(&options, &presenter.options());
				return c.allowed;
			});
		QSignalSpy finished(&presenter, &build::Presenter::buildFinished);
		presenter.make_build();
		EXPECT_EQ(checks, c.installed ? 1 : 0);
		ASSERT_EQ(finished.count(), c.finished);
		if (c.finished)
			EXPECT_FALSE(finished.at(0).at(0).toBool());
	}
}

TEST(BuildPresenter, ARefusingCheckShowsItsTitleAndTextOnlyWhenItGaveBoth)
{
	struct Case
	{
		const char *title;
		const char *text;
		bool shown;
	};
	const Case cases[] = {{"C# Components Not Available", "No SDK.", true}, {"", "No SDK.", false}, {"Title", "", false}};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.title);
		QMainWindow mainWindow;
		std::vector<Dialogs::Message> shown;
		Dialogs::Functions replacement;
		replacement.message = [&shown](const Dialogs::Message &message) {
			shown.push_back(message);
			return int(QMessageBox::Ok);
		};
		Dialogs::Override answers(replacement);
		build::Presenter presenter(&mainWindow, nullptr, false, nullptr);
		presenter.set_pre_build_check([&c](const build::UserOptions &, QString &title, QString &text) {
			title = c.title;
			text = c.text;
			return false;
		});
		presenter.make_build();
		ASSERT_EQ(shown.size(), c.shown ? 1u : 0u);
		if (c.shown)
		{
			EXPECT_EQ(shown[0].parent, &mainWindow);
			EXPECT_EQ(shown[0].icon, QMessageBox::Warning);
			EXPECT_EQ(shown[0].title, c.title);
			EXPECT_EQ(shown[0].text, c.text);
		}
	}
}

} // namespace
